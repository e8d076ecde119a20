/*
 * Drives the minutes screen as a user would and checks what ends up in the jegyzk and kepvis2
 * tables, in the texts built from them and in the printed document 91. The screen tests fill the
 * client with company(), open the screen, type or click, and read the stored columns back, often
 * after closing, since closing builds the printed sections. A derived fixture adds a previous year
 * to take the vote type and attendees from. The K19jegyzCore tests call the word, amount and
 * sentence functions directly, with no screen or database.
 */
#include "chapters/documents/docscreen.h"
#include "chapters/documents/k19jegyz.h"
#include "chapters/documents/k19jegyzcore.h"
#include "chapters/documents/screens.h"
#include "chapters/documents/texts.h"
#include "chapters/frame/answerpair.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/pagelist.h"
#include "chapters/frame/screenlogic.h"
#include "database/createab.h"
#include "database/takeover.h"
#include "docscreen_fixture.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/tablegrid.h"
#include "platform/table/columnops.h"
#include "printing/chapters.h"
#include "relayout.h"
#include "shell/menu.h"
#include "shell/pagedframe.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace chapters::documents;

// Texts in the failure messages as text.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The stored texts break their lines with CRLF, so a bare line feed in an expected text would fail
// the comparison.
const QString kCrlf = u"\r\n"_s;

class K19jegyzTest : public DocScreenTest
{
protected:
    k19jegyz* openMinutes() { return openDocument<k19jegyz>(); }
};

// Follows the opening of a screen whose record is still empty: words, amounts and attendees are
// worked out first, and the texts are built from them and stored at once, before anything is
// typed.
TEST_F(K19jegyzTest, OpeningFillsTheWordsAmountsAttendeesAndTexts)
{
    // Has to come before the opening, which copies the members, the date and the amounts into the
    // minutes.
    company();
    k19jegyz* s = openMinutes();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle(), u"Jegyzőkönyv"_s);
    EXPECT_TRUE(state().menutilt);
    // The date and number come from the cover sheet.
    EXPECT_EQ(jegyzk(u"hsz"_s), u"2024/05"_s);
    EXPECT_EQ(s->findChild<InputBox*>(u"kelt"_s)->value(), u"2024.05.31"_s);
    EXPECT_EQ(jegyzk(u"sz1"_s),
              u"Mely készült 2024.05.31. napján a Próba Kft. hivatalos helyiségében (1111 "
              u"Budapest, Fő utca 1.). A kft. tagjai külön értesítés nélkül jelentek meg a "
              u"taggyűlésen. A taggyűlés határozatképesnek nyilváníttatott. "_s);
    // The members are the attendees, the first keeps the minutes, the second authenticates.
    EXPECT_EQ(column(u"kepvis2"_s, u"nev"_s), (QStringList{u"Tag Egy"_s, u"Tag Kettő"_s}));
    // The total of the attendees' weights, 60 and 40, written with two decimals because the vote
    // type is still shares.
    EXPECT_EQ(s->findChild<InputBox*>(u"vossz"_s)->value(), u"100,00"_s);
    EXPECT_EQ(jegyzk(u"sz2"_s),
              u"Az ügyvezető megállapítja, hogy a taggyűlés határozatképes, mert azon a tagok "
              u"100,00%-a jelen van."_s +
                  kCrlf +
                  u"A jegyzőkönyvet Tag Egy vezeti, hitelesítőnek Tag Kettő tagot választotta "
                  u"meg a taggyűlés."_s);
    EXPECT_FALSE(s->findChild<QCheckBox*>(u"vankv"_s)->isChecked());
    EXPECT_EQ(jegyzk(u"sz3"_s), u"A taggyűlés napirendi pontjai a következők:"_s + kCrlf +
                                    u"     1.) 2023. évi számviteli beszámoló elfogadása."_s +
                                    kCrlf + u"     2.) Osztalék összegéről döntés."_s + kCrlf +
                                    u"     3.) Felmentvény megadása az ügyvezetőnek."_s + kCrlf);
    EXPECT_TRUE(jegyzk(u"sz4"_s).startsWith(
        u"A taggyűlés megtárgyalta a 2023. évi gazdálkodás eredményét és a róla készült "
        u"eredménykimutatást. A 2023. évi adózott eredmény 1.000 ezer Ft, osztalék "
        u"kifizetésére nem kerül sor."_s +
        kCrlf + u"Az ügyvezető Tag Egy nyilatkozik, hogy"_s));
    EXPECT_EQ(jegyzk(u"sz7"_s),
              u"1.) A 2023. évi számviteli beszámolót 1.000 ezer Ft adózott eredménnyel, 5.000 "
              u"ezer Ft mérlegfőösszeggel a taggyűlés elfogadta."_s +
                  kCrlf + u"2.) Osztalék jóváhagyására nem került sor."_s + kCrlf +
                  u"3.) A taggyűlés az ügyvezetőnek a felmentvényt megadta."_s);
    // No loss: the loss measures stay hidden.
    EXPECT_FALSE(s->memo(u"sz5"_s)->isVisibleTo(s));
    // The flag is down again as soon as close() returns, so nothing has to be waited for here.
    s->close();
    EXPECT_FALSE(state().menutilt);
}

// Checks which texts depend on which answer: an answer rebuilds the texts that use it, so one
// change is looked for in several memos.
TEST_F(K19jegyzTest, KitoltButtonsAndAnswersRebuildTheirTexts)
{
    company();
    k19jegyz* s = openMinutes();
    ASSERT_TRUE(s);
    // The user's own wording goes when "Kitölt" is pressed.
    chapters::MemoEditor* sz1 = s->memo(u"sz1"_s);
    // Kept from the opening, so that the button is compared with the generated text itself and not
    // with a second copy of the wording.
    const QString standard = sz1->text();
    sz1->edit()->setPlainText(u"Saját szöveg"_s);
    // Tab takes the focus out of the memo, and by then the typed text is in the record.
    QTest::keyClick(sz1->edit(), Qt::Key_Tab);
    EXPECT_EQ(jegyzk(u"sz1"_s), u"Saját szöveg"_s);
    ASSERT_EQ(sz1->button(1)->text(), u"Kitölt"_s);
    QTest::mouseClick(sz1->button(1), Qt::LeftButton);
    EXPECT_EQ(sz1->text(), standard);
    EXPECT_EQ(jegyzk(u"sz1"_s), standard);

    // Several managers: the plural words in every text that names them.
    typeInto(s->question(u"tobbv"_s)->box(), u"2"_s);
    // The managers are named in the quorum, the agenda and the result, so all three have to turn
    // plural on the one answer.
    EXPECT_TRUE(s->memo(u"sz2"_s)->text().startsWith(u"Az ügyvezetők megállapítják, "_s));
    EXPECT_TRUE(s->memo(u"sz3"_s)->text().contains(u"Felmentvény megadása az ügyvezetőknek."_s));
    EXPECT_TRUE(s->memo(u"sz4"_s)->text().contains(u"Az ügyvezetők nyilatkoznak, hogy"_s));

    // A dividend below the profit, then in forints: the result and the resolutions follow.
    s->setAktlap(2);
    // The dividend is still in thousands here: 500 against a profit of 1.000 is a part of it,
    // hence "részben".
    typeInto(s->findChild<AmountBox*>(u"osztalek"_s), u"500"_s);
    EXPECT_TRUE(s->memo(u"sz4"_s)->text().contains(u", mely összeg részben kifizetésre kerül"_s));
    EXPECT_TRUE(s->memo(u"sz7"_s)->text().contains(
        u"2.) Osztalék elfogadásra került 500 ezer Ft összegben."_s));
    typeInto(s->findChild<AmountBox*>(u"osztalek"_s), u"1000000"_s);
    // Switching the unit to forints makes the 1000000 just typed equal to the profit of 1.000
    // thousand, so the result text now says the whole amount is paid out.
    typeInto(s->question(u"osztft"_s)->box(), u"2"_s);
    EXPECT_TRUE(s->memo(u"sz4"_s)->text().contains(u", mely teljes összegben kifizetésre"_s));
    EXPECT_TRUE(s->memo(u"sz7"_s)->text().contains(u"került 1.000.000 Ft összegben."_s));
    // No discharge: the agenda and the resolutions lose its sentence.
    typeInto(s->question(u"felm"_s)->box(), u"2"_s);
    EXPECT_FALSE(s->memo(u"sz3"_s)->text().contains(u"Felmentvény"_s));
    EXPECT_FALSE(s->memo(u"sz7"_s)->text().contains(u"felmentvényt"_s));
    s->close();
    // Read after closing, to show that the answer itself is kept and not only the texts it
    // changed.
    EXPECT_EQ(jegyzk(u"tobbv"_s), u"2"_s);
}

// Follows the page flags through paging, closing and reopening. command1 leaves a page as done,
// which its caption shows with a K; command2 moves on without the mark.
TEST_F(K19jegyzTest, PagingFlagsAndThePreviewThatChangesNothing)
{
    company();
    k19jegyz* s = openMinutes();
    ASSERT_TRUE(s);
    QTabWidget* tabs = s->frame()->tabs();
    EXPECT_EQ(tabs->count(), 4);
    EXPECT_EQ(s->frame()->captionText(4), u"Nyomt. kép"_s);
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(s->aktlap(), 2);
    EXPECT_EQ(s->frame()->captionText(1), u"1.o K"_s);
    QTest::mouseClick(s->command2(), Qt::LeftButton);
    EXPECT_EQ(s->aktlap(), 3);
    EXPECT_EQ(s->frame()->captionText(2), u"2.oldal"_s);
    // Taken just before the preview page is entered, so that the later comparison covers only what
    // building the preview does.
    const QStringList before = printed();
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    ASSERT_EQ(s->aktlap(), 4);
    EXPECT_EQ(s->command1()->text(), u"Visszalép"_s);
    EXPECT_FALSE(s->command2()->isEnabled());
    const QString preview = s->previewBox()->toPlainText();
    EXPECT_TRUE(preview.contains(u"J E G Y Z Ő K Ö N Y V"_s));
    EXPECT_TRUE(preview.contains(u"Tag Kettő"_s));
    EXPECT_TRUE(preview.contains(u"Mely"_s));
    // Nothing stored changes: no section, no print line, no preview memo.
    EXPECT_EQ(printed(), before);
    // No section exists while the screen is open: they are written on closing, so a row here could
    // only come from the preview.
    EXPECT_EQ(sectionRows(), 0);
    EXPECT_TRUE(column(u"szjegyz"_s, u"j100"_s).join(QString()).isEmpty());
    // "Visszalép" goes back to the last input page, also from a preview entered by its tab.
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(s->aktlap(), 3);
    EXPECT_EQ(s->command1()->text(), u"Kész / Lapoz"_s);
    // The tab jump goes from page 1 straight to the preview, so going back to 3 shows that the
    // target is the last input page and not the page one came from.
    s->setAktlap(1);
    s->setAktlap(4);
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(s->aktlap(), 3);
    // Pages 1 and 3 were left by command1 and page 2 by command2; moving about by setAktlap has
    // not altered the flags.
    EXPECT_TRUE(s->k(1));
    EXPECT_FALSE(s->k(2));
    EXPECT_TRUE(s->k(3));
    s->close();
    // J01 to J03 take over the three page flags on closing. J00 stands for the whole document and
    // stays unset while page 2 is not done.
    EXPECT_TRUE(stored(u"J01"_s));
    EXPECT_FALSE(stored(u"J02"_s));
    EXPECT_TRUE(stored(u"J03"_s));
    EXPECT_FALSE(stored(u"J00"_s));
    // Flags read back on the next opening.
    s = openMinutes();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->frame()->captionText(3), u"3.o K"_s);
    // Three clicks go through pages 1, 2 and 3. The missing flag of page 2 is set, and those of 1
    // and 3, already set, stay so.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(s->command1(), Qt::LeftButton);
    s->close();
    EXPECT_TRUE(stored(u"J00"_s));
    EXPECT_TRUE(menu::tick(u"J00"_s));
}

// Covers leaving by Esc with the focus still in a memo. The text has to reach the record before
// the document is rebuilt, or the printed lines would miss the last words typed.
TEST_F(K19jegyzTest, ClosingStoresWhatIsBeingTypedAsDocument91)
{
    company();
    k19jegyz* s = openMinutes();
    ASSERT_TRUE(s);
    s->setAktlap(3);
    // Typed, not yet left: Esc stores it before the text is rebuilt.
    chapters::MemoEditor* sz6 = s->memo(u"sz6"_s);
    sz6->edit()->setFocus();
    sz6->edit()->selectAll();
    QTest::keyClicks(sz6->edit(), u"Vita nem volt mert mindenki egyetertett"_s);
    QTest::keyClick(sz6->edit(), Qt::Key_Escape);
    // The screen does not have to be closed when keyClick returns, so the flag is polled for up to
    // 100 times 20 ms, two seconds in all, and the loop ends early once it drops.
    for (int i = 0; i < 100 && state().menutilt; ++i)
        QTest::qWait(20);
    EXPECT_FALSE(state().menutilt);
    EXPECT_EQ(jegyzk(u"sz6"_s), u"Vita nem volt mert mindenki egyetertett"_s);
    // The sections exist now that the screen has closed; the paging test finds none while it is
    // still open.
    EXPECT_EQ(sectionRows(), 4);
    const QString lines = printed().join(u'\n');
    EXPECT_TRUE(lines.contains(u"Vita nem volt mert mindenki egyetertett"_s));
    EXPECT_TRUE(lines.contains(u"Tag Egy"_s));
    EXPECT_TRUE(lines.contains(u"2024/05"_s));
    // A blank attendee row is never printed and is gone after closing.
    edit(u"kepvis2"_s, [](tbl::WorkArea& k) { k.append({{u"nev"_s, u""_s}}); });
    // Opened and closed with no edit between, so the blank row goes by the screen's own doing.
    s = openMinutes();
    ASSERT_TRUE(s);
    s->close();
    EXPECT_EQ(column(u"kepvis2"_s, u"nev"_s), (QStringList{u"Tag Egy"_s, u"Tag Kettő"_s}));
}

// The two other ways out, the exit button and the window's close box, must store pending text just
// as Esc does.
TEST_F(K19jegyzTest, KilepAndTheCloseBoxStoreWhatIsBeingTyped)
{
    company();
    k19jegyz* s = openMinutes();
    ASSERT_TRUE(s);
    // setPlainText changes the editor without moving the focus, so no focus change stores the text
    // beforehand: leaving the screen has to do it.
    s->memo(u"sz1"_s)->edit()->setPlainText(u"Kilépés előtt gépelt"_s);
    QTest::mouseClick(s->kiButton(), Qt::LeftButton);
    EXPECT_FALSE(state().menutilt);
    EXPECT_EQ(jegyzk(u"sz1"_s), u"Kilépés előtt gépelt"_s);
    EXPECT_TRUE(printed().join(u'\n').contains(u"Kilépés előtt gépelt"_s));

    s = openMinutes();
    ASSERT_TRUE(s);
    // The opening text is kept: the cover sheet's date has not changed since.
    EXPECT_EQ(s->memo(u"sz1"_s)->text(), u"Kilépés előtt gépelt"_s);
    s->setAktlap(2);
    s->memo(u"sz3"_s)->edit()->setPlainText(u"Napirend a bezárás előtt"_s);
    // Sent straight to the screen, as the window's close box would have it delivered. sendEvent
    // returns only after the event is handled, so the record can be read at once.
    QCloseEvent box;
    QApplication::sendEvent(s, &box);
    EXPECT_FALSE(state().menutilt);
    EXPECT_EQ(jegyzk(u"sz3"_s), u"Napirend a bezárás előtt"_s);
}

// The quorum text names the first two attendees, so it has to follow both an edit in the grid and
// a refill from the members.
TEST_F(K19jegyzTest, AttendeesEditedOrRefilledRebuildTheQuorumText)
{
    company();
    k19jegyz* s = openMinutes();
    ASSERT_TRUE(s);
    TableGrid* g = s->attendees()->grid();
    g->setFocus();
    // Row 1, column 0 is the second attendee's name, the one the text gives as authenticator.
    g->setCurrentIndex(g->model()->index(1, 0));
    QTest::keyClick(g, Qt::Key_F2);
    ASSERT_TRUE(g->editing());
    QWidget* editor = g->indexWidget(g->currentIndex());
    ASSERT_TRUE(editor);
    // Without the selection the typed name could be added to "Tag Kettő" instead of replacing it.
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->selectAll();
    QTest::keyClicks(editor, u"Harmadik Tag"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    // Leaving the grid after the edit names the new authenticator.
    s->memo(u"sz2"_s)->edit()->setFocus();
    // Lets events queued by the focus change run before the rebuilt text is read.
    QApplication::processEvents();
    EXPECT_TRUE(jegyzk(u"sz2"_s).contains(u"hitelesítőnek Harmadik Tag tagot"_s));

    // Refilled from the members again, asked first since the attendee typed would go.
    dialogs.clearShown();
    // The answer has to be queued before the click, since the question comes up while the click is
    // being handled.
    dialogs.answer(Qt::Key_I);
    QTest::mouseClick(s->findChild<QPushButton*>(u"kitoltTagok"_s), Qt::LeftButton);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].lines.value(0),
              u"A jelenlévők listájában már vannak adatok, az átvétel felülírja őket."_s);
    EXPECT_EQ(column(u"kepvis2"_s, u"nev"_s), (QStringList{u"Tag Egy"_s, u"Tag Kettő"_s}));
    EXPECT_TRUE(jegyzk(u"sz2"_s).contains(u"hitelesítőnek Tag Kettő tagot"_s));
    s->close();
    EXPECT_EQ(column(u"kepvis2"_s, u"nev"_s), (QStringList{u"Tag Egy"_s, u"Tag Kettő"_s}));
}

// The total takes in only rows with a name and is written as the vote type asks: two decimals for
// shares, grouped whole numbers for votes.
TEST_F(K19jegyzTest, TheAttendeesTotalCountsTheNamedRowsAsTheVoteTypeWritesThem)
{
    company();
    k19jegyz* s = openMinutes();
    ASSERT_TRUE(s);
    auto* total = s->findChild<InputBox*>(u"vossz"_s);
    ASSERT_TRUE(total);
    TableGrid* g = s->attendees()->grid();
    // A weight on a row nobody is named in yet counts for nobody.
    g->setFocus();
    // Row 1 is the last of the two attendees, so Down from it appends the third, still unnamed
    // row.
    g->setCurrentIndex(g->model()->index(1, 1));
    QTest::keyClick(g, Qt::Key_Down);
    ASSERT_EQ(g->model()->rowCount(), 3);
    typeCell(g, 2, 1, u"25"_s);
    // The weight is stored although nobody is named; it is only left out of the total, which stays
    // at 100,00.
    EXPECT_EQ(column(u"kepvis2"_s, u"szarany"_s).value(2), u"25"_s);
    EXPECT_EQ(total->value(), u"100,00"_s);
    // A named attendee's weight counts as it is committed.
    typeCell(g, 0, 1, u"30"_s);
    // 30 for the first attendee and 40 for the second give 70,00; the 25 of the unnamed row is
    // still not in it.
    EXPECT_EQ(total->value(), u"70,00"_s);
    // Votes: whole numbers, with their grouping.
    typeInto(s->question(u"szavtip"_s)->box(), u"2"_s);
    typeCell(g, 0, 1, u"1200"_s);
    // 1200 and 40 make 1240, written "1.240" with the grouping dot and no decimals.
    EXPECT_EQ(total->value(), u"1.240"_s);
    s->close();
}

// company() is left out on purpose, so there are no members to copy. The screen still needs a row
// to type in, and the sentence is built with gaps where the names would stand.
TEST_F(K19jegyzTest, WithoutMembersOneBlankAttendeeAndNobodyNamed)
{
    k19jegyz* s = openMinutes();
    ASSERT_TRUE(s);
    // A list holding one empty name means a single blank row; an empty list would mean no row at
    // all.
    EXPECT_EQ(column(u"kepvis2"_s, u"nev"_s), QStringList{QString()});
    EXPECT_TRUE(jegyzk(u"sz2"_s).endsWith(
        u"A jegyzőkönyvet  vezeti, hitelesítőnek    t választotta meg a taggyűlés."_s));
    dialogs.clearShown();
    QTest::mouseClick(s->findChild<QPushButton*>(u"kitoltTagok"_s), Qt::LeftButton);
    // One message and no overwrite question: the blank row does not count as data that could be
    // lost.
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown().front().lines,
              QStringList{u"Az általános rész 1. képernyő 4. oldalán nincsenek kitöltve a tagok "
                          u"adatai!"_s});
    EXPECT_EQ(column(u"kepvis2"_s, u"nev"_s), QStringList{QString()});
    s->close();
    // The blank row served only the open screen and is dropped on closing.
    EXPECT_TRUE(column(u"kepvis2"_s, u"nev"_s).isEmpty());
}

// Checks the opening from the menu and, above all, that a failed opening lowers menutilt again, as
// the flag would otherwise stay up with no screen there to clear it.
TEST_F(K19jegyzTest, TheMenuItemOpensTheScreenAndAFailedOpeningFreesTheMenu)
{
    registerDocumentScreens();
    window->updateMenu();
    QAction* bar = nullptr;
    for (QAction* a : window->findChildren<QAction*>())
        if (a->text() == u"Jegyzőkönyv"_s)
            bar = a;
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->isEnabled());
    bar->trigger();
    k19jegyz* s = nullptr;
    // The menu action hands back no pointer, so the screen is looked up among the top-level
    // windows; asking for a visible one passes over a closed screen that may still exist.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* k = qobject_cast<k19jegyz*>(w); k && k->isVisible())
            s = k;
    ASSERT_TRUE(s);
    EXPECT_TRUE(state().menutilt);
    s->close();
    EXPECT_FALSE(state().menutilt);

    // A balance sheet that cannot be opened: the message, no screen, the menu free again.
    setRegister({{u"mmod16"_s, u"X"_s}});
    // run() gives a null pointer when the opening fails, so a caller has to test it before using
    // the screen.
    EXPECT_EQ(k19jegyz::run(), nullptr);
    EXPECT_FALSE(state().menutilt);
    EXPECT_FALSE(stored(u"J00"_s));
}

// Adds a 2022 database beside the client's own year and checks the takeover from it as all or
// nothing: either both the vote type and the attendees are replaced, or both stay, and the quorum
// text with them.
class K19jegyzTakeOver : public K19jegyzTest
{
protected:
    /// The previous year with its vote type and two attendees of their own.
    QString previousYear()
    {
        // The path returned here is what directs the edits below to the previous year; without it
        // they would go to the current one.
        const QString previous = makeYear(2022);
        edit(
            u"jegyzk"_s,
            [](tbl::WorkArea& j) {
                // replace() needs a record to write to, so an empty table gets a blank one first.
                if (j.eof())
                    j.appendBlank();
                j.replace(u"szavtip"_s, 2);
            },
            previous);
        edit(
            u"kepvis2"_s,
            [](tbl::WorkArea& k) {
                // The names and the weights 30 and 70 differ from the members' 60 and 40, so that
                // old and new rows cannot be mistaken for each other.
                k.append({{u"nev"_s, u"Régi Egy"_s}, {u"szarany"_s, 30}});
                k.append({{u"nev"_s, u"Régi Kettő"_s}, {u"szarany"_s, 70}});
            },
            previous);
        return previous;
    }
    /// "Kitölt - Előző év alapján"; `replacing`: it asks first, since the attendees the
    /// opening filled in would go, and is answered "Igen" (the question is not kept among
    /// the dialogs shown).
    void clickTakeOver(k19jegyz* s, bool replacing = false)
    {
        dialogs.clearShown();
        // Queued only when the question is expected; a failing source has to be reported without
        // asking anything first.
        if (replacing)
            dialogs.answer(Qt::Key_I);
        QTest::mouseClick(s->findChild<QPushButton*>(u"kitoltElozo"_s), Qt::LeftButton);
        if (replacing) {
            // Guards the [0] below. An ASSERT_ leaves only this helper, not the test that called
            // it.
            ASSERT_FALSE(dialogs.shown().empty());
            EXPECT_EQ(dialogs.shown()[0].lines.value(0),
                      u"A jelenlévők listájában már vannak adatok, az átvétel felülírja őket."_s);
            // Takes the question out of the list, so that the tests count only the messages that
            // follow it.
            dialogs.clearShown();
        }
    }
    /// The minutes as they stood after the opening: the members, shares, and their quorum.
    void expectUnchanged(const QString& sz2)
    {
        // Looks at both tables and at the text derived from them, since a half-done takeover could
        // change one and not the others.
        EXPECT_EQ(column(u"kepvis2"_s, u"nev"_s), (QStringList{u"Tag Egy"_s, u"Tag Kettő"_s}));
        EXPECT_EQ(jegyzk(u"szavtip"_s), u"1"_s);
        EXPECT_EQ(jegyzk(u"sz2"_s), sz2);
    }
    /// One message per table that could not be read, naming it.
    void expectNamed(const QStringList& tables,
                     const QString& line1 = QString::fromUtf16(chapters::kSourceMissing))
    {
        // The exact count also shows that the overwrite question was not asked: a source that
        // cannot be read is found out before it.
        ASSERT_EQ(dialogs.shown().size(), size_t(tables.size()));
        for (qsizetype i = 0; i < tables.size(); ++i) {
            const QStringList& lines = dialogs.shown()[size_t(i)].lines;
            // Three lines are needed before they are indexed: the cause, the client with year and
            // file, and the closing statement that the takeover failed.
            ASSERT_EQ(lines.size(), 3);
            EXPECT_EQ(lines[0], line1);
            EXPECT_TRUE(lines[1].startsWith(u"001 kódú ügyfél, 2022 éve, a keresett fájl: "_s));
            EXPECT_TRUE(lines[1].endsWith(u" ("_s + tables[i] + u")"_s)) << lines[1].toStdString();
            EXPECT_EQ(lines[2], u"Az átvétel sikertelen!"_s);
        }
    }
};

// The good case, where everything that hangs on the vote type has to follow the stored value: the
// answer box, the column's caption, the number format, the total and the quorum text.
TEST_F(K19jegyzTakeOver, TheVoteTypeAndAttendeesOfThePreviousYear)
{
    company();
    previousYear();
    k19jegyz* s = openMinutes();
    ASSERT_TRUE(s);
    clickTakeOver(s, true);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(column(u"kepvis2"_s, u"nev"_s), (QStringList{u"Régi Egy"_s, u"Régi Kettő"_s}));
    EXPECT_EQ(jegyzk(u"szavtip"_s), u"2"_s);
    EXPECT_EQ(s->question(u"szavtip"_s)->box()->text(), u"2"_s);
    // Votes: their caption, whole numbers, the absent votes asked for.
    QAbstractItemModel* m = s->attendees()->model();
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), u"Szavazatok száma"_s);
    EXPECT_EQ(m->data(m->index(0, 1)).toString(), u"30"_s);
    // 30 and 70 make 100, written without decimals because the previous year's vote type is 2.
    EXPECT_EQ(s->findChild<InputBox*>(u"vossz"_s)->value(), u"100"_s);
    EXPECT_TRUE(s->findChild<AmountBox*>(u"szdb2"_s)->isVisibleTo(s));
    EXPECT_TRUE(jegyzk(u"sz2"_s).contains(u"A jegyzőkönyvet Régi Egy vezeti, hitelesítőnek Régi "
                                          u"Kettő tagot"_s));
    // Back to shares: two decimals again.
    typeInto(s->question(u"szavtip"_s)->box(), u"1"_s);
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), u"Szavazati arány (%)"_s);
    EXPECT_EQ(m->data(m->index(0, 1)).toString(), u"30,00"_s);
    EXPECT_EQ(s->findChild<InputBox*>(u"vossz"_s)->value(), u"100,00"_s);
    s->close();
}

// No previous year is made here. Both tables are reported, jegyzk first, so the check does not
// stop at the first table it cannot read.
TEST_F(K19jegyzTakeOver, AMissingPreviousYearChangesNothingAndIsNamed)
{
    company();
    k19jegyz* s = openMinutes();
    ASSERT_TRUE(s);
    const QString sz2 = jegyzk(u"sz2"_s);
    clickTakeOver(s);
    expectNamed({u"jegyzk"_s, u"kepvis2"_s});
    expectUnchanged(sz2);
    s->close();
}

// Only the attendee list fails in both halves, yet the vote type must stay as well, although its
// own table could be read.
TEST_F(K19jegyzTakeOver, ABusyOrDamagedListChangesNothingAndIsNamed)
{
    company();
    const QString previous = previousYear();
    k19jegyz* s = openMinutes();
    ASSERT_TRUE(s);
    const QString sz2 = jegyzk(u"sz2"_s);
    {
        // Another user works in the previous year's attendees.
        tbl::DataSession other;
        auto db = other.openDatabase(clientDatabasePath(previous), tbl::OpenMode::Shared);
        // The exclusive hold lasts until the end of the block, so the takeover has to run inside
        // it.
        other.use(db, u"kepvis2"_s, {}, tbl::OpenMode::Exclusive);
        clickTakeOver(s);
        // A table held by someone else gets the same first line as a missing one, the default of
        // expectNamed.
        expectNamed({u"kepvis2"_s});
        expectUnchanged(sz2);
    }
    s->close();
    {
        // A list of another layout: its weights under another name.
        tbl::DataSession own;
        // Opened exclusively for the change of layout, in a block of its own so that the session
        // is gone before the screen opens again.
        auto db = own.openDatabase(clientDatabasePath(previous), tbl::OpenMode::Exclusive);
        ASSERT_TRUE(tbl::renameColumn(db, u"kepvis2"_s, u"szarany"_s, u"regi"_s));
    }
    s = openMinutes();
    ASSERT_TRUE(s);
    clickTakeOver(s);
    // The table can be opened but lacks the szarany column, so the first line is a different one
    // from that of a missing table.
    expectNamed({u"kepvis2"_s}, QString::fromUtf16(kSourceUnfit));
    expectUnchanged(sz2);
    s->close();
}

// Covers sources that open but whose content does not fit: a missing field in the record, and text
// where a number belongs.
TEST_F(K19jegyzTakeOver, AVoteTypeOrWeightsThatCannotBeTakenAsTheyAreChangeNothing)
{
    company();
    {
        // The vote type's field lacking: the record's faults named, nothing taken.
        const QString previous = previousYear();
        ASSERT_TRUE(relayout::dropField(containerPath(previous), u"jegyzk"_s, u"szavtip"_s));
        k19jegyz* s = openMinutes();
        ASSERT_TRUE(s);
        const QString sz2 = jegyzk(u"sz2"_s);
        clickTakeOver(s);
        // A faulty record gets a single message that names the table and the field, not one
        // message per table.
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].lines,
                  (QStringList{QString::fromUtf16(kSourceFaulty), u"jegyzk.szavtip hiányzik"_s,
                               u"Az átvétel sikertelen!"_s}));
        expectUnchanged(sz2);
        s->close();
        // The second half needs an intact previous year, so the damaged one is removed before
        // previousYear() builds it again.
        ASSERT_TRUE(QDir(previous).removeRecursively());
    }
    // The weights holding text, which would be read as 0: the list is named, nothing taken.
    const QString previous = previousYear();
    ASSERT_TRUE(
        relayout::storeText(containerPath(previous), u"kepvis2"_s, u"szarany"_s, u"harminc"_s));
    k19jegyz* s = openMinutes();
    ASSERT_TRUE(s);
    const QString sz2 = jegyzk(u"sz2"_s);
    clickTakeOver(s);
    expectNamed({u"kepvis2"_s}, QString::fromUtf16(kSourceUnfit));
    expectUnchanged(sz2);
    s->close();
}

// Makes the takeover fail at either table, after the question has been answered with yes, and
// expects the stored data and the grid to be back at the members.
TEST_F(K19jegyzTakeOver, AFailureHalfWayLeavesEverythingAsItWas)
{
    company();
    previousYear();
    k19jegyz* s = openMinutes();
    ASSERT_TRUE(s);
    const QString sz2 = jegyzk(u"sz2"_s);
    for (const QString& failing : {u"jegyzk"_s, u"kepvis2"_s}) {
        // The name is captured by value because the hook stays on the screen's logic after the
        // loop pass that set it.
        s->logic().takeOverHooks.afterTable = [failing](const QString& table) {
            if (table == failing)
                throw tbl::Error(tbl::Error::Kind::Io, u"a lemez megtelt"_s);
        };
        clickTakeOver(s, true);
        expectUnchanged(sz2);
        // The grid is checked apart from the database: after the failure it has to show the two
        // members again.
        EXPECT_EQ(s->attendees()->model()->rowCount(), 2);
    }
    // With the hook cleared the same open screen is tried once more, to show that the earlier
    // failures have not blocked it.
    s->logic().takeOverHooks.afterTable = nullptr;
    clickTakeOver(s, true);
    EXPECT_EQ(column(u"kepvis2"_s, u"nev"_s), (QStringList{u"Régi Egy"_s, u"Régi Kettő"_s}));
    s->close();
}

// The boxes for the votes for and against hold at most three digits: of 1234 typed, the 4 is
// dropped and 123 is stored.
TEST_F(K19jegyzTest, TheVotesTakeThreeDigits)
{
    company();
    k19jegyz* s = openMinutes();
    ASSERT_TRUE(s);
    s->setAktlap(3);
    for (const char16_t* name : {u"igen", u"nem"}) {
        auto* box = s->findChild<AmountBox*>(QString::fromUtf16(name));
        ASSERT_TRUE(box);
        typeInto(box, u"1234"_s);
        EXPECT_EQ(jegyzk(QString::fromUtf16(name)), u"123"_s);
    }
    s->close();
}

TEST(K19jegyzCore, WeightsByTheVoteType)
{
    // A raw Decimal counts ten-thousandths, so 605000 is 60.5, written "60,50" as a share.
    EXPECT_EQ(voteText(tbl::Decimal::fromRaw(605000), false), u"60,50"_s);
    EXPECT_EQ(voteText(12345, true), u"12.345"_s);
    // voteRefused returns an empty text for an accepted weight and a reason otherwise. As a share,
    // 99999.99 still passes and -1 does not.
    EXPECT_TRUE(voteRefused(tbl::Decimal::fromRaw(999999900), false).isEmpty());
    EXPECT_FALSE(voteRefused(-1, false).isEmpty());
    EXPECT_TRUE(voteRefused(99999, true).isEmpty());
    // Votes go up to 99999, so 100000 is one too many; the raw 125000 below is 12.5, refused
    // because votes are whole numbers.
    EXPECT_FALSE(voteRefused(100000, true).isEmpty());
    EXPECT_FALSE(voteRefused(tbl::Decimal::fromRaw(125000), true).isEmpty());
}

TEST(K19jegyzCore, WordsAndAmounts)
{
    EXPECT_EQ(legalFormWords(3, {}).vtaggy0, u"közgyűlésen"_s);
    EXPECT_EQ(legalFormWords(4, {}).vtaggy, u"tagok gyűlése"_s);
    // Form 6 takes the words given with it, trimmed of the blanks around them.
    EXPECT_EQ(legalFormWords(6, u" egyesülés "_s).vmform, u"egyesülés"_s);
    EXPECT_EQ(legalFormWords(6, {}).vtaggy, u"közgyűlés"_s);
    // With form 6 the third argument decides between "közgyűlés" and "taggyűlés" as the name of
    // the meeting.
    EXPECT_EQ(legalFormWords(6, {}, true).vtaggy, u"taggyűlés"_s);
    // A form not yet answered, 0, falls back to the words of a kft.
    EXPECT_EQ(legalFormWords(0, {}).vmform, u"kft."_s);
    // The last argument 2 means several managers and gives the plural, while vugyv0 keeps the
    // singular for places that speak of one person.
    const ManagementWords several = managementWords(1, 3, {}, 2);
    EXPECT_EQ(several.vugyv, u"elnökök"_s);
    EXPECT_EQ(several.vugyv2, u"elnököknek"_s);
    EXPECT_EQ(several.vugyv0, u"elnök"_s);
    const ManagementWords own = managementWords(1, 6, u"kurátor "_s, 2);
    EXPECT_EQ(own.vugyv, u"kurátor"_s);
    EXPECT_EQ(own.vugyv2, u"kurátorknak"_s);
    // A first argument of 7 puts the sole member in place of the managers, and the 2 at the end
    // makes no plural of it; vugyv0 still names the office.
    const ManagementWords sole = managementWords(7, 2, {}, 2);
    EXPECT_EQ(sole.vugyv, u"egyedüli tag"_s);
    EXPECT_EQ(sole.vugyv2, u"egyedüli tagnak"_s);
    EXPECT_EQ(sole.vugyv0, u"igazgató"_s);
    EXPECT_EQ(amountText(12345678), u"12.345.678"_s);
    EXPECT_EQ(amountText(-1234567), u"-1.234.567"_s);
    EXPECT_EQ(amountText(0), u"0"_s);
}

// Works on MinutesFacts alone, first with votes and too few attendees, then with a manager who is
// not a member.
TEST(K19jegyzCore, QuorumSentenceByAttendeesAndVotes)
{
    MinutesFacts f;
    f.legal = legalFormWords(1, {});
    f.management = managementWords(1, 1, {}, 1);
    f.szavtip = 2;
    // With votes the share is worked out from those present and absent: 60 of 60 + 40 is the
    // 60,00% expected below.
    f.vossz = 60;
    f.szdb2 = 40;
    f.attendees = {u"Egy"_s};
    EXPECT_EQ(minutesQuorum(f),
              u"Az ügyvezető megállapítja, hogy a taggyűlés határozatképes, mert azon a tagok "
              u"60,00%-a jelen van."_s +
                  kCrlf +
                  u"A jegyzőkönyvet Egy vezeti, hitelesítőnek     tagot választotta meg a "
                  u"taggyűlés."_s);
    f.attendees.clear();
    EXPECT_TRUE(minutesQuorum(f).endsWith(
        u"A jegyzőkönyvet  vezeti, hitelesítőnek    t választotta meg a taggyűlés."_s));
    // A manager who is not a member keeps the minutes; the second attendee authenticates.
    f.attendees = {u"Egy"_s, u"Kettő"_s};
    // With this set the signatory keeps the minutes, so Egy is not named, and Kettő authenticates
    // as before.
    f.vanugyv = true;
    f.signatory = u"Kiss Anna"_s;
    f.signatoryFamily = u"Kiss"_s;
    f.mform = 3;
    f.legal = legalFormWords(3, {});
    EXPECT_TRUE(minutesQuorum(f).endsWith(u"A jegyzőkönyvet Kiss Anna vezeti, hitelesítőnek "
                                          u"Kettő részvényest választotta meg a közgyűlés."_s));
}

// Goes through the branches of the result sentence: profit paid out in full, in part or not at
// all, no profit, and a loss set against the reserve.
TEST(K19jegyzCore, ResultSentenceByProfitLossAndDividend)
{
    struct Case
    {
        int aeredm;
        int ertart;
        int osztalek;
        int osztft;
        const char16_t* continuation;
    };
    // aeredm and ertart are in thousands, while osztft 2 puts the dividend in forints: 1000000 Ft
    // equals a profit of 1000 thousand, the whole amount, and 999 thousand is only a part. A loss
    // of 500 is covered by a reserve of 500 but not by one of 300.
    const Case cases[] = {
        {1000, 0, 1000000, 2, u" ezer Ft, mely teljes összegben kifizetésre kerül osztalék címén."},
        {1000, 0, 999, 1, u" ezer Ft, mely összeg részben kifizetésre kerül osztalék címén."},
        {1000, 0, 0, 1, u" ezer Ft, osztalék kifizetésére nem kerül sor."},
        {0, 0, 0, 1, u" ezer Ft."},
        {-500, 500, 0, 1,
         u" ezer Ft, a társaság az évet veszteséggel zárta. A veszteség az eredménytartalékból "
         u"fedezhető."},
        {-500, 300, 0, 1,
         u" ezer Ft, a társaság az évet veszteséggel zárta. A veszteség az eredménytartalékból "
         u"nem fedezhető. A következő évi gazdálkodást úgy kell irányítani, hogy az nyereséggel "
         u"záródjon, ellenkező esetben pótbefizetésről kell gondoskodni."},
        {-500, 800, 0, 1, u" ezer Ft, a társaság az évet veszteséggel zárta."},
    };
    for (const Case& c : cases) {
        MinutesFacts f;
        f.year = 2023;
        f.legal = legalFormWords(1, {});
        f.management = managementWords(1, 1, {}, 1);
        f.aeredm = c.aeredm;
        f.ertart = c.ertart;
        f.osztalek = c.osztalek;
        f.osztft = c.osztft;
        f.attendees = {u"Egy"_s};
        // The line break and the start of the manager's statement are part of the expected text,
        // so an extra sentence after the continuation would fail the case.
        const QString expected = u"A 2023. évi adózott eredmény "_s + amountText(c.aeredm) +
                                 QString::fromUtf16(c.continuation) + kCrlf +
                                 u"Az ügyvezető Egy nyilatkozik, "_s;
        EXPECT_TRUE(minutesResult(f).contains(expected)) << c.aeredm << " " << c.ertart;
    }
}

} // namespace

namespace {

/// The outer ring of `edit` as drawn, with the text cursor kept out of the picture.
QImage frameOf(QPlainTextEdit* edit)
{
    // The blinking cursor could make two pictures differ with no change of focus, so its width is
    // set to 0 for the grab and put back afterwards.
    const int cursor = edit->cursorWidth();
    edit->setCursorWidth(0);
    QImage image = edit->grab().toImage();
    edit->setCursorWidth(cursor);
    // Only the top two pixel rows are copied, enough to show the frame's colour without the text
    // beneath.
    QImage ring(image.width(), 2, image.format());
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < 2; ++y)
            ring.setPixel(x, y, image.pixel(x, y));
    return ring;
}

// Guards against keys going on into a text the user believes to have left, and checks that the
// frame tells which text has the focus.
TEST_F(K19jegyzTest, AClickBelowTheAgendaLeavesNoHiddenFocusAndTheFocusedTextShowsIt)
{
    company();
    k19jegyz* s = openMinutes();
    ASSERT_TRUE(s);
    s->setAktlap(2);
    // Gives the newly shown page time to be laid out, since the sizes and positions below are read
    // from it.
    QTest::qWait(20);
    QPlainTextEdit* agenda = s->memo(u"sz3"_s)->edit();
    QPlainTextEdit* result = s->memo(u"sz4"_s)->edit();
    const QString resultBefore = result->toPlainText();
    result->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(result->hasFocus());
    const QImage focused = frameOf(result);
    agenda->setFocus(Qt::MouseFocusReason);
    EXPECT_NE(frameOf(result), focused) << "the focused text looks as any other";

    // The focus back in the result text, then a click just below the agenda box.
    result->setFocus(Qt::MouseFocusReason);
    QWidget* content = s->content(2);
    // Three pixels past the bottom edge of the agenda box, in the middle of its width, given in
    // the page's own coordinates.
    const QPoint below = agenda->mapTo(content, QPoint(agenda->width() / 2, agenda->height() + 3));
    // childAt gives null where the page has no child at that point; the click then goes to the
    // page itself.
    QWidget* target = content->childAt(below);
    if (!target)
        target = content;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(content, below));
    QCoreApplication::processEvents();
    EXPECT_FALSE(result->hasFocus()) << "the keys would go on into the result text";
    // The keys go to whatever holds the focus after the click, as real typing would, or to the
    // screen if nothing does.
    QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : s, u"xyz"_s);
    EXPECT_EQ(result->toPlainText(), resultBefore);
    s->close();
}

} // namespace

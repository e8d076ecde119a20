#include "../general/general_fixture.h"
#include "chapters/documents/docscreen.h"
#include "chapters/documents/k19jegyz.h"
#include "chapters/documents/k19jegyzcore.h"
#include "chapters/documents/screens.h"
#include "chapters/documents/texts.h"
#include "chapters/frame/answerpair.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/pagelist.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/tablegrid.h"
#include "printing/chapters.h"
#include "shell/menu.h"
#include "shell/pagedframe.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QCloseEvent>
#include <QImage>
#include <QPlainTextEdit>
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

const QString kCrlf = u"\r\n"_s;

class K19jegyzTest : public GeneralTest
{
protected:
    void SetUp() override
    {
        GeneralTest::SetUp();
        printing::resetTextPrograms();
        chapters::registerDocumentTexts();
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<DocScreen*>(w))
                delete w;
        printing::resetTextPrograms();
        GeneralTest::TearDown();
    }

    /// A company with two members, a cover sheet with its date, number and signatory, and a
    /// profit of 1.000 on a balance-sheet total of 5.000 with a profit reserve of 800.
    void company()
    {
        setRegister({{u"irszam"_s, u"1111"_s}, {u"varos"_s, u"Budapest"_s},
                     {u"cim"_s, u"Fő utca 1."_s}});
        edit(u"obradat"_s, [](tbl::WorkArea& o) {
            o.replace({{u"a28"_s, QDate(2024, 5, 31)},
                       {u"a29"_s, u"2024/05"_s},
                       {u"a140202"_s, u"Kiss"_s},
                       {u"a140203"_s, u"Anna"_s}});
        });
        edit(u"tagok"_s, [](tbl::WorkArea& t) {
            t.append({{u"nev"_s, u"Tag Egy"_s}, {u"arany"_s, 60}});
            t.append({{u"nev"_s, u"Tag Kettő"_s}, {u"arany"_s, 40}});
        });
        setStatement(u"eredmko"_s, u"540"_s, 1000);
        setStatement(u"merlega"_s, u"52"_s, 5000);
        setStatement(u"merlega"_s, u"58"_s, 800);
    }
    void setStatement(const QString& table, const QString& key, int amount)
    {
        edit(table, [&](tbl::WorkArea& m) {
            m.setOrder(u"kod"_s);
            ASSERT_TRUE(m.seek(key));
            m.replace(u"targyev"_s, amount);
        });
    }
    k19jegyz* openMinutes()
    {
        k19jegyz* s = k19jegyz::run();
        if (s) {
            s->activateWindow();
            const bool active = QTest::qWaitForWindowActive(s);
            Q_UNUSED(active);
        }
        return s;
    }
    QString jegyzk(const QString& field)
    {
        tbl::Cursor c = select(u"SELECT "_s + field + u" FROM jegyzk"_s);
        c.goTop();
        return c.eof() ? QString() : c.value(0).toString();
    }
    QStringList printed()
    {
        tbl::Cursor c =
            select(u"SELECT szov1 FROM nyom WHERE cskod LIKE '91%' ORDER BY cskod, sor"_s);
        QStringList out;
        for (c.goTop(); !c.eof(); c.skip())
            out << c.value(0).toString();
        return out;
    }
    int sectionRows()
    {
        tbl::Cursor c = select(u"SELECT cskod FROM csopfej WHERE cskod LIKE '91%'"_s);
        return int(c.count());
    }
};

TEST_F(K19jegyzTest, OpeningFillsTheWordsAmountsAttendeesAndTexts)
{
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
    EXPECT_EQ(s->findChild<InputBox*>(u"vossz"_s)->value(), u"100,00"_s);
    EXPECT_EQ(jegyzk(u"sz2"_s),
              u"Az ügyvezető megállapítja, hogy a taggyűlés határozatképes, mert azon a tagok "
              u"100,00%-a jelen van."_s + kCrlf +
                  u"A jegyzőkönyvet Tag Egy vezeti, hitelesítőnek Tag Kettő tagot választotta "
                  u"meg a taggyűlés."_s);
    EXPECT_FALSE(s->findChild<QCheckBox*>(u"vankv"_s)->isChecked());
    EXPECT_EQ(jegyzk(u"sz3"_s),
              u"A taggyűlés napirendi pontjai a következők:"_s + kCrlf +
                  u"     1.) 2023. évi számviteli beszámoló elfogadása."_s + kCrlf +
                  u"     2.) Osztalék összegéről döntés."_s + kCrlf +
                  u"     3.) Felmentvény megadása az ügyvezetőnek."_s + kCrlf);
    EXPECT_TRUE(jegyzk(u"sz4"_s).startsWith(
        u"A taggyűlés megtárgyalta a 2023. évi gazdálkodás eredményét és a róla készült "
        u"eredménykimutatást. A 2023. évi adózott eredmény 1.000 ezer Ft, osztalék "
        u"kifizetésére nem kerül sor."_s + kCrlf + u"Az ügyvezető Tag Egy nyilatkozik, hogy"_s));
    EXPECT_EQ(jegyzk(u"sz7"_s),
              u"1.) A 2023. évi számviteli beszámolót 1.000 ezer Ft adózott eredménnyel, 5.000 "
              u"ezer Ft mérlegfőösszeggel a taggyűlés elfogadta."_s + kCrlf +
                  u"2.) Osztalék jóváhagyására nem került sor."_s + kCrlf +
                  u"3.) A taggyűlés az ügyvezetőnek a felmentvényt megadta."_s);
    // No loss: the loss measures stay hidden.
    EXPECT_FALSE(s->memo(u"sz5"_s)->isVisibleTo(s));
    s->close();
    EXPECT_FALSE(state().menutilt);
}

TEST_F(K19jegyzTest, KitoltButtonsAndAnswersRebuildTheirTexts)
{
    company();
    k19jegyz* s = openMinutes();
    ASSERT_TRUE(s);
    // The user's own wording goes when "Kitölt" is pressed.
    chapters::MemoEditor* sz1 = s->memo(u"sz1"_s);
    const QString standard = sz1->text();
    sz1->edit()->setPlainText(u"Saját szöveg"_s);
    QTest::keyClick(sz1->edit(), Qt::Key_Tab);
    EXPECT_EQ(jegyzk(u"sz1"_s), u"Saját szöveg"_s);
    ASSERT_EQ(sz1->button(1)->text(), u"Kitölt"_s);
    QTest::mouseClick(sz1->button(1), Qt::LeftButton);
    EXPECT_EQ(sz1->text(), standard);
    EXPECT_EQ(jegyzk(u"sz1"_s), standard);

    // Several managers: the plural words in every text that names them.
    typeInto(s->question(u"tobbv"_s)->box(), u"2"_s);
    EXPECT_TRUE(s->memo(u"sz2"_s)->text().startsWith(u"Az ügyvezetők megállapítják, "_s));
    EXPECT_TRUE(s->memo(u"sz3"_s)->text().contains(u"Felmentvény megadása az ügyvezetőknek."_s));
    EXPECT_TRUE(s->memo(u"sz4"_s)->text().contains(u"Az ügyvezetők nyilatkoznak, hogy"_s));

    // A dividend below the profit, then in forints: the result and the resolutions follow.
    s->setAktlap(2);
    typeInto(s->findChild<AmountBox*>(u"osztalek"_s), u"500"_s);
    EXPECT_TRUE(
        s->memo(u"sz4"_s)->text().contains(u", mely összeg részben kifizetésre kerül"_s));
    EXPECT_TRUE(s->memo(u"sz7"_s)->text().contains(
        u"2.) Osztalék elfogadásra került 500 ezer Ft összegben."_s));
    typeInto(s->findChild<AmountBox*>(u"osztalek"_s), u"1000000"_s);
    typeInto(s->question(u"osztft"_s)->box(), u"2"_s);
    EXPECT_TRUE(s->memo(u"sz4"_s)->text().contains(u", mely teljes összegben kifizetésre"_s));
    EXPECT_TRUE(s->memo(u"sz7"_s)->text().contains(u"került 1.000.000 Ft összegben."_s));
    // No discharge: the agenda and the resolutions lose its sentence.
    typeInto(s->question(u"felm"_s)->box(), u"2"_s);
    EXPECT_FALSE(s->memo(u"sz3"_s)->text().contains(u"Felmentvény"_s));
    EXPECT_FALSE(s->memo(u"sz7"_s)->text().contains(u"felmentvényt"_s));
    s->close();
    EXPECT_EQ(jegyzk(u"tobbv"_s), u"2"_s);
}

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
    EXPECT_EQ(sectionRows(), 0);
    EXPECT_TRUE(column(u"szjegyz"_s, u"j100"_s).join(QString()).isEmpty());
    // "Visszalép" goes back to the last input page, also from a preview entered by its tab.
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(s->aktlap(), 3);
    EXPECT_EQ(s->command1()->text(), u"Kész / Lapoz"_s);
    s->setAktlap(1);
    s->setAktlap(4);
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(s->aktlap(), 3);
    EXPECT_TRUE(s->k(1));
    EXPECT_FALSE(s->k(2));
    EXPECT_TRUE(s->k(3));
    s->close();
    EXPECT_TRUE(stored(u"J01"_s));
    EXPECT_FALSE(stored(u"J02"_s));
    EXPECT_TRUE(stored(u"J03"_s));
    EXPECT_FALSE(stored(u"J00"_s));
    // Flags read back on the next opening.
    s = openMinutes();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->frame()->captionText(3), u"3.o K"_s);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(s->command1(), Qt::LeftButton);
    s->close();
    EXPECT_TRUE(stored(u"J00"_s));
    EXPECT_TRUE(menu::tick(u"J00"_s));
}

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
    for (int i = 0; i < 100 && state().menutilt; ++i)
        QTest::qWait(20);
    EXPECT_FALSE(state().menutilt);
    EXPECT_EQ(jegyzk(u"sz6"_s), u"Vita nem volt mert mindenki egyetertett"_s);
    EXPECT_EQ(sectionRows(), 4);
    const QString lines = printed().join(u'\n');
    EXPECT_TRUE(lines.contains(u"Vita nem volt mert mindenki egyetertett"_s));
    EXPECT_TRUE(lines.contains(u"Tag Egy"_s));
    EXPECT_TRUE(lines.contains(u"2024/05"_s));
    // A blank attendee row is never printed and is gone after closing.
    edit(u"kepvis2"_s, [](tbl::WorkArea& k) { k.append({{u"nev"_s, u""_s}}); });
    s = openMinutes();
    ASSERT_TRUE(s);
    s->close();
    EXPECT_EQ(column(u"kepvis2"_s, u"nev"_s), (QStringList{u"Tag Egy"_s, u"Tag Kettő"_s}));
}

TEST_F(K19jegyzTest, KilepAndTheCloseBoxStoreWhatIsBeingTyped)
{
    company();
    k19jegyz* s = openMinutes();
    ASSERT_TRUE(s);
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
    QCloseEvent box;
    QApplication::sendEvent(s, &box);
    EXPECT_FALSE(state().menutilt);
    EXPECT_EQ(jegyzk(u"sz3"_s), u"Napirend a bezárás előtt"_s);
}

TEST_F(K19jegyzTest, AttendeesEditedOrRefilledRebuildTheQuorumText)
{
    company();
    k19jegyz* s = openMinutes();
    ASSERT_TRUE(s);
    TableGrid* g = s->attendees()->grid();
    g->setFocus();
    g->setCurrentIndex(g->model()->index(1, 0));
    QTest::keyClick(g, Qt::Key_F2);
    ASSERT_TRUE(g->editing());
    QWidget* editor = g->indexWidget(g->currentIndex());
    ASSERT_TRUE(editor);
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->selectAll();
    QTest::keyClicks(editor, u"Harmadik Tag"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    // Leaving the grid after the edit names the new authenticator.
    s->memo(u"sz2"_s)->edit()->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(jegyzk(u"sz2"_s).contains(u"hitelesítőnek Harmadik Tag tagot"_s));

    // Refilled from the members again; without members one blank row and the message.
    QTest::mouseClick(s->findChild<QPushButton*>(u"kitoltTagok"_s), Qt::LeftButton);
    EXPECT_EQ(column(u"kepvis2"_s, u"nev"_s), (QStringList{u"Tag Egy"_s, u"Tag Kettő"_s}));
    EXPECT_TRUE(jegyzk(u"sz2"_s).contains(u"hitelesítőnek Tag Kettő tagot"_s));
    s->close();
    EXPECT_EQ(column(u"kepvis2"_s, u"nev"_s), (QStringList{u"Tag Egy"_s, u"Tag Kettő"_s}));
}

TEST_F(K19jegyzTest, WithoutMembersOneBlankAttendeeAndNobodyNamed)
{
    k19jegyz* s = openMinutes();
    ASSERT_TRUE(s);
    EXPECT_EQ(column(u"kepvis2"_s, u"nev"_s), QStringList{QString()});
    EXPECT_TRUE(jegyzk(u"sz2"_s).endsWith(
        u"A jegyzőkönyvet  vezeti, hitelesítőnek    t választotta meg a taggyűlés."_s));
    dialogs.clearShown();
    QTest::mouseClick(s->findChild<QPushButton*>(u"kitoltTagok"_s), Qt::LeftButton);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown().front().lines,
              QStringList{u"Az általános rész 1. képernyő 4. oldalán nincsenek kitöltve a tagok "
                          u"adatai!"_s});
    EXPECT_EQ(column(u"kepvis2"_s, u"nev"_s), QStringList{QString()});
    s->close();
    EXPECT_TRUE(column(u"kepvis2"_s, u"nev"_s).isEmpty());
}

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
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* k = qobject_cast<k19jegyz*>(w); k && k->isVisible())
            s = k;
    ASSERT_TRUE(s);
    EXPECT_TRUE(state().menutilt);
    s->close();
    EXPECT_FALSE(state().menutilt);

    // A balance sheet that cannot be opened: the message, no screen, the menu free again.
    setRegister({{u"mmod16"_s, u"X"_s}});
    EXPECT_EQ(k19jegyz::run(), nullptr);
    EXPECT_FALSE(state().menutilt);
    EXPECT_FALSE(stored(u"J00"_s));
}

TEST(K19jegyzCore, WordsAndAmounts)
{
    EXPECT_EQ(legalFormWords(3, {}).vtaggy0, u"közgyűlésen"_s);
    EXPECT_EQ(legalFormWords(4, {}).vtaggy, u"tagok gyűlése"_s);
    EXPECT_EQ(legalFormWords(6, u" egyesülés "_s).vmform, u"egyesülés"_s);
    EXPECT_EQ(legalFormWords(6, {}).vtaggy, u"közgyűlés"_s);
    EXPECT_EQ(legalFormWords(6, {}, true).vtaggy, u"taggyűlés"_s);
    EXPECT_EQ(legalFormWords(0, {}).vmform, u"kft."_s);
    const ManagementWords several = managementWords(1, 3, {}, 2);
    EXPECT_EQ(several.vugyv, u"elnökök"_s);
    EXPECT_EQ(several.vugyv2, u"elnököknek"_s);
    EXPECT_EQ(several.vugyv0, u"elnök"_s);
    const ManagementWords own = managementWords(1, 6, u"kurátor "_s, 2);
    EXPECT_EQ(own.vugyv, u"kurátor"_s);
    EXPECT_EQ(own.vugyv2, u"kurátorknak"_s);
    const ManagementWords sole = managementWords(7, 2, {}, 2);
    EXPECT_EQ(sole.vugyv, u"egyedüli tag"_s);
    EXPECT_EQ(sole.vugyv2, u"egyedüli tagnak"_s);
    EXPECT_EQ(sole.vugyv0, u"igazgató"_s);
    EXPECT_EQ(amountText(12345678), u"12.345.678"_s);
    EXPECT_EQ(amountText(-1234567), u"-1.234.567"_s);
    EXPECT_EQ(amountText(0), u"0"_s);
}

TEST(K19jegyzCore, QuorumSentenceByAttendeesAndVotes)
{
    MinutesFacts f;
    f.legal = legalFormWords(1, {});
    f.management = managementWords(1, 1, {}, 1);
    f.szavtip = 2;
    f.vossz = 60;
    f.szdb2 = 40;
    f.attendees = {u"Egy"_s};
    EXPECT_EQ(minutesQuorum(f),
              u"Az ügyvezető megállapítja, hogy a taggyűlés határozatképes, mert azon a tagok "
              u"60,00%-a jelen van."_s + kCrlf +
                  u"A jegyzőkönyvet Egy vezeti, hitelesítőnek     tagot választotta meg a "
                  u"taggyűlés."_s);
    f.attendees.clear();
    EXPECT_TRUE(minutesQuorum(f).endsWith(
        u"A jegyzőkönyvet  vezeti, hitelesítőnek    t választotta meg a taggyűlés."_s));
    // A manager who is not a member keeps the minutes; the second attendee authenticates.
    f.attendees = {u"Egy"_s, u"Kettő"_s};
    f.vanugyv = true;
    f.signatory = u"Kiss Anna"_s;
    f.signatoryFamily = u"Kiss"_s;
    f.mform = 3;
    f.legal = legalFormWords(3, {});
    EXPECT_TRUE(minutesQuorum(f).endsWith(u"A jegyzőkönyvet Kiss Anna vezeti, hitelesítőnek "
                                          u"Kettő részvényest választotta meg a közgyűlés."_s));
}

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
    const int cursor = edit->cursorWidth();
    edit->setCursorWidth(0);
    QImage image = edit->grab().toImage();
    edit->setCursorWidth(cursor);
    QImage ring(image.width(), 2, image.format());
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < 2; ++y)
            ring.setPixel(x, y, image.pixel(x, y));
    return ring;
}

TEST_F(K19jegyzTest, AClickBelowTheAgendaLeavesNoHiddenFocusAndTheFocusedTextShowsIt)
{
    company();
    k19jegyz* s = openMinutes();
    ASSERT_TRUE(s);
    s->setAktlap(2);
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
    const QPoint below = agenda->mapTo(content, QPoint(agenda->width() / 2, agenda->height() + 3));
    QWidget* target = content->childAt(below);
    if (!target)
        target = content;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(content, below));
    QCoreApplication::processEvents();
    EXPECT_FALSE(result->hasFocus()) << "the keys would go on into the result text";
    QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : s, u"xyz"_s);
    EXPECT_EQ(result->toPlainText(), resultBefore);
    s->close();
}

} // namespace

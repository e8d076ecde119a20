// The power of attorney for electronic filing, driven on a created client.

#include "chapters/documents/k22megh.h"
#include "chapters/documents/k22meghcore.h"
#include "chapters/frame/answerpair.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/screenlogic.h"
#include "database/createab.h"
#include "database/takeover.h"
#include "docscreen_fixture.h"
#include "goldentext.h"
#include "pdftext.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "printing/nyomtat.h"
#include "relayout.h"
#include "shell/menu.h"
#include "shell/pagedframe.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <string_view>

using namespace Qt::StringLiterals;
using namespace chapters::documents;

// Drives the power-of-attorney screen with keys and mouse clicks and checks what reaches the megh
// table, the preview, the print lines and the PDF. The screen tests fill the cover sheet table
// obradat before opening, because opening takes the place, the date, the authorised person and the
// capacity from there. Changes made on the screen are looked up in megh while it is still open;
// the print lines of document 95 are read after it has been left. The take-over tests also build a
// 2022 folder with a megh table of its own. The core test at the end needs no client: it fills
// AttorneyFacts by hand and calls the text functions directly.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// A test that stops at a failed ASSERT may leave its screen open; the base class deletes every
// top-level DocScreen in TearDown, so the next test starts without it.
class AttorneyScreen : public DocScreenTest
{
protected:
    /// The cover sheet of a company whose managing director signs alone and whose bookkeeper
    /// files the report.
    void coverSheet()
    {
        // company() supplies the principal's name, the seat and the registration number that the
        // text quotes. The replace below only adds fields to the same cover sheet, so Kiss Anna
        // has to be there already.
        company();
        // The 7 in l35217 is the choice that opening turns into capacity 10 in megh.minosit; a
        // later test swaps it for 6 and back.
        edit(u"obradat"_s, [](tbl::WorkArea& o) {
            o.replace({{u"l1401"_s, 1},
                       {u"a140206"_s, u"1111"_s},
                       {u"a140207"_s, u"Budapest"_s},
                       {u"a140208"_s, u"Fő"_s},
                       {u"a140209"_s, u"utca"_s},
                       {u"a140210"_s, u"1"_s},
                       {u"a140213"_s, u"2"_s},
                       {u"a140214"_s, u"3"_s},
                       {u"a35203"_s, u"Nagy"_s},
                       {u"a35204"_s, u"Béla"_s},
                       {u"a35207"_s, u"6720"_s},
                       {u"a35208"_s, u"Szeged"_s},
                       {u"a35209"_s, u"Kárász"_s},
                       {u"a35210"_s, u"utca"_s},
                       {u"a35211"_s, u"5."_s},
                       {u"a35216"_s, u"8123456789"_s},
                       {u"l35217"_s, 7},
                       {u"l381"_s, 1},
                       {u"a4102"_s, u"Szeged"_s},
                       {u"a4103"_s, QDate(2024, 5, 20)}});
        });
    }
    // Reads the field from the first row of megh, as text: a date comes back as 20240520 and a set
    // logical field as T. An empty string can mean an empty field or no row at all.
    QString megh(const QString& field)
    {
        tbl::Cursor c = select(u"SELECT "_s + field + u" FROM megh"_s);
        c.goTop();
        return c.eof() ? QString() : c.value(0).toString();
    }
    // Without a folder the values go into the year that the screen opens; with the folder from
    // makeYear() they go into that other year's table.
    void setMegh(const tbl::Fields& values, const QString& folder = {})
    {
        edit(
            u"megh"_s,
            [&](tbl::WorkArea& m) {
                // A table without a row has nothing for replace() to write to, so the row is
                // appended first. A second call finds the row and changes only the fields given.
                if (m.eof())
                    m.appendBlank();
                m.replace(values);
            },
            folder);
    }
    // The name is joined on without a separator, so GOLDEN_DIR has to end with one.
    static QString golden(const char* name)
    {
        return QStringLiteral(GOLDEN_DIR) + QString::fromLatin1(name);
    }
};

// The full text for the data of coverSheet(), compared character by character, including the blank
// after "mérleg," and the \r\n breaks. The registration number 0109123456 appears as 01-09-123456,
// house 1, floor 2 and door 3 as "1. 2. emelet 3.", and the suffix "t" is put straight after the
// name, giving "Bélat".
const QString kTheBookkeeper =
    u"Alulírott Kiss Anna (lakcím: 1111 Budapest, Fő utca 1. 2. emelet 3.), mint a Próba Kft. "
    u"(székhely: 1111 Budapest, Fő utca 1., cégjegyzékszám: 01-09-123456) ügyvezetője, "
    u"meghatalmazom Nagy Bélat (lakcím: 6720 Szeged, Kárász utca 5., adóazonosító jel: "
    u"8123456789) számviteli, könyvviteli szolgáltatásra, adótanácsadásra jogosult gazdasági "
    u"társaság, egyéb szervezet alkalmazottját, tagját, hogy a vállalkozás 2023. évre "
    u"vonatkozó beszámolóját elektronikus úton nevemben és helyettem benyújtsa az "
    u"Igazságügyi Minisztérium Céginformációs és az Elektronikus Cégeljárásban Közreműködő "
    u"Szolgálata felé. Az elektronikus beszámoló elektronikus űrlapból, valamint az alábbi - "
    u"a papíralapon eredetiben, az arra jogosult által aláírt, megegyező tartalmú - csatolt "
    u"dokumentumokból áll: \r\n"
    u"   -  mérleg, \r\n"
    u"   -  eredménykimutatás,\r\n"
    u"   -  kiegészítő melléklet,\r\n"
    u"   -  adózott eredmény felosztására vonatkozó határozat,\r\n"
    u"   -  független könyvvizsgálói jelentés."_s;

TEST_F(AttorneyScreen, OpeningTakesTheCoverSheetAndClosingStoresDocument95)
{
    coverSheet();
    k22megh* s = openDocument<k22megh>();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle(), u"MEGHATALMAZÁS a beszámoló elektronikus úton való benyújtására"_s);
    EXPECT_EQ(megh(u"kelthely"_s), u"Szeged"_s);
    EXPECT_EQ(megh(u"kelt"_s), u"20240520"_s);
    // The cover sheet keeps the name in two fields, a35203 and a35204; the screen shows them
    // joined by a blank.
    EXPECT_EQ(s->findChild<InputBox*>(u"mnev"_s)->value(), u"Nagy Béla"_s);
    // The bookkeeper of the cover sheet is the capacity of an entitled company's employee.
    EXPECT_EQ(megh(u"minosit"_s), u"10"_s);
    EXPECT_TRUE(s->question(u"minosit"_s)->option(10)->isChecked());
    EXPECT_EQ(megh(u"cskonyvv"_s), u"T"_s);
    EXPECT_EQ(megh(u"sz1"_s), kTheBookkeeper);
    // csebsz is one of the attachments that automaticAttachments() settles, so its box is locked,
    // while the logo stays the user's choice.
    EXPECT_FALSE(s->findChild<QCheckBox*>(u"csebsz"_s)->isEnabled());
    EXPECT_TRUE(s->findChild<QCheckBox*>(u"cslogo"_s)->isEnabled());
    EXPECT_TRUE(s->kelt->hasFocus());

    // command1 turns one page forward at a time: page 2 holds the text in its memo, page 3 the
    // preview.
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    ASSERT_EQ(s->aktlap(), 2);
    EXPECT_TRUE(s->memo(u"sz1"_s)->edit()->hasFocus());
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    ASSERT_EQ(s->aktlap(), 3);
    EXPECT_TRUE(s->previewBox()->toPlainText().contains(u"M E G H A T A L M A Z Á S"_s));
    // Leaving through this button has to mark K00 as done, both in the stored state and in the
    // menu, and to leave the lines of document 95 behind for printed().
    QTest::mouseClick(s->kiButton(), Qt::LeftButton);
    EXPECT_TRUE(stored(u"K00"_s));
    EXPECT_TRUE(menu::tick(u"K00"_s));
    EXPECT_TRUE(matchesGolden(printed(u"95"_s), golden("95_kepernyo.txt")));
}

TEST_F(AttorneyScreen, CapacitySuffixAndAttachmentsWriteTheTextAgain)
{
    coverSheet();
    k22megh* s = openDocument<k22megh>();
    ASSERT_TRUE(s);
    // Another capacity, chosen in the group.
    QRadioButton* nine = s->question(u"minosit"_s)->option(9);
    // The click lands 6 pixels from the left edge, on the button's indicator. A radio button
    // reacts only on its indicator and label, so a click in the middle of a wide one could miss.
    QTest::mouseClick(nine, Qt::LeftButton, {}, QPoint(6, nine->height() / 2));
    EXPECT_EQ(megh(u"minosit"_s), u"9"_s);
    EXPECT_TRUE(megh(u"sz1"_s).contains(u"adóazonosító jel: 8123456789) könyvelőt, hogy"_s));
    // The suffix, changed and left.
    typeInto(s->targyrag, u"ot"_s);
    // The suffix is joined on as typed, with no change to the name: "Béla" and "ot" give "Bélaot".
    EXPECT_TRUE(megh(u"sz1"_s).contains(u"meghatalmazom Nagy Bélaot ("_s));
    // The logo attached.
    s->setAktlap(2);
    QCheckBox* logo = s->findChild<QCheckBox*>(u"cslogo"_s);
    QTest::mouseClick(logo, Qt::LeftButton, {}, QPoint(6, logo->height() / 2));
    // The punctuation follows the position in the list: the auditor's report ended the text with a
    // full stop before, and now takes a comma because the logo comes after it.
    EXPECT_TRUE(megh(u"sz1"_s).endsWith(
        u"   -  független könyvvizsgálói jelentés,\r\n   -  cég logója."_s));
    // The table and the memo on the page are separate copies of the text, so the memo is checked
    // as well.
    EXPECT_TRUE(s->memo(u"sz1"_s)->text().endsWith(u"cég logója."_s));
    s->close();

    // Capacity 9 stays when the cover sheet changes its choice; a 6 follows it.
    edit(u"obradat"_s, [](tbl::WorkArea& o) { o.replace(u"l35217"_s, 6); });
    s = openDocument<k22megh>();
    ASSERT_TRUE(s);
    EXPECT_EQ(megh(u"minosit"_s), u"9"_s);
    s->close();
    // The 6 is written while no screen is open, and the cover sheet goes back to 7. A kept value
    // would read 6 and a freshly derived one 10, so the two outcomes can be told apart.
    setMegh({{u"minosit"_s, 6}});
    edit(u"obradat"_s, [](tbl::WorkArea& o) { o.replace(u"l35217"_s, 7); });
    s = openDocument<k22megh>();
    ASSERT_TRUE(s);
    EXPECT_EQ(megh(u"minosit"_s), u"10"_s);
    s->close();
}

/// The witnesses' page says what a witness needs to be printed, and the text keeps to it:
/// one witness typed in full prints dotted lines for both, the second one typed in full
/// prints both.
TEST_F(AttorneyScreen, ThePageSaysWhatAWitnessNeedsToBePrinted)
{
    coverSheet();
    k22megh* s = openDocument<k22megh>();
    ASSERT_TRUE(s);
    auto* needed = s->page(1)->findChild<QLabel*>(u"tanukFeltetele"_s);
    ASSERT_TRUE(needed);
    // isVisibleTo() asks whether the label would show if its page did, so the result does not
    // depend on which page is in front.
    EXPECT_TRUE(needed->isVisibleTo(s->page(1)));
    EXPECT_TRUE(needed->text().contains(u"ha mindkét tanú neve ki van töltve"_s));
    EXPECT_TRUE(needed->text().contains(u"ha mindkét tanú első címsora is ki van töltve"_s));

    // The second address lines stay empty throughout this test, because the condition on the page
    // asks only for the first line of each address.
    typeInto(s->findChild<InputBox*>(u"tanu1nev"_s), u"Nagy Ilona"_s);
    typeInto(s->findChild<InputBox*>(u"tanu1cim1"_s), u"2000 Szentendre,"_s);
    s->setAktlap(3);
    QString preview = s->previewBox()->toPlainText();
    // The first witness is complete here, yet neither name nor address may appear: the condition
    // covers both witnesses together.
    EXPECT_FALSE(preview.contains(u"Nagy Ilona"_s));
    EXPECT_FALSE(preview.contains(u"2000 Szentendre,"_s));
    EXPECT_TRUE(preview.contains(u"  Név:     ....."_s));
    EXPECT_TRUE(preview.contains(u"  Lakcím:  ....."_s));

    // The input boxes are on page 1, so the test goes back there to type. Turning to page 3 again
    // must bring the second witness into the preview.
    s->setAktlap(1);
    typeInto(s->findChild<InputBox*>(u"tanu2nev"_s), u"Farkas Bence"_s);
    typeInto(s->findChild<InputBox*>(u"tanu2cim1"_s), u"3300 Eger,"_s);
    s->setAktlap(3);
    preview = s->previewBox()->toPlainText();
    for (const QString& typed :
         {u"Nagy Ilona"_s, u"Farkas Bence"_s, u"2000 Szentendre,"_s, u"3300 Eger,"_s})
        EXPECT_TRUE(preview.contains(typed)) << typed.toStdString();
    // With both witnesses complete the labelled dotted lines are gone altogether, not just filled
    // in.
    EXPECT_FALSE(preview.contains(u"Név:"_s));
    s->close();
}

// A witness's address typed on past the end of its first line goes on in the second with
// the word being typed whole, and so it prints, in the document's lines and in its PDF; a
// word longer than the line is not carried.
TEST_F(AttorneyScreen, AnAddressTypedPastItsFirstLineGoesOnWithWholeWords)
{
    // The strings are plain char and free of accents because they are sent key by key through
    // QTest::keyClick(), which takes single ASCII characters.
    struct Case
    {
        const char* typed;
        const char* first;
        const char* second;
    };
    // The first line holds 30 characters. In the first case "utca" starts at the 29th and its "c"
    // would be the 31st, so the whole word moves down and the blank before it is dropped. In the
    // second case there is no blank to break at: the first 30 characters stay and "gy-ot" goes on
    // below.
    const Case cases[] = {
        {"2040 Budaors, Kossuth Lajos utca 2.", "2040 Budaors, Kossuth Lajos", "utca 2."},
        {"Kossuthlajosutcaketto-harom-negy-ot", "Kossuthlajosutcaketto-harom-ne", "gy-ot"},
    };
    coverSheet();
    edit(u"obradat"_s, [&](tbl::WorkArea& o) { o.replace(u"exphely"_s, folder.path()); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        k22megh* s = openDocument<k22megh>();
        ASSERT_TRUE(s);
        for (const char* w : {"tanu1", "tanu2"}) {
            const QString stem = QString::fromLatin1(w);
            typeInto(s->findChild<InputBox*>(stem + u"nev"_s), u"Tanu "_s + stem);
            auto* first = s->findChild<InputBox*>(stem + u"cim1"_s);
            auto* second = s->findChild<InputBox*>(stem + u"cim2"_s);
            // The second case finds the addresses of the first one still stored in megh, so both
            // lines are emptied before typing; otherwise the new keys would mix with the old text.
            first->setFocus();
            first->selectAll();
            QTest::keyClick(first, Qt::Key_Delete);
            second->setText(QString());
            first->setFocus();
            // The focus jumps to the second line in the middle of the typing, so the receiver is
            // looked up again for each key. Keys sent to the first box throughout would never
            // reach the second.
            for (const char ch : std::string_view(c.typed)) // wherever the focus is
                QTest::keyClick(QApplication::focusWidget(), ch);
            EXPECT_EQ(QApplication::focusWidget(), second);
            EXPECT_EQ(first->text(), QString::fromLatin1(c.first));
            EXPECT_EQ(second->text(), QString::fromLatin1(c.second));
        }
        // The screen has to be left before the print lines are read below.
        QTest::mouseClick(s->kiButton(), Qt::LeftButton);
        EXPECT_EQ(megh(u"tanu1cim1"_s), QString::fromLatin1(c.first));
        EXPECT_EQ(megh(u"tanu2cim2"_s), QString::fromLatin1(c.second));
        const QStringList lines = printed(u"95"_s);
        // Counts lines, not occurrences. Both witnesses have the same address, so 1 fits the two
        // standing side by side in one line; one below the other would give 2.
        const auto holding = [&](const char* text) {
            return std::count_if(lines.begin(), lines.end(), [&](const QString& l) {
                return l.contains(QString::fromLatin1(text));
            });
        };
        EXPECT_EQ(holding(c.first), 1) << lines.join(u'\n').toStdString();
        EXPECT_EQ(holding(c.second), 1) << lines.join(u'\n').toStdString();

        nyomtat f;
        ASSERT_TRUE(f.ready());
        const QString pdf = folder.path() + u"meghatalmazas.pdf"_s;
        // The second case writes to the same path. Without the removal a failed export could go
        // unnoticed, because the PDF of the first case would be read instead.
        QFile::remove(pdf);
        // Answers the question for the file name with a fixed path, so that no dialog waits for a
        // user.
        f.logic().askPdfFile = [&](const QString&, const QString&) { return pdf; };
        QTest::mouseClick(f.button(printing::Output::Attorney, statements::PrintButton::Pdf),
                          Qt::LeftButton);
        const QStringList text = squeezedLines(pdfText(pdf));
        const auto shows = [&](const char* part) {
            return std::count_if(text.begin(), text.end(), [&](const QString& l) {
                return l.contains(QString::fromLatin1(part));
            });
        };
        EXPECT_EQ(shows(c.first), 1) << text.join(u'\n').toStdString();
        EXPECT_EQ(shows(c.second), 1) << text.join(u'\n').toStdString();
    }
}

TEST_F(AttorneyScreen, TheWitnessesOfThePreviousYear)
{
    coverSheet();
    // This name is in the table before the screen opens and serves as the mark: as long as it
    // reads back, nothing has been taken over.
    setMegh({{u"tanu1nev"_s, u"Mostani"_s}});
    k22megh* s = openDocument<k22megh>();
    ASSERT_TRUE(s);
    // No previous year: the message names the file, the witnesses stay.
    dialogs.clearShown();
    QPushButton* take = s->findChild<QPushButton*>(u"tanukElozo"_s);
    QTest::mouseClick(take, Qt::LeftButton);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].lines[0], QString::fromUtf16(chapters::kSourceMissing));
    // Only the beginning and the end of the line are compared, since the path between them depends
    // on where the test runs. The year is 2022, one before the report's 2023.
    EXPECT_TRUE(dialogs.shown()[0].lines[1].startsWith(u"001 kódú ügyfél, 2022 éve, a keresett "
                                                       u"fájl: "_s));
    EXPECT_TRUE(dialogs.shown()[0].lines[1].endsWith(u"(megh)"_s));
    EXPECT_EQ(megh(u"tanu1nev"_s), u"Mostani"_s);
    s->close();

    // The folder of 2022 is made only now, because the first half of the test needs it to be
    // absent.
    const QString previous = makeYear(2022);
    setMegh({{u"tanu1nev"_s, u"Kiss Anna"_s},
             {u"tanu1cim1"_s, u"1111 Budapest,"_s},
             {u"tanu2nev"_s, u"Tóth Béla"_s}},
            previous);
    s = openDocument<k22megh>();
    ASSERT_TRUE(s);
    const QString text = megh(u"sz1"_s);
    // A failure half-way leaves them as they were.
    s->logic().takeOverHooks.afterTable = [](const QString&) {
        throw tbl::Error(tbl::Error::Kind::Io, u"a lemez megtelt"_s);
    };
    // The button is looked up again because the earlier pointer belongs to the screen that was
    // closed.
    take = s->findChild<QPushButton*>(u"tanukElozo"_s);
    QTest::mouseClick(take, Qt::LeftButton);
    EXPECT_EQ(megh(u"tanu1nev"_s), u"Mostani"_s);
    // With the hook still set the second try would fail like the first. The messages are cleared
    // too, so that an empty list afterwards means the take-over went through silently.
    s->logic().takeOverHooks.afterTable = nullptr;
    dialogs.clearShown();
    QTest::mouseClick(take, Qt::LeftButton);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(megh(u"tanu1nev"_s), u"Kiss Anna"_s);
    EXPECT_EQ(megh(u"tanu1cim1"_s), u"1111 Budapest,"_s);
    EXPECT_EQ(megh(u"tanu2nev"_s), u"Tóth Béla"_s);
    EXPECT_EQ(s->findChild<InputBox*>(u"tanu2nev"_s)->value(), u"Tóth Béla"_s);
    // The witnesses print outside the text: it stays as it was.
    EXPECT_EQ(megh(u"sz1"_s), text);
    s->close();
    EXPECT_TRUE(printed(u"95"_s).join(u'\n').contains(u"Tóth Béla"_s));
}

TEST_F(AttorneyScreen, WitnessesOfAPreviousYearLackingAFieldAreNotTaken)
{
    // damage gets the container's path, the table and the field, and returns whether the change
    // succeeded; fault is the second line of the message expected for it.
    struct Case
    {
        const char* what;
        bool (*damage)(const QString&, const QString&, const QString&);
        const char* field;
        const char16_t* fault;
    };
    const Case cases[] = {
        {"a field dropped", &relayout::dropField, "tanu2cim2", u"megh.tanu2cim2 hiányzik"},
        {"a name a number", &relayout::retypeToNumber, "tanu1nev", u"megh.tanu1nev más típusú"},
    };
    coverSheet();
    for (const Case& c : cases) {
        const QString previous = makeYear(2022);
        // The names are written while the table is still whole; once tanu1nev has become a number,
        // a name would no longer fit in it.
        setMegh({{u"tanu1nev"_s, u"Kiss Anna"_s}, {u"tanu2nev"_s, u"Tóth Béla"_s}}, previous);
        ASSERT_TRUE(c.damage(containerPath(previous), u"megh"_s, QString::fromLatin1(c.field)))
            << c.what;
        setMegh({{u"tanu1nev"_s, u"Mostani"_s}, {u"tanu2nev"_s, u"Marad"_s}});
        k22megh* s = openDocument<k22megh>();
        ASSERT_TRUE(s) << c.what;
        dialogs.clearShown();
        QTest::mouseClick(s->findChild<QPushButton*>(u"tanukElozo"_s), Qt::LeftButton);
        ASSERT_EQ(dialogs.shown().size(), 1u) << c.what;
        // One message carries three lines: the general fault, the table and field concerned, and
        // the failure of the take-over.
        EXPECT_EQ(dialogs.shown()[0].lines,
                  (QStringList{QString::fromUtf16(kSourceFaulty), QString::fromUtf16(c.fault),
                               u"Az átvétel sikertelen!"_s}))
            << c.what;
        EXPECT_EQ(megh(u"tanu1nev"_s), u"Mostani"_s) << c.what;
        // All or nothing: in the first case only tanu2cim2 is missing and both names could be
        // read, yet neither is taken.
        EXPECT_EQ(megh(u"tanu2nev"_s), u"Marad"_s) << c.what;
        s->close();
        // Each case needs an undamaged 2022, so the folder is removed here and made anew at the
        // start of the next round.
        ASSERT_TRUE(QDir(previous).removeRecursively());
    }
}

TEST(AttorneyCore, PrincipalsOrganisationAndAddresses)
{
    // Fields left unset show as gaps, not as errors: an empty address gives "(lakcím:  , )" and an
    // empty registration number keeps its hyphens.
    AttorneyFacts f;
    f.year = 2023;
    f.mform = 2;
    // Several signatories put the title and the verb in the plural: "igazgatói, meghatalmazzuk",
    // against "ügyvezetője, meghatalmazom" for the single one on the screen.
    f.signatories = 3;
    f.first.family = u"Egy"_s;
    f.first.first = u"Első"_s;
    f.second.prefix = u"Dr."_s;
    f.second.family = u"Kettő"_s;
    f.second.first = u"Második"_s;
    f.second.building = u"B"_s;
    f.second.staircase = u"2."_s;
    // With an organisation named, capacity 9 reads "a Minta Kft. könyvelőjét"; on the screen test
    // without one it is plain "könyvelőt".
    f.organisation = u"Minta Kft."_s;
    f.nevelo = u"a"_s;
    f.targyrag = u"t"_s;
    f.minosit = 9;
    // With these three off only the balance sheet and the profit and loss statement remain in the
    // list, and the latter takes the closing full stop.
    f.csebsz = false;
    f.csadozotte = false;
    f.cskonyvv = false;
    const QString t = attorneyText(f);
    EXPECT_TRUE(t.startsWith(u"Alulírott Egy Első (lakcím:  , ) és Dr. Kettő Második (lakcím:  "
                             u", B. épület 2. lépcsőház), mint a "_s));
    EXPECT_TRUE(t.contains(u") igazgatói, meghatalmazzuk  (lakcím:  , , adóazonosító jel: ), a "
                           u"Minta Kft. könyvelőjét, hogy"_s));
    EXPECT_TRUE(t.endsWith(u"   -  mérleg, \r\n   -  eredménykimutatás."_s));
    // A law firm has no title word: the verb follows the bracket.
    f.mform = 8;
    EXPECT_TRUE(attorneyText(f).contains(u"cégjegyzékszám:   -  -      ), meghatalmazzuk"_s));

    Person p;
    p.street = u"Fő"_s;
    p.streetType = u"utca"_s;
    p.house = u"1."_s;
    p.floor = u"2."_s;
    p.door = u"3"_s;
    EXPECT_EQ(streetPart(p), u"Fő utca 1. 2. emelet 3."_s);
    // The full stop is added only where it is lacking, so floor "2" and floor "2." give the same
    // address.
    p.floor = u"2"_s;
    EXPECT_EQ(streetPart(p), u"Fő utca 1. 2. emelet 3."_s);

    // The pair 7 and 3 gives a title in the singular, although the second number is above 1.
    EXPECT_EQ(principalsTitle(7, 3), u"egyedüli tagja"_s);
    EXPECT_EQ(principalsTitle(1, 1), u"ügyvezetője"_s);
    // The second number can refine the first: 1 stays 1 with 0 but becomes 3 with 5, whereas 11
    // with 1 comes through unchanged.
    EXPECT_EQ(capacityFromCoverSheet(1, 0), 1);
    EXPECT_EQ(capacityFromCoverSheet(1, 5), 3);
    EXPECT_EQ(capacityFromCoverSheet(11, 1), 11);
    const AutomaticAttachments micro = automaticAttachments(true, 2);
    EXPECT_FALSE(micro.csebsz);
    EXPECT_TRUE(micro.csadozotte);
    EXPECT_FALSE(micro.cskonyvv);
    EXPECT_TRUE(automaticAttachments(false, 3).cskonyvv);
}

} // namespace

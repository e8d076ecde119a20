// The two resolutions kept in the minutes' record, driven on a created client: the
// resolution on the use of the after-tax profit and the sole-member resolution.

#include "chapters/documents/k19jegyz.h"
#include "chapters/documents/k20jegyz.h"
#include "chapters/documents/k20jegyzcore.h"
#include "chapters/documents/k21kiv.h"
#include "chapters/documents/k21kivcore.h"
#include "chapters/frame/memoeditor.h"
#include "docscreen_fixture.h"
#include "goldentext.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "shell/menu.h"
#include "shell/pagedframe.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using namespace chapters::documents;

// GoogleTest finds PrintTo through the namespace of the argument's type. QString is in the global
// one, so this has to stay outside the anonymous namespace below, or failures would not show the
// text as a readable string.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

const QString kCrlf = u"\r\n"_s;

// GOLDEN_DIR has to be a string literal that ends in a path separator, because the file name is
// added straight after it.
QString golden(const char* name)
{
    return QStringLiteral(GOLDEN_DIR) + QString::fromLatin1(name);
}

class ResolutionScreens : public DocScreenTest
{
protected:
    // The screens work out their texts when they open, so the form has to be set before
    // openDocument().
    void setMform(int mform)
    {
        edit(u"bemutat"_s, [&](tbl::WorkArea& b) { b.replace(u"mform"_s, mform); });
    }
    // Searches the children at every depth and compares whole texts, so "Ft." is not found in a
    // label that reads "ezer Ft.". Hidden labels are found too.
    static bool hasLabel(QWidget* s, const QString& text)
    {
        for (QLabel* l : s->findChildren<QLabel*>())
            if (l->text() == text)
                return true;
        return false;
    }
};

// The comparison is exact, blanks included. In the figure lines the label ends at column 26 and an
// amount in thousands at column 38: 26 + 7 blanks + the 5 characters of 1.000.
const QString kProfitUseOfTheCompany =
    u"A taggyűlés a Próba Kft. 2023. évi gazdálkodására vonatkozó beszámolót, és annak "
    u"kiegészítő mellékleteit, az alábbi adatokkal fogadja el:\r\n\r\n"
    u"         adózott eredmény:       1.000  ezer Ft\r\n"
    u"     jóváhagyott osztalék:           0  ezer Ft\r\n"
    u"           mérlegfőösszeg:       5.000  ezer Ft\r\n"
    u"\r\n\r\nA taggyűlés az ügyvezetőnek a felmentvényt megadta."
    u"\r\n\r\nZ á r a d é k :\r\nAlulírott Kiss Anna ügyvezető a fenti taggyűlési "
    u"határozatokat a Határozatok Könyvébe bevezettem.\r\n"
    u"\r\n\r\n\r\nBudapest, 2024.05.31.\r\n"_s;

TEST_F(ResolutionScreens, ProfitUseOpensWithItsTextAndClosesAsDocument93)
{
    company();
    k21kiv* s = openDocument<k21kiv>();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle(), u"Adózott eredmény felhasználására vonatkozó határozat"_s);
    EXPECT_TRUE(state().menutilt);
    EXPECT_EQ(jegyzk(u"hsz"_s), u"2024/05"_s);
    EXPECT_EQ(jegyzk(u"kiv"_s), kProfitUseOfTheCompany);
    // One page for the text and one for the preview, which is why page 2 is the preview below; the
    // sole-member screen has it on page 3.
    EXPECT_EQ(s->frame()->tabs()->count(), 2);
    EXPECT_EQ(s->frame()->captionText(2), u"Nyomt. kép"_s);

    // The user's wording is kept until "Kitölt", which writes the standard text again.
    chapters::MemoEditor* kiv = s->memo(u"kiv"_s);
    kiv->edit()->setPlainText(u"Saját"_s);
    // Leaving the editor with Tab is the step after which the new text is expected in the record.
    QTest::keyClick(kiv->edit(), Qt::Key_Tab);
    EXPECT_EQ(jegyzk(u"kiv"_s), u"Saját"_s);
    ASSERT_EQ(kiv->button(1)->text(), u"Kitölt"_s);
    QTest::mouseClick(kiv->button(1), Qt::LeftButton);
    // Stored from the box, with its line ends (the texts treat both alike).
    EXPECT_EQ(jegyzk(u"kiv"_s), QString(kProfitUseOfTheCompany).replace(kCrlf, u"\n"_s));
    EXPECT_TRUE(kiv->edit()->hasFocus());

    // Enter at the very start goes to "Kész / Lapoz"; it marks the page and shows the preview.
    kiv->edit()->moveCursor(QTextCursor::Start);
    QTest::keyClick(kiv->edit(), Qt::Key_Return);
    EXPECT_TRUE(s->command1()->hasFocus());
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    ASSERT_EQ(s->aktlap(), 2);
    EXPECT_EQ(s->command1()->text(), u"Visszalép"_s);
    EXPECT_TRUE(s->previewBox()->toPlainText().contains(u"K I V O N A T"_s));
    // Showing the preview stores no rows; document 93 is there only after the screen has closed.
    EXPECT_EQ(sectionRows(u"93"_s), 0);
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(s->aktlap(), 1);
    // Closing resets menutilt, stores the marks and prints the document, so everything checked
    // from here on depends on this click.
    QTest::mouseClick(s->kiButton(), Qt::LeftButton);
    EXPECT_FALSE(state().menutilt);
    EXPECT_TRUE(stored(u"J31"_s));
    EXPECT_TRUE(stored(u"J30"_s));
    EXPECT_TRUE(menu::tick(u"J30"_s));
    EXPECT_TRUE(matchesGolden(printed(u"93"_s), golden("93_kepernyo.txt")));
}

TEST_F(ResolutionScreens, ProfitUseDividendInItsUnitAndTheFormsWords)
{
    struct Case
    {
        int mform;
        int osztft;
        int osztalek;
        int felm;
        const char16_t* expected; ///< a part of the text
        const char16_t* absent;   ///< and what it must not hold
    };
    // osztft gives the unit of the dividend: with 1, 500 is printed as "500  ezer Ft"; with 2,
    // 1500000 as "1.500.000   Ft". felm 2 leaves out the sentence on the felmentvény. Form 6 ends
    // in a signature line within the text itself.
    const Case cases[] = {
        {1, 1, 500, 1, u"     jóváhagyott osztalék:         500  ezer Ft\r\n", u"   Ft\r\n"},
        {1, 2, 1500000, 1, u"     jóváhagyott osztalék:       1.500.000   Ft\r\n",
         u"1.500.000  ezer"},
        {2, 1, 0, 2, u"A közgyűlés a Próba Kft. 2023.", u"felmentvényt"},
        {2, 1, 0, 1, u"A közgyűlés az ügyvezetőnek a felmentvényt megadta.", u"Z á r a d é k"},
        {7, 1, 0, 1, u"A taggyűlés az egyedüli tagnak a felmentvényt megadta.", u"Z á r a d é k"},
        {6, 1, 0, 1,
         u"Budapest, 2024.05.31.\r\n\r\n\r\n"
         u"                                         ..........................     \r\n"
         u"                                                    elnök               \r\n",
         u"Z á r a d é k"},
    };
    company();
    for (const Case& c : cases) {
        // The trace is the form times ten plus the unit, so the second row shows 12. Both rows of
        // form 2 show 21 and differ only in felm.
        SCOPED_TRACE(c.mform * 10 + c.osztft);
        setMform(c.mform);
        // kiv is emptied because opening can keep a text that is already stored, and the new
        // values would then not appear in it.
        setJegyzk({{u"osztft"_s, c.osztft},
                   {u"osztalek"_s, c.osztalek},
                   {u"felm"_s, c.felm},
                   {u"kiv"_s, QString()}});
        k21kiv* s = openDocument<k21kiv>();
        ASSERT_TRUE(s);
        const QString kiv = jegyzk(u"kiv"_s);
        EXPECT_TRUE(kiv.contains(QString::fromUtf16(c.expected))) << kiv.toStdString();
        EXPECT_FALSE(kiv.contains(QString::fromUtf16(c.absent))) << kiv.toStdString();
        s->close();
    }
    // The figure lines end in one column whatever the unit.
    const QString kiv = jegyzk(u"kiv"_s);
    // Only figure lines have a colon and end in Ft. In thousands they take 26 for the label, 12
    // for the amount and 9 for the unit, 47 in all; the forint line in the table above comes to
    // the same with 26 + 16 + 5.
    for (const QString& line : kiv.split(kCrlf)) {
        if (line.contains(u':') && line.endsWith(u"Ft"_s)) {
            EXPECT_EQ(line.size(), 47) << line.toStdString();
        }
    }
    // The printed extract of form 6 has the chairman's line once.
    EXPECT_EQ(printed(u"93"_s).filter(u"elnök"_s).size(), 1);
}

TEST_F(ResolutionScreens, ProfitUseOfAMicroCompanyAcceptsNoNotes)
{
    company();
    // The mark has to be in the register before the screen opens. With it the words on the
    // kiegészítő mellékletek drop out between "beszámolót" and "az alábbi".
    setRegister({{u"mmod16"_s, u"M"_s}});
    k21kiv* s = openDocument<k21kiv>();
    ASSERT_TRUE(s);
    EXPECT_TRUE(jegyzk(u"kiv"_s).startsWith(
        u"A taggyűlés a Próba Kft. 2023. évi gazdálkodására vonatkozó beszámolót az alábbi "
        u"adatokkal fogadja el:\r\n\r\n"_s));
    s->close();
}

TEST_F(ResolutionScreens, ANewMeetingDateReachesEveryDocumentAtItsNextOpening)
{
    company();
    // One after the other, as the menu opens them.
    const std::function<lapform*()> screens[] = {[this] { return openDocument<k19jegyz>(); },
                                                 [this] { return openDocument<k21kiv>(); },
                                                 [this] { return openDocument<k20jegyz>(); }};
    // This first round stores texts with the old date in the record that all three screens share,
    // so the change below meets existing texts and not empty memos.
    for (const auto& open : screens) {
        lapform* s = open();
        ASSERT_TRUE(s);
        s->close();
    }
    EXPECT_TRUE(jegyzk(u"sz1"_s).startsWith(u"Mely készült 2024.05.31. napján"_s));
    // The cover sheet's date and number change; the resolution on the profit is opened first
    // and copies them.
    edit(u"obradat"_s, [](tbl::WorkArea& o) {
        // Only the cover sheet is edited; jegyzk still holds the old values, so the new ones can
        // get there only through the opening of a screen.
        o.replace({{u"a28"_s, QDate(2024, 6, 10)}, {u"a29"_s, u"2024/07"_s}});
    });
    k21kiv* kiv = openDocument<k21kiv>();
    ASSERT_TRUE(kiv);
    EXPECT_TRUE(jegyzk(u"kiv"_s).endsWith(u"Budapest, 2024.06.10.\r\n"_s));
    kiv->close();
    // The printed document is checked as well as the memo, since a date left over anywhere in its
    // lines would contradict the new one.
    const QString extract = printed(u"93"_s).join(u'\n');
    EXPECT_TRUE(extract.contains(u"2024.06.10"_s));
    EXPECT_FALSE(extract.contains(u"2024.05.31"_s));
    // The minutes and the sole-member resolution find the copied values, and their texts
    // of the old date are written again all the same.
    k19jegyz* minutes = openDocument<k19jegyz>();
    ASSERT_TRUE(minutes);
    EXPECT_TRUE(jegyzk(u"sz1"_s).startsWith(u"Mely készült 2024.06.10. napján"_s));
    minutes->close();
    k20jegyz* sole = openDocument<k20jegyz>();
    ASSERT_TRUE(sole);
    // The number is stored as 2024/07, and the text puts the full stop after it.
    EXPECT_TRUE(jegyzk(u"sz8"_s).contains(u"a következő 2024/07. számú határozatot hoztam."_s));
    EXPECT_TRUE(jegyzk(u"sz8"_s).endsWith(u"Budapest, 2024.06.10."_s));
    EXPECT_TRUE(jegyzk(u"sz9"_s).endsWith(u"Budapest, 2024.06.10."_s));
    sole->close();
    // A text of the user's own without a date is his: it stays.
    setJegyzk({{u"kiv"_s, u"Saját szöveg dátum nélkül"_s}});
    // There is no old date to replace in this text and the memo is not empty, so opening has
    // nothing to write.
    kiv = openDocument<k21kiv>();
    ASSERT_TRUE(kiv);
    EXPECT_EQ(jegyzk(u"kiv"_s), u"Saját szöveg dátum nélkül"_s);
    kiv->close();
}

// The blank after "elfogadom." is part of the expected text. With no dividend the sentence
// "Osztalék jóváhagyására nem kerül sor." takes the place of the one that names an amount.
const QString kSoleMemberOfTheCompany =
    u"Kiss Anna a Próba Kft. (1111 Budapest, Fő utca 1., cégjegyzékszám: 01-09-123456) egyedüli "
    u"tagja nyilatkozom, hogy a beszámoló a jogszabályi rendelkezéseknek megfelelően került "
    u"összeállításra, továbbá a beszámoló a vállalkozás működéséről, vagyoni, pénzügyi és "
    u"jövedelmi helyzetéről, a vállalkozás vagyonáról, annak összetételéről (eszközeiről és "
    u"forrásairól), pénzügyi helyzetéről és tevékenysége eredményéről megbízható és valós "
    u"összképet ad.\r\n\r\n"
    u"Kijelentem, hogy a 2023. évi beszámolóval kapcsolatosan a következő 2024/05. számú "
    u"határozatot hoztam.\r\n\r\n"
    u"A 2023. évi beszámoló adatait megismertem, a gazdálkodási eredményekkel együtt azt "
    u"elfogadom. \r\n"
    u"Osztalék jóváhagyására nem kerül sor.\r\n"
    u"A beszámolót 1.000 ezer Ft adózott eredménnyel, 5.000 ezer Ft mérlegfőösszeggel fogadom "
    u"el.\r\n\r\n\r\nBudapest, 2024.05.31."_s;

TEST_F(ResolutionScreens, SoleMemberOfALimitedCompanyWithTheClause)
{
    company();
    k20jegyz* s = openDocument<k20jegyz>();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle(), u"Egyszemélyes cégek határozata"_s);
    EXPECT_TRUE(hasLabel(s, u"Tag neve:"_s));
    EXPECT_EQ(jegyzk(u"tagnev"_s), u"Kiss Anna"_s);
    EXPECT_EQ(s->findChild<InputBox*>(u"kelt"_s)->value(), u"2024.05.31"_s);
    EXPECT_EQ(s->findChild<InputBox*>(u"hsz"_s)->value(), u"2024/05"_s);
    EXPECT_EQ(jegyzk(u"sz8"_s), kSoleMemberOfTheCompany);
    EXPECT_EQ(jegyzk(u"sz9"_s),
              u"Z á r a d é k :\r\nAlulírott Kiss Anna ügyvezető a fenti határozatot a "
              u"Határozatok Könyvébe bevezettem.\r\n\r\n\r\nBudapest, 2024.05.31."_s);
    // Page 1 holds the resolution, page 2 the clause and page 3 the preview. Page 2 is open here
    // because a limited company's resolution has a clause.
    EXPECT_TRUE(s->pageEnabled(2));

    // The member's name typed and left writes the resolution again.
    typeInto(s->tagnev, u"Nagy Bela"_s);
    EXPECT_TRUE(jegyzk(u"sz8"_s).startsWith(u"Nagy Bela a Próba Kft. ("_s));
    // A dividend in thousand forints.
    EXPECT_TRUE(hasLabel(s, u"ezer Ft."_s));
    typeInto(s->osztalek, u"1500"_s);
    EXPECT_TRUE(jegyzk(u"sz8"_s).contains(
        u"\r\nOsztalék elfogadásra került 1.500 ezer Ft összegben.\r\n"_s));
    // The record and the editor are checked separately, as the rewritten text has to reach both.
    EXPECT_TRUE(s->memo(u"sz8"_s)->text().contains(u"1.500 ezer Ft összegben"_s));

    // Paging through both pages to the preview, then closing: document 92 with its clause.
    s->setAktlap(1);
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(s->aktlap(), 2);
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(s->aktlap(), 3);
    EXPECT_TRUE(s->previewBox()->toPlainText().contains(u"Z á r a d é k :"_s));
    QTest::mouseClick(s->kiButton(), Qt::LeftButton);
    EXPECT_TRUE(stored(u"J20"_s));
    EXPECT_TRUE(matchesGolden(printed(u"92"_s), golden("92_kepernyo.txt")));
}

TEST_F(ResolutionScreens, SoleShareholderHasNoClausePageAndADividendInForints)
{
    company();
    setMform(3);
    // The dividend is in forints here, so 1500000 is printed as 1.500.000 Ft. sz9 is emptied to
    // show that opening the screen writes no clause for form 3.
    setJegyzk({{u"osztft"_s, 2}, {u"osztalek"_s, 1500000}, {u"sz9"_s, QString()}});
    // This number already ends in a full stop and must not get a second one, unlike 2024/05, to
    // which the text adds it.
    edit(u"obradat"_s, [](tbl::WorkArea& o) { o.replace(u"a29"_s, u"3/2024."_s); });
    k20jegyz* s = openDocument<k20jegyz>();
    ASSERT_TRUE(s);
    EXPECT_TRUE(hasLabel(s, u"Részvényes neve:"_s));
    EXPECT_TRUE(hasLabel(s, u"Ft."_s));
    EXPECT_FALSE(s->pageEnabled(2));
    EXPECT_EQ(s->frame()->captionText(2), u"Nem kell"_s);
    const QString sz8 = jegyzk(u"sz8"_s);
    EXPECT_TRUE(sz8.contains(u") egyedüli részvényese nyilatkozom"_s));
    EXPECT_TRUE(sz8.contains(u"a következő 3/2024. számú határozatot"_s));
    EXPECT_TRUE(sz8.contains(u"Osztalék elfogadásra került 1.500.000 Ft összegben."_s));
    EXPECT_TRUE(jegyzk(u"sz9"_s).isEmpty());
    // Page 1 leads straight to the preview, and back.
    QTest::mouseClick(s->command2(), Qt::LeftButton);
    EXPECT_EQ(s->aktlap(), 3);
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(s->aktlap(), 1);
    // Either button leads from page 1 to page 3, because the disabled page 2 is passed over.
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(s->aktlap(), 3);
    s->close();
    // Page 1 done and page 2 not needed: the document is done.
    EXPECT_TRUE(stored(u"J20"_s));
    const QStringList text = printed(u"92"_s);
    EXPECT_FALSE(text.contains(u"Z á r a d é k :"_s));
    // The shareholder's title is the last line, since no director signs under a resolution without
    // a clause.
    EXPECT_EQ(text.last(), QString(45, u' ') + u"egyedüli részvényes"_s);
}

TEST(ResolutionCores, AmountsInFullAndAnEmptyDate)
{
    // The text functions take plain facts and need neither client nor screen. The place and date
    // are left unset here, so the text ends in a comma and blanks between full stops.
    SoleMemberFacts f;
    f.year = 2023;
    f.aeredm = 12345678;
    // A negative amount is grouped in threes like a positive one, and the sign stands directly
    // before the first group.
    f.merfo = -1234567;
    f.number = u"."_s;
    const QString t = soleMemberText(f);
    EXPECT_TRUE(t.contains(u"A beszámolót 12.345.678 ezer Ft adózott eredménnyel, -1.234.567 "
                           u"ezer Ft mérlegfőösszeggel"_s));
    EXPECT_TRUE(t.contains(u"a következő . számú határozatot hoztam."_s));
    EXPECT_TRUE(t.endsWith(u",     .  .  ."_s));
    // The ten digits are split into 2, 2 and 6. An empty number keeps the same twelve characters,
    // with blanks in place of the digits.
    EXPECT_EQ(registryNumber(u"0109123456"_s), u"01-09-123456"_s);
    EXPECT_EQ(registryNumber(QString()), u"  -  -      "_s);

    ProfitUseFacts p;
    p.year = 2023;
    // The amount -1.234 takes 6 characters after 26 + 6, so the sign uses up a blank and the
    // figure still ends at column 38.
    p.aeredm = -1234;
    EXPECT_TRUE(
        profitUseText(p).contains(u"         adózott eredmény:      -1.234  ezer Ft\r\n"_s));
}

TEST(ResolutionCores, ANewDateAndNumberCarriedIntoATextTheUserWrote)
{
    // carriedOver() takes the text, the old and new date, then the old and new number. Empty
    // numbers leave just the date to replace.
    const QDate was(2024, 5, 31), now(2024, 6, 10);
    EXPECT_EQ(carriedOver(u"Saját szöveg, Budapest, 2024.05.31."_s, was, now, {}, {}),
              u"Saját szöveg, Budapest, 2024.06.10."_s);
    // Only the old date itself is replaced; any other date in the text, such as this one of the
    // year's end, stays.
    EXPECT_EQ(carriedOver(u"A 2023.12.31-i fordulónap"_s, was, now, {}, {}),
              u"A 2023.12.31-i fordulónap"_s);
    // A null old date is looked for in its printed form, four blanks and the full stops with
    // blanks between, eleven characters like a real date. The fifth blank after "Kelt:" stays as
    // the space before the new date.
    EXPECT_EQ(carriedOver(u"Kelt:     .  .  ."_s, QDate(), now, {}, {}), u"Kelt: 2024.06.10."_s);
    // Equal dates leave only the number to carry over. It is replaced where "számú" follows it,
    // while the bare 2024/05. at the end stays.
    EXPECT_EQ(carriedOver(u"a következő 2024/05. számú határozatot hoztam; 2024/05."_s, was, was,
                          u"2024/05."_s, u"2024/07."_s),
              u"a következő 2024/07. számú határozatot hoztam; 2024/05."_s);
}

} // namespace

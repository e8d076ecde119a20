// The business report, driven on a created client.

#include "chapters/documents/k23uzlj.h"
#include "chapters/documents/k23uzljcore.h"
#include "chapters/frame/answerpair.h"
#include "chapters/frame/memoeditor.h"
#include "docscreen_fixture.h"
#include "goldentext.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "shell/menu.h"
#include "shell/pagedframe.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace chapters::documents;

// Drives the business report screen and checks the texts it keeps in the uzleti table, the marks
// of its pages and the lines of document 96. The register must have beszmod 2 before the screen is
// opened, otherwise run() shows a message and returns null. Opening a fresh record fills in the
// standard texts; later each answer, tick or number left on a page rewrites the text that depends
// on it. Leaving the screen settles the marks L01 to L09 of the pages and L00 of the whole
// document. The core test calls businessText() and article() without a screen.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

class BusinessScreen : public DocScreenTest
{
protected:
    /// A company with a full annual report.
    void annualCompany(const QString& vnev = u"Próba Kft."_s)
    {
        company();
        // The name is a parameter because its first letter decides the article in front of it in
        // the texts.
        setRegister({{u"beszmod"_s, u"2"_s}, {u"vnev"_s, vnev}});
    }
    // Reads from the first row, and gives an empty string both for an empty field and for a table
    // without a row.
    QString uzleti(const QString& field)
    {
        tbl::Cursor c = select(u"SELECT "_s + field + u" FROM uzleti"_s);
        c.goTop();
        return c.eof() ? QString() : c.value(0).toString();
    }
    static void click(QAbstractButton* b)
    {
        // Aims at the indicator near the left edge, since check boxes and radio buttons ignore
        // clicks beyond their indicator and label.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    static QString golden(const char* name)
    {
        return QStringLiteral(GOLDEN_DIR) + QString::fromLatin1(name);
    }
};

TEST_F(BusinessScreen, ASimplifiedReportGetsOnlyTheMessage)
{
    company();
    setRegister({{u"beszmod"_s, u"1"_s}});
    dialogs.clearShown();
    // run() is called directly because null is the expected result here, while openDocument()
    // would pass it on to activated().
    EXPECT_EQ(k23uzlj::run(), nullptr);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].lines,
              QStringList{u"Csak éves beszámoló mellé kell üzleti jelentést készíteni."_s});
    // A refused start must leave menutilt false, just as closing an opened screen does.
    EXPECT_FALSE(state().menutilt);
    EXPECT_TRUE(uzleti(u"bevsz"_s).isEmpty());
}

TEST_F(BusinessScreen, AFreshRecordGetsEveryStandardTextAndPrintsAsDocument96)
{
    annualCompany(u"Ötös Kft."_s);
    k23uzlj* s = openDocument<k23uzlj>();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle(), u"Üzleti jelentés"_s);
    EXPECT_EQ(s->frame()->tabs()->count(), 10);
    EXPECT_EQ(s->frame()->captionText(2), u"2.oldal"_s);
    EXPECT_EQ(s->frame()->captionText(10), u"Nyomt.kép"_s);
    for (const QString& memo : standardMemos())
        EXPECT_FALSE(uzleti(memo).isEmpty()) << memo.toStdString();
    // fejlsz is not among standardMemos(): it stays empty on a fresh record.
    EXPECT_TRUE(uzleti(u"fejlsz"_s).isEmpty());
    EXPECT_TRUE(
        uzleti(u"bevsz"_s)
            .contains(
                u"éves beszámolóval egyidejűleg az Ötös Kft. (székhely: 1111 Budapest, Fő utca 1., "
                u"cégjegyzékszám: 01-09-123456) üzleti jelentését is elkészítettük."_s));
    EXPECT_TRUE(uzleti(u"tel1sz"_s).startsWith(u"Az Ötös Kft. székhelye "_s));
    // No headcount has been entered, so the numbers read 0. The 2024 is the year after the
    // report's 2023.
    EXPECT_EQ(uzleti(u"foglsz"_s),
              u"A társaság működése során munkaviszonyban munkavállalókat foglalkoztat.\r\n"
              u"Az átlagos statisztikai állományi létszám előző évben 0 fő, tárgyévben 0 fő "
              u"volt. A mérleg fordulónapján 0 fő a munkaviszonyban lévők száma.\r\n"
              u"A létszám 2024. év folyamán várhatóan nem változik."_s);
    EXPECT_TRUE(s->memo(u"bevsz"_s)->edit()->hasFocus());

    // Through the nine pages to the preview.
    for (int n = 1; n <= 9; ++n)
        QTest::mouseClick(s->command1(), Qt::LeftButton);
    ASSERT_EQ(s->aktlap(), 10);
    EXPECT_EQ(s->command1()->text(), u"Visszalép"_s);
    EXPECT_EQ(s->command2()->text(), u"Következő képernyő"_s);
    EXPECT_FALSE(s->command2()->isEnabled());
    EXPECT_TRUE(s->previewBox()->toPlainText().contains(u"Bevezető"_s));
    // On the preview command1 has become the button for stepping back, so the same click now leads
    // to page 9.
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(s->aktlap(), 9);
    EXPECT_EQ(s->command2()->text(), u"Nincs kész / Lapoz"_s);
    QTest::mouseClick(s->kiButton(), Qt::LeftButton);
    EXPECT_FALSE(state().menutilt);
    for (int n = 1; n <= 9; ++n)
        EXPECT_TRUE(stored(u"L0%1"_s.arg(n))) << n;
    EXPECT_TRUE(stored(u"L00"_s));
    EXPECT_TRUE(menu::tick(u"L00"_s));
    EXPECT_TRUE(matchesGolden(printed(u"96"_s), golden("96_kepernyo.txt")));

    // One page not done again: the document is not done.
    s = openDocument<k23uzlj>();
    ASSERT_TRUE(s);
    // A page done earlier shows it in its caption: "3.o K" in place of the "2.oldal" form seen on
    // the fresh record.
    EXPECT_EQ(s->frame()->captionText(3), u"3.o K"_s);
    // On page 1 this button means not done. That one click withdraws L01, and with it L00 and the
    // tick in the menu, although the other pages are not touched.
    QTest::mouseClick(s->command2(), Qt::LeftButton);
    s->close();
    EXPECT_FALSE(stored(u"L01"_s));
    EXPECT_FALSE(stored(u"L00"_s));
    EXPECT_FALSE(menu::tick(u"L00"_s));
}

TEST_F(BusinessScreen, AnswersWriteTheirTextsAtOnce)
{
    annualCompany();
    k23uzlj* s = openDocument<k23uzlj>();
    ASSERT_TRUE(s);
    // Further sites: answer 2 empties the text and shows the hint, 1 writes it again.
    s->setAktlap(3);
    auto* hint = s->findChild<QLabel*>(u"tel2sz_tipp"_s);
    ASSERT_TRUE(hint);
    EXPECT_FALSE(hint->isVisibleTo(s));
    click(s->question(u"tel2"_s)->option(2));
    EXPECT_TRUE(uzleti(u"tel2sz"_s).isEmpty());
    // isVisibleTo(s) also counts the parents between the label and the screen, so page 3 has to be
    // in front for this to hold.
    EXPECT_TRUE(hint->isVisibleTo(s));
    EXPECT_TRUE(s->memo(u"tel2sz"_s)->edit()->hasFocus());
    // The user's own words are put in so that the next check proves a rewrite: typing 1 in the box
    // replaces them with the standard text.
    s->memo(u"tel2sz"_s)->edit()->setPlainText(u"Saját"_s);
    typeInto(s->question(u"tel2"_s)->box(), u"1"_s);
    EXPECT_EQ(uzleti(u"tel2sz"_s), u"A vállalkozás további telephelyekkel nem rendelkezik."_s);
    // A digit outside the options: the message, nothing stored.
    dialogs.clearShown();
    typeInto(s->question(u"tel1"_s)->box(), u"3"_s);
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown()[0].lines,
              QStringList{u"Válasszon a megadott pontok közül ( 1,2 ) !"_s});
    // The rejected 3 must not reach the table; the stored answer is still the 1 from before.
    EXPECT_EQ(uzleti(u"tel1"_s), u"1"_s);

    // The employment text follows the groups and a headcount left after a change.
    s->setAktlap(4);
    s->memo(u"foglsz"_s)->edit()->setPlainText(u"Saját"_s);
    // The first click takes employees out and the next two put members and others in, so the
    // sentence lists exactly the two groups now ticked.
    click(s->findChild<QCheckBox*>(u"mv"_s));
    click(s->findChild<QCheckBox*>(u"tag"_s));
    click(s->findChild<QCheckBox*>(u"egyeb"_s));
    EXPECT_TRUE(
        uzleti(u"foglsz"_s)
            .startsWith(
                u"A társaság működése során személyesen közreműködő tagokat, egyéb munkavégzésre "
                u"irányuló jogviszonyban állókat foglalkoztat.\r\n"_s));
    typeInto(s->findChild<AmountBox*>(u"lt"_s), u"12"_s);
    EXPECT_TRUE(uzleti(u"foglsz"_s).contains(u" tárgyévben 12 fő volt. "_s));

    // Publication on the web page: its address in the text; another way: no text, no box.
    s->setAktlap(9);
    auto* web = s->findChild<InputBox*>(u"web"_s);
    EXPECT_FALSE(web->isVisibleTo(s));
    click(s->question(u"kozze"_s)->option(2));
    EXPECT_TRUE(web->isVisibleTo(s));
    EXPECT_EQ(uzleti(u"kozzesz"_s), u"A társaság az üzleti jelentését saját honlapján, a –n "
                                    u"teszi közzé."_s);
    typeInto(web, u"www.proba.hu"_s);
    EXPECT_EQ(uzleti(u"kozzesz"_s), u"A társaság az üzleti jelentését saját honlapján, a "
                                    u"www.proba.hu–n teszi közzé."_s);
    click(s->question(u"kozze"_s)->option(3));
    EXPECT_TRUE(uzleti(u"kozzesz"_s).isEmpty());
    EXPECT_FALSE(web->isVisibleTo(s));
    s->close();
    // Reopened with answer 3 and a text of the user's: the box stays hidden.
    edit(u"uzleti"_s, [](tbl::WorkArea& u) { u.replace(u"kozzesz"_s, u"Saját módon."_s); });
    s = openDocument<k23uzlj>();
    ASSERT_TRUE(s);
    s->setAktlap(9);
    EXPECT_FALSE(s->findChild<InputBox*>(u"web"_s)->isVisibleTo(s));
    // Opening leaves a text of the user's alone, even though answer 3 by itself gives an empty
    // one.
    EXPECT_EQ(uzleti(u"kozzesz"_s), u"Saját módon."_s);
    s->close();
}

TEST(BusinessCore, TheLegalFormsAndTheArticle)
{
    BusinessReport r;
    r.vnev = u"Próba"_s;
    struct Case
    {
        int mform;
        const char16_t* text;
    };
    const Case cases[] = {
        {1, u"A Próba szervezeti formája korlátolt felelősségű társaság. A tulajdonosi szerkezet "
            u"a kiegészítő mellékletben bemutatásra került."},
        {3, u"A Próba szervezeti formája zárt körűen működő részvénytársaság. A tulajdonosi "
            u"szerkezet, a kibocsátott részvények a kiegészítő mellékletben bemutatásra "
            u"kerültek."},
        {6, u"A Próba szervezeti formája egyesülés. A tulajdonosi szerkezet a kiegészítő "
            u"mellékletben bemutatásra került."},
        {8, u"A Próba szervezeti formája ügyvédi iroda. A tulajdonosi szerkezet a kiegészítő "
            u"mellékletben bemutatásra került."},
        {9, u"A Próba szervezeti formája szövetkezet. A tulajdonosi szerkezet a kiegészítő "
            u"mellékletben bemutatásra került."},
    };
    // Only form 6 takes its name from here, in small letters and without the trailing blank:
    // "egyesülés". The other cases keep their own names although the field stays set.
    r.mforme = u"EGYESÜLÉS "_s;
    for (const Case& c : cases) {
        r.mform = c.mform;
        EXPECT_EQ(businessText(u"altsz"_s, r), QString::fromUtf16(c.text));
    }
    // The comparison is by the first character as written: a capital Ö gives "az", a small ö or a
    // digit 1 gives "a".
    EXPECT_EQ(article(u"Ötös"_s), u"az"_s);
    EXPECT_EQ(article(u"ötös"_s), u"a"_s);
    EXPECT_EQ(article(u"1. Kft"_s), u"a"_s);
    r.vnev = u"ötös"_s;
    EXPECT_TRUE(businessText(u"bevsz"_s, r)
                    .contains(u"egyidejűleg a ötös (székhely:  , , "
                              u"cégjegyzékszám:   -  -      )"_s));
    // valt 3 selects the falling headcount, and the year named is year + 1, so 2023 gives 2024.
    r.valt = 3;
    r.year = 2023;
    EXPECT_TRUE(businessText(u"foglsz"_s, r)
                    .endsWith(u"A létszám 2024. év folyamán várhatóan "
                              u"csökken."_s));
    // With mv off and no other group set the list is empty, and the verb follows the opening words
    // directly.
    r.mv = false;
    EXPECT_TRUE(businessText(u"foglsz"_s, r)
                    .startsWith(u"A társaság működése során "
                                u"foglalkoztat.\r\n"_s));
}

} // namespace

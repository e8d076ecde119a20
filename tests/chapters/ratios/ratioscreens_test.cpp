// The two ratio screens driven with keys on a created client whose statements were typed
// into the statement screens: the ratios computed as each screen opens, the options typed
// into the blocks' answer boxes, the quick ratio's sentence following its option, the last
// pages by the income-statement version, and chapters 51 and 52 rebuilt on closing and
// printed in the notes' PDF.

#include "../../statements/screen_driver.h"
#include "../general/general_fixture.h"
#include "../general/pagetexts.h"
#include "chapters/frame/answerpair.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/ratios/k10mut1.h"
#include "chapters/ratios/k11mut2.h"
#include "chapters/ratios/ratiopage.h"
#include "chapters/ratios/screens.h"
#include "chapters/ratios/texts.h"
#include "goldentext.h"
#include "pdftext.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "printing/chapters.h"
#include "printing/nyomtat.h"
#include "shell/menu.h"
#include "statements/keredmk.h"
#include "statements/kmerleg.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using chapters::k10mut1;
using chapters::k11mut2;

namespace {

/// A statement cell typed as the user types it: display code, previous year, current year.
struct Typed
{
    const char* code;
    int elozo;
    int targyev;
};

// Income statement by nature (lines by their place on the screen): net sales 2000/2400,
// own work capitalised 50/0, material costs 1000/1200, wages 600/660, depreciation 100/120,
// other expenses 50/60: operating profit 300/360; dividends 0/5, participations 0/1, interest
// received 10/12; interest payable 20/30, other financial expenses 0/18: profit before tax
// 290/330; tax 30/40: after-tax profit 260/290.
const Typed kIncome[] = {{"01", 2000, 2400}, {"04", 50, 0},  {"09", 1000, 1200}, {"15", 600, 660},
                         {"19", 100, 120},   {"20", 50, 60}, {"23", 0, 5},       {"25", 0, 1},
                         {"29", 10, 12},     {"38", 20, 30}, {"41", 0, 18},      {"46", 30, 40}};

// Balance sheet version A: A. 400/450 (intangibles 50/50, tangibles 300/340, financial
// investments 50/60), B. 500/500 (inventories 200/150, receivables 170/210 of which trade
// 120/160, securities 30/20, cash 100/120), C. 100/50; D. 300/330 (subscribed 100/100,
// capital reserve 20/20, profit reserve 130/150, revaluation reserve 10/10, profit 40/50),
// F. 600/580 (long-term 150/120, short-term 450/460: loans 50/40, credits 60/70, suppliers
// 200/190, other 140/160), G. 100/90: both totals 1000/1000.
const Typed kBalance[] = {
    {"003", 50, 50}, {"011", 300, 340}, {"019", 50, 60},   {"031", 200, 150}, {"038", 120, 160},
    {"043", 50, 50}, {"047", 30, 20},   {"054", 100, 120}, {"057", 100, 50},  {"062", 100, 100},
    {"065", 20, 20}, {"066", 130, 150}, {"069", 10, 10},   {"071", 40, 50},   {"083", 150, 120},
    {"093", 50, 40}, {"095", 60, 70},   {"097", 200, 190}, {"102", 140, 160}, {"106", 100, 90}};

class RatioScreens : public GeneralTest
{
protected:
    void SetUp() override
    {
        GeneralTest::SetUp();
        printing::resetTextPrograms();
        chapters::registerRatioTexts();
        registerRatioScreens();
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<lapform*>(w); s && s->isVisible())
                s->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        printing::resetTextPrograms();
        GeneralTest::TearDown();
    }

    /// Both statements typed into their screens: the income statement, then the balance
    /// sheet its closing opens.
    void typeStatements()
    {
        QPointer<keredmk> income = keredmk::run();
        ASSERT_TRUE(income);
        for (const Typed& t : kIncome) {
            screendriver::type(income, QString::fromLatin1(t.code), u"elozo"_s,
                               QString::number(t.elozo));
            screendriver::type(income, QString::fromLatin1(t.code), u"targyev"_s,
                               QString::number(t.targyev));
        }
        auto* exit = income->findChild<QPushButton*>(u"Kilep1"_s);
        ASSERT_TRUE(exit);
        QTest::mouseClick(exit, Qt::LeftButton);
        QPointer<kmerleg> balance;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<kmerleg*>(w); s && s->isVisible())
                balance = s;
        ASSERT_TRUE(balance);
        for (const Typed& t : kBalance) {
            screendriver::type(balance, QString::fromLatin1(t.code), u"elozo"_s,
                               QString::number(t.elozo));
            screendriver::type(balance, QString::fromLatin1(t.code), u"targyev"_s,
                               QString::number(t.targyev));
        }
        balance->close();
        // The closed screens go, and their statements with them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(balance);
        ASSERT_FALSE(state().menutilt);
    }

    tbl::Value ratio(const QString& field)
    {
        tbl::Cursor c = select(u"SELECT "_s + field + u" FROM mutatok"_s);
        c.goTop();
        return c.eof() ? tbl::Value() : c.value(0);
    }
    void setRatios(const tbl::Fields& values)
    {
        edit(u"mutatok"_s, [&](tbl::WorkArea& a) {
            a.goTop();
            a.replace(values);
        });
    }

    static DigitBox* box(lapform* s, const QString& field) { return child<DigitBox>(s, field); }
    /// Types `digit` into the answer box of `field` on the page in front.
    static void answer(lapform* s, const QString& field, const QString& digit)
    {
        DigitBox* b = box(s, field);
        ASSERT_TRUE(b);
        ASSERT_TRUE(b->isVisible()) << field.toStdString();
        typeInto(b, digit);
    }
    /// Every visible block of the page in front answered 1, then "Kész / Lapoz".
    static void answerPageAndGoOn(lapform* s, const QStringList& fields)
    {
        for (const QString& f : fields)
            if (box(s, f) && box(s, f)->isVisible())
                answer(s, f, u"1"_s);
        QTest::mouseClick(s->command1(), Qt::LeftButton);
    }
    static QString shown(lapform* s, const QString& field)
    {
        auto* v = s->findChild<chapters::RatioValue*>(field);
        return v ? v->text() : u"(none)"_s;
    }
    QStringList chapter(const char* nykod)
    {
        return printedLines(session().openDatabase(clientDb(), tbl::OpenMode::Shared),
                            QString::fromLatin1(nykod));
    }
    static QString golden(const char* name)
    {
        return QStringLiteral(GOLDEN_DIR) + QString::fromLatin1(name);
    }
    /// Opens screen `T` from the menu's way and makes it the active window.
    template <class T> QPointer<T> run()
    {
        QPointer<T> s = activated(T::run());
        if (!s) {
            for (const ShownDialog& d : dialogs.shown())
                ADD_FAILURE() << "shown: " << d.caption.toStdString() << ": "
                              << d.lines.join(u' ').toStdString();
        }
        return s;
    }
    template <class T> static QPointer<T> visible()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<T*>(w); s && s->isVisible())
                return s;
        return nullptr;
    }
    /// The notes' PDF through the print dialog, as text.
    QString notesPdf()
    {
        const QString exportFolder = QDir(clientFolder).filePath(u"export/"_s);
        QDir().mkpath(exportFolder);
        edit(u"obradat"_s, [&](tbl::WorkArea& a) {
            a.goTop();
            if (a.eof())
                a.appendBlank();
            a.replace({{u"exphely"_s, exportFolder}});
        });
        state().nydat = QDate(2024, 4, 30);
        nyomtat f;
        EXPECT_TRUE(f.ready());
        if (!f.ready())
            return {};
        f.logic().askPdfFile = [&](const QString& folder, const QString&) {
            return QDir(folder).filePath(u"melleklet.pdf"_s);
        };
        FocusButton* pdf = f.button(printing::Output::Notes, statements::PrintButton::Pdf);
        EXPECT_TRUE(pdf);
        if (!pdf)
            return {};
        QTest::mouseClick(pdf, Qt::LeftButton);
        return pdfText(exportFolder + u"melleklet.pdf"_s);
    }
};

TEST_F(RatioScreens, BothScreensComputeTheTypedStatementsAndRebuildTheirChapters)
{
    typeStatements();
    QPointer<k10mut1> s = run<k10mut1>();
    ASSERT_TRUE(s);
    // Computed as it opened, by hand: 100 × 450/1000; (580 − 210)/330 = 1.1212;
    // 365 × 350 / (1200 + 660 + 60 + 30 + 40) = 64.2 whole days.
    EXPECT_EQ(ratio(u"tartart"_s).toDecimal(), tbl::Decimal(45));
    EXPECT_EQ(ratio(u"eladnt"_s).toDecimal(), *tbl::Decimal::parse(u"1.12"_s));
    EXPECT_EQ(ratio(u"itmt"_s).toDecimal(), tbl::Decimal(64));
    EXPECT_EQ(shown(s, u"tartart"_s), u"45,00"_s);
    EXPECT_EQ(shown(s, u"ftert"_s), u"90"_s);
    // Version A: the first label of each pair.
    EXPECT_TRUE(child<QLabel>(s->page(1), u"Utal2a"_s)->isVisibleTo(s->page(1)));
    EXPECT_FALSE(child<QLabel>(s->page(1), u"Utal2b"_s)->isVisibleTo(s->page(1)));
    EXPECT_EQ(s->focusWidget(), box(s, u"vh"_s));

    // Page 1: a fourth option is refused in a three-option block, with the focus kept.
    answer(s, u"st"_s, u"4"_s);
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().back().caption, u"Hibás adat!"_s);
    EXPECT_TRUE(dialogs.shown().back().lines.join(u' ').contains(
        u"Válasszon a megadott pontok közül ( 1,2,3 ) !"_s));
    EXPECT_EQ(s->focusWidget(), box(s, u"st"_s));
    EXPECT_EQ(ratio(u"st"_s).toDecimal(), tbl::Decimal(2));
    answer(s, u"vh"_s, u"4"_s);
    EXPECT_EQ(ratio(u"vh"_s).toDecimal(), tbl::Decimal(4));
    answerPageAndGoOn(s, {u"vh"_s, u"st"_s});
    answerPageAndGoOn(s, {u"e1"_s, u"sf"_s, u"elad"_s});
    EXPECT_EQ(child<QLabel>(s, u"elad_valtozas"_s)->text(), u"csökkent."_s);
    answerPageAndGoOn(s, {u"fed"_s, u"stk"_s, u"tfm"_s});

    // Page 4: the solvency sentence follows its option at once.
    ASSERT_EQ(s->aktlap(), 4);
    answer(s, u"lgy"_s, u"3"_s);
    EXPECT_EQ(ratio(u"lgy1szov"_s).toString(), u"A fizetőképesség kívánnivalót hagy maga után. "_s);
    EXPECT_EQ(child<QPlainTextEdit>(s, u"lgy1szov"_s)->toPlainText(),
              u"A fizetőképesség kívánnivalót hagy maga után. "_s);
    answerPageAndGoOn(s, {u"lr"_s, u"lgy"_s});
    EXPECT_EQ(ratio(u"lgy1szov"_s).toString(),
              u"A fizetőképesség kívánnivalót hagy maga után, az előző évihez képest javult."_s);

    // Page 5: the duration's own message.
    ASSERT_EQ(s->aktlap(), 5);
    dialogs.clearShown();
    answer(s, u"itm"_s, u"3"_s);
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_TRUE(dialogs.shown().back().lines.join(u' ').contains(
        u"Válasszon a megadott pontok közül ( 1,2) !"_s));
    answerPageAndGoOn(s, {u"klr"_s, u"tl"_s, u"itm"_s});
    answerPageAndGoOn(s, {u"vev"_s, u"szall"_s, u"vf"_s});
    ASSERT_EQ(s->aktlap(), 7);
    EXPECT_EQ(s->command1()->text(), u"Kész / Következő képernyő"_s);
    answerPageAndGoOn(s, {u"avk"_s, u"nt"_s});

    // Paging past the last page closes the first screen and opens the second.
    ASSERT_FALSE(s && s->isVisible());
    EXPECT_TRUE(stored(u"E10"_s));
    QPointer<k11mut2> s2 = visible<k11mut2>();
    ASSERT_TRUE(s2);
    EXPECT_TRUE(state().menutilt);
    // 2 × 2400 / (300 + 200 + 340 + 150); the comparison of 15,00 with 15,00.
    EXPECT_EQ(shown(s2, u"eszkt"_s), u"4,85"_s);
    answerPageAndGoOn(s2, {u"eszk"_s, u"keszl"_s, u"toke"_s});
    EXPECT_EQ(child<QLabel>(s2, u"slabel9"_s)->text(),
              u"A mutató értéke az előző évihez képest nem változott."_s);
    answerPageAndGoOn(s2, {u"ny"_s, u"ot"_s, u"stj"_s});
    answerPageAndGoOn(s2, {u"aj"_s});
    answerPageAndGoOn(s2, {u"cf"_s});
    // By nature page 5 shows the return on investments only.
    ASSERT_EQ(s2->aktlap(), 5);
    EXPECT_EQ(s2->focusWidget(), box(s2, u"bj"_s));
    EXPECT_FALSE(box(s2, u"fh"_s)->isVisible());
    answerPageAndGoOn(s2, {u"bj"_s});
    answerPageAndGoOn(s2, {u"roe"_s, u"roa"_s});
    answerPageAndGoOn(s2, {u"ebit"_s, u"ebitda"_s});
    ASSERT_EQ(s2->aktlap(), 8);
    EXPECT_EQ(s2->command1()->text(), u"Kész / Kilépés"_s);
    EXPECT_EQ(s2->command2()->text(), u"Nincs kész / Kilépés"_s);
    QTest::mouseClick(s2->command1(), Qt::LeftButton);
    ASSERT_FALSE(s2 && s2->isVisible());
    EXPECT_FALSE(state().menutilt);
    EXPECT_TRUE(stored(u"E20"_s));
    EXPECT_TRUE(matchesGolden(chapter("51"), golden("51_kepernyo.txt")));
    EXPECT_TRUE(matchesGolden(chapter("52"), golden("52_kepernyo.txt")));

    // Both chapters in the notes' PDF, in chapter order.
    const QStringList lines = squeezedLines(notesPdf());
    const qsizetype c51 =
        lines.indexOf(u"A nettó eladósodottság tárgyévben 1,12, előző évben 1,43 volt."_s);
    const qsizetype c52 = lines.indexOf(u"Az alaptőke jövedelmezősége 290,00% volt."_s);
    EXPECT_GE(c51, 0) << lines.join(u'\n').toStdString();
    EXPECT_GT(c52, c51);
}

TEST_F(RatioScreens, ReopeningStoresTheSameValuesAndKeepsTheOptionsAndTheSummary)
{
    typeStatements();
    QPointer<k11mut2> s = run<k11mut2>();
    ASSERT_TRUE(s);
    answer(s, u"eszk"_s, u"1"_s);
    s->setAktlap(8);
    chapters::MemoEditor* summary = s->memo(u"erteksz"_s);
    ASSERT_TRUE(summary);
    EXPECT_EQ(s->focusWidget(), summary->edit());
    // Enter in the empty summary goes on to "Kész / Kilépés".
    QTest::keyClick(summary->edit(), Qt::Key_Return);
    EXPECT_EQ(s->focusWidget(), s->command1());
    summary->edit()->setFocus();
    QTest::keyClicks(summary->edit(), u"Stabil helyzet."_s);
    const QString ott = ratio(u"ott"_s).toDecimal().toString(2);
    // Kilép with the summary still being typed: it is stored, and the chapter says it.
    QTest::mouseClick(s->kiButton(), Qt::LeftButton);
    ASSERT_FALSE(s && s->isVisible());
    EXPECT_TRUE(chapter("52").contains(u"Stabil helyzet."_s));

    s = run<k11mut2>();
    ASSERT_TRUE(s);
    EXPECT_EQ(ratio(u"ott"_s).toDecimal().toString(2), ott);
    EXPECT_EQ(ratio(u"eszk"_s).toDecimal(), tbl::Decimal(1));
    EXPECT_EQ(box(s, u"eszk"_s)->text(), u"1"_s);
    EXPECT_EQ(s->memo(u"erteksz"_s)->text(), u"Stabil helyzet."_s);
    s->close();
}

TEST_F(RatioScreens, KilepAfterTwoPagesStoresTheirFlagsAndOpensNoNextScreen)
{
    QPointer<k10mut1> s = run<k10mut1>();
    ASSERT_TRUE(s);
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    ASSERT_EQ(s->aktlap(), 3);
    QTest::mouseClick(s->kiButton(), Qt::LeftButton);
    ASSERT_FALSE(s && s->isVisible());
    EXPECT_TRUE(stored(u"E11"_s));
    EXPECT_TRUE(stored(u"E12"_s));
    EXPECT_FALSE(stored(u"E13"_s));
    EXPECT_FALSE(stored(u"E10"_s));
    EXPECT_FALSE(visible<k11mut2>());
    EXPECT_FALSE(state().menutilt);
    // Without statements nothing is computed: the chapter has its title and no value.
    EXPECT_FALSE(chapter("51").join(u' ').contains(u"0,00"_s));
}

TEST_F(RatioScreens, AValueNotComputedIsShownSoAndNeverAsZero)
{
    // An empty balance sheet: every denominator is 0, the own-financed assets are 0.
    QPointer<k10mut1> s = run<k10mut1>();
    ASSERT_TRUE(s);
    EXPECT_EQ(shown(s, u"tartart"_s), QString::fromUtf16(chapters::kNotComputed));
    EXPECT_EQ(shown(s, u"ftert"_s), u"0"_s);
    EXPECT_EQ(child<QLabel>(s, u"elad_valtozas"_s)->text(), QString());
    s->close();
}

TEST_F(RatioScreens, TheIncomeStatementVersionChoosesThePagesAndBlocks)
{
    struct Case
    {
        const char* emod16;
        bool page7; // k10mut1's debt repayment and production values
        bool page5; // k11mut2's coverage ratios
        const char* p5first;
        bool ebitda;
    };
    const Case cases[] = {{"F", false, true, "fh", false}, {"M", false, false, "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.emod16);
        setRegister({{u"emod16"_s, QString::fromLatin1(c.emod16)}, {u"mmod16"_s, u"B"_s}});
        setRatios({{u"itm"_s, 1}, {u"avk"_s, 1}, {u"nt"_s, 1}});
        QPointer<k10mut1> s = run<k10mut1>();
        ASSERT_TRUE(s);
        EXPECT_EQ(s->pageEnabled(7), c.page7);
        EXPECT_EQ(s->lp()->tabText(6), u"Nem kell"_s);
        EXPECT_FALSE(child<QWidget>(s, u"itm_blokk"_s)->isVisibleTo(s->page(5)));
        // The options of blocks the version lacks read 2 again.
        EXPECT_EQ(ratio(u"itm"_s).toDecimal(), tbl::Decimal(2));
        EXPECT_EQ(ratio(u"avk"_s).toDecimal(), tbl::Decimal(2));
        // Version B: the second label of each pair.
        EXPECT_TRUE(child<QLabel>(s->page(1), u"Utal2b"_s)->isVisibleTo(s->page(1)));
        s->setAktlap(6);
        EXPECT_EQ(s->command1()->text(), u"Kész / Következő képernyő"_s);
        s->setAktlap(5);
        EXPECT_EQ(s->command1()->text(), u"Kész / Lapoz"_s);
        s->close();
        ASSERT_FALSE(s && s->isVisible());

        QPointer<k11mut2> s2 = run<k11mut2>();
        ASSERT_TRUE(s2);
        EXPECT_EQ(s2->pageEnabled(5), c.page5);
        EXPECT_EQ(child<QWidget>(s2, u"ebitda_blokk"_s)->isVisibleTo(s2->page(7)), c.ebitda);
        s2->setAktlap(4);
        QTest::mouseClick(s2->command1(), Qt::LeftButton);
        if (c.page5) {
            ASSERT_EQ(s2->aktlap(), 5);
            EXPECT_EQ(s2->focusWidget(), box(s2, QString::fromLatin1(c.p5first)));
            EXPECT_FALSE(child<QWidget>(s2, u"bj_blokk"_s)->isVisibleTo(s2->page(5)));
        } else {
            EXPECT_EQ(s2->lp()->tabText(4), u"Nem kell"_s);
            EXPECT_EQ(s2->aktlap(), 6);
        }
        s2->close();
    }
}

/// Page 5 of the second screen by the income-statement version and its stored flag, read
/// from the widgets: its tab caption, and the blocks it shows.
TEST_F(RatioScreens, TheSecondScreensPage5ShowsItsCaptionsByTheVersion)
{
    struct Case
    {
        const char* emod16;
        bool done; // the stored flag of the page
        const char* tab;
        bool enabled;
        int investments; // an enabled page: times "A befektetések jövedelmezősége" stands
        int coverage;    // an enabled page: times "A társaság szintű fedezeti hányad" stands
    };
    const Case cases[] = {
        {"M", true, "5.oldal K", false, 0, 0},
        {"M", false, "Nem kell", false, 0, 0},
        {"O", false, "5.oldal", true, 1, 0},
        {"F", true, "5.oldal K", true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(u"%1 %2"_s.arg(QString::fromLatin1(c.emod16)).arg(c.done).toStdString());
        setRegister({{u"emod16"_s, QString::fromLatin1(c.emod16)}, {u"mmod16"_s, u"A"_s}});
        edit(u"kesz"_s, [&](tbl::WorkArea& a) {
            a.replaceAll(u"lkesz"_s, [&](const tbl::WorkArea& r) {
                return tbl::Value(r.text(u"lap"_s) == u"E25" && c.done);
            });
        });
        QPointer<k11mut2> s = run<k11mut2>();
        ASSERT_TRUE(s);
        EXPECT_EQ(s->lp()->tabText(4).toStdString(), c.tab);
        EXPECT_EQ(s->pageEnabled(5), c.enabled);
        // A page that cannot be entered shows nothing to read.
        if (c.enabled) {
            const QStringList shown = pagetexts::shown(s->page(5));
            EXPECT_EQ(shown.count(u"A befektetések jövedelmezősége"_s), c.investments);
            EXPECT_EQ(shown.count(u"A társaság szintű fedezeti hányad"_s), c.coverage);
        }
        s->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(RatioScreens, AStatementThatCannotBeOpenedRefusesTheScreenAndWritesNothing)
{
    setRegister({{u"mmod16"_s, u"X"_s}});
    setRatios({{u"tartart"_s, 12}});
    EXPECT_FALSE(k10mut1::run());
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_TRUE(dialogs.shown().back().lines.join(u' ').contains(
        u"A program nem tudja megnyitni a mérleg táblát!"_s));
    EXPECT_EQ(ratio(u"tartart"_s).toDecimal(), tbl::Decimal(12));
    EXPECT_FALSE(state().menutilt);
}

} // namespace

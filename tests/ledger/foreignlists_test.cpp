// The foreign-currency invoice lists driven with keys and clicks on a created client: the
// grid's direction and append rules, the orders with direction grouping, the totals of both
// sides, and the printed list and per-partner totals as a PDF shows them.

#include "ledger/atszakul.h"
#include "ledger/atvevkul.h"
#include "ledger/atvevkulcore.h"
#include "ledgerscreens_fixture.h"
#include "pdftext.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/optiongroup.h"
#include "platform/forms/tablegrid.h"
#include "platform/report/pdfkit.h"
#include "shell/menu.h"
#include "shell/routines.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class ForeignLists : public LedgerScreens
{
protected:
    void invoice(const QString& table, const QString& name, const QString& number,
                 const QString& irany, const QDate& telj, const QString& currency, int huf,
                 int paidHuf, int gain)
    {
        append(table, {{u"vsznev"_s, name},
                       {u"szamla"_s, number},
                       {u"irany"_s, irany},
                       {u"kibdat"_s, telj},
                       {u"teljdat"_s, telj},
                       {u"esedat"_s, telj.addDays(30)},
                       {u"penznem"_s, currency},
                       {u"vegoft"_s, huf},
                       {u"vegossz"_s, tbl::Decimal(huf) / tbl::Decimal(400)},
                       {u"fizft"_s, paidHuf},
                       {u"fizossz"_s, tbl::Decimal(paidHuf) / tbl::Decimal(400)},
                       {u"arfnyer"_s, gain}});
    }
    /// Four invoices whose orders all differ.
    void fourInvoices(const QString& table)
    {
        invoice(table, u"Zeta GmbH"_s, u"A-4"_s, u"I"_s, QDate(2023, 3, 1), u"EUR"_s, 400000,
                100000, 1500);
        invoice(table, u"Alfa SA"_s, u"A-2"_s, u"E"_s, QDate(2023, 9, 1), u"USD"_s, 200000, 0, 0);
        invoice(table, u"Beta Ltd"_s, u"A-3"_s, u"X"_s, QDate(2023, 1, 15), u"EUR"_s, 800000,
                800000, -2500);
        invoice(table, u"Alfa SA"_s, u"A-1"_s, u"I"_s, QDate(2023, 6, 1), u"EUR"_s, 120000, 20000,
                700);
    }
    static QStringList gridColumn(TableGrid* g, int column)
    {
        QStringList out;
        for (int r = 0; r < g->model()->rowCount(); ++r)
            out << g->model()->index(r, column).data().toString();
        return out;
    }
    static void choose(QWidget* w, const QString& group, int option)
    {
        auto* g = w->findChild<vorlib::radio*>(group);
        ASSERT_NE(g, nullptr);
        QTest::mouseClick(g->option(option), Qt::LeftButton, {}, QPoint(5, 5));
    }
    static void tick(QWidget* w, const QString& box)
    {
        auto* b = w->findChild<QCheckBox*>(box);
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    }
    static QString total(QWidget* w, const QString& name)
    {
        return w->findChild<QLineEdit*>(name)->text();
    }
    /// The screen's print goes into a PDF file whose text is returned.
    QString printedText(atvevkul* s, bool preview)
    {
        const QString pdf = m_pdfDir.path() + u"/lista.pdf"_s;
        QFile::remove(pdf);
        const auto write = [pdf](const rpt::Document& doc) { return rpt::writePdf(doc, pdf); };
        s->logic().printOnPrinter = write;
        s->logic().showPreview = [write](const rpt::Document& doc) { write(doc); };
        click(s, preview ? u"nyomkep"_s : u"nyomtat"_s);
        return QFile::exists(pdf) ? pdfText(pdf) : QString();
    }

    TempFolder m_pdfDir;
};

TEST_F(ForeignLists, TheGridTakesOnlyKnownDirectionsAndAppendsFromACompleteLastRow)
{
    DialogResponder r;
    QPointer<atvevkul> s = atvevkul::run();
    ASSERT_TRUE(s);
    EXPECT_TRUE(state().menutilt);
    EXPECT_EQ(s->windowTitle(), u"Devizás kimenő számlák"_s);
    TableGrid* g = s->grid();
    ASSERT_EQ(g->model()->rowCount(), 1); // an empty list shows one blank row

    // A direction outside X, E, I and blank is refused, the cell cleared, the cursor kept.
    type(g, 0, 2, u"e"_s);
    EXPECT_EQ(column(u"vevkul"_s, u"irany"_s), QStringList{u"E"_s});
    r.answer(Qt::Key_Return);
    type(g, 0, 2, u"q"_s, 0);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown().back().lines.join(u' '),
              u"X - belföldi, E - tagállam, I - tagállamon kívüli , üres - külföldi számlák"_s);
    EXPECT_EQ(column(u"vevkul"_s, u"irany"_s), QStringList{QString()});
    QCoreApplication::processEvents();
    EXPECT_EQ(g->currentIndex().column(), 2);
    // Left with Tab straight from the editor, the refused cell takes the cursor back.
    g->setCurrentIndex(g->model()->index(0, 2));
    QTest::keyClick(g, Qt::Key_F2);
    for (QLineEdit* e : g->findChildren<QLineEdit*>())
        if (!e->isHidden()) {
            QTest::keyClicks(e, u"z"_s);
            r.answer(Qt::Key_Return);
            QTest::keyClick(e, Qt::Key_Tab);
        }
    QCoreApplication::processEvents();
    EXPECT_EQ(g->currentIndex().column(), 2);
    EXPECT_EQ(r.shown().size(), 2u);

    // Down on the last row appends only once number, dates, direction and currency are in.
    type(g, 0, 0, u"Partner"_s, 0);
    type(g, 0, 1, u"K-1"_s, 0);
    type(g, 0, 3, u"2023.05.02"_s, 0);
    type(g, 0, 4, u"2023.05.03"_s, 0);
    type(g, 0, 5, u"2023.06.02"_s, 0);
    type(g, 0, 6, u"eur"_s, Qt::Key_Down);
    EXPECT_EQ(g->model()->rowCount(), 1) << "no direction yet";
    type(g, 0, 2, u"i"_s, Qt::Key_Down);
    EXPECT_EQ(g->model()->rowCount(), 1) << "the direction column never appends";
    g->setCurrentIndex(g->model()->index(0, 6));
    QTest::keyClick(g, Qt::Key_Down);
    ASSERT_EQ(g->model()->rowCount(), 2);
    EXPECT_EQ(column(u"vevkul"_s, u"penznem"_s).value(0), u"EUR"_s);
    EXPECT_EQ(g->currentIndex().row(), 1);

    // Enter in the last column of a complete row moves on (appending on the last row); the
    // blank row and the one whose name is cleared go when the screen closes.
    g->setCurrentIndex(g->model()->index(0, 11));
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(g->currentIndex().row(), 1);
    type(g, 1, 0, u"Masodik"_s, 0);
    type(g, 1, 1, u"K-2"_s, 0);
    EXPECT_EQ(r.unexpected(), 0);
    s->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(column(u"vevkul"_s, u"szamla"_s), (QStringList{u"K-1"_s, u"K-2"_s}));
    EXPECT_FALSE(state().menutilt);
}

TEST_F(ForeignLists, EachSortOptionOrdersWithAndWithoutDirectionGrouping)
{
    fourInvoices(u"vevkul"_s);
    DialogResponder r;
    QPointer<atvevkul> s = atvevkul::run();
    ASSERT_TRUE(s);
    TableGrid* g = s->grid();
    // Opening: by direction and invoice number, sort option 2 shown and grouping ticked.
    EXPECT_EQ(gridColumn(g, 1), (QStringList{u"A-2"_s, u"A-1"_s, u"A-4"_s, u"A-3"_s}));
    EXPECT_EQ(s->findChild<vorlib::radio*>(u"vsorrend"_s)->value(), 2);
    EXPECT_TRUE(s->findChild<QCheckBox*>(u"vir"_s)->isChecked());

    struct Case
    {
        int option;
        bool grouped;
        QStringList invoices;
    } cases[] = {
        {1, true, {u"A-2"_s, u"A-1"_s, u"A-4"_s, u"A-3"_s}},
        {2, true, {u"A-2"_s, u"A-4"_s, u"A-1"_s, u"A-3"_s}},
        {3, true, {u"A-2"_s, u"A-1"_s, u"A-4"_s, u"A-3"_s}},
        {1, false, {u"A-1"_s, u"A-2"_s, u"A-3"_s, u"A-4"_s}},
        {2, false, {u"A-3"_s, u"A-4"_s, u"A-1"_s, u"A-2"_s}},
        {3, false, {u"A-1"_s, u"A-2"_s, u"A-3"_s, u"A-4"_s}},
    };
    for (const Case& c : cases) {
        auto* grouping = s->findChild<QCheckBox*>(u"vir"_s);
        if (grouping->isChecked() != c.grouped)
            tick(s, u"vir"_s);
        choose(s, u"vsorrend"_s, c.option);
        EXPECT_EQ(gridColumn(g, 1), c.invoices) << c.option << " grouped " << c.grouped;
    }

    // The per-partner box chooses the partner order; options 1 and 2 clear it, 3 keeps it.
    choose(s, u"vsorrend"_s, 1);
    tick(s, u"vossz"_s);
    EXPECT_EQ(s->findChild<vorlib::radio*>(u"vsorrend"_s)->value(), 3);
    EXPECT_EQ(gridColumn(g, 0).value(0), u"Alfa SA"_s);
    choose(s, u"vsorrend"_s, 3);
    EXPECT_TRUE(s->findChild<QCheckBox*>(u"vossz"_s)->isChecked());
    choose(s, u"vsorrend"_s, 2);
    EXPECT_FALSE(s->findChild<QCheckBox*>(u"vossz"_s)->isChecked());

    // Without an order the rows stand as they were stored; printing brings the order back.
    click(s, u"rendezesnelkul"_s);
    EXPECT_EQ(gridColumn(g, 1), (QStringList{u"A-4"_s, u"A-2"_s, u"A-3"_s, u"A-1"_s}));
    printedText(s, false);
    EXPECT_EQ(gridColumn(g, 1), (QStringList{u"A-3"_s, u"A-4"_s, u"A-1"_s, u"A-2"_s}));
    EXPECT_EQ(r.unexpected(), 0);
    s->close();
}

TEST_F(ForeignLists, TotalsFollowTypedAmountsAndTheSupplierBalanceTakesTheGainOff)
{
    fourInvoices(u"vevkul"_s);
    fourInvoices(u"szallkul"_s);
    DialogResponder r;
    QPointer<atvevkul> s = atvevkul::run();
    ASSERT_TRUE(s);
    EXPECT_EQ(total(s, u"vbrut"_s), u"1.520.000"_s);
    EXPECT_EQ(total(s, u"vtelj"_s), u"920.000"_s);
    EXPECT_EQ(total(s, u"varf"_s), u"-300"_s);
    EXPECT_EQ(total(s, u"vegy"_s), u"599.700"_s);
    // Row 0 in the opening order is A-2 (E); its forint gross is typed up by 80.000.
    type(s->grid(), 0, 8, u"280000"_s);
    EXPECT_EQ(total(s, u"vbrut"_s), u"1.600.000"_s);
    EXPECT_EQ(total(s, u"vegy"_s), u"679.700"_s);

    // "Következő képernyő" opens the suppliers' screen with the menu still locked.
    click(s, u"kovetkezo"_s);
    QCoreApplication::processEvents();
    EXPECT_TRUE(state().menutilt);
    auto* next = qobject_cast<atszakul*>(QApplication::activeWindow());
    if (!next)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* a = qobject_cast<atszakul*>(w); a && a->opened())
                next = a;
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->windowTitle(), u"Külföldi bejövő számlák"_s);
    EXPECT_EQ(next->findChild<QPushButton*>(u"kovetkezo"_s), nullptr);
    EXPECT_EQ(total(next, u"vegy"_s), u"600.300"_s);
    EXPECT_EQ(r.unexpected(), 0);
    next->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(state().menutilt);
}

TEST_F(ForeignLists, PrintShowsTheRowsAndTotalsAndAsksWhileTheOptionIsUntaken)
{
    fourInvoices(u"szallkul"_s);
    DialogResponder r;
    QPointer<atszakul> s = atszakul::run();
    ASSERT_TRUE(s);

    const QStringList list = squeezedLines(printedText(s, false));
    const QString all = list.join(u'\n');
    EXPECT_TRUE(all.contains(u"Devizás szállítók teljesítetlen számlái"_s)) << all.toStdString();
    EXPECT_TRUE(all.contains(u"Zeta GmbH A-4 I 2023.03.01 2023.03.01 2023.03.31 EUR 1.000,00 "
                             u"400.000 250,00 100.000 1.500"_s))
        << all.toStdString();
    EXPECT_TRUE(all.contains(u"Irány: X - belföld"_s));
    EXPECT_TRUE(all.contains(u"Ö s s z e s e n (FT): 1.520.000 920.000 -300"_s))
        << all.toStdString();
    EXPECT_TRUE(all.contains(u"Egyenleg: 600.300"_s)) << all.toStdString();

    // Per partner and currency, grouped by direction: Alfa SA once under E and once under I.
    tick(s, u"vossz"_s);
    const QString partners = squeezedLines(printedText(s, true)).join(u'\n');
    EXPECT_TRUE(partners.contains(u"Alfa SA USD 500,00 200.000 0,00 0 0"_s))
        << partners.toStdString();
    EXPECT_TRUE(partners.contains(u"Alfa SA EUR 300,00 120.000 50,00 20.000 700"_s));
    EXPECT_FALSE(partners.contains(u"A-1"_s));
    EXPECT_LT(partners.indexOf(u"Irány: E"_s), partners.indexOf(u"Alfa SA USD"_s));
    EXPECT_LT(partners.indexOf(u"Alfa SA USD"_s), partners.indexOf(u"Irány: I"_s));
    EXPECT_LT(partners.indexOf(u"Irány: I"_s), partners.indexOf(u"Alfa SA EUR"_s));

    // A cut-off option chosen in its group asks before print and preview; "Nem" stops.
    choose(s, u"opcio"_s, 2);
    EXPECT_TRUE(s->settingsChanged());
    tbl::DataSession check;
    EXPECT_EQ(check.use(db(), u"merlk"_s, {}, tbl::OpenMode::Shared).number(u"kszoet"_s),
              tbl::Decimal(2));
    r.answer(Qt::Key_N);
    EXPECT_TRUE(printedText(s, true).isEmpty());
    ASSERT_FALSE(r.shown().empty());
    EXPECT_EQ(
        r.shown().back().lines.value(0),
        u"Könyvelőprogramból nem vette át a beállításnak megfelelő számlákat!    Folytatja?"_s);
    EXPECT_EQ(r.unexpected(), 0);
    s->close();
}

} // namespace

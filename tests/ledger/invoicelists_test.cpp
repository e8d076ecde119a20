// The domestic unpaid-invoice screens driven with keys on a created client: the rows the grid
// appends for customers and suppliers, the totals, the options, the orders, and the printed
// lists as a PDF reader sees them.

#include "ledger/invoices/atvevbel.h"
#include "ledger/invoices/atvevbelcore.h"
#include "ledger/screens.h"
#include "ledgerscreens_fixture.h"
#include "pdftext.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/optiongroup.h"
#include "platform/forms/tablegrid.h"
#include "platform/report/pdfkit.h"
#include "platform/text/dateformat.h"
#include "shell/menu.h"
#include "shell/routines.h"
#include "xlswriter.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using ledger::InvoiceSide;
using tbl::Decimal;

namespace {

class InvoiceLists : public LedgerScreens
{
protected:
    void invoice(const QString& table, const QString& name, const QString& number,
                 const QDate& done, int gross, int paid)
    {
        append(table, {{u"vsznev"_s, name},
                       {u"szamla"_s, number},
                       {u"kibdat"_s, done},
                       {u"teljdat"_s, done},
                       {u"esedat"_s, done.addDays(30)},
                       {u"vegossz"_s, gross},
                       {u"fizossz"_s, paid}});
    }
    int merlk(const QString& field)
    {
        tbl::DataSession s;
        tbl::Cursor c = s.select(*db(), u"SELECT "_s + field + u" FROM merlk"_s);
        c.goTop();
        return int(c.value(0).toDecimal().toInt64());
    }

    static void fillRow(TableGrid* g, int row, const QStringList& cells)
    {
        for (int c = 0; c < cells.size(); ++c)
            if (!cells[c].isNull())
                type(g, row, c, cells[c], 0);
    }
    /// Types `keys` one by one into whatever has the focus, as a keyboard does: the first key
    /// on a grid cell opens its editor, the rest go there.
    static void keyboard(const QString& keys)
    {
        for (const QChar c : keys) {
            QWidget* w = QApplication::focusWidget();
            ASSERT_NE(w, nullptr);
            QTest::keyClick(w, c.toLatin1());
        }
    }
    static QStringList shownColumn(TableGrid* g, int column)
    {
        QStringList out;
        for (int row = 0; row < g->model()->rowCount(); ++row)
            out << g->model()->index(row, column).data().toString();
        return out;
    }
};

TEST_F(InvoiceLists, CustomersAppendOnlyAfterACompleteLastRowAndKeepOnlyNamedRows)
{
    DialogResponder r;
    QPointer<atvevbel> s = atvevbel::run(InvoiceSide::Customers);
    ASSERT_TRUE(s);
    EXPECT_TRUE(state().menutilt);
    TableGrid* g = s->grid();
    ASSERT_EQ(g->model()->rowCount(), 1); // an empty list shows one blank row
    EXPECT_EQ(g->model()->headerData(0, Qt::Horizontal).toString(), u"Belföldi vevők"_s);
    EXPECT_FALSE(g->model()->flags(g->model()->index(0, 7)) & Qt::ItemIsEditable);

    // Down adds nothing while the invoice number or a date is missing.
    fillRow(g, 0, {u"Alfa Kft"_s, {}, u"2023.11.02"_s, u"2023.11.03"_s});
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(g->model()->rowCount(), 1);
    type(g, 0, 1, u"A-1"_s, 0);
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(g->model()->rowCount(), 1) << "the due date is still empty";
    type(g, 0, 4, u"2023.12.03"_s, 0);
    QTest::keyClick(g, Qt::Key_Down);
    ASSERT_EQ(g->model()->rowCount(), 2);
    EXPECT_EQ(g->currentIndex().row(), 1);

    // The amounts: the balance column and the three totals follow each changed cell.
    type(g, 0, 5, u"125000"_s, 0);
    type(g, 0, 6, u"25000"_s, 0);
    EXPECT_EQ(g->model()->index(0, 7).data().toString(), u"100.000"_s);
    EXPECT_EQ(s->totals().gross, Decimal(125000));
    EXPECT_EQ(s->totals().balance(), Decimal(100000));
    EXPECT_EQ(s->findChild<AmountBox*>(u"vegy"_s)->amount(), Decimal(100000));
    // Enter in the paid column of a complete row that is not the last adds nothing.
    EXPECT_EQ(g->model()->rowCount(), 2);

    // The second row: amounts without a partner name; Enter in its paid column appends once
    // the row is complete.
    fillRow(g, 1, {{}, u"A-2"_s, u"2023.12.01"_s, u"2023.12.01"_s, u"2024.01.01"_s, u"5000"_s});
    type(g, 1, 6, u"0"_s, 0);
    ASSERT_EQ(g->model()->rowCount(), 3);
    EXPECT_EQ(g->currentIndex().row(), 2);
    EXPECT_EQ(s->totals().gross, Decimal(130000));

    // Closing drops the nameless rows (the blank last one and the one with amounts).
    click(s, u"kilep"_s);
    QCoreApplication::processEvents();
    EXPECT_FALSE(s);
    EXPECT_EQ(column(u"vevbel"_s, u"vsznev"_s), QStringList{u"Alfa Kft"_s});
    EXPECT_FALSE(state().menutilt);
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(InvoiceLists, SuppliersEnterInThePaidColumnGoesOnToTheNextRow)
{
    invoice(u"szallbel"_s, u"Beta Bt"_s, u"B-1"_s, QDate(2023, 10, 1), 1000, 0);
    invoice(u"szallbel"_s, u"Gamma Zrt"_s, u"B-2"_s, QDate(2023, 11, 1), 2000, 500);
    DialogResponder r;
    QPointer<atvevbel> s = atvevbel::run(InvoiceSide::Suppliers);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->objectName(), u"atszabel"_s);
    TableGrid* g = s->grid();
    EXPECT_EQ(g->model()->headerData(0, Qt::Horizontal).toString(), u"Belföldi szállító"_s);
    EXPECT_EQ(s->totals().gross, Decimal(3000));
    EXPECT_EQ(s->totals().paid, Decimal(500));

    type(g, 0, 6, u"100"_s, 0);
    EXPECT_EQ(g->currentIndex().row(), 1);
    EXPECT_EQ(g->model()->rowCount(), 2);
    g->setCurrentIndex(g->model()->index(1, 6));
    QTest::keyClick(g, Qt::Key_Return);
    ASSERT_EQ(g->model()->rowCount(), 3);
    EXPECT_EQ(g->currentIndex().row(), 2);
    EXPECT_EQ(s->totals().paid, Decimal(600));

    click(s, u"kilep"_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(column(u"szallbel"_s, u"fizossz"_s), (QStringList{u"100"_s, u"500"_s}));
    EXPECT_EQ(r.unexpected(), 0);
}

// A row typed as the user types it, the dates as bare digits: Tab leaves each cell for the
// next one typed into (out of the grid after the last), and every date is stored.
TEST_F(InvoiceLists, DatesTypedAsDigitsAreStoredAndTabGoesOn)
{
    DialogResponder r;
    QPointer<atvevbel> s = atvevbel::run(InvoiceSide::Customers);
    ASSERT_TRUE(s);
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    TableGrid* g = s->grid();
    g->setFocus();
    g->setCurrentIndex(g->model()->index(0, 0));
    const QStringList cells{u"Alfa Kft"_s, u"A-1"_s,    u"20240701"_s, u"2024.07.02"_s,
                            u"20240801"_s, u"125000"_s, u"25000"_s};
    for (int c = 0; c < cells.size(); ++c) {
        keyboard(cells[c]);
        ASSERT_NE(QApplication::focusWidget(), nullptr) << cells[c].toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        const bool last = c + 1 == cells.size();
        EXPECT_EQ(g->currentIndex().column(), last ? c : c + 1)
            << "Tab after " << cells[c].toStdString();
        EXPECT_EQ(g->hasFocus(), !last) << "Tab after " << cells[c].toStdString();
    }
    EXPECT_EQ(r.shown().size(), 0u);
    EXPECT_EQ(cellText(g, 0, 2), u"2024.07.01"_s);
    EXPECT_EQ(cellText(g, 0, 3), u"2024.07.02"_s);
    EXPECT_EQ(cellText(g, 0, 4), u"2024.08.01"_s);
    EXPECT_EQ(cellText(g, 0, 7), u"100.000"_s);
    s->close();
    EXPECT_EQ(column(u"vevbel"_s, u"kibdat"_s), QStringList{u"20240701"_s});
    EXPECT_EQ(column(u"vevbel"_s, u"teljdat"_s), QStringList{u"20240702"_s});
    EXPECT_EQ(column(u"vevbel"_s, u"esedat"_s), QStringList{u"20240801"_s});
    EXPECT_EQ(r.unexpected(), 0);
}

// Every date cell takes what the date box takes, keystroke for keystroke; what it cannot read
// keeps the cell (and its stored date) and says why.
TEST_F(InvoiceLists, DateCellsTakeWhatTheDateBoxTakes)
{
    invoice(u"vevbel"_s, u"Alfa Kft"_s, u"A-1"_s, QDate(2023, 11, 2), 100, 0);
    DialogResponder r;
    QPointer<atvevbel> s = atvevbel::run(InvoiceSide::Customers);
    ASSERT_TRUE(s);
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    TableGrid* g = s->grid();
    // A date box alone, reading what is typed into it; its own refusal on leaving is not
    // what is compared here.
    struct Probe : DateBox
    {
        bool acceptLeave() override { return true; }
    } probe;
    const QString typings[] = {u"20240701"_s,   u"2024.07.01"_s, u"2024.7.1"_s, u"2024/07/01"_s,
                               u"2024 07 01"_s, u"20240230"_s,   u"2024.07"_s,  u"202407011"_s};
    for (const QString& keys : typings) {
        SCOPED_TRACE(keys.toStdString());
        probe.clear();
        QTest::keyClicks(&probe, keys);
        const QDate boxDate = probe.date();
        const bool boxTakes = probe.isBlank() || boxDate.isValid();

        r.clearShown();
        if (!boxTakes)
            r.answer(Qt::Key_Return);
        s->activateWindow(); // the probe, a window of its own, may have taken the activation
        ASSERT_TRUE(QTest::qWaitForWindowActive(s));
        g->setFocus();
        g->setCurrentIndex(g->model()->index(0, 3));
        keyboard(keys);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        if (boxTakes) {
            EXPECT_EQ(r.shown().size(), 0u);
            EXPECT_EQ(cellText(g, 0, 3), text::formatDate(boxDate));
            EXPECT_EQ(g->currentIndex().column(), 4);
        } else {
            ASSERT_EQ(r.shown().size(), 1u);
            EXPECT_EQ(r.shown()[0].lines.value(0),
                      u"Érvénytelen dátum: „"_s + probe.displayText().trimmed() +
                          u"”! A dátum év.hó.nap: 2024.07.01 vagy 20240701."_s);
            EXPECT_EQ(g->currentIndex().column(), 3) << "the cell is kept";
            EXPECT_EQ(cellText(g, 0, 3), u"2024.07.01"_s) << "the stored date stays";
        }
        // The next typing starts from a known date.
        g->model()->setData(g->model()->index(0, 3), u"2024.07.01"_s, Qt::EditRole);
    }
    s->close();
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(InvoiceLists, OrdersAndThePerPartnerBox)
{
    invoice(u"vevbel"_s, u"Zeta"_s, u"S-3"_s, QDate(2023, 3, 1), 300, 0);
    invoice(u"vevbel"_s, u"Alfa"_s, u"S-1"_s, QDate(2023, 9, 1), 100, 0);
    invoice(u"vevbel"_s, u"Alfa"_s, u"S-2"_s, QDate(2023, 1, 1), 200, 0);
    DialogResponder r;
    QPointer<atvevbel> s = atvevbel::run(InvoiceSide::Customers);
    ASSERT_TRUE(s);
    TableGrid* g = s->grid();
    auto* box = s->findChild<QCheckBox*>(u"ossz"_s);
    auto* sort = s->findChild<vorlib::radio*>(u"sorrend"_s);

    // Opens in fulfilment order with option 2.
    EXPECT_EQ(sort->value(), 2);
    EXPECT_EQ(shownColumn(g, 1), (QStringList{u"S-2"_s, u"S-3"_s, u"S-1"_s}));
    const struct
    {
        int option;
        QStringList numbers;
    } orders[] = {
        {1, {u"S-1"_s, u"S-2"_s, u"S-3"_s}},
        {3, {u"S-1"_s, u"S-2"_s, u"S-3"_s}},
        {2, {u"S-2"_s, u"S-3"_s, u"S-1"_s}},
    };
    for (const auto& o : orders) {
        choose(s, u"sorrend"_s, o.option);
        EXPECT_EQ(shownColumn(g, 1), o.numbers) << o.option;
        EXPECT_EQ(g->currentIndex().row(), 0);
    }

    // The box orders by partner; option 1 unticks it, option 3 keeps it.
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(sort->value(), 3);
    EXPECT_EQ(shownColumn(g, 0), (QStringList{u"Alfa"_s, u"Alfa"_s, u"Zeta"_s}));
    choose(s, u"sorrend"_s, 3);
    EXPECT_TRUE(box->isChecked());
    choose(s, u"sorrend"_s, 1);
    EXPECT_FALSE(box->isChecked());

    // Stored order for typing; printing then orders by the chosen option and the grid keeps it.
    choose(s, u"sorrend"_s, 2);
    click(s, u"rendnelk"_s);
    EXPECT_EQ(shownColumn(g, 1), (QStringList{u"S-3"_s, u"S-1"_s, u"S-2"_s}));
    EXPECT_EQ(sort->value(), 2);
    int previews = 0;
    s->logic().showPreview = [&](const rpt::Document&) { ++previews; };
    click(s, u"nyomkep"_s);
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(shownColumn(g, 1), (QStringList{u"S-2"_s, u"S-3"_s, u"S-1"_s}));
    s->close();
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(InvoiceLists, OptionsAreStoredMarkedAndAskBeforePrinting)
{
    DialogResponder r;
    QPointer<atvevbel> s = atvevbel::run(InvoiceSide::Suppliers);
    ASSERT_TRUE(s);
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    auto* cutOff = s->findChild<vorlib::radio*>(u"oet"_s);
    auto* overdueBox = s->findChild<DigitBox*>(u"otbe"_s);
    auto* takeOver = s->findChild<QPushButton*>(u"atvetel"_s);
    EXPECT_EQ(cutOff->value(), 1);
    EXPECT_TRUE(cutOff->option(1)->font().bold());
    EXPECT_FALSE(s->unsynced());

    // A choice in the group is stored, marked in blue and bold, and turns the take-over red.
    choose(s, u"oet"_s, 2);
    EXPECT_EQ(merlk(u"szoet"_s), 2);
    EXPECT_EQ(merlk(u"voet"_s), 1);
    EXPECT_TRUE(cutOff->option(2)->font().bold());
    EXPECT_FALSE(cutOff->option(1)->font().bold());
    EXPECT_EQ(cutOff->option(2)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(s->unsynced());
    EXPECT_EQ(takeOver->palette().color(QPalette::ButtonText), QColor(255, 0, 0));

    // The digit box takes 1 and 2 only; a typed digit does not count as a new choice.
    r.answer(Qt::Key_Return);
    overdueBox->setFocus();
    QTest::keyClicks(overdueBox, u"3"_s); // a full box is left at once
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines.value(0), u"Válasszon a megadott pontok közül ( 1,2 ) !"_s);
    EXPECT_EQ(merlk(u"szot"_s), 1);
    overdueBox->selectAll();
    QTest::keyClicks(overdueBox, u"2"_s);
    EXPECT_EQ(merlk(u"szot"_s), 2);
    EXPECT_TRUE(s->findChild<vorlib::radio*>(u"ot"_s)->option(2)->font().bold());

    // While the marker is set, print and preview ask first; "Nem" prints nothing.
    int previews = 0;
    s->logic().showPreview = [&](const rpt::Document&) { ++previews; };
    r.clearShown();
    r.click(u"Nem"_s);
    click(s, u"nyomkep"_s);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(
        r.shown()[0].lines.value(0),
        u"Könyvelőprogramból nem vette át a beállításnak megfelelő számlákat!    Folytatja?"_s);
    EXPECT_EQ(previews, 0);
    r.click(u"Igen"_s);
    click(s, u"nyomkep"_s);
    EXPECT_EQ(previews, 1);

    // The preparation date goes to the chapter-1 record.
    auto* date = s->findChild<DateBox*>(u"merldat"_s);
    date->setFocus();
    date->selectAll();
    QTest::keyClicks(date, u"2024.03.15"_s);
    QTest::keyClick(date, Qt::Key_Tab);
    s->close();
    {
        tbl::DataSession ds;
        tbl::Cursor c = ds.select(*db(), u"SELECT merldat FROM bemutat"_s);
        c.goTop();
        EXPECT_EQ(c.value(0).toDate(), QDate(2024, 3, 15));
    }
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(InvoiceLists, PrintedListsShowRowsBalancesAndTotals)
{
    invoice(u"vevbel"_s, u"Alfa Kft"_s, u"V-10"_s, QDate(2023, 12, 5), 1250000, 250000);
    invoice(u"vevbel"_s, u"Beta Bt"_s, u"V-11"_s, QDate(2023, 12, 6), 40000, 0);
    invoice(u"vevbel"_s, u"Alfa Kft"_s, u"V-12"_s, QDate(2023, 12, 7), 10000, 10000);
    DialogResponder r;
    QPointer<atvevbel> s = atvevbel::run(InvoiceSide::Customers);
    ASSERT_TRUE(s);
    rpt::Document doc;
    s->logic().showPreview = [&](const rpt::Document& d) { doc = d; };
    const auto pdf = [&](const QString& name) {
        const QString path = settings.path() + name;
        EXPECT_TRUE(rpt::writePdf(doc, path));
        return squeezedLines(pdfText(path));
    };

    click(s, u"nyomkep"_s);
    const QStringList list = pdf(u"lista.pdf"_s);
    EXPECT_TRUE(list.contains(u"Belföldi vevők teljesítetlen számlái"_s))
        << list.join(u'\n').toStdString();
    EXPECT_TRUE(list.contains(
        u"Alfa Kft V-10 2023.12.05 2023.12.05 2024.01.04 1.250.000 250.000 1.000.000"_s))
        << list.join(u'\n').toStdString();
    EXPECT_TRUE(list.contains(u"Ö s s z e s e n: 1.300.000 260.000 1.040.000"_s))
        << list.join(u'\n').toStdString();

    QTest::mouseClick(s->findChild<QCheckBox*>(u"ossz"_s), Qt::LeftButton);
    click(s, u"nyomkep"_s);
    const QStringList perPartner = pdf(u"partner.pdf"_s);
    EXPECT_TRUE(perPartner.contains(u"Alfa Kft 2 1.260.000 260.000 1.000.000"_s))
        << perPartner.join(u'\n').toStdString();
    EXPECT_TRUE(perPartner.contains(u"Beta Bt 1 40.000 0 40.000"_s))
        << perPartner.join(u'\n').toStdString();
    EXPECT_TRUE(perPartner.contains(u"Ö s s z e s e n: 1.300.000 260.000 1.040.000"_s));
    s->close();
    EXPECT_EQ(r.unexpected(), 0);
}

// --- the spreadsheet import ----------------------------------------------------------------

/// The question before an import replaces a list that holds `n` invoices.
QStringList replaceQuestion(int n)
{
    return {u"A listában már %1 számla van, az importálás felülírja őket."_s.arg(n),
            u"Folytatja az importálást?"_s};
}

class InvoiceSheets : public InvoiceLists
{
protected:
    /// A sheet with the title row and these data rows (columns A to G).
    QString workbook(const QString& name, const QList<QVariantList>& rows,
                     XlsWriter::Format format = XlsWriter::Format::Biff8)
    {
        XlsWriter w(format);
        w.row(0, {u"Név"_s, u"Számla"_s, u"Kib"_s, u"Telj"_s, u"Esed"_s, u"Bruttó"_s,
                  u"Teljesített"_s});
        for (int r = 0; r < rows.size(); ++r)
            w.row(r + 1, rows[r]);
        QDir().mkpath(settings.path() + u"xls"_s);
        const QString path = settings.path() + u"xls/"_s + name;
        EXPECT_TRUE(w.write(path));
        return path;
    }
    /// Presses "Importálás Excelből" on the screen with the layout dialog answered by
    /// `layout` and the file dialog by `path`.
    void import(atvevbel* s, const QString& path, int layout = 1)
    {
        s->logic().askLayout = [&, layout](const QString& code) {
            m_layoutCode = code;
            return layout;
        };
        s->logic().askFile = [path] { return path; };
        click(s, u"excel"_s);
    }
    QString m_layoutCode;
};

TEST_F(InvoiceSheets, RowsReplaceTheListWithTheirDatesAndAmounts)
{
    invoice(u"vevbel"_s, u"Régi Kft"_s, u"R-1"_s, QDate(2023, 2, 1), 999, 0);
    const QString path = workbook(
        u"bvevo.xls"_s,
        {{u"Alfa Kft"_s, u"A-1"_s, QDate(2023, 11, 2), QDate(2023, 11, 3), u"2023.12.03"_s, 125000,
          u"25000"_s},
         {QVariant(), u"X-1"_s, QDate(2023, 1, 1), QDate(2023, 1, 1), QDate(2023, 1, 1), 5, 5},
         {u"Beta Bt"_s, 77, QDate(2023, 12, 30), QDate(2023, 12, 30), QDate(2024, 1, 29),
          u"1.234.567"_s, u"2.345"_s},
         {u"Gamma"_s, u"G-1"_s, QVariant(), QVariant(), QVariant(), u"1.500"_s, 0}});
    DialogResponder r;
    QPointer<atvevbel> s = atvevbel::run(InvoiceSide::Customers);
    ASSERT_TRUE(s);
    r.answer(Qt::Key_Return).answer(Qt::Key_Return).click(u"Igen"_s).answer(Qt::Key_Return);
    import(s, path);
    EXPECT_EQ(m_layoutCode, u"BV"_s);
    // Each unreadable column is told once; its amounts count as 0.
    ASSERT_EQ(r.shown().size(), 4u);
    EXPECT_EQ(r.shown()[0].lines.value(0),
              u"Az EXCEL tábla F (Bruttó össz.) oszlopából a program nem megfelelően importálja a "
              u"számokat!"_s);
    EXPECT_EQ(r.shown()[1].lines.value(0),
              u"Az EXCEL tábla G (Teljesített) oszlopából a program nem megfelelően importálja a "
              u"számokat!"_s);
    // The list held an invoice: asked before it is replaced.
    EXPECT_EQ(r.shown()[2].lines, replaceQuestion(1));
    EXPECT_EQ(r.shown()[3].lines.value(0), u"Az importálás befejeződött!"_s);

    // The former rows are gone, a row without a partner name is passed over.
    EXPECT_EQ(column(u"vevbel"_s, u"vsznev"_s),
              (QStringList{u"Alfa Kft"_s, u"Beta Bt"_s, u"Gamma"_s}));
    EXPECT_EQ(column(u"vevbel"_s, u"szamla"_s), (QStringList{u"A-1"_s, u"77"_s, u"G-1"_s}));
    EXPECT_EQ(column(u"vevbel"_s, u"esedat"_s), (QStringList{u"20231203"_s, u"20240129"_s, {}}));
    EXPECT_EQ(column(u"vevbel"_s, u"vegossz"_s), (QStringList{u"125000"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(column(u"vevbel"_s, u"fizossz"_s), (QStringList{u"25000"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(s->totals().gross, Decimal(125000));
    EXPECT_EQ(s->grid()->model()->rowCount(), 3);
    s->close();
    EXPECT_EQ(r.unexpected(), 0);
}

// Invoices typed into the list are replaced by an import only when the user says so; a list
// without invoices (the blank row of an empty list) is replaced without a question.
TEST_F(InvoiceSheets, TypedInvoicesAreReplacedOnlyWhenTheUserSaysSo)
{
    const QString path =
        workbook(u"bvevo.xls"_s, {{u"Alfa Kft"_s, u"A-1"_s, QDate(2023, 11, 2), QDate(2023, 11, 3),
                                   QDate(2023, 12, 3), 125000, 0}});
    DialogResponder r;
    QPointer<atvevbel> s = atvevbel::run(InvoiceSide::Customers);
    ASSERT_TRUE(s);
    TableGrid* g = s->grid();
    type(g, 0, 0, u"Kovacs Kft"_s, 0);
    type(g, 0, 1, u"K-1"_s, 0);
    type(g, 0, 5, u"5000"_s, 0);

    r.click(u"Nem"_s);
    import(s, path);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].name, u"uzen4"_s);
    EXPECT_EQ(r.shown()[0].lines, replaceQuestion(1));
    EXPECT_EQ(column(u"vevbel"_s, u"vsznev"_s), QStringList{u"Kovacs Kft"_s});
    EXPECT_EQ(s->totals().gross, Decimal(5000));
    EXPECT_EQ(cellText(g, 0, 0), u"Kovacs Kft"_s);

    r.clearShown();
    r.click(u"Igen"_s).answer(Qt::Key_Return);
    import(s, path);
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.shown()[0].lines, replaceQuestion(1));
    EXPECT_EQ(r.shown()[1].lines.value(0), u"Az importálás befejeződött!"_s);
    EXPECT_EQ(column(u"vevbel"_s, u"vsznev"_s), QStringList{u"Alfa Kft"_s});
    EXPECT_EQ(s->totals().gross, Decimal(125000));
    s->close();

    // The suppliers' list, empty but for its blank row: no question.
    const QString suppliers =
        workbook(u"bszall.xls"_s, {{u"Beta Bt"_s, u"B-1"_s, QDate(2023, 11, 2), QDate(2023, 11, 3),
                                    QDate(2023, 12, 3), 700, 0}});
    QPointer<atvevbel> t = atvevbel::run(InvoiceSide::Suppliers);
    ASSERT_TRUE(t);
    r.clearShown();
    r.answer(Qt::Key_Return);
    import(t, suppliers);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines.value(0), u"Az importálás befejeződött!"_s);
    EXPECT_EQ(column(u"szallbel"_s, u"vsznev"_s), QStringList{u"Beta Bt"_s});
    t->close();
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(InvoiceSheets, SuppliersReadTheirOwnFileInTheOlderFormat)
{
    const QString path = workbook(u"BSZALL.XLS"_s,
                                  {{u"Szállító Kft"_s, u"SZ-9"_s, QDate(2023, 6, 1),
                                    QDate(2023, 6, 2), QDate(2023, 7, 2), 99999999999.0, -5}},
                                  XlsWriter::Format::Biff5);
    DialogResponder r;
    QPointer<atvevbel> s = atvevbel::run(InvoiceSide::Suppliers);
    ASSERT_TRUE(s);
    r.answer(Qt::Key_Return);
    import(s, path);
    EXPECT_EQ(m_layoutCode, u"BS"_s);
    EXPECT_EQ(column(u"szallbel"_s, u"vsznev"_s), QStringList{u"Szállító Kft"_s});
    EXPECT_EQ(column(u"szallbel"_s, u"vegossz"_s), QStringList{u"99999999999"_s});
    EXPECT_EQ(column(u"szallbel"_s, u"fizossz"_s), QStringList{u"-5"_s});
    s->close();
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(InvoiceSheets, EveryRefusalLeavesTheListAsItWas)
{
    invoice(u"vevbel"_s, u"Régi Kft"_s, u"R-1"_s, QDate(2023, 2, 1), 999, 0);
    const QVariantList good{
        u"Alfa"_s, u"A-1"_s, QDate(2023, 1, 1), QDate(2023, 1, 1), QDate(2023, 1, 1), 100, 0};
    QVariantList huge = good;
    huge[5] = 1234567890123.0; // thirteen digits
    QVariantList wide = good;
    wide[6] = 100000000000.0; // twelve digits: beyond the list's eleven positions
    QVariantList six = good.mid(0, 6);
    const QString damaged = settings.path() + u"xls/bvevo.xls"_s;

    const struct
    {
        const char* what;
        std::function<QString()> file;
        int layout;
        QStringList lines; ///< the first lines of the messages, in order
    } cases[] = {
        {"layout dialog left", [&] { return workbook(u"bvevo.xls"_s, {good}); }, 2, {}},
        {"no file chosen", [] { return QString(); }, 1, {}},
        {"another file name",
         [&] { return workbook(u"bszall.xls"_s, {good}); },
         1,
         {u"Az import fájl neve   bvevo.xls   legyen!"_s}},
        {"blank in the path",
         [&] {
             QDir().mkpath(settings.path() + u"a b"_s);
             const QString p = settings.path() + u"a b/bvevo.xls"_s;
             QFile::copy(workbook(u"bvevo.xls"_s, {good}), p);
             return p;
         },
         1,
         {u"Az elérési útban nem lehet olyan mappa, ami szőközt tartalmaz!"_s}},
        {"not a workbook",
         [&] {
             QDir().mkpath(settings.path() + u"xls"_s);
             QFile f(damaged);
             f.open(QIODevice::WriteOnly | QIODevice::Truncate);
             f.write("nem munkafüzet");
             return damaged;
         },
         1,
         {u"A "_s + damaged + u" fájl nem lehet megynyitni!"_s}},
        {"six columns",
         [&] {
             XlsWriter w;
             w.row(0, {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s});
             w.row(1, six);
             EXPECT_TRUE(w.write(damaged));
             return damaged;
         },
         1,
         {u"A bvevo.xls táblát G szlopig fel kell tölteni!"_s}},
        {"thirteen digits in the third row",
         [&] {
             return workbook(u"bvevo.xls"_s, {good, good, huge});
         },
         1,
         {u"Túl nagy szám (max 12 jegy), vagy rossz a formátuma!"_s,
          u"A hibás szám: 4. sor, F (Bruttó össz.) oszlop."_s}},
        {"a paid amount the list cannot hold",
         [&] { return workbook(u"bvevo.xls"_s, {wide}); },
         1,
         {u"Túl nagy szám (max 12 jegy), vagy rossz a formátuma!"_s,
          u"A hibás szám: 2. sor, G (Teljesített) oszlop."_s}},
    };
    DialogResponder r;
    QPointer<atvevbel> s = atvevbel::run(InvoiceSide::Customers);
    ASSERT_TRUE(s);
    for (const auto& c : cases) {
        r.clearShown();
        for (qsizetype i = 0; i < c.lines.size(); ++i)
            r.answer(Qt::Key_Return);
        import(s, c.file(), c.layout);
        QStringList shown;
        for (const ShownDialog& d : r.shown())
            shown << d.lines.value(0);
        EXPECT_EQ(shown, c.lines) << c.what;
        EXPECT_EQ(column(u"vevbel"_s, u"vsznev"_s), QStringList{u"Régi Kft"_s}) << c.what;
        EXPECT_EQ(s->totals().gross, Decimal(999)) << c.what;
    }
    s->close();
    EXPECT_EQ(r.unexpected(), 0);
}

// A workbook of the newer format, chosen under its own name or saved under the list's, is
// refused saying that the import needs an .xls file; the list stays.
TEST_F(InvoiceSheets, AnXlsxWorkbookIsRefusedSayingAnXlsIsNeeded)
{
    invoice(u"vevbel"_s, u"Régi Kft"_s, u"R-1"_s, QDate(2023, 2, 1), 999, 0);
    QDir().mkpath(settings.path() + u"xlsx"_s);
    // What the newer format's files begin with: a ZIP archive.
    const auto zipped = [&](const QString& name) {
        const QString path = settings.path() + u"xlsx/"_s + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("PK\x03\x04\x14\x00\x06\x00", 8) + QByteArray(200, '\0'));
        return path;
    };
    const QString needed = u"Az .xlsx munkafüzetet mentse el Excel 97-2003 (.xls) formátumban!"_s;
    const struct
    {
        const char* what;
        QString path;
        QStringList lines;
    } cases[] = {
        {"named .xlsx",
         zipped(u"bvevo.xlsx"_s),
         {u"Az import fájl neve   bvevo.xls   legyen!"_s, needed}},
        {"saved as .xlsx under the list's name",
         zipped(u"bvevo.xls"_s),
         {u"A "_s + settings.path() + u"xlsx/bvevo.xls fájl nem lehet megynyitni!"_s, needed}},
    };
    DialogResponder r;
    QPointer<atvevbel> s = atvevbel::run(InvoiceSide::Customers);
    ASSERT_TRUE(s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        r.clearShown();
        r.answer(Qt::Key_Return);
        import(s, c.path);
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].lines, c.lines);
        EXPECT_EQ(column(u"vevbel"_s, u"vsznev"_s), QStringList{u"Régi Kft"_s});
    }
    s->close();
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(InvoiceLists, MenuOpensBothListsAndTheChainGoesOn)
{
    registerLedgerScreens();
    ASSERT_TRUE(menu::screen(u"atvevbel"_s));
    ASSERT_TRUE(menu::screen(u"atszabel"_s));
    DialogResponder r;
    QPointer<atvevbel> s = atvevbel::run(InvoiceSide::Customers);
    ASSERT_TRUE(s);
    click(s, u"kovetkezo"_s);
    QCoreApplication::processEvents();
    EXPECT_FALSE(s);
    QPointer<atvevbel> suppliers;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"atszabel"_s && w->isVisible())
            suppliers = static_cast<atvevbel*>(w);
    ASSERT_TRUE(suppliers);
    EXPECT_TRUE(state().menutilt);
    suppliers->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(state().menutilt);
    EXPECT_EQ(r.unexpected(), 0);
}

} // namespace

// The foreign-currency invoice lists driven with keys and clicks on a created client: the
// grid's direction and append rules, the orders with direction grouping, the totals of both
// sides, and the printed list and per-partner totals as a PDF shows them.

#include "ledger/invoices/atszakul.h"
#include "ledger/invoices/atvevkul.h"
#include "ledger/invoices/atvevkulcore.h"
#include "ledgerscreens_fixture.h"
#include "pdftext.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/optiongroup.h"
#include "platform/forms/tablegrid.h"
#include "platform/report/pdfkit.h"
#include "shell/menu.h"
#include "shell/routines.h"
#include "xlswriter.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Adds invoices straight to the list tables and drives the screens through their own widgets. Both
// lists share the helpers, since the suppliers' screen derives from the customers' one; the table
// name tells which side is filled.
class ForeignLists : public LedgerScreens
{
protected:
    // Dates and currency amounts are derived to keep the calls short: issue and fulfilment fall on
    // the same day, payment is due 30 days later, and the rate is a fixed 400. So 400000 forints
    // become 1000 in the currency, and 100000 paid become 250.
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
        // Goes through the model and not the table, so the result is in the order the user sees.
        for (int r = 0; r < g->model()->rowCount(); ++r)
            out << g->model()->index(r, column).data().toString();
        return out;
    }
    static void choose(QWidget* w, const QString& group, int option)
    {
        auto* g = w->findChild<vorlib::radio*>(group);
        ASSERT_NE(g, nullptr);
        // Clicks near the left edge, on the button itself. The default target is the middle of the
        // widget, which in a wide one can lie beyond the label, where a click does nothing.
        QTest::mouseClick(g->option(option), Qt::LeftButton, {}, QPoint(5, 5));
    }
    static void tick(QWidget* w, const QString& box)
    {
        auto* b = w->findChild<QCheckBox*>(box);
        ASSERT_NE(b, nullptr);
        // The click toggles the box, so a caller that wants a certain state has to check the
        // present one first.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    }
    static QString total(QWidget* w, const QString& name)
    {
        // Returns the text as displayed, with dots between the thousands. `name` must be a line
        // edit of the screen.
        return w->findChild<QLineEdit*>(name)->text();
    }
    /// The screen's print goes into a PDF file whose text is returned.
    QString printedText(atvevkul* s, bool preview)
    {
        const QString pdf = m_pdfDir.path() + u"/lista.pdf"_s;
        // A file left by an earlier print is removed first, so a PDF found after the click can
        // only come from this one. An empty result means that nothing was printed.
        QFile::remove(pdf);
        // The path is captured by value because these functions stay set in the screen's logic
        // after this helper returns.
        const auto write = [pdf](const rpt::Document& doc) { return rpt::writePdf(doc, pdf); };
        s->logic().printOnPrinter = write;
        s->logic().showPreview = [write](const rpt::Document& doc) { write(doc); };
        click(s, preview ? u"nyomkep"_s : u"nyomtat"_s);
        return QFile::exists(pdf) ? pdfText(pdf) : QString();
    }

    TempFolder m_pdfDir;
};

// Follows one row from blank to complete. The menu lock is checked at both ends: set while the
// screen is open, released once it is closed.
TEST_F(ForeignLists, TheGridTakesOnlyKnownDirectionsAndAppendsFromACompleteLastRow)
{
    DialogResponder r;
    // A QPointer turns null if the screen is deleted after closing, so the test never holds a
    // dangling pointer.
    QPointer<atvevkul> s = atvevkul::run();
    ASSERT_TRUE(s);
    EXPECT_TRUE(state().menutilt);
    EXPECT_EQ(s->windowTitle(), u"Devizás kimenő számlák"_s);
    TableGrid* g = s->grid();
    ASSERT_EQ(g->model()->rowCount(), 1); // an empty list shows one blank row

    // A direction outside X, E, I and blank is refused, the cell cleared, the cursor kept.
    type(g, 0, 2, u"e"_s);
    // A small "e" is accepted and stored as a capital.
    EXPECT_EQ(column(u"vevkul"_s, u"irany"_s), QStringList{u"E"_s});
    r.answer(Qt::Key_Return);
    type(g, 0, 2, u"q"_s, 0);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown().back().lines.join(u' '),
              u"X - belföldi, E - tagállam, I - tagállamon kívüli , üres - külföldi számlák"_s);
    EXPECT_EQ(column(u"vevkul"_s, u"irany"_s), QStringList{QString()});
    // Lets pending events run before the cursor is checked, since the grid may move it only after
    // the key has been handled.
    QCoreApplication::processEvents();
    EXPECT_EQ(g->currentIndex().column(), 2);
    // Left with Tab straight from the editor, the refused cell takes the cursor back.
    g->setCurrentIndex(g->model()->index(0, 2));
    QTest::keyClick(g, Qt::Key_F2);
    // The grid can hold several line edits; the one not hidden is the editor opened by F2.
    for (QLineEdit* e : g->findChildren<QLineEdit*>())
        if (!e->isHidden()) {
            QTest::keyClicks(e, u"z"_s);
            // Queued before Tab is pressed, because leaving the cell opens the message within that
            // key press.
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
    // Everything but the direction is filled in now, so Down must stay on the single row.
    type(g, 0, 6, u"eur"_s, Qt::Key_Down);
    EXPECT_EQ(g->model()->rowCount(), 1) << "no direction yet";
    type(g, 0, 2, u"i"_s, 0);
    // The row is complete at this point. Only the column differs from the step that appends below.
    g->setCurrentIndex(g->model()->index(0, 2));
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(g->model()->rowCount(), 1) << "the direction column never appends";
    g->setCurrentIndex(g->model()->index(0, 6));
    QTest::keyClick(g, Qt::Key_Down);
    ASSERT_EQ(g->model()->rowCount(), 2);
    // The currency typed as "eur" was stored in capitals, like the direction.
    EXPECT_EQ(column(u"vevkul"_s, u"penznem"_s).value(0), u"EUR"_s);
    EXPECT_EQ(g->currentIndex().row(), 1);

    // Enter in the last column of a complete row moves on (appending on the last row); the
    // blank row and the one whose name is cleared go when the screen closes.
    g->setCurrentIndex(g->model()->index(0, 11));
    // Row 0 is no longer the last, so Enter goes on to row 1 and appends nothing.
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(g->currentIndex().row(), 1);
    type(g, 1, 0, u"Masodik"_s, 0);
    type(g, 1, 1, u"K-2"_s, 0);
    EXPECT_EQ(r.unexpected(), 0);
    s->close();
    QCoreApplication::processEvents();
    // Both rows have a partner name and are kept on closing, although K-2 has no dates, direction
    // or currency.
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
        // The box is clicked only when its state differs from the case, since a click would
        // otherwise undo a setting that is already right.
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
    // Option 3 is already chosen here. Clicking it again must not clear the per-partner box.
    choose(s, u"vsorrend"_s, 3);
    EXPECT_TRUE(s->findChild<QCheckBox*>(u"vossz"_s)->isChecked());
    choose(s, u"vsorrend"_s, 2);
    EXPECT_FALSE(s->findChild<QCheckBox*>(u"vossz"_s)->isChecked());

    // Without an order the rows stand as they were stored; printing brings the order back.
    click(s, u"rendezesnelkul"_s);
    EXPECT_EQ(gridColumn(g, 1), (QStringList{u"A-4"_s, u"A-2"_s, u"A-3"_s, u"A-1"_s}));
    // Printed only for its effect on the grid, so the text is dropped. The order that returns is
    // option 2 without grouping, because the last case of the loop left the grouping box unticked.
    printedText(s, false);
    EXPECT_EQ(gridColumn(g, 1), (QStringList{u"A-3"_s, u"A-4"_s, u"A-1"_s, u"A-2"_s}));
    EXPECT_EQ(r.unexpected(), 0);
    s->close();
}

// Both lists get the same invoices, so the two balances differ only by the sign given to the gain.
// Customers: 1,520,000 - 920,000 + (-300) = 599,700. Suppliers: 1,520,000 - 920,000 - (-300) =
// 600,300.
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
    // The gross of A-2 goes from 200,000 to 280,000, so total and balance both rise by 80,000 as
    // soon as the cell is left.
    EXPECT_EQ(total(s, u"vbrut"_s), u"1.600.000"_s);
    EXPECT_EQ(total(s, u"vegy"_s), u"679.700"_s);

    // "Következő képernyő" opens the suppliers' screen with the menu still locked.
    click(s, u"kovetkezo"_s);
    QCoreApplication::processEvents();
    EXPECT_TRUE(state().menutilt);
    // The new screen need not be the active window on every platform. If it is not, the top-level
    // windows are searched for a suppliers' screen that is open.
    auto* next = qobject_cast<atszakul*>(QApplication::activeWindow());
    if (!next)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* a = qobject_cast<atszakul*>(w); a && a->opened())
                next = a;
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->windowTitle(), u"Külföldi bejövő számlák"_s);
    EXPECT_EQ(next->findChild<QPushButton*>(u"kovetkezo"_s), nullptr);
    // Unchanged by the amount typed before, which went into the customers' list only.
    EXPECT_EQ(total(next, u"vegy"_s), u"600.300"_s);
    EXPECT_EQ(r.unexpected(), 0);
    next->close();
    // The lock passes from the first screen to the second and is released only when this one
    // closes.
    QCoreApplication::processEvents();
    EXPECT_FALSE(state().menutilt);
}

// Covers the list, the per-partner totals and the question before printing, in that order, on one
// screen. Each step leaves its settings for the next.
TEST_F(ForeignLists, PrintShowsTheRowsAndTotalsAndAsksWhileTheOptionIsUntaken)
{
    fourInvoices(u"szallkul"_s);
    DialogResponder r;
    QPointer<atszakul> s = atszakul::run();
    ASSERT_TRUE(s);

    // The text is compared as squeezed lines, so column spacing in the PDF does not matter, only
    // the order of the values.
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
    // Printed through the preview this time; both buttons write to the same PDF here. For Alfa SA
    // the amounts are divided by 400: 200,000 gives 500,00 USD and 120,000 gives 300,00 EUR with
    // 50,00 paid.
    const QString partners = squeezedLines(printedText(s, true)).join(u'\n');
    EXPECT_TRUE(partners.contains(u"Alfa SA USD 500,00 200.000 0,00 0 0"_s))
        << partners.toStdString();
    EXPECT_TRUE(partners.contains(u"Alfa SA EUR 300,00 120.000 50,00 20.000 700"_s));
    // Totals replace the single invoices, so no invoice number may appear.
    EXPECT_FALSE(partners.contains(u"A-1"_s));
    // The positions show the grouping: the heading of each direction comes before its own partner
    // line, and E comes before I.
    EXPECT_LT(partners.indexOf(u"Irány: E"_s), partners.indexOf(u"Alfa SA USD"_s));
    EXPECT_LT(partners.indexOf(u"Alfa SA USD"_s), partners.indexOf(u"Irány: I"_s));
    EXPECT_LT(partners.indexOf(u"Irány: I"_s), partners.indexOf(u"Alfa SA EUR"_s));

    // A cut-off option chosen in its group asks before print and preview; "Nem" stops.
    choose(s, u"opcio"_s, 2);
    EXPECT_TRUE(s->settingsChanged());
    // A second session reads the table while the screen is open, which shows that the choice was
    // stored at once and not on closing.
    tbl::DataSession check;
    EXPECT_EQ(check.use(db(), u"merlk"_s, {}, tbl::OpenMode::Shared).number(u"kszoet"_s),
              tbl::Decimal(2));
    // The N key answers "Nem". No PDF is written then, so printedText() returns an empty string.
    r.answer(Qt::Key_N);
    EXPECT_TRUE(printedText(s, true).isEmpty());
    ASSERT_FALSE(r.shown().empty());
    EXPECT_EQ(
        r.shown().back().lines.value(0),
        u"Könyvelőprogramból nem vette át a beállításnak megfelelő számlákat!    Folytatja?"_s);
    EXPECT_EQ(r.unexpected(), 0);
    s->close();
}

// --- the spreadsheet import --------------------------------------------------------------

class ForeignSheets : public ForeignLists
{
protected:
    /// A sheet with the title row and these data rows (columns A to L), in the older format.
    QString workbook(const QString& name, const QList<QVariantList>& rows, int columns = 12)
    {
        // Titles and rows are cut to the same `columns`, so a call with 11 gives a sheet that
        // lacks the direction column L. A file of the same name is written over by the next call.
        XlsWriter w(XlsWriter::Format::Biff5);
        const QVariantList titles{u"Partner"_s, u"Számla"_s,  u"Kib"_s,   u"Telj"_s,
                                  u"Esed"_s,    u"Dev"_s,     u"FtVeg"_s, u"Veg"_s,
                                  u"FtTelj"_s,  u"TeljDev"_s, u"Arf"_s,   u"Irany"_s};
        w.row(0, titles.mid(0, columns));
        for (int r = 0; r < rows.size(); ++r)
            w.row(r + 1, rows[r].mid(0, columns));
        const QString path = m_xls.path() + name;
        EXPECT_TRUE(w.write(path));
        return path;
    }
    /// Presses "Importálás Excelből" with the layout dialog going on and the file dialog
    /// answered by `path`.
    void import(atvevkul* s, const QString& path)
    {
        // Keeps the code handed to the layout step, so a test can see which list asked: DV for
        // customers, DS for suppliers. Returning 1 lets the import go on.
        s->logic().askLayout = [this](const QString& code) {
            m_layoutCode = code;
            return 1;
        };
        s->logic().askFile = [path] { return path; };
        click(s, u"excel"_s);
    }
    // Only the values that decide a case are parameters. The three dates, the currency EUR, the
    // currency gross of 1000.5 and the two zero payments are the same in every row.
    static QVariantList row(const QString& name, const QString& number, const QVariant& gross,
                            const QVariant& gain, const QString& irany)
    {
        return {name,
                number,
                QDate(2023, 10, 1),
                QDate(2023, 10, 2),
                QDate(2023, 11, 1),
                u"EUR"_s,
                gross,
                1000.5,
                0,
                0,
                gain,
                irany};
    }

    TempFolder m_xls;
    QString m_layoutCode;
};

TEST_F(ForeignSheets, RowsReplaceTheListCheckedWholeAndShownInTheChosenOrder)
{
    fourInvoices(u"vevkul"_s);
    const QString path = workbook(
        u"dvevo.xls"_s, {row(u"Omega AG"_s, u"S-2"_s, 410000, 1200, u"I"_s),
                         // No partner: passed over once its amounts and direction have passed.
                         row(QString(), u"S-0"_s, 5, 5, u"X"_s),
                         row(u"Delta SRL"_s, u"S-1"_s, u"1.234.567"_s, u"-300"_s, u"E"_s),
                         row(u"Kappa"_s, u"S-3"_s, u"2.000"_s, 0, u"I"_s)});
    DialogResponder r;
    QPointer<atvevkul> s = atvevkul::run();
    ASSERT_TRUE(s);
    // "Nem" to the question before the list's four invoices are replaced keeps them.
    r.answer(Qt::Key_Return).click(u"Nem"_s);
    import(s, path);
    // Two dialogs came up: the warning about the unreadable column G, then the question. The sheet
    // is thus read and checked before the user is asked to give up the old list.
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.shown()[1].name, u"uzen4"_s);
    EXPECT_EQ(r.shown()[1].lines,
              (QStringList{u"A listában már 4 számla van, az importálás felülírja őket."_s,
                           u"Folytatja az importálást?"_s}));
    EXPECT_EQ(column(u"vevkul"_s, u"szamla"_s).size(), 4);
    // The second run shows the same two dialogs again and a closing message, so the list is
    // cleared to count from zero.
    r.clearShown();
    r.answer(Qt::Key_Return).click(u"Igen"_s).answer(Qt::Key_Return);
    import(s, path);
    EXPECT_EQ(m_layoutCode, u"DV"_s);
    // The unreadable grouped amounts of column G are told once and count as 0.
    ASSERT_EQ(r.shown().size(), 3u);
    EXPECT_EQ(r.shown()[0].lines.value(0),
              u"Az EXCEL tábla G (Ft_vegössz.) oszlopából a program nem megfelelően importálja "
              u"a számokat!"_s);
    EXPECT_EQ(r.shown()[1].lines.value(0),
              u"A listában már 4 számla van, az importálás felülírja őket."_s);
    EXPECT_EQ(r.shown()[2].lines.value(0), u"Az importálás befejeződött!"_s);

    // Stored in the order of the sheet, without S-0, whose partner cell is empty.
    EXPECT_EQ(column(u"vevkul"_s, u"szamla"_s), (QStringList{u"S-2"_s, u"S-1"_s, u"S-3"_s}));
    // "1.234.567" and "2.000" are texts with grouping dots and both become 0. "2.000" is not taken
    // for the decimal 2. The plain text "-300" in the gain column is read normally.
    EXPECT_EQ(column(u"vevkul"_s, u"vegoft"_s), (QStringList{u"410000"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(column(u"vevkul"_s, u"vegossz"_s).value(0), u"1000.5"_s);
    EXPECT_EQ(column(u"vevkul"_s, u"arfnyer"_s), (QStringList{u"1200"_s, u"-300"_s, u"0"_s}));
    EXPECT_EQ(column(u"vevkul"_s, u"irany"_s), (QStringList{u"I"_s, u"E"_s, u"I"_s}));
    EXPECT_EQ(column(u"vevkul"_s, u"esedat"_s).value(0), u"20231101"_s);
    // The grid shows the sort controls' order (fulfilment within direction) and the totals.
    EXPECT_EQ(gridColumn(s->grid(), 1), (QStringList{u"S-1"_s, u"S-2"_s, u"S-3"_s}));
    EXPECT_EQ(total(s, u"vbrut"_s), u"410.000"_s);
    // The gross of 410,000 with nothing paid, plus the gains 1200 - 300 + 0 = 900.
    EXPECT_EQ(total(s, u"vegy"_s), u"410.900"_s);
    s->close();
    EXPECT_EQ(r.unexpected(), 0);
}

// The expected messages leave out the question about overwriting, although the list holds four
// invoices. Every check of the sheet therefore has to come before that question.
TEST_F(ForeignSheets, EveryRefusalLeavesTheListAsItWas)
{
    fourInvoices(u"vevkul"_s);
    const QStringList before = column(u"vevkul"_s, u"szamla"_s);
    const QVariantList good = row(u"Jó Kft"_s, u"J-1"_s, 100, 0, u"X"_s);

    const struct
    {
        const char* what;
        QList<QVariantList> rows;
        int columns;
        QStringList lines; ///< the first lines of the messages, in order
    } cases[] = {
        {"eleven columns", {good}, 11, {u"A dvevo.xls táblát L szlopig fel kell tölteni!"_s}},
        {"thirteen digits in the third row",
         {good, good, row(u"Nagy"_s, u"N-1"_s, 1234567890123.0, 0, u"X"_s)},
         12,
         {u"Túl nagy szám (max 12 jegy), vagy rossz a formátuma!"_s,
          u"A hibás szám: 4. sor, G (Ft_vegössz.) oszlop."_s}},
        {"a gain the list cannot hold",
         {row(u"Nagy"_s, u"N-1"_s, 100, 1000000000.0, u"X"_s)},
         12,
         {u"Túl nagy szám (max 12 jegy), vagy rossz a formátuma!"_s,
          u"A hibás szám: 2. sor, K (Árf.nyereség) oszlop."_s}},
        {"a blank direction on a row without partner",
         {good, row(QString(), u"U-1"_s, 1, 0, QString())},
         12,
         {u"A U-1 számlaszám esetén rossz az irány!"_s, u"A hibás sor: 3. sor."_s}},
        {"a direction in small letters",
         {row(u"Kis"_s, u"K-1"_s, 1, 0, u"e"_s)},
         12,
         {u"A K-1 számlaszám esetén rossz az irány!"_s, u"A hibás sor: 2. sor."_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = workbook(u"dvevo.xls"_s, c.rows, c.columns);
        DialogResponder r;
        QPointer<atvevkul> s = atvevkul::run();
        ASSERT_TRUE(s);
        // One Return for each expected message; a further dialog would be counted by unexpected().
        for (int i = 0; i < c.lines.size(); ++i)
            r.answer(Qt::Key_Return);
        import(s, path);
        QStringList lines;
        for (const ShownDialog& d : r.shown())
            lines << d.lines.value(0);
        EXPECT_EQ(lines, c.lines) << lines.join(u" / "_s).toStdString();
        EXPECT_EQ(column(u"vevkul"_s, u"szamla"_s), before);
        s->close();
        QCoreApplication::processEvents();
        EXPECT_EQ(r.unexpected(), 0);
    }
}

// The direction refused by the import names the customers' sales and the suppliers'
// purchases, every line whole on the message and the message inside the screen.
TEST_F(ForeignSheets, TheDirectionMessageSpeaksOfItsOwnListAndShowsWhole)
{
    struct Side
    {
        bool suppliers;
        QString file;
        QStringList lines;
    };
    // R-1 carries the direction Q, which neither list accepts. Only the wording may differ: sales
    // to a place for customers, purchases from a place for suppliers.
    const Side sides[] = {
        {false,
         u"dvevo.xls"_s,
         {u"A R-1 számlaszám esetén rossz az irány!"_s,
          u"Az irány belföldi értékesítés esetén: X, tagállamba történő értékesítés esetén: E"_s,
          u"Tagállamon kívülre való értékesítéskor: I"_s}},
        {true,
         u"dszall.xls"_s,
         {u"A R-1 számlaszám esetén rossz az irány!"_s,
          u"Az irány belföldi beszerzés esetén: X, tagállamból történő beszerzés esetén: E"_s,
          u"Tagállamon kívülről való beszerzéskor: I"_s}},
    };
    // A desktop's font, whose long line is wider than two thirds of the screen.
    struct DesktopFont
    {
        // Initialised before the constructor body sets the new font, so it holds the font to go
        // back to. The destructor restores it even when an ASSERT leaves the test early.
        QFont before = QApplication::font();
        DesktopFont() { QApplication::setFont(QFont(u"DejaVu Sans"_s, 12)); }
        ~DesktopFont() { QApplication::setFont(before); }
    } font;
    for (const Side& side : sides) {
        SCOPED_TRACE(side.file.toStdString());
        const QString path = workbook(side.file, {row(u"Rossz"_s, u"R-1"_s, 1, 0, u"Q"_s)});
        DialogResponder r;
        QStringList cut;
        // The measuring has to be done while the message is open, since its layout cannot be
        // checked after run time has moved on. Findings are collected in `cut` and judged after
        // the import.
        r.onOpen([&](QWidget* d) {
            const QRect screen = d->screen()->availableGeometry();
            if (!screen.contains(d->frameGeometry()))
                cut << u"the message lies outside the screen"_s;
            // A label counts as cut when it is narrower than its own size hint or when any part of
            // it falls outside the dialog.
            for (QLabel* l : d->findChildren<QLabel*>())
                if (l->width() < l->sizeHint().width() ||
                    !d->rect().contains(QRect(l->mapTo(d, QPoint(0, 0)), l->size())))
                    cut << l->text();
        });
        QPointer<atvevkul> s = side.suppliers ? atszakul::run() : atvevkul::run();
        ASSERT_TRUE(s);
        // Makes the list window nearly as large as the screen, so the message opens over a window
        // of realistic size.
        s->resize(s->screen()->availableGeometry().size() * 9 / 10);
        // Two messages are expected: the one on the direction, whose lines are compared, and one
        // naming the faulty row.
        r.answer(Qt::Key_Return).answer(Qt::Key_Return);
        import(s, path);
        ASSERT_GE(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].lines, side.lines);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(u" / "_s).toStdString();
        s->close();
        QCoreApplication::processEvents();
        EXPECT_EQ(r.unexpected(), 0);
    }
}

// The suppliers' list accepts only dszall.xls, in capitals too. The customers' file is refused by
// its name alone, although its rows would fit.
TEST_F(ForeignSheets, SuppliersAskForTheirOwnFile)
{
    const QString wrong = workbook(u"dvevo.xls"_s, {row(u"Sz"_s, u"SZ-1"_s, 1, 0, u"I"_s)});
    const QString path = workbook(u"DSZALL.XLS"_s, {row(u"Sz"_s, u"SZ-1"_s, 1, 7, u"I"_s)});
    DialogResponder r;
    QPointer<atszakul> s = atszakul::run();
    ASSERT_TRUE(s);
    r.answer(Qt::Key_Return).answer(Qt::Key_Return);
    import(s, wrong);
    import(s, path);
    EXPECT_EQ(m_layoutCode, u"DS"_s);
    // Two dialogs for two imports: the refusal of the name and the closing message. The list was
    // empty, so there was no question about overwriting.
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.shown()[0].lines.value(0), u"Az import fájl neve   dszall.xls   legyen!"_s);
    EXPECT_EQ(column(u"szallkul"_s, u"arfnyer"_s), QStringList{u"7"_s});
    // For suppliers the gain is taken off: 1 gross - 0 paid - 7 gain = -6.
    EXPECT_EQ(total(s, u"vegy"_s), u"-6"_s);
    s->close();
    EXPECT_EQ(r.unexpected(), 0);
}

} // namespace

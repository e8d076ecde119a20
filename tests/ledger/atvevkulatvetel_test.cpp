// The take-over of open foreign-currency invoices from the bookkeeping program's files: the
// payments in the currency, in forints and their exchange gain, the revaluation by layout and
// cut-off option, and the direction codes.

#include "dbfwriter.h"
#include "ledger/invoices/atvevbelatvetelcore.h"
#include "ledger/invoices/atvevkul.h"
#include "ledgerscreens_fixture.h"
#include "platform/forms/dialogresponder.h"
#include "platform/text/codepage.h"
#include "tempfolder.h"

#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ledger::BookLayout;
using ledger::InvoiceSide;
using Outcome = ledger::OpenInvoiceRead::Outcome;

namespace {

// One payment on an invoice. The sum in the currency is text so that it reaches the two-decimal
// FIZOSSZ column as typed, while the forint sum and the exchange gain are whole numbers for the
// FIZFT and ARFNYER columns.
struct ForeignPayment
{
    QDate date;
    QString currency; ///< "40.00"
    int huf;
    int gain;
};

// One invoice row of kulkisz.dbf with its payments. The expected forint value in the tests is
// vegoft plus atertek, so 40000 and 500 come back as 40500.
struct ForeignBookInvoice
{
    QString szamla;
    // Left empty in the next year's records, so the names the tests expect can come only from the
    // business year's row.
    QString partner; ///< name (DOS) or code (Windows)
    QString ezbelf;
    QDate esedat;
    QString penznem;
    QString vegossz;
    int vegoft;
    int atertek;
    std::vector<ForeignPayment> payments;
};

// An invalid date becomes eight blanks, the full width of a 'D' field. The unused payment slots of
// the DOS layout rely on this.
QByteArray day(const QDate& d)
{
    return d.isValid() ? d.toString(u"yyyyMMdd"_s).toLatin1() : QByteArray("        ");
}

// Writes kulkisz.dbf, plus pukkisz.dbf in the Windows layout. The file names are appended straight
// to the folder, so it must end in a separator. A failed ASSERT leaves only this function; the
// calling test goes on.
void writeForeign(const QString& folder, BookLayout layout,
                  const std::vector<ForeignBookInvoice>& invoices)
{
    const bool dos = layout == BookLayout::Dos;
    const auto l = dos ? DbfWriter::Layout::Dos : DbfWriter::Layout::Windows;
    // The code page has to follow the layout, or accented names would not read back as the same
    // text.
    const auto enc = [dos](const QString& s) {
        return text::toCodePage(s, dos ? text::CodePage::Cp852 : text::CodePage::Cp1250);
    };
    // The two layouts share these ten columns except for the partner: DOS holds the name itself in
    // 30 characters, Windows a code of 6 that is looked up in another file.
    QList<DbfWriter::Field> fields{
        {u"SZAMLA"_s, 'C', 15}, {dos ? u"VSZNEV"_s : u"VSZ"_s, 'C', dos ? 30 : 6},
        {u"EZBELF"_s, 'C', 1},  {u"KIBDAT"_s, 'D', 8},
        {u"TELJDAT"_s, 'D', 8}, {u"ESEDAT"_s, 'D', 8},
        {u"PENZNEM"_s, 'C', 3}, {u"VEGOSSZ"_s, 'N', 14, 2},
        {u"VEGOFT"_s, 'N', 14}, {u"ATERTEK"_s, 'N', 14}};
    // DOS keeps the payments inside the invoice row as five numbered groups of four columns, which
    // makes 10 + 20 = 30 fields.
    if (dos)
        for (int i = 1; i <= 5; ++i) {
            const QString n = QString::number(i);
            fields << DbfWriter::Field{u"FIZOSSZ"_s + n, 'N', 14, 2}
                   << DbfWriter::Field{u"FIZDAT"_s + n, 'D', 8}
                   << DbfWriter::Field{u"FIZFT"_s + n, 'N', 14}
                   << DbfWriter::Field{u"ARFNYER"_s + n, 'N', 14};
        }
    DbfWriter w(l, fields);
    // Windows keeps one record per payment here, tied to its invoice by SZAMLA. The date stands
    // before the currency sum, the reverse of the DOS groups.
    DbfWriter p(l, {{u"SZAMLA"_s, 'C', 15},
                    {u"FIZDAT"_s, 'D', 8},
                    {u"FIZOSSZ"_s, 'N', 14, 2},
                    {u"FIZFT"_s, 'N', 14},
                    {u"ARFNYER"_s, 'N', 14}});
    for (const ForeignBookInvoice& i : invoices) {
        // Issue and fulfilment date both come from the last digit of the invoice number: "F4"
        // gives 4 November 2023. A number ending in 0 or in a letter gives day 0, an invalid date
        // that is written as blanks.
        const QDate done(2023, 11, i.szamla.right(1).toInt());
        QList<QByteArray> cells{enc(i.szamla),
                                enc(i.partner),
                                enc(i.ezbelf),
                                day(done),
                                day(done),
                                day(i.esedat),
                                enc(i.penznem),
                                i.vegossz.toLatin1(),
                                QByteArray::number(i.vegoft),
                                QByteArray::number(i.atertek)};
        for (const ForeignPayment& pay : i.payments) {
            // The order is that of a DOS group: FIZOSSZ, FIZDAT, FIZFT, ARFNYER. The Windows
            // branch below picks the values by index to suit its own column order, so a change
            // here must be carried over there.
            const QList<QByteArray> values{pay.currency.toLatin1(), day(pay.date),
                                           QByteArray::number(pay.huf),
                                           QByteArray::number(pay.gain)};
            if (dos)
                cells << values;
            else
                p.addRecord({enc(i.szamla), values[1], values[0], values[2], values[3]});
        }
        // Fills the unused payment groups so that the row has a cell for each field; one payment
        // leaves four groups to fill. With more than five payments nothing is filled and the row
        // outgrows the field list, so a DOS invoice may have five at most.
        if (dos)
            for (size_t s = i.payments.size(); s < 5; ++s)
                cells << "0" << day({}) << "0"
                      << "0";
        w.addRecord(cells);
    }
    ASSERT_TRUE(w.write(folder + u"kulkisz.dbf"_s));
    if (!dos) {
        ASSERT_TRUE(p.write(folder + u"pukkisz.dbf"_s));
    }
}

// The preparation date. F2 falls due exactly on it and F1's second payment is made on it, so both
// edges are tested: the payment counts, the invoice is left out of the February list.
const QDate kMerldat(2024, 2, 28);

// Runs each test once per layout on the same invoices, with the business year in one folder and
// the following year in another. The expected values differ only where the layouts themselves do.
class ForeignInvoiceImport : public ::testing::TestWithParam<BookLayout>
{
protected:
    void SetUp() override
    {
        const bool dos = GetParam() == BookLayout::Dos;
        m_year = m_dir.mkdir(u"2023"_s);
        m_next = m_dir.mkdir(u"2024"_s);
        // Chooses what the partner column holds. K9 is left out of vevo.dbf on purpose, so in the
        // Windows layout F4 shows the code in brackets instead of a name.
        const auto partner = [dos](const char* code, const char* name) {
            return QString::fromUtf8(dos ? name : code);
        };
        writeForeign(m_year, GetParam(),
                     {
                         // paid in part on 31 December; the rest in 2024 by the preparation date
                         {u"F1"_s,
                          partner("K1", "Alfa GmbH"),
                          u"S"_s,
                          {2024, 1, 15},
                          u"EUR"_s,
                          u"100.00"_s,
                          40000,
                          500,
                          {{{2023, 12, 31}, u"40.00"_s, 16000, 100}}},
                         // due on the preparation date
                         {u"F2"_s,
                          partner("K1", "Alfa GmbH"),
                          u"J"_s,
                          kMerldat,
                          u"usd"_s,
                          u"50.00"_s,
                          18000,
                          300,
                          {}},
                         {u"F3"_s,
                          partner("K1", "Alfa GmbH"),
                          u"X"_s,
                          {2023, 11, 30},
                          u"EUR"_s,
                          u"10.00"_s,
                          4000,
                          20,
                          {{{2023, 11, 1}, u"10.00"_s, 4000, 0}}}, // paid
                         {u"F4"_s,
                          partner("K9", "Beta Ltd"),
                          u"E"_s,
                          {2023, 12, 1},
                          u"EUR"_s,
                          u"30.00"_s,
                          12000,
                          40,
                          {}},
                     });
        // F1 appears again with a revaluation of 800 and a new payment. F7 exists only in this
        // year, and its absence from the expected lists shows that the business year's file
        // decides which invoices are taken.
        writeForeign(m_next, GetParam(),
                     {{u"F1"_s,
                       {},
                       u"S"_s,
                       {2024, 1, 15},
                       u"EUR"_s,
                       u"100.00"_s,
                       40000,
                       800,
                       {{kMerldat, u"60.00"_s, 24000, 50}}},
                      {u"F7"_s, {}, u"X"_s, {2024, 3, 1}, u"EUR"_s, u"5.00"_s, 2000, 0, {}}});
        if (!dos) {
            DbfWriter v(DbfWriter::Layout::Windows, {{u"VSZ"_s, 'C', 6}, {u"VSZNEV"_s, 'C', 30}});
            v.addRecord({"K1", "Alfa GmbH"});
            ASSERT_TRUE(v.write(m_year + u"vevo.dbf"_s));
        }
    }
    // Cut-off 1 stands for 31 December and 2 for the preparation date. Without a second argument
    // the prepared next year is used; a test passes an empty folder to do without it.
    ledger::ForeignInvoiceRead read(int cutOff, const QString& next = {})
    {
        return ledger::readForeignOpenInvoices(
            InvoiceSide::Customers, GetParam(), m_year, next.isNull() ? m_next : next,
            ledger::invoiceCutOff(cutOff, cutOff, 2023, kMerldat));
    }
    // Joins each invoice into one line, so that a single comparison checks the values, the order
    // and the number of invoices. The currency sum, forint sum and exchange gain of the payments
    // come before the forint value.
    static QStringList listed(const ledger::ForeignInvoiceRead& r)
    {
        QStringList out;
        for (const ledger::ImportedForeignInvoice& i : r.invoices)
            out << QStringList{i.szamla,
                               i.irany,
                               i.vsznev,
                               i.penznem,
                               i.fizossz.toString(),
                               i.fizft.toString(),
                               i.arfnyer.toString(),
                               i.vegoft.toString()}
                       .join(u' ');
        return out;
    }
    bool dos() const { return GetParam() == BookLayout::Dos; }

    TempFolder m_dir;
    QString m_year;
    QString m_next;
};

TEST_P(ForeignInvoiceImport, EachCutOffWithItsPaymentsAndRevaluation)
{
    const QString beta = dos() ? u"Beta Ltd"_s : u"(K9)"_s;
    const ledger::ForeignInvoiceRead december = read(1);
    ASSERT_EQ(december.outcome, Outcome::Done);
    // F1 is worth 40000 + 800 = 40800 with the next year's revaluation, F2 and F4 keep their own:
    // 18000 + 300 and 12000 + 40. F3 is missing because its 10.00 is fully paid, and "usd" comes
    // back in capitals.
    EXPECT_TRUE(december.missingNextYear.isEmpty());
    // "S" is stored as "E", "J" as "I"; the next year's record gives the revaluation.
    EXPECT_EQ(listed(december), (QStringList{u"F1 E Alfa GmbH EUR 40 16000 100 40800"_s,
                                             u"F2 I Alfa GmbH USD 0 0 0 18300"_s,
                                             u"F4 E "_s + beta + u" EUR 0 0 0 12040"_s}));

    // At the preparation date the next year's payments replace the paid sums; an invoice due
    // on that day is not listed; without a next-year record the Windows layout revalues nothing.
    const ledger::ForeignInvoiceRead february = read(2);
    ASSERT_EQ(february.outcome, Outcome::Done);
    // F1 shows 60, 24000 and 50 from the next year alone, not added to December's 40, 16000 and
    // 100. F4 has no record there, so DOS still adds its 40 and Windows stays at 12000.
    EXPECT_EQ(
        listed(february),
        (QStringList{u"F1 E Alfa GmbH EUR 60 24000 50 40800"_s,
                     u"F4 E "_s + beta + (dos() ? u" EUR 0 0 0 12040"_s : u" EUR 0 0 0 12000"_s)}));
}

TEST_P(ForeignInvoiceImport, WithoutTheNextYearDecemberGoesOnAndFebruaryIsRefused)
{
    const QString none = m_dir.mkdir(u"ures"_s);
    EXPECT_EQ(read(2, none).outcome, Outcome::NoNextYear);
    const ledger::ForeignInvoiceRead r = read(1, none);
    ASSERT_EQ(r.outcome, Outcome::Done);
    // Windows misses two files because its payments have a file of their own.
    EXPECT_EQ(r.missingNextYear, dos() ? QStringList{u"kulkisz.dbf"_s}
                                       : (QStringList{u"kulkisz.dbf"_s, u"pukkisz.dbf"_s}));
    // The business year's revaluation then.
    ASSERT_FALSE(r.invoices.empty());
    // 40000 + 500 from the business year, where the next year's record would have given 40800.
    EXPECT_EQ(r.invoices[0].vegoft, tbl::Decimal(40500));
    // Comes last because it spoils the folder for further reads. A missing file of the business
    // year stops the take-over under the December option too, unlike one of the next year.
    ASSERT_TRUE(QFile::remove(m_year + u"kulkisz.dbf"_s));
    EXPECT_EQ(read(1).outcome, Outcome::MissingFile);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ForeignInvoiceImport,
                         ::testing::Values(BookLayout::Dos, BookLayout::Windows),
                         [](const auto& info) {
                             return info.param == BookLayout::Dos ? "Dos" : "Windows";
                         });

// --- the screen's button ---------------------------------------------------------------------

class ForeignTakeOverButton : public LedgerScreens
{
protected:
    TempFolder m_dir;
};

TEST_F(ForeignTakeOverButton, DecemberWithoutTheNextYearWarnsAndReopensOnTheNewList)
{
    // The DOS layout; the client has no code of its own there, so no following year is found.
    state().atkonyv = m_dir.mkdir(u"konyv"_s);
    writeForeign(state().atkonyv, BookLayout::Dos,
                 {{u"F1"_s,
                   u"Alfa GmbH"_s,
                   u"S"_s,
                   {2024, 1, 15},
                   u"EUR"_s,
                   u"100.00"_s,
                   40000,
                   500,
                   {{{2023, 12, 31}, u"40.00"_s, 16000, 100}}}});
    // A row already on the list before the take-over. Only F1 is expected afterwards, so the
    // take-over must replace the list and not add to it.
    append(u"vevkul"_s, {{u"vsznev"_s, u"Kézzel"_s}, {u"szamla"_s, u"K-1"_s}});
    DialogResponder r;
    QPointer<atvevkul> s = atvevkul::run();
    ASSERT_TRUE(s);
    // The answer is set before the click, since the warning comes up while the click is being
    // handled.
    r.answer(Qt::Key_Return);
    click(s, u"atvetel"_s);
    QCoreApplication::processEvents();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines.value(1),
              u"így átértékelés nélkül kerülnek a listára a számlák!"_s);
    // The QPointer turns null once the window is destroyed, so this proves that the old screen is
    // gone and the one found below is a new window.
    EXPECT_FALSE(s);
    QPointer<QWidget> again;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"atvevkul"_s && w->isVisible())
            again = w;
    ASSERT_TRUE(again);
    EXPECT_FALSE(state().patvalt);
    EXPECT_EQ(column(u"vevkul"_s, u"szamla"_s), QStringList{u"F1"_s});
    EXPECT_EQ(column(u"vevkul"_s, u"irany"_s), QStringList{u"E"_s});
    // 40000 + 500, the business year's own revaluation, as the warning was accepted.
    EXPECT_EQ(column(u"vevkul"_s, u"vegoft"_s), QStringList{u"40500"_s});
    EXPECT_EQ(column(u"vevkul"_s, u"fizft"_s), QStringList{u"16000"_s});
    again->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(state().menutilt);
    EXPECT_EQ(r.unexpected(), 0);
}

} // namespace

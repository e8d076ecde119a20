// The take-over of open domestic invoices from the bookkeeping program's files, in both
// layouts and for every combination of the cut-off and overdue options.

#include "dbfwriter.h"
#include "ledger/invoices/atvevbel.h"
#include "ledger/invoices/atvevbelatvetelcore.h"
#include "ledgerscreens_fixture.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/optiongroup.h"
#include "platform/text/codepage.h"
#include "tempfolder.h"

#include <QApplication>
#include <QFile>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;
using ledger::BookLayout;
using ledger::InvoiceSide;
using Outcome = ledger::OpenInvoiceRead::Outcome;

namespace {

struct Payment
{
    QDate date;
    int amount;
};

// One shape serves both layouts. In the DOS layout the payments become numbered columns of the
// invoice's own record; in the Windows layout each is a record of pukisz.dbf tied to the invoice
// by its number.
struct BookInvoice
{
    QString szamla;
    QString partner; ///< the name (DOS layout) or the code (Windows layout)
    QDate teljdat;
    QDate esedat;
    int vegossz;
    std::vector<Payment> payments;
};

// An invalid date becomes eight blanks, the empty date of a DBF file, so the cell keeps its fixed
// width.
QByteArray day(const QDate& d)
{
    return d.isValid() ? d.toString(u"yyyyMMdd"_s).toLatin1() : QByteArray("        ");
}

/// The invoice file (and, in the Windows layout, the payment file) of one year, its text in
/// the layout's code page unless `page` names another (the header still marks the layout's).
void writeInvoices(const QString& folder, DbfWriter::Layout layout,
                   const std::vector<BookInvoice>& invoices, int slotsRead = 5,
                   std::optional<text::CodePage> page = std::nullopt)
{
    const bool dos = layout == DbfWriter::Layout::Dos;
    // Only the bytes of the text follow page. The writer still gets the layout, so the header's
    // mark can contradict the letters.
    const text::CodePage written =
        page.value_or(dos ? text::CodePage::Cp852 : text::CodePage::Cp1250);
    const auto enc = [written](const QString& s) { return text::toCodePage(s, written); };
    // The cells of a record are added by position, so this order and the order of the cells below
    // have to change together.
    QList<DbfWriter::Field> fields{
        {u"SZAMLA"_s, 'C', 15}, {dos ? u"VSZNEV"_s : u"VSZ"_s, 'C', dos ? 30 : 6},
        {u"KIBDAT"_s, 'D', 8},  {u"TELJDAT"_s, 'D', 8},
        {u"ESEDAT"_s, 'D', 8},  {u"VEGOSSZ"_s, 'N', 14}};
    // Each slot is a pair of columns, FIZOSSZ1 with FIZDAT1 and so on, and the loop over the slots
    // below fills them in the same order.
    if (dos)
        for (int i = 1; i <= slotsRead; ++i)
            fields << DbfWriter::Field{u"FIZOSSZ"_s + QString::number(i), 'N', 14}
                   << DbfWriter::Field{u"FIZDAT"_s + QString::number(i), 'D', 8};
    DbfWriter w(layout, fields);
    DbfWriter p(layout, {{u"SZAMLA"_s, 'C', 15}, {u"FIZDAT"_s, 'D', 8}, {u"FIZOSSZ"_s, 'N', 14}});
    for (const BookInvoice& i : invoices) {
        // BookInvoice has no separate date for KIBDAT, so teljdat is written to both KIBDAT and
        // TELJDAT.
        QList<QByteArray> cells{enc(i.szamla),  enc(i.partner), day(i.teljdat),
                                day(i.teljdat), day(i.esedat),  QByteArray::number(i.vegossz)};
        if (dos) {
            // Unused slots get 0 and an empty date, since each record must fill all its columns. A
            // payment beyond slotsRead would not be written.
            for (int s = 0; s < slotsRead; ++s) {
                const bool has = s < int(i.payments.size());
                cells << QByteArray::number(has ? i.payments[size_t(s)].amount : 0)
                      << day(has ? i.payments[size_t(s)].date : QDate());
            }
        } else {
            for (const Payment& pay : i.payments)
                p.addRecord({enc(i.szamla), day(pay.date), QByteArray::number(pay.amount)});
        }
        w.addRecord(cells);
    }
    ASSERT_TRUE(w.write(folder + u"kisz.dbf"_s));
    // The payment table is filled and saved only in the Windows layout; a DOS folder gets kisz.dbf
    // alone.
    if (!dos) {
        ASSERT_TRUE(p.write(folder + u"pukisz.dbf"_s));
    }
}

void writePartners(const QString& folder)
{
    // K99 is left out, though an invoice refers to it, so the tests can see what becomes of an
    // unknown partner code.
    DbfWriter v(DbfWriter::Layout::Windows, {{u"VSZ"_s, 'C', 6}, {u"VSZNEV"_s, 'C', 30}});
    for (const auto& [code, name] : {std::pair{"K1", "Alfa Kft"}, std::pair{"K2", "Béta Bt"}})
        v.addRecord({code, text::toCodePage(QString::fromUtf8(name), text::CodePage::Cp1250)});
    ASSERT_TRUE(v.write(folder + u"vevo.dbf"_s));
}

// The preparation date. It is the second possible cut-off, next to 31 December of the business
// year.
const QDate kMerldat(2024, 2, 28);

/// Invoices of 2023 and their follow-up in 2024, partners by code (Windows) or name (DOS).
std::vector<BookInvoice> thisYear(bool dos)
{
    const auto p = [dos](const char* code, const char* name) {
        return dos ? QString::fromUtf8(name) : QString::fromUtf8(code);
    };
    // The invoices stand out of order here; the expected lists are sorted by teljdat, which puts
    // I7 of 1 March first and I5 of 15 December last.
    return {
        // paid in part on 31 December (counts), the rest paid in 2024 by the preparation date
        {u"I1"_s,
         p("K1", "Alfa Kft"),
         {2023, 12, 1},
         {2023, 12, 31},
         1000,
         {{{2023, 12, 31}, 400}}},
        {u"I3"_s, p("K1", "Alfa Kft"), {2023, 5, 1}, {2023, 6, 1}, 0, {}}, // nothing to pay
        // overpaid: open with a negative balance
        {u"I4"_s, p("K2", "Béta Bt"), {2023, 6, 1}, {2023, 7, 1}, 300, {{{2023, 6, 1}, 500}}},
        // due on the preparation date, paid in 2024 only after it
        {u"I5"_s, p("K99", "Gamma"), {2023, 12, 15}, kMerldat, 800, {}},
        {u"I6"_s,
         p("K1", "Alfa Kft"),
         {2023, 12, 10},
         {2023, 12, 20},
         200,
         {{{2023, 12, 20}, 200}}}, // paid
        // paid 300 in 2023; the 2024 record alone says 600 by the preparation date
        {u"I7"_s, p("K2", "Béta Bt"), {2023, 3, 1}, {2023, 11, 1}, 1000, {{{2023, 10, 1}, 300}}},
    };
}

// Partners are empty in these records, so the names in a list can only come from the first year.
// At the preparation date I1 is paid in full and drops out, I5 is still unpaid because its 100
// came a day late, and I7 has 600 paid, not 300 + 600.
std::vector<BookInvoice> nextYear()
{
    return {
        {u"I1"_s, {}, {2023, 12, 1}, {2023, 12, 31}, 1000, {{kMerldat, 1000}}},
        {u"I5"_s, {}, {2023, 12, 15}, kMerldat, 800, {{kMerldat.addDays(1), 100}}},
        {u"I7"_s, {}, {2023, 3, 1}, {2023, 11, 1}, 1000, {{{2024, 1, 10}, 600}}},
        {u"I9"_s, {}, {2024, 1, 5}, {2024, 2, 1}, 700, {}}, // a 2024 invoice: never listed
    };
}

/// "number name paid" of each listed invoice, in list order.
QStringList listed(const ledger::OpenInvoiceRead& read)
{
    // The last part is the sum paid, not what is still owed: I1, with 400 paid of 1000, reads "I1
    // Alfa Kft 400".
    QStringList out;
    for (const ledger::ImportedInvoice& i : read.invoices)
        out << i.szamla + u' ' + i.vsznev + u' ' + i.fizossz.toString();
    return out;
}

// Each test runs once per layout on the same invoices, so the lists have to agree between the
// layouts except for the unknown partner.
class OpenInvoiceImport : public ::testing::TestWithParam<BookLayout>
{
protected:
    void SetUp() override
    {
        const bool dos = GetParam() == BookLayout::Dos;
        const auto layout = dos ? DbfWriter::Layout::Dos : DbfWriter::Layout::Windows;
        m_year = m_dir.mkdir(u"2023"_s);
        m_next = m_dir.mkdir(u"2024"_s);
        writeInvoices(m_year, layout, thisYear(dos));
        writeInvoices(m_next, layout, nextYear());
        // The DOS records carry the partner's name themselves; only the Windows layout looks it up
        // by code.
        if (!dos)
            writePartners(m_year);
    }
    // cutOff 1 is 31 December and 2 the preparation date; overdue 1 takes all open invoices and 2
    // only those past due. A null next stands for the prepared 2024 folder, so a test that wants
    // none has to pass a real path to an empty folder.
    ledger::OpenInvoiceRead read(int cutOff, int overdue, const QString& next = {})
    {
        return ledger::readOpenInvoices(InvoiceSide::Customers, GetParam(), m_year,
                                        next.isNull() ? m_next : next,
                                        ledger::invoiceCutOff(cutOff, overdue, 2023, kMerldat));
    }
    bool dos() const { return GetParam() == BookLayout::Dos; }

    TempFolder m_dir;
    QString m_year;
    QString m_next;
};

TEST_P(OpenInvoiceImport, EachCutOffKeepsTheInvoicesOpenAtIt)
{
    // A code without a partner record is shown in brackets in place of a name, and the invoice is
    // still listed.
    const QString gamma = dos() ? u"Gamma"_s : u"(K99)"_s;
    // I3 has nothing to pay and I6 is paid, so neither is ever listed, while the overpaid I4
    // always is. Being due on the cut-off day is not yet overdue: I1 is missing from the overdue
    // list of 31 December, and I5, due on 28 February, from that of the preparation date.
    const struct
    {
        int cutOff;
        int overdue;
        QStringList invoices;
    } cases[] = {
        {1,
         1,
         {u"I7 Béta Bt 300"_s, u"I4 Béta Bt 500"_s, u"I1 Alfa Kft 400"_s,
          u"I5 "_s + gamma + u" 0"_s}},
        // overdue only: due before 31 December (I1 falls due on it)
        {1, 2, {u"I7 Béta Bt 300"_s, u"I4 Béta Bt 500"_s}},
        // at the preparation date: the 2024 record's payments replace the paid sum
        {2, 1, {u"I7 Béta Bt 600"_s, u"I4 Béta Bt 500"_s, u"I5 "_s + gamma + u" 0"_s}},
        {2, 2, {u"I7 Béta Bt 600"_s, u"I4 Béta Bt 500"_s}},
    };
    for (const auto& c : cases) {
        const ledger::OpenInvoiceRead r = read(c.cutOff, c.overdue);
        ASSERT_EQ(r.outcome, Outcome::Done) << c.cutOff << c.overdue;
        EXPECT_EQ(listed(r), c.invoices) << c.cutOff << c.overdue;
    }
    // The partner code missing from the partner file is named once.
    EXPECT_EQ(read(1, 1).unknownPartners, dos() ? QStringList{} : QStringList{u"K99"_s});
}

TEST_P(OpenInvoiceImport, TheFollowingYearIsNeededOnlyForThePreparationDate)
{
    // The folder exists but holds no file, which counts as having no following year.
    const QString none = m_dir.mkdir(u"ures"_s);
    EXPECT_EQ(read(1, 2, none).outcome, Outcome::Done);
    const ledger::OpenInvoiceRead r = read(2, 1, none);
    EXPECT_EQ(r.outcome, Outcome::NoNextYear);
    // A refused read returns no invoices, so a caller cannot take a partial list for a full one.
    EXPECT_TRUE(r.invoices.empty());
    if (!dos()) {
        // The Windows layout also needs the following year's payments.
        ASSERT_TRUE(QFile::remove(m_next + u"pukisz.dbf"_s));
        // The files are removed one after another and stay away. The reads that follow use cut-off
        // 1, which does not look at 2024, so this loss does not mix into their outcomes.
        EXPECT_EQ(read(2, 1).outcome, Outcome::NoNextYear);
        ASSERT_TRUE(QFile::remove(m_year + u"vevo.dbf"_s));
        const ledger::OpenInvoiceRead missing = read(1, 1);
        EXPECT_EQ(missing.outcome, Outcome::MissingFile);
        EXPECT_EQ(missing.file, u"vevo.dbf"_s);
    }
    ASSERT_TRUE(QFile::remove(m_year + u"kisz.dbf"_s));
    EXPECT_EQ(read(1, 1).outcome, Outcome::MissingFile);
}

INSTANTIATE_TEST_SUITE_P(Layouts, OpenInvoiceImport,
                         ::testing::Values(BookLayout::Dos, BookLayout::Windows),
                         [](const auto& info) {
                             return info.param == BookLayout::Dos ? "Dos" : "Windows";
                         });

TEST(OpenInvoiceSlots, ADosFileWithoutItsTenthSlotIsReadOnItsFirstFive)
{
    TempFolder dir;
    const QString folder = dir.mkdir(u"konyv"_s);
    // Six payments of 100 pay the 600 in full, but only for a reader that looks past the fifth
    // slot.
    std::vector<BookInvoice> invoices{{u"S1"_s,
                                       u"Alfa"_s,
                                       {2023, 1, 1},
                                       {2023, 2, 1},
                                       600,
                                       {{{2023, 1, 2}, 100},
                                        {{2023, 1, 3}, 100},
                                        {{2023, 1, 4}, 100},
                                        {{2023, 1, 5}, 100},
                                        {{2023, 1, 6}, 100},
                                        {{2023, 1, 7}, 100}}}};
    const auto cut = ledger::invoiceCutOff(1, 1, 2023, kMerldat);
    // With nine slots the tenth is missing and just the first five count: 500 is paid and 100
    // stays open, though the sixth payment is in the file. With ten slots all 600 count and
    // nothing is listed, so "600" is never compared.
    for (const auto& [slotsRead, paid] : {std::pair{9, "500"}, std::pair{10, "600"}}) {
        writeInvoices(folder, DbfWriter::Layout::Dos, invoices, slotsRead);
        const ledger::OpenInvoiceRead r =
            ledger::readOpenInvoices(InvoiceSide::Customers, BookLayout::Dos, folder, {}, cut);
        // The folder of the following year is empty in this call; at a cut-off of 31 December it
        // is not needed.
        ASSERT_EQ(r.outcome, Outcome::Done);
        // Fully paid over ten slotsRead: not listed; over five, 100 stays open.
        EXPECT_EQ(listed(r), slotsRead == 9 ? QStringList{u"S1 Alfa "_s + QString::fromUtf8(paid)}
                                            : QStringList{})
            << slotsRead;
    }
}

// A DOS-layout invoice file keeps its header's mark of code page 852 when another program
// rewrote its names in 1250: its letters decide, and the names are read whole.
TEST(OpenInvoiceLetters, AFileIsReadInThePageItsLettersAreInWhateverItsMarkSays)
{
    TempFolder dir;
    const QString folder = dir.mkdir(u"konyv"_s);
    const auto cut = ledger::invoiceCutOff(1, 1, 2023, kMerldat);
    // The é of Béta is byte 82 in page 852 and E9 in page 1250. Read by the mark alone, the second
    // pass would turn E9 into Ú. Each pass overwrites the file of the one before.
    for (const text::CodePage page : {text::CodePage::Cp852, text::CodePage::Cp1250}) {
        writeInvoices(folder, DbfWriter::Layout::Dos,
                      {{u"S1"_s, u"Árvíztűrő Kft"_s, {2023, 1, 1}, {2023, 2, 1}, 600, {}},
                       {u"S2"_s, u"Béta Bt"_s, {2023, 1, 1}, {2023, 2, 1}, 300, {}}},
                      5, page);
        const ledger::OpenInvoiceRead r =
            ledger::readOpenInvoices(InvoiceSide::Customers, BookLayout::Dos, folder, {}, cut);
        ASSERT_EQ(r.outcome, Outcome::Done);
        EXPECT_EQ(listed(r), (QStringList{u"S1 Árvíztűrő Kft 0"_s, u"S2 Béta Bt 0"_s}))
            << (page == text::CodePage::Cp852 ? "852" : "1250");
    }
}

TEST(OpenInvoiceDueDates, AllOpenInvoicesAreListedHoweverLateTheyFallDue)
{
    TempFolder dir;
    const QString folder = dir.mkdir(u"konyv"_s);
    writeInvoices(folder, DbfWriter::Layout::Dos,
                  {{u"D1"_s, u"Alfa"_s, {2023, 1, 1}, {9999, 12, 31}, 600, {}},
                   {u"D2"_s, u"Alfa"_s, {2023, 1, 1}, {2023, 3, 1}, 500, {}}});
    // The cut-off stays at 31 December; only the overdue option changes between the two calls.
    const auto read = [&](int overdue) {
        return listed(ledger::readOpenInvoices(InvoiceSide::Customers, BookLayout::Dos, folder, {},
                                               ledger::invoiceCutOff(1, overdue, 2023, kMerldat)));
    };
    // D1 falls due at the end of the year 9999 and is still listed, so the option for all open
    // invoices sets no limit on the due date. The overdue option drops it.
    EXPECT_EQ(read(1), (QStringList{u"D1 Alfa 0"_s, u"D2 Alfa 0"_s}));
    EXPECT_EQ(read(2), QStringList{u"D2 Alfa 0"_s});
}

// --- the screen's button ---------------------------------------------------------------------

class TakeOverButton : public LedgerScreens
{
protected:
    void SetUp() override
    {
        LedgerScreens::SetUp();
        tbl::DataSession s;
        auto& ceg = s.use(programDb(), u"ceg"_s, {}, tbl::OpenMode::Shared);
        ceg.goTop();
        // The value 2 goes with the Windows-layout files written just below; a mismatch would have
        // the button look for the other kind of file.
        ceg.replace(u"ktip"_s, 2);
        state().atkonyv = m_dir.mkdir(u"konyv"_s);
        writeInvoices(state().atkonyv, DbfWriter::Layout::Windows, thisYear(false));
        writePartners(state().atkonyv);
        // A row typed by hand marks the old list: it is gone after a take-over and still there
        // when one is refused.
        append(u"vevbel"_s, {{u"vsznev"_s, u"Kézzel"_s}, {u"szamla"_s, u"K-1"_s}});
    }
    static atvevbel* openScreen()
    {
        // The take-over closes one screen and opens another, so the new one is looked up by name
        // among the visible windows. The cast relies on that name belonging to atvevbel alone.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == u"atvevbel"_s && w->isVisible())
                return static_cast<atvevbel*>(w);
        return nullptr;
    }
    TempFolder m_dir;
};

TEST_F(TakeOverButton, ReplacesTheListAndReopensTheScreenOnIt)
{
    DialogResponder r;
    // A QPointer turns null when its widget is destroyed, which is how the test sees that the old
    // screen is gone.
    QPointer<atvevbel> s = atvevbel::run(InvoiceSide::Customers);
    ASSERT_TRUE(s);
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    // A changed option marks the button; the take-over clears it.
    choose(s, u"ot"_s, 2);
    // Back to the first choice, yet the screen stays marked: any change counts, even one that ends
    // where it began.
    choose(s, u"ot"_s, 1);
    ASSERT_TRUE(s->unsynced());
    r.answer(Qt::Key_Return); // the unknown partner's warning
    click(s, u"atvetel"_s);
    // Lets the events left by the take-over run, so that the old screen's removal has happened
    // before it is checked.
    QCoreApplication::processEvents();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_TRUE(r.shown()[0].lines.value(0).endsWith(u"K99"_s))
        << r.shown()[0].lines.value(0).toStdString();
    EXPECT_FALSE(s);
    QPointer<atvevbel> again = openScreen();
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->unsynced());
    EXPECT_FALSE(state().patvalt);
    EXPECT_TRUE(state().menutilt);
    // The full amounts of I7, I4, I5 and I1, 3100 in all; payments do not reduce the gross total.
    EXPECT_EQ(again->totals().gross, tbl::Decimal(1000 + 300 + 800 + 1000));
    // The typed row went; the invoice of the unknown partner stays, also after closing.
    again->close();
    QCoreApplication::processEvents();
    // Read from the table after the screen is closed, so this is what was stored and not just what
    // the screen showed.
    EXPECT_EQ(column(u"vevbel"_s, u"vsznev"_s),
              (QStringList{u"Béta Bt"_s, u"Béta Bt"_s, u"Alfa Kft"_s, u"(K99)"_s}));
    EXPECT_FALSE(state().menutilt);
    // No dialog came up beyond those an answer was queued for.
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(TakeOverButton, WithoutTheFollowingYearThePreparationDateIsRefused)
{
    DialogResponder r;
    QPointer<atvevbel> s = atvevbel::run(InvoiceSide::Customers);
    ASSERT_TRUE(s);
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    // Picks the preparation date as the cut-off. SetUp wrote one year's folder only, so the
    // following year cannot be found.
    choose(s, u"oet"_s, 2);
    r.answer(Qt::Key_Return);
    click(s, u"atvetel"_s);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines.value(1),
              u"így a mérlegkészítés időpontjáig nem követhetők a számlák!"_s);
    ASSERT_TRUE(s);
    // The screen stays open with the focus on the option that caused the refusal.
    EXPECT_EQ(s->focusWidget(), s->findChild<DigitBox*>(u"oetbe"_s));
    EXPECT_EQ(column(u"vevbel"_s, u"vsznev"_s), QStringList{u"Kézzel"_s});
    // Cleared while the screen is open: the button reads the folder at each click, not once at
    // opening. The first message is still in shown(), so the new one is looked for at the back.
    state().atkonyv.clear();
    r.answer(Qt::Key_Return);
    click(s, u"atvetel"_s);
    EXPECT_EQ(r.shown().back().lines.value(0),
              u"Nics megadva az ügyfélnek a könyvelőprogrambeli kódja."_s);
    s->close();
    EXPECT_EQ(r.unexpected(), 0);
}

// A partner file without a mark of its code page whose names read as 852 while the client
// keeps the Windows layout: named and asked before anything is read; "Igen" reads it in 852.
TEST_F(TakeOverButton, AnUnmarkedPartnerFileOfTheOtherCodePageAsks)
{
    DbfWriter v(DbfWriter::Layout::Windows, {{u"VSZ"_s, 'C', 6}, {u"VSZNEV"_s, 'C', 30}});
    // Zero marks no code page, so only the letters can tell. The invoice file keeps its 1250 text,
    // and just the partner file is out of line.
    v.setCodePageMark(0);
    for (const auto& [code, name] : {std::pair{"K1", "Alfa Kft"}, std::pair{"K2", "Béta Bt"}})
        v.addRecord({code, text::toCodePage(QString::fromUtf8(name), text::CodePage::Cp852)});
    ASSERT_TRUE(v.write(state().atkonyv + u"vevo.dbf"_s));
    const QStringList question{
        u"A(z) vevo.dbf állomány fejléce nem jelöl kódlapot, de a szövege 852-es (DOS) "
        u"kódlapúnak látszik, a választott formátum Windows (1250-es kódlap)."_s,
        u"Átveszi az adatokat az állomány saját kódlapjával?"_s};

    DialogResponder r;
    QPointer<atvevbel> s = atvevbel::run(InvoiceSide::Customers);
    ASSERT_TRUE(s);
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    r.click(u"Nem"_s);
    click(s, u"atvetel"_s);
    QCoreApplication::processEvents();
    // The question is the only dialog. "Nem" ends the take-over before the invoices are read, so
    // no warning about K99 follows.
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines, question);
    EXPECT_EQ(column(u"vevbel"_s, u"vsznev"_s), QStringList{u"Kézzel"_s});

    // Starts the count afresh, so that the second attempt's two dialogs are counted alone.
    r.clearShown();
    // Answers are used in the order they are queued: the code page question comes first, the
    // partner warning after it.
    r.click(u"Igen"_s);
    r.answer(Qt::Key_Return); // the unknown partner's warning
    ASSERT_TRUE(s);
    click(s, u"atvetel"_s);
    QCoreApplication::processEvents();
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.shown()[0].lines, question);
    QPointer<atvevbel> again = openScreen();
    ASSERT_TRUE(again);
    again->close();
    QCoreApplication::processEvents();
    // Béta comes out whole although its é was stored in page 852, so the answer applied to the
    // partner file.
    EXPECT_EQ(column(u"vevbel"_s, u"vsznev"_s),
              (QStringList{u"Béta Bt"_s, u"Béta Bt"_s, u"Alfa Kft"_s, u"(K99)"_s}));
    EXPECT_EQ(r.unexpected(), 0);
}

// A bookkeeping file that opens but is no table is said to be damaged, by name: it is not in
// use, and closing the bookkeeping program would not help.
TEST_F(TakeOverButton, ADamagedInvoiceFileIsNamedAndChangesNothing)
{
    // Two kinds of damage: a file of no bytes, which has no header at all, and one whose bytes are
    // no table header. Both have to give the same message.
    for (const char* contents : {"", "nem tabla"}) {
        SCOPED_TRACE(contents);
        QFile f(QDir(state().atkonyv).filePath(u"kisz.dbf"_s));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contents);
        f.close();
        DialogResponder r;
        QPointer<atvevbel> s = atvevbel::run(InvoiceSide::Customers);
        ASSERT_TRUE(s);
        ASSERT_TRUE(QTest::qWaitForWindowActive(s));
        r.answer(Qt::Key_Return);
        click(s, u"atvetel"_s);
        // A single message holds both lines, the file's name and the failed take-over.
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].lines,
                  (QStringList{u"A(z) kisz.dbf állomány sérült, nem olvasható."_s,
                               u"Az átvétel sikertelen!"_s}));
        EXPECT_EQ(column(u"vevbel"_s, u"vsznev"_s), QStringList{u"Kézzel"_s});
        ASSERT_TRUE(s);
        // Closed and its events run before the next pass, so each kind of damage meets a newly
        // opened screen.
        s->close();
        QCoreApplication::processEvents();
        EXPECT_EQ(r.unexpected(), 0);
    }
}

} // namespace

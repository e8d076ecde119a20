/*
 * Turns the bookkeeping program's two DBF files, or a worksheet, into a list of accounts, and
 * writes such a list over the account table. Both readers go through their whole input first and
 * return a result with an outcome; replaceAccounts is a separate step that the caller takes with a
 * finished list. The bookkeeping path adds up forints on 128 bits and divides by 1000 only at the
 * very end. The worksheet path takes the amounts as they stand and only checks their range.
 */
#include "ledger/accounts/fokszimportcore.h"

#include "ledger/replacerows.h"
#include "platform/sheet/sheet.h"
#include "platform/table/error.h"
#include "platform/table/workarea.h"
#include "platform/text/codepage.h"
#include "platform/xbase/dbfreader.h"
#include "statements/import/adatkonv.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <optional>

using namespace Qt::StringLiterals;
using tbl::Decimal;

namespace ledger {

namespace {

// Forint sums of a large ledger may pass what a Decimal holds before they are
// divided by 1000, so they are kept in raw units (1/10000 Ft) on 128 bits.
__extension__ using Wide = __int128;

// Only trailing blanks go; a leading blank stays part of the text. The keys of the account lookup
// and the journal names are cut this way on both sides of each comparison.
QString rtrimmed(QString s)
{
    while (s.endsWith(u' '))
        s.chop(1);
    return s;
}

/// Forints in raw units to whole thousands, half away from zero; nothing when
/// the result does not fit the table.
std::optional<Decimal> thousands(Wide raw)
{
    // Half a unit is added to the magnitude, not to the signed value, because integer division
    // cuts toward zero. 1500 Ft is 15 000 000 raw, plus 5 000 000, divided by 10 000 000: 2. The
    // same steps turn -1500 Ft into -2, while 1499.9999 Ft stays at 1.
    const Wide unit = Wide(1000) * Decimal::kScale;
    const bool negative = raw < 0;
    Wide magnitude = negative ? -raw : raw;
    Wide whole = (magnitude + unit / 2) / unit;
    if (negative)
        whole = -whole;
    // The range is tested on the 128-bit value, before the cast below could cut off its upper
    // half.
    if (whole > kAmountMax || whole < kAmountMin)
        return std::nullopt;
    return Decimal((long long)whole);
}

struct BookAccount
{
    // `raw` holds the amounts in the order nytart, nykov, itart, ikov. The amount fields of
    // `account` stay 0 until the last loop of readBookkeeping fills them from it.
    ImportedAccount account;
    int record = 0;            ///< 1-based, in the account file
    std::array<Wide, 4> raw{}; ///< the four amounts in forints (raw units)
};

QString decoded(const QByteArray& bytes, BookLayout layout)
{
    return text::fromCodePage(bytes, layout == BookLayout::Dos ? text::CodePage::Cp852
                                                               : text::CodePage::Cp1250);
}

} // namespace

// Both ends belong to the range. The bookkeeping sums do not pass through here: thousands() tests
// them against the same limits.
bool amountFits(Decimal amount)
{
    return amount >= Decimal(kAmountMin) && amount <= Decimal(kAmountMax);
}

// An index outside 0 to 3 gives an empty string; readBookkeeping reports -1 when it was the level
// that could not be read.
QString amountCaption(int index)
{
    static const std::array<QString, 4> captions = {u"Nyitó T"_s, u"Nyitó K"_s, u"Egyenleg T"_s,
                                                    u"Egyenleg K"_s};
    return index >= 0 && index < 4 ? captions[size_t(index)] : QString();
}

void replaceAccounts(tbl::WorkArea& foksz, const std::vector<ImportedAccount>& accounts)
{
    replaceRows(foksz, accounts, [](const ImportedAccount& a) -> tbl::Fields {
        return {{u"fokszam"_s, a.fokszam.left(8)},
                {u"foknev"_s, a.foknev},
                {u"konyvel"_s, a.konyvel},
                {u"szint"_s, a.szint},
                {u"nytart"_s, a.nytart},
                {u"nykov"_s, a.nykov},
                {u"itart"_s, a.itart},
                {u"ikov"_s, a.ikov}};
    });
}

// --- the bookkeeping program's files ---

BookkeepingRead readBookkeeping(const QString& folder, BookLayout layout, const QString& nyn)
{
    BookkeepingRead out;
    const bool dos = layout == BookLayout::Dos;
    // Each refusal goes through here, and the accounts gathered so far are dropped, so the caller
    // does not get half a list. The return value is a copy: where more details are needed, they
    // are set on `out` afterwards and `out` itself is returned.
    auto fail = [&](BookkeepingRead::Outcome o, const QString& file, const QString& field = {}) {
        out.outcome = o;
        out.file = file;
        out.field = field;
        out.accounts.clear();
        return out;
    };
    auto unreadable = [&](const xbase::DbfReader& r, const QString& file) {
        fail(BookkeepingRead::Outcome::Unreadable, file);
        out.damaged = r.isDamaged();
        return out;
    };

    // Both files are looked up before either is opened, so a missing journal is reported even if
    // the account file turns out to be damaged.
    const std::optional<QString> accountPath = xbase::findFile(folder, u"fokszam.dbf"_s);
    if (!accountPath)
        return fail(BookkeepingRead::Outcome::NoAccountFile, u"fokszam.dbf"_s);
    const std::optional<QString> journalPath = xbase::findFile(folder, u"nt.dbf"_s);
    if (!journalPath)
        return fail(BookkeepingRead::Outcome::NoJournalFile, u"nt.dbf"_s);

    // Text in the code page each file's header names, else in the layout's.
    const auto reader = [layout] {
        return std::make_unique<xbase::DbfReader>(
            [](const QByteArray& b) { return decoded(b, BookLayout::Dos); },
            [](const QByteArray& b) { return decoded(b, BookLayout::Windows); },
            layout == BookLayout::Dos ? xbase::Layout::Dos : xbase::Layout::Windows);
    };
    const auto accountReader = reader();
    xbase::DbfReader& accounts = *accountReader;
    if (!accounts.open(*accountPath))
        return unreadable(accounts, u"fokszam.dbf"_s);
    QStringList accountFields = {u"fokszam"_s, u"foknev"_s, u"konyvel"_s, u"itart"_s, u"ikov"_s};
    // These three are read in the DOS layout alone, so a Windows file without them is accepted.
    if (dos)
        accountFields << u"szint"_s << u"nytart"_s << u"nykov"_s;
    for (const QString& f : std::as_const(accountFields)) {
        if (!accounts.hasField(f))
            return fail(BookkeepingRead::Outcome::MissingField, u"fokszam.dbf"_s, f);
    }
    const auto journalReader = reader();
    xbase::DbfReader& journal = *journalReader;
    if (!journal.open(*journalPath))
        return unreadable(journal, u"nt.dbf"_s);
    for (const QString& f : {u"naplo"_s, u"fokszam"_s, u"tk"_s, u"ossz"_s}) {
        if (!journal.hasField(f))
            return fail(BookkeepingRead::Outcome::MissingField, u"nt.dbf"_s, f);
    }

    std::vector<BookAccount> rows;
    QHash<QString, size_t> byNumber; // the first row of each number, as a seek finds it
    for (qint64 i = 0; i < accounts.recordCount(); ++i) {
        if (!accounts.read(i))
            return unreadable(accounts, u"fokszam.dbf"_s);
        if (accounts.isDeleted())
            continue;
        BookAccount b;
        b.record = int(i + 1);
        ImportedAccount& a = b.account;
        a.fokszam = rtrimmed(accounts.text(u"fokszam"_s).left(8));
        a.foknev = accounts.text(u"foknev"_s);
        a.konyvel = accounts.text(u"konyvel"_s).left(1);
        // An amount the reader cannot take (beyond the number type, asterisks)
        // is refused like one too large for the table.
        int reading = -1;
        try {
            // The level is read while `reading` is still -1, so a failure here is reported without
            // naming an amount. In the Windows layout each account gets level 2, and its opening
            // amounts start at 0 until the journal adds to them.
            a.szint = dos ? int(accounts.number(u"szint"_s).toInt64()) : 2;
            if (dos) {
                reading = 0;
                b.raw[0] = accounts.number(u"nytart"_s).raw();
                reading = 1;
                b.raw[1] = accounts.number(u"nykov"_s).raw();
            }
            reading = 2;
            b.raw[2] = accounts.number(u"itart"_s).raw();
            reading = 3;
            b.raw[3] = accounts.number(u"ikov"_s).raw();
        } catch (const tbl::Error& e) {
            // Only a number that cannot be taken becomes an outcome; other errors go on to the
            // caller.
            if (e.kind() != tbl::Error::Kind::Invalid)
                throw;
            fail(BookkeepingRead::Outcome::OutOfRange, u"fokszam.dbf"_s);
            out.row = b.record;
            out.fokszam = a.fokszam;
            out.amount = reading;
            return out;
        }
        // When a number occurs twice, the journal's items go to the first row only. The index is
        // taken before push_back, so it is the place this row is about to get.
        if (!byNumber.contains(a.fokszam))
            byNumber.insert(a.fokszam, rows.size());
        rows.push_back(std::move(b));
    }

    // The opening journal's items; other journals and unknown accounts change nothing.
    const QString opening = rtrimmed(nyn);
    for (qint64 i = 0; i < journal.recordCount(); ++i) {
        if (!journal.read(i))
            return unreadable(journal, u"nt.dbf"_s);
        if (journal.isDeleted() || rtrimmed(journal.text(u"naplo"_s)) != opening)
            continue;
        const auto it = byNumber.constFind(rtrimmed(journal.text(u"fokszam"_s)));
        if (it == byNumber.constEnd())
            continue;
        // Whatever is not exactly "T" counts as a credit item.
        const bool debit = journal.text(u"tk"_s) == u"T";
        Wide amount = 0;
        try {
            amount = journal.number(u"ossz"_s).raw();
        } catch (const tbl::Error& e) {
            if (e.kind() != tbl::Error::Kind::Invalid)
                throw;
            fail(BookkeepingRead::Outcome::OutOfRange, u"nt.dbf"_s);
            // Here the record number is the journal's, to go with the file name just set.
            out.row = int(i + 1);
            out.fokszam = rtrimmed(journal.text(u"fokszam"_s));
            out.amount = debit ? 0 : 1;
            return out;
        }
        // An item booked on a summary account is added as well but leaves no trace, since the loop
        // over the summary accounts overwrites both opening sums.
        BookAccount& b = rows[*it];
        if (debit)
            b.raw[0] += amount;
        else
            b.raw[1] += amount;
    }

    // A summary account opens with the sums of the postable accounts under it.
    // In number order the accounts that begin with a prefix lie side by side,
    // so with running sums over the sorted postable accounts each summary
    // account is two searches, whatever the size of the ledger.
    std::vector<size_t> postable;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].account.konyvel == u"1")
            postable.push_back(i);
    }
    // QString compares by code units, which keeps numbers with a common beginning together: 311,
    // 3111, 312, 38. Both searches below depend on this order.
    std::stable_sort(postable.begin(), postable.end(), [&](size_t a, size_t b) {
        return rows[a].account.fokszam < rows[b].account.fokszam;
    });
    // running[k] is the sum of the first k sorted accounts, hence one element more than there are
    // accounts. Without a postable account only the leading 0 is left and each summary account
    // opens with 0.
    std::vector<std::array<Wide, 2>> running(postable.size() + 1, {Wide(0), Wide(0)});
    for (size_t k = 0; k < postable.size(); ++k) {
        running[k + 1][0] = running[k][0] + rows[postable[k]].raw[0];
        running[k + 1][1] = running[k][1] + rows[postable[k]].raw[1];
    }
    const auto number = [&](size_t i) -> const QString& { return rows[i].account.fokszam; };
    for (BookAccount& s : rows) {
        if (s.account.konyvel != u"2")
            continue;
        // Take summary account 31 over 311, 3111, 312 and 38 with opening sums of 100, 20, 30 and
        // 5. The running sums are 0, 100, 120, 150, 155, the matches lie from 0 up to 3, and the
        // result is 150 - 0 = 150.
        const QString prefix = s.account.fokszam.trimmed();
        const auto first =
            std::lower_bound(postable.begin(), postable.end(), prefix,
                             [&](size_t i, const QString& p) { return number(i) < p; });
        // From `first` on no number is below the prefix, so those that begin with it stand in
        // front of the rest, as partition_point requires.
        const auto last = std::partition_point(
            first, postable.end(), [&](size_t i) { return number(i).startsWith(prefix); });
        const size_t from = size_t(first - postable.begin());
        const size_t to = size_t(last - postable.begin());
        // Only the opening amounts are replaced; the closing ones stay as the account file gives
        // them.
        s.raw[0] = running[to][0] - running[from][0];
        s.raw[1] = running[to][1] - running[from][1];
    }

    // Rounding waits until everything is added: three accounts opening with 400 Ft each become 0,
    // but their summary account with 1200 Ft becomes 1. A summary may therefore differ from the
    // sum of its rounded parts.
    for (BookAccount& b : rows) {
        std::array<Decimal, 4> amounts;
        for (int k = 0; k < 4; ++k) {
            const std::optional<Decimal> t = thousands(b.raw[size_t(k)]);
            if (!t) {
                // The journal may have pushed the sum over the limit, but it is the account's own
                // record that is named.
                fail(BookkeepingRead::Outcome::OutOfRange, u"fokszam.dbf"_s);
                out.row = b.record;
                out.fokszam = b.account.fokszam;
                out.amount = k;
                return out;
            }
            amounts[size_t(k)] = *t;
        }
        b.account.nytart = amounts[0];
        b.account.nykov = amounts[1];
        b.account.itart = amounts[2];
        b.account.ikov = amounts[3];
        out.accounts.push_back(std::move(b.account));
    }
    return out;
}

// --- the spreadsheet fokimp.xls ---

SheetPathCheck checkSheetPath(const QString& path)
{
    return checkSheetPath(path, u"fokimp.xls"_s);
}

SheetPathCheck checkSheetPath(const QString& path, const QString& fileName)
{
    QString p = path.trimmed().toLower();
    p.replace(u'\\', u'/');
    // The slash is part of the test, so a bare file name without a folder is refused. Lower case
    // and turned slashes let C:\Data\FOKIMP.XLS pass.
    if (!p.endsWith(u'/' + fileName))
        return SheetPathCheck::WrongName;
    // Tested after the name, so a wrong name is what gets reported when both apply. Blanks around
    // the path do not count.
    if (path.trimmed().contains(u' '))
        return SheetPathCheck::BlankInPath;
    return SheetPathCheck::Ok;
}

QString amountColumn(SheetColumns columns, int index)
{
    static const std::array<QString, 4> f = {u"C"_s, u"D"_s, u"E"_s, u"F"_s};
    static const std::array<QString, 4> fr = {u"C"_s, u"D"_s, u"I"_s, u"J"_s};
    if (index < 0 || index > 3)
        return {};
    return columns == SheetColumns::F ? f[size_t(index)] : fr[size_t(index)];
}

namespace {

int columnIndex(const QString& letter)
{
    // Works for a single capital letter: C gives 2, J gives 9. The string must not be empty, as
    // at(0) needs a character.
    return letter.at(0).unicode() - u'A';
}

QString textOf(const sheet::Cell& c)
{
    return statements::adatkonv(importCell(c), u'C').value.toString();
}

} // namespace

statements::ImportCell importCell(const sheet::Cell& c)
{
    // A cell that is neither text, number nor date goes to the conversion as monostate, the empty
    // alternative.
    if (c.isText())
        return c.text;
    if (c.isNumber() || c.isDate())
        return c.number;
    return std::monostate();
}

SheetRead readSheet(const sheet::Sheet& s, SheetColumns columns)
{
    SheetRead out;
    const bool f = columns == SheetColumns::F;
    // Tested once in front, because the loop then reads as far as G or J without asking again.
    if (s.columnCount() < (f ? 7 : 10)) {
        out.outcome = SheetRead::Outcome::TooFewColumns;
        return out;
    }
    std::array<int, 4> amountColumns;
    for (int k = 0; k < 4; ++k)
        amountColumns[size_t(k)] = columnIndex(amountColumn(columns, k));
    std::array<bool, 4> warned{};
    const Decimal large(100'000'000);

    for (int r = 1; r < s.rowCount(); ++r) {
        ImportedAccount a;
        a.fokszam = textOf(s.cell(r, 0));
        a.foknev = textOf(s.cell(r, 1));
        std::array<Decimal, 4> amounts;
        for (int k = 0; k < 4; ++k) {
            // Amounts are converted and checked before the account number is looked at. A row
            // without a number can therefore still refuse the sheet or mark a column as
            // unreadable.
            const statements::Converted c =
                statements::adatkonv(importCell(s.cell(r, amountColumns[size_t(k)])), u'N', 0);
            if (c.bad && !warned[size_t(k)]) {
                warned[size_t(k)] = true;
                out.unreadable.push_back(k);
            }
            const Decimal amount = c.value.toDecimal();
            if (!amountFits(amount)) {
                out.outcome = SheetRead::Outcome::OutOfRange;
                out.row = r + 1;
                out.amount = k;
                out.accounts.clear();
                return out;
            }
            amounts[size_t(k)] = amount;
        }
        if (a.fokszam.isEmpty())
            continue;
        a.fokszam = a.fokszam.left(8);
        // In the F layout exactly "N" in column G makes a summary account; other contents, and
        // each row of the FR layout, make a postable one.
        a.konyvel = f && textOf(s.cell(r, 6)) == u"N" ? u"2"_s : u"1"_s;
        a.nytart = amounts[0];
        a.nykov = amounts[1];
        a.itart = amounts[2];
        a.ikov = amounts[3];
        // The row is kept as it is. The flag only lets the caller point to the division by 1000
        // after the import.
        if (f && (a.itart > large || a.ikov > large))
            out.largeClosing = true;
        out.accounts.push_back(std::move(a));
    }
    return out;
}

} // namespace ledger

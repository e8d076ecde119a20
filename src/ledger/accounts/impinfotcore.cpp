/*
 * Turns a trial-balance export, given as text bytes or as a worksheet, into rows of three texts
 * and four amounts, and carries those rows through a work table to the account records made from
 * them. Both readers pass each field through store, which cuts texts to their column widths and
 * checks amounts, so a text file and a sheet are held to the same limits. The first fault ends a
 * read with its place and without rows. The work table must be filled before accounts are drawn
 * from it.
 */
#include "ledger/accounts/impinfotcore.h"

#include "platform/sheet/sheet.h"
#include "platform/table/workarea.h"
#include "platform/text/codepage.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <array>

using namespace Qt::StringLiterals;
using tbl::Decimal;

namespace ledger {

namespace {

constexpr int kColumns = 7;
constexpr int kAmountWidth = 15;
constexpr int kAmountDecimals = 2;

// The widths must match those trialTableDef gives the text columns. store cuts each value to them,
// so a longer name is shortened without a report, unlike an amount that is too large.
constexpr std::array<int, 3> kTextWidths = {1, 8, 50};

bool isTextColumn(int column)
{
    return column <= 3;
}

/// Stores one field's value into the row; false (with `out` filled) when it does not go.
bool store(TrialRow& row, int column, const QString& value, bool numeric, double number, int line,
           TrialRead& out)
{
    if (isTextColumn(column)) {
        const QString t = value.trimmed().left(kTextWidths[size_t(column - 1)]);
        (column == 1 ? row.ossz : column == 2 ? row.fszam : row.fnev) = t;
        return true;
    }
    std::optional<Decimal> amount;
    if (numeric)
        amount = statements::adatkonv(number, u'N', kAmountDecimals).value.toDecimal();
    else
        amount = trialAmount(value);
    // Clearing the rows matters to readTrialSheet, which collects them straight in out;
    // readTrialCsv collects in a list of its own and hands it over at the end.
    auto fail = [&](TrialRead::Outcome o) {
        out.outcome = o;
        out.line = line;
        out.column = column;
        out.text = numeric ? QString::number(number, 'f') : value;
        out.rows.clear();
        return false;
    };
    if (!amount)
        return fail(TrialRead::Outcome::BadNumber);
    // Rounding comes before the size test, so an amount is judged by the two decimals that are
    // stored, and one that rounds up past the width is refused.
    const Decimal d = amount->rounded(kAmountDecimals);
    if (!d.fits(kAmountWidth, kAmountDecimals))
        return fail(TrialRead::Outcome::TooLarge);
    (column == 4 ? row.tart : column == 5 ? row.kov : column == 6 ? row.etart : row.ekov) = d;
    return true;
}

/// Forints to whole thousands, half away from zero, from the exact value (dividing first
/// would round 1 499,99 up through 1,5).
Decimal thousands(Decimal forints)
{
    const std::int64_t unit = 1000 * Decimal::kScale;
    const std::int64_t raw = forints.raw();
    // A negative amount is rounded as a positive one and its sign put back, because integer
    // division cuts toward zero: 1 500,00 gives 2, -1 500,00 gives -2 and 1 499,99 gives 1.
    const std::int64_t whole = raw < 0 ? -((-raw + unit / 2) / unit) : (raw + unit / 2) / unit;
    return Decimal((long long)whole);
}

} // namespace

// A column outside 1 to 7 gives a null string.
QString trialField(int column)
{
    static const std::array<QString, kColumns> fields = {
        u"ossz"_s, u"fszam"_s, u"fnev"_s, u"tart"_s, u"kov"_s, u"etart"_s, u"ekov"_s};
    return column >= 1 && column <= kColumns ? fields[size_t(column - 1)] : QString();
}

tbl::TableDef trialTableDef()
{
    tbl::TableDef def(u"tabla"_s);
    def.text(u"ossz"_s, 1).text(u"fszam"_s, 8).text(u"fnev"_s, 50);
    // Width and decimals are the ones store tests with fits, so both places must go on using the
    // same constants.
    for (int c = 4; c <= kColumns; ++c)
        def.number(trialField(c), kAmountWidth, kAmountDecimals);
    return def;
}

std::optional<Decimal> trialAmount(const QString& text)
{
    QString s;
    s.reserve(text.size());
    for (QChar c : text) {
        // QChar::isSpace covers the no-break space too, which may stand between groups of
        // thousands.
        if (!c.isSpace())
            s += c;
    }
    if (s.isEmpty())
        return Decimal();
    static const QRegularExpression grouped(u"^[+-]?\\d{1,3}(\\.\\d{3})+(,\\d*)?$"_s);
    static const QRegularExpression plain(u"^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"_s);
    // The grouped form is tried first, so a single point followed by exactly three digits
    // separates thousands: 1.234 is 1234, while 1.23 falls to the plain form and stays 1.23. In
    // 1.234.567,89 the points go here and the comma becomes the decimal point below.
    if (grouped.match(s).hasMatch())
        s.remove(u'.');
    else if (!plain.match(s).hasMatch())
        return std::nullopt;
    if (s.startsWith(u'+'))
        s.remove(0, 1);
    s.replace(u',', u'.');
    // Both forms allow a separator with no decimals after it, so "12," has become "12." by now and
    // loses its point.
    if (s.endsWith(u'.'))
        s.chop(1);
    // More integer digits than any amount holds are no amount either.
    if (s.size() > 18)
        return std::nullopt;
    return Decimal::parse(s);
}

namespace {

bool isUtf8(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode returns a proxy that does its work when it is turned into a string, so the QString
    // has to be made before hasError can tell anything. Stateless makes a sequence cut off at the
    // end an error as well.
    const QString whole = utf8.decode(bytes);
    Q_UNUSED(whole);
    return !utf8.hasError();
}

} // namespace

bool trialCsvReadsAs852(const QByteArray& bytes)
{
    // Plain ASCII is valid UTF-8 too, so a file without accented letters ends here.
    if (isUtf8(bytes))
        return false;
    text::CodePageGuess guess;
    guess.add(bytes);
    return guess.better() == text::CodePage::Cp852;
}

TrialRead readTrialCsv(const QByteArray& bytes, text::CodePage page)
{
    TrialRead out;
    if (!bytes.contains(';')) {
        out.outcome = TrialRead::Outcome::NoSeparator;
        return out;
    }
    const bool utf8 = isUtf8(bytes);
    // Fields are decoded one by one after the split. The scan can work on bytes because
    // separators, quotes and line breaks are ASCII, and UTF-8 uses no ASCII byte inside a longer
    // character.
    const auto decoded = [utf8, page](const QByteArray& b) {
        return utf8 ? QString::fromUtf8(b) : text::fromCodePage(b, page);
    };

    std::vector<TrialRow> rows;
    std::vector<QByteArray> fields;
    QByteArray field;
    int line = 1; // the file's line on which the current row begins
    int at = 1;   // the file's line being read
    bool heading = true;
    // Ends the line: a row of seven fields, an empty line skipped, a shorter one refused.
    const auto endLine = [&]() -> bool {
        // The last field of a line has no semicolon after it, so it is added here. A line of one
        // blank field counts as empty, but ;;;;;; is a full row of seven empty fields.
        fields.push_back(field);
        field.clear();
        const bool blank = std::all_of(fields.begin(), fields.end(),
                                       [](const QByteArray& f) { return f.trimmed().isEmpty(); }) &&
                           fields.size() == 1;
        bool ok = true;
        if (blank) {
            // nothing on the line
        } else if (fields.size() < size_t(kColumns)) {
            // The count is tested before the heading is passed over, so a heading with fewer than
            // seven fields is refused too.
            out.outcome = TrialRead::Outcome::ShortRow;
            out.line = line;
            out.column = int(fields.size());
            ok = false;
        } else if (heading) {
            heading = false;
        } else {
            // Fields after the seventh are ignored.
            TrialRow row;
            for (int c = 1; c <= kColumns && ok; ++c)
                ok = store(row, c, decoded(fields[size_t(c - 1)]), false, 0, line, out);
            if (ok)
                rows.push_back(std::move(row));
        }
        fields.clear();
        return ok;
    };
    const auto quoteFault = [&](TrialRead::Outcome o, int where) {
        out.outcome = o;
        out.line = where;
        out.rows.clear();
        return out;
    };

    // A cell may stand between double quotes, as spreadsheet programs write it: inside,
    // a doubled quote is one quote, and semicolons and line breaks are part of the cell
    // (a line break as a blank, since a name is one line). Blanks around the quotes are
    // dropped; a quote inside an unquoted cell is plain text.
    enum class Cell
    {
        Start,      ///< nothing but blanks read since the last separator
        Plain,      ///< an unquoted cell
        Quoted,     ///< inside the quotes
        AfterQuote, ///< after the closing quote: only blanks may follow
    };
    Cell cell = Cell::Start;
    int quoteOpened = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char b = bytes.at(i);
        const bool lineBreak = b == '\r' || b == '\n';
        // CR LF is taken as one break, inside quotes as well, so that no line is counted twice.
        if (lineBreak && b == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
            ++i;
        if (cell == Cell::Quoted) {
            if (lineBreak) {
                field.append(' ');
                ++at;
            } else if (b != '"') {
                field.append(b);
            } else if (i + 1 < bytes.size() && bytes.at(i + 1) == '"') {
                field.append('"');
                ++i;
            } else {
                cell = Cell::AfterQuote;
            }
        } else if (lineBreak) {
            if (!endLine()) {
                out.rows.clear();
                return out;
            }
            cell = Cell::Start;
            line = ++at;
        } else if (b == ';') {
            fields.push_back(field);
            field.clear();
            cell = Cell::Start;
        } else if (cell == Cell::AfterQuote) {
            if (b != ' ' && b != '\t')
                return quoteFault(TrialRead::Outcome::TextAfterQuote, at);
        } else if (cell == Cell::Start && b == '"') {
            field.clear();
            cell = Cell::Quoted;
            quoteOpened = at;
        } else {
            // Blanks leave the state at Start, so a quote after them still opens a quoted cell and
            // the clear above drops them. In an unquoted cell they stay and are trimmed or ignored
            // by store.
            field.append(b);
            if (b != ' ' && b != '\t')
                cell = Cell::Plain;
        }
    }
    if (cell == Cell::Quoted)
        return quoteFault(TrialRead::Outcome::OpenQuote, quoteOpened);
    // The last line may lack its break. A file that ends with one has nothing pending and gives no
    // extra row.
    if ((!fields.empty() || !field.isEmpty() || cell == Cell::AfterQuote) && !endLine()) {
        out.rows.clear();
        return out;
    }
    // The end of an export holds no accounts: closing rows without a number are dropped.
    while (!rows.empty() && rows.back().fszam.isEmpty())
        rows.pop_back();
    out.rows = std::move(rows);
    return out;
}

TrialRead readTrialSheet(const sheet::Sheet& s)
{
    TrialRead out;
    // The first absent column is named: in a sheet of five columns, column 6. A sheet with no row
    // below the heading passes this test and gives Done with no rows.
    if (s.rowCount() > 1 && s.columnCount() < kColumns) {
        out.outcome = TrialRead::Outcome::TooFewColumns;
        out.line = 2;
        out.column = s.columnCount() + 1;
        return out;
    }
    for (int r = 1; r < s.rowCount(); ++r) {
        TrialRow row;
        for (int c = 1; c <= kColumns; ++c) {
            const sheet::Cell cell = s.cell(r, c - 1);
            // A date cell in an amount column is taken by its number too. The sheet is addressed
            // from 0, while store gets row and column counted from 1 for the report.
            const bool numeric = cell.isNumber() || cell.isDate();
            const QString text = isTextColumn(c)
                                     ? statements::adatkonv(importCell(cell), u'C').value.toString()
                                     : cell.text;
            if (!store(row, c, text, numeric && !isTextColumn(c), cell.number, r + 1, out))
                return out;
        }
        out.rows.push_back(std::move(row));
    }
    return out;
}

void fillTrialTable(tbl::WorkArea& tabla, const std::vector<TrialRow>& rows)
{
    tbl::Transaction tx(tabla.database());
    tabla.zap();
    for (const TrialRow& r : rows) {
        tabla.append({{u"ossz"_s, r.ossz},
                      {u"fszam"_s, r.fszam},
                      {u"fnev"_s, r.fnev},
                      {u"tart"_s, r.tart},
                      {u"kov"_s, r.kov},
                      {u"etart"_s, r.etart},
                      {u"ekov"_s, r.ekov}});
    }
    tx.commit();
    tabla.goTop();
}

std::vector<ImportedAccount> trialAccounts(tbl::WorkArea& tabla)
{
    std::vector<ImportedAccount> out;
    const QString order = tabla.order();
    // The scan needs the order in which the rows were appended, so the area's own order is put
    // aside and given back afterwards.
    tabla.setOrder({});
    tabla.scan([&](tbl::WorkArea& t) {
        ImportedAccount a;
        a.fokszam = t.text(u"fszam"_s);
        a.foknev = t.text(u"fnev"_s);
        // store has trimmed the mark and cut it to one character, so an exact comparison is
        // enough. readAccounts takes a konyvel of 2 for a summary account.
        a.konyvel = t.text(u"ossz"_s) == u"*" ? u"2"_s : u"1"_s;
        // Only the closing balances go over; tart and kov stay behind in the work table.
        a.itart = thousands(t.number(u"etart"_s));
        a.ikov = thousands(t.number(u"ekov"_s));
        out.push_back(std::move(a));
        return true;
    });
    tabla.setOrder(order);
    return out;
}

} // namespace ledger

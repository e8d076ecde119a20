/*
 * Turns tab-separated text into typed rows and appends them to a table. appendRows() gets the rows
 * from readRows(), which parses a file or takes an earlier result from its cache; parseRows()
 * splits the text and has cellValue() check each cell against its field. The first line that is
 * neither blank nor a # comment names the columns, and later ones are rows in that column order. A
 * fault in the text throws before the list is handed on, so a faulty file adds no rows.
 */
#include "database/defaultrows.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QStringDecoder>
#include <QStringTokenizer>

using tbl::Error;
using tbl::FieldDef;
using tbl::FieldType;
using tbl::Value;

namespace {

/// `line` 0: the file as a whole.
[[noreturn]] void bad(const QString& resource, int line, const QString& why)
{
    throw Error(Error::Kind::Invalid,
                line > 0 ? QStringLiteral("%1, line %2: %3").arg(resource).arg(line).arg(why)
                         : QStringLiteral("%1: %2").arg(resource, why));
}

QStringView rightTrimmed(QStringView s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ')
        --n;
    return s.left(n);
}

bool isBlankLine(QStringView line)
{
    // Only spaces count as blank: after the header, a line of bare tabs still makes a row of
    // initial values.
    for (QChar c : line)
        if (c != u' ')
            return false;
    return true;
}

/// Memo escapes: \n line break, \t tab, \\ backslash; anything else is an error.
std::optional<QString> unescaped(QStringView cell)
{
    QString out;
    out.reserve(cell.size());
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const QChar c = cell[i];
        if (c != u'\\') {
            out += c;
            continue;
        }
        // Steps onto the character after the backslash; a backslash that ends the cell has none,
        // which is an error.
        if (++i == cell.size())
            return std::nullopt;
        switch (cell[i].unicode()) {
        case u'n':
            out += u'\n';
            break;
        case u't':
            out += u'\t';
            break;
        case u'\\':
            out += u'\\';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

/// Digits after the point of a number cell: -?\d+(\.\d+)?; -1 when it is no such number.
int decimalsOf(QStringView s)
{
    qsizetype i = s.startsWith(u'-') ? 1 : 0;
    // Moves i past a run of digits and returns its length; 0 means that a required digit is
    // missing.
    const auto digits = [&] {
        const qsizetype from = i;
        while (i < s.size() && s[i] >= u'0' && s[i] <= u'9')
            ++i;
        return i - from;
    };
    if (digits() == 0)
        return -1;
    if (i == s.size())
        return 0;
    if (s[i] != u'.')
        return -1;
    ++i;
    const qsizetype after = digits();
    // The digits must reach the end of the cell: "-12.50" gives 2, while "12." and "1.2.3" give
    // -1.
    return after > 0 && i == s.size() ? int(after) : -1;
}

/// The value of one cell; an empty cell gives the field's initial value.
/// Returns an error text instead when the cell does not fit the field.
std::variant<Value, QString> cellValue(const FieldDef& f, QStringView cell)
{
    switch (f.type) {
    case FieldType::Text: {
        // Leading spaces are kept and trailing ones dropped, so a cell of spaces alone counts as
        // empty.
        const QStringView s = rightTrimmed(cell);
        if (s.isEmpty())
            return f.initialValue();
        if (s.size() > f.width)
            return QStringLiteral("%1 is wider than %2 characters").arg(f.name).arg(f.width);
        return Value(s.toString());
    }
    case FieldType::Memo: {
        const QStringView s = rightTrimmed(cell);
        if (s.isEmpty())
            return f.initialValue();
        const auto text = unescaped(s);
        if (!text)
            return QStringLiteral("bad escape in %1").arg(f.name);
        return Value(*text);
    }
    case FieldType::Number: {
        const QStringView s = cell.trimmed();
        if (s.isEmpty())
            return f.initialValue();
        const int decimals = decimalsOf(s);
        const auto d = decimals >= 0 ? tbl::Decimal::parse(s.toString()) : std::nullopt;
        if (!d)
            return QStringLiteral("%1: \"%2\" is not a number").arg(f.name, s);
        // Decimals count as written, zeros included: with 2 decimals in the field, "1.500" is
        // refused although 1.5 has only one.
        if (decimals > f.decimals || !d->fits(f.width, f.decimals))
            return QStringLiteral("%1: %2 does not fit number %3,%4")
                .arg(f.name, s)
                .arg(f.width)
                .arg(f.decimals);
        return Value(*d);
    }
    case FieldType::Date: {
        const QStringView s = cell.trimmed();
        if (s.isEmpty())
            return f.initialValue();
        const QDate d = QDate::fromString(s.toString(), QStringLiteral("yyyy.MM.dd"));
        if (!d.isValid())
            return QStringLiteral("%1: \"%2\" is not a date").arg(f.name, s);
        return Value(d);
    }
    case FieldType::Logical: {
        const QStringView s = cell.trimmed();
        if (s.isEmpty())
            return f.initialValue();
        if (s == u"T" || s == u"F")
            return Value(s == u"T");
        return QStringLiteral("%1: \"%2\" is not T or F").arg(f.name, s);
    }
    }
    return QStringLiteral("%1: unknown type").arg(f.name);
}

} // namespace

QString defaultRowsResource(const QString& table)
{
    return QStringLiteral(":/rows/") + table + QStringLiteral(".tsv");
}

namespace {

QList<tbl::Fields> parseRows(const QString& resource, const tbl::TableDef& def)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(Error::Kind::NotFound,
                    QStringLiteral("%1: %2").arg(resource, file.errorString()));
    QStringDecoder decode(QStringDecoder::Utf8);
    // The lines and cells below are views into this string, so it has to outlive the loop.
    const QString text = decode(file.readAll());
    if (decode.hasError())
        bad(resource, 0, QStringLiteral("not UTF-8"));

    QList<const FieldDef*> columns;
    QList<tbl::Fields> rows;
    QList<QStringView> cells;
    int lineNo = 0;
    for (QStringView line : QStringView(text).tokenize(u'\n')) {
        // Comments and blank lines are counted too, so the number in an error matches the line in
        // the file.
        ++lineNo;
        // With CRLF line ends the \r would otherwise stay in the last cell, where trimming spaces
        // does not remove it.
        if (line.endsWith(u'\r'))
            line.chop(1);
        // A # counts only as the very first character; a row whose first cell starts with one is
        // therefore skipped as a comment.
        if (line.startsWith(u'#') || isBlankLine(line))
            continue;
        cells.clear();
        for (const QStringView cell : line.tokenize(u'\t'))
            cells.push_back(cell);
        // While columns is empty the line is the header: its cells fix which field each later cell
        // belongs to.
        if (columns.isEmpty()) {
            QSet<QString> seen;
            for (const QStringView cell : std::as_const(cells)) {
                const QString name = cell.trimmed().toString();
                const FieldDef* f = name.isEmpty() ? nullptr : def.field(name);
                if (!f)
                    bad(resource, lineNo,
                        QStringLiteral("\"%1\" is no field of %2").arg(name, def.name));
                if (seen.contains(f->name))
                    bad(resource, lineNo, QStringLiteral("field %1 twice").arg(f->name));
                seen.insert(f->name);
                columns.push_back(f);
            }
            continue;
        }
        // More cells than columns is an error even when the extra ones are empty, such as after a
        // stray tab at the line's end.
        if (cells.size() > columns.size())
            bad(resource, lineNo,
                QStringLiteral("%1 cells, the header has %2")
                    .arg(cells.size())
                    .arg(columns.size()));
        tbl::Fields row;
        row.reserve(size_t(columns.size()));
        for (qsizetype c = 0; c < columns.size(); ++c) {
            // Missing cells at the end of a line are empty.
            const QStringView cell = c < cells.size() ? cells[c] : QStringView();
            auto v = cellValue(*columns[c], cell);
            if (const auto* why = std::get_if<QString>(&v))
                bad(resource, lineNo, *why);
            row.emplace_back(columns[c]->name, std::get<Value>(std::move(v)));
        }
        rows.push_back(std::move(row));
    }
    // An empty file ends here as well; a header without rows is accepted and gives an empty list.
    if (columns.isEmpty())
        bad(resource, 0, QStringLiteral("no header line"));
    return rows;
}

} // namespace

QList<tbl::Fields> readRows(const QString& resource, const tbl::TableDef& def)
{
    // The compiled-in files never change while the program runs: each is read
    // once for a table definition (the next client/year created takes the rows
    // from here). Files on disk are read every time.
    if (!resource.startsWith(u":/"))
        return parseRows(resource, def);
    static QMutex mutex;
    static QHash<QString, QList<tbl::Fields>> read;
    // The definition's record is part of the key, so rows checked against one definition are not
    // handed out for a different one.
    const QString key = resource + u'\n' + QString::fromUtf8(tbl::recordOf(def));
    {
        // The lock is released before parsing, so a parse does not hold up other threads. Two
        // threads that both miss may parse the same file; the later insert then replaces an equal
        // list. A parse that throws stores nothing, and the next call tries again.
        const QMutexLocker lock(&mutex);
        const auto it = read.constFind(key);
        if (it != read.constEnd())
            return *it;
    }
    QList<tbl::Fields> rows = parseRows(resource, def);
    const QMutexLocker lock(&mutex);
    read.insert(key, rows);
    return rows;
}

void appendRows(tbl::WorkArea& area, const QString& resource)
{
    // Read before the transaction starts, so a missing or faulty file throws with nothing
    // appended.
    const QList<tbl::Fields> rows = readRows(resource, area.def());
    tbl::Transaction tx(area.database());
    for (const tbl::Fields& row : rows)
        area.append(row);
    tx.commit();
}

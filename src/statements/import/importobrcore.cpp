/*
 * Picks a statement's amounts out of a filing file by fixed character positions in its lines, not
 * by walking the XML tree, and unpacks that XML from an archive with 7-Zip. The content is meant
 * to pass obrComplete() first, then obrLines() cuts it up and readObrLines() matches the pieces
 * against the import rows to fill a plan. Both readers decode the bytes as UTF-8, so they judge
 * the same text.
 */
#include "statements/import/importobrcore.h"

#include "platform/archive/sevenzip.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;
using tbl::Decimal;

namespace statements {

namespace {

const QString kOpening = u"<mezo eazon=\""_s;

/// The value of a line: the text between its first ">" and the "<" after it, read as a
/// number from its start; an empty element is 0.
Decimal valueOf(const QString& line)
{
    const qsizetype open = line.indexOf(u'>');
    if (open < 0 || open == line.size() - 1)
        return 0;
    const qsizetype close = line.indexOf(u'<', open + 1);
    const QString text = line.mid(open + 1, close < 0 ? -1 : close - open - 1);
    // Only the leading number counts: "12abc" gives 12 and "abc" gives 0. A fraction is read and
    // then rounded away, so 1250.4 becomes 1250.
    static const QRegularExpression number(u"^\\s*([-+]?\\d+(?:\\.\\d+)?)"_s);
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch())
        return 0;
    QString digits = m.captured(1);
    if (digits.startsWith(u'+'))
        digits.remove(0, 1);
    // Beyond every field, still refused by the range test.
    if (digits.size() > 16)
        return Decimal(1'000'000'000'000LL);
    const std::optional<Decimal> v = Decimal::parse(digits);
    return v ? v->rounded(0) : Decimal(0);
}

// The comparison is exact. Two suffixes lead to the current year, and an unknown one gives no
// column, which readObrLines() turns into a note.
std::optional<Column> columnOf(const QString& suffix)
{
    if (suffix == u"1_0_0"_s)
        return Column::Elozo;
    if (suffix == u"2_1_0"_s)
        return Column::Mod;
    if (suffix == u"3_2_0"_s || suffix == u"2_2_0"_s)
        return Column::Targyev;
    return std::nullopt;
}

} // namespace

ObrCodes obrCodes(Kind kind)
{
    const KindNames& n = statementDef(kind).names;
    return {n.obrAccepted, n.obrRefused};
}

QStringList obrLines(const QByteArray& content)
{
    QStringList out;
    // The views in the loop point into this string, so it must stay a named variable that outlives
    // them.
    const QString text = QString::fromUtf8(content);
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Long lines are cut into pieces of at most 254 characters: 600 gives 254, 254 and 92. The
        // test stands at the end so that an empty line still yields one empty entry.
        do {
            out << line.left(254).trimmed().toString();
            line = line.mid(qMin<qsizetype>(254, line.size()));
        } while (!line.isEmpty());
    }
    return out;
}

bool obrComplete(const QByteArray& content)
{
    // Decoded as the lines are, so the declared encoding is not looked at again.
    QXmlStreamReader xml(QString::fromUtf8(content));
    bool root = false;
    // The document is read to its end because a cut-off file shows its error only there; atEnd()
    // also turns true on an error, so the loop stops.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement)
            root = true;
    return root && !xml.hasError();
}

ObrRead readObrLines(Kind kind, const QStringList& lines, const std::vector<ImportRow>& rows)
{
    ObrRead out;
    const ObrCodes codes = obrCodes(kind);
    const bool income = isIncome(kind);
    // This has to equal the length of the prefixes built below: 13 characters of opening, the code
    // and an underscore. So 18 fits a code of 4 characters and 19 one of 5; with another length no
    // line would match.
    const qsizetype head = income ? 19 : 18;
    const qsizetype idLength = income ? 10 : 9;
    const QString accepted = kOpening + codes.accepted + u'_';
    const QString refused = kOpening + codes.refused + u'_';
    // All three columns are marked for clearing, so a row the file does not mention does not keep
    // its old amount.
    out.plan.cleared = {Column::Elozo, Column::Mod, Column::Targyev};
    bool found = false;
    for (const QString& line : lines) {
        const QString start = line.left(head);
        // One refused line anywhere discards the amounts and notes gathered so far.
        if (start.compare(refused, Qt::CaseInsensitive) == 0) {
            out.outcome = ObrRead::Outcome::Refused;
            out.plan.amounts.clear();
            out.notes.clear();
            return out;
        }
        if (start.compare(accepted, Qt::CaseInsensitive) != 0)
            continue;
        // For a balance sheet the identifier takes positions 18 to 26, position 27 is a separator
        // that is skipped, and the suffix takes 28 to 32. For an income statement these are 19 to
        // 28, 29 and 30 to 34.
        const QString id = line.mid(head, idLength);
        const QString suffix = line.mid(head + idLength + 1, 5);
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const ImportRow& r) {
            return !r.xmlId.isEmpty() && r.xmlId.compare(id.trimmed(), Qt::CaseInsensitive) == 0;
        });
        if (row == rows.end()) {
            out.notes.push_back({ObrNote::What::Id, id});
            continue;
        }
        // Set before the column and input tests, so a known row counts as found even when its
        // amount is not taken.
        found = true;
        const std::optional<Column> c = columnOf(suffix);
        if (!c) {
            out.notes.push_back({ObrNote::What::Column, suffix});
            continue;
        }
        if (row->input) // computed rows take their formula's value
            out.plan.set(row->code, *c, valueOf(line));
    }
    if (!found)
        out.outcome = ObrRead::Outcome::NothingFound;
    return out;
}

} // namespace statements

namespace statements {

Extracted extractBalanceForm(const QString& sevenZip, const QString& obrPath, const QString& folder)
{
    Extracted out;
    archive::SevenZip zip(sevenZip);
    archive::Result listed;
    const std::optional<QList<archive::Entry>> entries = zip.list(obrPath, &listed);
    if (!entries) {
        out.outcome = Extracted::Outcome::Unreadable;
        out.error = listed.error;
        return out;
    }
    // The listing is searched first so that an absent form is told apart from a failed run. The
    // path must match whole, so a copy in a subfolder does not count.
    const QString name = QString::fromUtf16(kBalanceForm);
    const auto entry = std::find_if(entries->begin(), entries->end(), [&](const archive::Entry& e) {
        return !e.isFolder && e.path == name;
    });
    if (entry == entries->end()) {
        out.outcome = Extracted::Outcome::NotInArchive;
        return out;
    }
    zip.setWorkingDirectory(folder);
    // Overwriting without asking keeps 7-Zip from waiting at a prompt, the type is given because
    // the extension is not .zip, and "--" stops a path that begins with a dash from being read as
    // a switch.
    const archive::Result r =
        zip.run({u"x"_s, u"-aoa"_s, u"-tzip"_s, u"-o"_s + folder, u"--"_s, obrPath, name});
    // The path is filled in before success is known, so callers must test the outcome before using
    // it.
    out.path = folder + u'/' + name;
    if (!r.ok) {
        out.outcome = Extracted::Outcome::Unreadable;
        out.error = r.error;
        return out;
    }
    if (!QFileInfo(out.path).isFile())
        out.outcome = Extracted::Outcome::NotInArchive;
    return out;
}

} // namespace statements

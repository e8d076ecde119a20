/*
 * Builds sound form-data files and archive listings as seeds, and feeds any input to both readers.
 * The seeds and the reading share one made-up row table, so the field ids in the seeds match the
 * rows that the reader is given. An input counts as taken when at least one statement kind accepts
 * it or the listing holds the form file at its root. A broken promise of the reader ends in
 * abort(), which a fuzzer reports as a crash.
 */
#include "obrfuzz_fixture.h"

#include "platform/archive/sevenzip.h"
#include "statements/import/importobrcore.h"

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace obrfuzz {

namespace {

using statements::Kind;

/// Rows as a statement's table gives them: input rows, computed rows, one without an id.
std::vector<statements::ImportRow> rowsOf(bool income)
{
    // Income ids have one zero more than balance ids: row 1 is 000000001A against 00000001A. Row 3
    // is the computed one.
    std::vector<statements::ImportRow> rows;
    for (int i = 1; i <= 6; ++i) {
        statements::ImportRow r;
        r.code = i;
        r.codeText = QString::number(i).rightJustified(3, u'0');
        r.xmlId = (income ? u"00000000%1A"_s : u"0000000%1A"_s).arg(i);
        r.input = i != 3;
        rows.push_back(r);
    }
    // A row without an id can have no field in the file, and the reader has to cope with it.
    statements::ImportRow none;
    none.code = 7;
    none.input = true;
    rows.push_back(none);
    return rows;
}

// Writes four fields for each row that has an id. `ends` is the line end, so one builder serves
// both LF and CR LF files.
QByteArray formData(const QString& code, bool income, const char* ends)
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    out += ends;
    out += "<nyomtatvanyok><nyomtatvany>";
    out += ends;
    out += "<mezo eazon=\"0A0001C001A\">Teszt Kft &amp; t\xC3\xA1rsa</mezo>";
    out += ends;
    const QStringList suffixes{u"1_0_0"_s, u"2_1_0"_s, u"3_2_0"_s, u"2_2_0"_s};
    const QStringList values{u"12"_s, u"-3"_s, u"+1500"_s, u"0.5"_s, u""_s, u" 77 "_s};
    // The counter runs on across rows, so the six values shift against the four suffixes: row 1
    // gets 12, -3, +1500 and 0.5, while row 2 starts with the empty value and " 77 ".
    int v = 0;
    for (const statements::ImportRow& r : rowsOf(income)) {
        if (r.xmlId.isEmpty())
            continue;
        for (const QString& s : suffixes) {
            const QString id = code + u'_' + r.xmlId + u'_' + s;
            const QString value = values[v++ % values.size()];
            // An empty value becomes a self-closing element, which the reader meets as a different
            // form of line.
            out += (value.isEmpty() ? u"<mezo eazon=\"%1\"/>"_s.arg(id)
                                    : u"<mezo eazon=\"%1\">%2</mezo>"_s.arg(id, value))
                       .toUtf8();
            out += ends;
        }
    }
    // A line longer than the read-back takes at once.
    out += "<mezo eazon=\"0A0001C002A\">" + QByteArray(300, 'x') + "</mezo>";
    out += ends;
    out += "</nyomtatvany></nyomtatvanyok>";
    out += ends;
    return out;
}

// Imitates the technical listing of 7-Zip: one "name = value" line per property and a blank line
// after each entry.
QByteArray listing(const QList<std::pair<QByteArray, bool>>& entries)
{
    QByteArray out;
    for (const auto& [path, folder] : entries) {
        out += "Path = " + path + "\n";
        out += folder ? "Folder = +\n" : "Folder = -\n";
        out += "Size = " + QByteArray::number(folder ? 0 : 2345) + "\n";
        out += "Packed Size = 812\nModified = 2024-05-31 10:11:12\n";
        out += folder ? "Attributes = D_ drwxr-xr-x\n" : "Attributes = A_ -rw-r--r--\n";
        out += "CRC = 1A2B3C4D\nEncrypted = -\nMethod = Deflate\nHost OS = FAT\n\n";
    }
    return out;
}

bool exercise(const QByteArray& bytes)
{
    bool taken = false;
    // The input is split once, and the same lines are then read as every statement kind.
    const QStringList lines = statements::obrLines(bytes);
    for (const QString& l : lines) {
        if (l.size() > 254)
            std::abort(); // the read-back promises lines of at most 254 characters
    }
    for (Kind k : {Kind::BalanceA, Kind::BalanceB, Kind::BalanceM, Kind::IncomeO, Kind::IncomeF,
                   Kind::IncomeM}) {
        const std::vector<statements::ImportRow> rows = rowsOf(statements::isIncome(k));
        const statements::ObrRead r = statements::readObrLines(k, lines, rows);
        if (r.outcome == statements::ObrRead::Outcome::Refused && !r.plan.amounts.empty())
            std::abort(); // a refused form takes nothing
        // The read is done before this test, so a kind that accepts the input does not keep the
        // later kinds from being tried.
        taken = taken || r.outcome == statements::ObrRead::Outcome::Ok;
    }
    // The same bytes are read again as a listing, whatever the form reader made of them.
    const QList<archive::Entry> entries = archive::parseListing(bytes);
    for (const archive::Entry& e : entries) {
        (void)archive::isSafeEntryPath(e.path);
        // The path check above is run only to see that it survives the input. What counts is a
        // file, not a folder, whose whole path is the form's name.
        taken = taken || (!e.isFolder && e.path == QString::fromUtf16(statements::kBalanceForm));
    }
    return taken;
}

} // namespace

fuzz::Target target()
{
    fuzz::Target t;
    // The seed test compares the outcomes by position, so a seed added or moved here needs the
    // same change there. The fourth seed puts an extra LF before each CR LF, giving blank lines
    // and mixed ends. In the last one the name occurs only in a subfolder, as a folder and above
    // the root, so none counts.
    t.seeds << formData(u"M_51"_s, false, "\r\n") << formData(u"Ek_59"_s, true, "\n")
            << formData(u"M_31"_s, false, "\r\n") // the simplified form: refused
            << formData(u"Ek_61"_s, true, "\r\n").replace("\r\n", "\n\r\n")
            << listing({{"BalanceForm.xml", false},
                        {"csatolmanyok", true},
                        {"csatolmanyok/beszamolo.pdf", false}})
            << listing({{"alk/BalanceForm.xml", false},
                        {"BalanceForm.xml", true},
                        {"../BalanceForm.xml", false}});
    // Tokens that matter to the readers, with bytes that are not UTF-8 and a number too long for
    // 64 bits. The zero byte needs the counted constructor, as a literal would end before it.
    t.pieces << "<mezo eazon=\""
             << "M_51_"
             << "M_28_"
             << "Ek_59_"
             << "Ek_38_"
             << "0000001A"
             << "_1_0_0\">"
             << "_2_1_0\">"
             << "_3_2_0\">"
             << "</mezo>"
             << "\"/>"
             << "\r\n"
             << "\n"
             << "\r"
             << "\xC3\xA1"
             << "\xFF" << QByteArray(1, '\0') << ">-"
             << ">+"
             << "99999999999999999999"
             << ".5"
             << "Path = "
             << "Folder = +"
             << "Folder = -"
             << "Attributes = D"
             << "Size = "
             << "BalanceForm.xml";
    t.exercise = exercise;
    return t;
}

} // namespace obrfuzz

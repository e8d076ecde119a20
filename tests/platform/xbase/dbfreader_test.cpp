/*
 * Tests DbfReader on tables that DbfWriter has just put into a temporary folder, so the expected
 * contents are the ones each test supplied. Sound tables show how values, blanks, deleted records
 * and the choice of text decoder come out; others are altered as raw bytes before they are opened,
 * to show what is refused. The usual order is write, open, read a record by its zero-based index,
 * then ask for fields by name. Refusal comes at three levels: open() for the file, read() for one
 * record, and a thrown tbl::Error for one value.
 */
#include "platform/xbase/dbfreader.h"

#include "platform/table/error.h"

#include "dbfwriter.h"
#include "tempfolder.h"

#include <QFile>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using xbase::DbfReader;

namespace {

// The decoder for tests where the page does not matter: Latin-1 maps each byte to the character of
// the same number, so no byte is lost or merged.
QString latin1(const QByteArray& b)
{
    return QString::fromLatin1(b);
}

QList<DbfWriter::Field> ledgerFields()
{
    return {{"FOKSZAM", 'C', 8}, {"FOKNEV", 'C', 50}, {"NYTART", 'N', 14, 2}, {"DATUM", 'D', 8},
            {"KONYVEL", 'L', 1}, {"MEGJ", 'M', 0},    {"DB", 'I', 4},         {"ARF", 'Y', 8}};
}

} // namespace

// Both layouts: fields, values, the deleted flag and memo text read back.
TEST(DbfReader, ReadsBothLayouts)
{
    for (auto layout : {DbfWriter::Layout::Dos, DbfWriter::Layout::Windows}) {
        SCOPED_TRACE(layout == DbfWriter::Layout::Dos ? "dos" : "windows");
        // A new folder for each layout, so the second table cannot pick up the memo file of the
        // first.
        TempFolder dir;
        DbfWriter w(layout, ledgerFields());
        w.addRecord(
            {"311", "Vevok", "-1234.50", "20231231", "T", "first memo\r\nline 2", "42", "385.25"});
        // The second argument marks the record as deleted. read() still delivers it with all its
        // values, and it is up to the caller to ask isDeleted().
        w.addRecord({"454", "Szallitok", "", "", "F", "", "-7", "0"}, true);
        w.addRecord({"9", "", "12", "20240105", "F", "", "0", "-1.5"});
        ASSERT_TRUE(w.write(dir.file("FOKSZAM.DBF")));

        DbfReader r(latin1);
        ASSERT_TRUE(r.open(dir.file("FOKSZAM.DBF"))) << r.errorString().toStdString();
        EXPECT_EQ(r.recordCount(), 3);
        EXPECT_EQ(r.fields().size(), 8);
        // Field names are found in any case. An unknown name is harmless in hasField() and
        // fieldType(), which answer false and 0, but value() throws for it, as the end of the loop
        // shows.
        EXPECT_TRUE(r.hasField("fokszam"));
        EXPECT_TRUE(r.hasField("FokNev"));
        EXPECT_FALSE(r.hasField("nincs"));
        EXPECT_EQ(r.fieldType("nytart"), 'N');
        EXPECT_EQ(r.fieldType("megj"), 'M');
        EXPECT_EQ(r.fieldType("nincs"), 0);
        // No mark was set on the writer, so the header carries the one that goes with its layout.
        EXPECT_EQ(r.codePageMark(), layout == DbfWriter::Layout::Dos ? 0x64 : 0xC8);

        ASSERT_TRUE(r.read(0));
        EXPECT_FALSE(r.isDeleted());
        EXPECT_EQ(r.text("fokszam"), "311");
        EXPECT_EQ(r.number("nytart"), *tbl::Decimal::parse("-1234.5"));
        EXPECT_EQ(r.date("datum"), QDate(2023, 12, 31));
        EXPECT_TRUE(r.logical("konyvel"));
        EXPECT_EQ(r.text("megj"), "first memo\r\nline 2");
        EXPECT_EQ(r.number("db"), tbl::Decimal(42));
        EXPECT_EQ(r.number("arf"), *tbl::Decimal::parse("385.25"));

        ASSERT_TRUE(r.read(1));
        EXPECT_TRUE(r.isDeleted());
        EXPECT_EQ(r.number("nytart"), tbl::Decimal(0)); // blank number
        EXPECT_FALSE(r.date("datum").isValid());        // empty date
        EXPECT_EQ(r.text("megj"), "");
        EXPECT_EQ(r.number("db"), tbl::Decimal(-7));

        ASSERT_TRUE(r.read(2));
        EXPECT_EQ(r.number("arf"), *tbl::Decimal::parse("-1.5"));
        // The table has three records, so index 3 is the first past the end. read() answers false
        // there and does not throw.
        EXPECT_FALSE(r.read(3));
        EXPECT_THROW(r.value("nincs"), tbl::Error);
    }
}

// A number field that holds something other than a number, or one beyond the
// number type, must not read as 0: a take-over would store a wrong amount silently.
TEST(DbfReader, UnreadableNumberIsRefusedNotZero)
{
    TempFolder dir;
    DbfWriter w(DbfWriter::Layout::Dos, {{"OSSZ", 'N', 20, 2}});
    // Each value fills the 20 characters of the field, so the record holds these very bytes: a
    // number that fits, seventeen nines that do not, the asterisks xBase programs leave for a
    // number too wide for its field, and blanks.
    w.addRecord({"        999999999.99"});
    w.addRecord({"  99999999999999999."});
    w.addRecord({"********************"});
    w.addRecord({"                    "});
    ASSERT_TRUE(w.write(dir.file("nt.dbf")));
    DbfReader r(latin1);
    ASSERT_TRUE(r.open(dir.file("nt.dbf"))) << r.errorString().toStdString();

    ASSERT_TRUE(r.read(0));
    EXPECT_EQ(r.number("ossz"), *tbl::Decimal::parse("999999999.99"));
    for (int record : {1, 2}) {
        SCOPED_TRACE(record);
        // The record itself reads; it is the request for the number that fails.
        ASSERT_TRUE(r.read(record));
        // A try block and not EXPECT_THROW, because the kind and the message of the error are
        // checked as well.
        try {
            r.number("ossz");
            ADD_FAILURE() << "read as a number";
        } catch (const tbl::Error& e) {
            EXPECT_EQ(e.kind(), tbl::Error::Kind::Invalid);
            // The message counts records from one while read() counts from zero, so index 1 is
            // reported as record 2.
            EXPECT_TRUE(e.message().contains(QStringLiteral("record %1").arg(record + 1)));
        }
    }
    ASSERT_TRUE(r.read(3));
    // A field of blanks is an empty one and does give 0, unlike the two before it.
    EXPECT_EQ(r.number("ossz"), tbl::Decimal(0));
}

// The decoder receives the raw bytes of text and memo fields.
TEST(DbfReader, TextGoesThroughTheDecoder)
{
    TempFolder dir;
    DbfWriter w(DbfWriter::Layout::Dos, {{"NEV", 'C', 10}, {"M", 'M', 0}});
    w.addRecord({QByteArray("\x8B\xFB"), QByteArray("\x8A")});
    ASSERT_TRUE(w.write(dir.file("cegek.dbf")));
    QList<QByteArray> seen;
    DbfReader r([&](const QByteArray& b) {
        seen.push_back(b);
        // Answering with the length shows that padding is gone before decoding: NEV is ten
        // characters wide, yet the decoder gets the two bytes that were written.
        return QString::number(b.size());
    });
    ASSERT_TRUE(r.open(dir.file("cegek.dbf")));
    ASSERT_TRUE(r.read(0));
    EXPECT_EQ(r.text("nev"), "2");
    EXPECT_EQ(r.text("m"), "1");
    // The exact list also shows that each of the two texts was decoded once in all, with no extra
    // calls from open() or read().
    EXPECT_EQ(seen, (QList<QByteArray>{"\x8B\xFB", "\x8A"}));
}

// Text whose letters read alike in both pages follows the code page the header names,
// whatever layout was chosen; an unmarked header leaves the chosen one.
TEST(DbfReader, TextFollowsTheCodePageTheHeaderNames)
{
    struct Case
    {
        int mark;
        xbase::Layout chosen;
        const char* decodedBy;
        std::optional<xbase::Layout> marked;
    };
    // The mark wins even against the opposite choice, as in the row with 0x64 and Windows chosen.
    // Where it names no known page, `marked` stays empty and `chosen` decides.
    const Case cases[] = {
        {0x64, xbase::Layout::Dos, "dos", xbase::Layout::Dos},
        {0x64, xbase::Layout::Windows, "dos", xbase::Layout::Dos},
        {0xC8, xbase::Layout::Dos, "windows", xbase::Layout::Windows},
        {0xC8, xbase::Layout::Windows, "windows", xbase::Layout::Windows},
        {0x03, xbase::Layout::Dos, "windows", xbase::Layout::Windows},
        {0x57, xbase::Layout::Windows, "windows", xbase::Layout::Windows},
        {0x58, xbase::Layout::Dos, "windows", xbase::Layout::Windows},
        {0x00, xbase::Layout::Dos, "dos", std::nullopt},
        {0x00, xbase::Layout::Windows, "windows", std::nullopt},
        {0x65, xbase::Layout::Windows, "windows", std::nullopt}, // another page: unknown
        {0x1F, xbase::Layout::Windows, "dos", xbase::Layout::Dos},
        {0x22, xbase::Layout::Dos, "dos", xbase::Layout::Dos},
    };
    TempFolder dir;
    for (const Case& c : cases) {
        // The writer's layout is the same for each row, so the structure of the file cannot be
        // what selects the decoder.
        DbfWriter w(DbfWriter::Layout::Dos, {{"NEV", 'C', 10}, {"M", 'M', 0}});
        w.setCodePageMark(c.mark);
        // NEV holds plain ASCII, which tells nothing about the page. The byte 0xA2 stands in the
        // memo, and only character fields are judged by their letters, so the mark is left to
        // decide.
        w.addRecord({QByteArray("Kovacs"), QByteArray("F\xA2")});
        ASSERT_TRUE(w.write(dir.file("cegek.dbf")));
        // Makes a decoder that puts its own name before the text, so the result tells which of the
        // two was used.
        const auto by = [](const char* name) {
            return [name](const QByteArray& b) { return QString::fromLatin1(name) + latin1(b); };
        };
        DbfReader r(by("dos"), by("windows"), c.chosen);
        ASSERT_TRUE(r.open(dir.file("cegek.dbf"))) << c.mark;
        EXPECT_EQ(r.codePageEvidence().marked, c.marked) << c.mark;
        ASSERT_TRUE(r.read(0));
        EXPECT_EQ(r.text("nev"), QString::fromLatin1(c.decodedBy) + latin1("Kovacs")) << c.mark;
        EXPECT_EQ(r.text("m"), QString::fromLatin1(c.decodedBy) + latin1("F\xA2")) << c.mark;
    }
}

// The letters of the character fields tell the page, whatever the mark says: Hungarian letters
// in one page are box drawing, symbols or other letters in the other.
TEST(DbfReader, TextIsReadInThePageItsLettersReadAs)
{
    struct Case
    {
        const char* what;
        int mark;
        xbase::Layout chosen;
        QList<QByteArray> names;
        // Empty when the letters do not settle the page.
        std::optional<xbase::Layout> byText;
        const char* decodedBy;
    };
    // "Kovács Éva", "Főkönyvelő Ügyfél" in 852 and in 1250; "Élő" reads "Élő" in both.
    const QList<QByteArray> dos{"Kov\xA0"
                                "cs \x90va",
                                "F\x8Bk\x94nyvel\x8B \x9Agyf\x82l"};
    // The literals are split where a hex digit follows an escape: joined up, \xE1 and the c of
    // "cs" would be read as one longer escape.
    const QList<QByteArray> windows{"Kov\xE1"
                                    "cs \xC9va",
                                    "F\xF5k\xF6nyvel\xF5 \xDCgyf\xE9l"};
    // Three rules apply in turn: letters that make sense in one page only, then a known mark, then
    // the chosen layout. "852 marked, 1250 text" is settled by the first, "852 marked, plain text"
    // by the second and "plain text" by the third.
    const Case cases[] = {
        {"no mark, 1250 text, DOS chosen", 0, xbase::Layout::Dos, windows, xbase::Layout::Windows,
         "windows"},
        {"no mark, 852 text, Windows chosen", 0, xbase::Layout::Windows, dos, xbase::Layout::Dos,
         "dos"},
        {"no mark, 852 text, DOS chosen", 0, xbase::Layout::Dos, dos, xbase::Layout::Dos, "dos"},
        {"an unknown mark, 1250 text", 0x26, xbase::Layout::Dos, windows, xbase::Layout::Windows,
         "windows"},
        {"plain text", 0, xbase::Layout::Windows, {"Kovacs", "Fokonyv"}, std::nullopt, "windows"},
        // One É of 1250 (C9), a box corner in 852, is enough.
        {"a single letter",
         0,
         xbase::Layout::Dos,
         {"\xC9", "Nagy"},
         xbase::Layout::Windows,
         "windows"},
        // Ö of 1250 is Í of 852: a letter in both tells nothing.
        {"a letter of both pages", 0, xbase::Layout::Dos, {"\xD6", "Nagy"}, std::nullopt, "dos"},
        // The letters are judged whatever the mark says: a file marked 852 whose letters are
        // 1250's is read in 1250; one whose letters agree with its mark in its mark's page,
        // and so is one whose letters tell nothing.
        {"852 marked, 1250 text", 0x64, xbase::Layout::Dos, windows, xbase::Layout::Windows,
         "windows"},
        {"1250 marked, 852 text", 0xC8, xbase::Layout::Windows, dos, xbase::Layout::Dos, "dos"},
        {"852 marked, 852 text", 0x64, xbase::Layout::Windows, dos, xbase::Layout::Dos, "dos"},
        {"852 marked, plain text",
         0x64,
         xbase::Layout::Windows,
         {"Kovacs", "Fokonyv"},
         std::nullopt,
         "dos"},
    };
    TempFolder dir;
    for (const Case& c : cases) {
        DbfWriter w(DbfWriter::Layout::Dos, {{"NEV", 'C', 12}, {"CIM", 'C', 20}, {"N", 'N', 5}});
        w.setCodePageMark(c.mark);
        // Plain ASCII comes first, so the telling letters are found only by looking beyond the
        // first record.
        w.addRecord({"Nagy", "Pest", "1"});
        w.addRecord({c.names.at(0), c.names.at(1), "2"});
        ASSERT_TRUE(w.write(dir.file("cegek.dbf"))) << c.what;
        // Judges the file by itself, before a reader exists; the evidence of the opened reader is
        // checked at the end of the loop.
        const std::optional<xbase::CodePageEvidence> e =
            xbase::codePageEvidence(dir.file("cegek.dbf"));
        ASSERT_TRUE(e) << c.what;
        EXPECT_EQ(e->mark, c.mark) << c.what;
        EXPECT_EQ(e->byText, c.byText) << c.what;
        // 0x26 is the one mark in this table that is present but names no known page. A mark of 0
        // means there is none, which is not the same as unknown.
        EXPECT_EQ(e->unknownMark(), c.mark == 0x26) << c.what;
        const auto by = [](const char* name) {
            return [name](const QByteArray& b) { return QString::fromLatin1(name) + latin1(b); };
        };
        DbfReader r(by("dos"), by("windows"), c.chosen);
        ASSERT_TRUE(r.open(dir.file("cegek.dbf"))) << c.what;
        ASSERT_TRUE(r.read(1));
        EXPECT_EQ(r.text("nev"), QString::fromLatin1(c.decodedBy) + latin1(c.names.at(0)))
            << c.what;
        // reading() turns the evidence into a layout, with the chosen one to fall back on. It has
        // to agree with the decoder that text() really used, or a caller would be told the wrong
        // page.
        EXPECT_EQ(r.codePageEvidence().reading(c.chosen), QString::fromLatin1(c.decodedBy) == u"dos"
                                                              ? xbase::Layout::Dos
                                                              : xbase::Layout::Windows)
            << c.what;
    }
}

TEST(DbfReader, FindsFilesIgnoringCase)
{
    TempFolder dir;
    DbfWriter w(DbfWriter::Layout::Dos, {{"A", 'C', 1}});
    ASSERT_TRUE(w.write(dir.file("CEGEK.DBF")));
    const auto found = xbase::findFile(dir.path(), "cegek.dbf");
    ASSERT_TRUE(found.has_value());
    // The path carries the name as it stands on disk and not as it was asked for; on a
    // case-sensitive file system only that one can be opened.
    EXPECT_TRUE(found->endsWith("CEGEK.DBF"));
    EXPECT_FALSE(xbase::findFile(dir.path(), "fokszam.dbf").has_value());
    // A folder that does not exist gives no result, the same as a file that is not there.
    EXPECT_FALSE(xbase::findFile(dir.path() + "nincs/", "cegek.dbf").has_value());
}

TEST(DbfReader, RefusesWhatIsNoTable)
{
    TempFolder dir;
    QFile f(dir.file("rossz.dbf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Eighteen bytes, fewer than the 32 of the fixed header.
    f.write("not a table at all");
    // Closed first, so the buffered bytes are on disk when the reader looks.
    f.close();
    QFile empty(dir.file("ures.dbf"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    // One reader makes all four attempts, so each open() has to set isDamaged() anew: after two
    // damaged files it must go back to false for the missing one.
    DbfReader r(latin1);
    EXPECT_FALSE(r.open(dir.file("rossz.dbf")));
    EXPECT_FALSE(r.errorString().isEmpty());
    EXPECT_TRUE(r.isDamaged());
    EXPECT_FALSE(r.open(dir.file("ures.dbf")));
    EXPECT_TRUE(r.isDamaged());
    // A file that cannot be opened at all is not said to be damaged: it may be held.
    EXPECT_FALSE(r.open(dir.file("nincs.dbf")));
    EXPECT_FALSE(r.isDamaged());
    EXPECT_FALSE(r.open(dir.path()));
    EXPECT_FALSE(r.isDamaged());
}

namespace {

// A missing file gives an empty array too, which the tests below take to mean that there is no
// memo file.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncates, so a shortened table keeps no tail of the old one. A failed ASSERT_TRUE leaves only
// this helper; the calling test runs on, marked as failed.
void overwrite(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Where a field descriptor keeps its width.
constexpr int widthAt(int field)
{
    // Past the 32-byte header and the descriptors before it, at offset 16 of its own: field 1
    // gives 32 + 32 + 16 = 80.
    return 32 + 32 * field + 16;
}

} // namespace

// A header that does not fit the records is refused before any record is
// read: binary fields narrower than their values (which were read past the
// record), widths that do not add up to the record (which shifted values into
// the next field), a missing terminator, lengths and counts past the file.
TEST(DbfReader, RefusesInconsistentHeaders)
{
    struct Case
    {
        const char* name;
        QList<DbfWriter::Field> fields;
        // Edits the bytes of a sound table. It is empty when the field list itself is the fault,
        // and the test then expects the file to be refused as written.
        std::function<void(QByteArray& dbf, QByteArray& memo)> damage;
        DbfWriter::Layout layout = DbfWriter::Layout::Dos;
    };
    // The deleted flag and the widths 3, 4 and 20 make a record of 28 bytes. The rows below upset
    // that sum: a first width of 2 gives 27, a last width of 21 gives 29, and a record length of
    // 27 is one short.
    const QList<DbfWriter::Field> cegek{{"VKOD", 'C', 3}, {"IRSZAM", 'C', 4}, {"HELYSEG", 'C', 20}};
    const std::nullptr_t none = nullptr; // the writer itself wrote the fault
    // With the three fields of `cegek` the terminator is at 32 + 3 * 32 = 128, so a header length
    // of 128 ends just before it. Two records are written, so a count of 3 runs past the file.
    const QList<Case> cases{
        {"integer of 2 bytes", {{"KOD", 'C', 3}, {"DB", 'I', 2}}, none},
        {"currency of 4 bytes", {{"KOD", 'C', 3}, {"ARF", 'Y', 4}}, none},
        {"date-time of 4 bytes", {{"IDO", 'T', 4}, {"KOD", 'C', 3}}, none},
        {"date of 6 bytes", {{"KOD", 'C', 3}, {"DATUM", 'D', 6}}, none},
        {"logical of 2 bytes", {{"JEL", 'L', 2}}, none},
        {"text of no bytes", {{"KOD", 'C', 3}, {"NEV", 'C', 0}}, none},
        {"integer in the windows layout", {{"DB", 'I', 1}}, none, DbfWriter::Layout::Windows},
        {"widths short of the record", cegek,
         [](QByteArray& d, QByteArray&) { d[widthAt(1)] = 1; }},
        {"widths short by one", cegek, [](QByteArray& d, QByteArray&) { d[widthAt(0)] = 2; }},
        {"widths past the record", cegek, [](QByteArray& d, QByteArray&) { d[widthAt(2)] = 21; }},
        {"record length one short", cegek,
         [](QByteArray& d, QByteArray&) { qToLittleEndian<quint16>(27, d.data() + 10); }},
        {"terminator missing", cegek, [](QByteArray& d, QByteArray&) { d[32 + 3 * 32] = ' '; }},
        {"terminator missing, windows layout", cegek,
         [](QByteArray& d, QByteArray&) { d[32 + 3 * 32] = '\0'; }, DbfWriter::Layout::Windows},
        {"header cut before the terminator", cegek,
         [](QByteArray& d, QByteArray&) { qToLittleEndian<quint16>(32 + 3 * 32, d.data() + 8); }},
        {"header longer than the file", cegek,
         [](QByteArray& d, QByteArray&) { qToLittleEndian<quint16>(60000, d.data() + 8); }},
        {"more records than the file holds", cegek,
         [](QByteArray& d, QByteArray&) { qToLittleEndian<quint32>(3, d.data() + 4); }},
        {"last record cut", cegek, [](QByteArray& d, QByteArray&) { d.chop(5); }},
        {"memo file missing",
         {{"KOD", 'C', 3}, {"MEGJ", 'M', 0}},
         [](QByteArray&, QByteArray& m) { m.clear(); }},
        {"memo file without its header",
         {{"KOD", 'C', 3}, {"MEGJ", 'M', 0}},
         [](QByteArray&, QByteArray& m) { m = "xy"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        DbfWriter w(c.layout, c.fields);
        w.addRecord({"001", "1001", "Budapest", "", ""});
        w.addRecord({"002", "6720", "Szeged", "", ""});
        ASSERT_TRUE(w.write(dir.file("cegek.dbf")));
        DbfReader sound(latin1);
        // A row with a damage function must start from a table that opens, or the refusal below
        // would prove nothing about the damage.
        EXPECT_EQ(sound.open(dir.file("cegek.dbf")), bool(c.damage));
        // Closed before the file is rewritten, so no reader holds it while its bytes change.
        sound.close();

        QByteArray dbf = bytesOf(dir.file("cegek.dbf"));
        QByteArray memo = bytesOf(dir.file("cegek.fpt"));
        if (c.damage)
            c.damage(dbf, memo);
        overwrite(dir.file("cegek.dbf"), dbf);
        // An emptied memo means no file at all and not a file of zero bytes. The row "memo file
        // missing" relies on this: its function only clears the array.
        if (memo.isEmpty())
            QFile::remove(dir.file("cegek.fpt"));
        else
            overwrite(dir.file("cegek.fpt"), memo);

        DbfReader r(latin1);
        EXPECT_FALSE(r.open(dir.file("cegek.dbf")));
        EXPECT_FALSE(r.errorString().isEmpty());
        EXPECT_TRUE(r.isDamaged());
        // A refusal leaves the reader empty, with no fields and no records taken from a header
        // that failed its checks, and read() answers false.
        EXPECT_TRUE(r.fields().isEmpty());
        EXPECT_EQ(r.recordCount(), 0);
        EXPECT_FALSE(r.read(0));
    }
}

// Memo pointers are checked against the memo file as each record is read: a
// record pointing outside it is not read, the others are.
TEST(DbfReader, RefusesRecordsWithMemoPointersOutsideTheMemoFile)
{
    for (auto layout : {DbfWriter::Layout::Dos, DbfWriter::Layout::Windows}) {
        SCOPED_TRACE(layout == DbfWriter::Layout::Dos ? "dos" : "windows");
        TempFolder dir;
        DbfWriter w(layout, {{"KOD", 'C', 3}, {"MEGJ", 'M', 0}});
        // Each record has a memo of its own. The first stays as written, to show that the table
        // still works, and the other four are spoilt in different ways.
        for (const char* kod : {"001", "002", "003", "004", "005"})
            w.addRecord({kod, "megjegyzes"});
        ASSERT_TRUE(w.write(dir.file("t.dbf")));
        QByteArray dbf = bytesOf(dir.file("t.dbf"));
        QByteArray memo = bytesOf(dir.file("t.fpt"));
        // The header length at offset 8 is also where the first record starts; the record length
        // follows at 10.
        const int header = qFromLittleEndian<quint16>(dbf.constData() + 8);
        const int recLen = qFromLittleEndian<quint16>(dbf.constData() + 10);
        auto blockOf = [&](int record) {
            // The + 4 passes the deleted flag and the three characters of KOD to reach the memo
            // pointer.
            const char* at = dbf.constData() + header + record * recLen + 4;
            return layout == DbfWriter::Layout::Windows
                       ? qFromLittleEndian<quint32>(at)
                       : quint32(QByteArray(at, 10).trimmed().toUInt());
        };
        // Writes the pointer in the form blockOf() reads. In the DOS layout exactly ten characters
        // are copied, so the record keeps its length; the largest value used, 2147483647, has just
        // ten digits.
        auto point = [&](int record, quint32 block) {
            char* at = dbf.data() + header + record * recLen + 4;
            if (layout == DbfWriter::Layout::Windows)
                qToLittleEndian<quint32>(block, at);
            else
                memcpy(at, QByteArray::number(block).rightJustified(10, ' ').constData(), 10);
        };
        // Blocks of 64 bytes are numbered from the start of the file, so the count itself is the
        // first number past the last whole block.
        const quint32 blocks = quint32(memo.size() / 64);
        point(1, blocks);     // just past the end
        // The memo header takes 512 bytes, which is blocks 0 to 7.
        point(2, 1);          // into the memo file's header
        point(3, 0x7fffffff); // far away
        // The memo of the last record claims more than the file holds.
        qToBigEndian<quint32>(quint32(memo.size()), memo.data() + blockOf(4) * 64 + 4);
        overwrite(dir.file("t.dbf"), dbf);
        overwrite(dir.file("t.fpt"), memo);

        DbfReader r(latin1);
        ASSERT_TRUE(r.open(dir.file("t.dbf"))) << r.errorString().toStdString();
        ASSERT_TRUE(r.read(0));
        EXPECT_EQ(r.text("megj"), "megjegyzes");
        for (int i = 1; i <= 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_FALSE(r.read(i));
            EXPECT_TRUE(r.isDamaged());
            // Record 0 was read before, so blank answers show that a refused read() leaves no
            // values of an earlier record behind. KOD is blank too, though its own bytes are
            // intact.
            EXPECT_EQ(r.text("megj"), "");
            EXPECT_EQ(r.text("kod"), "");
        }
    }
}

// Date-time fields read back whole.
TEST(DbfReader, ReadsDateTimes)
{
    TempFolder dir;
    DbfWriter w(DbfWriter::Layout::Windows, {{"IDO", 'T', 8}, {"KOD", 'C', 3}});
    w.addRecord({"20231231235959", "001"});
    w.addRecord({"", "002"});
    ASSERT_TRUE(w.write(dir.file("t.dbf")));
    DbfReader r(latin1);
    ASSERT_TRUE(r.open(dir.file("t.dbf")));
    ASSERT_TRUE(r.read(0));
    EXPECT_EQ(r.dateTime("ido"), QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59)));
    // date() works on a date-time field as well and gives its day.
    EXPECT_EQ(r.date("ido"), QDate(2023, 12, 31));
    // KOD lies behind the eight binary bytes, so it reads correctly only if the date-time field is
    // given its full width.
    EXPECT_EQ(r.text("kod"), "001");
    ASSERT_TRUE(r.read(1));
    // An empty date-time comes back as an invalid QDateTime and not as an error; the record still
    // reads, and so does the field after it.
    EXPECT_FALSE(r.dateTime("ido").isValid());
    EXPECT_EQ(r.text("kod"), "002");
}

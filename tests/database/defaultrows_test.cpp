/*
 * Tests reading tab-separated row files into typed values and appending those rows to a table.
 * Each test writes its content to a fresh file in a temporary folder, and the reader interprets
 * the cells by the field types, widths and defaults of one small sample table. The first tests
 * look at the returned rows, the middle ones at the kind and text of the error for bad input. The
 * last two go through a real database and work area, where a file is stored whole or not at all.
 */
#include "database/defaultrows.h"

#include "tempfolder.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace tbl;

namespace {

// Gives every field except kod and datum a default that differs from its type's blank value, so a
// test can tell a filled-in default from an empty cell. For osszeg an empty cell must give 5,
// while a written 0 must stay 0.
TableDef sample()
{
    return TableDef("minta", TableKind::Rows)
        .text("kod", 3)
        .text("nev", 10, "alap")
        .number("osszeg", 6, 1, Decimal(5))
        .logical("jel", true)
        .date("datum")
        .memo("szoveg", "m");
}

class DefaultRows : public ::testing::Test
{
protected:
    // The counter gives each call its own file name, so a test that writes several files never
    // overwrites an earlier one. The local QFile is destroyed on return, which flushes and closes
    // it before the caller reads the path.
    QString write(const QByteArray& content)
    {
        const QString path = m_dir.file(QStringLiteral("rows%1.tsv").arg(++m_n));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return path;
    }
    QList<Fields> read(const QByteArray& content) { return readRows(write(content), sample()); }

    // Looks a field up by name because a row keeps the header's order, not the table's. A missing
    // field records a failure and returns an empty value, so the calling test carries on with its
    // other checks.
    static Value cell(const Fields& row, const char* field)
    {
        for (const auto& [name, v] : row)
            if (name == QLatin1String(field))
                return v;
        ADD_FAILURE() << "no " << field;
        return {};
    }

    TempFolder m_dir;
    int m_n = 0;
};

TEST_F(DefaultRows, ReadsCellsByType)
{
    // The first data row covers escapes: backslash-n, backslash-t and a doubled backslash become a
    // line feed, a tab and one backslash, and the two blanks at the end are dropped. Blank lines
    // and # lines give no row, so two rows remain.
    const auto rows = read("# comment before the header\n"
                           "szoveg\tkod\tosszeg\tjel\tdatum\tnev\n"
                           "a\\nb\\tc\\\\d  \t001\t-12.5\tF\t2023.12.31\t   1.  \n"
                           "\n"
                           "# a comment\n"
                           "\t  2\t0\tT\t\t\n");
    ASSERT_EQ(rows.size(), 2);
    const Fields& r = rows[0];
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[0].first, "szoveg"); // header order is kept
    EXPECT_EQ(cell(r, "szoveg"), Value("a\nb\tc\\d"));
    EXPECT_EQ(cell(r, "kod"), Value("001"));
    EXPECT_EQ(cell(r, "osszeg"), Value(Decimal::parse("-12.5").value()));
    EXPECT_EQ(cell(r, "jel"), Value(false));
    EXPECT_EQ(cell(r, "datum"), Value(QDate(2023, 12, 31)));
    EXPECT_EQ(cell(r, "nev"), Value("   1.")); // leading blanks kept, trailing ones dropped
    const Fields& e = rows[1];
    EXPECT_EQ(cell(e, "szoveg"), Value("m")); // empty cell: the default
    EXPECT_EQ(cell(e, "kod"), Value("  2"));
    // The cell holds a written 0, so the default of 5 must not replace it.
    EXPECT_EQ(cell(e, "osszeg"), Value(Decimal(0)));
    EXPECT_EQ(cell(e, "jel"), Value(true));
    // datum has no default, so its empty cell becomes a null date.
    EXPECT_EQ(cell(e, "datum"), Value(QDate()));
    EXPECT_EQ(cell(e, "nev"), Value("alap"));
}

TEST_F(DefaultRows, EmptyAndMissingCellsGiveDefaults)
{
    // CR LF line ends and lines shorter than the header are accepted.
    const auto rows = read("kod\tnev\tosszeg\tszoveg\r\n"
                           "001\r\n"
                           "002\t\t\t\r\n");
    ASSERT_EQ(rows.size(), 2);
    for (const Fields& r : rows) {
        EXPECT_EQ(cell(r, "nev"), Value("alap"));
        EXPECT_EQ(cell(r, "osszeg"), Value(Decimal(5)));
        EXPECT_EQ(cell(r, "szoveg"), Value("m"));
    }
    // The first row has one cell for four header fields, the second has all four with three empty.
    // Both must come out alike apart from kod.
    EXPECT_EQ(cell(rows[0], "kod"), Value("001"));
}

TEST_F(DefaultRows, BadFilesAreRefusedNamingTheLine)
{
    const struct
    {
        const char* content;
        const char* expect; // part of the message
    } cases[] = {
        {"kod\tnincs\n001\tx\n", "nincs"},           // field the table lacks
        {"kod\tKOD\n", "twice"},                     // duplicate header field
        {"kod\t\tnev\n", "no field"},                // empty header name
        {"kod\tnev\n001\tx\ty\n", "line 2"},         // more cells than the header
        {"kod\tosszeg\n001\t1,5\n", "not a number"}, // decimal comma
        {"kod\tosszeg\n001\t1e3\n", "not a number"},
        {"kod\tosszeg\n001\t1.25\n", "does not fit"},   // too many decimals
        {"kod\tosszeg\n001\t123456\n", "does not fit"}, // wider than number 6,1
        {"kod\tjel\n001\tI\n", "T or F"},
        {"kod\tdatum\n001\t2023.02.30\n", "not a date"},
        {"kod\tdatum\n001\t2023-12-31\n", "not a date"},
        {"kod\n1234\n", "wider"},                    // text longer than its width
        {"kod\tszoveg\n\n#\n001\ta\\x\n", "line 4"}, // unknown escape
        {"kod\tszoveg\n001\tvege\\\n", "escape"},    // lone backslash at the end
        {"# only a comment\n\n", "header"},
        {"kod\n\xff\xfe\n", "UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        try {
            read(c.content);
            ADD_FAILURE() << "accepted";
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), Error::Kind::Invalid);
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.expect))) << e.what();
        }
    }
}

TEST_F(DefaultRows, MissingFileIsNotFound)
{
    try {
        readRows(m_dir.file("nincs.tsv"), sample());
        ADD_FAILURE() << "read a missing file";
    } catch (const Error& e) {
        EXPECT_EQ(e.kind(), Error::Kind::NotFound);
    }
    EXPECT_EQ(defaultRowsResource("merlega"), ":/rows/merlega.tsv");
}

TEST_F(DefaultRows, AppendsInFileOrderWithDefaults)
{
    const auto db = Database::create(m_dir.file("db.db"));
    db->createTable(TableDef(sample()).tag("kod", "kod"));
    DataSession session;
    WorkArea& area = session.use(db, "minta");
    // Record numbers follow the file, not the key: 003 becomes record 1, 001 record 2 and 002
    // record 3. That is why seeking 002 through the tag further down must land on record 3.
    appendRows(area, write("kod\tszoveg\n"
                           "003\ttöbb\\nsor\n"
                           "001\t\n"
                           "002\tŐ\n"));
    ASSERT_EQ(area.reccount(), 3);
    area.goTo(1);
    EXPECT_EQ(area.text("kod"), "003");
    EXPECT_EQ(area.text("szoveg"), "több\nsor");
    EXPECT_EQ(area.text("nev"), "alap");
    EXPECT_EQ(area.number("osszeg"), Decimal(5));
    EXPECT_TRUE(area.logical("jel"));
    area.goTo(2);
    EXPECT_EQ(area.text("szoveg"), "m");
    area.setOrder("kod");
    ASSERT_TRUE(area.seek(QStringLiteral("002")));
    EXPECT_EQ(area.recno(), 3);
    EXPECT_EQ(area.text("szoveg"), "Ő");
}

TEST_F(DefaultRows, BadFileAppendsNothing)
{
    const auto db = Database::create(m_dir.file("db.db"));
    db->createTable(sample());
    DataSession session;
    WorkArea& area = session.use(db, "minta");
    // The first two rows are good and only 12345 exceeds the width of 3, so a count of zero shows
    // that rows ahead of the bad one are not stored either.
    EXPECT_THROW(appendRows(area, write("kod\n001\n002\n12345\n")), Error);
    EXPECT_EQ(area.reccount(), 0);
}

} // namespace

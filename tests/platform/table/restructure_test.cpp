#include "table_fixture.h"

#include <QFile>
#include <functional>
#include <sqlite3.h>

using namespace tbl;

namespace {

class Restructure : public TableTest
{
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        db().createTable(TableDef("vevbel")
                             .text("vsznev", 30)
                             .text("szamla", 15)
                             .date("teljdat")
                             .number("vegossz", 11)
                             .tag("teljdat", "dtos(teljdat)+szamla")
                             .tag("szamla", "szamla"));
        WorkArea& v = use("vevbel");
        v.append(Fields{{"vsznev", QString::fromUtf8("Kovács és Társa Kft.")},
                        {"szamla", "2023/0001"},
                        {"teljdat", QDate(2023, 5, 2)},
                        {"vegossz", 125000}});
        v.append(Fields{{"vsznev", "Minta Bt."}, {"szamla", "2023/0002"}, {"vegossz", 99}});
        v.append(Fields{{"vsznev", "Harmadik"}, {"szamla", "2023/0003"}, {"vegossz", 3}});
        v.deleteRecord(); // the last row stays deleted through every change
        session().closeTables();
    }

    /// Closes everything and opens the file again, as the next run would.
    void reopen()
    {
        session().closeDatabases();
        m_db.reset();
        m_db = Database::open(path(), OpenMode::Exclusive);
    }
};

TEST_F(Restructure, AddDropAndWidenKeepTheData)
{
    db().addField("vevbel", FieldDef{"etip", FieldType::Text, 1, 0, Value("1")});
    db().alterField("vevbel", FieldDef{"vsznev", FieldType::Text, 40, 0, {}});
    db().alterField("vevbel", FieldDef{"vegossz", FieldType::Number, 14, 2, {}});
    db().addTag("vevbel", TagDef{"vsznev", "vsznev+szamla"});
    reopen();

    const TableDef def = db().tableDef("vevbel");
    ASSERT_NE(def.field("etip"), nullptr);
    EXPECT_EQ(def.field("vsznev")->width, 40);
    EXPECT_EQ(def.field("vegossz")->decimals, 2);
    EXPECT_EQ(def.fields.last().name, "etip");
    ASSERT_NE(def.tag("vsznev"), nullptr);

    WorkArea& v = use("vevbel");
    EXPECT_EQ(v.count(), 2);
    EXPECT_EQ(v.reccount(), 3);
    v.goTo(1);
    EXPECT_EQ(v.text("vsznev"), QString::fromUtf8("Kovács és Társa Kft."));
    EXPECT_EQ(v.number("vegossz"), Decimal(125000));
    EXPECT_EQ(v.text("etip"), "1");
    v.replace("vsznev", QString::fromUtf8("Negyven karakter hosszú név, pontosan 40"));
    EXPECT_EQ(v.text("vsznev").size(), 40);
    v.setOrder("vsznev");
    EXPECT_TRUE(v.seek(QStringLiteral("Minta Bt.").leftJustified(40) + "2023/0002"));
    v.setOrder("teljdat");
    EXPECT_FALSE(v.seek("20230502")); // a prefix: near, not found
    EXPECT_EQ(v.text("szamla"), "2023/0001");
    // The deleted row comes back with the new structure.
    v.recall(3);
    v.goTo(3);
    EXPECT_EQ(v.text("vsznev"), "Harmadik");
    EXPECT_EQ(v.text("etip"), "1");
    v.appendBlank();
    EXPECT_EQ(v.recno(), 4);

    session().closeTables();
    db().dropField("vevbel", "etip");
    db().alterField("vevbel", FieldDef{"vsznev", FieldType::Text, 5, 0, {}}); // narrowing cuts
    db().dropTag("vevbel", "szamla");
    reopen();
    WorkArea& w = use("vevbel");
    EXPECT_EQ(w.def().field("etip"), nullptr);
    EXPECT_EQ(w.def().tag("szamla"), nullptr);
    w.goTo(2);
    EXPECT_EQ(w.text("vsznev"), "Minta");
    EXPECT_EQ(w.text("szamla"), "2023/0002");
    EXPECT_TRUE(db().integrityCheck().isEmpty()) << db().integrityCheck().join('\n').toStdString();
}

TEST_F(Restructure, RefusesWhatWouldBreakATag)
{
    EXPECT_EQ(errorOf([&] { db().dropField("vevbel", "szamla"); }), Error::Kind::Invalid);
    EXPECT_EQ(errorOf([&] {
                  db().alterField("vevbel", FieldDef{"teljdat", FieldType::Text, 8, 0, {}});
              }),
              Error::Kind::Invalid); // dtos() needs a date
    EXPECT_EQ(errorOf([&] {
                  db().addField("vevbel", FieldDef{"szamla", FieldType::Text, 1, 0, {}});
              }),
              Error::Kind::Invalid);
    EXPECT_EQ(errorOf([&] { db().dropField("vevbel", "nincs"); }), Error::Kind::NotFound);
    EXPECT_EQ(errorOf([&] {
                  db().addTag("vevbel", TagDef{"rossz", "upper("});
              }),
              Error::Kind::Invalid);
    EXPECT_EQ(errorOf([&] { db().dropTag("vevbel", "nincs"); }), Error::Kind::NotFound);
    EXPECT_EQ(db().tableDef("vevbel").fields.size(), 4); // nothing changed
}

TEST_F(Restructure, SchemaRecordKeepsCreationOrder)
{
    db().createTable(TableDef("b").text("x", 1));
    db().createTable(TableDef("a").text("x", 1));
    db().createTable(TableDef("b").text("y", 2)); // replaced in place
    reopen();
    EXPECT_EQ(db().tableNames(), QStringList({"vevbel", "b", "a"}));
    EXPECT_NE(db().tableDef("B").field("y"), nullptr);
    db().dropTable("b");
    EXPECT_EQ(db().tableNames(), QStringList({"vevbel", "a"}));
    EXPECT_EQ(errorOf([&] { db().tableDef("b"); }), Error::Kind::NotFound);
    EXPECT_EQ(errorOf([&] { db().dropTable("b"); }), Error::Kind::NotFound);
}

TEST_F(Restructure, MarkersPropertiesAndReindexSurviveReopening)
{
    EXPECT_TRUE(db().marker(Marker::IndexValid));
    EXPECT_FALSE(db().marker(Marker::CreatedCompletely));
    db().setMarker(Marker::CreatedCompletely, true);
    db().setMarker(Marker::IndexValid, false);
    db().setProperty("cverzio", "105");
    reopen();
    EXPECT_TRUE(db().marker(Marker::CreatedCompletely));
    EXPECT_FALSE(db().marker(Marker::IndexValid));
    EXPECT_EQ(db().property("cverzio"), "105");
    db().reindex();
    reopen();
    EXPECT_TRUE(db().marker(Marker::IndexValid));
    WorkArea& v = use("vevbel");
    v.setOrder("szamla");
    EXPECT_TRUE(v.seek("2023/0002"));
    EXPECT_EQ(v.text("vsznev"), "Minta Bt.");
}

/// Changes the file behind the engine's back, as a damaged copy would be.
void tamper(const QString& file, const char* sql)
{
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &h), SQLITE_OK);
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(h, sql, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(h);
}

TEST_F(Restructure, IntegrityCheckFindsWhatIsMissing)
{
    EXPECT_TRUE(db().integrityCheck().isEmpty());
    session().closeDatabases();
    m_db.reset();
    tamper(path(), "ALTER TABLE vevbel DROP COLUMN vegossz; DROP INDEX \"_i_vevbel$szamla\";");
    m_db = Database::open(path());
    const QStringList problems = db().integrityCheck();
    EXPECT_EQ(problems, QStringList({"table vevbel: field vegossz is missing",
                                     "table vevbel: the index of tag szamla is missing"}));
}

TEST_F(Restructure, ReindexRepairsAMissingKeyColumn)
{
    session().closeDatabases();
    m_db.reset();
    tamper(path(), "DROP INDEX \"_i_vevbel$teljdat\"; ALTER TABLE vevbel DROP COLUMN _k_teljdat;");
    m_db = Database::open(path());
    EXPECT_EQ(db().integrityCheck().size(), 2);
    db().reindex("vevbel");
    EXPECT_TRUE(db().integrityCheck().isEmpty()) << db().integrityCheck().join('\n').toStdString();
    WorkArea& v = use("vevbel");
    v.setOrder("teljdat");
    EXPECT_EQ(column(v, "szamla"), QStringList({"2023/0002", "2023/0001"}));
    EXPECT_EQ(v.reccount(), 3);
}

/// A column that a table lacks behind its definition's back is never read as its own name:
/// opening the table, a selection and a statement that read it name the table as damaged,
/// and mending it keeps its rows with the missing column's initial value.
TEST_F(Restructure, ATableLackingAColumnIsNamedDamagedUntilMended)
{
    session().closeDatabases();
    m_db.reset();
    tamper(path(), "ALTER TABLE vevbel DROP COLUMN vsznev;");
    m_db = Database::open(path());

    const auto damage = [&](const std::function<void()>& step) {
        try {
            step();
        } catch (const Error& e) {
            return std::make_pair(e.kind(), e.subject());
        }
        return std::make_pair(Error::Kind::Io, QStringLiteral("no error"));
    };
    const auto damaged = std::make_pair(Error::Kind::Corrupt, QStringLiteral("vevbel"));
    EXPECT_EQ(damage([&] { use("vevbel"); }), damaged);
    EXPECT_FALSE(session().isOpen("vevbel"));
    EXPECT_EQ(damage([&] { session().select(db(), "SELECT \"vsznev\" FROM vevbel"); }), damaged);
    EXPECT_EQ(damage([&] { session().select(db(), "SELECT szamla FROM vevbel"); }), damaged);
    EXPECT_EQ(damage([&] { db().exec("UPDATE vevbel SET vsznev = 'x'"); }), damaged);
    EXPECT_EQ(damage([&] { db().exec("DELETE FROM vevbel WHERE szamla = ?", {"2023/0001"}); }),
              damaged);

    EXPECT_TRUE(db().mendTable("vevbel"));
    EXPECT_FALSE(db().mendTable("vevbel"));
    EXPECT_TRUE(db().integrityCheck().isEmpty()) << db().integrityCheck().join('\n').toStdString();
    WorkArea& v = use("vevbel");
    EXPECT_EQ(column(v, "szamla"), QStringList({"2023/0001", "2023/0002"}));
    v.goTop();
    EXPECT_EQ(v.text("vsznev"), "");
    EXPECT_EQ(v.number("vegossz"), Decimal(125000));
    EXPECT_EQ(v.reccount(), 3);
}

/// What the check on opening a table must find, however the file was changed behind the
/// engine's back, also by another user while this handle had the file open: a field's column
/// missing or of another type, a key column missing, the table missing. A table as the
/// engine made it passes.
TEST_F(Restructure, OpeningATableFindsEveryColumnThatDiffersFromItsRecord)
{
    struct Case
    {
        const char* what;
        const char* sql;
        QStringList problems;
        bool whileOpen; ///< changed by another user while this handle has the file open
    };
    const Case cases[] = {
        {"a field's column missing",
         "ALTER TABLE vevbel DROP COLUMN szamla;",
         {"table vevbel: field szamla is missing"},
         false},
        {"a field's column of another type",
         "ALTER TABLE vevbel RENAME COLUMN vegossz TO regi; ALTER TABLE vevbel ADD COLUMN "
         "vegossz TEXT NOT NULL DEFAULT '';",
         {"table vevbel: field vegossz is TEXT, not NUMBER_INT(11,0)"},
         false},
        {"a key column missing",
         "DROP INDEX \"_i_vevbel$teljdat\"; ALTER TABLE vevbel DROP COLUMN _k_teljdat;",
         {"table vevbel: the key column of tag teljdat is missing"},
         false},
        {"the table missing", "DROP TABLE vevbel;", {"table vevbel is missing"}, false},
        {"a column dropped by another user",
         "ALTER TABLE vevbel DROP COLUMN vsznev;",
         {"table vevbel: field vsznev is missing"},
         true},
        {"an extra column of its own", "ALTER TABLE vevbel ADD COLUMN megjegyzes TEXT;", {}, false},
    };
    const QString model = m_folder.file("model.db");
    session().closeDatabases();
    m_db.reset();
    ASSERT_TRUE(QFile::copy(path(), model));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path());
        ASSERT_TRUE(QFile::copy(model, path()));
        if (c.whileOpen) {
            m_db = Database::open(path(), OpenMode::Shared);
            use("vevbel");
            session().closeTables();
            tamper(path(), c.sql);
        } else {
            tamper(path(), c.sql);
            m_db = Database::open(path(), OpenMode::Shared);
        }
        if (c.problems.isEmpty()) {
            EXPECT_NO_THROW(use("vevbel"));
        } else {
            try {
                use("vevbel");
                ADD_FAILURE() << "opened";
            } catch (const Error& e) {
                EXPECT_EQ(e.kind(), Error::Kind::Corrupt);
                EXPECT_EQ(e.subject(), "vevbel");
                EXPECT_TRUE(e.message().contains(c.problems.first())) << e.what();
            }
        }
        QStringList found;
        for (const QString& p : db().integrityCheck())
            if (!p.contains("index"))
                found << p;
        EXPECT_EQ(found, c.problems);
        session().closeDatabases();
        m_db.reset();
    }
}

/// The check costs the table it opens and nothing besides: opening a table and reading a row
/// of it runs no statement but the reads of that table (the check prepares the whole-row read
/// that the first read of a field then runs), however many columns the table has.
TEST_F(Restructure, TheCheckOnOpeningRunsNoStatementOfItsOwn)
{
    TableDef wide("szeles");
    for (int i = 0; i < 200; ++i)
        wide.text(QStringLiteral("m%1").arg(i), 10);
    db().createTable(wide);
    use("szeles").appendBlank();
    session().closeDatabases();
    m_db.reset();
    m_db = Database::open(path(), OpenMode::Shared);
    use("vevbel"); // the file's schema read, as every opening has it
    session().closeTables();
    QStringList run;
    sqlite3_trace_v2(
        db().handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* out, void* stmt, void*) {
            static_cast<QStringList*>(out)->append(
                QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(stmt))));
            return 0;
        },
        &run);
    WorkArea& w = use("szeles");
    EXPECT_EQ(w.text("m150"), "");
    sqlite3_trace_v2(db().handle(), 0, nullptr, nullptr);
    // Besides the table's own reads: the engine's look at whether another user changed the
    // schema, and the table's record.
    const auto allowed = [](const QString& sql) {
        return (sql.startsWith("SELECT ") && sql.contains("FROM \"szeles\"")) ||
               sql == "PRAGMA schema_version" || sql.contains("FROM _tables");
    };
    int reads = 0;
    for (const QString& sql : std::as_const(run)) {
        EXPECT_TRUE(allowed(sql)) << sql.toStdString();
        reads += sql.contains("FROM \"szeles\"");
    }
    EXPECT_GE(reads, 1);
}

/// SQL text never turns a double-quoted name into a string: a name that is no column is an
/// error, in a selection and in a statement alike.
TEST_F(Restructure, ADoubleQuotedNameIsAlwaysAColumn)
{
    EXPECT_EQ(errorOf([&] { session().select(db(), "SELECT \"nincs\" FROM vevbel"); }),
              Error::Kind::Invalid);
    EXPECT_EQ(errorOf([&] { db().exec("UPDATE vevbel SET vsznev = \"nincs\""); }),
              Error::Kind::Invalid);
    Cursor c = session().select(db(), "SELECT \"szamla\" FROM vevbel ORDER BY \"szamla\"");
    c.goTop();
    EXPECT_EQ(c.value(0).toString(), "2023/0001");
}

TEST_F(Restructure, OpeningWhatIsNoDatabaseOfOurs)
{
    EXPECT_EQ(errorOf([&] { Database::open(m_folder.file("nincs.db")); }), Error::Kind::NotFound);
    QFile junk(m_folder.file("junk.db"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    EXPECT_EQ(errorOf([&] { Database::open(junk.fileName()); }), Error::Kind::Corrupt);
    tamper(m_folder.file("foreign.db"), "CREATE TABLE t(x)");
    EXPECT_EQ(errorOf([&] { Database::open(m_folder.file("foreign.db")); }), Error::Kind::Corrupt);
    // Creating over an existing file replaces it.
    auto fresh = Database::create(m_folder.file("foreign.db"));
    EXPECT_TRUE(fresh->tableNames().isEmpty());
}

} // namespace

TEST_F(Restructure, TablesMadeAndDroppedMeanwhileKeepOpenWorkAreasWorking)
{
    WorkArea& first = use("vevbel");
    first.setOrder("szamla");
    db().createTable(TableDef("masik").text("kod", 3).tag("kod", "kod"));
    WorkArea& second = use("masik");
    second.append(Fields{{"kod", "x"}});
    // The first table's work area goes on with its row after the other was made.
    EXPECT_TRUE(first.seek(QStringLiteral("2023/0002")));
    first.skip(-1);
    EXPECT_EQ(first.text("vsznev"), QString::fromUtf8("Kovács és Társa Kft."));
    session().close("masik");
    db().dropTable("masik");
    EXPECT_FALSE(db().hasTable("masik"));
    EXPECT_EQ(errorOf([&] { db().tableDef("masik"); }), Error::Kind::NotFound);
    {
        // A table made in a transaction that is rolled back is gone from the cache too.
        Transaction tx(db());
        db().createTable(TableDef("harmadik").text("kod", 3));
        EXPECT_TRUE(db().hasTable("harmadik"));
    }
    EXPECT_FALSE(db().hasTable("harmadik"));
    // A second handle reads the same record the first one cached.
    const QStringList names = db().tableNames();
    EXPECT_EQ(names, (QStringList{"vevbel"}));
    const TableDef def = db().tableDef("vevbel");
    reopen();
    EXPECT_EQ(db().tableNames(), names);
    EXPECT_EQ(db().tableDef("vevbel"), def);
}

/*
 * Gives every ledger test its own freshly created client-year container, opened before the test
 * and released after it. Helpers append rows through short-lived sessions, and readers fetch
 * single figures back for comparison. Separately, a whole database can be dumped as text to
 * compare two states, and a scoped object can make chosen writes fail while it lives.
 */
#include "ledger_fixture.h"

#include "database/createab.h"

#include <sqlite3.h>

using namespace Qt::StringLiterals;
using namespace tbl;

void LedgerTest::SetUp()
{
    m_folder = m_dir.mkdir(u"00124"_s);
    createab(ClientYear{m_folder, u"001"_s, 2024, u"838"_s, m_dir.path()},
             ClientVersions{u"2"_s, u"O"_s, u"A"_s});
    m_db = Database::open(containerPath(m_folder));
}

void LedgerTest::TearDown()
{
    m_db.reset();
}

void LedgerTest::account(const QString& number, const QString& konyvel, int nytart, int nykov,
                         int itart, int ikov)
{
    row(u"foksz"_s, {{u"fokszam"_s, number},
                     {u"konyvel"_s, konyvel},
                     {u"nytart"_s, nytart},
                     {u"nykov"_s, nykov},
                     {u"itart"_s, itart},
                     {u"ikov"_s, ikov}});
}

void LedgerTest::rule(const QString& atkod, const QString& te, bool ath, int osszeg)
{
    row(u"at"_s, {{u"atkod"_s, atkod}, {u"te"_s, te}, {u"ath"_s, ath}, {u"osszeg"_s, osszeg}});
}

void LedgerTest::ruleAccount(const QString& atkod, const QString& mekod, const QString& tk,
                             int ossz)
{
    // One argument fills both mekod and sszam, so rows where the two differ need row() directly.
    row(u"athoz"_s, {{u"atkod"_s, atkod},
                     {u"mekod"_s, mekod},
                     {u"sszam"_s, mekod},
                     {u"tk"_s, tk},
                     {u"ossz"_s, ossz}});
}

void LedgerTest::row(const QString& table, const Fields& values)
{
    DataSession s;
    s.use(m_db, table).append(values);
}

Decimal LedgerTest::ruleSum(const QString& atkod)
{
    DataSession s;
    WorkArea& at = s.use(m_db, u"at"_s);
    at.setOrder(u"atkod"_s);
    // A failed seek only marks the test as failed; execution continues, so the number returned
    // then means nothing.
    EXPECT_TRUE(at.seek(atkod)) << atkod.toStdString();
    return at.number(u"osszeg"_s);
}

std::vector<Decimal> LedgerTest::accountAmounts(const QString& atkod)
{
    DataSession s;
    std::vector<Decimal> out;
    // No order is set, so amounts come in the area's default order, with duplicates kept.
    s.use(m_db, u"athoz"_s)
        .scan(
            [&](WorkArea& h) {
                out.push_back(h.number(u"ossz"_s));
                return true;
            },
            [&](const WorkArea& h) { return h.text(u"atkod"_s) == atkod; });
    return out;
}

Decimal LedgerTest::cell(const QString& table, const QString& field, const QString& keyField,
                         const QString& key)
{
    DataSession s;
    WorkArea& wa = s.use(m_db, table);
    wa.goTop();
    // With an empty keyField the first row is read; otherwise the first match wins, found by a
    // plain walk that needs no index.
    if (!keyField.isEmpty())
        while (!wa.eof() && wa.text(keyField) != key)
            wa.skip();
    EXPECT_FALSE(wa.eof()) << table.toStdString() << " " << key.toStdString();
    return wa.number(field);
}

QString dumpTables(Database& db)
{
    DataSession s;
    QString out;
    for (const QString& table : db.tableNames()) {
        // Sorting by _r keeps dumps repeatable; a table without that column would break the query.
        Cursor c = s.select(db, u"SELECT * FROM \"%1\" ORDER BY _r"_s.arg(table));
        out += table + u':' + c.columns().join(u'|') + u'\n';
        for (c.goTop(); !c.eof(); c.skip()) {
            for (int i = 0; i < c.columns().size(); ++i)
                out += (i ? u"|"_s : QString()) + c.value(i).toString();
            out += u'\n';
        }
    }
    return out;
}

namespace {

void runSql(Database& db, const QString& sql)
{
    char* error = nullptr;
    const int rc = sqlite3_exec(db.handle(), sql.toUtf8().constData(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "") << " in " << sql.toStdString();
    sqlite3_free(error);
}

} // namespace

WriteRefusal::WriteRefusal(Database& db, const QString& table, const QString& event,
                           const QString& when)
    : m_db(db)
{
    static int made = 0;
    m_name = u"refusal%1"_s.arg(++made);
    // The trigger sits in the connection's temp schema, so the main schema stays unchanged. ABORT
    // undoes the failing statement but leaves an open transaction active. An empty condition
    // refuses every row the event touches.
    runSql(m_db, u"CREATE TEMP TRIGGER %1 BEFORE %2 ON main.\"%3\" %4 BEGIN "
                 u"SELECT RAISE(ABORT, 'disk full'); END"_s.arg(
                     m_name, event, table, when.isEmpty() ? QString() : u"WHEN "_s + when));
}

WriteRefusal::~WriteRefusal()
{
    // Needs the database still open, so the object must go before its connection does.
    runSql(m_db, u"DROP TRIGGER temp.%1"_s.arg(m_name));
}

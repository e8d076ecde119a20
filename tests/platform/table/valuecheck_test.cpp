#include "platform/table/valuecheck.h"

#include "table_fixture.h"

#include <sqlite3.h>

using namespace tbl;
using namespace Qt::StringLiterals;

namespace {

/// Runs `sql` on the file past the engine, as another program would.
void pastTheEngine(Database& db, const char* sql)
{
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(db.handle(), sql, nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
}

} // namespace

// Text or bytes in a number field read as 0: the check names each such field with its rows.
TEST_F(TableTest, NonNumbersNamesNumberFieldsHoldingTextOrBytes)
{
    db().createTable(TableDef(u"eredm"_s)
                         .text(u"kod"_s, 3)
                         .number(u"elozo"_s, 12)
                         .number(u"targyev"_s, 12, 2)
                         .logical(u"kesz"_s));
    {
        WorkArea& w = use(u"eredm"_s);
        for (int i = 1; i <= 4; ++i)
            w.append({{u"kod"_s, QString::number(i)}, {u"targyev"_s, Decimal(i)}});
        session().closeTables();
    }
    EXPECT_TRUE(nonNumbers(db(), u"eredm"_s).isEmpty());

    pastTheEngine(db(), "UPDATE eredm SET targyev = 'tizenkettő' WHERE kod = '1'");
    pastTheEngine(db(), "UPDATE eredm SET targyev = '12,5' WHERE kod = '3'");
    pastTheEngine(db(), "UPDATE eredm SET elozo = x'00ff' WHERE kod = '2'");
    // A text that reads as a whole number is stored as one: no damage.
    pastTheEngine(db(), "UPDATE eredm SET elozo = '40000' WHERE kod = '4'");
    // Text in a text field is no business of the check.
    pastTheEngine(db(), "UPDATE eredm SET kod = 'abc' WHERE kod = '4'");
    {
        WorkArea& w = use(u"eredm"_s);
        w.goTop();
        EXPECT_EQ(w.number(u"targyev"_s), Decimal()); // what a reader would take
        session().closeTables();
    }
    const QList<NonNumbers> all = nonNumbers(db(), u"eredm"_s);
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].field, u"elozo"_s);
    EXPECT_EQ(all[0].rows, 1);
    EXPECT_EQ(all[1].field, u"targyev"_s);
    EXPECT_EQ(all[1].rows, 2);
    // Only the fields asked about.
    const QList<NonNumbers> one = nonNumbers(db(), u"eredm"_s, {u"TARGYEV"_s, u"kod"_s});
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].field, u"targyev"_s);
    EXPECT_EQ(errorOf([&] { nonNumbers(db(), u"nincs"_s); }), Error::Kind::NotFound);
}

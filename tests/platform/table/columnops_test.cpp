/*
 * Checks the helpers that add, fill, widen and rename a column of an existing table. A helper
 * answers true when it changed the table and false when there was nothing to do, so repeating a
 * call is harmless. The tests look at that answer, then at the stored definition through field()
 * and at the rows through texts().
 */
#include "platform/table/columnops.h"
#include "table_fixture.h"

using namespace Qt::StringLiterals;
using namespace tbl;

namespace {

class ColumnOps : public TableTest
{
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        db().createTable(
            TableDef(u"t"_s).text(u"kod"_s, 3).text(u"nev"_s, 10).number(u"osszeg"_s, 8, 2));
        // The second row gets no amount. The area is closed again, so a test starts with the table
        // at rest.
        WorkArea& t = use(u"t"_s);
        t.append({{u"kod"_s, u"001"_s}, {u"nev"_s, u"Alfa"_s}, {u"osszeg"_s, Decimal(5)}});
        t.append({{u"kod"_s, u"002"_s}, {u"nev"_s, u"Béta"_s}});
        session().close(u"t"_s);
    }
    // Gives nullptr for a column the table does not have, which is how the tests show that one is
    // absent.
    const FieldDef* field(const QString& name) { return db().tableDef(u"t"_s).field(name); }
    QStringList texts(const QString& f)
    {
        WorkArea& t = use(u"t"_s);
        QStringList out = column(t, f);
        session().close(u"t"_s);
        return out;
    }
};

TEST_F(ColumnOps, AFilledColumnFillsTheRowsThereAndNotTheNewOnes)
{
    const FieldDef utv{u"utv"_s, FieldType::Text, 30, 0, {}};
    // The fill value is separate from the definition's default: the two existing rows get it, a
    // row appended later stays empty.
    EXPECT_TRUE(addFilledColumn(db(), u"t"_s, utv, Value(u"C:\\"_s)));
    EXPECT_EQ(texts(u"utv"_s), (QStringList{u"C:\\"_s, u"C:\\"_s}));
    EXPECT_EQ(*field(u"utv"_s), utv); // the column keeps its own blank default
    {
        WorkArea& t = use(u"t"_s);
        t.appendBlank();
        EXPECT_EQ(t.text(u"utv"_s), QString());
    }
    session().close(u"t"_s);
    // Once there, it is left alone.
    EXPECT_FALSE(addFilledColumn(db(), u"t"_s, utv, Value(u"D:\\"_s)));
    EXPECT_EQ(texts(u"utv"_s).first(), u"C:\\"_s);
}

TEST_F(ColumnOps, AddingIsSkippedWhenTheColumnIsThere)
{
    EXPECT_FALSE(addColumn(db(), u"t"_s, FieldDef{u"nev"_s, FieldType::Text, 50, 0, {}}));
    EXPECT_EQ(field(u"nev"_s)->width, 10);
    EXPECT_TRUE(addColumn(db(), u"t"_s, FieldDef{u"ep"_s, FieldType::Text, 15, 0, {}}));
    EXPECT_EQ(texts(u"ep"_s), (QStringList{QString(), QString()}));
}

TEST_F(ColumnOps, WideningNeverNarrowsNorAdds)
{
    // The cases run in order on one table, so "narrower" still expects the 20 that "wider" left.
    // Width and decimals are raised separately: asking for 6,4 on an 8,2 column gives 8,4. A width
    // of -1 marks a column that must not have been created.
    struct Case
    {
        const char* what;
        FieldDef target;
        bool changed;
        int width, decimals;
    };
    const Case cases[] = {
        {"wider", {u"nev"_s, FieldType::Text, 20, 0, {}}, true, 20, 0},
        {"narrower", {u"nev"_s, FieldType::Text, 5, 0, {}}, false, 20, 0},
        {"more decimals", {u"osszeg"_s, FieldType::Number, 6, 4, {}}, true, 8, 4},
        {"missing", {u"nincs"_s, FieldType::Text, 5, 0, {}}, false, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(widenColumn(db(), u"t"_s, c.target), c.changed);
        const FieldDef* f = field(c.target.name);
        if (c.width < 0) {
            EXPECT_EQ(f, nullptr);
            continue;
        }
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->width, c.width);
        EXPECT_EQ(f->decimals, c.decimals);
    }
    EXPECT_EQ(texts(u"nev"_s), (QStringList{u"Alfa"_s, u"Béta"_s}));
    // This overload takes a bare width: 3 grows to 5, and the later request for 4 changes nothing.
    EXPECT_TRUE(widenColumn(db(), u"t"_s, u"kod"_s, 5));
    EXPECT_FALSE(widenColumn(db(), u"t"_s, u"kod"_s, 4));
    EXPECT_EQ(field(u"kod"_s)->width, 5);
}

TEST_F(ColumnOps, RenamingKeepsTheValues)
{
    EXPECT_TRUE(renameColumn(m_db, u"t"_s, u"nev"_s, u"megn"_s));
    EXPECT_EQ(field(u"nev"_s), nullptr);
    ASSERT_NE(field(u"megn"_s), nullptr);
    EXPECT_EQ(field(u"megn"_s)->width, 10);
    EXPECT_EQ(texts(u"megn"_s), (QStringList{u"Alfa"_s, u"Béta"_s}));
    // Both refusals are plain false answers, not errors, and the values of "kod" survive them.
    EXPECT_FALSE(renameColumn(m_db, u"t"_s, u"nev"_s, u"x"_s));    // gone already
    EXPECT_FALSE(renameColumn(m_db, u"t"_s, u"kod"_s, u"megn"_s)); // the new name is taken
    EXPECT_EQ(texts(u"kod"_s), (QStringList{u"001"_s, u"002"_s}));
}

} // namespace

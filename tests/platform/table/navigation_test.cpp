/*
 * Checks how a work area moves through its table: in stored and key order, by near seeks, under
 * filters, in counts and scans, and along a parent-child relation. Before each test the fixture
 * fills one five-row table; the test then sets an order or a filter, moves, and compares record
 * numbers, field values and the bof and eof flags. Position, order and filter stay with the work
 * area, so the steps of a test build on those before and can't be reordered freely. A second alias
 * on the same table serves to write or read rows without moving the first.
 */
#include "table_fixture.h"

using namespace tbl;

namespace {

// The four orders cover a plain text key, an upper-cased one, one joined from two fields and a
// numeric one, so different kinds of seek run over the same rows.
class Navigation : public TableTest
{
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        db().createTable(TableDef("fok")
                             .text("kod", 6)
                             .text("nev", 20)
                             .number("osszeg", 12, 2)
                             .date("datum")
                             .tag("kod", "kod")
                             .tag("nev", "upper(nev)")
                             .tag("datkod", "dtos(datum)+kod")
                             .tag("osszeg", "osszeg"));
        WorkArea& f = use("fok");
        // Stored order differs from key order; "200" twice to show equal keys.
        const struct
        {
            const char* kod;
            const char* nev;
            int osszeg;
            QDate datum;
        } rows[] = {
            {"300", "cécé", 30, QDate(2023, 3, 1)},
            {"100", "Ábel", 10, QDate(2023, 1, 1)},
            {"200", "első", 21, {}},
            {"120", "zoli", 12, QDate(2023, 1, 2)},
            {"200", "második", 22, QDate(2022, 12, 31)},
        };
        // Appending numbers the rows 1 to 5 as listed. By "kod" they read 2, 4, 3, 5, 1, the
        // sequence many expectations below rest on.
        for (const auto& r : rows)
            f.append(Fields{{"kod", QString::fromUtf8(r.kod)},
                            {"nev", QString::fromUtf8(r.nev)},
                            {"osszeg", r.osszeg},
                            {"datum", r.datum}});
    }
    // Finds the area SetUp opened, so repeated calls in a test meet the position, order and filter
    // left by earlier steps.
    WorkArea& fok() { return session().area("fok"); }
};

TEST_F(Navigation, StoredOrderAndRecordNumbers)
{
    WorkArea& f = fok();
    EXPECT_EQ(column(f, "kod"), QStringList({"300", "100", "200", "120", "200"}));
    f.goTop();
    EXPECT_EQ(f.recno(), 1);
    EXPECT_FALSE(f.bof());
    // One step above the first row sets bof, where fields are null. A single step forward then
    // returns to row 1, not row 2.
    f.skip(-1);
    EXPECT_TRUE(f.bof());
    EXPECT_TRUE(f.value("kod").isNull());
    f.skip();
    EXPECT_EQ(f.recno(), 1);
    f.goBottom();
    EXPECT_EQ(f.recno(), 5);
    f.skip();
    EXPECT_TRUE(f.eof());
    EXPECT_EQ(f.recno(), 6); // reccount()+1 at eof
    EXPECT_EQ(f.text("kod"), "");
    // From eof the first step back reaches the last row, so two steps pass 5 and end on 4.
    f.skip(-2);
    EXPECT_EQ(f.recno(), 4);
    // Overshooting is no error, the walk just stops at eof. goTo() with a number that has no row,
    // 9 of 5 below, throws.
    f.skip(10);
    EXPECT_TRUE(f.eof());
    f.goTo(3);
    EXPECT_EQ(f.text("nev"), QString::fromUtf8("első"));
    EXPECT_EQ(errorOf([&] { f.goTo(9); }), Error::Kind::NotFound);
    EXPECT_EQ(f.reccount(), 5);
}

// The two "200" rows tie, and the stored order decides: row 3 before row 5 going forwards, 5
// before 3 going backwards.
TEST_F(Navigation, EqualKeysKeepStoredOrder)
{
    WorkArea& f = fok();
    f.setOrder("kod");
    EXPECT_EQ(column(f, "kod"), QStringList({"100", "120", "200", "200", "300"}));
    EXPECT_EQ(column(f, "nev"),
              QStringList({QString::fromUtf8("Ábel"), "zoli", QString::fromUtf8("első"),
                           QString::fromUtf8("második"), QString::fromUtf8("cécé")}));
    // Backwards through the same order as well.
    QStringList back;
    // Standing on the first row doesn't set bof, only stepping back from it does, so "Ábel" is
    // still collected before the loop ends.
    for (f.goBottom(); !f.bof(); f.skip(-1))
        back << f.text("nev");
    EXPECT_EQ(back, QStringList({QString::fromUtf8("cécé"), QString::fromUtf8("második"),
                                 QString::fromUtf8("első"), "zoli", QString::fromUtf8("Ábel")}));
}

// A key counts as found only when it matches whole, trailing blanks aside: "12" begins "120" but
// is a miss. A miss goes to the next higher key, "250" to "300", or to eof when there is none, as
// with "301".
TEST_F(Navigation, NearSeekLandsOnTheNextHigherKey)
{
    WorkArea& f = fok();
    f.setOrder("kod");
    const struct
    {
        const char* key;
        bool found;
        const char* landsOn; // nev, "" for eof
    } cases[] = {
        {"100", true, "Ábel"},  {"1", false, "Ábel"},  {"110", false, "zoli"},
        {"12", false, "zoli"},  {"200", true, "első"}, {"200   ", true, "első"},
        {"250", false, "cécé"}, {"300", true, "cécé"}, {"301", false, ""},
        {"", false, "Ábel"},    {"999999", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(f.seek(QString::fromUtf8(c.key)), c.found);
        EXPECT_EQ(f.found(), c.found);
        EXPECT_EQ(f.eof(), *c.landsOn == 0);
        EXPECT_EQ(f.text("nev"), QString::fromUtf8(c.landsOn));
    }
    // Reading on from a prefix while it matches, as the callers do.
    f.seek("1");
    QStringList ones;
    // The seek for "1" is a miss that lands on "100"; the loop takes that and "120", and stops at
    // "200".
    while (!f.eof() && f.text("kod").startsWith(u'1')) {
        ones << f.text("kod");
        f.skip();
    }
    EXPECT_EQ(ones, QStringList({"100", "120"}));
}

// Without an order there is no key to compare with, so the seek throws Invalid. Naming an order
// the table lacks is a different error, NotFound.
TEST_F(Navigation, SeekWithoutAnOrderIsRefused)
{
    EXPECT_EQ(errorOf([&] { fok().seek("100"); }), Error::Kind::Invalid);
    EXPECT_EQ(errorOf([&] { fok().setOrder("nincs"); }), Error::Kind::NotFound);
}

TEST_F(Navigation, KeysOfUpperDatesAndNumbers)
{
    WorkArea& f = fok();
    f.setOrder("nev");
    // upper() of Hungarian letters is done in C++: "á" and "Á" meet.
    EXPECT_TRUE(f.seek(QString::fromUtf8("ÁBEL")));
    EXPECT_TRUE(f.seek(Value(QString::fromUtf8("ábel"))));
    EXPECT_EQ(f.text("kod"), "100");
    // No name equals "Els", so the seek misses and lands on "első", whose code is "200".
    EXPECT_TRUE(f.seek(Value(QString::fromUtf8("Els"))) == false && f.text("kod") == "200");

    f.setOrder("datkod");
    // The row without a date comes first, then row 5 of December 2022, then the two January rows
    // and the one of March.
    EXPECT_EQ(column(f, "kod"), QStringList({"200", "200", "100", "120", "300"}));
    // The joined key is written out in full: the date as "20230102", then the code "120".
    EXPECT_TRUE(f.seek("20230102120"));
    EXPECT_EQ(f.text("nev"), "zoli");

    f.setOrder("osszeg");
    EXPECT_TRUE(f.seek(Value(Decimal(21))));
    EXPECT_EQ(f.text("nev"), QString::fromUtf8("első"));
    // 15 lies between 12 and 21, so the miss lands on 21.
    EXPECT_FALSE(f.seek(Value(Decimal(15))));
    EXPECT_EQ(f.text("nev"), QString::fromUtf8("első"));
    EXPECT_EQ(errorOf([&] {
                  f.setOrder("datkod");
                  f.seek(Value(QDate(2023, 1, 1)));
              }),
              Error::Kind::Invalid); // two fields: no single value makes the key
}

TEST_F(Navigation, ChangingTheOrderKeepsTheRow)
{
    WorkArea& f = fok();
    // The row is kept, not its place in the sequence. Row 4 is followed by row 3 under "kod"; with
    // the order dropped there, row 3 is followed by row 4.
    f.goTo(4); // "120"
    f.setOrder("kod");
    EXPECT_EQ(f.recno(), 4);
    f.skip();
    EXPECT_EQ(f.text("kod"), "200");
    EXPECT_EQ(f.recno(), 3);
    f.setOrder("");
    f.skip();
    EXPECT_EQ(f.recno(), 4);
    EXPECT_EQ(f.order(), "");
}

TEST_F(Navigation, FilterHidesRowsFromNavigationAndCounts)
{
    WorkArea& f = fok();
    f.setOrder("kod");
    // Hides the row with 10 and keeps 12, 21, 22 and 30, which add up to 85.
    f.setFilter([](const WorkArea& w) { return w.number("osszeg") > Decimal(11); });
    EXPECT_EQ(column(f, "kod"), QStringList({"120", "200", "200", "300"}));
    EXPECT_EQ(f.count(), 4);
    EXPECT_EQ(f.sum("osszeg"), Decimal(85));
    EXPECT_EQ(f.count([](const WorkArea& w) { return w.text("kod") == "200"; }), 2);
    // A near seek skips what the filter hides.
    EXPECT_FALSE(f.seek("100"));
    EXPECT_EQ(f.text("kod"), "120");
    f.goBottom();
    // Four rows are visible: three steps back reach the first, the fourth goes to bof.
    f.skip(-4);
    EXPECT_TRUE(f.bof());
    // A filter that hides every row leaves nothing to stand on.
    f.setFilter([](const WorkArea&) { return false; });
    f.goTop();
    EXPECT_TRUE(f.eof() && f.bof());
    f.skip(-1);
    EXPECT_TRUE(f.eof() && f.bof());
    EXPECT_FALSE(f.seek("100"));
    EXPECT_TRUE(f.eof());
    f.clearFilter();
    EXPECT_EQ(f.count(), 5);
}

// Both functions walk the rows to get their result, so they must put the pointer back on "120".
// The skip afterwards shows that the walk also goes on from there.
TEST_F(Navigation, CountAndSumLeaveThePointerWhereItWas)
{
    WorkArea& f = fok();
    f.setOrder("kod");
    f.seek("120");
    EXPECT_EQ(f.count([](const WorkArea&) { return true; }), 5);
    // 21, 22 and 30 qualify, giving 73.
    EXPECT_EQ(f.sum("osszeg", [](const WorkArea& w) { return w.text("kod") >= "200"; }),
              Decimal(73));
    EXPECT_EQ(f.text("kod"), "120");
    f.skip();
    EXPECT_EQ(f.text("nev"), QString::fromUtf8("első"));
    EXPECT_EQ(errorOf([&] { f.sum("kod"); }), Error::Kind::Invalid);
}

TEST_F(Navigation, RowNumbersFollowEveryWalk)
{
    WorkArea& f = fok();
    WorkArea& other = use("fok", "masik");
    f.setOrder("kod");
    const auto numbers = [&f] {
        QList<qint64> out;
        for (f.goTop(); !f.eof(); f.skip())
            out << f.recno();
        return out;
    };
    EXPECT_EQ(numbers(), (QList<qint64>{2, 4, 3, 5, 1}));
    // Back from eof, and from rows reached walking forward, to bof on the first row.
    f.skip(-1);
    // numbers() stopped at eof, so one step back gives row 1, the last by key.
    EXPECT_EQ(f.recno(), 1);
    f.goTop();
    f.skip(2);
    f.skip(-1);
    EXPECT_EQ(f.recno(), 4);
    f.goTop();
    f.skip(-1);
    EXPECT_TRUE(f.bof());
    // At bof the number is still that of the first row by key, 2.
    EXPECT_EQ(f.recno(), 2);
    // A count whose condition asks for the numbers leaves the pointer on its row.
    f.goTop();
    f.skip();
    QList<qint64> seen;
    // The condition sees each row's own number during the walk; 4, 3 and 5 exceed 2.
    EXPECT_EQ(f.count([&seen](const WorkArea& w) {
        seen << w.recno();
        return w.recno() > 2;
    }),
              3);
    EXPECT_EQ(seen, (QList<qint64>{2, 4, 3, 5, 1}));
    EXPECT_EQ(f.recno(), 4);
    f.skip();
    EXPECT_EQ(f.recno(), 3);
    // A rollback lets the walk's statement go: the row keeps its number and the walk goes on.
    {
        // Nothing commits this transaction, so leaving the block undoes the write to row 1.
        Transaction tx(db());
        other.goTo(1);
        other.replace("nev", QStringLiteral("x"));
    }
    EXPECT_EQ(f.recno(), 3);
    f.skip();
    EXPECT_EQ(f.recno(), 5);
    EXPECT_EQ(f.text("nev"), QString::fromUtf8("második"));
    f.setFilter([](const WorkArea& w) { return w.recno() % 2 == 1; });
    EXPECT_EQ(numbers(), (QList<qint64>{3, 5, 1}));
    f.clearFilter();
    // Writes go to the row the walk stands on.
    f.goTop();
    f.skip();
    // One skip from the top stands on row 4, where the other alias later finds the 99.
    f.replace("osszeg", Decimal(99));
    f.skip();
    // The pointer stays on the deleted row 3, so recno() and deleted() still answer for it; only
    // the next walk passes it by.
    f.deleteRecord();
    EXPECT_TRUE(f.deleted());
    EXPECT_EQ(f.recno(), 3);
    other.goTo(4);
    EXPECT_EQ(other.number("osszeg"), Decimal(99));
    EXPECT_EQ(column(f, "kod"), QStringList({"100", "120", "200", "300"}));
}

// The callback's result says whether to go on, and the second function picks the rows it gets.
// "120" is left out, the first "200" is handed over, ends the scan and stays current. A scan that
// isn't stopped runs to eof.
TEST_F(Navigation, ScanStopsWhereTheCallbackSays)
{
    WorkArea& f = fok();
    f.setOrder("kod");
    QStringList seen;
    f.scan(
        [&](WorkArea& w) {
            seen << w.text("kod");
            return w.text("kod") != "200";
        },
        [](const WorkArea& w) { return w.text("kod") != "120"; });
    EXPECT_EQ(seen, QStringList({"100", "200"}));
    EXPECT_EQ(f.recno(), 3);
    f.scan([](WorkArea&) { return true; });
    EXPECT_TRUE(f.eof());
}

TEST_F(Navigation, RelationMovesTheChildWithTheParent)
{
    db().createTable(TableDef("tetel").text("kod", 6).number("ertek", 9).tag("kod", "kod"));
    WorkArea& t = use("tetel");
    for (const auto& [kod, ertek] : {std::pair{"200", 1}, {"100", 2}, {"200", 3}})
        t.append(Fields{{"kod", QString::fromLatin1(kod)}, {"ertek", ertek}});
    t.setOrder("kod");
    WorkArea& f = fok();
    f.setOrder("kod");
    // The function makes a key from the parent row, which is looked up in the child's current
    // order whenever the parent moves.
    f.setRelation(t, [](const WorkArea& p) { return p.text("kod"); });
    // The child has no "120" or "300", so it goes to eof, where a number reads as 0. Of its two
    // "200" rows the first stored, with 1, is taken.
    const struct
    {
        const char* parent;
        bool childEof;
        int ertek;
    } cases[] = {{"100", false, 2}, {"120", true, 0}, {"200", false, 1}, {"300", true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parent);
        f.seek(QString::fromLatin1(c.parent));
        EXPECT_EQ(t.eof(), c.childEof);
        EXPECT_EQ(t.number("ertek"), Decimal(c.ertek));
    }
    // Skipping moves the child too, and eof of the parent puts the child at eof.
    f.seek("100");
    f.skip(2);
    EXPECT_EQ(f.text("kod"), "200");
    EXPECT_EQ(t.number("ertek"), Decimal(1));
    f.goBottom();
    f.skip();
    EXPECT_TRUE(t.eof());
    // A filter on the parent may read the child.
    f.setFilter([&t](const WorkArea&) { return !t.eof(); });
    // The child must have moved before the condition runs, or a row would be judged by the child
    // of the row before it.
    EXPECT_EQ(column(f, "kod"), QStringList({"100", "200", "200"}));
    // Closing the child drops the relation.
    session().close("tetel");
    // The filter still reads the child just closed, so it has to go before the parent moves again.
    f.clearFilter();
    f.goTop();
    f.skip();
    EXPECT_EQ(f.text("kod"), "120");
    EXPECT_EQ(errorOf([&] { f.setRelation(f, {}); }), Error::Kind::Invalid);
}

// Position and order belong to the alias, the rows to the table. a goes by key, b in stored order
// to row 5, and a sees b's write when it gets there.
TEST_F(Navigation, TwoAliasesOfOneTableMoveApart)
{
    WorkArea& a = fok();
    WorkArea& b = use("fok", "fok2");
    a.setOrder("kod");
    a.goTop();
    b.goBottom();
    EXPECT_EQ(a.text("kod"), "100");
    EXPECT_EQ(b.text("kod"), "200");
    b.replace("nev", QString::fromUtf8("utolsó"));
    a.seek("200");
    a.skip();
    EXPECT_EQ(a.text("nev"), QString::fromUtf8("utolsó"));
    // An alias in use can't be opened again with use(), while useIfNeeded() returns the area
    // already open under it.
    EXPECT_EQ(errorOf([&] { use("fok", "fok2"); }), Error::Kind::Invalid);
    EXPECT_EQ(&session().useIfNeeded(m_db, "fok", "fok2"), &b);
    EXPECT_EQ(errorOf([&] { use("fok", "bad alias"); }), Error::Kind::Invalid);
    EXPECT_EQ(errorOf([&] { use("nincs"); }), Error::Kind::NotFound);
}

TEST_F(Navigation, LongScanIsConsistentWhileWriting)
{
    // Writing in the middle of a scan must not lose the position.
    db().createTable(TableDef("sok").number("n", 6).text("k", 6).tag("k", "k"));
    WorkArea& s = use("sok");
    {
        Transaction tx(db());
        // The keys "1000" to "1499" all have four digits, so they sort as text just as they would
        // as numbers.
        for (int i = 0; i < 500; ++i)
            s.append(Fields{{"n", i}, {"k", QString::number(1000 + i)}});
        tx.commit();
    }
    s.setOrder("k");
    int visited = 0;
    s.scan([&](WorkArea& w) {
        ++visited;
        // The multiples of 7 from 0 to 497 are 72 rows, the count expected below. The order is on
        // "k", so changing "n" doesn't move a row within the walk.
        if (w.number("n").toInt64() % 7 == 0)
            w.replace("n", w.number("n") + Decimal(1000));
        return true;
    });
    EXPECT_EQ(visited, 500);
    EXPECT_EQ(s.count([](const WorkArea& w) { return w.number("n") >= Decimal(1000); }), 72);
}

// A work area reads from its statements only the fields it has read so
// far; a field read for the first time, in any position, still reads right.
TEST_F(Navigation, FieldsReadForTheFirstTimeMidwayReadRight)
{
    WorkArea& f = use("fok", "egy");
    f.setOrder("kod");
    QStringList seen;
    for (f.goTop(); !f.eof(); f.skip()) {
        seen << f.text("kod");
        // Until row 3 only the code has been read. Asking for two more fields here must not
        // disturb the walk: the second "200" still follows.
        if (f.recno() == 3) {
            seen << f.text("nev");
            EXPECT_EQ(f.number("osszeg"), Decimal(21));
        }
    }
    EXPECT_EQ(seen, (QStringList{"100", "120", "200", QString::fromUtf8("első"), "200", "300"}));
    // Backwards, with the key of another order computed from fields not read yet.
    f.goBottom();
    EXPECT_EQ(f.text("kod"), u"300");
    f.setOrder("datkod");
    // Row 1 has the latest date, and the row before it by date and code is "120" of 2 January.
    f.skip(-1);
    EXPECT_EQ(f.text("kod"), u"120");
    EXPECT_EQ(f.date("datum"), QDate(2023, 1, 2));
    // A whole record, and a deletion keeping every field for recall.
    f.setOrder("nev");
    EXPECT_TRUE(f.seek(QStringLiteral("ZOLI")));
    const Record r = f.record();
    EXPECT_EQ(r.value("osszeg"), Value(Decimal(12)));
    const qint64 recno = f.recno();
    f.deleteRecord();
    // The number is saved before the deletion because recall() is told which row to bring back by
    // it.
    f.recall(recno);
    f.goTo(recno);
    EXPECT_EQ(f.record().values(), r.values());
}

TEST_F(Navigation, AConditionReadingNewFieldsVisitsEveryRowOnce)
{
    // Fresh aliases: the condition's field is read for the first time in the
    // middle of the walk, equal keys included, forwards and backwards.
    WorkArea& f = use("fok", "elore");
    f.setOrder("kod");
    f.setFilter([](const WorkArea& w) { return !w.text("nev").startsWith(u'z'); });
    QStringList seen;
    for (f.goTop(); !f.eof(); f.skip())
        seen << f.text("kod") + u' ' + f.text("nev");
    EXPECT_EQ(seen, (QStringList{QString::fromUtf8("100 Ábel"), QString::fromUtf8("200 első"),
                                 QString::fromUtf8("200 második"), QString::fromUtf8("300 cécé")}));
    WorkArea& b = use("fok", "hatra");
    b.setOrder("kod");
    // Hides row 3, which has no date, so just one "200" is left, the one with 22.
    b.setFilter([](const WorkArea& w) { return w.date("datum").isValid(); });
    seen.clear();
    for (b.goBottom(); !b.bof(); b.skip(-1))
        seen << b.text("kod") + u' ' + b.number("osszeg").toString();
    EXPECT_EQ(seen, (QStringList{"300 30", "200 22", "120 12", "100 10"}));
}

// A wide table's row, its fields read one by one in any order and number, on a walk, in a
// condition of a count, under an order and after a write: each field holds the row's value.
TEST_F(Navigation, AWideTablesFieldsReadOneByOneAreItsRows)
{
    TableDef wide("szeles");
    for (int i = 0; i < 40; ++i)
        wide.text(QStringLiteral("m%1").arg(i), 8);
    wide.tag("m39", "m39");
    db().createTable(wide);
    {
        WorkArea& w = use("szeles");
        for (int r = 1; r <= 4; ++r) {
            Fields row;
            for (int i = 0; i < 40; ++i)
                row.emplace_back(QStringLiteral("m%1").arg(i),
                                 QStringLiteral("%1.%2").arg(r).arg(i));
            // The last field gets 5 - r in place of "r.39": "4" in row 1, "1" in row 4.
            row.back().second = QStringLiteral("%1").arg(5 - r); // m39 orders them backwards
            w.append(row);
        }
        session().close("szeles");
    }
    // Works out what was stored: value(2, 38) is "2.38", value(2, 39) is "3".
    const auto value = [](int row, int field) {
        return field == 39 ? QStringLiteral("%1").arg(5 - row)
                           : QStringLiteral("%1.%2").arg(row).arg(field);
    };
    WorkArea& w = use("szeles");
    w.goTop();
    // Field 17 comes twice, to check a repeated read as well as jumps back and forth between
    // fields.
    for (int i : {17, 3, 17, 25, 0, 38, 12, 1, 30})
        EXPECT_EQ(w.text(QStringLiteral("m%1").arg(i)), value(1, i)) << i;
    w.skip();
    for (int i : {38, 2})
        EXPECT_EQ(w.text(QStringLiteral("m%1").arg(i)), value(2, i)) << i;
    w.goTo(3);
    EXPECT_EQ(w.text("m5"), value(3, 5));
    // m20 hasn't been read through this area before, so the condition is the first to ask for it,
    // and all four rows must match.
    EXPECT_EQ(w.count([](const WorkArea& a) { return a.text("m20").endsWith(u".20"); }), 4);

    WorkArea& o = use("szeles", "rendben");
    o.setOrder("m39");
    QStringList seen;
    for (o.goTop(); !o.eof(); o.skip())
        seen << o.text("m7");
    EXPECT_EQ(seen, (QStringList{value(4, 7), value(3, 7), value(2, 7), value(1, 7)}));
    o.goTop();
    EXPECT_EQ(o.text("m8"), value(4, 8));
    // The new value must show at once here and, after goTo(), in the other alias, with the
    // neighbouring m9 unchanged.
    o.replace("m8", "uj");
    EXPECT_EQ(o.text("m8"), "uj");
    w.goTo(4);
    EXPECT_EQ(w.text("m8"), "uj");
    EXPECT_EQ(w.text("m9"), value(4, 9));
}

} // namespace

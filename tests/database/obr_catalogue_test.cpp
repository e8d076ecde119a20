/*
 * Checks the default rows of the `obr` catalogue against the record tables they describe and the
 * conditions they carry. catalogue() reads the resource once and the tests share that list, partly
 * by position, so the order of the rows matters as well as their content. holds() parses a row's
 * condition and evaluates it over a lookup from recordWith(), which answers with the schema's
 * initial values unless a test replaces them. Codes are also mapped to a table and field with
 * obrMezo(), and one test loads the rows into a real table to rename the micro-entity elements by
 * year.
 */
#include "database/defaultrows.h"
#include "database/obrfeltet.h"
#include "database/schema.h"
#include "database/tolobrad.h"
#include "platform/table/workarea.h"
#include "tempfolder.h"

#include <QHash>
#include <QSet>
#include <gtest/gtest.h>

#include <ostream>

using namespace tbl;

// Stands outside the unnamed namespace because GoogleTest finds it through the global namespace,
// where QString lives.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// One catalogue row with its cells as text. The tests look rows up by `kod`, and an empty `feltet`
// means that the row has no condition.
struct Row
{
    QString kod, tip, megn, xmlnev, kot, feltet;
};

const TableDef& defOf(const char* table)
{
    // A table name that the schema lacks throws here, so the test fails with that name rather than
    // through a null pointer.
    const TableDef* def = clientSchema().find(QString::fromLatin1(table));
    if (!def)
        throw Error(Error::Kind::NotFound, QString::fromLatin1(table));
    return *def;
}

const QList<Row>& catalogue()
{
    // Read on first use and kept for the run, which is what lets rowOf() hand out pointers into
    // the list. The rows stay in the order in which readRows() gives them.
    static const QList<Row> rows = [] {
        QList<Row> out;
        for (const Fields& f : readRows(QStringLiteral(":/rows/obr.tsv"), defOf("obr"))) {
            QHash<QString, QString> cell;
            for (const auto& [name, value] : f)
                cell.insert(name, value.toString());
            out.push_back({cell.value("kod"), cell.value("tip"), cell.value("megn"),
                           cell.value("xmlnev"), cell.value("kot"), cell.value("feltet")});
        }
        return out;
    }();
    return rows;
}

// Compares the code exactly and gives null when no row matches. Tests that use the result
// unchecked rely on the code being in the catalogue.
const Row* rowOf(const QString& kod)
{
    for (const Row& r : catalogue())
        if (r.kod == kod)
            return &r;
    return nullptr;
}

// Keeps the catalogue's order, so callers can compare whole lists and use first() and last().
QStringList codesWhere(const std::function<bool(const Row&)>& pred)
{
    QStringList out;
    for (const Row& r : catalogue())
        if (pred(r))
            out << r.kod;
    return out;
}

/// The values of a new cover-sheet record, with some of them replaced.
ObrFeltetel::Lookup recordWith(const QHash<QString, Value>& changes = {})
{
    // The changes are captured by value because the lookup is used after the argument may be gone.
    // A changed value comes first, then the field's initial value from obradat; a field unknown to
    // both gives no value.
    return [changes](const QString& field) -> std::optional<Value> {
        if (changes.contains(field))
            return changes.value(field);
        const FieldDef* f = defOf("obradat").field(field);
        if (!f)
            return std::nullopt;
        return f->initialValue();
    };
}

// A condition that cannot be parsed or evaluated throws, so false means that it was evaluated and
// does not hold.
bool holds(const Row& r, const ObrFeltetel::Lookup& record)
{
    const auto c = ObrFeltetel::parse(r.feltet);
    if (!c)
        throw Error(Error::Kind::Invalid, r.feltet);
    const auto result = c->evaluate(record);
    if (!result.ok)
        throw Error(Error::Kind::Invalid, result.error);
    return result.holds;
}

TEST(ObrCatalogue, HoldsEveryRowOnceInTheOrderOfInsertion)
{
    const QList<Row>& rows = catalogue();
    // Fatal, because the fixed positions below reach up to row 332.
    ASSERT_EQ(rows.size(), 333);
    QSet<QString> codes, names;
    for (const Row& r : rows) {
        EXPECT_TRUE(r.kod.startsWith(u'A') && r.kod.size() <= 10) << r.kod.toStdString();
        codes.insert(r.kod);
        names.insert(r.xmlnev);
        EXPECT_FALSE(r.xmlnev.isEmpty()) << r.kod.toStdString();
        EXPECT_FALSE(r.megn.isEmpty()) << r.kod.toStdString();
    }
    // A set drops duplicates, so 333 distinct entries from 333 rows prove that no code and no XML
    // name occurs twice.
    EXPECT_EQ(codes.size(), 333);
    EXPECT_EQ(names.size(), 333);

    // Company data, the signatories, then the report data from A15 on.
    const std::pair<int, const char*> at[] = {
        {0, "A001"},     {17, "A079"},     {18, "A1401"}, {19, "A140200"}, {34, "A140215"},
        {35, "A140300"}, {178, "A141115"}, {179, "A15"},  {181, "A171"},   {182, "A17"},
        {195, "A3201"},  {216, "A3401"},   {249, "A361"}, {283, "A381"},   {316, "A3901"},
        {325, "A4104"},  {326, "A9901"},   {332, "A9907"}};
    // Each signatory takes 16 rows: the first stands at 19 to 34, the second starts at 35, and the
    // tenth ends at 18 + 10 * 16 = 178. The order is not that of the codes, since A171 comes
    // before A17.
    for (const auto& [i, kod] : at)
        EXPECT_EQ(rows[i].kod, QString::fromLatin1(kod)) << i;
}

TEST(ObrCatalogue, KindsAndMarksAsCounted)
{
    QHash<QString, int> kinds, marks;
    for (const Row& r : catalogue()) {
        // operator[] starts a missing entry at zero. Both tallies add up to the 333 rows, 316 + 9
        // + 7 + 1 and 213 + 115 + 4 + 1, and the size checks below exclude a further kind or mark.
        ++kinds[r.tip];
        ++marks[r.kot];
        if (r.kot == u"9" || r.kot == u"8") {
            EXPECT_EQ(r.tip, "C") << r.kod.toStdString();
        }
    }
    EXPECT_EQ(kinds.value("C"), 316);
    EXPECT_EQ(kinds.value("L"), 9);
    EXPECT_EQ(kinds.value("D"), 7);
    EXPECT_EQ(kinds.value("N"), 1);
    EXPECT_EQ(kinds.size(), 4);
    EXPECT_EQ(marks.value(""), 213);
    EXPECT_EQ(marks.value("1"), 115);
    EXPECT_EQ(marks.value("9"), 4);
    EXPECT_EQ(marks.value("8"), 1);
    EXPECT_EQ(marks.size(), 4);

    auto kind = [](const char* t) {
        return codesWhere([t](const Row& r) { return r.tip == QLatin1String(t); });
    };
    EXPECT_EQ(kind("L"), QStringList({"A3303", "A3313", "A3323", "A3333", "A3343", "A382", "A3901",
                                      "A4004", "A4104"}));
    EXPECT_EQ(kind("D"), QStringList({"A050", "A060", "A15", "A16", "A28", "A4003", "A4103"}));
    EXPECT_EQ(kind("N"), QStringList({"A1401"}));
    EXPECT_EQ(codesWhere([](const Row& r) { return r.kot == u"9"; }),
              QStringList({"A35101", "A37101", "A3822", "A383101"}));
    EXPECT_EQ(codesWhere([](const Row& r) { return r.kot == u"8"; }), QStringList({"A383201"}));
}

TEST(ObrCatalogue, SignatoriesFollowTheirRule)
{
    // The position in this list is the two-digit end of the code, so a code ending in 15 belongs
    // to TaxIdentificationNumber.
    const char* const endings[] = {"Type",
                                   "NameTitle",
                                   "LastName",
                                   "FirstName",
                                   "MiddleNames",
                                   "AddressCountry",
                                   "AddressZipCode",
                                   "AddressCity",
                                   "AddressPlaceName",
                                   "AddressPlaceType",
                                   "AddressStreetNumber",
                                   "AddressBuilding",
                                   "AddressStairway",
                                   "AddressFloor",
                                   "AddressDoor",
                                   "TaxIdentificationNumber"};
    // The endings that carry the mark 1, and these just for the first two signatories;
    // MiddleNames, at 4, has none.
    const QSet<int> marked = {2, 3, 5, 6, 7, 8, 9, 10, 15};
    const Row* count = rowOf("A1401");
    ASSERT_TRUE(count);
    EXPECT_EQ(count->xmlnev, "SignatoryCount");
    EXPECT_EQ(count->megn, "Beszámoló aláírására jogosult");
    EXPECT_TRUE(count->kot.isEmpty() && count->feltet.isEmpty());

    // Two offsets run side by side: signatory s has s + 1 in the code, but s - 1 in the XML name
    // and in the condition. For s = 2 and d = 15 that gives A140315,
    // SignatoryPersons_1_TaxIdentificationNumber and obradat.l1401>1.
    for (int s = 1; s <= 10; ++s) {
        for (int d = 0; d < 16; ++d) {
            const QString kod = QStringLiteral("A14%1%2")
                                    .arg(s + 1, 2, 10, QLatin1Char('0'))
                                    .arg(d, 2, 10, QLatin1Char('0'));
            const Row* r = rowOf(kod);
            ASSERT_TRUE(r) << kod.toStdString();
            // Labels are compared with the first signatory's row. It is used unchecked because the
            // round s = 1 has already asserted that it exists.
            const Row* first = rowOf(QStringLiteral("A1402%1").arg(d, 2, 10, QLatin1Char('0')));
            SCOPED_TRACE(kod.toStdString());
            EXPECT_EQ(r->tip, "C");
            EXPECT_EQ(r->xmlnev, QStringLiteral("SignatoryPersons_%1_%2")
                                     .arg(s - 1)
                                     .arg(QString::fromLatin1(endings[d])));
            EXPECT_EQ(r->megn, first->megn);
            EXPECT_EQ(r->kot, s <= 2 && marked.contains(d) ? "1" : "");
            EXPECT_EQ(r->feltet,
                      s == 1 ? QString() : QStringLiteral("obradat.l1401>%1").arg(s - 1));
        }
    }
    EXPECT_EQ(rowOf("A140200")->megn, "típus");
    EXPECT_EQ(rowOf("A140215")->megn, "Adóazonosító jele:");
}

TEST(ObrCatalogue, ConditionsStandOnTheirRows)
{
    // Conditions are compared as exact text, so an equivalent one written differently would fall
    // out of its group. `first` and `last` are the outermost codes in catalogue order, not a
    // closed range: A9902 to A9907 counts five rows because A9904 has a condition of its own.
    struct Group
    {
        const char* feltet;
        int rows;
        const char* first;
        const char* last;
    };
    const Group groups[] = {
        {"obradat.l17<>2", 2, "A22", "A31"},
        {"obradat.a3303 and obradat.l17<>2", 4, "A3301", "A3304"},
        {"obradat.a3313", 4, "A3311", "A3314"},
        {"obradat.a3323 and obradat.l17<>2 and !obradat.a382", 4, "A3321", "A3324"},
        {"obradat.a3333", 4, "A3331", "A3334"},
        {"obradat.a3343", 3, "A3342", "A3344"},
        {"obradat.l3401=2", 1, "A3402", "A3402"},
        {"obradat.l35101<>0", 1, "A35101", "A35101"},
        {"obradat.l35101<>0 and obradat.l35101<>1", 13, "A35102", "A35116"},
        {"obradat.l35201<>0", 16, "A35201", "A35216"},
        {"obradat.l35217<>0", 1, "A35217", "A35217"},
        {"obradat.l37101<>0", 1, "A37101", "A37101"},
        {"obradat.l37101<>0 and obradat.l37101<>1", 13, "A37102", "A37116"},
        {"obradat.l37201<>0", 15, "A37201", "A37215"},
        {"obradat.l3822<>0 and obradat.l3822<>1 and obradat.l381<>2", 1, "A3822", "A3822"},
        {"obradat.l383101<>0 and obradat.l381<>2", 1, "A383101", "A383101"},
        {"obradat.l383101<>0 and obradat.l383101<>1 and obradat.l381<>2", 13, "A383102", "A383116"},
        {"obradat.l383201<>0 and obradat.l381<>2", 15, "A383201", "A383215"},
        {"obradat.l381<>2", 1, "A384", "A384"},
        {"obradat.l17=2 and obradat.hatar", 1, "A9901", "A9901"},
        {"obradat.l17=2", 5, "A9902", "A9907"},
        {"obradat.l17=2 and obradat.kapcsolt", 1, "A9904", "A9904"},
    };
    int conditioned = 0;
    for (const Group& g : groups) {
        const QStringList codes =
            codesWhere([&](const Row& r) { return r.feltet == QLatin1String(g.feltet); });
        SCOPED_TRACE(g.feltet);
        // Fatal, because first() and last() need a list that is not empty.
        ASSERT_EQ(codes.size(), g.rows);
        EXPECT_EQ(codes.first(), g.first);
        EXPECT_EQ(codes.last(), g.last);
        conditioned += g.rows;
    }
    for (int s = 2; s <= 10; ++s)
        conditioned += int(codesWhere([s](const Row& r) {
                               return r.feltet == QStringLiteral("obradat.l1401>%1").arg(s - 1);
                           }).size());
    EXPECT_EQ(conditioned, 120 + 144);
    // The groups and the signatories account for 120 + 9 * 16 = 264 rows. The same number of
    // non-empty conditions means that no row carries a condition this test does not list.
    EXPECT_EQ(codesWhere([](const Row& r) { return !r.feltet.isEmpty(); }).size(), conditioned);
}

TEST(ObrCatalogue, EveryConditionParsesOverTheRecordFields)
{
    const TableDef& obradat = defOf("obradat");
    for (const Row& r : catalogue()) {
        SCOPED_TRACE(r.kod.toStdString());
        QString error;
        const auto c = ObrFeltetel::parse(r.feltet, &error);
        ASSERT_TRUE(c) << error.toStdString();
        // Reports an unknown field by its name before the evaluation, where the lookup would have
        // no value for it.
        for (const QString& field : c->fields())
            EXPECT_TRUE(obradat.field(field)) << field.toStdString();
        // The evaluator refuses a list number that is not a number and a tick
        // that is not logical: the record's own values must pass.
        const auto result = c->evaluate(recordWith());
        EXPECT_TRUE(result.ok) << result.error.toStdString();
    }
}

TEST(ObrCatalogue, ConditionsOverARecord)
{
    struct Case
    {
        const char* name;
        QHash<QString, Value> record;
        QStringList conditionedHolding; ///< the rows with a condition that holds
    };
    // With l1401 = 3 the conditions >1 and >2 hold and >3 does not, so signatories 2 and 3 give
    // A140300 to A140415, 32 rows.
    QStringList threeSignatories;
    for (int s = 2; s <= 3; ++s)
        for (int d = 0; d < 16; ++d)
            threeSignatories << QStringLiteral("A14%1%2")
                                    .arg(s + 1, 2, 10, QLatin1Char('0'))
                                    .arg(d, 2, 10, QLatin1Char('0'));
    // The lists rest on initial values: A35101 holds for a new record but A35102 does not, so
    // l35101 starts at 1; A384 does not hold, so l381 starts at 2. In the micro-entity case l17 =
    // 2 drops the a3303 and a3323 groups, while the a3313 group does not ask for l17 and stays.
    // A9901 is absent because hatar keeps its initial value.
    const Case cases[] = {
        // A new record: one signatory, organisations " - ", audit answer "Nem".
        {"new record", {}, {"A22", "A31", "A35101", "A37101"}},
        {"three signatories",
         {{"l1401", Value(3)}},
         threeSignatories + QStringList({"A22", "A31", "A35101", "A37101"})},
        // Micro-entity: notes and the auditor's report are not filed even when ticked.
        {"micro-entity",
         {{"l17", Value(2)},
          {"a3303", Value(true)},
          {"a3323", Value(true)},
          {"a382", Value(false)},
          {"a3313", Value(true)},
          {"kapcsolt", Value(true)}},
         {"A3311", "A3312", "A3313", "A3314", "A35101", "A37101", "A9902", "A9903", "A9904",
          "A9905", "A9906", "A9907"}},
        {"audited, with a clause",
         {{"l381", Value(1)},
          {"l3822", Value(2)},
          {"a3323", Value(true)},
          {"a382", Value(false)},
          {"l383201", Value(1)}},
         QStringList({"A22", "A31", "A3321", "A3322", "A3323", "A3324", "A35101", "A37101", "A3822",
                      "A383101"}) +
             codesWhere([](const Row& r) { return r.kod.startsWith("A3832"); }) +
             QStringList({"A384"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto record = recordWith(c.record);
        QStringList holding;
        for (const Row& r : catalogue()) {
            const bool h = holds(r, record);
            // A row without a condition must hold whatever the record says; the expected lists
            // name just the rows that have one.
            if (r.feltet.isEmpty())
                EXPECT_TRUE(h) << r.kod.toStdString();
            else if (h)
                holding << r.kod;
        }
        EXPECT_EQ(holding, c.conditionedHolding);
    }
}

TEST(ObrCatalogue, EveryCodeHasItsRecordField)
{
    const QHash<QString, FieldType> types = {{"C", FieldType::Text},
                                             {"D", FieldType::Date},
                                             {"L", FieldType::Logical},
                                             {"N", FieldType::Number}};
    int second = 0;
    for (const Row& r : catalogue()) {
        SCOPED_TRACE(r.kod.toStdString());
        const ObrMezo m = obrMezo(r.kod, r.tip);
        const FieldDef* f = defOf(m.table.toLatin1().constData()).field(m.field);
        ASSERT_TRUE(f) << m.table.toStdString() << "." << m.field.toStdString();
        EXPECT_EQ(f->type, types.value(r.tip));
        if (m.table == u"obradat2")
            ++second;
    }
    EXPECT_EQ(second, 144); // signatories 2 to 10
    EXPECT_EQ(defOf("obradat2").fields.size(), 153);

    struct Case
    {
        const char* kod;
        const char* tip;
        const char* table;
        const char* field;
    };
    // The borders between the two tables: A140215 ends the first signatory in obradat, A140300
    // starts the second in obradat2, and A15 is back in obradat. The number A1401 gets the prefix
    // l where the other kinds here get a, and trailing blanks must not reach the field name.
    const Case cases[] = {
        {"A010", "C", "obradat", "a010"},          {"A1401", "N", "obradat", "l1401"},
        {"A140215", "C", "obradat", "a140215"},    {"A140300", "C", "obradat2", "a140300"},
        {"A141115", "C", "obradat2", "a141115"},   {"A15", "D", "obradat", "a15"},
        {"A171", "C", "obradat", "a171"},          {"A9904", "C", "obradat", "a9904"},
        {"A1403      ", "C", "obradat2", "a1403"}, {"A383201", "C", "obradat", "a383201"},
    };
    for (const Case& c : cases) {
        const ObrMezo m = obrMezo(QString::fromLatin1(c.kod), QString::fromLatin1(c.tip));
        EXPECT_EQ(m.table, c.table) << c.kod;
        EXPECT_EQ(m.field, c.field) << c.kod;
    }
}

TEST(ObrCatalogue, LabelsAsStoredAndTheLongOneKeptToItsField)
{
    const QString full = QStringLiteral("Kapcsolt felekkel folytatott, az Szt. 89. § (6) "
                                        "bekezdése szerinti ügyletek a tárgyévben sorból az "
                                        "ügyletek bemutatása");
    // Guards the text itself: the label has 118 characters, and the row keeps the first 100 of
    // them.
    ASSERT_EQ(full.size(), 118);
    EXPECT_EQ(rowOf("A9904")->megn, full.left(100));
    for (const Row& r : catalogue())
        EXPECT_LE(r.megn.size(), 100) << r.kod.toStdString();
    EXPECT_EQ(rowOf("A002")->megn, "Eredménxkimutatás típusa az OBR-ben:");
    EXPECT_EQ(rowOf("A35217")->xmlnev, "SenderPersonSenderRepresentationType");
    EXPECT_EQ(rowOf("A384")->xmlnev, "AuditorPersonAuditorRegistrationNumber");
}

TEST(ObrCatalogue, MicroEntityNamesFollowTheYear)
{
    struct Case
    {
        const char* kod;
        const char* before2020;
        const char* from2020;
    };
    // From 2020 on M_48 becomes M_57, but A9901 also goes from k055 to k108, so the later name
    // cannot be had by swapping the first number alone.
    const Case cases[] = {
        {"A9901", "M_48_Msor_k055_1_2_0", "M_57_Msor_k108_1_2_0"},
        {"A9902", "M_48_Msor_a006_1_2_0", "M_57_Msor_a006_1_2_0"},
        {"A9903", "M_48_Msor_k006_1_2_0", "M_57_Msor_k006_1_2_0"},
        {"A9904", "M_48_Msor_k007_1_2_0", "M_57_Msor_k007_1_2_0"},
        {"A9905", "M_48_Msor_a002_1_2_0", "M_57_Msor_a002_1_2_0"},
        {"A9906", "M_48_Msor_a003_1_2_0", "M_57_Msor_a003_1_2_0"},
        {"A9907", "M_48_Msor_a001_1_2_0", "M_57_Msor_a001_1_2_0"},
    };
    for (const Case& c : cases) {
        const QString kod = QString::fromLatin1(c.kod);
        EXPECT_EQ(rowOf(kod)->xmlnev, c.from2020) << c.kod; // the default rows
        EXPECT_EQ(obrMikroXmlnev(kod, 2019), c.before2020) << c.kod;
        EXPECT_EQ(obrMikroXmlnev(kod, 2020), c.from2020) << c.kod;
    }
    // Codes outside the seven give an empty name, whether they lie just past the end or in another
    // group.
    EXPECT_TRUE(obrMikroXmlnev("A9908", 2023).isEmpty());
    EXPECT_TRUE(obrMikroXmlnev("A010", 2019).isEmpty());

    // On a real table: a year before 2020 changes those seven names and nothing else.
    TempFolder dir;
    ASSERT_TRUE(dir.isValid());
    const auto db = Database::create(dir.file("c.db"));
    db->createTable(defOf("obr"));
    DataSession session;
    WorkArea& obr = session.use(db, "obr");
    appendRows(obr, ":/rows/obr.tsv");
    // 2019 comes first because the rows are loaded with the later names: it has to replace them,
    // and 2023 then has to bring them back.
    for (int year : {2019, 2023}) {
        tolobrMikro(obr, year);
        int i = 0;
        obr.scan([&](WorkArea& a) {
            // No order is set yet, and the counter relies on the scan following the order of
            // appending, which is the catalogue's. Setting the order `kod` before this loop would
            // pair the wrong rows.
            const Row& r = catalogue()[i++];
            const QString expected =
                r.kod.startsWith("A99") ? obrMikroXmlnev(r.kod, year) : r.xmlnev;
            EXPECT_EQ(a.text("xmlnev"), expected) << year << " " << r.kod.toStdString();
            return true;
        });
        // Shows that the scan went through the full table; a scan of no rows would otherwise pass
        // unnoticed.
        EXPECT_EQ(i, 333);
    }

    // The writer walks the tag `kod`: the blank-padded codes in text order.
    obr.setOrder("kod");
    QStringList order;
    obr.scan([&](WorkArea& a) {
        order << a.text("kod");
        return true;
    });
    auto before = [&](const char* a, const char* b) {
        return order.indexOf(QLatin1String(a)) < order.indexOf(QLatin1String(b));
    };
    // A blank sorts before a digit, so the shorter code comes first: A17 precedes A171 here
    // although the catalogue has them the other way round.
    EXPECT_TRUE(before("A17", "A171"));
    EXPECT_TRUE(before("A382", "A3822"));
    EXPECT_TRUE(before("A1401", "A140200"));
    EXPECT_TRUE(before("A079", "A1401"));
}

} // namespace

// The cover sheet's imports without a window, over a created client's real cover-sheet record:
// the kind rules of the bookkeeping program's groups, the previous year's take-over, and
// inputs that do not fit.

#include "clients_fixture.h"
#include "filing/obrimportcore.h"
#include "platform/table/workarea.h"
#include "relayout.h"
#include "shell/menu.h"

#include <functional>

using namespace Qt::StringLiterals;
using filing::CegekFields;
using filing::CoverRecord;

namespace {

// Runs each test against a fresh client 001 with a 2023 year folder, whose cover sheet is split
// over the tables obradat and obradat2 of one database. Tests go through a plan first and a write
// second: a plan function turns foreign data into an ImportPlan with its faults, and applyImport
// puts the plan into the record. The expectations then read the record back, where "l" fields hold
// the number of a choice and the "a" field of the same digits holds its text.
class CoverImport : public ClientsTest
{
protected:
    void SetUp() override
    {
        // The base fixture has to be set up before makeYear, and the year folder has to exist
        // before its database path can be opened below.
        ClientsTest::SetUp();
        const QString folder = makeYear(u"001"_s, 2023);
        db = session.openDatabase(clientDatabasePath(folder), tbl::OpenMode::Shared);
        record = std::make_unique<CoverRecord>(session.use(db, u"obradat"_s),
                                               session.use(db, u"obradat2"_s));
    }
    CoverRecord& r() { return *record; }
    QString text(const QString& field) const { return record->text(field); }
    int number(const QString& field) const { return record->number(field); }
    /// Plans and, without faults, writes.
    filing::ImportPlan books(const CegekFields& f)
    {
        // applyImport is called even for a plan with faults. Leaving the record alone is therefore
        // the job of applyImport, and the tests with bad input rely on this call to prove that
        // nothing was written.
        filing::ImportPlan plan = filing::planBookkeeping(r(), f);
        filing::applyImport(r(), plan);
        return plan;
    }

    /// Last year's cover sheet, created as this program creates it, with `count` signatories
    /// and the people the import takes (and some data it does not take), then `damage` done
    /// to its database file; read as the import reads it.
    filing::PreviousRead previousYear(int count,
                                      const std::function<bool(const QString&)>& damage = {})
    {
        // Same client, one year before the record under test. Tests call this repeatedly, and the
        // damage cases need each call to start from an undamaged database, because every case
        // expects its own fault and no other.
        const QString previous = makeYear(u"001"_s, 2022);
        // The two employee counts differ (12 and 10) so that a shift by one year can be told from
        // a plain copy. The delivery choice, a370 and l3822 are filled to show that the import
        // leaves them behind.
        setRow(previous, u"obradat"_s,
               {{u"l1401"_s, count},
                {u"a1401"_s, u"%1 fő együttesen"_s.arg(count)},
                {u"l140200"_s, 2},
                {u"a140200"_s, u"Külföldi"_s},
                {u"a140202"_s, u"Első"_s},
                {u"a361"_s, u"12"_s},
                {u"a362"_s, u"10"_s},
                {u"l35201"_s, 1},
                {u"a35203"_s, u"Beküldő"_s},
                {u"l37201"_s, 2},
                {u"a37216"_s, u"K-1"_s},
                {u"l381"_s, 1},
                {u"a384"_s, u"555555"_s},
                {u"a3902"_s, u"www.ceg.hu"_s},
                {u"l3401"_s, 2}, // delivery: not taken over
                {u"a370"_s, u"egyszeres"_s},
                {u"l3822"_s, 3}});
        tbl::Fields signatories;
        // Signatories 2 to 10 live in obradat2, the first one in obradat. The block number is the
        // signatory's number plus one, padded to two digits: signatory 2 is a1403, signatory 10 is
        // a1411. All nine are filled whatever `count` says, so a cut at the count becomes visible.
        for (int ki = 2; ki <= 10; ++ki) {
            const QString block = u"a14%1"_s.arg(ki + 1, 2, 10, QChar(u'0'));
            // Field 03 of the blocks is left blank on purpose: a test later checks that a blank
            // from last year overwrites a value of this year.
            signatories.push_back({block + u"02"_s, u"Aláíró %1"_s.arg(ki)});
            signatories.push_back({block + u"05"_s, u"Magyarország"_s});
        }
        setRow(previous, u"obradat2"_s, signatories);
        // The damage comes after both rows are written and before the read, so the reader meets a
        // filled database with one thing wrong. A callback that returns false fails the test here,
        // which keeps a case from passing with damage that was not done.
        if (damage) {
            EXPECT_TRUE(damage(clientDatabasePath(previous)));
        }
        return filing::readPreviousCover(clientDatabasePath(previous));
    }
    /// The same, undamaged: a whole record, every part, blank ones too.
    filing::PreviousCover previousWith(int count)
    {
        const filing::PreviousRead read = previousYear(count);
        // EXPECT and not ASSERT, since the fatal form returns without a value and cannot stand in
        // a function that returns one. The same holds in previousYear.
        EXPECT_EQ(read.outcome, filing::PreviousOutcome::Read);
        EXPECT_TRUE(read.faults.isEmpty()) << read.faults.join(u", "_s).toStdString();
        return read.cover;
    }

    // Members are destroyed in reverse order: the record goes first, then the database, and last
    // the session that supplied the record's work areas. Keep the session declared above the other
    // two.
    tbl::DataSession session;
    std::shared_ptr<tbl::Database> db;
    std::unique_ptr<CoverRecord> record;
};

// A tax number is eleven digits split 8-1-2 and a company number ten digits split 2-2-6. Both are
// accepted plain or already dashed, and come out dashed. In the tables a nullptr stands for a
// refused number, which differs from an empty string, the accepted result for a blank number.
TEST_F(CoverImport, NumbersOfTheBookkeepingProgramTakeTheRecordsForm)
{
    const std::pair<const char*, const char*> tax[] = {{"12345676112", "12345676-1-12"},
                                                       {"12345676-1-12", "12345676-1-12"},
                                                       {"", ""},
                                                       {"1234567611", nullptr},
                                                       {"123456761123", nullptr},
                                                       {"1234567A112", nullptr}};
    for (const auto& [in, out] : tax) {
        // A refused number comes back without a value and is turned into "-" here. No accepted
        // result in the tables is "-", so a refusal cannot be mistaken for the empty string.
        const auto got = filing::bookkeepingTaxNumber(QString::fromLatin1(in));
        EXPECT_EQ(got.value_or(u"-"_s), out ? QString::fromLatin1(out) : u"-"_s) << in;
    }
    // "--" is a dashed number with no digits in it and counts as blank, not as a fault. Eleven
    // digits are one too many and are refused.
    const std::pair<const char*, const char*> reg[] = {{"0109123456", "01-09-123456"},
                                                       {"01-09-123456", "01-09-123456"},
                                                       {"--", ""},
                                                       {"", ""},
                                                       {"01091234567", nullptr}};
    for (const auto& [in, out] : reg) {
        const auto got = filing::bookkeepingCompanyNumber(QString::fromLatin1(in));
        EXPECT_EQ(got.value_or(u"-"_s), out ? QString::fromLatin1(out) : u"-"_s) << in;
    }
}

// The code gives the kind: blank is 1, M is 2, K is 3, B is 4. Name, tax number and company number
// are copied for kinds 2 and 3 alone. The country follows its own rule: kind 1 blanks it, M writes
// Magyarország although the file says Ausztria, K takes the file's country, and B leaves the old
// one.
TEST_F(CoverImport, TheSenderOrganisationsKindDecidesWhatIsCopied)
{
    struct Case
    {
        const char* code;
        // Set in the record before the import. It differs from the expected kind in the rows with
        // a known code, so an import that left the kind alone would fail there.
        int keptKind;
        int kind;
        const char* kindText;
        const char* country;
        // True for a resulting kind of 2 or 3. With the unknown code X this depends on the kept
        // kind: 3 copies the parts, 4 does not, and in both rows the old country stays.
        bool partsCopied;
    };
    const Case cases[] = {
        {"", 2, 1, " - ", "", false},
        {"B", 2, 4, "Beszámolást teljesítő szervezettel megegyező", "Régi", false},
        {"M", 1, 2, "Magyarországi", "Magyarország", true},
        {"K", 1, 3, "Külföldi", "Ausztria", true},
        // an unknown code keeps the kind, which then decides alone
        {"X", 3, 3, "Külföldi", "Régi", true},
        {"X", 4, 4, "Beszámolást teljesítő szervezettel megegyező", "Régi", false},
    };
    for (const Case& c : cases) {
        // Choices count from 1 and the list of texts from 0, hence the minus one. The block is
        // reset in every pass, because the record is shared by the cases and the previous one has
        // just written to it.
        r().setChoice(u"35101"_s, c.keptKind, filing::senderOrganisationKinds().at(c.keptKind - 1));
        r().set(u"a35102"_s, u"Régi név"_s);
        r().set(u"a35103"_s, u"Régi"_s);
        r().set(u"a35113"_s, QString());
        r().set(u"a35116"_s, u"99-99-999999"_s);
        // The tax number is given plain and expected dashed, while the company number is given
        // dashed and expected unchanged, so both accepted forms pass through the plan here.
        const filing::ImportPlan plan = books({{u"bszerv"_s, QString::fromLatin1(c.code)},
                                               {u"bcegnev"_s, u"Könyvelő Bt"_s},
                                               {u"bcorszag"_s, u"Ausztria"_s},
                                               {u"bcirszam"_s, u"1010"_s},
                                               {u"badoszam"_s, u"12345676112"_s},
                                               {u"bcegj"_s, u"01-09-123456"_s}});
        ASSERT_TRUE(plan.faults.isEmpty()) << c.code;
        EXPECT_EQ(number(u"l35101"_s), c.kind) << c.code;
        // The record keeps texts without their trailing blanks (" - " as " -").
        QString kindText = QString::fromUtf8(c.kindText);
        while (kindText.endsWith(u' '))
            kindText.chop(1);
        EXPECT_EQ(text(u"a35101"_s), kindText) << c.code;
        EXPECT_EQ(text(u"a35103"_s), QString::fromUtf8(c.country)) << c.code;
        EXPECT_EQ(text(u"a35102"_s), c.partsCopied ? u"Könyvelő Bt"_s : u"Régi név"_s) << c.code;
        EXPECT_EQ(text(u"a35113"_s), c.partsCopied ? u"12345676-1-12"_s : QString()) << c.code;
        EXPECT_EQ(text(u"a35116"_s), c.partsCopied ? u"01-09-123456"_s : u"99-99-999999"_s)
            << c.code;
    }
}

// One code is fed to the sender person and to the bookkeeper: blank or M gives kind 1, K gives 2,
// B gives 3. E gives the bookkeeper 4 but is unknown for the sender, who keeps the 2 set before.
// The first signatory has no code; the country decides: blank or Magyarország makes kind 1 with
// Magyarország filled in, while Ausztria leaves kind 2.
TEST_F(CoverImport, PersonKindsAndTheFirstSignatorysResidence)
{
    struct Case
    {
        const char* personCode; // the sender person's and the bookkeeper's code
        int sender, bookkeeper;
        const char* vorszag;
        int residence; // the first signatory's kind afterwards (kept: 2)
        const char* firstCountry;
    };
    const Case cases[] = {
        {"", 1, 1, "", 1, "Magyarország"},      {"M", 1, 1, "Magyarország", 1, "Magyarország"},
        {"K", 2, 2, "Ausztria", 2, "Ausztria"}, {"B", 3, 3, "Ausztria", 2, "Ausztria"},
        {"E", 2, 4, "Ausztria", 2, "Ausztria"}, // "E" is a bookkeeper's kind only
    };
    for (const Case& c : cases) {
        // All three choices start at 2, so a result of 1, 3 or 4 must come from the import, and
        // the sender's 2 after code E shows a kept kind.
        r().setChoice(u"140200"_s, 2, u"Külföldi"_s);
        r().setChoice(u"35201"_s, 2, u"Külföldi"_s);
        r().setChoice(u"37201"_s, 2, u"Külföldi"_s);
        const QString code = QString::fromLatin1(c.personCode);
        const filing::ImportPlan plan = books({{u"vveznev"_s, u"Első"_s},
                                               {u"vorszag"_s, QString::fromUtf8(c.vorszag)},
                                               {u"vadoazon2"_s, u"8123456789"_s},
                                               {u"bszemely"_s, code},
                                               {u"borszag"_s, u"Ausztria"_s},
                                               {u"bveznev"_s, u"Beküldő"_s},
                                               {u"badoazon"_s, u"8111111111"_s},
                                               {u"zszemely"_s, code},
                                               {u"zorszag"_s, u"Ausztria"_s},
                                               {u"zveznev"_s, u"Könyvelő"_s},
                                               {u"zregszam"_s, u"123456"_s}});
        ASSERT_TRUE(plan.faults.isEmpty()) << c.personCode;
        EXPECT_EQ(number(u"l140200"_s), c.residence) << c.personCode;
        EXPECT_EQ(text(u"a140205"_s), QString::fromUtf8(c.firstCountry)) << c.personCode;
        EXPECT_EQ(text(u"a140202"_s), u"Első"_s);
        EXPECT_EQ(text(u"a140215"_s), u"8123456789"_s);
        EXPECT_EQ(number(u"l35201"_s), c.sender) << c.personCode;
        EXPECT_EQ(text(u"a35201"_s), filing::senderPersonKinds().at(c.sender - 1));
        EXPECT_EQ(number(u"l37201"_s), c.bookkeeper) << c.personCode;
        EXPECT_EQ(text(u"a37201"_s), filing::bookkeeperKinds().at(c.bookkeeper - 1));
        // Kinds 1 and 2 carry their own name and tax identifier from the file. For kind 3 the two
        // fields stay blank, although the file gives both.
        const bool own = c.sender <= 2;
        EXPECT_EQ(text(u"a35203"_s), own ? u"Beküldő"_s : QString()) << c.personCode;
        EXPECT_EQ(text(u"a35216"_s), own ? u"8111111111"_s : QString()) << c.personCode;
        EXPECT_EQ(text(u"a37216"_s), u"123456"_s) << "the registration number always";
        // Blanked for the next case: the values of K would otherwise still be in the record when B
        // expects blank fields.
        r().set(u"a35203"_s, QString());
        r().set(u"a35216"_s, QString());
    }
}

// The code in the file is the number of the choice itself, so "3" gives l35217 = 3 and the third
// text of the list. 0 and 9 lie just outside the range, and 2.5 is not a whole number; these, a
// letter and a blank leave the choice as it was, without an effect on its text.
TEST_F(CoverImport, TheCapacityOfRepresentationOnlyFromOneToEight)
{
    const std::pair<const char*, int> cases[] = {{"3", 3}, {"8", 8}, {"9", 5},  {"0", 5},
                                                 {"x", 5}, {"", 5},  {"2.5", 5}};
    for (const auto& [code, kind] : cases) {
        // Back to 5 in every pass. No valid code in the table is 5, so a 5 afterwards means that
        // the code was ignored.
        r().setChoice(u"35217"_s, 5, filing::representationCapacities().at(4));
        books({{u"bkmin"_s, QString::fromLatin1(code)}});
        EXPECT_EQ(number(u"l35217"_s), kind) << code;
        EXPECT_EQ(text(u"a35217"_s), filing::representationCapacities().at(kind - 1)) << code;
    }
}

// Both N and a blank code mean no audit: l381 becomes 2, the auditor's name is cleared, l3822
// falls back to 1 and the flag a382 is set. K becomes choice 3 and, unlike N, takes the auditor's
// organisation, person and registration number from the file.
TEST_F(CoverImport, NoAuditClearsTheAuditBlocksAndKeepsTheRegistrationNumber)
{
    for (const char* code : {"N", ""}) {
        // The record starts as audited, with an auditor and clause 2, so that each thing the
        // import should clear or reset has something to lose.
        r().setChoice(u"381"_s, 1, u"Igen"_s);
        r().setChoice(u"3822"_s, 2, filing::auditClauses().at(1));
        r().setChoice(u"383201"_s, 1, u"Magyarországi"_s);
        r().set(u"a383203"_s, u"Könyvvizsgáló"_s);
        r().set(u"a384"_s, u"007007"_s);
        // The file names an auditor and a number in spite of the missing audit. Neither may get
        // through: the name must end up blank and a384 must keep 007007, not take 123123.
        books({{u"kvizsg"_s, QString::fromLatin1(code)},
               {u"kszemely"_s, u"M"_s},
               {u"kveznev"_s, u"Új"_s},
               {u"kregszam"_s, u"123123"_s}});
        EXPECT_EQ(number(u"l381"_s), 2) << code;
        EXPECT_EQ(text(u"a381"_s), u"Nem"_s);
        EXPECT_TRUE(text(u"a383203"_s).isEmpty()) << code;
        EXPECT_EQ(text(u"a383206"_s), u"Magyarország"_s) << "refilled by its kept kind";
        EXPECT_EQ(number(u"l3822"_s), 1);
        EXPECT_TRUE(r().logical(u"a382"_s));
        EXPECT_EQ(text(u"a384"_s), u"007007"_s) << code;
    }
    // Audited: both blocks and the registration number from the file.
    books({{u"kvizsg"_s, u"K"_s},
           {u"kszerv"_s, u"K"_s},
           {u"kcorszag"_s, u"Ausztria"_s},
           {u"kcegnev"_s, u"Audit GmbH"_s},
           {u"kszemely"_s, u"M"_s},
           {u"kveznev"_s, u"Új"_s},
           {u"kregszam"_s, u"123123"_s}});
    // The record still stands as the last pass of the loop left it, with l381 at 2 and a382 set.
    // The 3 and the cleared flag are therefore changes made by this import.
    EXPECT_EQ(number(u"l381"_s), 3);
    EXPECT_EQ(text(u"a381"_s), u"Nem, de készült"_s);
    EXPECT_EQ(number(u"l383101"_s), 3);
    EXPECT_EQ(text(u"a383103"_s), u"Ausztria"_s);
    EXPECT_EQ(text(u"a383102"_s), u"Audit GmbH"_s);
    EXPECT_EQ(text(u"a383203"_s), u"Új"_s);
    EXPECT_EQ(text(u"a384"_s), u"123123"_s);
    EXPECT_FALSE(r().logical(u"a382"_s));
}

// A plan is all or nothing: one fault keeps the good fields of the same file out of the record as
// well. The fault text begins with the name of the field in the imported file, not with that of
// the record's field, so the user can find it in the source.
TEST_F(CoverImport, AValueThatDoesNotFitOrABadNumberStopsTheWholeImport)
{
    r().set(u"a140203"_s, u"Régi"_s);
    const struct
    {
        // Each case pairs one bad value with a good vutonev, whose target a140203 must still read
        // "Régi" afterwards. The organisation cases give kind M, because the numbers belong to a
        // domestic organisation. The bad values are a name of 51 characters, a tax number of five
        // digits, and a company number with seven digits at its end.
        CegekFields fields;
        const char* named;
    } cases[] = {
        {{{u"vveznev"_s, QString(51, u'x')}, {u"vutonev"_s, u"Új"_s}}, "vveznev"},
        {{{u"bszerv"_s, u"M"_s}, {u"badoszam"_s, u"123-45"_s}, {u"vutonev"_s, u"Új"_s}},
         "badoszam"},
        {{{u"zszerv"_s, u"M"_s}, {u"zcegj"_s, u"01-09-1234567"_s}, {u"vutonev"_s, u"Új"_s}},
         "zcegj"},
    };
    for (const auto& c : cases) {
        const filing::ImportPlan plan = books(c.fields);
        // Fatal, since at(0) below needs the list to hold a fault.
        ASSERT_EQ(plan.faults.size(), 1) << c.named;
        EXPECT_TRUE(plan.faults.at(0).startsWith(QString::fromLatin1(c.named))) << c.named;
        EXPECT_EQ(text(u"a140203"_s), u"Régi"_s) << "nothing written";
    }
    // A whole name of the field's width is stored whole.
    ASSERT_TRUE(books({{u"vveznev"_s, QString(50, u'y')}}).faults.isEmpty());
    // The width of a140202 is 50: 50 characters are stored uncut, and the 51 of the first case
    // above are refused rather than shortened.
    EXPECT_EQ(text(u"a140202"_s), QString(50, u'y'));
}

// The count of last year includes the first signatory, so 3 takes the first from obradat and
// signatories 2 and 3 from obradat2. The blocks of signatories 4 to 10 are cleared in this year's
// record, even though last year's tables hold names for them.
TEST_F(CoverImport, PreviousYearSignatoriesUpToItsCountAndTheRestOfItsPeople)
{
    // Field 03 gets an old value in all nine blocks. Those within the count must lose it to last
    // year's blank, those above it to the clearing.
    for (int ki = 2; ki <= 10; ++ki)
        r().set(u"a14%1"_s.arg(ki + 1, 2, 10, QChar(u'0')) + u"03"_s, u"Régi"_s);
    r().set(u"a361"_s, u"15"_s);
    r().setChoice(u"3401"_s, 1, u"Cégkapu"_s);
    const filing::ImportPlan plan = filing::planPreviousYear(r(), previousWith(3));
    ASSERT_TRUE(plan.faults.isEmpty());
    filing::applyImport(r(), plan);
    EXPECT_EQ(number(u"l1401"_s), 3);
    EXPECT_EQ(number(u"l140200"_s), 2);
    EXPECT_EQ(text(u"a140202"_s), u"Első"_s);
    EXPECT_EQ(text(u"a140302"_s), u"Aláíró 2"_s);
    EXPECT_EQ(text(u"a140402"_s), u"Aláíró 3"_s);
    EXPECT_TRUE(text(u"a140403"_s).isEmpty()) << "copied whole, blanks too";
    for (int ki = 4; ki <= 10; ++ki) {
        const QString block = u"a14%1"_s.arg(ki + 1, 2, 10, QChar(u'0'));
        EXPECT_TRUE(text(block + u"02"_s).isEmpty()) << ki;
        EXPECT_TRUE(text(block + u"03"_s).isEmpty()) << ki << " cleared above the count";
    }
    // The employee counts move one year on; this year's own stays.
    EXPECT_EQ(text(u"a361"_s), u"15"_s);
    // Last year's a361 (12) becomes a362 and last year's a362 (10) becomes a363. This year's 15 in
    // a361 has no source in the previous sheet and stays.
    EXPECT_EQ(text(u"a362"_s), u"12"_s);
    EXPECT_EQ(text(u"a363"_s), u"10"_s);
    EXPECT_EQ(text(u"a35203"_s), u"Beküldő"_s);
    EXPECT_EQ(number(u"l37201"_s), 2);
    EXPECT_EQ(text(u"a37216"_s), u"K-1"_s);
    EXPECT_EQ(text(u"a384"_s), u"555555"_s);
    EXPECT_EQ(text(u"a3902"_s), u"www.ceg.hu"_s);
    // Not taken over: delivery, bookkeeping method, the clause (so no flag from it).
    EXPECT_EQ(number(u"l3401"_s), 1);
    EXPECT_EQ(text(u"a370"_s), u"kettős könyvvitelt vezető"_s);
    EXPECT_NE(number(u"l3822"_s), 3);
    EXPECT_FALSE(r().logical(u"a382"_s));

    // A count of 6 takes the sixth signatory as well.
    filing::applyImport(r(), filing::planPreviousYear(r(), previousWith(6)));
    // Signatory 6 sits in block 07 and signatory 7 in block 08, so these two lines check both
    // sides of the cut at 6.
    EXPECT_EQ(text(u"a140702"_s), u"Aláíró 6"_s);
    EXPECT_TRUE(text(u"a140802"_s).isEmpty());
}

// The count and the first signatory are in obradat, which is present, yet they are not taken
// either: the signatories come over together or not at all. This year's count of 1 and first name
// stay, while the sender person and the employee counts are still taken.
TEST_F(CoverImport, WithoutItsSecondTableThePreviousYearGivesNoSignatories)
{
    filing::PreviousCover p = previousWith(4);
    // Flag and fields are changed together, so the cover looks like one whose second table could
    // not be read.
    p.hasObradat2 = false;
    p.obradat2.clear();
    r().set(u"a140202"_s, u"Mostani"_s);
    filing::applyImport(r(), filing::planPreviousYear(r(), p));
    EXPECT_EQ(number(u"l1401"_s), 1);
    EXPECT_EQ(text(u"a140202"_s), u"Mostani"_s);
    EXPECT_EQ(text(u"a35203"_s), u"Beküldő"_s);
    EXPECT_EQ(text(u"a362"_s), u"12"_s);
}

// The width is checked against this year's field while planning. One value of 51 characters
// refuses the whole take-over, so the count also stays at 1 instead of becoming last year's 2.
TEST_F(CoverImport, APreviousValueWiderThanThisYearsFieldIsRefused)
{
    filing::PreviousCover p = previousWith(2);
    p.obradat[u"a35203"_s] = tbl::Value(QString(51, u'n'));
    r().set(u"a35203"_s, u"Mostani"_s);
    const filing::ImportPlan plan = filing::planPreviousYear(r(), p);
    ASSERT_EQ(plan.faults.size(), 1);
    EXPECT_TRUE(plan.faults.at(0).startsWith(u"a35203"_s));
    filing::applyImport(r(), plan);
    EXPECT_EQ(text(u"a35203"_s), u"Mostani"_s);
    EXPECT_EQ(number(u"l1401"_s), 1);
}

// The reader checks the source for the fields the import takes and names each that is missing, of
// another type, or holding text where a number belongs. The lists are compared whole, so a case
// fails on an extra fault as well as on a missing one. The last two cases damage fields outside
// the take-over and must give no fault.
TEST_F(CoverImport, WhatThePreviousYearCannotGiveAsItIsOfWhatIsTakenIsNamed)
{
    using relayout::dropField;
    struct Case
    {
        const char* what;
        std::function<bool(const QString&)> damage;
        QStringList faults;
    };
    const Case cases[] = {
        {"the sender's family name dropped",
         [](const QString& p) { return dropField(p, u"obradat"_s, u"a35203"_s); },
         {u"obradat.a35203 hiányzik"_s}},
        {"the place of publication a number",
         [](const QString& p) { return relayout::retypeToNumber(p, u"obradat"_s, u"a3902"_s); },
         {u"obradat.a3902 más típusú"_s}},
        {"the bookkeeper's kind holding text",
         [](const QString& p) {
             return relayout::storeText(p, u"obradat"_s, u"l37201"_s, u"Külföldi"_s);
         },
         {u"obradat.l37201: 1 sor értéke nem szám"_s}},
        {"the signatory count holding text",
         [](const QString& p) {
             // With the count unreadable, the number of signatories to look at is unknown. One
             // fault, for the count itself, is expected, and none for the signatories that depend
             // on it.
             return relayout::storeText(p, u"obradat"_s, u"l1401"_s, u"három"_s);
         },
         {u"obradat.l1401: 1 sor értéke nem szám"_s}},
        {"the third signatory's name dropped",
         [](const QString& p) { return dropField(p, u"obradat2"_s, u"a140402"_s); },
         {u"obradat2.a140402 hiányzik"_s}},
        // What is not taken is not looked at.
        {"the seventh signatory's name dropped, above the count",
         [](const QString& p) { return dropField(p, u"obradat2"_s, u"a140802"_s); },
         {}},
        {"an older build's record, without the fields later builds added",
         [](const QString& p) {
             // Stops at the first field that cannot be dropped. The false travels to previousYear
             // and fails the case there.
             for (const char* f : {"a370", "l3401", "a3401", "a3402", "ecsn"})
                 if (!dropField(p, u"obradat"_s, QString::fromLatin1(f)))
                     return false;
             return true;
         },
         {}},
    };
    for (const Case& c : cases) {
        // The count of 3 draws the line for the signatory cases: block 04 is the third signatory
        // and is looked at, block 08 is the seventh and is not.
        const filing::PreviousRead read = previousYear(3, c.damage);
        EXPECT_EQ(read.outcome, filing::PreviousOutcome::Read) << c.what;
        EXPECT_EQ(read.faults, c.faults) << c.what;
        // A cover with faults is not planned from here. The cases without faults go on, to show
        // that the damage did not hold back anything that is taken.
        if (!read.faults.isEmpty())
            continue;
        // Taken over whole.
        const filing::ImportPlan plan = filing::planPreviousYear(r(), read.cover);
        ASSERT_TRUE(plan.faults.isEmpty()) << c.what;
        filing::applyImport(r(), plan);
        EXPECT_EQ(text(u"a140402"_s), u"Aláíró 3"_s) << c.what;
        EXPECT_EQ(text(u"a35203"_s), u"Beküldő"_s) << c.what;
        EXPECT_EQ(text(u"a3902"_s), u"www.ceg.hu"_s) << c.what;
    }

    // Without the signatories' table the signatories are not taken, so not looked at.
    const QString path = clientDatabasePath(yearFolder(u"001"_s, 2022));
    // Called for the database it leaves behind; its result is not used. The dropped a140202 is the
    // first signatory's name, which would be a fault if the signatories were taken.
    previousYear(3, [](const QString& p) { return dropField(p, u"obradat"_s, u"a140202"_s); });
    // This session holds obradat2 exclusively, so the reader cannot get it. It has to stay alive
    // until readPreviousCover has returned, since its end would release the table.
    tbl::DataSession otherUser;
    otherUser.use(tbl::Database::open(path, tbl::OpenMode::Shared), u"obradat2"_s, {},
                  tbl::OpenMode::Exclusive);
    const filing::PreviousRead held = filing::readPreviousCover(path);
    EXPECT_TRUE(held.obradat2InUse);
    EXPECT_TRUE(held.faults.isEmpty()) << held.faults.join(u", "_s).toStdString();
}

// The check for missing fields exists twice, in the reader and in the plan, with the same wording.
// Here the field is removed after the read, so the plan alone can notice it. The untouched a3902
// and the count of 1 show that the fields present were not written either.
TEST_F(CoverImport, APreviousRecordLackingAFieldIsNotTakenPartly)
{
    // A record the source check has not seen: the plan itself refuses what it cannot take.
    filing::PreviousCover p = previousWith(2);
    p.obradat.erase(u"a35203"_s);
    r().set(u"a3902"_s, u"Mostani"_s);
    const filing::ImportPlan plan = filing::planPreviousYear(r(), p);
    EXPECT_EQ(plan.faults, QStringList{u"obradat.a35203 hiányzik"_s});
    filing::applyImport(r(), plan);
    EXPECT_EQ(text(u"a3902"_s), u"Mostani"_s);
    EXPECT_EQ(number(u"l1401"_s), 1);
}

} // namespace

// The cover sheet's loaders and block routines over a created client's real record and
// register row: the company data from the register, the report-kind presets, the signatory
// blocks and the blocks copied from other blocks on closing.

#include "clients_fixture.h"
#include "filing/k00obr.h"
#include "filing/k00obrcore.h"
#include "platform/forms/controls.h"
#include "platform/forms/dialogresponder.h"
#include "platform/table/workarea.h"
#include "shell/menu.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using filing::CompanyState;
using filing::CoverRecord;

namespace {

// Sets up client 001 with a full register row and a 2023 cover sheet. The tests of the core
// routines call openRecord and work on the tables directly. The two tests that drive the window do
// not; they start k00obr over the client and year put in the run state.
class CoverLoaders : public ClientsTest
{
protected:
    void SetUp() override
    {
        ClientsTest::SetUp();
        // The numbers are stored in the register without dashes and are expected dashed in the
        // cover sheet. The town, the founding date and the three version codes are the values that
        // the tests later change and compare.
        addClient(u"001"_s, u"Teszt Kft"_s,
                  {{u"adoszam"_s, u"12345676112"_s},
                   {u"cegjegy"_s, u"0109123456"_s},
                   {u"irszam"_s, u"1111"_s},
                   {u"varos"_s, u"Budapest"_s},
                   {u"kozter"_s, u"Fő"_s},
                   {u"jelleg"_s, u"utca"_s},
                   {u"hsz"_s, u"1"_s},
                   {u"alakdat"_s, QDate(2001, 3, 15)},
                   {u"beszmod"_s, u"1"_s},
                   {u"mmod16"_s, u"A"_s},
                   {u"emod16"_s, u"O"_s}});
        year = makeYear(u"001"_s, 2023);
        // Must be filled before k00obr::run, which is called without arguments.
        RunState& st = state();
        st.pvkod = u"001"_s;
        st.pev = 2023;
        st.pkonyv = year;
    }

    /// The record and the register row, open in a session of the test's own.
    void openRecord()
    {
        db = session.openDatabase(clientDatabasePath(year), tbl::OpenMode::Shared);
        record = std::make_unique<CoverRecord>(session.use(db, u"obradat"_s),
                                               session.use(db, u"obradat2"_s));
        // The register is in the program's database, not in the client's. The order by vkod is set
        // before the seek, which looks the client code up in it. Afterwards the work area stands
        // on the row of 001, and the tests read and replace fields of that row.
        ceg = &session.use(programDb(), u"ceg"_s, {}, tbl::OpenMode::Shared);
        ceg->setOrder(u"vkod"_s);
        ASSERT_TRUE(ceg->seek(u"001"_s));
    }
    CoverRecord& r() { return *record; }
    QString text(const QString& field) const { return record->text(field); }

    QString year;
    tbl::DataSession session;
    std::shared_ptr<tbl::Database> db;
    std::unique_ptr<CoverRecord> record;
    // Points into a work area of the session and owns nothing; null until openRecord has run.
    tbl::WorkArea* ceg = nullptr;
};

// The tax number tells whether the sheet belongs to this company at all: a different or blank one
// gives OtherCompany. With equal numbers, a difference in name or address gives Changed. Copying
// overwrites the company data, but leaves a declaration town already given: a4002 keeps Szeged,
// while the blank a4102 takes Budapest.
TEST_F(CoverLoaders, TheCompanyIsComparedByTaxNumberAndCopiedWhole)
{
    openRecord();
    // A new cover sheet has no tax number: copied without a question.
    EXPECT_EQ(filing::compareCompany(r(), *ceg), CompanyState::OtherCompany);
    r().set(u"a4002"_s, u"Szeged"_s); // a declaration town already given stays
    filing::copyCompany(r(), *ceg);
    EXPECT_EQ(text(u"a010"_s), u"12345676-1-12"_s);
    EXPECT_EQ(text(u"a020"_s), u"01-09-123456"_s);
    EXPECT_EQ(text(u"a030"_s), u"Teszt Kft"_s);
    EXPECT_EQ(text(u"a072"_s), u"Budapest"_s);
    EXPECT_EQ(r().date(u"a050"_s), QDate(2001, 3, 15));
    EXPECT_EQ(text(u"a4002"_s), u"Szeged"_s);
    EXPECT_EQ(text(u"a4102"_s), u"Budapest"_s);
    EXPECT_EQ(filing::compareCompany(r(), *ceg), CompanyState::Same);

    const struct
    {
        const char* field;
        tbl::Value value;
        CompanyState state;
    } cases[] = {
        {"varos", u"Pécs"_s, CompanyState::Changed},
        {"ajto", u"3"_s, CompanyState::Changed},
        {"vnev", u"Teszt Zrt"_s, CompanyState::Changed},
        {"alakdat", QDate(2002, 1, 1), CompanyState::Same}, // the founding date is not compared
        {"adoszam", u"10000001112"_s, CompanyState::OtherCompany},
    };
    for (const auto& c : cases) {
        // The old value is put back after each case, so the register differs from the sheet in one
        // field at a time and the result can be traced to it.
        const tbl::Value before = ceg->value(QString::fromLatin1(c.field));
        ceg->replace(QString::fromLatin1(c.field), c.value);
        EXPECT_EQ(filing::compareCompany(r(), *ceg), c.state) << c.field;
        ceg->replace(QString::fromLatin1(c.field), before);
    }
    // The founding date of the cover sheet is only filled when blank.
    ceg->replace(u"alakdat"_s, tbl::Value(QDate(2002, 1, 1)));
    // The register now says 2002-01-01 and the sheet 2001-03-15. The second copy must leave the
    // sheet's date, which also explains why the comparison above ignores this field.
    filing::copyCompany(r(), *ceg);
    EXPECT_EQ(r().date(u"a050"_s), QDate(2001, 3, 15));
}

// Traced for the first row: A sets l22 to 1, O sets l23 to 2 and beszmod 1 sets l20 to 2. For an
// ordinary report beszmod 2 gives l20 = 1. The version M overrides this: l17, l18, l20, l21 and
// l31 become 2 even with beszmod 2, and l22 is not touched.
TEST_F(CoverLoaders, TheRegistersVersionsPresetTheReportData)
{
    openRecord();
    struct Case
    {
        const char *mmod16, *emod16, *beszmod;
        int l17, l18, l20, l21, l22, l23, l31;
    };
    // l22 preset to 2 and l23 to 1, l31 to 1 before each case: what a case keeps shows.
    const Case cases[] = {
        {"A", "O", "1", 1, 1, 2, 1, 1, 2, 1},
        {"B", "F", "2", 1, 1, 1, 1, 2, 1, 1},
        {"A", "M", "2", 1, 1, 1, 1, 1, 3, 1},
        {"A", "X", "1", 1, 1, 2, 1, 1, 1, 1}, // an unknown income statement is left alone
        {"M", "M", "2", 2, 2, 2, 2, 2, 3, 2}, // micro: the balance-sheet version stays
    };
    for (const Case& c : cases) {
        // The starting values are picked to expose a kept field: l22 stays 2 for M but becomes 1
        // for A, and l23 stays 1 for the unknown X but becomes 2 for O.
        r().setChoice(u"22"_s, 2, u"B"_s);
        r().setChoice(u"23"_s, 1, filing::incomeLayouts().at(0));
        r().setChoice(u"31"_s, 1, u"Igen"_s);
        ceg->replace({{u"mmod16"_s, QString::fromLatin1(c.mmod16)},
                      {u"emod16"_s, QString::fromLatin1(c.emod16)},
                      {u"beszmod"_s, QString::fromLatin1(c.beszmod)}});
        filing::presetReportKind(r(), *ceg);
        const std::string at = std::string(c.mmod16) + c.emod16 + c.beszmod;
        EXPECT_EQ(r().number(u"l17"_s), c.l17) << at;
        EXPECT_EQ(r().number(u"l18"_s), c.l18) << at;
        EXPECT_EQ(r().number(u"l20"_s), c.l20) << at;
        EXPECT_EQ(r().number(u"l21"_s), c.l21) << at;
        EXPECT_EQ(r().number(u"l22"_s), c.l22) << at;
        EXPECT_EQ(r().number(u"l23"_s), c.l23) << at;
        EXPECT_EQ(r().number(u"l31"_s), c.l31) << at;
        // The text of the decree belongs to the micro report; with the other versions the field
        // has to be blank.
        EXPECT_EQ(text(u"a17"_s), c.l17 == 2 ? filing::microDecree() : QString()) << at;
    }
}

// Hiding a signatory blanks the name and country but not the kind. Showing one looks at the
// country: blank makes the signatory domestic and fills in Magyarország, a given country leaves
// the kind alone.
TEST_F(CoverLoaders, SignatoriesAboveTheCountAreBlankedAndKeepTheirKind)
{
    openRecord();
    for (int ki = 2; ki <= 6; ++ki) {
        filing::signatoryShown(r(), ki, true);
        r().set(filing::signatoryPrefix(ki) + u"02"_s, u"Aláíró %1"_s.arg(ki));
    }
    // The block number is one above the signatory's number, so signatory 4 has the fields 1405xx.
    // This is the one foreign signatory, whose kind has to outlive the hiding.
    r().setChoice(u"140500"_s, 2, u"Külföldi"_s);
    r().set(u"a140505"_s, u"Ausztria"_s); // signatory 4 abroad
    // Lowers the count to 2. The loop runs over all of 2 to 10, as the routine handles one
    // signatory per call and has to be told about the hidden ones too.
    for (int ki = 2; ki <= 10; ++ki)
        filing::signatoryShown(r(), ki, ki <= 2);
    EXPECT_EQ(text(u"a140302"_s), u"Aláíró 2"_s);
    for (int ki = 3; ki <= 6; ++ki) {
        EXPECT_TRUE(text(filing::signatoryPrefix(ki) + u"02"_s).isEmpty()) << ki;
        EXPECT_TRUE(text(filing::signatoryPrefix(ki) + u"05"_s).isEmpty()) << ki;
    }
    EXPECT_EQ(r().number(u"l140500"_s), 2) << "the kind stays";
    EXPECT_EQ(text(u"a140500"_s), u"Külföldi"_s);
    // Raised again: a blank country makes the signatory domestic, a given one is kept.
    r().set(u"a140505"_s, u"Ausztria"_s);
    // Raises the count to 6. Signatory 4 has a country again and stays foreign; signatory 6 (block
    // 07) was blanked, so it comes back as domestic.
    for (int ki = 2; ki <= 10; ++ki)
        filing::signatoryShown(r(), ki, ki <= 6);
    EXPECT_EQ(r().number(u"l140500"_s), 2);
    EXPECT_EQ(text(u"a140505"_s), u"Ausztria"_s);
    EXPECT_EQ(r().number(u"l140700"_s), 1);
    EXPECT_EQ(text(u"a140705"_s), u"Magyarország"_s);
    EXPECT_TRUE(text(u"a140805"_s).isEmpty()) << "signatory 7 stays hidden";
}

// Some kinds mean "same as another block", and closing fills such blocks from their source. Kind 4
// makes the sender organisation the company, and kind 5 makes the bookkeeping organisation the
// sender organisation. The bookkeeper and the auditor get the sender person's name. A block of
// kind none is emptied, whatever stood in it.
TEST_F(CoverLoaders, CopiedBlocksFollowTheirSourcesOnClosing)
{
    openRecord();
    // Puts the company into the record first, as the source at the start of the chain.
    filing::copyCompany(r(), *ceg);
    r().setChoice(u"35101"_s, 4, filing::senderOrganisationKinds().at(3));
    r().setChoice(u"37101"_s, 5, filing::bookkeepingOrganisationKinds().at(4));
    r().setChoice(u"383101"_s, 1, u" - "_s);
    r().set(u"a383102"_s, u"Régi könyvvizsgáló"_s);
    r().setChoice(u"35201"_s, 1, u"Magyarországi"_s);
    r().set(u"a35203"_s, u"Beküldő"_s);
    r().set(u"a35216"_s, u"8111111111"_s);
    r().setChoice(u"37201"_s, 4, filing::bookkeeperKinds().at(3));
    r().setChoice(u"383201"_s, 3, filing::auditorKinds().at(2));
    filing::refreshCopiedBlocks(r());

    // The company, through the sender organisation, into the bookkeeping organisation.
    for (const QString& block : {u"351"_s, u"371"_s}) {
        EXPECT_EQ(text(u"a"_s + block + u"02"_s), u"Teszt Kft"_s) << block.toStdString();
        EXPECT_EQ(text(u"a"_s + block + u"03"_s), u"Magyarország"_s);
        EXPECT_EQ(text(u"a"_s + block + u"05"_s), u"Budapest"_s);
        EXPECT_EQ(text(u"a"_s + block + u"13"_s), u"12345676-1-12"_s);
        EXPECT_EQ(text(u"a"_s + block + u"16"_s), u"01-09-123456"_s);
    }
    EXPECT_TRUE(text(u"a383102"_s).isEmpty()) << "kind none is blanked";
    EXPECT_EQ(text(u"a37203"_s), u"Beküldő"_s);
    EXPECT_EQ(text(u"a383203"_s), u"Beküldő"_s);
    EXPECT_TRUE(text(u"a37216"_s).isEmpty()) << "the bookkeeper's own number is not the sender's";

    // A company address changed on page 1 and a sender person changed after the choice
    // reach every copy at the next closing.
    r().set(u"a072"_s, u"Pécs"_s);
    r().set(u"a35203"_s, u"Új beküldő"_s);
    // One call has to carry Pécs through two steps, from a072 to a35105 and on to a37105. The
    // sender organisation must therefore be refreshed before the block copied from it, or the
    // bookkeeping organisation would lag one closing behind.
    filing::refreshCopiedBlocks(r());
    EXPECT_EQ(text(u"a35105"_s), u"Pécs"_s);
    EXPECT_EQ(text(u"a37105"_s), u"Pécs"_s);
    EXPECT_EQ(text(u"a37203"_s), u"Új beküldő"_s);
    EXPECT_EQ(text(u"a383203"_s), u"Új beküldő"_s);
}

TEST_F(CoverLoaders, AChangedRegisterIsOnlyTakenAfterTheQuestion)
{
    {
        DialogResponder r;
        // The new sheet has no tax number yet, so no earlier company data can be lost and no
        // question is due. This run also leaves the sheet with Budapest, which the later runs
        // compare with the register.
        QPointer<k00obr> s = k00obr::run(); // a new cover sheet: copied, nothing asked
        ASSERT_TRUE(s);
        EXPECT_TRUE(r.shown().empty());
        s->close();
    }
    // Changes the town through a session of its own and closes the tables before the window is
    // opened again.
    tbl::DataSession other;
    auto& c = other.use(programDb(), u"ceg"_s, {}, tbl::OpenMode::Shared);
    c.setOrder(u"vkod"_s);
    ASSERT_TRUE(c.seek(u"001"_s));
    c.replace(u"varos"_s, tbl::Value(u"Pécs"_s));
    other.closeTables();

    // The order matters: "Nem" leaves Budapest in the sheet, so the difference is still there and
    // the question comes again for "Igen". The other way round, the second run would find nothing
    // changed.
    for (const char* answer : {"Nem", "Igen"}) {
        DialogResponder r;
        // The answer is prepared before run, because the question appears while the window is
        // being opened.
        r.click(QString::fromLatin1(answer));
        QPointer<k00obr> s = k00obr::run();
        ASSERT_TRUE(s);
        ASSERT_EQ(r.shown().size(), 1u) << answer;
        EXPECT_EQ(r.shown().at(0).lines.value(0), u"Változtak a cég adatai a cégtörzsben."_s);
        EXPECT_EQ(s->logic().record().text(u"a072"_s),
                  QString::fromLatin1(answer) == u"Nem" ? u"Budapest"_s : u"Pécs"_s)
            << answer;
        s->close();
    }
}

// A check puts markers beside required fields left blank. When a later choice hides the block, its
// markers must go at once, without a second check.
TEST_F(CoverLoaders, AHiddenBlockShowsNoneOfItsMarkersAfterACheck)
{
    DialogResponder r;
    QPointer<k00obr> s = k00obr::run();
    ASSERT_TRUE(s);
    s->setAktlap(6);
    // Sets the choice as a user would, with the focus on the box first. `n` counts from 1 as in
    // the record, the box's index from 0.
    const auto choose = [&](const QString& field, int n) {
        auto* c = s->findChild<vorlib::ocombo*>(field);
        ASSERT_NE(c, nullptr);
        c->setFocus();
        c->setCurrentIndex(n - 1);
    };
    const auto shown = [&](const QString& marker) {
        auto* m = s->findChild<QLabel*>(marker);
        EXPECT_NE(m, nullptr) << marker.toStdString();
        // isHidden asks about the label's own state. isVisible would also be false whenever a
        // parent is not on screen, and a marker left on could then pass as gone.
        return m && !m->isHidden();
    };
    choose(u"l35101"_s, 2); // domestic sender organisation, left blank
    choose(u"l35201"_s, 1); // domestic sender person, left blank
    QTest::mouseClick(s->findChild<QPushButton*>(u"ellenorzes"_s), Qt::LeftButton);
    for (const char* m : {"pa35102", "pa35113", "pa35203", "pa35216"})
        EXPECT_TRUE(shown(QString::fromLatin1(m))) << m;
    // Kind 1 is no organisation and kind 3 refers to the first signatory, so neither block has
    // fields of its own left to fill in.
    choose(u"l35101"_s, 1); // none
    choose(u"l35201"_s, 3); // the first signatory
    for (const char* m : {"pa35102", "pa35113", "p2a35113", "pa35203", "pa35216"})
        EXPECT_FALSE(shown(QString::fromLatin1(m))) << m;
    s->close();
}

} // namespace

/*
 * Checks how client choices are stored in a register row and how rows are written when another
 * user works on the same table. The first test needs no table: choices go into a ClientRow, come
 * back through choicesOf, and are range-checked by checkChoices. The fixture tests hold the
 * register open in shared mode, let a second writer step in between reading and writing, then read
 * the table to see whose data stands.
 */
#include "clients/register/cegkarbcore.h"

#include "clients_fixture.h"
#include "shell/routines.h"

using namespace Qt::StringLiterals;
using namespace clients;

namespace {

// Every management and report-kind choice is stored as flags that read back as the same
// choice, and the versions as codes that read back at the same positions.
TEST(CegkarbCore, ChoicesSurviveTheRoundTripThroughTheRow)
{
    for (int management = 1; management <= 4; ++management) {
        for (int kind = 1; kind <= 2; ++kind) {
            // None of the four version positions is 1, so a fallback to the first entry cannot
            // pass for a true round trip.
            const ClientChoices c{management, kind, 5, 3, 2, 3};
            const ClientRow out = withChoices(newClientRow(), c);
            // A failure shows both loop values in one number: management 3 with kind 2 gives 32.
            SCOPED_TRACE(management * 10 + kind);
            EXPECT_EQ(out.ig || out.ugyv, true);
            EXPECT_NE(out.ig, out.ugyv);
            const ClientChoices back = choicesOf(out);
            EXPECT_EQ(back.management, management);
            EXPECT_EQ(back.reportKind, kind);
            EXPECT_EQ(std::tuple(back.emodPos, back.mmodPos, back.emod16Pos, back.mmod16Pos),
                      std::tuple(5, 3, 2, 3));
        }
    }
    // Codes outside their lists read as the first entry; positions outside are refused.
    ClientRow odd;
    odd.emod16 = u"X"_s;
    EXPECT_EQ(choicesOf(odd).emod16Pos, 1);
    // Only the fifth value, emod16Pos, is out of range here; next, mmod16Pos fails at 0 because
    // positions count from 1.
    EXPECT_EQ(checkChoices({1, 1, 1, 1, 4, 1}), ChoiceFault::Emod16);
    EXPECT_EQ(checkChoices({1, 1, 1, 1, 1, 0}), ChoiceFault::Mmod16);
    EXPECT_EQ(checkChoices({}), ChoiceFault::None);
}

class CegkarbWrite : public ClientsTest
{
protected:
    void SetUp() override
    {
        ClientsTest::SetUp();
        addClient(u"001"_s, u"Minta Kft"_s);
        m_ceg = &m_session.use(programDatabase(), u"ceg"_s, u"ceg"_s, tbl::OpenMode::Shared);
    }
    tbl::DataSession m_session;
    // Borrowed from m_session; SetUp fills it before each test body.
    tbl::WorkArea* m_ceg = nullptr;
};

TEST_F(CegkarbWrite, TheCodeIsCheckedAgainUnderTheRegistersLock)
{
    ClientRow row = newClientRow();
    row.vkod = u"002"_s;
    row.vnev = u"Második Kft"_s;
    EXPECT_FALSE(codeTaken(*m_ceg, row.vkod));
    addClient(u"002"_s, u"Másik felhasználóé"_s); // registered meanwhile by another user
    EXPECT_EQ(appendClient(*m_ceg, row), RegisterWrite::CodeTaken);
    EXPECT_EQ(cegField(u"002"_s, u"vnev"_s).toString(), u"Másik felhasználóé"_s);

    row.vkod = u"004"_s;
    EXPECT_EQ(appendClient(*m_ceg, row), RegisterWrite::Done);
    EXPECT_EQ(cegField(u"004"_s, u"vnev"_s).toString(), u"Második Kft"_s);
}

TEST_F(CegkarbWrite, ALockedOrDeletedRowIsNotWritten)
{
    m_ceg->setOrder(u"vkod"_s);
    ASSERT_TRUE(m_ceg->seek(u"001"_s));
    const qint64 recno = m_ceg->recno();
    ClientRow row = ClientRow::read(*m_ceg);
    row.vnev = u"Új név"_s;

    // A separate session makes this lock compete with the one replaceClient needs.
    tbl::DataSession other;
    auto& theirs = other.use(programDb(), u"ceg"_s, u"ceg"_s, tbl::OpenMode::Shared);
    theirs.setOrder(u"vkod"_s);
    ASSERT_TRUE(theirs.seek(u"001"_s));
    ASSERT_TRUE(theirs.lockRecord());
    EXPECT_EQ(replaceClient(*m_ceg, recno, row), RegisterWrite::Locked);
    EXPECT_EQ(cegField(u"001"_s, u"vnev"_s).toString(), u"Minta Kft"_s);

    // Deleted before unlocking, so the next attempt meets a free but deleted record: Gone, not
    // Locked.
    theirs.deleteRecord();
    theirs.unlock();
    EXPECT_EQ(replaceClient(*m_ceg, recno, row), RegisterWrite::Gone);
    EXPECT_FALSE(hasClient(u"001"_s));
}

} // namespace

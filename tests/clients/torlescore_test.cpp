/*
 * Runs the deletion and the renumbering of a client against a real register table and real year
 * folders, and checks both after each outcome. A second data session plays the other user: it
 * holds a record lock, the operation is tried and reports what it could not do, the lock is
 * released and the operation is tried again. The register area opened in the setup stays in code
 * order, since the row lookup seeks by code.
 */
#include "clients/register/torlescore.h"

#include "clients_fixture.h"
#include "shell/routines.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;
using namespace clients;

namespace {

// The register work of the deletion and the renumbering, without a form: what each step
// leaves behind when another user holds the register row or the register.
class TorlesCore : public ClientsTest
{
protected:
    void SetUp() override
    {
        ClientsTest::SetUp();
        addClient(u"001"_s, u"Minta Kft"_s);
        addClient(u"003"_s, u"Harmadik Bt"_s);
        y22 = makeYear(u"001"_s, 2022);
        y23 = makeYear(u"001"_s, 2023);
        m_ceg = &m_session.use(programDatabase(), u"ceg"_s, u"ceg"_s, tbl::OpenMode::Shared);
        m_ceg->setOrder(u"vkod"_s);
    }
    void TearDown() override
    {
        // The register is closed before the base class tears down, so that no table of this
        // session is still open by then.
        m_session.closeDatabases();
        ClientsTest::TearDown();
    }
    // Leaves the register standing on the row it returns; the functions under test get the work
    // area and this row together.
    RegisterRow on(const QString& code)
    {
        EXPECT_TRUE(m_ceg->seek(code));
        return RegisterRow::current(*m_ceg);
    }
    static bool exists(const QString& f) { return QFileInfo::exists(f); }

    tbl::DataSession m_session;
    tbl::WorkArea* m_ceg = nullptr;
    QString y22, y23;
};

TEST_F(TorlesCore, CodeRegisteredLeavesTheRegisterOnItsRow)
{
    const RegisterRow row = on(u"003"_s);
    EXPECT_TRUE(codeRegistered(*m_ceg, u"001"_s, row));
    EXPECT_EQ(m_ceg->text(u"vkod"_s), u"003"_s);
    EXPECT_FALSE(codeRegistered(*m_ceg, u"777"_s, row));
    EXPECT_EQ(m_ceg->text(u"vkod"_s), u"003"_s);
}

TEST_F(TorlesCore, RenumberingMovesTheFoldersBackWhenTheRowCannotTakeTheCode)
{
    const RegisterRow row = on(u"001"_s);
    // Another user works in the register: it cannot be locked for the new code.
    tbl::DataSession other;
    auto& theirs = other.use(programDb(), u"ceg"_s, u"ceg"_s, tbl::OpenMode::Shared);
    // Whichever record goTop lands on will do: one record held by another session is enough to
    // keep the register from being locked.
    theirs.goTop();
    ASSERT_TRUE(theirs.lockRecord());

    const RenumberOutcome out = renumberClient(*m_ceg, row, program(), u"007"_s);
    EXPECT_EQ(out.result, RenumberOutcome::Result::RowNotWritten);
    EXPECT_TRUE(exists(y22));
    EXPECT_TRUE(exists(y23));
    EXPECT_FALSE(exists(yearFolder(u"007"_s, 2023)));
    EXPECT_TRUE(hasClient(u"001"_s));

    theirs.unlock();
    // The same row is passed again after the refusal, which shows that the first attempt left
    // nothing half done that would block a second one.
    EXPECT_EQ(renumberClient(*m_ceg, row, program(), u"007"_s).result,
              RenumberOutcome::Result::Done);
    EXPECT_TRUE(exists(yearFolder(u"007"_s, 2022)));
    EXPECT_TRUE(hasClient(u"007"_s));
    EXPECT_FALSE(hasClient(u"001"_s));
    // A code the register has is refused before any folder moves.
    EXPECT_EQ(renumberClient(*m_ceg, row, program(), u"003"_s).result,
              RenumberOutcome::Result::CodeTaken);
    EXPECT_TRUE(exists(yearFolder(u"007"_s, 2022)));
}

TEST_F(TorlesCore, ALockedRowStaysWhenItsFoldersAreGone)
{
    const RegisterRow row = on(u"001"_s);
    tbl::DataSession other;
    auto& theirs = other.use(programDb(), u"ceg"_s, u"ceg"_s, tbl::OpenMode::Shared);
    theirs.setOrder(u"vkod"_s);
    ASSERT_TRUE(theirs.seek(u"001"_s));
    ASSERT_TRUE(theirs.lockRecord());

    // The folders go before the register row does, so a locked row is noticed only when they are
    // already deleted. The client then stays in the register without data until the deletion is
    // repeated.
    const DeleteClientOutcome out =
        deleteClient(*m_ceg, row, program(), deletableFolders(program(), u"001"_s));
    EXPECT_EQ(out.result, DeleteClientOutcome::Result::RowLocked);
    EXPECT_FALSE(exists(y22));
    EXPECT_FALSE(exists(y23));
    EXPECT_TRUE(hasClient(u"001"_s));

    theirs.unlock();
    // The folders went in the first attempt, so the list is empty and only the row is left to
    // delete.
    EXPECT_EQ(deleteClient(*m_ceg, row, program(), {}).result, DeleteClientOutcome::Result::Done);
    EXPECT_FALSE(hasClient(u"001"_s));
    EXPECT_TRUE(hasClient(u"003"_s));
}

} // namespace

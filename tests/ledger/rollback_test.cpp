// Multi-step writes of the account table that fail half-way: the table stays as it was,
// and the same write runs through once the fault is gone.

#include "ledger/accounts/fokszkeplogic.h"
#include "ledger/accounts/impinfotlogic.h"
#include "ledger_fixture.h"
#include "platform/forms/dialogresponder.h"
#include "shell/routines.h"
#include "shell/state.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// The slash is the separator that lines() puts between the lines of a dialog; both tests expect
// this text for a refused write.
const QString kOpenFailed =
    u"Az állományok megnyitása sikertelen. / Az állományt más felhasználó használja vagy "
    u"megsérültek az adatok."_s;

class Rollback : public LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        // The amounts sit on the rounding edges of a division by 1000: 1500 and -1500 fall exactly
        // on a half, 499 just below one. More than one row is needed so that the division can fail
        // after its first write.
        account(u"111"_s, u"1"_s, 1500, 0, 2500, 499);
        account(u"112"_s, u"1"_s, 0, -1500, 7000, 0);
        account(u"38"_s, u"2"_s, 1, 2, 3, 4);
    }
    void TearDown() override
    {
        // The division test opens foksz in the shared session(), so its tables are closed before
        // the base fixture is torn down.
        session().closeTables();
        LedgerTest::TearDown();
    }
    static QString lines(const DialogResponder& r, size_t i)
    {
        // A dialog that was not shown gives an empty string, so the comparison fails instead of
        // reading past the end.
        return i < r.shown().size() ? r.shown()[i].lines.join(u" / "_s) : QString();
    }
};

} // namespace

TEST_F(Rollback, InfotekaSaveFailingAfterTheTableWasEmptiedKeepsTheFormerAccounts)
{
    const QString csv = m_dir.file(u"kivonat.csv"_s);
    {
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Ossz;Szamla;Nev;T;K;ET;EK\n*;38;Pénz;0;0;12345,67;0\n;381;Pénztár;0;0;1500;0\n");
    }
    tbl::DataSession s;
    tbl::WorkArea& foksz = s.use(m_db, u"foksz"_s);
    ledger::impinfotLogic logic(foksz);
    ASSERT_TRUE(logic.opened());
    DialogResponder r;
    r.answer(Qt::Key_Return);
    ASSERT_TRUE(logic.importCsv(csv).imported);

    // Taken after the import, so that only what save() writes can make a difference.
    const QString before = dumpTables(*m_db);
    {
        // The former rows are removed at once; the first new row cannot be written.
        WriteRefusal full(*m_db, u"foksz"_s, u"INSERT"_s);
        // Drops the dialogs of the import, which makes the failure message number 0.
        r.clearShown();
        r.answer(Qt::Key_Return);
        EXPECT_FALSE(logic.save());
        EXPECT_EQ(lines(r, 0), kOpenFailed);
        EXPECT_EQ(dumpTables(*m_db), before);
    }
    // The refusal ended with its block, so the same logic object can save what it imported without
    // reading the file again.
    EXPECT_TRUE(logic.save());
    EXPECT_NE(dumpTables(*m_db), before);
    // The two CSV rows have replaced the three accounts from SetUp.
    EXPECT_EQ(foksz.reccount(), 2);
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(Rollback, DivisionByThousandFailingAfterTheFirstRowChangesNoRow)
{
    // The logic is given no work area, so foksz is opened in session() before it is constructed.
    session().use(m_db, u"foksz"_s).setOrder(u"fszam"_s);
    ledger::fokszkepLogic logic;
    const QString before = dumpTables(*m_db);
    DialogResponder r;
    {
        // The first row (in stored order) is divided, the second cannot be written.
        WriteRefusal full(*m_db, u"foksz"_s, u"UPDATE"_s,
                          u"OLD._r > (SELECT min(_r) FROM main.foksz)"_s);
        r.click(u"Igen"_s);
        r.answer(Qt::Key_Return);
        EXPECT_FALSE(logic.divide());
        // Dialog 0 is the question answered with "Igen"; the failure message follows it.
        EXPECT_EQ(lines(r, 1), kOpenFailed);
        EXPECT_EQ(dumpTables(*m_db), before);
    }
    r.click(u"Igen"_s);
    EXPECT_TRUE(logic.divide());
    session().closeTables();
    // Halves round away from zero: 1.5 becomes 2, -1.5 becomes -2, and 0.499 becomes 0.
    EXPECT_EQ(cell(u"foksz"_s, u"nytart"_s, u"fokszam"_s, u"111"_s), tbl::Decimal(2));
    EXPECT_EQ(cell(u"foksz"_s, u"nykov"_s, u"fokszam"_s, u"112"_s), tbl::Decimal(-2));
    EXPECT_EQ(cell(u"foksz"_s, u"ikov"_s, u"fokszam"_s, u"111"_s), tbl::Decimal(0));
    EXPECT_EQ(r.unexpected(), 0);
}

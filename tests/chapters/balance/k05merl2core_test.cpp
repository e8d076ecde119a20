// The provisions' standard titles without the screen: unticking a title removes its rows and
// their take-over rules together or, when a step fails half-way, nothing at all.

#include "chapterfixture.h"
#include "chapters/balance/k05merl2core.h"
#include "ledger/rules.h"
#include "platform/table/database.h"

#include <QStringList>
#include <sqlite3.h>

using namespace Qt::StringLiterals;
using namespace balance;

namespace {

class K05merl2Core : public ChapterTest
{
protected:
    void SetUp() override
    {
        ChapterTest::SetUp();
        fill(u"celtart"_s,
             std::vector<Row>{
                 {{u"tkod"_s, u"56001"_s}, {u"jogcim"_s, u"Végkielégítés"_s}, {u"osszeg"_s, 50}},
                 {{u"tkod"_s, u"56002"_s}, {u"jogcim"_s, u"Egyéb"_s}, {u"osszeg"_s, 10}},
                 {{u"tkod"_s, u"56003"_s}, {u"jogcim"_s, u"Végkielégítés"_s}, {u"osszeg"_s, 20}}});
        // Each row's amount bound to ledger accounts.
        for (const QString& atkod : {u"560012"_s, u"560022"_s, u"560032"_s})
            ledger::ensureRule(m_db, atkod, u"E"_s);
    }

    /// The keys and titles of `celtart`, in stored order.
    std::string provisionRows()
    {
        tbl::DataSession s;
        QStringList out;
        s.use(m_db, u"celtart"_s).scan([&](tbl::WorkArea& a) {
            out << a.text(u"tkod"_s).trimmed() + u' ' + a.text(u"jogcim"_s).trimmed();
            return true;
        });
        return out.join(u", "_s).toStdString();
    }

    /// The codes of the take-over rules, sorted.
    std::string ruleCodes()
    {
        tbl::DataSession s;
        QStringList out;
        s.use(m_db, u"at"_s).scan([&](tbl::WorkArea& a) {
            out << a.text(u"atkod"_s).trimmed();
            return true;
        });
        out.sort();
        return out.join(u", "_s).toStdString();
    }

    /// Runs SQL on the client database beneath the engine, as a fault from outside would.
    void beneath(const char* sql)
    {
        char* error = nullptr;
        ASSERT_EQ(sqlite3_exec(m_db->handle(), sql, nullptr, nullptr, &error), SQLITE_OK)
            << (error ? error : "");
        sqlite3_free(error);
    }

    void untick(const QString& title)
    {
        tbl::DataSession s;
        untickTitle(m_db, s.use(m_db, u"celtart"_s), provisions(), title);
    }
};

TEST_F(K05merl2Core, UntickingATitleRemovesItsRowsAndTheirRulesTogetherOrNothing)
{
    const std::string rows = "56001 Végkielégítés, 56002 Egyéb, 56003 Végkielégítés";
    const std::string rules = "560012, 560022, 560032";
    ASSERT_EQ(provisionRows(), rows);
    ASSERT_EQ(ruleCodes(), rules);

    // The rules of the title's second row cannot be removed: both rows are already marked
    // deleted and the first row's rules are gone when the step fails.
    beneath("CREATE TRIGGER refuse_560032 BEFORE DELETE ON at WHEN old.atkod = '560032' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_ANY_THROW(untick(u"Végkielégítés"_s));
    EXPECT_EQ(provisionRows(), rows);
    EXPECT_EQ(ruleCodes(), rules);

    // Once the step can run, the rows of exactly that title go with their rules.
    beneath("DROP TRIGGER refuse_560032");
    untick(u"Végkielégítés"_s);
    EXPECT_EQ(provisionRows(), "56002 Egyéb");
    EXPECT_EQ(ruleCodes(), "560022");
}

} // namespace

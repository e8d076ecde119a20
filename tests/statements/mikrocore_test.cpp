// The micro-entity answers: the statutory limit of the year and the answer texts.

#include "database/schema.h"
#include "platform/table/workarea.h"
#include "statements/mikrocore.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

using namespace statements;
using namespace Qt::StringLiterals;

namespace {

// Only the statutory limit itself is refused, because the question asks for a limit that differs
// from it. It is 100 in 2019 and 200 in 2020 and 2023, so 200 passes in 2019 and 100 passes in
// 2023. A limit of 0 passes too.
TEST(MicroLimit, TheStatutoryValueOfTheYearIsRefused)
{
    struct Case
    {
        int pev;
        int limit;
        bool refused;
    };
    for (const Case& c : {Case{2023, 200, true}, Case{2023, 100, false}, Case{2023, 0, false},
                          Case{2020, 200, true}, Case{2019, 100, true}, Case{2019, 200, false}})
        EXPECT_EQ(limitRefused(c.limit, c.pev), c.refused) << c.pev << " " << c.limit;
    EXPECT_TRUE(limitQuestion(2023).contains(u", 200 ezer forinttól eltérő"_s));
    EXPECT_TRUE(limitQuestion(2019).contains(u", 100 ezer forinttól eltérő"_s));
    EXPECT_TRUE(limitRefusal(2023).contains(u"200"_s));
}

// Runs storeAnswerTexts on a real table created from the client schema in a temporary folder. The
// work area belongs to the session, so the members are declared in the order folder, database,
// session, and are destroyed in reverse.
class AnswerTexts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_db = tbl::Database::create(m_dir.file(u"dbEbsz.db"_s));
        m_db->createTable(*clientSchema().find(u"obradat"_s));
        m_obradat = &m_session.use(m_db, u"obradat"_s);
        m_obradat->goTop();
    }
    QString text(const char* field) { return m_obradat->text(QString::fromLatin1(field)); }

    TempFolder m_dir;
    std::shared_ptr<tbl::Database> m_db;
    tbl::DataSession m_session;
    tbl::WorkArea* m_obradat = nullptr;
};

TEST_F(AnswerTexts, ANewYearsDefaults)
{
    // Nothing is filled in beforehand, so these are the texts that come from the default values of
    // the fields.
    storeAnswerTexts(*m_obradat);
    EXPECT_EQ(text("a9901"), u""_s);
    EXPECT_EQ(text("a9902"), u"Nem vezet."_s);
    EXPECT_EQ(text("a9903"), u"Nem voltak."_s);
    for (const char* f : {"a9905", "a9906", "a9907"})
        EXPECT_EQ(text(f), u"Nem."_s) << f;
}

TEST_F(AnswerTexts, FromTheAnswers)
{
    // A yes/no answer is kept as two ticks: `ecs` without `ecsn` gives "Igen.", and clearing
    // `ertvesztn` alone leaves a question with no answer, shown as a dash. `a9904` is both input
    // and result, kept only while `kapcsolt` is set.
    m_obradat->replace({{u"hatar"_s, true},
                        {u"mashat"_s, tbl::Decimal(150)},
                        {u"keszlet"_s, true},
                        {u"kapcsolt"_s, true},
                        {u"a9904"_s, u"Kölcsön a tagnak"_s},
                        {u"ecs"_s, true},
                        {u"ecsn"_s, false},
                        {u"ertvesztn"_s, false}});
    storeAnswerTexts(*m_obradat);
    EXPECT_EQ(text("a9901"), u"150"_s);
    EXPECT_EQ(text("a9902"), u"Vezet."_s);
    EXPECT_EQ(text("a9903"), u"Voltak."_s);
    EXPECT_EQ(text("a9904"), u"Kölcsön a tagnak"_s);
    EXPECT_EQ(text("a9905"), u"Igen."_s);
    EXPECT_EQ(text("a9906"), u"–"_s) << "neither ticked";
    EXPECT_EQ(text("a9907"), u"Nem."_s);

    // No limit of its own: the text goes, the limit stays; a limit of 0 is "0".
    m_obradat->replace({{u"hatar"_s, false}, {u"kapcsolt"_s, false}});
    storeAnswerTexts(*m_obradat);
    EXPECT_EQ(text("a9901"), u""_s);
    EXPECT_EQ(m_obradat->number(u"mashat"_s), tbl::Decimal(150));
    EXPECT_EQ(text("a9903"), u"Nem voltak."_s);
    EXPECT_EQ(text("a9904"), u""_s) << "no related parties: no description";
    // `hatar` alone decides whether a limit is printed, so a zero amount must not be taken for a
    // missing one.
    m_obradat->replace({{u"hatar"_s, true}, {u"mashat"_s, tbl::Decimal(0)}});
    storeAnswerTexts(*m_obradat);
    EXPECT_EQ(text("a9901"), u"0"_s);
}

} // namespace

// The informative screen rebuilds chapter 41 when it closes, since the chapter prints the
// staff figures of its page 12: the income-statement tables are not open then, so the
// chapter runs as another screen's chapter, on tables opened for the run.

#include "chapters/general/k03taj.h"
#include "chapters/general/texts.h"
#include "chapters/income/nyeredm1.h"
#include "chapters/income/texts.h"
#include "general_fixture.h"
#include "platform/forms/buttons.h"
#include "printing/chapters.h"
#include "shell/menu.h"
#include "shell/state.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class K03taj41Test : public GeneralTest
{
protected:
    void SetUp() override
    {
        GeneralTest::SetUp();
        printing::resetTextPrograms();
        chapters::registerGeneralTexts();
        chapters::registerIncomeTexts();
        menu::registerScreen(u"k04merl1"_s, [] {});
    }
    void TearDown() override
    {
        printing::resetTextPrograms();
        GeneralTest::TearDown();
    }

    QStringList chapter41()
    {
        tbl::Cursor c = select(
            u"SELECT szov1 FROM nyom WHERE substr(cskod, 1, 2) = '41' ORDER BY cskod, sor"_s);
        QStringList lines;
        for (c.goTop(); !c.eof(); c.skip())
            lines << c.value(0).toString();
        return lines;
    }
};

TEST_F(K03taj41Test, ClosingTheInformativeScreenRebuildsChapter41WithItsStaffFigures)
{
    edit(u"tajek"_s, [](tbl::WorkArea& t) { t.replace(u"letszam"_s, 2); });
    edit(u"berlet"_s, [](tbl::WorkArea& t) {
        t.deleteAll();
        t.append({{u"tkod"_s, u"37001"_s},
                  {u"megn"_s, u"Átlagos statisztikai létszám (fő)"_s},
                  {u"fizikai"_s, 12},
                  {u"szellemi"_s, 5}});
        t.append({{u"tkod"_s, u"37002"_s},
                  {u"megn"_s, u"Bérköltség (ezer Ft)"_s},
                  {u"fizikai"_s, 48000},
                  {u"szellemi"_s, 30000}});
    });
    edit(u"eredmk"_s, [](tbl::WorkArea& e) { e.replace(u"deviz"_s, 1); });
    EXPECT_TRUE(chapter41().isEmpty());

    general::k03taj* s = general::k03taj::run();
    ASSERT_TRUE(s);
    QTest::mouseClick(s->kiButton(), Qt::LeftButton);
    const QStringList lines = chapter41();
    const QString text = lines.join(u'\n');
    EXPECT_TRUE(text.contains(u"k i e g é s z í t é s e k"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Exportértékesítés, importbeszerzés nem volt."_s));
    EXPECT_TRUE(text.contains(u"Munkavállalók bér és létszámadatai"_s));
    EXPECT_TRUE(text.contains(
        u"  Bérköltség (ezer Ft)                               48.000         30.000"_s))
        << text.toStdString();
    // What the run opened for itself it closed again.
    for (const QString& table : chapters::nyeredm1Program().tables)
        EXPECT_FALSE(session().isOpen(table)) << table.toStdString();

    // The same text as a rebuild of the chapter away from every screen.
    const RunState& st = state();
    printing::regenerate(session(), session().openDatabase(clientDb()), u"41"_s,
                         ClientYear{clientFolder, u"001"_s, 2023, st.pcver, st.pakonyv});
    EXPECT_EQ(chapter41(), lines);
}

} // namespace

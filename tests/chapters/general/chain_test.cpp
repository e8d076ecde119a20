// The general part's screens as the user goes through them: screen 1 paged past its last
// page opens screen 2, screen 2 screen 3, screen 3 the informative screen; each closes
// before the next opens and rebuilds its chapter on the way.

#include "chapters/general/k02alt2.h"
#include "chapters/general/k02alt3.h"
#include "chapters/general/k03taj.h"
#include "chapters/general/screens.h"
#include "chapters/general/texts.h"
#include "general_fixture.h"
#include "platform/forms/buttons.h"
#include "printing/chapters.h"
#include "shell/routines.h"

#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class ChainTest : public GeneralTest
{
protected:
    void SetUp() override
    {
        GeneralTest::SetUp();
        printing::resetTextPrograms();
        chapters::registerGeneralTexts();
        registerGeneralScreens();
        window->updateMenu();
    }
    void TearDown() override
    {
        printing::resetTextPrograms();
        GeneralTest::TearDown();
    }

    /// The one visible screen of type T, or nullptr.
    template <class T> static T* shown()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        T* found = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<T*>(w); s && s->isVisible()) {
                EXPECT_EQ(found, nullptr) << "two screens of one kind";
                found = s;
            }
        return found;
    }

    /// Pages to the last page of `s` and leaves it with "Kész / Következő képernyő".
    static void pastTheLastPage(lapform* s)
    {
        s->setAktlap(s->pageCount());
        while (s->aktlap() < s->pageCount() && s->command1()->isEnabled())
            QTest::mouseClick(s->command1(), Qt::LeftButton);
        QTest::mouseClick(s->command1(), Qt::LeftButton);
    }

    int chapterRows(const QString& prefix)
    {
        tbl::Cursor c = select(u"SELECT count(*) FROM nyom WHERE cskod LIKE ?"_s, {prefix + u'%'});
        c.goTop();
        return c.eof() ? 0 : c.value(0).toString().toInt();
    }
};

TEST_F(ChainTest, ScreenOneLeadsThroughTwoAndThreeToTheInformativeScreen)
{
    QPointer<general::k01alt1> one = open();
    ASSERT_TRUE(one);
    EXPECT_TRUE(state().menutilt);

    pastTheLastPage(one);
    EXPECT_FALSE(shown<general::k01alt1>());
    QPointer<general::k02alt2> two = shown<general::k02alt2>();
    ASSERT_TRUE(two);
    EXPECT_TRUE(state().menutilt); // the next screen holds the menu
    EXPECT_GT(chapterRows(u"11"_s), 0);

    pastTheLastPage(two);
    EXPECT_FALSE(shown<general::k02alt2>());
    QPointer<general::k02alt3> three = shown<general::k02alt3>();
    ASSERT_TRUE(three);
    EXPECT_TRUE(state().menutilt);
    EXPECT_GT(chapterRows(u"12"_s), 0);

    pastTheLastPage(three);
    EXPECT_FALSE(shown<general::k02alt3>());
    QPointer<general::k03taj> info = shown<general::k03taj>();
    ASSERT_TRUE(info);
    EXPECT_TRUE(state().menutilt);

    info->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(state().menutilt);
    EXPECT_GT(chapterRows(u"21"_s), 0);
}

} // namespace

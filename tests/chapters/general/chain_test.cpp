// The chapter screens as the user goes through them: screen 1 paged past its last page
// opens screen 2, screen 2 screen 3, screen 3 the informative screen, and so on through the
// notes to the balance sheet and the income statement to the last ratio screen; each closes
// before the next opens and rebuilds its chapter on the way.

#include "chapters/balance/screens.h"
#include "chapters/balance/texts.h"
#include "chapters/general/k02alt2.h"
#include "chapters/general/k02alt3.h"
#include "chapters/general/k03taj.h"
#include "chapters/general/screens.h"
#include "chapters/general/texts.h"
#include "chapters/income/screens.h"
#include "chapters/income/texts.h"
#include "chapters/ratios/screens.h"
#include "chapters/ratios/texts.h"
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
    /// Every chapter screen and text of the chain, and a client whose report they all take.
    void registerTheWholeChain()
    {
        chapters::registerBalanceTexts();
        chapters::registerIncomeTexts();
        chapters::registerRatioTexts();
        registerBalanceScreens();
        registerIncomeScreens();
        registerRatioScreens();
        setRegister({{u"beszmod"_s, u"2"_s}});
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

    /// Goes to the last page of `s` and leaves it with "Kész / Következő képernyő".
    static void pastTheLastPage(lapform* s)
    {
        // The last page the client's report shows (a screen switches later pages off).
        int last = s->pageCount();
        while (last > 1 && !s->pageEnabled(last))
            --last;
        s->setAktlap(last);
        EXPECT_EQ(s->aktlap(), last) << s->objectName().toStdString();
        QTest::mouseClick(s->command1(), Qt::LeftButton);
    }

    /// The one visible chapter screen, or nullptr.
    static lapform* front()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        lapform* found = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<lapform*>(w); s && s->isVisible()) {
                EXPECT_EQ(found, nullptr) << "two screens at once";
                found = s;
            }
        return found;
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

TEST_F(ChainTest, PagingPastEachLastPageGoesOnToTheLastRatioScreen)
{
    registerTheWholeChain();
    const QStringList chain{u"k01alt1"_s,  u"k02alt2"_s,  u"k02alt3"_s,  u"k03taj"_s,
                            u"k04merl1"_s, u"k05merl2"_s, u"k06merl3"_s, u"k07merl4"_s,
                            u"k07merl5"_s, u"k08ered1"_s, u"k09ered2"_s, u"k10mut1"_s,
                            u"k11mut2"_s};
    QPointer<general::k01alt1> one = open();
    ASSERT_TRUE(one);
    QStringList walked;
    for (lapform* s = front(); s && walked.size() <= chain.size(); s = front()) {
        walked << s->objectName();
        pastTheLastPage(s);
        // The next screen holds the menu; the last one frees it.
        EXPECT_EQ(state().menutilt, front() != nullptr) << walked.back().toStdString();
    }
    EXPECT_EQ(walked, chain);
    EXPECT_FALSE(front());
    EXPECT_FALSE(state().menutilt);
}

} // namespace

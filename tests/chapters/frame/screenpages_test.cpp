/*
 * Drives a three-page chapter screen and compares a shared text log with the order in which its
 * pages are refreshed, entered and left. The screen builds its ScreenPages object while opening,
 * gives it steps for pages 1 and 3, and passes its own paging, focus and saving hooks on to it.
 * Both the screen and its step objects write through a reference to the test's list, so that list
 * must outlive the screen.
 */
#include "chapters/frame/screenpages.h"
#include "platform/forms/buttons.h"
#include "screenkeys.h"
#include "testchapter_fixture.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

/// A page that writes down its steps.
class StepsPage : public chapters::PageSteps
{
public:
    StepsPage(QObject* parent, QWidget* content, int number, QStringList& log)
        : chapters::PageSteps(parent, content, number), m_log(log)
    {
        input = new QLineEdit(content);
        (new QVBoxLayout(content))->addWidget(input);
    }
    QWidget* firstInput() const override { return input; }
    void entered() override { m_log << u"be %1"_s.arg(number()); }
    void left() override { m_log << u"ki %1"_s.arg(number()); }
    void refresh() override { m_log << u"mutat %1"_s.arg(number()); }

    QLineEdit* input = nullptr;

private:
    QStringList& m_log;
};

/// Three pages, the second without steps.
class PagedScreen : public lapform
{
public:
    explicit PagedScreen(QStringList& steps) : lapform(TestChapter::def(3)), log(steps) {}
    QStringList& log;
    std::unique_ptr<chapters::ScreenPages> pages;
    StepsPage* first = nullptr;

protected:
    bool opening() override
    {
        if (!lapform::opening())
            return false;
        // Built only after the base class has agreed to open. A refused opening leaves pages null,
        // which is why the hooks below test it first.
        pages = std::make_unique<chapters::ScreenPages>(*this);
        first = new StepsPage(this, pages->content(1), 1, log);
        pages->add(first);
        pages->add(new StepsPage(this, pages->content(3), 3, log));
        pages->refresh();
        return true;
    }
    void pageActivated(int n) override
    {
        if (pages)
            pages->activated(n);
    }
    void atlep() override
    {
        // The base class places the focus whenever ScreenPages reports that it has not done so.
        if (!pages || !pages->focusFirstInput(aktlap()))
            lapform::atlep();
    }
    void saving() override
    {
        // Leaving the front page is logged here, while the steps still exist; closing() below
        // destroys the ScreenPages object.
        if (pages)
            pages->closing();
    }
    void closing() override
    {
        pages.reset();
        lapform::closing();
    }
};

using ScreenPagesTest = ChapterTest;

TEST_F(ScreenPagesTest, PagesRunTheirStepsAndThePageInFrontIsLeftOnClosing)
{
    QStringList log;
    auto* s = static_cast<PagedScreen*>(lapform::present(new PagedScreen(log)));
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->pages->content(1));
    EXPECT_TRUE(s->pages->content(1)->isAncestorOf(s->first->input));
    EXPECT_TRUE(s->page(1)->isAncestorOf(s->pages->content(1)));
    EXPECT_EQ(s->pages->steps(2), nullptr);
    s->setAktlap(2);
    s->setAktlap(3);
    // The two "mutat" entries come from the refresh in opening(). Page 2 has no steps, so going 1,
    // 2, 3 logs only "ki 1" and then "be 3".
    EXPECT_EQ(log, (QStringList{u"mutat 1"_s, u"mutat 3"_s, u"be 1"_s, u"ki 1"_s, u"be 3"_s}));
    // Paging on puts the focus on the page's first input.
    s->setAktlap(1);
    activated(s);
    // Two clicks lead from page 1 over page 2 to page 3.
    QTest::mouseClick(s->command2(), Qt::LeftButton);
    QTest::mouseClick(s->command2(), Qt::LeftButton);
    ASSERT_EQ(s->aktlap(), 3);
    EXPECT_EQ(s->focusWidget(), static_cast<StepsPage*>(s->pages->steps(3))->input);
    log.clear();
    s->close();
    EXPECT_EQ(log, QStringList{u"ki 3"_s});
}

} // namespace

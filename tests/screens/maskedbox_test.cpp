// Masked boxes on real screens: a box typed full hands the focus to the next one; a click
// into that one then puts the cursor where typing goes, so no digit is lost.

#include "platform/forms/controls.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/inputbox.h"
#include "screens_fixture.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

struct MaskedCase
{
    const char* name;
    std::function<QWidget*()> open; ///< the screen, shown and active
    QString before, full;           ///< the box typed full, and what fills it
    QString box, digits, expected;  ///< the box clicked into, what is typed, what it holds
};

class MaskedBoxes : public ScreensTest, public ::testing::WithParamInterface<MaskedCase>
{
};

using screens::clientForm;

/// Page 7 with the bookkeeper an organisation, so that its registration and tax numbers show.
QWidget* coverPage7()
{
    QWidget* s = screens::coverSheet(7);
    if (!s)
        return nullptr;
    auto* kind = s->findChild<vorlib::ocombo*>(u"l37101"_s);
    auto* tax = s->findChild<InputBox*>(u"a37113"_s);
    for (int n = 1; kind && tax && n <= kind->count() && !tax->isVisible(); ++n)
        kind->setValue(n);
    EXPECT_TRUE(tax && tax->isVisible());
    return s;
}

TEST_P(MaskedBoxes, AClickAfterTheFocusMovedOnTypesFromTheFirstFreePosition)
{
    const MaskedCase& c = GetParam();
    DialogResponder r;
    QPointer<QWidget> s = c.open();
    ASSERT_TRUE(s);
    auto* before = s->findChild<InputBox*>(c.before);
    auto* box = s->findChild<InputBox*>(c.box);
    ASSERT_TRUE(before && box);
    before->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(before, c.full);
    ASSERT_EQ(QApplication::focusWidget(), box) << "typed full, the box hands the focus on";

    // A click at the box's right end, beyond what its mask shows.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
    QTest::keyClicks(box, c.digits);
    EXPECT_EQ(box->value(), c.expected);

    // Typed in part, a click past the digits goes on after them; one among them stays there.
    box->setValue(u"1234"_s);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
    EXPECT_EQ(box->cursorPosition(), 4);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2, box->height() / 2));
    EXPECT_EQ(box->cursorPosition(), 0);
    delete s.data();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MaskedBoxes,
    ::testing::Values(MaskedCase{"ClientTaxNumber", clientForm, u"alakdat"_s, u"20200115"_s,
                                 u"adoszam"_s, u"12345676112"_s, u"12345676-1-12"_s},
                      MaskedCase{"CoverBookkeeperTaxNumber", coverPage7, u"a37116"_s,
                                 u"0109123456"_s, u"a37113"_s, u"12345676112"_s,
                                 u"12345676-1-12"_s}),
    [](const ::testing::TestParamInfo<MaskedCase>& info) { return std::string(info.param.name); });

} // namespace

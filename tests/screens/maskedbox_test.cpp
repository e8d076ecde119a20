// Masked boxes on real screens: a box typed full hands the focus to the next one; a click
// into that one then puts the cursor where typing goes, so no digit is lost.

#include "clients/register/cegkarb.h"
#include "clients_fixture.h"
#include "filing/k00obr.h"
#include "platform/forms/controls.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/inputbox.h"
#include "shell/routines.h"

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

class MaskedBoxes : public ClientsTest, public ::testing::WithParamInterface<MaskedCase>
{
protected:
    void SetUp() override
    {
        ClientsTest::SetUp();
        addClient(u"001"_s, u"Teszt Kft"_s,
                  {{u"beszmod"_s, u"1"_s}, {u"mmod16"_s, u"A"_s}, {u"emod16"_s, u"O"_s}});
        RunState& st = state();
        st.pvkod = u"001"_s;
        st.pev = 2023;
        st.pkonyv = makeYear(u"001"_s, 2023);
    }
};

QWidget* active(QWidget* s)
{
    if (!s)
        return nullptr;
    s->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(s));
    return s;
}

QWidget* clientForm()
{
    tbl::DataSession& s = session();
    if (!s.isOpen(u"ceg"_s))
        s.use(programDatabase(), u"ceg"_s, u"ceg"_s, tbl::OpenMode::Shared);
    tbl::WorkArea& ceg = s.area(u"ceg"_s);
    ceg.setOrder(u"vkod"_s);
    EXPECT_TRUE(ceg.seek(u"001"_s));
    auto* form = new cegkarb(ceg, false, true);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    return active(form);
}

/// Page 7 with the bookkeeper an organisation, so that its registration and tax numbers show.
QWidget* coverPage7()
{
    k00obr* s = k00obr::run();
    if (!s)
        return nullptr;
    s->setAktlap(7);
    auto* kind = s->findChild<vorlib::ocombo*>(u"l37101"_s);
    auto* tax = s->findChild<InputBox*>(u"a37113"_s);
    for (int n = 1; kind && tax && n <= kind->count() && !tax->isVisible(); ++n)
        kind->setValue(n);
    EXPECT_TRUE(tax && tax->isVisible());
    return active(s);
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

/*
 * Covers the message and question dialogs, the tax number check and the field checks of a cover
 * sheet. A dialog blocks until a queued key closes it, and a question leaves its answer in the
 * shared state flags vissza or pvissza, so the tests set those flags first and look at them while
 * the dialog is open and again afterwards. The field checks take an input, find its marker label
 * by a name derived from the input's own, show or hide it and report a faulty input to a callback,
 * which the fixture collects in flagged.
 */
#include "platform/forms/baseform.h"
#include "platform/forms/coverinputs.h"
#include "platform/forms/dialogresponder.h"
#include "shell/ellenor.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

class ShellDialogs : public ::testing::Test
{
protected:
    // The flags and the zoom are shared state, so they are reset on both sides of a test and
    // nothing carries over.
    void SetUp() override { resetState(); }
    void TearDown() override { resetState(); }
};

struct AnswerCase
{
    const char* name;
    // Deferred, so that the dialog opens only after the flags, the callback and the keys of its
    // case are in place.
    std::function<void()> open;
    bool vissza;  // before
    bool pvissza; // before
    std::vector<ResponderKey> keys;
    bool visszaWhileOpen;
    bool pvisszaWhileOpen;
    bool visszaAfter;
    bool pvisszaAfter;
};

// Each dialog sets only its own answer flag, and only uzen3 and uzen3i clear it on opening.
TEST_F(ShellDialogs, EachDialogLeavesItsAnswerInItsFlag)
{
    const QString t = QStringLiteral("Kérdés");
    const QString e;
    const ResponderKey enter{Qt::Key_Return}, igen{Qt::Key_I}, nem{Qt::Key_N};
    const ResponderKey javitas{Qt::Key_J}, kilepes{Qt::Key_K};
    // In the first row vissza starts true, uzen3 clears it on opening and N leaves it false, with
    // pvissza untouched. uzen3i does the same with pvissza. uzen4 leaves the old value standing
    // until the key is pressed. Enter counts as no in uzen3 but as correct in uzen2m, and the
    // plain messages from the uzen1 row down change neither flag.
    const AnswerCase cases[] = {
        {"uzen3 no", [&] { uzen3(t); }, true, false, {nem}, false, false, false, false},
        {"uzen3 yes", [&] { uzen3(t); }, true, false, {igen}, false, false, true, false},
        {"uzen3 Enter", [&] { uzen3(t); }, true, true, {enter}, false, true, false, true},
        {"uzen3i yes", [&] { uzen3i(t, e, e); }, false, true, {igen}, false, false, false, true},
        {"uzen3i no", [&] { uzen3i(t, e, e); }, true, true, {nem}, true, false, true, false},
        {"uzen3m", [&] { uzen3m(t); }, true, true, {nem}, true, true, false, true},
        {"uzen4 no", [&] { uzen4(t, e); }, true, false, {nem}, true, false, false, false},
        {"uzen4 yes", [&] { uzen4(t, e); }, false, true, {igen}, false, true, true, true},
        {"uzen4m", [&] { uzen4m(t, e); }, false, false, {igen}, false, false, true, false},
        {"uzeno correct", [&] { uzeno(t); }, false, false, {javitas}, false, false, true, false},
        {"uzeno leave", [&] { uzeno(t); }, true, false, {kilepes}, true, false, false, false},
        {"uzen2m correct", [&] { uzen2m(t, e); }, false, true, {enter}, false, true, true, true},
        {"uzen2m leave", [&] { uzen2m(t, e); }, true, true, {kilepes}, true, true, false, true},
        {"uzen1", [&] { uzen1(t); }, true, true, {enter}, true, true, true, true},
        {"uzen2", [&] { uzen2(t, e); }, false, true, {enter}, false, true, false, true},
        {"uzen2mm", [&] { uzen2mm(t, e); }, true, false, {enter}, true, false, true, false},
        {"uzen3sok", [&] { uzen3sok(t, e, e); }, true, true, {enter}, true, true, true, true},
        {"uzen12", [&] { uzen12(t, e); }, false, false, {enter}, false, false, false, false},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        state().vissza = c.vissza;
        state().pvissza = c.pvissza;
        DialogResponder r;
        // Both start as the opposite of what is expected, so a callback that is not called makes
        // the checks below fail.
        bool visszaOpen = !c.visszaWhileOpen, pvisszaOpen = !c.pvisszaWhileOpen;
        r.onOpen([&](QWidget*) {
            visszaOpen = state().vissza;
            pvisszaOpen = state().pvissza;
        });
        r.answer(c.keys);
        c.open();
        EXPECT_EQ(visszaOpen, c.visszaWhileOpen);
        EXPECT_EQ(pvisszaOpen, c.pvisszaWhileOpen);
        EXPECT_EQ(state().vissza, c.visszaAfter);
        EXPECT_EQ(state().pvissza, c.pvisszaAfter);
        EXPECT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.unexpected(), 0);
    }
}

TEST_F(ShellDialogs, QuestionsAlsoReturnTheirAnswer)
{
    DialogResponder r;
    r.answer(Qt::Key_I).answer(Qt::Key_Return).answer(Qt::Key_J);
    EXPECT_TRUE(uzen4(QStringLiteral("Az oldal hiányosan/hibásan van kitöltve"),
                      QStringLiteral("Folytatja a továbblépést?")));
    EXPECT_FALSE(uzen3(QStringLiteral("Törli?")));
    EXPECT_TRUE(uzen2m(QStringLiteral("Az összesen sor eltér!"), QString()));
    ASSERT_EQ(r.shown().size(), 3u);
    EXPECT_EQ(r.shown()[0].name, QStringLiteral("uzen4"));
    EXPECT_EQ(r.shown()[0].lines,
              (QStringList{QStringLiteral("Az oldal hiányosan/hibásan van kitöltve"),
                           QStringLiteral("Folytatja a továbblépést?")}));
}

TEST_F(ShellDialogs, TwoMessagesInARowAreTwoDialogs)
{
    DialogResponder r;
    r.answer(Qt::Key_Return).answer(Qt::Key_Return);
    const QString l1 = QStringLiteral("Az állományok megnyitása sikertelen.");
    const QString l2 =
        QStringLiteral("Az állományt más felhasználó használja vagy megsérültek az adatok.");
    uzen2(l1, l2);
    uzen2(l1, l2);
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.shown()[1].lines, (QStringList{l1, l2}));
}

TEST_F(ShellDialogs, DialogsUseTheRunsZoomAndRecordTheirDesignSize)
{
    // Has to be set before the dialog is built; the callback then reads the font while the label
    // still exists.
    state().nagyitas = 1.25;
    DialogResponder r;
    int font = 0;
    r.onOpen([&](QWidget* dialog) {
        font = dialog->findChild<QLabel*>(QStringLiteral("line1"))->font().pointSize();
    });
    r.answer(Qt::Key_Return);
    uzen1(QStringLiteral("Kész."));
    EXPECT_EQ(font, zoomScaled(QApplication::font().pointSize(), 1.25));
    EXPECT_GT(state().pszeles, 0);
    EXPECT_EQ(state().pallapot, 0);
    EXPECT_EQ(runZoom().nagyitas(), 1.25);
}

TEST_F(ShellDialogs, TheWrongEntryMessage)
{
    DialogResponder r;
    r.answer(Qt::Key_Return);
    badDataMessage(QStringLiteral("Válasszon a megadott pontok közül ( 1,2 ) !"));
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].caption, QStringLiteral("Hibás adat!"));
    EXPECT_EQ(state().vissza, false);
}

TEST(TaxNumber, CheckDigitAndDigitPositions)
{
    struct Case
    {
        const char* value;
        bool valid;
    };
    // The first seven digits are weighted 9, 7, 3, 1, 9, 7, 3, and the eighth brings the sum up to
    // a multiple of ten. For 10773666 the sum is 9+0+21+7+27+42+18 = 124, which needs 6. A blank
    // at a digit position fails, and so does a number without its last two parts.
    const Case cases[] = {
        {"12345676-1-42", true}, // 9+14+9+4+45+42+21 = 144: check digit 6
        {"12345670-1-42", false}, {"10773666-2-44", true},
        {"13000000-1-11", true}, // a sum ending in 0: check digit 0
        {"13000001-1-11", false}, {"1234567 -1-42", false},
        {"12345676-1-4 ", false}, {"12345676- -42", false},
        {"12345676x1x42", true}, // the separators are not checked
        {"12345676", false},      {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(taxNumberValid(QString::fromLatin1(c.value)), c.valid) << c.value;
}

// Page 2 of a cover sheet with its inputs and their markers.
class CoverChecks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form = std::make_unique<kep1>(ZoomLink());
        tabs = new QTabWidget(form.get());
        tabs->addTab(new QWidget, QStringLiteral("1.oldal"));
        page = new QWidget;
        tabs->addTab(page, QStringLiteral("2.oldal"));
        family = add<vorlib::ocsaladi>("Ocsaladi1");
        tax = add<vorlib::oasz>("Oasz1");
        reg = add<vorlib::ocegjszam>("Ocegjszam1");
        street = add<vorlib::okoztjell>("Okoztjell2");
        country = add<vorlib::oorszag>("Oorszag2");
        date = add<vorlib::ouresd>("Ouresd1");
        // A second marker for the tax number: pasz1, made by add, belongs to the mandatory check
        // and p2asz1 to the check of the digits. The two can differ for the same value.
        marker("p2asz1");
        form->resize(600, 400);
        tabs->resize(580, 380);
        form->show(); // page 2 stays behind page 1
    }

    template <class Input> Input* add(const char* name)
    {
        auto* input = new Input(page);
        input->setObjectName(QString::fromLatin1(name));
        // The marker name is p plus the input name without its first letter: Ocsaladi1 gives
        // pcsaladi1.
        marker("p" + QString::fromLatin1(name).mid(1));
        return input;
    }
    QLabel* marker(const QString& name)
    {
        auto* m = new QLabel(QStringLiteral("!"), page);
        m->setObjectName(name);
        return m;
    }
    QWidget* markerOf(const QString& name) const { return page->findChild<QWidget*>(name); }

    // Owns the tabs, the pages, the inputs and the markers through their Qt parents, so the raw
    // pointers below stay valid as long as it lives and must not be deleted.
    std::unique_ptr<kep1> form;
    QTabWidget* tabs;
    QWidget* page;
    vorlib::ocsaladi* family;
    vorlib::oasz* tax;
    vorlib::ocegjszam* reg;
    vorlib::okoztjell* street;
    vorlib::oorszag* country;
    vorlib::ouresd* date;
    std::vector<QWidget*> flagged;
    PageFlagger flagger = [this](QWidget* input) { flagged.push_back(input); };
};

TEST_F(CoverChecks, MandatoryFieldMarkerFollowsTheValueAndVisibility)
{
    struct Case
    {
        const char* what;
        InputBox* input;
        QString value;
        bool hidden;
        // An enabled country field marks a foreign address, for which the street type is not
        // mandatory.
        bool countryEnabled;
        bool markerShown;
    };
    const Case cases[] = {
        {"empty", family, QString(), false, true, true},
        {"blanks only", family, QStringLiteral("   "), false, true, true},
        {"filled", family, QStringLiteral("Kiss"), false, true, false},
        {"empty but hidden", family, QString(), true, true, false},
        {"tax number of separators", tax, QString(), false, true, true},
        {"tax number", tax, QStringLiteral("12345676-1-42"), false, true, false},
        {"registration number of separators", reg, QString(), false, true, true},
        {"registration number", reg, QStringLiteral("01-09-123456"), false, true, false},
        {"street type of a foreign address", street, QString(), false, true, false},
        {"street type of a domestic address", street, QString(), false, false, true},
        {"empty date", date, QString(), false, true, true},
        {"date", date, QStringLiteral("2023.12.31"), false, true, false},
    };
    // An unfilled mask still holds its separators, so these inputs are not empty as text; the
    // mandatory check has to treat them as empty all the same.
    EXPECT_EQ(tax->value().trimmed(), QStringLiteral("- -"));
    EXPECT_EQ(reg->value().trimmed(), QStringLiteral("-  -"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        flagged.clear();
        c.input->setValue(c.value);
        c.input->setVisible(!c.hidden);
        country->setEnabled(c.countryEnabled);
        QWidget* m = markerOf(QLatin1Char('p') + c.input->objectName().mid(1));
        ASSERT_NE(m, nullptr);
        m->setVisible(!c.markerShown); // the check must change it
        ures_ellenor(c.input, flagger);
        // Page 2 lies behind page 1, so isVisible would be false for its widgets in any case;
        // isHidden tells what was set on the marker itself.
        EXPECT_EQ(!m->isHidden(), c.markerShown);
        EXPECT_EQ(flagged.size(), c.markerShown ? 1u : 0u);
        if (!flagged.empty()) {
            EXPECT_EQ(flagged[0], c.input);
        }
        c.input->setVisible(true);
    }
}

TEST_F(CoverChecks, TaxNumberMarkerShowsOnlyForAWrongNumber)
{
    struct Case
    {
        QString value;
        bool hidden;
        bool markerShown;
    };
    // Unlike the mandatory check, this one passes a blank number and reports an unfinished one. A
    // hidden input is not reported even with a wrong check digit: 12345670 would need 6 at the
    // end.
    const Case cases[] = {
        {QStringLiteral("12345676-1-42"), false, false},
        {QStringLiteral("12345670-1-42"), false, true},
        {QStringLiteral("1234567"), false, true}, // not typed full
        {QString(), false, false},                // blank: the mandatory check's business
        {QStringLiteral("12345670-1-42"), true, false},
    };
    QWidget* m = markerOf(QStringLiteral("p2asz1"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        flagged.clear();
        tax->setValue(c.value);
        tax->setVisible(!c.hidden);
        m->setVisible(!c.markerShown);
        asz_ellenor(tax, flagger);
        EXPECT_EQ(!m->isHidden(), c.markerShown);
        EXPECT_EQ(flagged.size(), c.markerShown ? 1u : 0u);
        tax->setVisible(true);
    }
}

TEST_F(CoverChecks, LeavingAnInputRunsTheChecksOfItsClass)
{
    attachCoverChecks(tax, flagger);
    attachCoverChecks(family, flagger);
    // Focus works only on a shown page of an active window, and the checks depend on the input
    // losing focus.
    tabs->setCurrentWidget(page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    markerOf(QStringLiteral("pasz1"))->hide();
    markerOf(QStringLiteral("p2asz1"))->hide();
    tax->setFocus();
    // Ten of the eleven digits. The field is not blank, so the mandatory marker stays hidden,
    // while the digit check shows its own marker and reports the input once.
    QTest::keyClicks(tax, QStringLiteral("1234567012")); // not full yet
    QTest::keyClick(tax, Qt::Key_Tab);
    EXPECT_TRUE(markerOf(QStringLiteral("pasz1"))->isHidden());
    EXPECT_FALSE(markerOf(QStringLiteral("p2asz1"))->isHidden());
    ASSERT_EQ(flagged.size(), 1u);

    family->setFocus();
    QTest::keyClick(family, Qt::Key_Return);
    EXPECT_FALSE(markerOf(QStringLiteral("pcsaladi1"))->isHidden());
    // Two in total, as flagged was not cleared after the tax number; Enter leaves an input just as
    // Tab does.
    EXPECT_EQ(flagged.size(), 2u);
}

} // namespace

/*
 * Drives the form controls as a user would, with key presses, mouse clicks and focus changes, and
 * checks what they then show, store and emit. The fixture tests create their controls on the form,
 * place them and then call showForm(), because focus and its side effects need an active window.
 * Where a refused entry opens a message, a DialogResponder must already hold its answer before the
 * key that causes it. Typed amounts run as a table through one parameterized test, and several
 * plain tests use controls that are not on a form at all.
 */
#include "platform/forms/amountbox.h"
#include "platform/forms/baseform.h"
#include "platform/forms/buttons.h"
#include "platform/forms/controls.h"
#include "platform/forms/coverinputs.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/optiongroup.h"

#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A shown, active form to put controls on.
class FormFixture : public ::testing::Test
{
protected:
    void SetUp() override { form = std::make_unique<kep1>(zoom); }
    // Call this after the controls are created and placed: Qt shows children together with their
    // parent, but a child added to a visible parent stays hidden until it is shown itself.
    void showForm()
    {
        form->resize(500, 300);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // Declared before form, so it is built first and destroyed last; the form made from it goes
    // away while it still exists.
    ZoomLink zoom;
    // Parent of the controls the tests make with new. Deleting the form deletes them too, which is
    // why the tests hold plain pointers and do not free them.
    std::unique_ptr<kep1> form;
};

using FocusButtons = FormFixture;

TEST_F(FocusButtons, CaptionIsRedOnlyWhileTheButtonHasTheFocus)
{
    auto* first = new vorlib::nyomo(form.get());
    auto* second = new vorlib::alap(form.get());
    // kilep and nykep are not buttons themselves; the button that takes the focus is reached
    // through button().
    auto* frame = new vorlib::kilep(form.get());
    auto* preview = new vorlib::nykep(form.get());
    second->move(0, 40);
    frame->move(0, 80);
    preview->move(0, 120);
    showForm();

    // Moving the focus tests two buttons at once: the one entered turns red and the one left goes
    // back to black.
    first->setFocus();
    EXPECT_EQ(first->captionColour(), QColor(255, 0, 0));
    second->setFocus();
    EXPECT_EQ(first->captionColour(), QColor(Qt::black));
    EXPECT_EQ(second->captionColour(), QColor(255, 0, 0));
    frame->button()->setFocus();
    EXPECT_EQ(frame->button()->objectName(), QStringLiteral("ki"));
    EXPECT_EQ(frame->button()->text(), QStringLiteral("Kilépés"));
    EXPECT_EQ(frame->button()->captionColour(), QColor(255, 0, 0));
    EXPECT_EQ(second->captionColour(), QColor(Qt::black));

    // A button without code of its own keeps its caption colour.
    const QColor before = preview->button()->captionColour();
    preview->button()->setFocus();
    EXPECT_EQ(preview->button()->captionColour(), before);
    EXPECT_EQ(preview->button()->toolTip(), QStringLiteral("Nyomtatandó szöveg megtekintése"));
    EXPECT_EQ(second->text(), QStringLiteral("Átvesz"));
    EXPECT_EQ(second->toolTip(), QStringLiteral("Alapértelmezett szöveg visszatöltése"));
}

// Both buttons get the same key, so the class alone makes the difference. The vorlib button has to
// be tried first, because Esc on the keszlet one hides the form and the focus checks need it
// visible.
TEST_F(FocusButtons, OnlyTheSecondLibrarysButtonsCloseTheirFormOnEsc)
{
    auto* plain = new vorlib::nyomo(form.get());
    auto* save = new keszlet::mentes(form.get());
    save->move(0, 40);
    showForm();
    plain->setFocus();
    QTest::keyClick(plain, Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    save->setFocus();
    EXPECT_EQ(save->captionColour(), QColor(255, 0, 0));
    QTest::keyClick(save, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

using InputBoxes = FormFixture;

TEST_F(InputBoxes, ABoxTypedFullMovesOnAndEnterMovesOn)
{
    auto* reg = new vorlib::ocegjszam(form.get());
    auto* name = new vorlib::oirszam(form.get());
    auto* last = new InputBox(form.get());
    name->move(0, 30);
    last->move(0, 60);
    showForm();
    // The value of an empty masked box is not an empty string: the two dashes stand between 2, 2
    // and 6 blanks. That is why emptiness is asked with isBlank() and not by comparing the value.
    EXPECT_EQ(reg->value(), QStringLiteral("  -  -      "));
    EXPECT_TRUE(reg->isBlank());

    reg->setFocus();
    // Ten digits fill the 2, 2 and 6 places. The dashes come from the mask and are not typed, and
    // the tenth digit passes the focus on.
    QTest::keyClicks(reg, QStringLiteral("1234567890"));
    EXPECT_EQ(reg->value(), QStringLiteral("12-34-567890"));
    EXPECT_FALSE(reg->isBlank());
    EXPECT_TRUE(name->hasFocus());

    QTest::keyClicks(name, QStringLiteral("1234567890")); // ten characters: full
    EXPECT_TRUE(last->hasFocus());
    // The full box is entered again with its ten characters in place, so this time it is Enter and
    // not a typed character that moves the focus on.
    last->setFocus();
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(last->hasFocus());
}

// The boxes are filled before the form is shown and then entered with Tab, which follows their
// order of creation: first, masked, town.
TEST_F(InputBoxes, EntrySelectsTheWholeContentExceptInTheTownBox)
{
    auto* first = new vorlib::ocsaladi(form.get());
    auto* masked = new vorlib::oasz(form.get());
    auto* town = new vorlib::ovaros(form.get());
    masked->move(0, 30);
    town->move(0, 60);
    first->setText(QStringLiteral("Kiss"));
    masked->setText(QStringLiteral("12345676-1-42"));
    town->setText(QStringLiteral("Pécs"));
    showForm();
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_TRUE(masked->hasFocus());
    // The selection takes in the dashes of the mask as well as the digits.
    EXPECT_EQ(masked->selectedText(), QStringLiteral("12345676-1-42"));
    QTest::keyClick(masked, Qt::Key_Tab);
    EXPECT_TRUE(town->hasFocus());
    EXPECT_FALSE(town->hasSelectedText());
    // hostChecks() is a set of flags. The tax number box asks for two checks, the town box for the
    // mandatory one alone.
    EXPECT_EQ(masked->hostChecks(), InputBox::MandatoryCheck | InputBox::TaxNumberCheck);
    EXPECT_EQ(town->hostChecks(), InputBox::MandatoryCheck);
}

TEST_F(InputBoxes, ValidatedIsEmittedWhenTheUserLeavesTheBox)
{
    auto* box = new vorlib::ocegnev(form.get());
    auto* next = new InputBox(form.get());
    next->move(0, 30);
    showForm();
    QSignalSpy spy(box, &InputBox::validated);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(spy.count(), 1);
    // The second round leaves the box by mouse instead of Tab, and the same spy counts on from 1
    // to 2.
    box->setFocus();
    QTest::mouseClick(next, Qt::LeftButton);
    // Runs the event loop until the count is 2, so the signal may come after mouseClick() has
    // returned.
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count() == 2; }));
}

TEST_F(InputBoxes, AnImpossibleDateIsRefusedAndKeepsTheFocus)
{
    auto* date = new vorlib::ouresd(form.get());
    auto* next = new InputBox(form.get());
    next->move(0, 30);
    showForm();
    DialogResponder r;
    // Queued before the typing, because the message opens from within the key press that fills the
    // box.
    r.answer(Qt::Key_Return);
    date->setFocus();
    // 31 February 2023: eight digits fill the year, month and day, but there is no such day.
    QTest::keyClicks(date, QStringLiteral("20230231")); // typed full: leaving is tried
    // The message took the activation from the form, and hasFocus() is true only in an active
    // window, so wait for the form to get it back.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].caption, QStringLiteral("Hibás adat!"));
    EXPECT_EQ(r.shown()[0].lines, QStringList{QStringLiteral("Érvénytelen dátum!")});
    EXPECT_TRUE(date->hasFocus());
    EXPECT_FALSE(date->date().isValid());

    // A valid date set from code replaces the refused digits, and leaving with Tab now works
    // without a second message; unexpected() at the end confirms that none came up.
    date->setDate(QDate(2023, 12, 31));
    EXPECT_EQ(date->value(), QStringLiteral("2023.12.31"));
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(date->date(), QDate(2023, 12, 31));
    // A null date empties the box.
    date->setDate(QDate());
    EXPECT_TRUE(date->isBlank());
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(InputBoxes, StreetTypeShowsItsHintAboveItselfAndPicksOnF1)
{
    auto* hint = new vorlib::f3(form.get());
    // Nothing here hands the hint to the street box; the two have only the form and this object
    // name in common.
    hint->setObjectName(QStringLiteral("F3"));
    auto* other = new InputBox(form.get());
    auto* street = new vorlib::okoztjell(form.get());
    street->setGeometry(100, 120, 150, 22);
    bool asked = false;
    // Stands in for the selection that F1 opens. The text it returns becomes the value of the box,
    // and asked proves that it was called.
    street->setPicker([&]() -> std::optional<QString> {
        asked = true;
        return QStringLiteral("utca");
    });
    showForm();
    EXPECT_TRUE(hint->isHidden());
    street->setFocus();
    EXPECT_TRUE(hint->isVisible());
    // The box stands at (100, 120), so the hint is placed 4 pixels to the right of its corner and
    // 29 above it.
    EXPECT_EQ(hint->pos(), QPoint(104, 91));
    other->setFocus();
    EXPECT_TRUE(hint->isHidden());

    street->setFocus();
    QTest::keyClick(street, Qt::Key_F1);
    EXPECT_TRUE(asked);
    EXPECT_EQ(street->value(), QStringLiteral("utca"));
    EXPECT_TRUE(hint->isHidden());
    // Has to be the last step, since Esc in this box closes the form.
    QTest::keyClick(street, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

using AnswerBoxes = FormFixture;

TEST_F(AnswerBoxes, ADigitOutsideTheOptionsIsRefusedWithTheListOfNumbers)
{
    auto* group = new vorlib::radio(form.get());
    group->setOptions({QStringLiteral("1.  Nem"), QStringLiteral("2.  Igen")});
    auto* box = new DigitBox(form.get());
    auto* next = new InputBox(form.get());
    box->move(200, 0);
    next->move(200, 40);
    // Ties the two controls together in both directions: a digit accepted in the box selects the
    // option, and a click on an option writes its number into the box. The test does not call
    // setAllowed(), yet the refusal lists 1 and 2, the numbers of the group's two options.
    AnswerPair pair(group, box);
    QSignalSpy answered(&pair, &AnswerPair::answered);
    showForm();

    DialogResponder r;
    // One answer for each of the two refusals below, the digit 3 and the blank box.
    r.answer(Qt::Key_Return).answer(Qt::Key_Return);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_3); // typed full: leaving is tried, and refused
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].name, QStringLiteral("badData"));
    EXPECT_EQ(r.shown()[0].caption, QStringLiteral("Hibás adat!"));
    EXPECT_EQ(r.shown()[0].lines,
              QStringList{QStringLiteral("Válasszon a megadott pontok közül ( 1,2 ) !")});
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(group->value(), 1); // the stored answer did not change
    EXPECT_EQ(answered.count(), 0);

    // Removes the refused 3, so that the Tab is judged as leaving a blank box.
    box->clear();
    QTest::keyClick(box, Qt::Key_Tab); // blank is refused too
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(r.shown().size(), 2u);
    EXPECT_TRUE(box->hasFocus());

    // 2 is one of the options, so no message comes: the full box moves on, the group takes the
    // value, and answered is emitted once with the number as its argument.
    QTest::keyClick(box, Qt::Key_2);
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(group->value(), 2);
    ASSERT_EQ(answered.count(), 1);
    EXPECT_EQ(answered.at(0).at(0).toInt(), 2);

    // The other direction: the click fills the digit box and counts as the second answer.
    QTest::mouseClick(group->option(1), Qt::LeftButton);
    EXPECT_EQ(box->digit(), 1);
    EXPECT_EQ(answered.count(), 2);
    EXPECT_EQ(r.unexpected(), 0);
}

TEST(AnswerBox, ChoiceMessageListsTheNumbers)
{
    // The numbers are listed as given and may have gaps, here no 2. refusalMessage() below builds
    // the same sentence from the numbers set with setAllowed().
    EXPECT_EQ(DigitBox::choiceMessage({1, 3, 4, 5}),
              QStringLiteral("Válasszon a megadott pontok közül ( 1,3,4,5 ) !"));
    DigitBox box;
    box.setAllowed({1, 2, 3});
    EXPECT_EQ(box.refusalMessage(),
              QStringLiteral("Válasszon a megadott pontok közül ( 1,2,3 ) !"));
}

TEST_F(AnswerBoxes, OtherAnswerShowsItsFieldsAndRefreshesTheDigitBox)
{
    auto* group = new vorlib::eradio(form.get());
    auto* text = new QLabel(QStringLiteral("Egyéb:"), form.get());
    // The group is not told about the label, the input box or the digit box; the test only gives
    // them object names on the same form.
    text->setObjectName(QStringLiteral("eszoveg"));
    auto* field = new InputBox(form.get());
    field->setObjectName(QStringLiteral("emezo"));
    auto* trad = new DigitBox(form.get());
    trad->setObjectName(QStringLiteral("trad"));
    text->move(200, 0);
    field->move(200, 30);
    trad->move(200, 60);
    showForm();
    EXPECT_EQ(group->options().last(), QStringLiteral("Egyéb"));
    // The options take the focus by mouse click only, so Tab passes over them.
    EXPECT_EQ(group->option(1)->focusPolicy(), Qt::ClickFocus);

    // Options are numbered from 1. Option 3 brings up the label and the input box, option 2 hides
    // them again, and the digit box follows both times.
    QTest::mouseClick(group->option(3), Qt::LeftButton);
    EXPECT_TRUE(text->isVisible());
    EXPECT_TRUE(field->isVisible());
    EXPECT_EQ(trad->digit(), 3);
    QTest::mouseClick(group->option(2), Qt::LeftButton);
    EXPECT_TRUE(text->isHidden());
    EXPECT_TRUE(field->isHidden());
    EXPECT_EQ(trad->digit(), 2);

    // Made without a parent, so no form owns it and the test deletes it itself.
    auto* five = new vorlib::eradio5;
    EXPECT_EQ(five->count(), 5);
    EXPECT_EQ(five->options().last(), QStringLiteral("Egyéb"));
    delete five;
}

TEST(OptionGroup, StartsWithTwoOptionsAndValueOne)
{
    vorlib::radio group;
    // The parentheses keep the macro from taking the comma between the braces as the end of its
    // argument.
    EXPECT_EQ(group.options(), (QStringList{QStringLiteral("Option1"), QStringLiteral("Option2")}));
    EXPECT_EQ(group.value(), 1);
    // 0 is not the number of an option, but it is stored and read back unchanged.
    group.setValue(0);
    EXPECT_EQ(group.value(), 0);
    group.setValue(2);
    EXPECT_EQ(group.value(), 2);
}

TEST(AmountFormat, GroupsWithDotsAndDecimalComma)
{
    // The sign stays in front of the first group, the dots count from the decimal comma to the
    // left, and .891 becomes ,89. Without decimals, as below, there is no comma either.
    EXPECT_EQ(groupedAmount(tbl::Decimal::parse(QStringLiteral("-1234567.891")).value(), 2),
              QStringLiteral("-1.234.567,89"));
    EXPECT_EQ(groupedAmount(tbl::Decimal(999999999), 0), QStringLiteral("999.999.999"));
    EXPECT_EQ(groupedAmount(tbl::Decimal(0), 0), QStringLiteral("0"));
}

// One row of the typing table: the width and decimals of the field, the keys typed, and what must
// then be seen in the box and read from it.
struct TypedAmount
{
    int width;
    int decimals;
    QString typed;
    // Compared only while the box still has the focus after the typing. Rows that fill the field
    // leave it empty, because the box has moved on by then.
    QString shownWhileTyping;
    QString shownAfter;
    // The value as a plain number, without grouping dots and with a decimal point.
    QString amount;
};

class AmountTyping : public ::testing::TestWithParam<TypedAmount>
{
};

TEST_P(AmountTyping, ShowsTheGroupingAndRefusesWhatDoesNotFit)
{
    const TypedAmount& c = GetParam();
    // Locals are destroyed in reverse order, so the form, along with the two boxes it owns, goes
    // before the ZoomLink it was built with.
    ZoomLink zoom;
    kep1 form(zoom);
    auto* box = new AmountBox(c.width, c.decimals, &form);
    auto* next = new InputBox(&form);
    next->move(0, 40);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    box->setFocus();
    // The keys go to this box even after it has given up the focus, so a surplus character, such
    // as the ninth 9 of -999999999, must be refused by the box itself.
    QTest::keyClicks(box, c.typed);
    // A full field has already passed the focus on; the others are left here by hand. Either way
    // the box has been left when its final text is checked.
    if (box->hasFocus()) {
        EXPECT_EQ(box->text(), c.shownWhileTyping);
        next->setFocus();
    }
    EXPECT_EQ(box->text(), c.shownAfter);
    EXPECT_EQ(box->amount().toString(), c.amount);
}

// The width counts digits and sign but not the grouping dots: 999999999 fits into 9 although it
// shows as 11 characters, while -999999999 keeps only eight of its nines. Without decimals the
// letter and the comma of 12a,5 are both dropped, which gives 125. Leaving the box pads the
// decimals in the text alone: 1234,5 shows as 1.234,50 but its amount stays 1234.5. A lone minus
// counts as 0.
INSTANTIATE_TEST_SUITE_P(
    Amounts, AmountTyping,
    ::testing::Values(TypedAmount{9, 0, "1234567", "1.234.567", "1.234.567", "1234567"},
                      TypedAmount{9, 0, "-1234", "-1.234", "-1.234", "-1234"},
                      // Nine digits fill the field: the box moves on by itself.
                      TypedAmount{9, 0, "999999999", "", "999.999.999", "999999999"},
                      // A negative amount needs a position for its sign.
                      TypedAmount{9, 0, "-999999999", "", "-99.999.999", "-99999999"},
                      TypedAmount{9, 0, "12a,5", "125", "125", "125"},
                      TypedAmount{12, 2, "1234,5", "1.234,5", "1.234,50", "1234.5"},
                      // The keypad's point is the decimal comma.
                      TypedAmount{12, 2, "12.", "12,", "12,00", "12"},
                      TypedAmount{12, 2, "0,257", "", "0,25", "0.25"},
                      TypedAmount{12, 2, "-", "-", "0,00", "0"}));

TEST(AmountBox, AValueWiderThanTheFieldShowsAsteriskAndIsKept)
{
    AmountBox box(9, 0);
    const tbl::Decimal wide(1234567890LL);
    // Ten digits, one more than the width. The asterisks, one for each place, are only the
    // display; amount() still returns the number that was set.
    box.setAmount(wide);
    EXPECT_TRUE(box.overflow());
    EXPECT_EQ(box.text(), QStringLiteral("*********"));
    EXPECT_EQ(box.amount(), wide);
    // Overflow is judged anew for each amount, so a number that fits brings the digits back.
    box.setAmount(tbl::Decimal(-5));
    EXPECT_FALSE(box.overflow());
    EXPECT_EQ(box.text(), QStringLiteral("-5"));

    // This field is disabled from the start and shows all ten digits, where the box of width 9
    // above would show asterisks.
    vorlib::szammez readOnly;
    EXPECT_FALSE(readOnly.isEnabled());
    readOnly.setAmount(tbl::Decimal(9999999999LL));
    EXPECT_EQ(readOnly.text(), QStringLiteral("9.999.999.999"));
}

TEST(SmallControls, ComboValueIsThePositionOfTheEntry)
{
    vorlib::ocombo combo;
    // Positions count from 1 and 0 means no choice. The blank first entry is position 1, so values
    // 0 and 1 both have an empty text and only value() tells them apart; Nem, the third entry, is
    // 3.
    combo.setEntries({QString(), QStringLiteral("Igen"), QStringLiteral("Nem")});
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.value(), 0); // nothing chosen yet
    combo.setValue(1);
    EXPECT_EQ(combo.valueText(), QString());
    combo.setValue(3);
    EXPECT_EQ(combo.valueText(), QStringLiteral("Nem"));
    combo.setValue(0);
    EXPECT_EQ(combo.value(), 0);
    EXPECT_EQ(combo.valueText(), QString());

    vorlib::atfok hint;
    EXPECT_TRUE(hint.isHidden());
    EXPECT_EQ(hint.caption(), QStringLiteral("F1   -   Adatátvétel főkönyvi számlákról"));
    vorlib::felirat_szemely person;
    EXPECT_EQ(person.captions().size(), 16);
    EXPECT_EQ(person.captions().first(), QStringLiteral("ország"));
}

} // namespace

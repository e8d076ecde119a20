#pragma once

// The pages of `k02alt2`, one class each (pages 3, 4, 11 and 12 are texts with their
// standard sentences and share one). Each builds its controls on its page of the frame,
// binds them to `bemutat` or its list and keeps its show and hide rules; controls are named
// by their field.

#include "chapters/general/k02alt2.h"

#include <QList>

class InputBox;
class QLabel;

namespace chapters {
class BoundListWidget;
class MemoEditor;
class PageList;
class Question;
} // namespace chapters

namespace general {

/// One page of `k02alt2`: its controls, built once the screen's tables are open, and its
/// steps when it comes to the front and when it is left.
using k02alt2Page = chapters::ScreenPage<k02alt2>;

/// Depreciation planning: the method sentence, the planning answer and the other method.
class k02alt2Page1 : public k02alt2Page
{
public:
    explicit k02alt2Page1(k02alt2& screen);
    void refresh() override;

    chapters::MemoEditor* ertcs = nullptr;
    chapters::Question* ertcsterv = nullptr;
    QWidget* other = nullptr; ///< the other-method text and its hints
    chapters::MemoEditor* ertcsegy = nullptr;
};

/// The asset groups per depreciation method.
class k02alt2Page2 : public k02alt2Page
{
public:
    explicit k02alt2Page2(k02alt2& screen);
    void entered() override;
    void refresh() override;

    chapters::PageList* groups = nullptr;
};

/// A page of policy sentences, each with its standard sentence: low-value assets, residual
/// value and changed depreciation (3), unplanned depreciation (4), records and accruals
/// (11), significant errors (12), repeated publication (13).
class k02alt2TextPage : public k02alt2Page
{
public:
    struct Text
    {
        const char16_t* field;
        const char16_t* code;              ///< the standard sentence, first variant
        const char16_t* caption = nullptr; ///< above the text
        const char16_t* hint = nullptr;    ///< default: the edit and the Tab hints
        const char16_t* law = nullptr;
        bool upButton = false;    ///< Up at the start goes to "Kész / Lapoz", not the text before
        bool enterButton = false; ///< Enter at the start goes to "Kész / Lapoz", not the next
    };
    k02alt2TextPage(k02alt2& screen, int number, const QList<Text>& texts);
    QWidget* firstInput() const override;

    QList<chapters::MemoEditor*> texts;
    /// The controls of each text beyond its editor (caption, law reference), hidden with it.
    QList<QList<QWidget*>> extras;
    /// Shows or hides text `i` with its caption, hints and law reference.
    void showText(int i, bool on);
};

/// Records of intangible and tangible assets, from two samples.
class k02alt2Page5 : public k02alt2Page
{
public:
    explicit k02alt2Page5(k02alt2& screen);
    void entered() override;

    chapters::MemoEditor* imjteszk = nullptr;
};

/// Inventory valuation, changed valuation procedures and the cost-calculation rules.
class k02alt2Page6 : public k02alt2Page
{
public:
    explicit k02alt2Page6(k02alt2& screen);
    void entered() override;
    void refresh() override;

    chapters::Question* kertek = nullptr;
    InputBox* kerteke = nullptr;
    chapters::Question* ertelj = nullptr;
    QLabel* erteljHint = nullptr;
    chapters::Question* onkszab = nullptr;
    chapters::MemoEditor* onkszov = nullptr;

private:
    QString costRulesText() const;
};

/// The asset groups whose valuation changed, with the effect, and the reasons.
class k02alt2Page7 : public k02alt2Page
{
public:
    explicit k02alt2Page7(k02alt2& screen);
    void entered() override;
    void refresh() override;

    chapters::BoundListWidget* effects = nullptr;
    chapters::PageList* changes = nullptr; ///< effects' grid
    chapters::MemoEditor* erteljok = nullptr;
};

/// The previous year's valuation principles: the answer, the reasons and their effects.
class k02alt2Page8 : public k02alt2Page
{
public:
    explicit k02alt2Page8(k02alt2& screen);
    void entered() override;
    void refresh() override;

    chapters::Question* ertelv = nullptr;
    QWidget* changed = nullptr; ///< the reasons and the effects, shown for answer 2
    chapters::MemoEditor* ertelvok = nullptr;
    chapters::BoundListWidget* effects = nullptr;
};

/// Items in several balance-sheet places, or classified otherwise than last year.
class k02alt2Page9 : public k02alt2Page
{
public:
    explicit k02alt2Page9(k02alt2& screen);
    void refresh() override;

    chapters::Question* min = nullptr;
    QWidget* descriptions = nullptr; ///< hint, captions and both texts
    chapters::MemoEditor* minsz = nullptr;
    chapters::MemoEditor* minsz2 = nullptr;
};

/// The exchange rate of the foreign-currency conversion.
class k02alt2Page10 : public k02alt2Page
{
public:
    explicit k02alt2Page10(k02alt2& screen);
    void entered() override;
    void refresh() override;

    chapters::Question* arf = nullptr;
    chapters::MemoEditor* arfsz = nullptr;
};

/// Self-revision and audit findings, each with its explanation.
class k02alt2Page14 : public k02alt2Page
{
public:
    explicit k02alt2Page14(k02alt2& screen);
    void refresh() override;

    chapters::Question* onell = nullptr;
    QWidget* onellDetails = nullptr;
    chapters::MemoEditor* onszov = nullptr;
    chapters::Question* ellen = nullptr;
    QWidget* ellenDetails = nullptr;
    chapters::MemoEditor* ellszov = nullptr;
};

/// Market position and going concern, from four samples.
class k02alt2Page15 : public k02alt2Page
{
public:
    explicit k02alt2Page15(k02alt2& screen);
    void entered() override;

    chapters::MemoEditor* piaci_hely = nullptr;
};

/// The edit hint and the Tab hint, as most texts of the screen carry them.
QString editHints();
/// A law reference beside a question or text ("88.§ (4)").
QLabel* lawReference(QWidget* parent, const QString& text);

} // namespace general

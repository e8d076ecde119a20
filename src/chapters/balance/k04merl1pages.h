#pragma once

// The page kit of `k04merl1`: the schedule page (questions that hide their blocks, the
// movement schedules as the kit's bound lists, the range take-over into them).

#include "chapters/balance/k04merl1.h"
#include "chapters/balance/k04merl1core.h"
#include "chapters/frame/answerpair.h"
#include "chapters/frame/boundlistwidget.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/pagelist.h"
#include "chapters/frame/rangetakeover.h"
#include "chapters/frame/recordfields.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/tablegrid.h"
#include "platform/table/workarea.h"

#include <QLabel>
#include <QVBoxLayout>
#include <array>

namespace balance {

using namespace Qt::StringLiterals;
using Page = chapters::ScreenPage<k04merl1>;
using chapters::BoundListWidget;
using tbl::Decimal;
using tbl::WorkArea;

inline const QStringList kNoneOrSome = {u"1. nincs"_s, u"2. van"_s};

/// What a movement schedule shows and asks, beyond its schedule: its column captions, and
/// the kit's texts as the schedules have always had them (their hints under the grid, their
/// clearing button on the Tab chain, every refusal as a notice).
struct GridTexts : chapters::ListTexts
{
    GridTexts()
    {
        pickerStart = u"11"_s;
        bindQuestion = u"Szeretné a számlá alapján a többi oszlopot is kitölteni?"_s;
        totalWidth = 9;
        newRowHint = true;
        hintsAboveTotals = true;
        buttonsTakeTab = true;
        refusalsAsNotice = true;
    }
    QString nameCaption;
    int nameLength = 40; ///< characters the name cell takes
    QString decreaseCaption = u"Csökkenés"_s;
    QString fourthCaption = u"Átsorolás"_s;
    bool fourthColumn = true;
    /// The fourth amount is a write-back: typed positive, it lowers the closing; a negative
    /// one is refused, and a note under the rows says so.
    bool writeBack = false;
};

/// A page of movement schedules: a question (or none) that hides them, the schedules, the
/// range take-over into them and the page's texts.
class SchedulePage : public Page
{
public:
    SchedulePage(k04merl1& s, int n) : Page(s, n) {}

    /// A question whose block takes what follows it and hides at the answers `hideFor`; the
    /// article it answers (`article`) stands after the block, shown whatever the answer.
    /// `after` ends the question's sentence after its options.
    chapters::Question* governing(const QString& field, const QString& text,
                                  const QStringList& options, QList<int> hideFor,
                                  const QString& article = {}, const QString& after = {});
    /// The schedule of `letter` (its grid "grid_" + letter, its totals "total_<letter>_1..5").
    BoundListWidget* addGrid(QChar letter, const GridTexts& t);
    /// The range take-over of the screen's bounds into the schedules above it: after a range
    /// their first row is current, and the boxes show `hint` while they have the focus.
    chapters::RangeTakeOver* addRange(chapters::RangeOptions options);
    /// The keys between the page's inputs: Up on a grid's first row goes back to its
    /// question's box (or the grid above), Enter at the start of its first row on to the next
    /// grid (or `last`, "Kész / Lapoz" by default).
    void linkMoves(QWidget* last = nullptr);

    void left() override;
    bool m_rebuildsSummaries = false;

private:
    struct Grid
    {
        BoundListWidget* list;
        chapters::Question* governing; ///< whose block holds it; none
    };
    std::vector<Grid> m_grids;
    chapters::Question* m_governing = nullptr;
};

/// Pages 1 and 2: the gross movements of intangible and tangible assets.
class GrossPage : public SchedulePage
{
public:
    GrossPage(k04merl1& s, int n);
};

/// Pages 3 to 7: the depreciation family, an intangible and a tangible schedule under one
/// question.
class DepreciationPage : public SchedulePage
{
public:
    struct Member
    {
        int page;
        QString field;
        QString heading;
        QChar intangible;
        QChar tangible;
        QString kind; ///< in the total captions: "lin.", "deg." ...
    };
    static const std::vector<Member>& members();
    DepreciationPage(k04merl1& s, const Member& m);
};

/// Adds pages 8 to 15 (k04merl1pages2.cpp).
void addLaterPages(k04merl1& s, const std::function<void(chapters::PageSteps*)>& add);

} // namespace balance

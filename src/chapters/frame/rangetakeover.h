#pragma once

// The page kit's range take-over: a from-account and a to-account box, a button for each list
// it fills ("Felvesz"; "IM fel" and "TE fel" where two schedules share the bounds), F1 in a
// box opening the account picker, and the button taking the accounts of the range into its
// list (ledger::takeRange), made with PageKit::rangeTakeOver:
//
//     // the boxes where the kit's next control would stand, the screen's one pair of bounds:
//     RangeTakeOver* r = rangeTakeOver(m_screen.bounds(), options);
//     r->into(u"Felvesz"_s, list);    // the button and the list it fills
//
// The boxes: leaving the from box proposes it as the to box too (one account, one entry);
// F1 in a box opens the picker (at the screen's own code, else at what is typed), and a
// choice fills both boxes and goes on to the to box (from the from box) or fills the to box
// and goes on to the button (from the to box); Enter in the to box goes on to the button.
// With two buttons, an intangible account ("11...") leads to the first, any other to the last.
//
// The one rule of what a button does (ledger::RangeResult, its message ledger::rangeMessage):
//   no account at all      message, focus to the first list's grid, bounds kept
//   a bound blank          message, focus to the blank box, bounds kept
//   one account, not found message, focus to the from box, bounds kept
//   one account, zero      message, focus to the to box (RangeOptions::zeroFocusFrom: the
//                          from box), bounds kept
//   taken (the list full:  after the message) bounds cleared, the list shows the row of the
//                          one account, or after a range its last row (RangeOptions::
//                          rangeFirstRow: its first), focus to the from box

#include <QObject>
#include <QString>
#include <vector>

class FocusButton;
class InputBox;
class QHBoxLayout;
class QVBoxLayout;
class QWidget;

namespace chapters {

class BoundListWidget;
class ChapterScreen;

/// The bounds of the range take-over, one pair for a whole screen: a bound left on one page
/// shows on the next page that takes a range.
struct RangeBounds
{
    QString vfel1; ///< from-account
    QString vfel2; ///< to-account
};

/// What a screen's range take-over says and does of its own.
struct RangeOptions
{
    QString label = QStringLiteral("Fk számla (tól - ig):");
    QString notice; ///< a line under the boxes; none when empty
    QString hint;   ///< shown while a box has the focus; none when empty
    /// Where F1 opens the picker from the from box and the to box; empty: at what is typed.
    QString lowerStart;
    QString upperStart;
    /// A single account with nothing to take puts the focus on the from box, not the to box.
    bool zeroFocusFrom = false;
    /// After a range the list's first row is current, not its last.
    bool rangeFirstRow = false;
};

class RangeTakeOver : public QObject
{
    Q_OBJECT

public:
    /// The boxes (and the notice and hint) on `into`, which `into`'s widget holds.
    RangeTakeOver(ChapterScreen& screen, RangeBounds& bounds, RangeOptions options,
                  QVBoxLayout* into, QObject* parent);

    /// A button captioned `caption` (named `name`) that takes the range into `list`. The
    /// first list is where the focus goes when there is no account at all.
    FocusButton* into(const QString& caption, BoundListWidget* list,
                      const QString& name = QStringLiteral("fel"));

    InputBox* from() const { return m_from; }
    InputBox* to() const { return m_to; }
    /// The screen's bounds into the boxes (the page came to the front).
    void shown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Target
    {
        FocusButton* button;
        BoundListWidget* list;
    };
    FocusButton* buttonFor(const QString& upper) const;
    void pick(bool lower);
    void take(BoundListWidget* list);

    ChapterScreen& m_screen;
    RangeBounds& m_bounds;
    RangeOptions m_options;
    QHBoxLayout* m_strip = nullptr;
    InputBox* m_from = nullptr;
    InputBox* m_to = nullptr;
    QWidget* m_hint = nullptr;
    std::vector<Target> m_targets;
};

} // namespace chapters

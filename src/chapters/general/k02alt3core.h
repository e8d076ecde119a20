#pragma once

// `k02alt3` without widgets: the proposals for the use of the after-tax profit that the last
// page writes for each of its options, and when the screen's chapter counts as done.

#include <QList>
#include <QString>

namespace general {

/// The option of the proposal that the user writes himself ("6. Egyéb").
inline constexpr int kOwnProposal = 6;

/// The proposal of option 1 to 5 with its dividend (thousand Ft for 3, Ft for 4), written
/// as plain digits; empty for option 6 and anything else.
QString proposalText(int option, qint64 dividend);

/// The fields of the proposal page.
struct Proposal
{
    int option = kOwnProposal; ///< `erfelhtip`
    qint64 erfn1 = 0;          ///< dividend in thousand Ft, option 3 only
    qint64 erfn2 = 0;          ///< dividend in Ft, option 4 only
    QString erfelh;            ///< the proposal's text
};

/// Whether the amount box of `erfn1` (3) or `erfn2` (4) takes input under `option`.
bool dividendBoxOpen(int box, int option);

/// The fields after `option` was answered over `before` (whose option is the one before):
/// a dividend box that the option closes is cleared, and the proposal is the option's
/// sentence; the user's own text of option 6 is kept unless option 6 replaces another one.
Proposal applyOption(const Proposal& before, int option);

/// The chapter is done when pages 1, 2 and 5 to 9 are, and pages 3 and 4 are each done or
/// disabled. `done` holds the nine page flags, `enabled` whether each page is enabled.
bool chapterComplete(const QList<bool>& done, const QList<bool>& enabled);

} // namespace general

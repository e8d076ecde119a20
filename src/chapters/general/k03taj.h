#pragma once

#include "chapters/frame/chapterscreen.h"
#include "chapters/general/k03tajlogic.h"

namespace general {

/// The informative part of the notes, "Tájékoztató adatok": fourteen pages on holdings,
/// influence, related-party transactions, the officers' pay, advances and loans, staff
/// numbers and wage costs and two free texts, rebuilt into chapters 21 and 41 when it
/// closes; paging past the last page opens the first balance-sheet notes screen.
class k03taj : public chapters::Chapter<k03taj, k03tajLogic>
{
    Q_OBJECT

public:
    explicit k03taj(QWidget* parent = nullptr);
    /// The screen as declared; print codes that have no text program yet are left out of
    /// the rebuild when the screen is made.
    static ChapterDef definition();

    /// The amounts of `elkolcs` (fields() holds the answers of `tajek`).
    chapters::RecordFields& loans() const { return fields(QStringLiteral("elkolcs")); }

protected:
    void buildPages() override;
};

} // namespace general

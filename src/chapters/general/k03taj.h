#pragma once

#include "chapters/frame/chapterscreen.h"
#include "chapters/general/k03tajlogic.h"

namespace general {

class k03taj;

/// One page of `k03taj`: its controls, built once the screen's tables are open, and its
/// steps when it comes to the front, when it is left and after the take-over.
using k03tajPage = chapters::ScreenPage<k03taj>;

/// The informative part of the notes, "Tájékoztató adatok": fourteen pages on holdings,
/// influence, related-party transactions, the officers' pay, advances and loans, staff
/// numbers and wage costs and two free texts, rebuilt into chapters 21 and 41 when it
/// closes; paging past the last page opens the first balance-sheet notes screen.
class k03taj : public chapters::ChapterScreen
{
    Q_OBJECT

public:
    explicit k03taj(QWidget* parent = nullptr);

    /// Opens the screen over the main window; null when it could not open (the reason was
    /// shown, the menu is free again).
    static k03taj* run() { return shell::openScreen<k03taj>(); }
    /// The screen as declared; print codes that have no text program yet are left out of
    /// the rebuild when the screen is made.
    static ChapterDef definition();

    k03tajLogic& logic() const { return logicAs<k03tajLogic>(); }
    /// The amounts of `elkolcs` (fields() holds the answers of `tajek`).
    chapters::RecordFields& loans() const { return fields(QStringLiteral("elkolcs")); }
    k03tajPage* pageObject(int n) const
    {
        return static_cast<k03tajPage*>(ChapterScreen::pageObject(n));
    }

protected:
    void buildPages() override;
};

} // namespace general

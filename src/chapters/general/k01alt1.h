#pragma once

#include "chapters/frame/chapterscreen.h"
#include "chapters/general/k01alt1logic.h"

namespace general {

class k01alt1;

/// One page of `k01alt1`: its controls, built once the screen's tables are open, and its
/// steps when it comes to the front, when it is left and after the take-over.
using k01alt1Page = chapters::ScreenPage<k01alt1>;

/// The first screen of the general part, "Általános rész   1. képernyő": fifteen pages on the
/// company, its owners and management, bookkeeping and audit and the accounting policy,
/// rebuilt into chapter 11 when it closes; paging past the last page opens screen 2.
class k01alt1 : public chapters::ChapterScreen
{
    Q_OBJECT

public:
    explicit k01alt1(QWidget* parent = nullptr);

    /// Opens the screen over the main window; null when it could not open (the reason was
    /// shown, the menu is free again).
    static k01alt1* run() { return shell::openScreen<k01alt1>(); }
    static ChapterDef definition();

    k01alt1Logic& logic() const { return logicAs<k01alt1Logic>(); }
    k01alt1Page* pageObject(int n) const
    {
        return static_cast<k01alt1Page*>(ChapterScreen::pageObject(n));
    }

protected:
    void buildPages() override;
    void init() override;
};

} // namespace general

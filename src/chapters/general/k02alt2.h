#pragma once

#include "chapters/frame/chapterscreen.h"
#include "chapters/general/k02alt2logic.h"

namespace general {

class k02alt2;

/// One page of `k02alt2`: its controls, built once the screen's tables are open, and its
/// steps when it comes to the front and when it is left.
using k02alt2Page = chapters::ScreenPage<k02alt2>;

/// The second screen of the general part, "Általános rész   2. képernyő": fifteen pages on
/// the depreciation and valuation policy, classification, currency conversion, records,
/// errors, self-revision and the going concern, rebuilt into chapter 12 when it closes;
/// paging past the last page opens screen 3.
class k02alt2 : public chapters::ChapterScreen
{
    Q_OBJECT

public:
    explicit k02alt2(QWidget* parent = nullptr);

    /// Opens the screen over the main window; null when it could not open (the reason was
    /// shown, the menu is free again).
    static k02alt2* run() { return shell::openScreen<k02alt2>(); }
    static ChapterDef definition();

    k02alt2Logic& logic() const { return logicAs<k02alt2Logic>(); }
    k02alt2Page* pageObject(int n) const
    {
        return static_cast<k02alt2Page*>(ChapterScreen::pageObject(n));
    }

    /// The depreciation answer decides the asset-group page (enabled, its columns, caption).
    void depreciationRule();
    /// The valuation-procedure answer decides the valuation-change page.
    void valuationRule();

protected:
    void buildPages() override;
    void rules() override;
    void init() override;
};

} // namespace general

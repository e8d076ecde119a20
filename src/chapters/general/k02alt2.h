#pragma once

#include "chapters/frame/chapterscreen.h"
#include "chapters/general/k02alt2logic.h"

namespace general {

/// The second screen of the general part, "Általános rész   2. képernyő": fifteen pages on
/// the depreciation and valuation policy, classification, currency conversion, records,
/// errors, self-revision and the going concern, rebuilt into chapter 12 when it closes;
/// paging past the last page opens screen 3.
class k02alt2 : public chapters::Chapter<k02alt2, k02alt2Logic>
{
    Q_OBJECT

public:
    explicit k02alt2(QWidget* parent = nullptr) : Chapter(parent) {}
    static ChapterDef definition();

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

#pragma once

#include "chapters/frame/chapterscreen.h"
#include "chapters/ratios/ratiologic.h"

namespace chapters {

/// The first ratio screen, "Mutatószámok    -  1. képernyő ": seven pages of the asset and
/// financial position's ratios, computed from the statements and stored into `mutatok` as it
/// opens, each block with its option on how chapter 51 prints it; the quick ratio's sentence
/// follows its option. Closing rebuilds chapter 51; paging past the last page opens the
/// second ratio screen. Page 7 (debt repayment, production values) is for an income
/// statement by nature only.
class k10mut1 : public Chapter<k10mut1, k10mut1Logic>
{
    Q_OBJECT

public:
    explicit k10mut1(QWidget* parent = nullptr) : Chapter(parent) {}
    static ChapterDef definition();

protected:
    void buildPages() override;
    void rules() override;
};

} // namespace chapters

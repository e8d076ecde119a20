#pragma once

#include "chapters/frame/chapterscreen.h"
#include "chapters/ratios/ratiologic.h"

namespace chapters {

/// The second ratio screen, "Mutatószámok    -     2. képernyő ": eight pages of turnover,
/// return and profitability ratios, computed from the statements and stored into `mutatok`
/// as it opens, each block with its option on how chapter 52 prints it, and the user's
/// summary of the company's position. Closing rebuilds chapter 52; it is the last screen of
/// the chain. Page 5 is not needed for a micro income statement.
class k11mut2 : public Chapter<k11mut2, k11mut2Logic>
{
    Q_OBJECT

public:
    explicit k11mut2(QWidget* parent = nullptr) : Chapter(parent) {}
    static ChapterDef definition();

protected:
    void buildPages() override;
    void rules() override;
};

} // namespace chapters

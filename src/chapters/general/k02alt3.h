#pragma once

#include "chapters/frame/chapterscreen.h"
#include "chapters/general/k02alt3logic.h"

class AmountBox;

namespace general {

/// The third and last screen of the general part, "Általános rész   3. képernyő": nine pages
/// of free texts on departures from the accounting act, the statement versions and the
/// comparability of the data, and the proposal for the use of the after-tax profit, all in
/// `bemutat` and rebuilt into chapter 13 when it closes; paging past the last page opens the
/// informative part's screen.
class k02alt3 : public chapters::Chapter<k02alt3, k02alt3Logic>
{
    Q_OBJECT

public:
    explicit k02alt3(QWidget* parent = nullptr) : Chapter(parent) {}
    static ChapterDef definition();

    /// Pages 3 and 4 (the balance sheet's versions and merged items) on or off; a page
    /// switched off counts as done for the chapter.
    void enged2();
    void tilt2();

    // The controls, set by their pages; named by their fields.
    chapters::Question* telter = nullptr;
    QWidget* melterBlock = nullptr; ///< the explanation of page 1
    chapters::Question* teleg = nullptr;
    QWidget* melegBlock = nullptr; ///< the explanation of page 2
    chapters::Question* erfelhtip = nullptr;
    AmountBox* erfn1 = nullptr;
    AmountBox* erfn2 = nullptr;

protected:
    void buildPages() override;
    bool chapterDone() const override;
};

} // namespace general

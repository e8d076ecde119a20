#pragma once

#include "chapters/frame/chapterscreen.h"
#include "chapters/frame/screenlogic.h"

namespace balance {

/// `k07merl5`'s tables: the open and closed deal lists, the fair-valuation lists, the
/// answers of `merlk` and `bemutat`, the flags and the print tables, with the register row.
class k07merl5Logic : public chapters::ScreenLogic
{
public:
    k07merl5Logic();

    /// The tables of the pages' lists.
    static const QStringList& lists();
    /// Once the chapter is rebuilt: rows without a name go from every list, which is packed.
    void cleanUp() override;
};

/// The fifth balance-sheet notes screen, "Mérleghez kapcsolódó kiegészítések  -  5. képernyő":
/// the open derivative deals by kind, the financial assets above fair value, the deals closed
/// in the year and the fair valuation, rebuilt into chapter 35 when it closes; paging past the
/// last page opens the first income-statement notes screen.
class k07merl5 : public chapters::Chapter<k07merl5, k07merl5Logic>
{
    Q_OBJECT

public:
    explicit k07merl5(QWidget* parent = nullptr) : Chapter(parent) {}
    static ChapterDef definition();

    /// Pages 2 to 9 follow the off-balance answer, pages 11 to 15 the fair-valuation answer.
    void applyOffBalance(int merlegki);
    void applyFairValue(int valos);

protected:
    void buildPages() override;
    void rules() override;

private:
    /// Enables pages `from` to `to` when `open`, else disables them as not needed.
    void openGate(int from, int to, bool open);
};

} // namespace balance

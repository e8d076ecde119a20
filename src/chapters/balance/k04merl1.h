#pragma once

#include "chapters/frame/chapterscreen.h"
#include "chapters/frame/rangetakeover.h"
#include "chapters/frame/screenlogic.h"

namespace balance {

/// `k04merl1`'s tables: the movement schedules, the summaries, the lists of pages 8, 14 and 15,
/// the answers, the flags, the ledger accounts and the print tables, with the register row and
/// the statements.
class k04merl1Logic : public chapters::ScreenLogic
{
public:
    k04merl1Logic();

    /// Both net summaries from what the schedules hold now.
    void rebuildSummaries();
    /// The shared movement tables show every letter again (as the chapter text reads them).
    void showAllLetters();

    /// Once the chapter is rebuilt: rows without a name go from every schedule and from the
    /// subordinated assets (with their rules), and the held tables are packed.
    void cleanUp() override;
};

/// The first balance-sheet notes screen, "Mérleghez kapcsolódó kiegészítések  -  1. képernyő":
/// fifteen pages of asset movements, depreciation by method, financial assets, the two net
/// summaries, environmental assets, impairments, revaluation and subordinated assets, rebuilt
/// into chapter 31 when it closes; paging past the last page opens the second screen.
class k04merl1 : public chapters::Chapter<k04merl1, k04merl1Logic>, public chapters::RangeBounds
{
    Q_OBJECT

public:
    explicit k04merl1(QWidget* parent = nullptr) : Chapter(parent) {}
    static ChapterDef definition();

protected:
    void buildPages() override;
    void saving() override;
};

} // namespace balance

#pragma once

#include "chapters/frame/chapterscreen.h"
#include "chapters/frame/screenlogic.h"

#include "platform/table/decimal.h"

namespace balance {

/// `k05merl2`'s tables: the plan-change tables, the provisions lists, the hazardous-waste
/// tables, the answers, the flags, the ledger accounts and the print tables, with the register
/// row and the balance sheet.
class k05merl2Logic : public chapters::ScreenLogic
{
public:
    k05merl2Logic();

    /// Balance-sheet lines '07' (goodwill) and '62' (provisions), as the screen opened.
    tbl::Decimal line07;
    tbl::Decimal line62;

    /// Once the chapter is rebuilt: rows without a name or title go from every list (the
    /// provisions' with their rules), and the held tables are packed.
    void cleanUp() override;

protected:
    bool opened() override;
};

/// The second balance-sheet notes screen, "Mérleghez kapcsolódó kiegészítések  -  2. képernyő":
/// thirteen pages on changes of the depreciation plan, goodwill, shares, provisions, hazardous
/// waste and environmental damages, rebuilt into chapter 32 when it closes; paging past the
/// last page opens the third screen.
class k05merl2 : public chapters::Chapter<k05merl2, k05merl2Logic>
{
    Q_OBJECT

public:
    explicit k05merl2(QWidget* parent = nullptr) : Chapter(parent) {}
    static ChapterDef definition();

    /// Page 8 follows the provisions answer; page 12 the hazardous-waste answer.
    void provisionsAnswered(int answer);
    void wasteAnswered(int answer);

protected:
    bool prepare() override;
    void buildPages() override;
    void rules() override;
    bool exitAllowed() override;
};

} // namespace balance

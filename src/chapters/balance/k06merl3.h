#pragma once

#include "chapters/frame/chapterscreen.h"
#include "chapters/frame/rangetakeover.h"
#include "chapters/frame/screenlogic.h"

#include "platform/table/decimal.h"

namespace balance {

/// `k06merl3`'s tables: the liability and receivable lists, the foreign sites, the answers,
/// the flags, the ledger accounts and the print tables, with the register row and the balance
/// sheet.
class k06merl3Logic : public chapters::ScreenLogic
{
public:
    k06merl3Logic();

    /// The balance-sheet lines the pages follow, as the screen opened.
    tbl::Decimal line(const QString& kod) const;
    /// Lines '67' + '71' + '80': the liabilities.
    tbl::Decimal liabilities() const;

    /// Once the chapter is rebuilt: rows without a name go from every list (the ledger-bound
    /// ones with their rules), and the held tables are packed.
    void cleanUp() override;

protected:
    bool opened() override;

private:
    QHash<QString, tbl::Decimal> m_lines;
};

/// The third balance-sheet notes screen, "Mérleghez kapcsolódó kiegészítések  -  3. képernyő":
/// thirteen pages on other, secured and subordinated liabilities, the instalments due next
/// year, the repayable amount, off-balance items, related-party amounts, other receivables,
/// receivables with impairment and the foreign sites, rebuilt into chapter 33 when it closes;
/// paging past the last page opens the fourth screen.
class k06merl3 : public chapters::Chapter<k06merl3, k06merl3Logic>, public chapters::RangeBounds
{
    Q_OBJECT

public:
    explicit k06merl3(QWidget* parent = nullptr) : Chapter(parent) {}
    static ChapterDef definition();

    /// The last enabled page leads on to the next screen: its paging buttons say so.
    bool isLastPage(int n) const;

protected:
    void buildPages() override;
    void rules() override;
};

} // namespace balance

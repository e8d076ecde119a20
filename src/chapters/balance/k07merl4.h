#pragma once

#include "chapters/frame/chapterscreen.h"
#include "chapters/frame/screenlogic.h"
#include "platform/table/decimal.h"

namespace balance {

/// `k07merl4`'s tables: the capital, equity, reserve, tax-base and accrual lists, the answers,
/// the flags, the ledger accounts, the unpaid-invoice lists the chapter's listings read and
/// the print tables, with the register row and the statements.
class k07merl4Logic : public chapters::ScreenLogic
{
public:
    k07merl4Logic();

    /// The current-year amount of the balance sheet's tied-up reserve line ('59').
    tbl::Decimal reserveLine() const;

    /// Once the chapter is rebuilt: rows without a name go from every list (the keyed ones
    /// with their rules), and the lists are packed.
    void cleanUp() override;
};

/// The fourth balance-sheet notes screen, "Mérleghez kapcsolódó kiegészítések  -  4. képernyő":
/// subscribed capital by holder and the other equity changes, the tied-up reserve and the
/// tax-base items with their ledger take-over, the accruals and deferred revenue, and the
/// options of the customer and supplier listings, rebuilt into chapter 34 when it closes;
/// paging past the last page opens the fifth screen.
class k07merl4 : public chapters::Chapter<k07merl4, k07merl4Logic>
{
    Q_OBJECT

public:
    explicit k07merl4(QWidget* parent = nullptr) : Chapter(parent) {}
    static ChapterDef definition();

    /// Page 5 follows the tax-base answer, page 7 the accruals answer (page 7's flag with it
    /// when `changed`).
    void applyTaxBase(int adomod);
    void applyAccruals(int elhat, bool changed);

protected:
    void buildPages() override;
    void rules() override;
};

} // namespace balance

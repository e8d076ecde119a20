#pragma once

// The pages of `k03taj`. The holdings, influence and related-party pages are one kind: a
// question per list, whose answer shows or hides the list and what goes with it. The free
// texts are one kind too. Controls are named by their field.

#include "chapters/frame/boundlistwidget.h"
#include "chapters/general/k03taj.h"
#include "platform/forms/tablegridmodel.h"

#include <QList>
#include <vector>

class AmountBox;
class QLabel;
class QVBoxLayout;

namespace chapters {
class MemoEditor;
class PageList;
class Question;
} // namespace chapters

namespace ledger {
class LedgerCells;
}

namespace general {

/// One page of `k03taj`: its controls, built once the screen's tables are open, and its
/// steps when it comes to the front, when it is left and after the take-over.
using k03tajPage = chapters::ScreenPage<k03taj>;

/// A page of questions that each govern a list (pages 1 to 8).
class k03tajListPage : public k03tajPage
{
public:
    struct Block
    {
        chapters::Question* question = nullptr;
        QList<int> shownFor;            ///< the answers that show the governed controls
        std::vector<QWidget*> governed; ///< the lists and what goes with them
        std::vector<chapters::PageList*> lists;
    };

    k03tajListPage(k03taj& screen, int number);

    /// A question with its law reference (and a note) under it, starting a block.
    chapters::Question* addQuestion(const QString& field, const QString& text,
                                    const QStringList& options, const QString& reference,
                                    const QString& note, QList<int> shownFor);
    /// A grid over `table` in the last block; a row is an entry by its `nev`.
    chapters::PageList* addList(const QString& table, std::vector<GridColumn> columns);
    /// A control the last block's answer shows and hides.
    void govern(QWidget* w);
    /// A list no page shows: it gets its blank row and loses it as the page's lists do.
    void addHiddenList(const QString& table) { m_hidden << table; }
    QVBoxLayout* layout() const { return m_layout; }

    QWidget* firstInput() const override;
    void entered() override;
    void left() override;
    void refresh() override;

    std::vector<Block> blocks;

private:
    QVBoxLayout* m_layout = nullptr;
    QStringList m_hidden;
};

/// Pages 1 to 8 on `screen`; page 1 with the previous-year take-over button.
void buildListPages(k03taj& screen, chapters::ScreenPages& pages);

/// A free text with its captions (pages 11, 13, 14).
class k03tajMemoPage : public k03tajPage
{
public:
    k03tajMemoPage(k03taj& screen, int number, const QString& field, const QStringList& captions,
                   const QString& reference, bool upToPaging);

    chapters::MemoEditor* memo = nullptr;
};

/// Remuneration of the officers and pensions of former officers (page 9).
class k03tajOfficersPage : public k03tajPage
{
public:
    explicit k03tajOfficersPage(k03taj& screen);
    QWidget* firstInput() const override;
    void refresh() override;

    struct AmountBlock
    {
        chapters::Question* question = nullptr;
        QLabel* firstLabel = nullptr;
        AmountBox* first = nullptr;
        QWidget* firstRow = nullptr;
        AmountBox* second = nullptr;
        QWidget* secondRows = nullptr; ///< the second amount, the rule and the total
        AmountBox* total = nullptr;
        QString firstField;
        QString secondField;
    };
    AmountBlock jaran;
    AmountBlock nyugdij;
    QLabel* hint = nullptr;

private:
    AmountBlock makeBlock(const QString& field, const QString& text, const QStringList& options,
                          const QString& reference, const QString& first, const QString& second);
    void show(AmountBlock& b);
    void total(AmountBlock& b);
};

/// Advances and loans to the officers (page 10); page 11 follows its answer.
class k03tajLoansPage : public k03tajPage
{
public:
    explicit k03tajLoansPage(k03taj& screen);
    void refresh() override;

    chapters::Question* elkolcs = nullptr;
    QWidget* table = nullptr;   ///< headers, first row, frame
    QList<QWidget*> secondRows; ///< the supervisory board's row and the totals
    QLabel* firstLabel = nullptr;
    AmountBox* cells[12] = {};
    AmountBox* totals[6] = {};
    QWidget* notes = nullptr; ///< the note and the hint
    chapters::MemoEditor* memo = nullptr;

private:
    void total(int column);
};

/// Staff numbers and wage costs (page 12), its cells bound to ledger accounts.
class k03tajStaffPage : public k03tajPage
{
public:
    explicit k03tajStaffPage(k03taj& screen);
    void entered() override;
    void refresh() override;

    chapters::Question* letszam = nullptr;
    chapters::BoundListWidget* staff = nullptr;
    chapters::BoundListWidget* contributions = nullptr;
    ledger::LedgerCells* staffCells = nullptr;
    ledger::LedgerCells* contributionCells = nullptr;
    QWidget* contributionBlock = nullptr; ///< grid 2, "Összesen:" and the total
    AmountBox* berjossz = nullptr;
    QWidget* f1Hint = nullptr;

private:
    void variant(int value);
    /// The contributions stand on the page only in the detailed variant.
    void showContributions();
    void dropRules(ledger::LedgerCells* cells, const QStringList& codes);
};

/// A caption that wraps.
QLabel* k03tajCaption(QWidget* parent, const QString& text);

} // namespace general

#pragma once

// The frame the two income-statement notes screens stand on: a chapter screen that knows
// when it is closing (the pages' leave warnings are for paging only), removes the nameless
// rows of every list before its chapter is rebuilt, and reads the client's income-statement
// version and lines; its pages share one pair of range bounds.

#include "chapters/frame/chapterscreen.h"
#include "chapters/frame/rangetakeover.h"
#include "chapters/frame/screenlogic.h"
#include "ledger/boundlist.h"
#include "platform/table/decimal.h"

#include <QChar>
#include <optional>
#include <utility>
#include <vector>

namespace income {

/// The tables and openers of an income-statement notes screen, and its two clean-ups.
class IncomeLogic : public chapters::ScreenLogic
{
public:
    using ScreenLogic::ScreenLogic;

    /// Every list loses its nameless rows (with the rules of their keys): before the chapter
    /// is rebuilt, however the screen closes.
    void dropBlankRows();
    /// The lists packed, and the rules of rows that no longer exist dropped.
    void cleanUp() override;

    /// The first character of the client's income-statement version (`emod16`): 'O' by
    /// nature, 'F' by function, 'M' micro.
    QChar version() const;
    /// The current-year amount of the client's income-statement line `kod`; none when its
    /// layout has no such line.
    std::optional<tbl::Decimal> line(const QString& kod) const;

protected:
    /// The screen's lists whose amounts may come from the ledger.
    virtual std::vector<ledger::BoundList> boundLists() const = 0;
    /// Its other lists: table and the field that makes a row an entry.
    virtual std::vector<std::pair<QString, QString>> plainLists() const = 0;
};

class IncomeFrame : public chapters::ChapterScreen, public chapters::RangeBounds
{
    Q_OBJECT

public:
    IncomeFrame(ChapterDef def, std::unique_ptr<chapters::ScreenLogic> logic, QWidget* parent);

    IncomeLogic& incomeLogic() const { return static_cast<IncomeLogic&>(logic()); }
    /// The closing steps have begun: the page in front is left without its warnings.
    bool closingNow() const { return m_closingNow; }

protected:
    void saving() override;

private:
    bool m_closingNow = false;
};

} // namespace income

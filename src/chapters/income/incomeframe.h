#pragma once

// The frame the two income-statement notes screens stand on: a chapter screen that knows
// when it is closing (the pages' leave warnings are for paging only), removes the nameless
// rows of every list before its chapter is rebuilt, and reads the client's income-statement
// version and lines.

#include "chapters/frame/chapterscreen.h"
#include "chapters/frame/screenlogic.h"
#include "platform/table/decimal.h"

#include <QChar>
#include <optional>

namespace income {

/// The tables and openers of an income-statement notes screen, and its two clean-ups.
class IncomeLogic : public chapters::ScreenLogic
{
public:
    using ScreenLogic::ScreenLogic;

    /// Every list loses its nameless rows (with the rules of their keys): before the chapter
    /// is rebuilt, however the screen closes.
    virtual void dropBlankRows() = 0;

    /// The first character of the client's income-statement version (`emod16`): 'O' by
    /// nature, 'F' by function, 'M' micro.
    QChar version() const;
    /// The current-year amount of the client's income-statement line `kod`; none when its
    /// layout has no such line.
    std::optional<tbl::Decimal> line(const QString& kod) const;
};

class IncomeFrame : public chapters::ChapterScreen
{
    Q_OBJECT

public:
    IncomeFrame(ChapterDef def, std::unique_ptr<chapters::ScreenLogic> logic, QWidget* parent);

    IncomeLogic& incomeLogic() const { return static_cast<IncomeLogic&>(logic()); }
    /// The closing steps have begun: the page in front is left without its warnings.
    bool closingNow() const { return m_closingNow; }
    /// The paging buttons read "... / Következő képernyő" (the last page in front) or
    /// "... / Lapoz".
    void setLastPageCaptions(bool last);

protected:
    void saving() override;

private:
    bool m_closingNow = false;
};

} // namespace income

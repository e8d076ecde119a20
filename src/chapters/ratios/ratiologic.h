#pragma once

// The tables of the two ratio screens, with the register row and both statements, and the
// computation each screen makes as it opens: the ratios of the statements as they stand,
// stored into the ratio record before the pages show it.

#include "chapters/frame/screenlogic.h"

#include <QChar>

namespace tbl {
class WorkArea;
}

namespace chapters {

class RatioLogic : public ScreenLogic
{
public:
    using Compute = void (*)(tbl::WorkArea& mutatok, tbl::WorkArea& merleg, tbl::WorkArea& eredm,
                             const tbl::WorkArea& ceg);
    explicit RatioLogic(Compute compute);

    /// The balance-sheet version of the register row ('A', 'B', 'M').
    QChar balanceVersion() const;
    /// The income-statement version of the register row ('O', 'F', 'M').
    QChar incomeVersion() const;

protected:
    /// Computes and stores the screen's ratios; false (after the open-error message) when the
    /// record could not be written, which leaves it as it was.
    bool opened() override;

private:
    Compute m_compute;
};

class k10mut1Logic : public RatioLogic
{
public:
    k10mut1Logic();
};

class k11mut2Logic : public RatioLogic
{
public:
    k11mut2Logic();
};

} // namespace chapters

#pragma once

// `k02alt2`'s steps that open tables, read the run-wide state and speak to the user: the
// opening with its openers and the warnings of the self-revision page.

#include "chapters/frame/screenlogic.h"
#include "chapters/general/k02alt2core.h"

namespace general {

class k02alt2Logic : public chapters::ScreenLogic
{
public:
    /// The screen's tables, the client register row, the balance sheet and the income
    /// statement; the record is brought up to date once they are open.
    k02alt2Logic();

    /// Some statement row holds a modification (`modos`).
    bool modos() const { return m_modos; }

    /// The warning of a self-revision (`onell`) or audit (`ellen`) answered 2 while no
    /// statement row shows a modification.
    void warnUnmodified(const QString& field) const;

    /// The three lists lose their blank rows for good.
    void cleanUp() override;

protected:
    bool opened() override;

private:
    bool m_modos = false;
};

} // namespace general

#pragma once

// `k03taj`'s steps that open tables, read the run-wide state and speak to the user: the
// opening with the register row and the statements, the closing clean-up of the lists and
// the staff rules, and the previous-year take-over with its question and messages.

#include "chapters/frame/screenlogic.h"
#include "chapters/general/k03tajcore.h"

#include <QStringList>

namespace general {

class k03tajLogic : public chapters::ScreenLogic
{
public:
    /// The screen's tables (the one record of `elkolcs` appended when it has none), the
    /// client register row, the balance sheet and the income statement.
    k03tajLogic();

    /// The client's officer bodies and report kind, as the register row held at opening.
    OfficerKind officers() const { return m_officers; }
    QString beszmod() const { return m_beszmod; }

    /// The lists of pages 1 to 8 (with the two that no page shows), rid of their nameless
    /// rows and packed; the rules of staff cells whose rows are gone are unbound.
    void cleanUp() override;

    /// The previous-year take-over with its question and messages. True when anything was
    /// copied.
    bool takeOverPreviousYear();

protected:
    bool opened() override;

private:
    OfficerKind m_officers;
    QString m_beszmod;
};

/// The lists whose rows are entries only with a name, in the order they are cleaned.
const QStringList& namedLists();

inline constexpr char16_t kSourceBusy[] = u"Az átveendő ügyfél adatai használatban vannak!";
inline constexpr char16_t kTakeOverFailed[] = u"Az átvétel sikertelen!";

} // namespace general

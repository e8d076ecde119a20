#pragma once

// `k01alt1`'s steps that open tables, read the run-wide state and speak to the user: the
// opening with its openers, the previous-year take-over and its messages.

#include "chapters/frame/screenlogic.h"
#include "chapters/general/k01alt1core.h"

#include <QStringList>

namespace general {

class k01alt1Logic : public chapters::ScreenLogic
{
public:
    /// The screen's tables, the client register row, the balance sheet and the income
    /// statement; the values of the opening are derived once they are open.
    k01alt1Logic();

    const Opening& opening() const { return m_opening; }

    /// The previous-year take-over with its messages. True when anything was copied.
    bool takeOverPreviousYear();

    /// The report-form text for the open client.
    QString reportForm() const;

    /// Members without a name go for good.
    void cleanUp() override;

protected:
    bool opened() override;

private:
    Opening m_opening;
};

using chapters::kSourceMissing;
using chapters::sourceMissing;
inline constexpr char16_t kSitesMissing[] =
    u"Az átveendő ügyfél adatai használatban vannak, vagy abban a verzióban nincs telephely!";

} // namespace general

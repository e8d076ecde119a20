/*
 * Puts messages and questions around the source checks of forrascore. checkSourceChoice() turns
 * each refusal into a message and an empty optional, and confirmedSource() adds the yes/no
 * question on top. Callers therefore need no message of their own when they get nothing back.
 */
#include "ledger/fromyear/forraslogic.h"

#include "platform/table/database.h"
#include "shell/state.h"
#include "shell/uzen.h"

using namespace Qt::StringLiterals;

namespace ledger {

ClientYearRef openClientYear()
{
    return ClientYearRef{state().pvkod, state().pev};
}

std::optional<QString> checkSourceChoice(const ClientYearRef& source, const QString& dataTable)
{
    // The folder is looked for under the run's pakonyv, and the open client is read from the state
    // at each call.
    const SourceCheck check = checkSource(state().pakonyv, openClientYear(), source, dataTable);
    switch (check.outcome) {
    case SourceCheck::Outcome::SameAsOpen:
        uzen2(u"Az átvevendő cég és év megegyezik az aktuálissal!"_s, QString());
        return std::nullopt;
    case SourceCheck::Outcome::NoData:
        uzen2(
            u"A %1 kódú ügyfélnek nincsenek %2 évi adatai a kiegészítő melléklet programban!"_s.arg(
                source.code, QString::number(source.year)),
            QString());
        return std::nullopt;
    case SourceCheck::Outcome::Ok:
        break;
    }
    return check.folder;
}

std::optional<QString> confirmedSource(const ClientYearRef& source, const QString& dataTable,
                                       const QString& line1, const QString& line2)
{
    const std::optional<QString> folder = checkSourceChoice(source, dataTable);
    if (!folder)
        return std::nullopt;
    // Asked only after the checks passed, so the user never confirms a source that was refused.
    // Each line is filled separately: %1 and %2 mean the open client in line1 and the source in
    // line2.
    const ClientYearRef open = openClientYear();
    if (!uzen4m(line1.arg(open.code, QString::number(open.year)),
                line2.arg(source.code, QString::number(source.year))))
        return std::nullopt;
    return folder;
}

void sourceInUse()
{
    uzen2(u"Átveendő állomány használatban van, lépjen ki az átvételre kerülő ügyfél adataiból!"_s,
          u"Az átvétel sikertelen!"_s);
}

// Callers must test for nullptr and then stop without a further message, as it has been shown
// here.
std::shared_ptr<tbl::Database> openSourceOrSay(const QString& folder)
{
    try {
        return openSource(folder);
    } catch (const tbl::Error&) {
        sourceInUse();
        return nullptr;
    }
}

} // namespace ledger

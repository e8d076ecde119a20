/*
 * Registers the index screen with the menu and installs a hook that repairs a folder, yielding the
 * problem list, or nullopt when reportIndexResult returns false.
 */
#include "database/registration.h"

#include "database/index.h"
#include "shell/hooks.h"
#include "shell/menu.h"
#include "shell/state.h"

void registerDatabasePrograms()
{
    menu::registerScreen(QStringLiteral("index"), [] { index(); });

    hooks().javit = [](const QString& folder) -> std::optional<QStringList> {
        const RepairResult r = repairDatabase(folder, state().pakonyv);
        if (!reportIndexResult(r.index))
            return std::nullopt;
        return r.problems;
    };
}

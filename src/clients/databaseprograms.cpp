/*
 * Connects the index screen and the database repair to the shell. The `javit` hook returns nothing
 * when reportIndexResult turns the result down, otherwise the problems the repair noted.
 */
#include "clients/databaseprograms.h"

#include "clients/indexlogic.h"
#include "shell/hooks.h"
#include "shell/menu.h"

void registerDatabasePrograms()
{
    menu::registerScreen(QStringLiteral("index"), [] { index(); });

    hooks().javit = [](const QString& folder) -> std::optional<QStringList> {
        const RepairResult r = repairDatabase(runClientYear(folder));
        if (!reportIndexResult(r.index))
            return std::nullopt;
        return r.problems;
    };
}

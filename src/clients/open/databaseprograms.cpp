#include "clients/open/databaseprograms.h"

#include "clients/open/indexlogic.h"
#include "shell/hooks.h"
#include "shell/menu.h"

void registerDatabasePrograms()
{
    menu::registerScreen(QStringLiteral("index"), [] { clients::index(); });

    hooks().javit = [](const QString& folder) -> std::optional<QStringList> {
        const RepairResult r = repairDatabase(clients::runClientYear(folder));
        // What was found damaged is reported even when the rebuild then failed.
        if (!clients::reportIndexResult(r.index) && r.index.salvaged.isEmpty())
            return std::nullopt;
        return r.index.salvaged + r.problems;
    };
}

/*
 * Keeps one function-local hook set, created empty on first use.
 */
#include "clients/open/migration_hooks.h"

MigrationHooks& migrationHooks()
{
    static MigrationHooks h;
    return h;
}

void resetMigrationHooks()
{
    migrationHooks() = MigrationHooks{};
}

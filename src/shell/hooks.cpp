/*
 * Keeps the run's single hook set, built on first use.
 */
#include "shell/hooks.h"

ShellHooks& hooks()
{
    static ShellHooks h;
    return h;
}

void resetHooks()
{
    hooks() = ShellHooks{};
}

#pragma once

#include <functional>

/// Points where start-up and the menu hand over to screens that register
/// themselves later. An empty hook does nothing.
struct ShellHooks
{
    /// The version notes (modal). Start-up calls it while the settings row asks for them.
    std::function<void()> modos;
    /// The update check. Start-up calls it while the check is switched on;
    /// it sets state().pvissza when the user chose the installer link, and the program ends.
    std::function<void()> httpletolt;
    /// The client/year selection, opened at the end of start-up.
    std::function<void()> cegvalt;
    /// The online manual (the menu pad "Kezelési leírás").
    std::function<void()> kezleir;
};

/// The one set of hooks of the run.
ShellHooks& hooks();
/// Empties every hook (tests).
void resetHooks();

/// Calls the hook when it is set.
inline void callHook(const std::function<void()>& hook)
{
    if (hook)
        hook();
}

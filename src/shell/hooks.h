#pragma once

#include "shell/floorguard.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>

namespace tbl {
class DataSession;
}

/// Points where start-up and the menu hand over to screens that register
/// themselves later. An empty hook does nothing; a menu item whose hook is
/// empty stays disabled.
struct ShellHooks
{
    /// The version notes (modal). Start-up calls it while the settings row asks for them;
    /// the menu's "Módosítások" uses it in place of the shell's own dialog when it is set.
    std::function<void()> modos;
    /// The update check. Start-up calls it while the check is switched on;
    /// it sets state().pvissza when the user chose the installer link, and the program ends.
    std::function<void()> httpletolt;
    /// Start-up's first look at the program folder (ends with '/'), before its tables are
    /// touched: a restore that was cut off is settled and killed runs' work folders removed.
    /// Returns the message to end the program with, or "".
    std::function<QString(const QString& programFolder)> recoverRestore;
    /// The client/year selection, opened at the end of start-up and by the menu's
    /// "Átlépés másik ügyfélre".
    std::function<void()> cegvalt;
    /// The online manual: when set, the menu's "Kezelési leírás" calls it in place of the
    /// shell's own `kezleir`.
    std::function<void()> kezleir;

    /// The screens and programs the menu opens, by their name ("k01alt1", "kmerleg",
    /// "cegkarb", "index", "visszat" ...; menu::screenNames() lists them). Register through
    /// menu::registerScreen(), which also enables the item at once.
    std::map<QString, std::function<void()>> screens;

    /// The backup form `ment`, modal: 'A' the open client and year, 'T' every client. It
    /// runs the archiver behind its progress window and reports its own failures.
    std::function<void(QChar kind)> ment;

    /// A screen or a take-over away from the chapter screens has stored into the client's
    /// `tables` (by name) through `session`, which holds none of the client's other tables
    /// exclusively: the chapters and documents printed from them get their text again, as
    /// their screens give it on closing, and one that keeps its old text says so. Called on
    /// a screen's closing and after a take-over, not on every cell.
    std::function<void(tbl::DataSession& session, const QStringList& tables)> tablesStored;

    /// The database repair of one client/year folder (ends with '/'), named explicitly: the
    /// print tables' keys and every other tag rebuilt, then the container's consistency
    /// check. The menu calls it with every table and database of the run closed; it takes
    /// the client's exclusive lock itself. Returns the problems the check found (empty:
    /// healthy), or nullopt when the repair could not be done, after showing why.
    std::function<std::optional<QStringList>(const QString& folder)> javit;
};

/// The one set of hooks of the run.
ShellHooks& hooks();
/// Empties every hook (tests).
void resetHooks();

/// Tells the hook `tablesStored`, when it is set, that `tables` were stored through `session`.
inline void storedInto(tbl::DataSession& session, const QStringList& tables)
{
    if (hooks().tablesStored)
        hooks().tablesStored(session, tables);
}

/// Calls the hook when it is set.
inline void callHook(const std::function<void()>& hook)
{
    if (hook)
        hook();
}

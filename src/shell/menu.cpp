/*
 * Connects the menu's definitions, the registered screens and the main window, which is reached
 * only as a Frame, so calls do nothing visible while there is none. Screens are stored in the
 * hooks by name, and registering one refreshes the menu at once. Locks are counted, and the
 * run-wide flag follows the count.
 */
#include "shell/menu.h"

#include "shell/hooks.h"
#include "shell/menudef.h"
#include "shell/menuframe.h"
#include "shell/state.h"

#include <QWidget>
#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace menu {

namespace {

/// Shows the lock count on the run-wide flag and the menu bar.
void showLocks()
{
    RunState& st = state();
    // With two locks held, releasing one leaves the count at 1 and the menu stays locked; only the
    // last release frees it.
    st.menutilt = st.menuLocks > 0;
    if (Frame* f = frame())
        f->updateMenu();
}

} // namespace

Frame* frame()
{
    // Gives null both when there is no main window and when that widget is not a Frame, so callers
    // test the result.
    return dynamic_cast<Frame*>(state().foablak.data());
}

QStringList screenNames()
{
    QStringList names;
    const auto add = [&](const BarDef& bar) {
        if ((bar.act == Act::Screen || bar.act == Act::ClientData || bar.act == Act::Restore) &&
            !names.contains(bar.id))
            names << bar.id;
    };
    for (const PadDef& pad : padDefs()) {
        add(pad.action);
        for (const BarDef& bar : pad.bars)
            add(bar);
    }
    return names;
}

void registerScreen(const QString& name, std::function<void()> open)
{
    // A misspelt name fails here at registration instead of leaving a menu item disabled without a
    // reason.
    if (!screenNames().contains(name))
        throw std::invalid_argument("no menu item opens " + name.toStdString());
    hooks().screens[name] = std::move(open);
    if (Frame* f = frame())
        f->updateMenu();
}

std::function<void()> screen(const QString& name)
{
    const auto& screens = hooks().screens;
    const auto it = screens.find(name);
    return it == screens.end() ? std::function<void()>() : it->second;
}

MenuLock::MenuLock()
{
    ++state().menuLocks;
    showLocks();
}

MenuLock::~MenuLock()
{
    release();
}

void MenuLock::release()
{
    if (!m_held)
        return;
    // Cleared so that the destructor does nothing after an early release and the lock is counted
    // down once.
    m_held = false;
    // A lock taken before the run-wide state was reset (tests) must not go below zero.
    RunState& st = state();
    st.menuLocks = std::max(0, st.menuLocks - 1);
    showLocks();
}

void setTick(const QString& lap, bool on)
{
    if (Frame* f = frame())
        f->setTick(lap, on);
}

bool tick(const QString& lap)
{
    const Frame* f = frame();
    return f && f->tick(lap);
}

QStringList tickRows()
{
    QStringList rows;
    for (const PadDef& pad : padDefs())
        for (const BarDef& bar : pad.bars)
            if (!bar.tickRow.isEmpty())
                rows << bar.tickRow;
    return rows;
}

} // namespace menu

QString clientDatabasePath(const QString& folder)
{
    // The name is simply appended, so the folder must already end with '/'.
    return folder + u"dbEbsz.db"_s;
}

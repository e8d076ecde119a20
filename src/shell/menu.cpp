#include "shell/menu.h"

#include "shell/hooks.h"
#include "shell/mainwindow.h"
#include "shell/menudef.h"
#include "shell/menuseq.h"
#include "shell/state.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace menu {

namespace {

/// Live menu locks of the run.
int& lockCount()
{
    static int count = 0;
    return count;
}

} // namespace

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
    if (!screenNames().contains(name))
        throw std::invalid_argument("no menu item opens " + name.toStdString());
    hooks().screens[name] = std::move(open);
    if (MainWindow* w = mainWindow())
        w->updateMenu();
}

std::function<void()> screen(const QString& name)
{
    const auto& screens = hooks().screens;
    const auto it = screens.find(name);
    return it == screens.end() ? std::function<void()>() : it->second;
}

void setMenutilt(bool on)
{
    state().menutilt = on;
    if (MainWindow* w = mainWindow())
        w->updateMenu();
}

MenuLock::MenuLock()
{
    ++lockCount();
    setMenutilt(true);
}

MenuLock::~MenuLock()
{
    release();
}

void MenuLock::release()
{
    if (!m_held)
        return;
    m_held = false;
    if (--lockCount() <= 0) {
        lockCount() = 0;
        setMenutilt(false);
    }
}

void setTick(const QString& lap, bool on)
{
    if (MainWindow* w = mainWindow())
        w->setTick(lap, on);
}

bool tick(const QString& lap)
{
    const MainWindow* w = mainWindow();
    return w && w->tick(lap);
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
    return folder + u"dbEbsz.db"_s;
}

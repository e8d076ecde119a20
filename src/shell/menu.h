#pragma once

#include "shell/floorguard.h"

#include <QString>
#include <QStringList>
#include <functional>

// What screens and later parts of the program use of the menu bar: registering the screen
// of an item, the menu lock `menutilt` and the check marks of the chapter and document bars.

namespace menu {

/// Registers the screen or program opened by the menu items named `name` (see screenNames())
/// and enables them. The menu runs its own steps around it (closing the tables first, the
/// register check of the client data form ...). An unknown name throws std::invalid_argument.
void registerScreen(const QString& name, std::function<void()> open);
/// Every name an item of the menu opens, in menu order.
QStringList screenNames();
/// The registered screen of `name`, or an empty function.
std::function<void()> screen(const QString& name);

/// The one menu lock `menutilt`: every screen that keeps the menu locked while it is open
/// holds one of these, and nothing else locks or unlocks the menu. Every pad but "Kezelési
/// leírás" is disabled from its construction until release() or its destruction, whichever
/// comes first. Locks count (state().menuLocks): the menu opens again when the last one goes,
/// so a chain of screens (the next one opened before the last one has gone) keeps it locked
/// throughout, a screen opened from another locked screen (the client/year selection holds
/// one too) does not unlock it, and a screen that refuses to open and is destroyed leaves the
/// menu enabled. state().menutilt reads "some lock is held" (and is true from the start of
/// the run until the first lock goes: no client is open before that).
class MenuLock
{
public:
    MenuLock();
    ~MenuLock();
    MenuLock(const MenuLock&) = delete;
    MenuLock& operator=(const MenuLock&) = delete;

    void release();
    bool held() const { return m_held; }

private:
    bool m_held = true;
};

/// Sets the check mark of the bar whose mark follows completion row `lap` ("100" ... "E20",
/// "J00" ... "L00"); other rows have no bar and are ignored.
void setTick(const QString& lap, bool on);
/// The check mark of that bar (false without a main window).
bool tick(const QString& lap);
/// The completion rows that carry a check mark, in bar order.
QStringList tickRows();

} // namespace menu

/// Sets every check mark of "Fejezetek" and "Egyéb dokumentumok" from the open client's
/// completion table `kesz` (in the client's container in state().pkonyv), which it leaves
/// open, exclusively, for the caller. When `kesz` cannot be opened the open-error message is
/// shown, every mark is cleared and the result is false.
bool menuall();

/// The client's database in a client/year folder (ends with '/').
QString clientDatabasePath(const QString& folder);

#pragma once

#include <QString>
#include <QStringList>

namespace menu {

/// What the menu's own steps ask of the window that carries the menu bar. The main window
/// is one; the steps reach it through frame(), so the dispatcher never needs the window's
/// class and the window alone depends on the dispatcher.
class Frame
{
public:
    virtual ~Frame() = default;

    /// Enables or disables the pads by state().menutilt and the bars by what is registered.
    virtual void updateMenu() = 0;
    /// The check mark of the bar that follows completion row `lap`.
    virtual void setTick(const QString& lap, bool on) = 0;
    virtual bool tick(const QString& lap) const = 0;
    /// Lines written on the window (the database repair's report), and their removal.
    virtual void showReport(const QStringList& lines) = 0;
    virtual void clearReport() = 0;
    /// Lets the window close: only the program's own exit paths do this.
    virtual void allowClose() = 0;
};

/// The run's main window as the menu's frame, or null (no window, or one without a menu).
Frame* frame();

} // namespace menu

#pragma once

#include "shell/menuframe.h"

#include <QHash>
#include <QMainWindow>
#include <QStringList>
#include <vector>

class QAction;
class QMenu;
class QPlainTextEdit;

namespace menu {
struct BarDef;
struct PadDef;
} // namespace menu

/// The program's one main window: maximised, no close box (the program is
/// ended through the menu or the client/year selection), the menu bar its
/// only way into the screens.
class MainWindow : public QMainWindow, public menu::Frame
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

    /// Puts up the ten pads of the menu bar with their popups. Every pad but
    /// "Kezelési leírás" follows state().menutilt; a bar is enabled when its
    /// screen, form or sequence is there; every check mark starts off.
    void defineMenu();
    /// defineMenu() when the window is first shown (ensureMenu), or when the menu is first
    /// asked for: until then the window is not seen, and building its menus would only keep
    /// the first window of start-up waiting.
    void defineMenuWhenShown() { m_menuPending = true; }
    /// Puts up the menu that defineMenuWhenShown() left for later, if any.
    void ensureMenu();
    /// Enables or disables the pads by state().menutilt and the bars by what is registered.
    void updateMenu() override;

    /// The pads, left to right (empty before defineMenu()).
    const QList<QAction*>& pads() const;
    /// The pad that stays enabled whatever the state ("Kezelési leírás").
    QAction* manualPad() const;
    /// The popup (or sub-popup) of that name ("fejezetek", "KORÁBBIÉVE"), or null.
    QMenu* popup(const QString& name) const;
    /// Bar `n` (from 1, separators counted) of the popup `name`, or null.
    QAction* bar(const QString& popupName, int n) const;

    /// The check mark of the bar that follows completion row `lap`.
    void setTick(const QString& lap, bool on) override;
    bool tick(const QString& lap) const override;

    /// Lines written on the main window (the database repair's report), and their removal.
    void showReport(const QStringList& lines) override;
    void clearReport() override;
    QString reportText() const;

    /// Lets the window close: only the program's own exit paths do this.
    void allowClose() override { m_closable = true; }
    /// The window was closed by one of those paths (shown or not).
    bool ended() const { return m_ended; }

protected:
    /// Close requests (the window system's, Alt+F4) are refused until allowClose().
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    /// Brings the enabling up to date before the menu bar acts on a click or a key, for
    /// screens that set the lock without telling the menu.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillPopup(QMenu* menu, const std::vector<menu::BarDef>& bars);

    bool m_closable = false;
    bool m_ended = false;
    bool m_menuPending = false;
    QList<QAction*> m_pads;
    QAction* m_manual = nullptr;
    QHash<QAction*, const menu::BarDef*> m_bars; ///< the popups' bars
    QHash<QString, QAction*> m_tickBars;         ///< completion row -> its bar
    QHash<QString, bool> m_ticks;
    QPlainTextEdit* m_report = nullptr; ///< built when a report is first written
};

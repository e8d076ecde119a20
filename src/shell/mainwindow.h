#pragma once

#include <QMainWindow>
#include <QStringList>

class QAction;

/// The program's one main window: maximised, no close box (the program is
/// ended through the menu or the client/year selection), the menu bar its
/// only way into the screens.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

    /// Puts up the ten pads of the menu bar. Every pad but "Kezelési leírás"
    /// follows state().menutilt.
    void defineMenu();
    /// Enables or disables the pads by state().menutilt.
    void updateMenu();

    /// The pads, left to right (empty before defineMenu()).
    const QList<QAction*>& pads() const { return m_pads; }
    /// The pad that stays enabled whatever the state ("Kezelési leírás").
    QAction* manualPad() const { return m_manual; }

    /// Lets the window close: only the program's own exit paths do this.
    void allowClose() { m_closable = true; }

protected:
    /// Close requests (the window system's, Alt+F4) are refused until allowClose().
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_closable = false;
    QList<QAction*> m_pads;
    QAction* m_manual = nullptr;
};

#pragma once

#include "shell/foprog.h"
#include "shell/mainwindow.h"
#include "shell/menu.h"
#include "shell_fixture.h"

#include <QApplication>
#include <memory>
#include <vector>

/// A started program (its main window and menu) with client 001 and year 2023 open: the
/// client folder "00123/" holds a database made by createab, and the menu is unlocked.
class ClientTest : public ShellTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString clientDb() const { return clientDatabasePath(clientFolder); }
    /// A SELECT on the client's database through the run's session (tables held
    /// exclusively by a screen stay readable).
    tbl::Cursor select(const QString& sql, const QList<tbl::Value>& params = {});
    /// `lkesz` of a completion row; false when the row is missing.
    bool stored(const QString& lap);
    /// Writes completion flags through a session of its own (no screen may hold `kesz`).
    void setStored(const std::vector<std::pair<QString, bool>>& flags);

    /// Every visible top-level window of a class.
    template <class T> static std::vector<T*> windows()
    {
        std::vector<T*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
                found.push_back(t);
        return found;
    }

    QString clientFolder;
    std::unique_ptr<MainWindow> window;
};

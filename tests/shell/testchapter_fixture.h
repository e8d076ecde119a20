#pragma once

#include "shell/foprog.h"
#include "shell/lapform.h"
#include "shell/mainwindow.h"
#include "shell_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <memory>
#include <vector>

/// A started program (its main window and menu) with client 001 and year 2023 open: the
/// client folder "00123/" holds a database made by createab, and the menu is unlocked.
/// Print lines come from a stand-in justifier: one line per text line.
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

/// A chapter screen for the tests: pages with one input each, completion rows from "401",
/// chapter row "400", print code "31" and the next screen "k05merl2".
class TestChapter : public lapform
{
    Q_OBJECT

public:
    static ChapterDef def(int pages = 6, std::function<void(bool)> program = {});
    explicit TestChapter(ChapterDef def = TestChapter::def(), bool refuse = false);

    QLineEdit* input(int n) const { return m_inputs.value(n - 1); }
    QList<int> activated; ///< pages in the order they came to the front
    int savings = 0;

protected:
    bool opening() override;
    void pageActivated(int n) override;
    void saving() override;

private:
    QList<QLineEdit*> m_inputs;
    bool m_refuse;
};

/// The stand-in justification: every line of the text is one print line.
QStringList testJustify(const QString& text);

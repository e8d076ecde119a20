#include "shell/firstframe.h"
#include "shell/foprog.h"
#include "shell/mainwindow.h"
#include "shell_fixture.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <ctime>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

long long monotonicNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

/// The windows in the order their first frame was painted.
class PaintOrder : public QObject
{
public:
    PaintOrder() { qApp->installEventFilter(this); }
    ~PaintOrder() override { qApp->removeEventFilter(this); }
    QList<QWidget*> windows;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (w->isWindow() && !windows.contains(w))
                windows << w;
        }
        return false;
    }
};

using StartWindowTest = ShellTest;

TEST_F(StartWindowTest, TheSelectionIsPaintedFirstAndTheMainWindowShowsBehindIt)
{
    // As the selection does: a modeless window of its own, over the main window.
    std::unique_ptr<QDialog> selection;
    hooks().cegvalt = [&] {
        selection = std::make_unique<QDialog>(state().foablak.data());
        selection->resize(400, 300);
        selection->show();
        selection->activateWindow();
    };
    PaintOrder order;
    auto w = startShell(folder.path());
    ASSERT_TRUE(w);
    ASSERT_TRUE(selection);
    EXPECT_FALSE(w->isVisible());
    // It stands over the main window however the window system stacks them.
    ASSERT_TRUE(selection->windowHandle());
    EXPECT_EQ(selection->windowHandle()->transientParent(), w->windowHandle());
    // Nothing is written on the main window yet, so it has no text box; its
    // menu comes with it.
    EXPECT_FALSE(w->findChild<QPlainTextEdit*>());
    EXPECT_FALSE(w->menuWidget());

    QTRY_VERIFY_WITH_TIMEOUT(w->isVisible(), 2000);
    ASSERT_FALSE(order.windows.isEmpty());
    EXPECT_EQ(order.windows.first(), selection.get());
    EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
    ASSERT_TRUE(w->menuWidget());
    EXPECT_EQ(w->menuWidget()->actions().size(), 10);
    EXPECT_EQ(w->menuWidget()->actions(), w->pads());
    QTRY_COMPARE(QApplication::activeWindow(), selection.get());
    QTRY_VERIFY(order.windows.contains(w.get()));

    // A report written on it builds the text box then.
    w->showReport({u"Az adatbázis ellenőrzése"_s});
    EXPECT_TRUE(w->findChild<QPlainTextEdit*>());
    EXPECT_EQ(w->reportText(), u"Az adatbázis ellenőrzése"_s);
    w->clearReport();
    EXPECT_TRUE(w->reportText().isEmpty());
    selection.reset();
}

TEST_F(StartWindowTest, TheMainWindowComesUpBehindTheModalVersionNotes)
{
    // A new settings row asks for the version notes.
    bool shownBehind = false;
    bool notesActive = false;
    hooks().modos = [&] {
        QDialog notes(state().foablak.data());
        notes.resize(640, 420);
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &notes, [&] {
            if (!state().foablak->isVisible())
                return;
            shownBehind = true;
            notesActive = QApplication::activeWindow() == &notes;
            notes.accept();
        });
        poll.start(10);
        QTimer::singleShot(3000, &notes, &QDialog::reject);
        notes.exec();
    };
    auto w = startShell(folder.path());
    ASSERT_TRUE(w);
    EXPECT_TRUE(shownBehind);
    EXPECT_TRUE(notesActive);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(cegvaltCalls, 1);
}

TEST_F(StartWindowTest, AWindowThatNeverPaintsDoesNotKeepTheMainWindowAway)
{
    std::unique_ptr<QDialog> selection;
    hooks().cegvalt = [&] {
        selection = std::make_unique<QDialog>(state().foablak.data());
        // Its frame never comes.
        selection->setUpdatesEnabled(false);
        selection->show();
    };
    QElapsedTimer t;
    t.start();
    auto w = startShell(folder.path());
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(w->isVisible(), 3000);
    EXPECT_GE(t.elapsed(), 400);
    EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
    selection.reset();
}

TEST(FirstFrameTest, TellsOnceAfterTheFirstCountedWindowHasPainted)
{
    QDialog ignored;
    QDialog counted;
    QList<QWidget*> told;
    FirstFrame frame([&](QWidget* w) { return w == &counted; }, [&](QWidget* w) { told << w; });
    ignored.show();
    QTest::qWait(50);
    EXPECT_TRUE(told.isEmpty());
    EXPECT_FALSE(frame.seen());
    EXPECT_FALSE(frame.waiting());

    counted.show();
    EXPECT_TRUE(frame.waiting());
    QTRY_COMPARE(told.size(), 1);
    EXPECT_EQ(told.first(), &counted);
    EXPECT_TRUE(frame.seen());
    EXPECT_FALSE(frame.waiting());
    counted.update();
    counted.hide();
    counted.show();
    QTest::qWait(50);
    EXPECT_EQ(told.size(), 1);
}

// The program itself, started as the user starts it, with the signal for timing it.
class ReadyFrameTest : public ShellTest
{
protected:
    /// Runs the program in the program folder; returns its output, or "" when it did not end.
    QString start()
    {
        QProcess p;
        p.setProgram(QStringLiteral(BSZ_PROGRAM));
        p.setWorkingDirectory(folder.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kReadyFrameVariable), u"1"_s);
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        p.setProcessEnvironment(env);
        before = monotonicNs();
        p.start();
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished();
            return {};
        }
        after = monotonicNs();
        exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        return QString::fromLatin1(p.readAllStandardOutput());
    }
    long long before = 0;
    long long after = 0;
    int exitCode = -1;
};

TEST_F(ReadyFrameTest, TheProgramWritesTheTimeOfItsReadyFrameAndEnds)
{
    // A fresh folder shows the version notes, an established one the selection.
    for (const bool established : {false, true}) {
        SCOPED_TRACE(established ? "established" : "fresh");
        if (established)
            setBeall({{u"modkell"_s, false}});
        const QString out = start();
        ASSERT_TRUE(out.endsWith(u'\n')) << out.toStdString();
        bool ok = false;
        const long long at = out.trimmed().toLongLong(&ok);
        ASSERT_TRUE(ok) << out.toStdString();
        EXPECT_GT(at, before);
        EXPECT_LT(at, after);
        EXPECT_EQ(exitCode, 0);
        // The frame comes after the steps before the first window: the tables are there.
        EXPECT_TRUE(QFileInfo::exists(dbPath()));
        EXPECT_FALSE(beall(u"verzio"_s).toString().isEmpty());
    }
}

} // namespace

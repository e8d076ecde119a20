#include "shell/menuseq.h"

#include "platform/table/workarea.h"
#include "shell/endprogram.h"
#include "shell/hooks.h"
#include "shell/menu.h"
#include "shell/menuframe.h"
#include "shell/messages.h"
#include "shell/routines.h"
#include "shell/smalldialogs.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

using namespace Qt::StringLiterals;
using tbl::OpenMode;

namespace menu {

namespace {

/// Ends a pause on the first key press anywhere in the program, and swallows the key.
class KeyWatcher : public QObject
{
public:
    explicit KeyWatcher(QEventLoop& loop) : m_loop(loop) {}
    bool pressed = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            pressed = true;
            m_loop.quit();
            return true;
        }
        if (event->type() == QEvent::KeyRelease || event->type() == QEvent::ShortcutOverride)
            return pressed;
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& m_loop;
};

void openDialog(const QString& name)
{
    if (name == u"nydatum")
        nydatum();
    else if (name == u"meret")
        meret();
    else if (name == u"modos")
        hooks().modos ? hooks().modos() : modos();
    else if (name == u"nevj")
        nevj();
    else if (name == u"kezleir")
        hooks().kezleir ? hooks().kezleir() : kezleir();
}

/// Opens the client's database in the run's data session behind the open-error trap. Asked
/// for exclusively, the opening is the test that nobody took the client meanwhile; the run then
/// holds it shared, as the client selection leaves it, so that what the screens write reaches
/// every other reader at once.
bool reopenClientDatabase(OpenMode mode)
{
    const QString path = clientDatabasePath(state().pkonyv);
    return nyithiba([&] { session().openDatabase(path, mode)->share(); });
}

void runScreen(const QString& name)
{
    // A copy: the screen may register or replace screens while it runs.
    if (const std::function<void()> open = screen(name))
        open();
}

void runMent(QChar kind)
{
    if (const std::function<void(QChar)> ment = hooks().ment)
        ment(kind);
}

} // namespace

bool clientOpen()
{
    const RunState& st = state();
    return !st.pvkod.isEmpty() && !st.pkonyv.isEmpty() && st.pkonyv != st.pakonyv;
}

bool programEnded()
{
    const QWidget* w = state().foablak.data();
    return !frame() || !w->isVisible();
}

bool available(const BarDef& bar)
{
    if (bar.alwaysSkipped)
        return false;
    switch (bar.act) {
    case Act::Separator:
        return false;
    case Act::Screen:
    case Act::ClientData:
    case Act::Restore:
        return bool(screen(bar.id));
    case Act::Selection:
        return bool(hooks().cegvalt);
    case Act::ClientBackup:
    case Act::FullBackup:
        return bool(hooks().ment);
    case Act::Repair:
        return bool(hooks().javit);
    case Act::Dialog:
    case Act::EarlierEdition:
    case Act::SubPopup:
    case Act::Exit:
        return true;
    }
    return false;
}

void run(const BarDef& bar)
{
    if (!available(bar))
        return;
    switch (bar.act) {
    case Act::Separator:
    case Act::SubPopup:
        return;
    case Act::Screen:
        if (bar.closeFirst)
            allbe();
        runScreen(bar.id);
        return;
    case Act::Selection:
        callHook(hooks().cegvalt);
        return;
    case Act::ClientData:
        clientDataSequence();
        return;
    case Act::Dialog:
        if (bar.closeFirst)
            allbe();
        openDialog(bar.id);
        return;
    case Act::EarlierEdition:
        elozoev(bar.id);
        return;
    case Act::Exit:
        exitSequence();
        return;
    case Act::ClientBackup:
        clientBackupSequence();
        return;
    case Act::FullBackup:
        fullBackupSequence();
        return;
    case Act::Restore:
        restoreSequence();
        return;
    case Act::Repair:
        repairSequence();
        return;
    }
}

void exitSequence()
{
    const RunState& st = state();
    session().closeDatabases();
    bool offer = false;
    // Without the backup form there is nothing to offer: the question would promise a
    // backup that cannot be made.
    if (clientOpen() && hooks().ment) {
        // A handle of our own, not one shared with a session: it succeeds only when no
        // other user (and no other screen of ours) holds the client's database.
        std::shared_ptr<tbl::Database> held;
        try {
            held = tbl::Database::open(clientDatabasePath(st.pkonyv), OpenMode::Exclusive);
        } catch (const tbl::Error&) {
            // Another user works on the client: no question.
        }
        if (held) {
            const bool yes = uzen3(st.pvkod + u" kódú ügyfél "_s + QString::number(st.pev) +
                                   u" évi adatainak mentése?"_s);
            held.reset();
            session().closeDatabases();
            offer = yes;
        }
    }
    if (offer)
        runMent(u'A');
    session().closeDatabases();
    endProgram();
}

void clientBackupSequence()
{
    MenuLock lock;
    allbe();
    session().closeDatabases();
    runMent(u'A');
    allbe();
    session().closeDatabases();
    if (programEnded())
        return;
    pauseForKey(5000);
    if (!reopenClientDatabase(OpenMode::Exclusive))
        endProgram();
}

void fullBackupSequence()
{
    allbe();
    session().closeDatabases();
    runMent(u'T');
    endProgram();
}

void restoreSequence()
{
    MenuLock lock;
    allbe();
    session().closeDatabases();
    runScreen(u"visszat"_s);
    // After a completed restore the form has ended the program itself.
    if (programEnded())
        return;
    if (!reopenClientDatabase(OpenMode::Shared))
        endProgram();
}

void repairSequence()
{
    if (!clientOpen())
        return;
    const std::function<std::optional<QStringList>(const QString&)> javit = hooks().javit;
    if (!javit)
        return;
    MenuLock lock;
    // The open client's own folder, named now: nothing the repair does can move it.
    const QString folder = state().pkonyv;
    allbe();
    session().closeDatabases();
    std::optional<QStringList> problems;
    try {
        problems = javit(folder);
    } catch (const tbl::Error&) {
        uzen2(shell::kOpenFailed, shell::kInUseOrDamaged);
    }
    if (!problems)
        return;
    QStringList report{u"Az adatbázis ellenőrzése: "_s + folder};
    if (problems->isEmpty())
        report << u"Nem található hiba."_s;
    else
        report << *problems;
    if (Frame* f = frame())
        f->showReport(report);
    pauseForKey(2000);
    if (Frame* f = frame())
        f->clearReport();
}

void clientDataSequence()
{
    allbe();
    if (!cegnyit())
        return;
    runScreen(u"cegkarb"_s);
}

bool pauseForKey(int ms)
{
    QEventLoop loop;
    KeyWatcher watcher(loop);
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    qApp->installEventFilter(&watcher);
    timer.start(ms);
    loop.exec();
    qApp->removeEventFilter(&watcher);
    return watcher.pressed;
}

} // namespace menu

/*
 * Event delivery runs through deliverGuarded(), which logs an escaping exception, shows a message
 * and reports the event as unhandled. Both kinds of message pass through show(), whose single flag
 * is shared by them. The translator setup stands apart from this path.
 */
#include "shell/application.h"

#include "platform/table/error.h"
#include "shell/routines.h"
#include "shell/uzen.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <QtDebug>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

/// A failure while its message is up is not shown again on top of it.
bool g_showing = false;

void show(const std::function<void()>& message)
{
    if (g_showing)
        return;
    g_showing = true;
    // Swallowing the message's own exceptions lets the flag be reset and keeps them from leaving
    // deliverGuarded()'s handlers.
    try {
        message();
    } catch (...) {
    }
    g_showing = false;
}

void unexpected()
{
    show([] {
        uzen2(u"Váratlan hiba történt, a művelet nem fejeződött be."_s,
              u"A már tárolt adatok nem változtak."_s);
    });
}

} // namespace

bool deliverGuarded(const std::function<bool()>& deliver)
{
    try {
        return deliver();
    } catch (const tbl::Error& e) {
        // The bare throw below rethrows the error being handled here, which works because show()
        // runs its callback before this handler ends.
        qWarning().noquote() << "uncaught table error:" << e.message();
        // The opening failure every screen shows for its tables.
        show([] { nyithiba([] { throw; }); });
    } catch (const std::exception& e) {
        qWarning().noquote() << "uncaught error:" << e.what();
        unexpected();
    } catch (...) {
        qWarning() << "uncaught exception";
        unexpected();
    }
    return false;
}

QTranslator* installQtTranslation(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    // A failed load skips the installation, and either failure deletes the translator at once
    // instead of leaving it to `app`.
    if (!translator->load(u"qtbase_hu"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

bool foprogApplication::notify(QObject* receiver, QEvent* event)
{
    return deliverGuarded([&] { return QApplication::notify(receiver, event); });
}

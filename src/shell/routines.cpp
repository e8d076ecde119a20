/*
 * Helpers for the run's data session. nyithiba() and athiba() run a caller's step and turn a
 * tbl::Error into a message and a false result. cegnyit() builds on nyithiba() and
 * programDatabase() and, like athiba(), leaves its result in state().pvissza as well.
 */
#include "shell/routines.h"

#include "platform/table/workarea.h"
#include "shell/core/progtables.h"
#include "shell/messages.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

bool nyithiba(const std::function<void()>& open)
{
    try {
        open();
        return true;
    } catch (const tbl::Error& e) {
        if (e.kind() == tbl::Error::Kind::Corrupt && !e.subject().isEmpty())
            uzen2(shell::kOpenFailed, damagedFileText(e.subject()));
        else
            uzen2(shell::kOpenFailed, shell::kInUseOrDamaged);
        return false;
    }
}

bool athiba(const std::function<void()>& copy)
{
    // Set before the copy runs, because the field itself is returned: copy() can also report
    // failure by clearing it, without throwing.
    state().pvissza = true;
    try {
        copy();
    } catch (const tbl::Error& e) {
        if (e.kind() == tbl::Error::Kind::Corrupt)
            uzen2(damagedFileText(e.subject().isEmpty() ? e.message() : e.subject()),
                  u"Az átvétel sikertelen!"_s);
        else
            uzen2(u"Az adatokat a könyvelőprogramban használják!"_s, u"Az átvétel sikertelen!"_s);
        state().pvissza = false;
    }
    return state().pvissza;
}

QString damagedFileText(const QString& path)
{
    // Names the file without its folder: "C:/adat/ceg.db" reads "ceg.db".
    return u"A(z) %1 állomány sérült, nem olvasható."_s.arg(QFileInfo(path).fileName());
}

void allbe()
{
    session().closeTables();
}

void closeIfOpen(const QString& alias)
{
    auto& s = session();
    if (s.isOpen(alias))
        s.close(alias);
}

std::shared_ptr<tbl::Database> programDatabase()
{
    return session().openDatabase(progtables::databasePath(state().pakonyv), tbl::OpenMode::Shared);
}

bool cegnyit()
{
    auto& s = session();
    closeIfOpen(u"ceg"_s);
    RunState& st = state();
    // Cleared first, so a failed open does not leave the result of an earlier call.
    st.pvissza = false;
    const bool opened = nyithiba([&] {
        // The seek() below looks for a client code, so the order must be `vkod`.
        s.use(programDatabase(), u"ceg"_s, u"ceg"_s, tbl::OpenMode::Shared).setOrder(u"vkod"_s);
    });
    if (!opened || !s.isOpen(u"ceg"_s))
        return false;
    // The row may have been deleted by another user since the client was opened:
    // a screen must not open on the neighbouring client instead.
    st.pvissza = s.area(u"ceg"_s).seek(st.pvkod);
    if (!st.pvissza)
        uzen1(st.pvkod + u" kódú ügyfél nem található az ügyfelek között!"_s);
    return st.pvissza;
}

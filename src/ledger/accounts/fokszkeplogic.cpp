/*
 * Carries out the account screen's commands on the session's `foksz` and `ceg` tables, with the
 * questions that come before them. open() has to succeed first, because the other methods fetch
 * both tables from the session by alias and keep no reference of their own. Commands that destroy
 * data ask first and return false on a refusal, leaving the rows untouched. close() ends the
 * sequence by tidying the accounts and closing the tables.
 */
#include "ledger/accounts/fokszkeplogic.h"

#include "ledger/accounts/fokszkepcore.h"
#include "platform/table/workarea.h"
#include "shell/hooks.h"
#include "shell/menu.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"

using namespace Qt::StringLiterals;

namespace ledger {

bool fokszkepLogic::open()
{
    const bool opened = nyithiba([] {
        auto db = session().openDatabase(clientDatabasePath(state().pkonyv));
        tbl::WorkArea& f = session().use(db, u"foksz"_s, {}, tbl::OpenMode::Exclusive);
        f.setOrder(u"fszam"_s);
        ensureRow(f);
    });
    if (!opened || !session().isOpen(u"foksz"_s))
        return false;
    // The accounts are already open exclusively here, so a failure of the register must close them
    // again before reporting false.
    if (!cegnyit()) {
        closeIfOpen(u"foksz"_s);
        return false;
    }
    return true;
}

tbl::WorkArea& fokszkepLogic::foksz() const
{
    return session().area(u"foksz"_s);
}

tbl::WorkArea& fokszkepLogic::ceg() const
{
    return session().area(u"ceg"_s);
}

bool fokszkepLogic::clear()
{
    if (!uzen3i(u"Biztos ki akarja törölni a táblázat összes sorát?"_s, {}, {}))
        return false;
    clearAccounts(foksz());
    return true;
}

bool fokszkepLogic::askManualEdit()
{
    return uzen3i(
        u"A táblázat kézi kitöltésére nincs szükség."_s,
        u"Más könyvelő program esetén a szövegben megjelenő táblázatokat kell kitölteni."_s,
        u"Ennek ellenére szeretné a táblázatot módosítani, kitölteni?"_s);
}

bool fokszkepLogic::divide()
{
    if (!uzen3i(u"A táblázatban levő összegek e Ft helyett Ft-ban szerepelnek?"_s,
                u"Biztosan szeretne minden számot ezerrel osztani?"_s, {}))
        return false;
    return nyithiba([&] { divideByThousand(foksz()); });
}

bool fokszkepLogic::fromBookkeeping(QWidget* parent)
{
    if (!fokszimportLogic::fromBookkeeping(parent))
        return false;
    // The take-over may have replaced the rows, so the number order is set again before going to
    // the first account.
    foksz().setOrder(u"fszam"_s);
    foksz().goTop();
    uzen1(u"A táblázat módosításához lépjen ki az ablakból, majd lépjen vissza!"_s);
    return true;
}

bool fokszkepLogic::fromSpreadsheet(QWidget* parent, fokszimportLogic::SheetLayout layout)
{
    if (!fokszimportLogic::fromSpreadsheet(parent, layout))
        return false;
    foksz().goTop();
    return true;
}

QString fokszkepLogic::nyn() const
{
    return ceg().eof() ? QString() : ceg().text(u"nyn"_s);
}

void fokszkepLogic::setNyn(const QString& code)
{
    // An unchanged code writes nothing, and without a register row there is nothing to write to.
    if (ceg().eof() || ceg().text(u"nyn"_s) == code.trimmed())
        return;
    nyithiba([&] { ceg().replace(u"nyn"_s, code.trimmed()); });
}

void fokszkepLogic::close()
{
    // The clean-up needs the table still open, so it runs before allbe(). The check lets close()
    // run when `foksz` is not open.
    if (session().isOpen(u"foksz"_s))
        nyithiba([&] { removeBlankAccounts(foksz()); });
    allbe();
    // No text reads the accounts themselves (the chapters' cells take them over through the
    // recompute and F1); told all the same, so that one that comes to read them is rebuilt.
    storedInto(session(), {u"foksz"_s});
}

} // namespace ledger

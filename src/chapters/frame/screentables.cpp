/*
 * Opens the tables a screen asks for and notes their aliases in m_opened, from which close() works
 * after a failure, at the screen's end or on destruction. open() goes from the client's tables to
 * the register row and then to the statements; `ok` carries a failure along so that the later
 * steps are skipped. The register row has to come before the balance sheet, whose version is read
 * from it.
 */
#include "chapters/frame/screentables.h"

#include "platform/table/workarea.h"
#include "shell/menu.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"
#include "statements/openers.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace chapters {

ScreenTables::~ScreenTables()
{
    close();
}

bool ScreenTables::open(const std::vector<Use>& tables, Openers openers)
{
    bool ok = nyithiba([&] {
        m_db = session().openDatabase(clientDatabasePath(state().pkonyv), tbl::OpenMode::Shared);
        for (const Use& t : tables) {
            if (session().isOpen(t.name))
                continue;
            tbl::WorkArea& a = session().use(m_db, t.name, t.name, t.mode);
            // Noted before the order is set, so a table whose index tag is refused is still
            // closed.
            m_opened << t.name;
            if (!t.order.isEmpty())
                a.setOrder(t.order);
        }
    });
    // The register row is positioned again whoever opened it; a failed opener has said why.
    if (ok) {
        ok = cegnyit();
        m_opened << u"ceg"_s;
    }
    if (ok && openers == BalanceSheet && !session().isOpen(statements::kMerlegAlias) &&
        !statements::balanceSheetTable(session().area(u"ceg"_s).text(u"mmod16"_s))) {
        uzen2(QString::fromUtf8(kNoBalanceSheet), QString::fromUtf8(kNoBalanceSheetDetail));
        ok = false;
    }
    if (openers == Statements || openers == BalanceSheet) {
        for (const auto& [alias, opener] :
             {std::pair{u"merleg"_s, &nyitmerl}, std::pair{u"eredm"_s, &nyitered}}) {
            if (!ok || session().isOpen(alias) || (openers == BalanceSheet && alias == u"eredm"))
                continue;
            ok = opener();
            // Noted even when the opener failed, so whatever it did open goes with the rest.
            m_opened << alias;
        }
    }
    if (!ok)
        close();
    return ok;
}

void ScreenTables::close()
{
    for (const QString& t : std::as_const(m_opened))
        closeIfOpen(t);
    m_opened.clear();
}

} // namespace chapters

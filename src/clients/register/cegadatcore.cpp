/*
 * Copies the shared client fields between a register row and the client copy, in either direction.
 * cegadat compares and writes two rows that are already positioned and locked; copyToClientCopy
 * wraps it for the register-to-copy direction by opening, positioning, locking and closing the
 * copy itself. Both report through CegadatResult, and clientFields() fixes which fields take part.
 */
#include "clients/register/cegadatcore.h"

#include "database/createab.h"
#include "platform/table/workarea.h"

namespace clients {

const QStringList& clientFields()
{
    static const QStringList fields{
        QStringLiteral("atkod"),   QStringLiteral("vnev"),     QStringLiteral("irszam"),
        QStringLiteral("varos"),   QStringLiteral("cim"),      QStringLiteral("kozter"),
        QStringLiteral("jelleg"),  QStringLiteral("hsz"),      QStringLiteral("ep"),
        QStringLiteral("lh"),      QStringLiteral("em"),       QStringLiteral("ajto"),
        QStringLiteral("telefon"), QStringLiteral("szvnev"),   QStringLiteral("szamlasz"),
        QStringLiteral("adoszam"), QStringLiteral("cegjegy"),  QStringLiteral("ksh"),
        QStringLiteral("ig"),      QStringLiteral("ugyv"),     QStringLiteral("fb"),
        QStringLiteral("beszmod"), QStringLiteral("eredmmod"), QStringLiteral("emod"),
        QStringLiteral("mmod"),    QStringLiteral("alakdat"),  QStringLiteral("nyn"),
        QStringLiteral("megh"),    QStringLiteral("ktip"),     QStringLiteral("utv"),
        QStringLiteral("emod16"),  QStringLiteral("mmod16"),
    };
    return fields;
}

namespace {

// An empty table stands at its end, so it counts as having no current row.
bool onRow(const tbl::WorkArea& a)
{
    return !a.eof() && !a.bof() && !a.deleted();
}

} // namespace

CegadatResult cegadat(tbl::WorkArea& ceg, tbl::WorkArea& cegall, bool irany)
{
    if (!onRow(ceg) || !onRow(cegall))
        return CegadatResult::NoRow;
    tbl::WorkArea& from = irany ? ceg : cegall;
    tbl::WorkArea& to = irany ? cegall : ceg;
    tbl::Fields values;
    bool differs = false;
    for (const QString& f : clientFields()) {
        // Checked on both sides, because tables of different age may lack a column such as
        // `emod16`; the remaining fields are still synchronised.
        if (from.def().fieldIndex(f) < 0 || to.def().fieldIndex(f) < 0)
            continue;
        const tbl::Value v = from.value(f);
        // Stored values are in their stored form (text right-trimmed), so
        // equal fields compare equal whatever their width.
        if (!(v == to.value(f)))
            differs = true;
        // Equal fields are collected too: if only `vnev` differs, the single write below still
        // carries every field both sides have.
        values.emplace_back(f, v);
    }
    if (!differs)
        return CegadatResult::Unchanged;
    to.replace(values);
    return CegadatResult::Written;
}

CegadatResult copyToClientCopy(tbl::DataSession& session, tbl::WorkArea& ceg, const QString& folder,
                               tbl::OpenMode mode)
{
    const QString alias = QStringLiteral("cegall");
    const auto closeCopy = [&] {
        if (session.isOpen(alias))
            session.close(alias);
    };
    CegadatResult result = CegadatResult::NotOpened;
    try {
        auto db = session.openDatabase(cegallPath(folder), tbl::OpenMode::Shared);
        // The alias may still belong to another folder's copy, so it is freed before the table is
        // opened under it.
        closeCopy();
        tbl::WorkArea& cegall = session.use(db, alias, alias, mode);
        cegall.goTop();
        // Without the lock nothing is compared, and the result stays NotOpened.
        if (cegall.lockRecord()) {
            result = cegadat(ceg, cegall, true);
            cegall.unlock();
        }
    } catch (const tbl::Error&) {
        result = CegadatResult::NotOpened;
    }
    // Runs after an error as well. A `cegall` the caller had open before the call is therefore
    // closed afterwards.
    closeCopy();
    return result;
}

} // namespace clients

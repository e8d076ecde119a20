/*
 * Gathers the data for the form file, puts its questions to the user, and only then touches the
 * disk. xml_keszit settles the target folder, reads the catalogue and both statements into memory,
 * has the form codes checked, then builds the bytes and saves them. A step that fails returns at
 * once with ok still false, so each later step can rely on the earlier ones having passed.
 */
#include "filing/xml_keszitlogic.h"

#include "platform/files/savefile.h"
#include "platform/table/error.h"
#include "platform/table/workarea.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace filing {

namespace {

struct StatementTexts
{
    QString badSetting, cannotOpen, modificationLeftOut;
};

StatementTexts texts(Statement s)
{
    if (s == Statement::Balance)
        return {u"A mérleg típusának beállítása nem megfelelő! Lépjen be az OBR fedőlapba!"_s,
                u"A mérleget tartalmazó állomány megnyitása sikertelen!"_s,
                u"A mérleg módosító oszlopában van adat, de a fedőlap 5.oldal 31.kérdésénél "
                u"\"Nem\" szerepel!"_s};
    return {u"Az eredménykimutatást típusának beállítása nem megfelelő! Lépjen be az OBR "
            u"fedőlapba!"_s,
            u"Az eredménykimutatást tartalmazó állomány megnyitása sikertelen!"_s,
            u"Az eredménykimutatás módosító oszlopában van adat, de a fedőlap 5.oldal "
            u"31.kérdésénél \"Nem\" szerepel!"_s};
}

/// One statement's rows, its table opened shared for the step and closed on every way out;
/// nothing after the message when the step fails.
std::optional<std::vector<StatementRow>> statementRows(tbl::DataSession& session,
                                                       const std::shared_ptr<tbl::Database>& db,
                                                       const CoverValues& r, Statement s)
{
    const StatementTexts t = texts(s);
    const QString table = statementTable(r, s);
    if (table.isEmpty()) {
        uzen1(t.badSetting);
        return std::nullopt;
    }
    // The prefix gives this opening an alias of its own in the session, so the close below ends
    // this one and not an opening of the table under its plain name.
    const QString alias = u"xml_"_s + table;
    std::vector<StatementRow> rows;
    try {
        tbl::WorkArea& area = session.use(db, table, alias, tbl::OpenMode::Shared);
        area.setOrder(statementOrder(s));
        rows = readStatement(area, s);
        session.close(alias);
    } catch (const tbl::Error&) {
        // The error can come from use() itself, before the alias is open, or from ordering or
        // reading after it; only the second case leaves something to close.
        if (session.isOpen(alias))
            session.close(alias);
        uzen1(t.cannotOpen);
        return std::nullopt;
    }
    // The question is asked only when the check finds values that would be dropped. A refusal
    // gives the same empty result as a failure, so the caller simply stops.
    if (modificationLeftOut(r, rows) &&
        !uzen3i(t.modificationLeftOut,
                u"Ezzel a beállítással a módosító oszlopban levő adatok nem kerülnek be az OBR "
                u"fájlba!"_s,
                u"Folytatja a fájl elkészítését?"_s))
        return std::nullopt;
    return rows;
}

} // namespace

bool formCodesFit(const CoverRecord& record)
{
    const QStringList fault = formCodeFault(record, state().pev);
    if (fault.isEmpty())
        return true;
    // value() gives an empty string past the end of the list, so a fault of one or two lines can
    // be passed on as well.
    uzen3sok(fault.value(0), fault.value(1), fault.value(2));
    return false;
}

XmlRun xml_keszit(tbl::DataSession& session, const std::shared_ptr<tbl::Database>& db,
                  const CoverRecord& record, tbl::WorkArea& obr, const QString& defaultUpload,
                  const QString& formVersion)
{
    XmlRun run;
    const CoverValues values(record);
    const XmlFolder place = xmlFolder(values.text(u"e3301"_s), defaultUpload);
    if (place.defaulted)
        uzen1(u"A feltöltés helye nem megfelelő!"_s);
    run.folder = place.folder;

    std::vector<CatalogueRow> catalogue;
    if (!nyithiba([&] {
            obr.setOrder(u"kod"_s);
            catalogue = readCatalogue(obr);
        }))
        return run;
    StatementRows statements;
    for (Statement s : {Statement::Balance, Statement::Income}) {
        std::optional<std::vector<StatementRow>> rows = statementRows(session, db, values, s);
        // The balance comes first: when it is refused, the income table is neither opened nor
        // asked about.
        if (!rows)
            return run;
        (s == Statement::Balance ? statements.balance : statements.income) = std::move(*rows);
    }
    if (!formCodesFit(record))
        return run;

    QDir().mkpath(run.folder);
    // The folder itself is tested instead of mkpath's result, which also catches a plain file
    // standing at that path.
    if (!QFileInfo(run.folder).isDir()) {
        uzen3sok(u"A feltöltés mappája nem létezik, a program nem tudja létrehozni a mappát!\t"_s,
                 run.folder, u"Válasszon másik mappát!"_s);
        return run;
    }
    const QString path = QDir(run.folder).filePath(kBalanceFormName);
    const QByteArray bytes = balanceForm(values, catalogue, statements, formVersion);
    files::SaveFile file(path);
    // The conditions run in order, so commit() is reached only after the file opened and write()
    // reported the full byte count.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        uzen2(u"File írási hiba!"_s, u"("_s + path + u")"_s);
        return run;
    }
    run.ok = true;
    return run;
}

} // namespace filing

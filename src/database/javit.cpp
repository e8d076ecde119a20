#include "database/javit.h"

#include "database/createab.h"
#include "platform/table/database.h"
#include "platform/table/salvage.h"
#include "platform/table/valuecheck.h"
#include "shell/core/progtables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>
#include <filesystem>

using namespace Qt::StringLiterals;
using tbl::Database;
using tbl::Error;

namespace {

void removeWithCompanions(const QString& path)
{
    for (const QString& p : {path, path + u"-journal"_s, path + u".lock"_s})
        QFile::remove(p);
}

QString nameOf(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

/// Is the file ours and sound? One that could not be opened as ours is not.
bool sound(const Database* held)
{
    return held && tbl::quickCheck(*held).isEmpty();
}

} // namespace

bool salvageFile(const QString& path, const Database* held, QStringList& lines)
{
    const QString fresh = path + u".uj"_s;
    removeWithCompanions(fresh);
    tbl::SalvageResult r;
    bool ours = false;
    try {
        r = held ? tbl::salvage(*held, fresh) : tbl::salvage(path, fresh);
        if (r.schemaRead) {
            // The copy must be a database of this program, or it is no remedy.
            Database::open(fresh, tbl::OpenMode::Exclusive);
            ours = true;
        }
    } catch (const Error& e) {
        qWarning().noquote() << "salvage of" << path << "gives no database of ours:" << e.message();
    }
    QFile::remove(fresh + u".lock"_s);
    if (!ours) {
        removeWithCompanions(fresh);
        lines << u"Sérült állomány: %1"_s.arg(nameOf(path))
              << u"Az állomány adatai nem menthetők, az állomány változatlanul megmaradt."_s;
        return false;
    }
    // The damaged file stays beside it; the fresh one takes its name in one
    // rename, so the name always holds a whole file. A journal of the old
    // file goes aside with it: rolled back into the new one it would damage it.
    const QString aside = path + u".serult"_s;
    removeWithCompanions(aside);
    std::error_code ec;
    std::filesystem::create_hard_link(QFile::encodeName(path).toStdString(),
                                      QFile::encodeName(aside).toStdString(), ec);
    if (ec)
        QFile::copy(path, aside);
    if (QFileInfo::exists(path + u"-journal"_s))
        QFile::rename(path + u"-journal"_s, aside + u"-journal"_s);
    std::filesystem::rename(QFile::encodeName(fresh).toStdString(),
                            QFile::encodeName(path).toStdString(), ec);
    if (ec) {
        removeWithCompanions(fresh);
        lines << u"Sérült állomány: %1"_s.arg(nameOf(path))
              << u"Az új állomány nem tehető a helyére, az állomány változatlanul megmaradt."_s;
        return false;
    }
    lines << u"Sérült állomány: %1, olvasható adatai új állományba kerültek."_s.arg(nameOf(path));
    for (const tbl::SalvageLoss& l : std::as_const(r.lost))
        lines << (l.rows > 0 ? u"Nem menthető: %1 (%2 sor)"_s.arg(l.table).arg(l.rows)
                             : u"Nem menthető: %1 egy része"_s.arg(l.table));
    lines << u"A sérült állomány: %1"_s.arg(nameOf(aside));
    return true;
}

FolderSalvage salvageFolder(const QString& folder, const QString& programFolder)
{
    FolderSalvage out;
    const QString container = containerPath(folder);
    std::shared_ptr<Database> hold;
    if (QFileInfo::exists(container)) {
        try {
            // The client's exclusive lock: nobody may work on the data meanwhile.
            hold = Database::open(container, tbl::OpenMode::Exclusive);
        } catch (const Error& e) {
            if (e.kind() == Error::Kind::InUse) {
                out.inUse = true;
                return out;
            }
            // Not openable as ours: damaged beyond the quick check, or foreign.
        }
        if (!sound(hold.get()))
            out.unreadable |= !salvageFile(container, hold.get(), out.lines);
    }
    const QString cegall = cegallPath(folder);
    if (QFileInfo::exists(cegall)) {
        std::shared_ptr<Database> held;
        try {
            held = Database::open(cegall, tbl::OpenMode::Exclusive);
        } catch (const Error& e) {
            if (e.kind() == Error::Kind::InUse) {
                out.inUse = true;
                return out;
            }
        }
        // Still held while it is copied and swapped, like the container.
        if (!sound(held.get()))
            out.unreadable |= !salvageFile(cegall, held.get(), out.lines);
    }
    hold.reset();

    // The program folder's tables are everybody's: only when nobody has them open.
    const QString program = progtables::databasePath(programFolder);
    if (!programFolder.isEmpty() && QFileInfo::exists(program) &&
        Database::canOpen(program, tbl::OpenMode::Exclusive)) {
        std::shared_ptr<Database> held;
        bool inUse = false;
        try {
            held = Database::open(program, tbl::OpenMode::Exclusive);
        } catch (const Error& e) {
            inUse = e.kind() == Error::Kind::InUse;
        }
        if (!inUse && !sound(held.get()))
            out.unreadable |= !salvageFile(program, held.get(), out.lines);
    }
    return out;
}

QStringList numberDamage(const Database& db)
{
    QStringList lines;
    for (const QString& table : db.tableNames())
        for (const tbl::NonNumbers& n : tbl::nonNumbers(db, table))
            lines << u"Sérült adat: %1.%2, %3 sor értéke nem szám."_s.arg(table.toLower(), n.field)
                         .arg(n.rows);
    return lines;
}

/*
 * Holds a screen's tables from opening to closing and carries the steps that previous-year
 * take-overs share. The constructor only completes the list of tables; open() opens them and then
 * lets the derived screen accept or refuse through opened(), and close() runs closing() while the
 * tables can still be written. The area functions look an alias up in the session each time, so
 * they keep no pointer of their own. previousYear() takes client and year from the run state and
 * returns a plain value whose source may be null.
 */
#include "chapters/frame/screenlogic.h"

#include "chapters/frame/standardtext.h"
#include "clients/clientpaths.h"
#include "database/createab.h"
#include "ledger/fromyear/forrascore.h"
#include "platform/table/error.h"
#include "platform/table/workarea.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace chapters {

namespace {

/// The screen's tables with the frame's own: the page flags first, the chapter texts last.
std::vector<ScreenTables::Use> withFrameTables(std::vector<ScreenTables::Use> tables)
{
    const auto named = [&](const QString& table) {
        return std::any_of(tables.begin(), tables.end(),
                           [&](const ScreenTables::Use& u) { return u.name == table; });
    };
    // The frame's entry is added only when the screen has not named the table, so a screen that
    // lists one itself keeps its own mode and order.
    if (!named(u"kesz"_s))
        tables.insert(tables.begin(), {u"kesz"_s, tbl::OpenMode::Shared, u"lap"_s});
    for (const QString& text : {u"csopfej"_s, u"nyom"_s})
        if (!named(text))
            tables.emplace_back(text, tbl::OpenMode::Exclusive, u"cskod"_s);
    return tables;
}

} // namespace

ScreenLogic::ScreenLogic(std::vector<ScreenTables::Use> tables, ScreenTables::Openers openers)
    : m_uses(withFrameTables(std::move(tables))), m_openers(openers)
{
}

ScreenLogic::~ScreenLogic()
{
    // The derived part is already gone here: a call to closing() would reach only the empty base
    // version.
    m_tables.close();
}

bool ScreenLogic::open()
{
    if (!m_tables.open(m_uses, m_openers))
        return false;
    // Set before opened() runs, so the screen's own steps can already use the database.
    m_db = m_tables.database();
    if (opened())
        return true;
    m_tables.close();
    return false;
}

void ScreenLogic::close()
{
    closing();
    m_tables.close();
}

tbl::WorkArea& ScreenLogic::area(const QString& alias) const
{
    return session().area(alias);
}

std::function<tbl::WorkArea&(const QString&)> ScreenLogic::areas() const
{
    return [this](const QString& alias) -> tbl::WorkArea& { return area(alias); };
}

tbl::WorkArea& ScreenLogic::record(const QString& alias) const
{
    tbl::WorkArea& a = area(alias);
    a.goTop();
    return a;
}

void ScreenLogic::packHeld(const QStringList& aliases) const
{
    for (const QString& alias : aliases) {
        tbl::WorkArea& a = area(alias);
        if (a.mode() == tbl::OpenMode::Exclusive)
            a.pack();
    }
}

QString ScreenLogic::standard(const QString& code, QChar variant) const
{
    QString text;
    nyithiba([&] { text = standardSentence(area(u"mszov"_s), code, variant); });
    return text;
}

bool goOnReplacing(bool typed, const QString& line1)
{
    return !typed || uzen4(line1, QString::fromUtf16(kContinueTakeOver));
}

void sourceMissing(const QString& line1, const QString& code, int year, const QString& file)
{
    // The file goes in last, so a percent sign followed by a digit in its path is not taken for a
    // place marker.
    uzen3sok(line1, u"%1 kódú ügyfél, %2 éve, a keresett fájl: %3"_s.arg(code).arg(year).arg(file),
             u"Az átvétel sikertelen!"_s);
}

PreviousYear previousYear()
{
    const RunState& st = state();
    PreviousYear p;
    p.code = st.pvkod;
    p.year = st.pev - 1;
    const QString folder = clients::clientFolder(st.pakonyv, st.pvkod, p.year);
    // Worked out before the file is looked for, so that missing() can name it when the source
    // stays null.
    p.file = QDir::toNativeSeparators(containerPath(folder));
    if (!folder.isEmpty() && QFileInfo::exists(containerPath(folder))) {
        try {
            p.source = ledger::openSource(folder);
        } catch (const tbl::Error&) {
        }
    }
    return p;
}

void PreviousYear::missing(const QString& table, const QString& line1) const
{
    sourceMissing(line1.isEmpty() ? QString::fromUtf16(kSourceMissing) : line1, code, year,
                  file + u" (%1)"_s.arg(table));
}

} // namespace chapters

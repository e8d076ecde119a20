/*
 * Opens the client's tables for the cover sheet, runs edits of the record in transactions and
 * turns failures into messages. open() has to succeed before the edits run: it builds m_record
 * over two work areas of m_session, and the edit calls dereference it without a test. store(),
 * companyFill(), openingSync(), mikrokonyvir() and the client import hand a step to change(),
 * which commits it or reports why it could not. open() also keeps a copy of each printed row and
 * the earlier stale marks, and changedTables() compares against these later.
 */
#include "filing/k00obrlogic.h"

#include "clients/clientpaths.h"
#include "clients/takeoverlogic.h"
#include "database/elavult.h"
#include "platform/table/database.h"
#include "platform/table/error.h"
#include "shell/menu.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QDir>
#include <QFileInfo>
#include <map>

using namespace Qt::StringLiterals;

namespace filing {

namespace {

// The map is created on the first call, so a registration made during static initialisation
// elsewhere finds it ready.
std::map<ImportSource, CoverImport>& imports()
{
    static std::map<ImportSource, CoverImport> registered;
    return registered;
}

// The message quotes at most the first 60 characters of the refused text, so a pasted text of 200
// characters shows only its start.
void tooLongMessage(const TextTooLong& e)
{
    uzen2(u"A megadott szöveg nem fér el a mezőben (legfeljebb %1 karakter), ezért nem "
          u"került tárolásra:"_s.arg(e.width),
          e.value.left(60));
}

} // namespace

// A second registration for the same source replaces the first. Page 1 tests for an import once,
// while it is built, so registering later does not enable the button of an open screen.
void setCoverImport(ImportSource source, CoverImport import)
{
    imports()[source] = std::move(import);
}

// Gives an empty function when nothing is registered, which callers detect with a bool test.
// find() is used because operator[] would insert an entry for a source that was merely asked
// about.
CoverImport coverImport(ImportSource source)
{
    const auto it = imports().find(source);
    return it == imports().end() ? CoverImport() : it->second;
}

k00obrLogic::k00obrLogic() = default;

// Also runs after an open() that failed half way, when m_record is still null; closeTables() copes
// with that because reset() accepts an empty pointer.
k00obrLogic::~k00obrLogic()
{
    closeTables();
}

bool k00obrLogic::open()
{
    // The register comes first because printedTables() below reads its row through ceg(), which
    // takes it from session() and not from m_session.
    if (!cegnyit())
        return false;
    return nyithiba([&] {
        auto db = m_session.openDatabase(clientDatabasePath(state().pkonyv), tbl::OpenMode::Shared);
        tbl::WorkArea& obradat = m_session.use(db, u"obradat"_s, {}, tbl::OpenMode::Exclusive);
        tbl::WorkArea& obradat2 = m_session.use(db, u"obradat2"_s, {}, tbl::OpenMode::Exclusive);
        m_session.use(db, u"obr"_s, {}, tbl::OpenMode::Exclusive).setOrder(u"kod"_s);
        tbl::WorkArea& kesz = m_session.use(db, u"kesz"_s, {}, tbl::OpenMode::Exclusive);
        m_session.use(db, u"bemutat"_s, {}, tbl::OpenMode::Exclusive).goTop();
        // From here on m_record is set, which printedTables() in the loop below relies on.
        m_record = std::make_unique<CoverRecord>(obradat, obradat2);
        m_flags = readPageFlags(kesz);
        QStringList printed;
        for (const auto& [name, area] : printedTables()) {
            // A table without a current row is kept as an empty vector, so a row that appears
            // later compares as a change. The vectors are pushed in the order of printedTables(),
            // and changedTables() pairs them by index.
            m_openedRows.push_back(area->eof() ? std::vector<tbl::Value>()
                                               : area->record().values());
            printed << name;
        }
        // The old marks have to be read before markStale() runs; afterwards all four tables would
        // look as if they had been stale from the start. If only obradat was marked, m_staleBefore
        // holds just that name.
        for (const QString& t : staleTables(*db))
            if (printed.contains(t))
                m_staleBefore << t;
        markStale(*db, printed);
    });
}

// The order is a contract: m_openedRows has no names and is matched to this list by position. The
// pointers are good only while the tables are open, and m_record must exist.
std::vector<std::pair<QString, tbl::WorkArea*>> k00obrLogic::printedTables()
{
    return {{u"obradat"_s, &m_record->obradat()},
            {u"obradat2"_s, &m_record->obradat2()},
            {u"bemutat"_s, &bemutat()},
            {u"ceg"_s, &ceg()}};
}

// Compares whole rows, so a value that was edited and then put back counts as unchanged. If
// obradat2 was edited and bemutat was stale at opening, the result is these two, and the marks of
// obradat and ceg are cleared.
QStringList k00obrLogic::changedTables()
{
    QStringList changed;
    // After a failed open() or after closeTables() there is nothing to compare, so the list is
    // empty and no mark is touched.
    if (!m_record || m_openedRows.empty())
        return changed;
    const auto tables = printedTables();
    QStringList unchanged;
    for (size_t i = 0; i < tables.size(); ++i) {
        tbl::WorkArea& a = *tables[i].second;
        const QString& name = tables[i].first;
        if ((a.eof() ? std::vector<tbl::Value>() : a.record().values()) != m_openedRows[i] ||
            m_staleBefore.contains(name))
            changed << name;
        else
            unchanged << name;
    }
    // As they were when the screen opened, and marked by it alone.
    nyithiba([&] { clearStale(m_record->obradat().database(), unchanged); });
    return changed;
}

tbl::WorkArea& k00obrLogic::ceg()
{
    return session().area(u"ceg"_s);
}

tbl::WorkArea& k00obrLogic::kesz()
{
    return m_session.area(u"kesz"_s);
}

tbl::WorkArea& k00obrLogic::bemutat()
{
    return m_session.area(u"bemutat"_s);
}

void k00obrLogic::companyOnOpening()
{
    const CompanyState s = compareCompany(*m_record, ceg());
    if (s == CompanyState::Same)
        return;
    if (s == CompanyState::Changed &&
        !uzen3i(u"Változtak a cég adatai a cégtörzsben."_s,
                u"Felülírja az adatokat a cégtörzsben levő adatokkal?"_s, QString()))
        return;
    companyFill();
}

void k00obrLogic::companyFill()
{
    change([&](CoverRecord& r) { copyCompany(r, ceg()); });
}

void k00obrLogic::openingSync()
{
    // The namespace must be spelled out: inside this method the bare name finds the member
    // function and hides the free one.
    change([&](CoverRecord& r) { filing::openingSync(r, bemutat(), QDate::currentDate()); });
}

bool k00obrLogic::store(const QString& field, const tbl::Value& value)
{
    return change([&](CoverRecord& r) { r.set(field, value); });
}

// False means either that the date was already the same or that the write failed with its message.
// The flag is set after replace(), so a replace that throws leaves it false.
bool k00obrLogic::setChapterDate(const QString& field, const QDate& date)
{
    bool changed = false;
    nyithiba([&] {
        tbl::WorkArea& b = bemutat();
        b.goTop();
        if (b.date(field) != date) {
            b.replace(field, tbl::Value(date));
            changed = true;
        }
    });
    return changed;
}

// The step works on the live record and commit() runs only when it returns normally, so an
// exception on the way leaves the transaction uncommitted. TextTooLong passes through nyithiba()
// and is caught here, because it needs its own message.
bool k00obrLogic::change(const std::function<void(CoverRecord&)>& step)
{
    try {
        bool ran = false;
        nyithiba([&] {
            tbl::Transaction tx(m_record->obradat().database());
            step(*m_record);
            tx.commit();
            // Set after the commit, so a commit that fails also makes the result false.
            ran = true;
        });
        return ran;
    } catch (const TextTooLong& e) {
        tooLongMessage(e);
        return false;
    }
}

bool k00obrLogic::askGoOn()
{
    state().vissza = false;
    return uzen4(kFlaggedLine1, kFlaggedLine2);
}

void k00obrLogic::microSwitchMessage()
{
    uzen1(kMicroSwitch);
}

void k00obrLogic::senderSameMessage()
{
    uzen12(u"Megegyezik a \"Beszámoló aláírására jogosult első személlyel\"."_s,
           u"A beküldő személy típusként válassza a \"Beszámoló aláírására jogosult első "
           u"személlyel megegyező\"-t!"_s);
}

void k00obrLogic::senderKindMessage()
{
    uzen3sok(u"A beszámolót beküldő személy - adóazonosító jele alapján - megegyezik a "
             u"beszámoló aláírására jogosult első személlyel,"_s,
             u"ennek ellenére a beküldő személy típusként nem a \"Beszámoló aláírására "
             u"jogosult első személlyel megegyező\"-t választotta!"_s,
             u"Javítsa a beszámolót beküldő személy típusát a 6. oldalon!"_s);
}

void k00obrLogic::mikrokonyvir()
{
    // Starts as true so that a step that fails before assigning it, and has already had its
    // message from change(), does not bring up this second one.
    bool fits = true;
    change([&](CoverRecord& r) { fits = filing::mikrokonyvir(r); });
    if (!fits)
        uzen2(u"A könyvelő neve vagy regisztrációs száma nem fér el a mikrogazdálkodói "
              u"mérleg készítőjének adatai között,"_s,
              u"ezért ott nem változott. Javítsa a mérleg képernyőjén!"_s);
}

// Checks the request, opens the other client's tables in a session of its own under the aliases
// forras and forras2, and copies the page's fields in a single change(), so they arrive together
// or not at all.
bool k00obrLogic::importFromClient(int page, const QString& typed, int year, bool* focusCode)
{
    const QString code = clients::padCode(typed);
    if (focusCode)
        *focusCode = false;
    switch (otherClientRefusal(code, year, state().pvkod, state().pev)) {
    case OtherClientRefusal::EarlyYear:
        uzen1(u"2016 előtti évből nem lehet importálni!"_s);
        return false;
    case OtherClientRefusal::NoCode:
        uzen1(u"Adja meg az ügyfél kódját, akitől át szeretné venni ezeket az adatokat!"_s);
        if (focusCode)
            *focusCode = true;
        return false;
    case OtherClientRefusal::Self:
        uzen1(u"Adjon meg másik ügyfelet vagy évet, saját magától nem lehet adatot átvenni!"_s);
        if (focusCode)
            *focusCode = true;
        return false;
    case OtherClientRefusal::None:
        break;
    }
    // Only a three-digit code names a folder: anything else leads nowhere.
    const QString folder = clients::isClientCode(code)
                               ? clients::clientFolder(state().pakonyv, code, year)
                               : QString();
    // When the code names no folder this path is never opened; it only fills the detail line of
    // the message below.
    const QString path = folder.isEmpty() ? state().pakonyv + code : clientDatabasePath(folder);
    const QString detail = u"%1 kódú ügyfél, %2 éve, a keresett fájl: %3"_s.arg(code).arg(year).arg(
        QDir::toNativeSeparators(path));
    if (folder.isEmpty() || !QFileInfo::exists(path)) {
        uzen3sok(u"Az átveendő ügyfél adatai nem léteznek!"_s, detail, u"Az átvétel sikertelen!"_s);
        return false;
    }
    bool copied = false;
    QStringList faults;
    try {
        tbl::DataSession source;
        auto db = source.openDatabase(path, tbl::OpenMode::Shared);
        tbl::WorkArea& o1 = source.use(db, u"obradat"_s, u"forras"_s, tbl::OpenMode::Shared);
        tbl::WorkArea& o2 = source.use(db, u"obradat2"_s, u"forras2"_s, tbl::OpenMode::Shared);
        // The faults are collected before anything is copied, so a faulty source leaves the open
        // record as it was.
        faults = otherClientFaults(*db, page);
        if (faults.isEmpty()) {
            const CoverRecord from(o1, o2);
            copied =
                change([&](CoverRecord& r) { copyFromRecord(r, from, otherClientFields(page)); });
        }
        // The record named from ends with the block above, so nothing refers to the source's work
        // areas when they are closed.
        source.closeDatabases();
    } catch (const std::exception&) {
        uzen3sok(u"Az átveendő ügyfél adatait nem lehet megnyitni ((használatban vannak)!"_s,
                 detail, u"Az átvétel sikertelen!"_s);
        return false;
    }
    if (!faults.isEmpty())
        clients::sourceFaulty(faults);
    return copied;
}

// Without a valid acceptance date the print date keeps its earlier value.
void k00obrLogic::exitButton()
{
    const QDate a28 = m_record->date(u"a28"_s);
    if (a28.isValid())
        state().nydat = a28;
}

// A conflict among the form codes does not make the closing fail: with conflicts listed and the
// tables written, the warning appears and the result is still true. A text that is too long gives
// false.
bool k00obrLogic::closing(const QList<bool>& done, const QList<bool>& enabled)
{
    ClosingOutcome out;
    bool ran = false;
    try {
        ran = nyithiba([&] {
            out = closeCover(*m_record, bemutat(), ceg(), kesz(),
                             {state().pev, done, enabled, m_closingHook});
        });
    } catch (const TextTooLong& e) {
        tooLongMessage(e);
        return false;
    }
    if (ran && !out.conflict.isEmpty())
        uzen3sok(u"Az OBR űrlapkód nem állapítható meg:"_s, out.conflict.join(u' '),
                 u"Az OBR fájl addig nem készíthető el, amíg az 5. oldalon nem javítja a "
                 u"beszámoló adatait!"_s);
    return ran;
}

void k00obrLogic::closeTables()
{
    // The record was built on two of the session's work areas, so it goes before they are closed.
    m_record.reset();
    m_session.closeTables();
}

} // namespace filing

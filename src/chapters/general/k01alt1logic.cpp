#include "chapters/general/k01alt1logic.h"

#include "chapters/frame/standardtext.h"
#include "clients/clientpaths.h"
#include "database/createab.h"
#include "ledger/fromyear/forrascore.h"
#include "platform/table/workarea.h"
#include "shell/menu.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"
#include "statements/openers.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;
using tbl::OpenMode;

namespace general {

namespace {

struct TableUse
{
    const char16_t* name;
    OpenMode mode;
    const char16_t* order;
};

// The screen's own tables; the register and the statements come through their openers.
constexpr TableUse kTables[] = {
    {u"bemutat", OpenMode::Shared, u""},
    {u"mszov", OpenMode::Shared, u"standkod"},
    {u"kesz", OpenMode::Shared, u"lap"},
    {u"tagok", OpenMode::Exclusive, u""},
    {u"telhely", OpenMode::Exclusive, u""},
    {u"utemez", OpenMode::Exclusive, u""},
    {u"konyvdij", OpenMode::Exclusive, u""},
    {u"obradat", OpenMode::Shared, u""},
    {u"obradat2", OpenMode::Shared, u""},
    {u"csopfej", OpenMode::Exclusive, u"cskod"},
    {u"nyom", OpenMode::Exclusive, u"cskod"},
    // Not used here, but held for the time of the screen as the informative chapter's
    // screen holds them, so that the general part's texts and those lists change together.
    {u"jelbef1", OpenMode::Shared, u""},
    {u"jelbef2", OpenMode::Exclusive, u""},
    {u"tobbef1", OpenMode::Exclusive, u""},
    {u"tobbef2", OpenMode::Exclusive, u""},
    {u"kozbef1", OpenMode::Exclusive, u""},
    {u"kozbef2", OpenMode::Exclusive, u""},
    {u"szaltal", OpenMode::Exclusive, u""},
};

} // namespace

k01alt1Logic::k01alt1Logic() = default;

k01alt1Logic::~k01alt1Logic()
{
    close();
}

tbl::WorkArea& k01alt1Logic::area(const QString& alias) const
{
    return session().area(alias);
}

bool k01alt1Logic::open()
{
    const bool tables = nyithiba([&] {
        m_db = session().openDatabase(clientDatabasePath(state().pkonyv), OpenMode::Shared);
        for (const TableUse& t : kTables) {
            const QString name = QString::fromUtf16(t.name);
            if (session().isOpen(name))
                continue;
            tbl::WorkArea& a = session().use(m_db, name, name, t.mode);
            m_opened << name;
            if (t.order[0])
                a.setOrder(QString::fromUtf16(t.order));
        }
    });
    if (!tables) {
        close();
        return false;
    }
    // The register row and the statements; a failed opener has said why.
    const bool hadMerleg = session().isOpen(u"merleg"_s);
    const bool hadEredm = session().isOpen(u"eredm"_s);
    bool ok = cegnyit();
    m_opened << u"ceg"_s;
    if (ok && !hadMerleg) {
        ok = nyitmerl();
        m_opened << u"merleg"_s;
    }
    if (ok && !hadEredm) {
        ok = nyitered();
        m_opened << u"eredm"_s;
    }
    if (ok)
        ok = nyithiba([&] {
            m_opening = deriveOnOpening({area(u"bemutat"_s), area(u"ceg"_s), area(u"merleg"_s),
                                         area(u"obradat"_s), area(u"mszov"_s)});
        });
    if (!ok)
        close();
    return ok;
}

void k01alt1Logic::close()
{
    for (const QString& t : std::as_const(m_opened))
        closeIfOpen(t);
    m_opened.clear();
}

QString k01alt1Logic::standard(const QString& code, QChar variant) const
{
    QString text;
    nyithiba([&] { text = chapters::standardSentence(area(u"mszov"_s), code, variant); });
    return text;
}

QString k01alt1Logic::reportForm() const
{
    QString text;
    nyithiba([&] {
        const tbl::WorkArea& ceg = area(u"ceg"_s);
        text = reportFormText(area(u"mszov"_s), ceg.text(u"beszmod"_s), ceg.text(u"emod16"_s),
                              ceg.text(u"mmod16"_s));
    });
    return text;
}

void sourceMissing(const QString& line1, const QString& code, int year, const QString& file)
{
    uzen3sok(line1, u"%1 kódú ügyfél, %2 éve, a keresett fájl: %3"_s.arg(code).arg(year).arg(file),
             u"Az átvétel sikertelen!"_s);
}

bool k01alt1Logic::takeOverPreviousYear()
{
    const RunState& st = state();
    const int year = st.pev - 1;
    const QString folder = clients::clientFolder(st.pakonyv, st.pvkod, year);
    const QString file = QDir::toNativeSeparators(containerPath(folder));
    std::shared_ptr<tbl::Database> source;
    if (!folder.isEmpty() && QFileInfo::exists(containerPath(folder))) {
        try {
            source = ledger::openSource(folder);
        } catch (const tbl::Error&) {
        }
    }
    TakeOver done;
    const bool wrote = nyithiba([&] {
        done = general::takeOverPreviousYear(*m_db, area(u"bemutat"_s), area(u"tagok"_s),
                                             area(u"telhely"_s), source);
    });
    if (!wrote)
        return false;
    if (!done.done) {
        sourceMissing(QString::fromUtf16(kSourceMissing), st.pvkod, year, file + u" (bemutat)"_s);
        return false;
    }
    for (const QString& group : std::as_const(done.missingGroups))
        uzen3sok(u"Az átveendő ügyfél adatai régebbi verzióban készültek,"_s,
                 u"az adatok egy része abban még nem szerepelt!"_s, u"Nem került átvételre: "_s + group);
    if (!done.membersCopied)
        sourceMissing(QString::fromUtf16(kSourceMissing), st.pvkod, year, file + u" (tagok)"_s);
    if (!done.sitesCopied)
        sourceMissing(QString::fromUtf16(kSitesMissing), st.pvkod, year, file + u" (telhely)"_s);
    return true;
}

} // namespace general

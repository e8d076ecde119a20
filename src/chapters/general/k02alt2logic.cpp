#include "chapters/general/k02alt2logic.h"

#include "chapters/frame/standardtext.h"
#include "platform/table/workarea.h"
#include "shell/menu.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"
#include "statements/openers.h"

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

// The lists and the print tables are the screen's alone; the record, the sentences and the
// flags are shared with whoever reads them meanwhile.
constexpr TableUse kTables[] = {
    {u"tleiras", OpenMode::Exclusive, u""},   {u"mszov", OpenMode::Shared, u"standkod"},
    {u"bemutat", OpenMode::Shared, u""},      {u"szaltal", OpenMode::Exclusive, u""},
    {u"ertelv", OpenMode::Exclusive, u""},    {u"erteljv", OpenMode::Exclusive, u""},
    {u"kesz", OpenMode::Shared, u"lap"},      {u"csopfej", OpenMode::Exclusive, u"cskod"},
    {u"nyom", OpenMode::Exclusive, u"cskod"},
};

} // namespace

k02alt2Logic::k02alt2Logic() = default;

k02alt2Logic::~k02alt2Logic()
{
    close();
}

tbl::WorkArea& k02alt2Logic::area(const QString& alias) const
{
    return session().area(alias);
}

bool k02alt2Logic::open()
{
    bool ok = nyithiba([&] {
        const auto db =
            session().openDatabase(clientDatabasePath(state().pkonyv), OpenMode::Shared);
        for (const TableUse& t : kTables) {
            const QString name = QString::fromUtf16(t.name);
            if (session().isOpen(name))
                continue;
            tbl::WorkArea& a = session().use(db, name, name, t.mode);
            m_opened << name;
            if (t.order[0])
                a.setOrder(QString::fromUtf16(t.order));
        }
    });
    // The register row and the statements; a failed opener has said why.
    for (const auto& [alias, opener] :
         {std::pair{u"ceg"_s, &cegnyit}, {u"merleg"_s, &nyitmerl}, {u"eredm"_s, &nyitered}}) {
        if (!ok)
            break;
        if (alias != u"ceg"_s && session().isOpen(alias))
            continue;
        ok = opener();
        m_opened << alias;
    }
    if (ok)
        ok = nyithiba([&] {
            m_modos = hasModifications(area(u"merleg"_s), area(u"eredm"_s));
            fixOnOpening(area(u"bemutat"_s), area(u"mszov"_s), state().pev);
        });
    if (!ok)
        close();
    return ok;
}

void k02alt2Logic::close()
{
    if (m_opened.isEmpty())
        return;
    nyithiba([&] {
        const std::pair<const char16_t*, QStringList> lists[] = {
            {u"tleiras", assetGroupKeys()},
            {u"erteljv", {QString::fromUtf16(kValuationKey)}},
            {u"ertelv", {QString::fromUtf16(kPrinciplesKey)}}};
        for (const auto& [name, keys] : lists)
            if (m_opened.contains(QString::fromUtf16(name)))
                tidyList(area(QString::fromUtf16(name)), keys);
    });
    for (const QString& t : std::as_const(m_opened))
        closeIfOpen(t);
    m_opened.clear();
}

QString k02alt2Logic::standard(const QString& code, QChar variant) const
{
    QString text;
    nyithiba([&] { text = chapters::standardSentence(area(u"mszov"_s), code, variant); });
    return text;
}

void k02alt2Logic::warnUnmodified(const QString& field) const
{
    if (m_modos)
        return;
    uzen2(QString::fromUtf16(field == u"onell"_s ? kSelfRevisionWarning : kAuditWarning),
          QString::fromUtf16(kWarningEnd));
}

} // namespace general

#include "printing/chapters.h"

#include "printing/justify.h"
#include "shell/core/textrebuild.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace printing {

TextRun::TextRun(tbl::DataSession& session, std::shared_ptr<tbl::Database> db, SectionWriter& out,
                 bool ablakbol)
    : m_session(session), m_db(std::move(db)), m_out(out), m_ablakbol(ablakbol)
{
}

TextRun::~TextRun()
{
    for (const QString& name : std::as_const(m_opened))
        if (m_session.isOpen(name))
            m_session.close(name);
}

tbl::WorkArea& TextRun::table(const QString& name)
{
    if (m_session.isOpen(name))
        return m_session.area(name);
    tbl::WorkArea& a = m_session.use(m_db, name, name, tbl::OpenMode::Shared);
    m_opened << name;
    return a;
}

std::optional<ChapterProgram> chapterProgram(const QString& nykod)
{
    const auto& all = chapterPrograms();
    const auto it = std::find_if(all.begin(), all.end(),
                                 [&](const ChapterProgram& p) { return p.nykod == nykod; });
    if (it == all.end())
        return std::nullopt;
    return *it;
}

void runTextProgram(tbl::DataSession& session, const std::shared_ptr<tbl::Database>& db,
                    tbl::WorkArea& csopfej, const ChapterProgram& program, bool ablakbol)
{
    SectionWriter out(csopfej);
    TextRun run(session, db, out, ablakbol);
    for (const BlankRows& list : program.lists) {
        run.table(list.table).deleteAll([&](const tbl::WorkArea& a) {
            return a.text(list.keyField).trimmed().isEmpty();
        });
    }
    if (program.program)
        program.program(run);
}

void regenerate(tbl::DataSession& session, const std::shared_ptr<tbl::Database>& db,
                const ChapterProgram& program, bool ablakbol)
{
    QStringList opened;
    auto use = [&](const QString& name) -> tbl::WorkArea& {
        if (session.isOpen(name))
            return session.area(name);
        opened << name;
        return session.use(db, name, name, tbl::OpenMode::Exclusive);
    };
    struct Closer
    {
        tbl::DataSession& s;
        QStringList& names;
        ~Closer()
        {
            for (const QString& n : std::as_const(names))
                if (s.isOpen(n))
                    s.close(n);
        }
    } closer{session, opened};
    tbl::WorkArea& csopfej = use(u"csopfej"_s);
    tbl::WorkArea& nyom = use(u"nyom"_s);
    rebuildChapterText(
        *db, csopfej, nyom, program.nykod,
        [&] { runTextProgram(session, db, csopfej, program, ablakbol); },
        [](const QString& text) { return sorkizar(text); });
}

} // namespace printing

/*
 * Gathers the text and header lines of a section and turns them into a coded section, appended to
 * the open table or kept in memory. page() sets the code and restarts the numbering, add() and the
 * public header fields fill the section, and the szakaszir calls close it through write() and
 * empty it for the next.
 */
#include "printing/sections.h"

#include "platform/table/workarea.h"

using namespace Qt::StringLiterals;

namespace printing {

QString sectionCode(const QString& okod, const QString& oresz, int n)
{
    // The number is padded but never cut: 7 gives "07", while 100 would make the code one
    // character longer.
    return okod + oresz + u"%1"_s.arg(n, 2, 10, QChar(u'0'));
}

SectionWriter::SectionWriter(tbl::WorkArea& csopfej) : m_csopfej(&csopfej) {}

SectionWriter::SectionWriter() = default;

void SectionWriter::page(const QString& oldal_kod, const QString& oldal_resz)
{
    m_oldal_kod = oldal_kod;
    m_oldal_resz = oldal_resz;
    oldal_szakasz = 0;
}

void SectionWriter::add(const QString& paragraph)
{
    kim += paragraph + u"\r\n"_s;
}

void SectionWriter::emptyLine()
{
    kim += u"\r\n"_s;
}

void SectionWriter::szakaszir()
{
    szakaszir(m_oldal_kod, m_oldal_resz);
}

// The number runs on from the last page() call even when another code or part is passed here.
void SectionWriter::szakaszir(const QString& okod, const QString& oresz)
{
    if (!building())
        return;
    ++oldal_szakasz;
    write(sectionCode(okod, oresz, oldal_szakasz), kim, {vcs1, vcs2, vcs3, vcs4});
    clearBuilt();
}

void SectionWriter::szakaszirAs(const QString& cskod)
{
    if (!building())
        return;
    write(cskod, kim, {vcs1, vcs2, vcs3, vcs4});
    clearBuilt();
}

void SectionWriter::uressor()
{
    uressor(m_oldal_kod, m_oldal_resz);
}

void SectionWriter::uressor(const QString& okod, const QString& oresz)
{
    ++oldal_szakasz;
    write(sectionCode(okod, oresz, oldal_szakasz), u"\n"_s, {});
}

bool SectionWriter::building() const
{
    // Line ends count as something: a text of CR LF alone still makes a section.
    bool any = !QString(kim).remove(u' ').isEmpty();
    // Header lines are judged more strictly than the text: trimmed() drops line ends too, so a
    // header of line ends alone does not count.
    for (const QString* h : {&vcs1, &vcs2, &vcs3, &vcs4})
        any = any || !h->trimmed().isEmpty();
    return any;
}

void SectionWriter::clearBuilt()
{
    kim.clear();
    vcs1.clear();
    vcs2.clear();
    vcs3.clear();
    vcs4.clear();
}

void SectionWriter::write(const QString& cskod, const QString& nylist, const QStringList& headers)
{
    QStringList cut;
    for (const QString& h : headers)
        cut << h.left(76);
    if (!m_csopfej) {
        m_memory.push_back({cskod, nylist, cut});
        return;
    }
    tbl::Fields row{{u"cskod"_s, cskod}, {u"nylist"_s, nylist}};
    for (int i = 0; i < int(cut.size()); ++i)
        row.push_back({u"csf%1"_s.arg(i + 1), cut.at(i)});
    m_csopfej->append(row);
}

} // namespace printing

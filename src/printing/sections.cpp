#include "printing/sections.h"

#include "platform/table/workarea.h"

using namespace Qt::StringLiterals;

namespace printing {

QString sectionCode(const QString& okod, const QString& oresz, int n)
{
    return okod + oresz + u"%1"_s.arg(n, 2, 10, QChar(u'0'));
}

SectionWriter::SectionWriter(tbl::WorkArea& csopfej) : m_csopfej(csopfej) {}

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

void SectionWriter::szakaszir(const QString& okod, const QString& oresz)
{
    const QStringList headers{vcs1, vcs2, vcs3, vcs4};
    // Line ends count as something: a text of CR LF alone still makes a section.
    bool any = !QString(kim).remove(u' ').isEmpty();
    for (const QString& h : headers)
        any = any || !h.trimmed().isEmpty();
    if (!any)
        return;
    write(okod, oresz, kim, headers);
    kim.clear();
    vcs1.clear();
    vcs2.clear();
    vcs3.clear();
    vcs4.clear();
}

void SectionWriter::uressor()
{
    uressor(m_oldal_kod, m_oldal_resz);
}

void SectionWriter::uressor(const QString& okod, const QString& oresz)
{
    write(okod, oresz, u"\n"_s, {});
}

void SectionWriter::write(const QString& okod, const QString& oresz, const QString& nylist,
                          const QStringList& headers)
{
    ++oldal_szakasz;
    tbl::Fields row{{u"cskod"_s, sectionCode(okod, oresz, oldal_szakasz)}, {u"nylist"_s, nylist}};
    for (int i = 0; i < int(headers.size()); ++i)
        row.push_back({u"csf%1"_s.arg(i + 1), headers.at(i).left(76)});
    m_csopfej.append(row);
}

} // namespace printing

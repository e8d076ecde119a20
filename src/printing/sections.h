#pragma once

// How a text program builds the sections of its chapter: the section being
// built (`kim` and its header lines `vcs1`-`vcs4`), the page code and part it
// belongs to, and the two writers that append it to `csopfej`.
//
// Section codes: a chapter's sections are its 4-character page code (chapter print code and
// page, page 00 for the chapter's opening), a part character and a two-digit number that runs
// from 01 under every page code and part ("1101101"). Documents write 4-character codes of
// their own ("9101"), the receivable and payable lists of chapter 34 six-character codes
// ("340911"); a code whose first character is "9" is never part of the notes.

#include <QString>
#include <QStringList>
#include <vector>

namespace tbl {
class WorkArea;
}

namespace printing {

/// The code of section `n` under page code `okod` and part `oresz` ("3101", "1", 2 gives
/// "3101102").
QString sectionCode(const QString& okod, const QString& oresz, int n);

/// Does a section or line code belong to a document rather than to the notes?
inline bool isDocumentCode(const QString& cskod)
{
    return cskod.startsWith(u'9');
}

/// The line that follows the heading of chapter 34's receivables or payables when a domestic
/// list of invoices is kept ("Vevői követelések", then "#"). It belongs to the chapter's text;
/// the printed notes leave it out.
inline constexpr QStringView kListMark = u"#";
inline bool isListMark(const QString& cskod, const QString& line)
{
    const QStringView code = QStringView(cskod).trimmed();
    return QStringView(line).trimmed() == kListMark &&
           (code == u"340911" || code == u"341021");
}

/// A section as a text program wrote it.
struct Section
{
    QString cskod;
    QString nylist;      ///< raw text, CR LF between paragraphs
    QStringList headers; ///< the four column-header lines `csf1`-`csf4`
};

class SectionWriter
{
public:
    /// Writes into the open section table.
    explicit SectionWriter(tbl::WorkArea& csopfej);
    /// Keeps the sections in memory (a preview): nothing is written to any table.
    SectionWriter();

    /// True when the sections stay in memory.
    bool inMemory() const { return m_csopfej == nullptr; }
    /// The sections kept in memory, in the order they were written.
    const std::vector<Section>& sections() const { return m_memory; }

    /// Moves to a new page code and part: section numbers start again from 01.
    void page(const QString& oldal_kod, const QString& oldal_resz);
    const QString& oldalKod() const { return m_oldal_kod; }
    const QString& oldalResz() const { return m_oldal_resz; }

    /// Appends one paragraph to the section being built.
    void add(const QString& paragraph);
    /// Appends an empty line to the section being built.
    void emptyLine();

    /// Closes the section being built: when its text or a header line holds anything but
    /// blanks it becomes the next section of the page and part, and the text and header lines
    /// are emptied; otherwise nothing is written and the number stays.
    void szakaszir();
    void szakaszir(const QString& okod, const QString& oresz);
    /// Appends a section that prints one empty line; the section being built is not touched.
    void uressor();
    void uressor(const QString& okod, const QString& oresz);
    /// Closes the section being built under a code of its own ("9101", "340911"), with the
    /// same rule as szakaszir; the running number of the page is not touched.
    void szakaszirAs(const QString& cskod);

    QString kim; ///< raw text of the section being built (CR LF between paragraphs)
    QString vcs1, vcs2, vcs3, vcs4; ///< its column-header lines (stored cut to 76 characters)
    int oldal_szakasz = 0;          ///< number of the last section written under the page and part

private:
    bool building() const;
    void clearBuilt();
    void write(const QString& cskod, const QString& nylist, const QStringList& headers);

    tbl::WorkArea* m_csopfej = nullptr;
    std::vector<Section> m_memory;
    QString m_oldal_kod;
    QString m_oldal_resz;
};

} // namespace printing

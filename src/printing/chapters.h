#pragma once

// The chapter and document text programs and their regeneration.
//
// A text program writes its chapter's sections into `csopfej` through a SectionWriter and
// nothing else; the lines in `nyom` are made afterwards, by the regeneration. Adding a
// chapter is one new file that defines its ChapterProgram and one line in chapterlist.cpp.

#include "platform/table/workarea.h"
#include "printing/sections.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace printing {

/// What a text program is given: the client's database and its tables, and the writer of
/// its sections.
class TextRun
{
public:
    /// `ablakbol` true: the chapter's screen has its tables open in `session`; false: the
    /// program runs for another screen, and the tables it asks for are opened for it (and
    /// closed again when the run ends).
    TextRun(tbl::DataSession& session, std::shared_ptr<tbl::Database> db, SectionWriter& out,
            bool ablakbol);
    ~TextRun();
    TextRun(const TextRun&) = delete;
    TextRun& operator=(const TextRun&) = delete;

    bool ablakbol() const { return m_ablakbol; }
    SectionWriter& out() { return m_out; }
    tbl::Database& database() { return *m_db; }
    tbl::DataSession& session() { return m_session; }
    /// The open work area of a table, opened shared for this run when it is not open.
    tbl::WorkArea& table(const QString& name);

private:
    tbl::DataSession& m_session;
    std::shared_ptr<tbl::Database> m_db;
    SectionWriter& m_out;
    bool m_ablakbol;
    QStringList m_opened;
};

/// A list of a chapter whose rows with a blank key column are removed before its text is
/// built, so that no blank row or blank section is printed.
struct BlankRows
{
    QString table;
    QString keyField;
};

struct ChapterProgram
{
    QString nykod; ///< 2-character print code of the chapter or document ("11", "91")
    QString name;  ///< the program's name ("nyszalt1")
    std::function<void(TextRun&)> program;
    std::vector<BlankRows> lists;
};

/// Every text program of the program, in print-code order (chapterlist.cpp).
const std::vector<ChapterProgram>& chapterPrograms();
/// The text program of a print code.
std::optional<ChapterProgram> chapterProgram(const QString& nykod);

/// Runs a text program into the open `csopfej`: its lists' blank rows are removed first, then
/// the program writes its sections.
void runTextProgram(tbl::DataSession& session, const std::shared_ptr<tbl::Database>& db,
                    tbl::WorkArea& csopfej, const ChapterProgram& program, bool ablakbol);

/// Regenerates one chapter or document: its old sections and lines go, the program writes the
/// new sections and they are justified into print lines, all in one transaction (a failure
/// keeps the old text and is thrown on). `csopfej` and `nyom` are used when open in `session`,
/// else opened exclusively for the call. Every other chapter's text stays untouched.
void regenerate(tbl::DataSession& session, const std::shared_ptr<tbl::Database>& db,
                const ChapterProgram& program, bool ablakbol = false);

} // namespace printing

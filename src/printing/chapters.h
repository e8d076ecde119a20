#pragma once

// The chapter and document text programs, their one registry and their runs.
//
// A text program writes its chapter's sections through a SectionWriter and nothing else; the
// lines in `nyom` are made afterwards, by the regeneration. Every program is registered once,
// at start-up, under its print code; whoever needs a chapter's text (the chapter screens, the
// print dialog, the PDF set) finds the program by that code here. This file knows no chapter:
// the registration functions live with the chapters.

#include "database/clientyear.h"
#include "platform/table/workarea.h"
#include "printing/sections.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace printing {

/// What a run does with the sections.
enum class TextMode
{
    /// The sections replace the chapter's rows of `csopfej` and `nyom`; the chapter's lists
    /// lose their blank rows first.
    Store,
    /// The sections stay in memory for the caller to justify and show; nothing of the
    /// client's data changes.
    Preview,
};

/// The client's code is not in the register of the program folder, so that a run started
/// away from the chapter screens has no register row to read. `message()` is the line the
/// user is shown.
class ClientNotRegistered : public std::runtime_error
{
public:
    explicit ClientNotRegistered(const QString& vkod);
    QString message() const { return QString::fromStdString(what()); }
};

/// What a text program is given: the client's database and its tables, the client and year,
/// the writer of its sections and the mode of the run.
class TextRun
{
public:
    /// `ablakbol` true: the chapter's screen has its tables open in `session`; false: the
    /// program runs for another screen, and the tables it asks for are opened for it (and
    /// closed again when the run ends). The client's register row `ceg` lives in the program
    /// folder's database: an open `ceg` is used as it stands; otherwise it is opened from
    /// `client`'s program folder and positioned on its code (ClientNotRegistered when the
    /// code is not there), and a run without `client` cannot read it. `client` also gives
    /// the report year the texts are dated by.
    TextRun(tbl::DataSession& session, std::shared_ptr<tbl::Database> db, SectionWriter& out,
            bool ablakbol, TextMode mode = TextMode::Store,
            std::optional<ClientYear> client = std::nullopt);
    ~TextRun();
    TextRun(const TextRun&) = delete;
    TextRun& operator=(const TextRun&) = delete;

    bool ablakbol() const { return m_ablakbol; }
    TextMode mode() const { return m_mode; }
    bool preview() const { return m_mode == TextMode::Preview; }
    SectionWriter& out() { return m_out; }
    tbl::Database& database() { return *m_db; }
    tbl::DataSession& session() { return m_session; }
    /// The open work area of a table, opened shared for this run when it is not open.
    tbl::WorkArea& table(const QString& name);
    /// The report year of the run's client (`pev`). std::logic_error for a run that names no
    /// client: a text dated by a guessed year would print wrong without a word.
    int year() const;

private:
    tbl::WorkArea& registerRow();

    tbl::DataSession& m_session;
    std::shared_ptr<tbl::Database> m_db;
    SectionWriter& m_out;
    bool m_ablakbol;
    TextMode m_mode;
    std::optional<ClientYear> m_client;
    QStringList m_opened;
};

/// A list of a chapter whose rows with a blank key column are removed before its text is
/// stored, so that no blank row or blank section is printed.
struct BlankRows
{
    QString table;
    QString keyField;
};

struct ChapterProgram
{
    QString nykod; ///< 2-character print code of the chapter or document ("11", "91")
    QString name;  ///< the program's name ("nyszalt1"), which also names the chapter's PDF
    std::function<void(TextRun&)> program;
    std::vector<BlankRows> lists; ///< blank rows removed before a stored run
    QStringList tables;           ///< the tables the program reads
};

/// Adds a text program to the registry. Throws std::logic_error for a program without a
/// 2-character print code or without a body, and for a print code that is registered already.
void registerTextProgram(ChapterProgram program);
/// Every registered text program, in print-code order.
const std::vector<ChapterProgram>& chapterPrograms();
/// The text program of a print code.
std::optional<ChapterProgram> chapterProgram(const QString& nykod);
/// Empties the registry (tests).
void resetTextPrograms();

/// Runs a text program into `run`'s writer. A stored run removes its lists' blank rows
/// first; a preview removes nothing.
void runTextProgram(TextRun& run, const ChapterProgram& program);

/// Regenerates one chapter or document: its old sections and lines go, the program writes the
/// new sections and they are justified into print lines, all in one transaction (a failure
/// keeps the old text and is thrown on). `csopfej` and `nyom` are used when open in `session`,
/// else opened exclusively for the call; both are packed afterwards when open exclusively.
/// Every other chapter's text stays untouched. The client's register row must be open in
/// `session` (as the chapter screens have it) when the program reads it.
void regenerate(tbl::DataSession& session, const std::shared_ptr<tbl::Database>& db,
                const ChapterProgram& program, bool ablakbol = false);
/// The same for the run of a client and year, as the chapter screens (`ablakbol` true) and
/// the runs started away from them (the print dialog, the migration) have it: the client's
/// register row is opened for the run from `client`'s program folder when `session` does
/// not hold it, and closed again afterwards. Only such a run knows the report year.
void regenerate(tbl::DataSession& session, const std::shared_ptr<tbl::Database>& db,
                const ChapterProgram& program, const ClientYear& client, bool ablakbol = false);
/// The same for the registered program of a print code; throws std::logic_error when there
/// is none.
void regenerate(tbl::DataSession& session, const std::shared_ptr<tbl::Database>& db,
                const QString& nykod, bool ablakbol = false);
void regenerate(tbl::DataSession& session, const std::shared_ptr<tbl::Database>& db,
                const QString& nykod, const ClientYear& client, bool ablakbol = false);

/// One chapter or document of a regeneration of several: its program, and whether it runs
/// for its own screen (`ablakbol`) or for another one.
struct ChapterRun
{
    ChapterProgram program;
    bool ablakbol = false;
};

/// A chapter of a regeneration of several that kept its old text, and why.
struct FailedChapter
{
    QString nykod;
    QString error;
};

/// Regenerates several chapters or documents, each as regenerate() does one, in one
/// transaction of which every chapter is a savepoint: the disk is written once for them all,
/// and a process killed half-way leaves every chapter's old text. A chapter whose program or
/// write fails keeps its old text (its savepoint alone is undone) and is returned, in the
/// order given; the others get their new text. A failure of the commit itself is thrown on,
/// and then every chapter keeps its old text.
std::vector<FailedChapter> regenerate(tbl::DataSession& session,
                                      const std::shared_ptr<tbl::Database>& db,
                                      const std::vector<ChapterRun>& chapters,
                                      const ClientYear& client);

/// The registered programs that read one of `tables` (the client's tables by name, as the
/// programs' entries name them), in print-code order: the one map from what a screen stores
/// to the chapters and documents printed from it.
std::vector<ChapterProgram> readersOf(const QStringList& tables);

/// Rebuilds, away from their screens, the chapters and documents whose programs read one of
/// `tables`, as regenerate() rebuilds several (one write, each a savepoint, a failing one
/// keeping its old text and returned). Only those that have a text are rebuilt: one whose
/// screen never made it is left for its screen to make. The marks of `tables` (elavult.h) go
/// in the same write, but those of the tables a failing chapter reads. Nothing is opened, and
/// only their marks go, when no program reads the tables.
std::vector<FailedChapter> rebuildReaders(tbl::DataSession& session,
                                          const std::shared_ptr<tbl::Database>& db,
                                          const QStringList& tables, const ClientYear& client);

/// The same for the tables marked as stored into (elavult.h): what prints or exports the notes
/// runs it first, so that a store cut short before its own rebuild is printed all the same.
/// Nothing is opened or written when no table is marked.
std::vector<FailedChapter> rebuildStale(tbl::DataSession& session,
                                        const std::shared_ptr<tbl::Database>& db,
                                        const ClientYear& client);

/// The line that says the text of the chapter or document of print code `nykod` could not be
/// rebuilt, naming it (a document by its program's name, which also names its PDF), and the
/// line that follows it.
QString textFailedMessage(const QString& nykod);
inline const QString kOldTextKept = QStringLiteral("A korábbi nyomtatási szöveg megmaradt.");

/// The sections a program writes, kept in memory: no row of any table is changed or removed
/// (the run is rolled back whatever the program did). A failure is thrown on.
std::vector<Section> preview(tbl::DataSession& session, const std::shared_ptr<tbl::Database>& db,
                             const ChapterProgram& program, bool ablakbol = false);
/// The same for the run of a client and year, the register row opened for the run as
/// regenerate() opens it.
std::vector<Section> preview(tbl::DataSession& session, const std::shared_ptr<tbl::Database>& db,
                             const ChapterProgram& program, const ClientYear& client,
                             bool ablakbol = false);

/// Sections as they print: each section's non-blank header lines before its justified lines;
/// a section without lines prints nothing, its headers included.
QStringList printedLines(const std::vector<Section>& sections);

/// Appends a section's print lines to `nyom`: line numbers from 1, the print-order key
/// `sorrend` (blank: the print dialog sets it). A regeneration whose run has the client's
/// register row writes each line with its key for the client's versions.
void appendPrintLines(tbl::WorkArea& nyom, const QString& cskod, const QStringList& lines,
                      const QString& sorrend = {});

} // namespace printing

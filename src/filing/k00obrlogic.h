#pragma once

#include "shell/floorguard.h"

// The questions and messages of the cover sheet, and what it reads and writes of the run:
// the client register row, the client's tables, the print date.

#include "filing/k00obrcore.h"
#include "platform/table/workarea.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QWidget;

namespace filing {

inline const QString kFlaggedLine1 = QStringLiteral("Az oldal hiányosan/hibásan van kitöltve");
inline const QString kFlaggedLine2 = QStringLiteral("Folytatja a továbblépést?");
inline const QString kMicroSwitch =
    QStringLiteral("Mikrogazdálkodói beszámolóhoz a 17.pontban ki kell választani a jogszabályt!");
inline const QString kRequired = QStringLiteral("A mező kitöltése kötelező!");
inline const QString kRequiredKind =
    QStringLiteral("A mező kitöltése kötelező! A mező típusának kiválasztására figyeljen!");
inline const QString kRequiredTick = QStringLiteral("A mező kipipálása kötelező!");
inline const QString kRequiredTaxId =
    QStringLiteral("Magyar adóazonosító jelet vagy más államban a közteherviseléssel "
                   "kapcsolatos azonosító számot kötelező megadni!");
inline const QString kBadTaxNumber = QStringLiteral("Hibás adószám!");

/// An import that fills the cover sheet from elsewhere (the bookkeeping program's client file,
/// the previous year): it works on the open record and shows its own messages; true when it
/// changed the record, so that the screen redraws itself.
using CoverImport = std::function<bool(CoverRecord& record, QWidget* parent)>;
enum class ImportSource
{
    Bookkeeping, ///< "Könyvelő programból"
    PreviousYear ///< "Előző évből"
};
/// Plugs an import into the buttons of page 1; a button without an import is disabled.
void setCoverImport(ImportSource source, CoverImport import);
CoverImport coverImport(ImportSource source);

class k00obrLogic
{
public:
    k00obrLogic();
    ~k00obrLogic();

    /// The client register on the open client (`cegnyit`), then the cover-sheet tables, the
    /// completion rows and the chapter-1 record. False, after the message, when either
    /// cannot be opened: the screen does not open.
    bool open();
    CoverRecord& record() { return *m_record; }
    const CoverRecord& record() const { return *m_record; }
    bool hasRecord() const { return m_record != nullptr; }
    tbl::WorkArea& ceg();
    tbl::WorkArea& bemutat();
    tbl::WorkArea& kesz();
    const QList<bool>& openingFlags() const { return m_flags; }

    /// The company data at opening: copied when the tax number differs, asked first when
    /// only other data changed.
    void companyOnOpening();
    /// The page-1 button: copied without asking.
    void companyFill();
    /// The opening's alignments (period, audit, dates).
    void openingSync();

    /// Stores one value; a text that does not fit its field is refused with a message and
    /// a failure of the table with the open-error message. False when nothing was stored.
    bool store(const QString& field, const tbl::Value& value);
    /// A date of the chapter-1 record (`kdat`, `vdat`) follows the cover sheet; true when it
    /// changed.
    bool setChapterDate(const QString& field, const QDate& date);
    /// Runs a change of several fields (a block routine, a rule); false after its message.
    bool change(const std::function<void(CoverRecord&)>& step);

    /// "Kész / Lapoz" on a flagged page: go on?
    bool askGoOn();
    void microSwitchMessage();
    /// Leaving the sender's tax identification number equal to the first signatory's.
    void senderSameMessage();
    /// The page check's cross check of the sender person.
    void senderKindMessage();
    /// The bookkeeper's name into the micro-entity preparer; a message when it does not fit.
    void mikrokonyvir();

    /// "Adat- importálás" of page 6, 7 or 8: the page's fields from the cover sheet of client
    /// `code` in `year`. False, after its message, when it is refused or the source cannot
    /// be read or cannot give every field as it is; nothing is changed then. `focusCode` tells
    /// whether the code wants the focus.
    bool importFromClient(int page, const QString& code, int year, bool* focusCode = nullptr);

    /// "Kilépés": the acceptance date becomes the print date.
    void exitButton();
    /// The closing, all or nothing. Form codes that the report data do not settle are left
    /// as stored, with a warning naming the conflict, and page 5 is stored as not done.
    /// False when a table failed (after its message): nothing was written then.
    bool closing(const QList<bool>& done, const QList<bool>& enabled);
    /// Called after each table the closing writes; what it throws undoes the closing.
    void setClosingHook(std::function<void(const QString& table)> hook)
    {
        m_closingHook = std::move(hook);
    }
    /// Of the tables a chapter or a document may print from, those the screen has changed
    /// since it opened: its records, the chapter-1 record and the register row (the form
    /// codes and the completion flags are printed by none), with those that were marked stale
    /// already when it opened. The screen marks them all when it opens, so that what it
    /// stores is rebuilt before the notes print even if it never gets to close; here the
    /// marks of the others go. Asked once, before closeTables().
    QStringList changedTables();
    /// Gives the tables back.
    void closeTables();

private:
    /// Those tables by name, each on its row.
    std::vector<std::pair<QString, tbl::WorkArea*>> printedTables();

    tbl::DataSession m_session;
    /// The rows of printedTables() as the opening found them.
    std::vector<std::vector<tbl::Value>> m_openedRows;
    std::unique_ptr<CoverRecord> m_record;
    QStringList m_staleBefore; ///< of the printed tables, those marked when the screen opened
    QList<bool> m_flags;
    std::function<void(const QString& table)> m_closingHook;
};

} // namespace filing

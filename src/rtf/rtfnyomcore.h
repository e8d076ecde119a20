#pragma once

// What the export screen's document driver computes and writes, without
// dialogs: the default file name of each document, the folder checks and the
// file itself (prolog, the document's writers, closing brace), written under a
// temporary name so that a failed run never leaves half a file.

#include "rtf/rtfcore.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace rtf {

/// The documents of the export screen, one per button.
enum class Document
{
    Notes,           // nysz
    CoverSheet,      // nyf
    BalanceSheet,    // nym
    IncomeStatement, // nye
    Minutes,         // nyj
    SoleMember,      // nyj2
    ProfitUse,       // nyj3
    PowerOfAttorney, // nymegh
    BusinessReport,  // nyuzl
};

/// The words after the year in a document's default file name.
QString fileNameWords(Document d);

/// The default file name without extension: the trimmed company name without
/// one final full stop, folded to a safe file name, a blank, the 4-digit year
/// and the document's words ("Minta Kft 2023 merleg").
QString alapnev(const QString& vnev, int pev, Document d);

/// The folder field's value after leaving it and its warnings are those of the
/// print dialog's folder box: printing::completedFolder and printing::folderWarnings.

enum class WriteOutcome
{
    Done,
    CannotCreate, // the file could not be created or replaced
};

/// Writes one whole document into `path`: the prolog, `body`, the closing
/// brace; an existing file of that name is replaced only when everything was
/// written. CannotCreate when the file cannot be made or a write fails.
WriteOutcome writeRtfFile(const QString& path, const std::function<void(RtfWriter&)>& body);

struct DocContext;

/// Writes the body of document `d` into the run's file, writer after writer in the
/// document's order; the notes of an annual report end with the cash-flow statement.
void writeBody(Document d, DocContext& c);

/// The chapters a chapter screen writes on its own, by print code: "11", "12", "13" the
/// general part, "21" the informative part, "51", "52" the ratios.
bool hasChapterWriter(const QString& nykod);
/// The document of one chapter: the running header and footer, then the chapter.
void writeChapter(const QString& nykod, DocContext& c);

/// The three lines of the result message for the written file.
QStringList reportLines(const QString& fullPath);

} // namespace rtf

#pragma once

// What the print dialog and the PDF set decide without asking anybody: their outputs, the
// file names they offer and the checks of the PDF folder. (The pages of each output are
// printing::outputDocument's, which measures text as the printer does: notesdoc.h.)

#include <QString>
#include <QStringList>
#include <vector>

namespace printing {

enum class Output
{
    Notes,      ///< the supplementary notes with their cover (and the cash flow)
    Balance,    ///< the balance sheet
    Income,     ///< the income statement
    Cover,      ///< the cover page of the report
    Minutes,    ///< document 91
    SoleMember, ///< document 92
    ProfitUse,  ///< document 93
    Attorney,   ///< document 95
    Business,   ///< document 96, the business report
};

struct OutputDef
{
    Output output;
    QString caption; ///< the row's caption in the print dialog
    QString words;   ///< the words that name its PDF file
    QString prefix;  ///< the documents: the code their lines begin with
};

/// The nine outputs, in the order of the print dialog's rows.
const std::vector<OutputDef>& outputs();
const OutputDef& outputDef(Output output);
bool isStatement(Output output);

/// The PDF name offered for an output: the client's name without surrounding blanks and one
/// final ".", the year and the output's words, made safe for a file name ("Próba (Kft).")
/// gives "Proba _Kft_ 2023 kiegeszito melleklet"); without the extension.
QString pdfFileName(const QString& vnev, int pev, Output output);

/// The folder box's value once it lost the focus: a missing final separator added.
QString completedFolder(const QString& folder);
/// The warnings the folder box shows (the value is kept all the same).
QStringList folderWarnings(const QString& folder);

// Messages of the print dialog and the PDF set.
inline constexpr char16_t kNoExportFolder[] =
    u"Az exportálás mappája nem létezik, válasszon létező mappát!";
inline constexpr char16_t kFileInUse[] = u"A fájl használatban van!";
inline constexpr char16_t kPdfInUse[] = u"A pdf fájl használatban van!";
inline constexpr char16_t kPathBlank[] = u"Az elérési út ne tartalmazzon szőközt!";
inline constexpr char16_t kPathQuote[] = u"Az elérési út ne tartalmazzon idézőjelet!";
inline constexpr char16_t kPathBackslashes[] = u"Az elérési út ne tartalmazzon \\\\-t!";
inline constexpr char16_t kReplaceLine1[] = u"A fájl már létezik:";
inline constexpr char16_t kReplaceLine2[] = u"Felülírja?";

} // namespace printing

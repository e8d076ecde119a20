#pragma once

// What a statement print press decides before it prints: whether to ask
// about the chosen rows, and the file name it offers.

#include <QString>
#include <optional>
#include <utility>

namespace statements {

enum class PrintButton
{
    Preview,
    Printer,
    Pdf,
};

enum class Printed
{
    Balance,
    Income,
    Cash,
};

/// Where the press comes from: a statement screen, the print-settings
/// form, or the print dialog and the PDF set.
enum class PressFrom
{
    Screen,
    PrintSettings,
    PrintDialog,
};

/// The two lines of the row-choice question, when the rows option does not
/// suit the report kind (`beszmod` '1' simplified or micro, '2' annual);
/// nothing when the press goes on without asking.
std::optional<std::pair<QString, QString>> rowChoiceQuestion(PressFrom from, PrintButton button,
                                                             Printed what, const QString& version,
                                                             const QString& beszmod, int sorok);

/// The PDF name offered for a statement of the screens and the print dialog:
/// "<name> <year> <words>" with the client's name trimmed and one final '.'
/// dropped, accented letters folded and the characters a file name should
/// not hold replaced ("Arvizturo_Haz Bt 2023 merleg").
QString defaultPdfName(const QString& vnev, int pev, Printed what);

/// The print-settings form's name: "<name>_merleg_<year>", accents kept.
QString printSettingsPdfName(const QString& vnev, int pev, Printed what);

// Messages of the presses.
inline constexpr char16_t kPdfInUse[] = u"A pdf fájl használatban van!";
inline constexpr char16_t kCannotWrite[] = u"Az állomány nem írható!";
inline constexpr char16_t kExportDone[] = u"Az exportálás befejeződött!";
inline constexpr char16_t kExportCreated[] = u"A létrehozott file: ";

} // namespace statements

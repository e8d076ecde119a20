/*
 * Settles what a statement print needs to know beforehand: whether to question the chosen rows,
 * and which PDF name to offer. rowChoiceQuestion sets the report kind against the rows option and
 * returns a statement line with a question line, or nothing if the press may go on. The two name
 * functions join client name, year and statement word through the same helpers. Results depend on
 * the arguments alone; no dialog is shown and no table read here.
 */
#include "statements/export/keszitcore.h"

#include "platform/text/conversions.h"

namespace statements {

namespace {

const QString kSimplified =
    QStringLiteral("Egyszerűsített éves beszámolót készít. Csak a fősorokat kellene kinyomtatnia.");
const QString kAnnual =
    QStringLiteral("Éves beszámolót készít. Minden sort ki kellene kinyomtatnia.");
const QString kPrintAll = QStringLiteral("Biztosan kinyomtatja az összes sort?");
const QString kPrintMain = QStringLiteral("Biztosan csak a fősorokat szeretné kinyomtatni?");
const QString kViewAll = QStringLiteral("Biztosan megnézi az összes sort?");
const QString kViewMain = QStringLiteral("Biztosan csak a fősorokat szeretné megnézni?");

/// The client's name for a file name: trimmed, one final full stop dropped.
QString baseName(const QString& vnev)
{
    // Trimming comes first so that a full stop before trailing blanks is found. Only one is
    // dropped: "Minta Bt. " becomes "Minta Bt", but "Minta.." keeps one.
    QString n = vnev.trimmed();
    if (n.endsWith(QLatin1Char('.')))
        n.chop(1);
    return n;
}

QString words(Printed what)
{
    switch (what) {
    case Printed::Balance:
        return QStringLiteral("merleg");
    case Printed::Income:
        return QStringLiteral("eredmenykimutatas");
    case Printed::Cash:
        // Leaves the switch for the common return, so the function has a result on every path.
        break;
    }
    return QStringLiteral("cash-flow");
}

} // namespace

std::optional<std::pair<QString, QString>> rowChoiceQuestion(PressFrom from, PrintButton button,
                                                             Printed what, const QString& version,
                                                             const QString& beszmod, int sorok)
{
    if (what == Printed::Cash)
        return std::nullopt;
    // A report kind other than 1 or 2 matches neither flag and is never questioned.
    const bool simplified = beszmod == QLatin1String("1");
    const bool annual = beszmod == QLatin1String("2");

    if (from == PressFrom::PrintSettings) {
        // Its PDF button asks with the viewing words, the others with the printing ones.
        const bool view = button == PrintButton::Pdf;
        if (simplified && sorok == 1)
            return std::make_pair(kSimplified, view ? kViewAll : kPrintAll);
        if (annual && sorok == 2)
            return std::make_pair(kAnnual, view ? kViewMain : kPrintMain);
        return std::nullopt;
    }
    // The button plays no part for this origin: printing and PDF ask with the viewing words too.
    if (from == PressFrom::PrintDialog) {
        if (simplified && sorok == 1)
            return std::make_pair(kSimplified, kViewAll);
        if (annual && sorok == 2)
            return std::make_pair(kAnnual, kViewMain);
        return std::nullopt;
    }

    // Only presses from a screen get this far. For printer and PDF, both 1 and 3 count as all
    // rows, so a simplified report is questioned for either.
    if (button != PrintButton::Preview) {
        if (simplified && (sorok == 1 || sorok == 3))
            return std::make_pair(kSimplified, kPrintAll);
        if (annual && sorok == 2)
            return std::make_pair(kAnnual, kPrintMain);
        return std::nullopt;
    }
    if (what == Printed::Income && version == QLatin1String("M"))
        return std::nullopt;
    // In the preview, value 3 counts as all rows for the income statement only. A simplified
    // report with sorok 3 is thus questioned for the income statement but not for the balance
    // sheet.
    const bool allRows = what == Printed::Income ? (sorok == 1 || sorok == 3) : sorok == 1;
    if (simplified && allRows)
        return std::make_pair(kSimplified, kViewAll);
    if (annual && sorok == 2)
        return std::make_pair(kAnnual, kViewMain);
    return std::nullopt;
}

QString defaultPdfName(const QString& vnev, int pev, Printed what)
{
    // Both conversions run over the whole joined name, so characters from the client's name are
    // covered as well.
    return text::ek_karcs(text::torol(baseName(vnev) + QLatin1Char(' ') + QString::number(pev) +
                                      QLatin1Char(' ') + words(what)));
}

QString printSettingsPdfName(const QString& vnev, int pev, Printed what)
{
    // The statement word comes before the year here and follows the printed statement: "Minta Bt."
    // with 2023 and the income statement is joined as "Minta Bt_eredmenykimutatas_2023" before
    // torol runs.
    return text::torol(baseName(vnev) + QLatin1Char('_') + words(what) + QLatin1Char('_') +
                       QString::number(pev));
}

} // namespace statements

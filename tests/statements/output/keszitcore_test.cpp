/*
 * Checks, without a form or a table, what question a button press raises about the rows and what
 * file name is offered for a PDF. rowChoiceQuestion takes the place of the press, the button, the
 * statement, its version, the report kind and the rows option, and returns two lines of text or
 * nothing. The two name functions build their names from the client's name, the year and the
 * statement, each in its own style.
 */
#include "statements/export/keszitcore.h"

#include <gtest/gtest.h>

using namespace statements;

namespace {

// A question has two lines: the first tells the report kind, the second asks about all rows or
// main rows, in words for printing or for viewing. The texts are compared in full, so a change of
// wording in the program has to be repeated here.
const char* const kSimplified =
    "Egyszerűsített éves beszámolót készít. Csak a fősorokat kellene kinyomtatnia.";
const char* const kAnnual = "Éves beszámolót készít. Minden sort ki kellene kinyomtatnia.";
const char* const kPrintAll = "Biztosan kinyomtatja az összes sort?";
const char* const kPrintMain = "Biztosan csak a fősorokat szeretné kinyomtatni?";
const char* const kViewAll = "Biztosan megnézi az összes sort?";
const char* const kViewMain = "Biztosan csak a fősorokat szeretné megnézni?";

TEST(RowChoiceQuestion, ByButtonStatementReportKindAndRows)
{
    using B = PrintButton;
    using P = Printed;
    using F = PressFrom;
    // The base rule is a mismatch of kind and rows: kind "1" asks unless the rows option is 2,
    // kind "2" asks only when it is 2. Thus kind "2" with rows 2 gives kAnnual and kPrintMain for
    // the screen's printer button. The screen previews narrow this rule, and the cash flow is
    // outside it. The viewing words do not follow the button alone: the print-settings form uses
    // them for the PDF, the print dialog for its printer too.
    const struct
    {
        F from;
        B button;
        P what;
        const char* version;
        const char* beszmod;
        int sorok;
        const char* first; ///< nullptr: no question
        const char* second;
    } cases[] = {
        // statement screens: printer and PDF
        {F::Screen, B::Printer, P::Balance, "A", "1", 1, kSimplified, kPrintAll},
        {F::Screen, B::Pdf, P::Balance, "A", "1", 3, kSimplified, kPrintAll},
        {F::Screen, B::Pdf, P::Income, "M", "1", 3, kSimplified, kPrintAll},
        {F::Screen, B::Printer, P::Income, "O", "1", 2, nullptr, nullptr},
        {F::Screen, B::Printer, P::Income, "F", "2", 2, kAnnual, kPrintMain},
        {F::Screen, B::Pdf, P::Balance, "B", "2", 1, nullptr, nullptr},
        {F::Screen, B::Pdf, P::Balance, "B", "2", 3, nullptr, nullptr},
        // the balance sheet's preview asks with rows option 1 only
        {F::Screen, B::Preview, P::Balance, "A", "1", 1, kSimplified, kViewAll},
        {F::Screen, B::Preview, P::Balance, "M", "1", 3, nullptr, nullptr},
        {F::Screen, B::Preview, P::Balance, "B", "2", 2, kAnnual, kViewMain},
        // the income statement's preview: O and F with rows 1 or 3, never the micro one
        {F::Screen, B::Preview, P::Income, "O", "1", 3, kSimplified, kViewAll},
        {F::Screen, B::Preview, P::Income, "F", "1", 1, kSimplified, kViewAll},
        {F::Screen, B::Preview, P::Income, "F", "2", 2, kAnnual, kViewMain},
        {F::Screen, B::Preview, P::Income, "M", "1", 1, nullptr, nullptr},
        {F::Screen, B::Preview, P::Income, "M", "2", 2, nullptr, nullptr},
        // the cash flow never asks
        {F::Screen, B::Pdf, P::Cash, "", "1", 1, nullptr, nullptr},
        // print-settings form: every button; the PDF with the viewing words
        {F::PrintSettings, B::Preview, P::Income, "M", "1", 1, kSimplified, kPrintAll},
        {F::PrintSettings, B::Printer, P::Balance, "A", "2", 2, kAnnual, kPrintMain},
        {F::PrintSettings, B::Pdf, P::Balance, "A", "1", 1, kSimplified, kViewAll},
        {F::PrintSettings, B::Pdf, P::Income, "O", "2", 2, kAnnual, kViewMain},
        {F::PrintSettings, B::Pdf, P::Income, "O", "1", 2, nullptr, nullptr},
        // print dialog and PDF set
        {F::PrintDialog, B::Pdf, P::Balance, "A", "1", 1, kSimplified, kViewAll},
        {F::PrintDialog, B::Printer, P::Income, "M", "2", 2, kAnnual, kViewMain},
        {F::PrintDialog, B::Preview, P::Income, "O", "2", 1, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const auto q = rowChoiceQuestion(c.from, c.button, c.what, c.version, c.beszmod, c.sorok);
        // The cases have no names, so each failure message carries this label with the enum values
        // as numbers.
        const std::string what = std::to_string(int(c.from)) + "/" + std::to_string(int(c.button)) +
                                 "/" + std::to_string(int(c.what)) + " " + c.version + " kind " +
                                 c.beszmod + " rows " + std::to_string(c.sorok);
        // Leaves before q is read, since it is empty here.
        if (!c.first) {
            EXPECT_FALSE(q.has_value()) << what;
            continue;
        }
        // A missing question ends the whole test, because reading through an empty optional would
        // be undefined; the cases after it are then not tried.
        ASSERT_TRUE(q.has_value()) << what;
        EXPECT_EQ(q->first, QString::fromUtf8(c.first)) << what;
        EXPECT_EQ(q->second, QString::fromUtf8(c.second)) << what;
    }
}

TEST(PdfNames, OfferedNames)
{
    const QString name = "Árvíztűrő-Ház Bt.";
    // Accents are taken off, the hyphen becomes an underscore and the final full stop goes:
    // "Árvíztűrő-Ház Bt." turns into "Arvizturo_Haz Bt". Year and statement follow after blanks.
    EXPECT_EQ(defaultPdfName(name, 2023, Printed::Income),
              "Arvizturo_Haz Bt 2023 eredmenykimutatas");
    EXPECT_EQ(defaultPdfName(name, 2023, Printed::Balance), "Arvizturo_Haz Bt 2023 merleg");
    EXPECT_EQ(defaultPdfName(name, 2023, Printed::Cash), "Arvizturo_Haz Bt 2023 cash_flow");
    // The outer blanks go first, leaving "Kft..", and then one full stop is cut.
    EXPECT_EQ(defaultPdfName("  Kft..  ", 2023, Printed::Balance), "Kft. 2023 merleg")
        << "only one final full stop goes";
    // Quotation marks and angle brackets vanish, while each round bracket becomes an underscore,
    // so "(C)" turns into "_C_".
    EXPECT_EQ(defaultPdfName("\"A<B>\" (C) Kft", 2023, Printed::Balance), "AB _C_ Kft 2023 merleg");
    // This name keeps accents and the hyphen, drops the final full stop, and joins its parts with
    // underscores, the year last.
    EXPECT_EQ(printSettingsPdfName(name, 2023, Printed::Income),
              "Árvíztűrő-Ház Bt_eredmenykimutatas_2023");
    EXPECT_EQ(printSettingsPdfName(name, 2023, Printed::Balance), "Árvíztűrő-Ház Bt_merleg_2023");
}

} // namespace

#pragma once

// What the two income-statement chapter texts share: the single-amount list (a heading, then
// a table of names and amounts with its total) and the rows of a list that are entries.

#include "chapters/frame/textkit.h"

#include <QString>
#include <vector>

namespace chapters::incometext {

using namespace textkit;

/// The start of a chapter's run: nothing left over in the section being built, and the
/// answers of the income-statement screens `eredmk` on their one row.
tbl::WorkArea& startChapter(printing::TextRun& run);

/// The rows of a list whose `nameField` holds a name, in the order the list is open: a row
/// without a name is no entry, whether or not the screen has removed it yet.
std::vector<tbl::Record> entries(tbl::WorkArea& list,
                                 const QString& nameField = QStringLiteral("nev"));

/// One single-amount list of a page: the list `table` of names (`nev`) and amounts
/// (`osszeg`) under its heading.
struct AmountList
{
    const char16_t* page;
    const char16_t* table;
    QString heading;
    bool emptyLineAfterHeading;
    QString nameCaption;
    int blanksBeforeName;
    QString amountCaption;
    int blanksBeforeAmount;
};

/// Writes a list under its page: a heading section (an empty line, the heading and, when
/// asked, a second empty line), then the table, indented by 5 blanks, with its total. A list
/// without entries writes nothing.
void amountList(printing::TextRun& run, const AmountList& list);

/// A sentence as a section of its own after an empty line.
void sentence(printing::SectionWriter& out, const QString& text);

} // namespace chapters::incometext

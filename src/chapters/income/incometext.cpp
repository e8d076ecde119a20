/*
 * Writes itemised lists as sections of the chapter text. A list passes through three steps: its
 * named rows are collected, the heading goes out as a section, and the table with its total
 * follows from the same rows.
 */
#include "chapters/income/incometext.h"

using namespace Qt::StringLiterals;
using namespace chapters::textkit;

namespace chapters::incometext {

tbl::WorkArea& startChapter(printing::TextRun& run)
{
    clearSection(run.out());
    return record(run, u"eredmk"_s);
}

std::vector<tbl::Record> entries(tbl::WorkArea& list, const QString& nameField)
{
    // A name made up of blanks counts as no name.
    return rowsOf(list,
                  [&](const tbl::Record& r) { return !text(r, nameField).trimmed().isEmpty(); });
}

void amountList(printing::TextRun& run, const AmountList& list)
{
    printing::SectionWriter& out = run.out();
    out.page(QString::fromUtf16(list.page), u"1"_s);
    // Collected ahead of the heading, so a list holding nothing but nameless rows leaves no
    // heading without a table.
    const std::vector<tbl::Record> rows = entries(run.table(QString::fromUtf16(list.table)));
    if (rows.empty())
        return;
    QString heading = crlf + list.heading;
    if (list.emptyLineAfterHeading)
        heading += crlf;
    section(out, heading);
    // Padded to 64 characters; a longer caption is not cut.
    const QString caption = (blanks(list.blanksBeforeName) + list.nameCaption +
                             blanks(list.blanksBeforeAmount) + list.amountCaption)
                                .leftJustified(64);
    listTable(out, rows, caption, u"nev"_s, u"osszeg"_s);
}

void sentence(printing::SectionWriter& out, const QString& text)
{
    section(out, crlf + text);
}

} // namespace chapters::incometext

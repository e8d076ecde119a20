#include "chapters/income/incometext.h"

#include "chapters/balance/balancetext.h"

using namespace Qt::StringLiterals;

namespace chapters::incometext {

tbl::WorkArea& startChapter(printing::TextRun& run)
{
    printing::SectionWriter& out = run.out();
    out.kim.clear();
    out.vcs1.clear();
    out.vcs2.clear();
    out.vcs3.clear();
    out.vcs4.clear();
    tbl::WorkArea& eredmk = run.table(u"eredmk"_s);
    eredmk.goTop();
    return eredmk;
}

std::vector<tbl::Record> entries(tbl::WorkArea& list, const QString& nameField)
{
    return balancetext::rowsOf(list, [&](const tbl::Record& r) {
        return !balancetext::text(r, nameField).trimmed().isEmpty();
    });
}

void amountList(printing::TextRun& run, const AmountList& list)
{
    printing::SectionWriter& out = run.out();
    out.page(QString::fromUtf16(list.page), u"1"_s);
    const std::vector<tbl::Record> rows = entries(run.table(QString::fromUtf16(list.table)));
    if (rows.empty())
        return;
    QString heading = balancetext::crlf + list.heading;
    if (list.emptyLineAfterHeading)
        heading += balancetext::crlf;
    balancetext::section(out, heading);
    const QString caption = (blanks(list.blanksBeforeName) + list.nameCaption +
                             blanks(list.blanksBeforeAmount) + list.amountCaption)
                                .leftJustified(64);
    balancetext::listTable(out, rows, caption, u"nev"_s, u"osszeg"_s);
}

void sentence(printing::SectionWriter& out, const QString& text)
{
    balancetext::section(out, balancetext::crlf + text);
}

} // namespace chapters::incometext

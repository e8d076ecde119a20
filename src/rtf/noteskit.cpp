// The pieces the section writers of chapters 3 and 4 share: answers, the sentence paragraph,
// the heading row and the list table's body and total rows, with or without a title.

#include "rtf/balancewriters.h"

using namespace Qt::StringLiterals;
using tbl::Decimal;

namespace rtf {

// Rounding comes before the scale is divided out, so a stored 1.6 becomes 2 and not 1. A record at
// its end gives 0, which matches none of the answers 1, 2 and 3 that the section writers test for,
// so nothing is written for it.
int answerOf(const tbl::WorkArea& record, const QString& field)
{
    return record.eof() ? 0 : int(record.number(field).rounded(0).raw() / Decimal::kScale);
}

// The cursor is set to the first row before the test, so eof() here means that the table holds no
// row at all.
bool hasRows(const std::shared_ptr<tbl::Database>& db, const QString& table)
{
    OwnTable t(db, table);
    t->goTop();
    return !t->eof();
}

void sentence(RtfWriter& w, const Markup& text)
{
    w.usor(1);
    w.szovegny(text);
    w.usor(1);
}

// The number of headings sets the number of cells, so edges has to bring one right edge per
// heading: four headings go with {4600, 6267, 7933, kLapszel}.
void headingRow(RtfTable& t, std::initializer_list<int> edges, const QStringList& heads)
{
    t.tcimsor(kLapszel, 0, int(heads.size()), false, edges);
    for (const QString& h : heads)
        t.tszcim(fixedText(h));
    t.tsorveg();
}

namespace {

/// The cell writers of a list: the body size, or 10 points.
struct Cells
{
    RtfTable& t;
    bool small;
    void text(const Markup& m) const { small ? t.tszbal10(m) : t.tszbal(m); }
    void number(const Markup& m) const { small ? t.tszjobb10(m) : t.tszjobb(m); }
};

} // namespace

std::vector<Decimal> bodyRows(RtfTable& t, tbl::WorkArea& rows, std::initializer_list<int> edges,
                              const std::vector<ListColumn>& columns, bool small, bool equal)
{
    const Cells cells{t, small};
    std::vector<Decimal> sums(columns.size());
    // Starts again from the first row, so a caller may have tested the area for rows before; the
    // area is left at its end.
    for (rows.goTop(); !rows.eof(); rows.skip()) {
        t.tkozsor(kLapszel, 0, int(columns.size()), equal, edges);
        for (std::size_t k = 0; k < columns.size(); ++k) {
            if (columns[k].amount) {
                sums[k] += rows.number(columns[k].field);
                cells.number(whole(rows.number(columns[k].field)));
            } else {
                cells.text(rows.text(columns[k].field).trimmed());
            }
        }
        t.tsorveg();
    }
    return sums;
}

void listRows(RtfTable& t, tbl::WorkArea& rows, std::initializer_list<int> edges,
              const std::vector<ListColumn>& columns, bool small, bool equal)
{
    const Cells cells{t, small};
    const std::vector<Decimal> sums = bodyRows(t, rows, edges, columns, small, equal);
    t.tosszsor(kLapszel, 0, int(columns.size()), equal, edges);
    for (std::size_t k = 0; k < columns.size(); ++k) {
        // The label takes the first cell whatever that column holds, so a list with a total needs
        // a text column in front; the sum of an amount column there would not be printed.
        if (k == 0)
            cells.text(u"Összesen"_s);
        else if (columns[k].amount)
            cells.number(whole(sums[k]));
        else
            cells.text(QString());
    }
    t.tsorveg();
}

void amountRows(RtfTable& t, std::initializer_list<int> edges,
                const std::vector<std::pair<QString, Decimal>>& rows)
{
    for (const auto& [label, value] : rows) {
        // A zero amount gets no row, while a negative one does. If all amounts are zero, no row is
        // written.
        if (value.isZero())
            continue;
        t.turessor(kLapszel, 0, 2, false, edges);
        t.tszbal(label);
        t.tszjobb(whole(value) + u" e Ft"_s);
        t.tsorveg();
    }
}

bool titledList(DocContext& c, const QString& table, const Markup& title,
                std::initializer_list<int> edges, const QStringList& heads,
                const std::vector<ListColumn>& columns, bool total)
{
    OwnTable t(c.db, table);
    t->goTop();
    // Tested before any output, so a list without rows leaves no title or heading behind, and
    // false tells the caller that nothing was written.
    if (t->eof())
        return false;
    sentence(c.w, title);
    c.w.usor(1);
    headingRow(c.t, edges, heads);
    if (total)
        listRows(c.t, *t, edges, columns);
    else
        bodyRows(c.t, *t, edges, columns);
    return true;
}

} // namespace rtf

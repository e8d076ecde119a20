// The pieces the section writers of chapters 3 and 4 share: answers, the sentence paragraph
// and the list table's body and total rows.

#include "rtf/balancewriters.h"

using namespace Qt::StringLiterals;
using tbl::Decimal;

namespace rtf {

int answerOf(const tbl::WorkArea& record, const QString& field)
{
    return record.eof() ? 0 : int(record.number(field).rounded(0).raw() / Decimal::kScale);
}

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

void listRows(RtfTable& t, tbl::WorkArea& rows, std::initializer_list<int> edges,
              const std::vector<ListColumn>& columns, bool small, bool equal)
{
    const int n = int(columns.size());
    const auto text = [&](const Markup& m) { small ? t.tszbal10(m) : t.tszbal(m); };
    const auto number = [&](const Markup& m) { small ? t.tszjobb10(m) : t.tszjobb(m); };
    std::vector<Decimal> sums(columns.size());
    for (rows.goTop(); !rows.eof(); rows.skip()) {
        t.tkozsor(kLapszel, 0, n, equal, edges);
        for (std::size_t k = 0; k < columns.size(); ++k) {
            if (columns[k].amount) {
                sums[k] += rows.number(columns[k].field);
                number(whole(rows.number(columns[k].field)));
            } else {
                text(rows.text(columns[k].field).trimmed());
            }
        }
        t.tsorveg();
    }
    t.tosszsor(kLapszel, 0, n, equal, edges);
    for (std::size_t k = 0; k < columns.size(); ++k) {
        if (k == 0)
            text(u"Összesen"_s);
        else if (columns[k].amount)
            number(whole(sums[k]));
        else
            text(QString());
    }
    t.tsorveg();
}

} // namespace rtf

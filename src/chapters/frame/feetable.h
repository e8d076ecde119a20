#pragma once

// A list of named amounts with its caption and total ("Összesen:"), as the fees of the
// auditor and the like are listed on chapter pages.
//
//     auto* fees = new chapters::FeeTable(session().area(u"konyvdij"_s), u"nev"_s,
//                                         u"Szolgáltatás megnevezése"_s, 380, u"dij"_s, page);
//     fees->setCaptions(caption, amountHeader);     // the list's caption and amount header
//     fees->setTotalShown(true);
//     fees->entered(); fees->left();                // the page's entering and leaving steps
//
// What it then does, beyond a PageList's rows and keys (Down on the last row is the only
// way to add a row):
// - leaving a cell of the amount column sets the total to the sum of the list and emits
//   `totalChanged`; entered() does the same for a list that holds rows;
// - the total box is read-only, one digit wider than the amount field, "." grouped.

#include "platform/table/decimal.h"

#include <QString>
#include <QWidget>

class AmountBox;
class QLabel;

namespace tbl {
class WorkArea;
}

namespace chapters {

class PageList;

class FeeTable : public QWidget
{
    Q_OBJECT

public:
    FeeTable(tbl::WorkArea& area, const QString& nameField, const QString& nameCaption,
             int nameWidth, const QString& amountField, QWidget* parent = nullptr);

    PageList* list() const { return m_list; }
    QLabel* caption() const { return m_caption; }
    AmountBox* totalBox() const { return m_total; }
    QLabel* totalLabel() const { return m_totalLabel; }

    void setCaptions(const QString& caption, const QString& amountHeader);
    QString amountHeader() const;
    void setTotalShown(bool on);

    /// The sum of the amount column over the list's rows.
    tbl::Decimal sum() const;
    /// The total shown (set by refreshTotal(); stays as it was while not refreshed).
    tbl::Decimal total() const { return m_sum; }
    void refreshTotal();

    void entered();
    void left();

signals:
    void totalChanged(tbl::Decimal total);

private:
    tbl::WorkArea& m_area;
    QString m_amountField;
    PageList* m_list = nullptr;
    QLabel* m_caption = nullptr;
    QLabel* m_totalLabel = nullptr;
    AmountBox* m_total = nullptr;
    tbl::Decimal m_sum;
    QString m_amountHeader;
};

} // namespace chapters

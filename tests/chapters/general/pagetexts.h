#pragma once

// What a chapter page shows the user, read from its widgets: the texts of its visible labels,
// options, buttons and column headers, and of the buttons that Tab reaches.

#include "platform/forms/optiongroup.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTableView>

namespace pagetexts {

/// Every text `page` shows, once per place it stands.
inline QStringList shown(QWidget* page)
{
    QStringList out;
    for (QLabel* l : page->findChildren<QLabel*>())
        if (l->isVisibleTo(page) && !l->text().isEmpty())
            out << l->text();
    for (vorlib::radio* r : page->findChildren<vorlib::radio*>())
        if (r->isVisibleTo(page))
            out << r->options();
    for (QPushButton* b : page->findChildren<QPushButton*>())
        if (b->isVisibleTo(page))
            out << b->text();
    for (QTableView* v : page->findChildren<QTableView*>())
        if (v->isVisibleTo(page))
            for (int c = 0; c < v->model()->columnCount(); ++c)
                if (!v->isColumnHidden(c))
                    out << v->model()->headerData(c, Qt::Horizontal).toString();
    return out;
}

/// The captions of the page's buttons that Tab stops at.
inline QStringList tabStops(QWidget* page)
{
    QStringList out;
    for (QAbstractButton* b : page->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(page) && (b->focusPolicy() & Qt::TabFocus) && !b->text().isEmpty())
            out << b->text();
    return out;
}

/// Every label of the page, shown or waiting to be shown (a hint shown while its cell has the
/// focus).
inline QStringList labels(QWidget* page)
{
    QStringList out;
    for (QLabel* l : page->findChildren<QLabel*>())
        out << l->text();
    return out;
}

} // namespace pagetexts

#pragma once

// Driving a screen as the user does: the screen made the active window, and typing into the
// cells of a list's grid (F2 opens the cell, the keys go into its editor and Tab leaves it, so
// the cell is stored the way the screen stores it).

#include "platform/forms/tablegrid.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include <initializer_list>
#include <utility>

/// `s` made the active window, keys and focus as on a desktop; null stays null. (A busy
/// machine may be slow to activate it; the checks of the focus then say so.)
template <class W> W* activated(W* s)
{
    if (s) {
        s->activateWindow();
        const bool active = QTest::qWaitForWindowActive(s);
        Q_UNUSED(active);
    }
    return s;
}

/// Keys for what has keys; a letter beyond ASCII (ő, ű) goes into a line editor as an input
/// method puts it.
inline void typeText(QWidget* editor, const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(editor, char(c.unicode()));
        else if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->insert(QString(c));
    }
}

/// Types `text` over the cell at `row`, `column` (an empty text clears it) and leaves it
/// with Tab.
inline void typeCell(TableGrid* g, int row, int column, const QString& text)
{
    g->setFocus();
    g->setCurrentIndex(g->model()->index(row, column));
    QTest::keyClick(g, Qt::Key_F2);
    QWidget* editor = g->focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->selectAll();
    if (text.isEmpty())
        QTest::keyClick(editor, Qt::Key_Delete);
    else
        typeText(editor, text);
    QTest::keyClick(editor, Qt::Key_Tab);
    QCoreApplication::processEvents();
}

/// Types each (column, text) of `cells` into row `row` of `g`, in their order.
inline void typeCells(TableGrid* g, int row, std::initializer_list<std::pair<int, QString>> cells)
{
    for (const auto& [column, text] : cells)
        typeCell(g, row, column, text);
}

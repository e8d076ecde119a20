#pragma once

// Drives a statement screen's grid as the user does: finds a statement row by its code and
// types an amount into one of its cells.

#include "platform/forms/tablegrid.h"
#include "statements/statementlogic.h"
#include "statements/statementscreen.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace screendriver {

inline TableGridModel& model(statements::StatementScreen* s)
{
    return *s->grid()->gridModel();
}

/// The grid row of the statement row with display code `code`.
inline int rowOf(statements::StatementScreen* s, const QString& code)
{
    const QString field = s->logic().def().codeField;
    tbl::WorkArea& t = s->logic().table();
    for (int r = 0; r < model(s).rowCount(); ++r) {
        t.goTo(model(s).recnoAt(r));
        if (t.text(field) == code)
            return r;
    }
    ADD_FAILURE() << "no row " << code.toStdString();
    return -1;
}

/// Opens the editor of a cell with F2 as the user does; nullptr when none opened.
inline QLineEdit* openEditor(statements::StatementScreen* s, const QString& code,
                             const QString& field)
{
    TableGrid* g = s->grid();
    const int row = rowOf(s, code);
    g->setFocus();
    g->setCurrentIndex(model(s).index(row, model(s).columnOf(field)));
    QTest::keyClick(g, Qt::Key_F2);
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : g->findChildren<QLineEdit*>())
        if (!e->isHidden())
            editor = e;
    return editor;
}

/// Types an amount into a cell as the user does, then leaves it downwards.
inline void type(statements::StatementScreen* s, const QString& code, const QString& field,
                 const QString& keys)
{
    QLineEdit* editor = openEditor(s, code, field);
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, keys);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the grid commits the editor when the key is done
    s->grid()->setFocus();
    QTest::keyClick(s->grid(), Qt::Key_Down);
}

} // namespace screendriver

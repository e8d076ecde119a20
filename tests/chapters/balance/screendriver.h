#pragma once

// The balance-sheet notes screens driven as the user drives them, on the general part's
// started program: opening the screen, its tabs and lists, typing into cells, answers and
// text boxes.

#include "../general/general_fixture.h"
#include "chapters/frame/answerpair.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/pagelist.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/tablegrid.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

template <class Screen> class ScreenDriver : public GeneralTest
{
protected:
    Screen* openScreen()
    {
        Screen* s = Screen::run();
        if (s) {
            s->activateWindow();
            const bool active = QTest::qWaitForWindowActive(s);
            Q_UNUSED(active);
        }
        return s;
    }
    static QString tab(Screen* s, int n) { return s->lp()->tabBar()->tabText(n - 1); }
    /// The grid of the list named `name`.
    static TableGrid* grid(Screen* s, const QString& name)
    {
        auto* list = s->template findChild<chapters::PageList*>(name);
        EXPECT_NE(list, nullptr) << name.toStdString();
        return list ? list->grid() : nullptr;
    }
    /// Types `text` into a cell (an empty text clears it) and leaves it with Tab.
    static void typeCell(TableGrid* g, int row, int column, const QString& text)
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
    /// Keys for what has keys; accented letters go in as an input method puts them.
    static void typeText(QWidget* editor, const QString& text)
    {
        for (QChar c : text) {
            if (c.unicode() < 128)
                QTest::keyClick(editor, char(c.unicode()));
            else if (auto* line = qobject_cast<QLineEdit*>(editor))
                line->insert(QString(c));
        }
    }
    static void answer(Screen* s, const QString& field, const QString& digit)
    {
        chapters::Question* q = s->question(field);
        ASSERT_NE(q, nullptr) << field.toStdString();
        typeInto(q->box(), digit);
        QCoreApplication::processEvents();
    }
    /// Replaces the text of the box of `field`, the box left with the focus.
    static void write(Screen* s, const QString& field, const QString& text)
    {
        chapters::MemoEditor* m = s->memo(field);
        ASSERT_NE(m, nullptr) << field.toStdString();
        m->edit()->setFocus();
        m->edit()->selectAll();
        m->edit()->insertPlainText(text);
    }
};

#pragma once

// The balance-sheet notes screens driven as the user drives them, on the general part's
// started program: opening the screen, its tabs and lists, typing into cells, answers and
// text boxes.

#include "../general/general_fixture.h"
#include "../general/screenpdf.h"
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
#include <utility>
#include <vector>

/// The answers typed before a page is read: (field, digit) in their order.
using PageAnswers = std::vector<std::pair<const char*, const char*>>;

/// A text that page `page` shows with `answers` given, `times` times as the test's reading
/// `kind` counts it (0: where it stands visibly).
struct PageText
{
    int page;
    PageAnswers answers;
    const char* text;
    int times;
    int kind = 0;
};

template <class Screen> class ScreenDriver : public NotesPdfOf<GeneralTest>
{
protected:
    Screen* openScreen() { return activated(Screen::run()); }
    static QString tab(Screen* s, int n) { return s->lp()->tabBar()->tabText(n - 1); }
    /// The grid of the list named `name`.
    static TableGrid* grid(Screen* s, const QString& name)
    {
        auto* list = s->template findChild<chapters::PageList*>(name);
        EXPECT_NE(list, nullptr) << name.toStdString();
        return list ? list->grid() : nullptr;
    }
    static void answer(Screen* s, const QString& field, const QString& digit)
    {
        chapters::Question* q = s->question(field);
        ASSERT_NE(q, nullptr) << field.toStdString();
        typeInto(q->box(), digit);
        QCoreApplication::processEvents();
    }
    /// Page `n` brought to the front, each (field, digit) of `answers` typed into its box.
    static QWidget* pageWith(Screen* s, int n, const PageAnswers& answers)
    {
        if (s->aktlap() != n)
            s->setAktlap(n);
        for (const auto& [field, digit] : answers)
            answer(s, QString::fromLatin1(field), QString::fromLatin1(digit));
        return s->page(n);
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

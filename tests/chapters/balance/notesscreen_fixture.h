/*
 * Drives a screen through its widgets and reads back what the program stored. A test opens a
 * screen with openScreen(), changes it with answer() and memoText() and leaves it with
 * closeScreen(); rows(), merlk() and chapterText() then read the tables and the printed text.
 * SetUp() registers the texts and screens and puts two accounts into foksz, and TearDown() resets
 * the registered texts again. OneScreenTest ties one screen type to one chapter number so that its
 * tests need not repeat them.
 */
#pragma once

// The balance-sheet notes screens' tests: a started program with a created client, a small
// trial balance of credit balances, the balance sheet's lines set by the test, and the
// screens driven with keys and clicks.

#include "../general/general_fixture.h"
#include "../general/screenpdf.h"
#include "chapters/balance/screens.h"
#include "chapters/balance/texts.h"
#include "chapters/frame/answerpair.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/pagelist.h"
#include "chapters/frame/screentables.h"
#include "chapters/general/screens.h"
#include "chapters/general/texts.h"
#include "goldentext.h"
#include "ledger/fokfriss.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/tablegrid.h"
#include "printing/chapters.h"
#include "shell/routines.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

// The trial balance (opening debit, opening credit, closing debit, closing credit):
//   4211 Garanciális céltartalék 0 100 0 300     4212 Végkielégítési céltartalék 0 0 20 70
class NotesScreenTest : public NotesPdfOf<GeneralTest>
{
protected:
    void SetUp() override
    {
        GeneralTest::SetUp();
        // The text programs are held outside the fixture, so they are reset before registering and
        // again in TearDown(); one test's registrations then do not carry over into the next.
        printing::resetTextPrograms();
        chapters::registerGeneralTexts();
        chapters::registerBalanceTexts();
        registerGeneralScreens();
        registerBalanceScreens();
        window->updateMenu();
        edit(u"foksz"_s, [](tbl::WorkArea& a) {
            a.append({{u"fokszam"_s, u"4211"_s},
                      {u"foknev"_s, u"GARANCIÁLIS CÉLTARTALÉK"_s},
                      {u"konyvel"_s, u"1"_s},
                      {u"nykov"_s, 100},
                      {u"ikov"_s, 300}});
            // This account has both a closing debit of 20 and a closing credit of 70, a net credit
            // of 50, so a screen that reads one side gives another figure than one that nets them.
            a.append({{u"fokszam"_s, u"4212"_s},
                      {u"foknev"_s, u"Végkielégítési céltartalék"_s},
                      {u"konyvel"_s, u"1"_s},
                      {u"itart"_s, 20},
                      {u"ikov"_s, 70}});
        });
    }
    void TearDown() override
    {
        printing::resetTextPrograms();
        GeneralTest::TearDown();
    }
    template <class Screen> Screen* openScreen() { return activated(Screen::run()); }
    static void closeScreen(lapform* s)
    {
        QTest::mouseClick(s->kiButton(), Qt::LeftButton);
        // Qt holds back deleteLater() until control returns to an event loop, which a test body
        // does not do by itself. Sending these events here carries out pending deletions at once,
        // so do not use s after this call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Tests count tabs from 1 and Qt from 0; an n outside the tabs gives an empty text, not a
    // failure.
    static QString tab(lapform* s, int n) { return s->lp()->tabBar()->tabText(n - 1); }
    static TableGrid* grid(QWidget* s, const QString& name)
    {
        auto* list = s->findChild<chapters::PageList*>(name);
        // EXPECT and not ASSERT, because ASSERT needs a function returning void. A missing list
        // therefore returns null, and the caller has to expect that.
        EXPECT_NE(list, nullptr) << name.toStdString();
        return list ? list->grid() : nullptr;
    }
    static void answer(lapform* s, const QString& field, const QString& digit)
    {
        // The cast is unchecked: s must really be a ChapterScreen. A failed ASSERT below leaves
        // this helper but not the test that called it.
        chapters::Question* q = static_cast<chapters::ChapterScreen*>(s)->question(field);
        ASSERT_NE(q, nullptr) << field.toStdString();
        typeInto(q->box(), digit);
        QCoreApplication::processEvents();
    }
    static void memoText(lapform* s, const QString& field, const QString& text)
    {
        chapters::MemoEditor* m = static_cast<chapters::ChapterScreen*>(s)->memo(field);
        ASSERT_NE(m, nullptr) << field.toStdString();
        m->edit()->setFocus();
        // setPlainText() replaces the whole text at once and sends no key presses, unlike the
        // typing in answer().
        m->edit()->setPlainText(text);
    }
    /// "key title formed/used" of a provisions list.
    QStringList rows(const QString& table, const QString& name = u"jogcim"_s,
                     const QString& amounts = u"osszeg, felh"_s)
    {
        // Tables with a tkod column are listed by that key. The others are read in _r order with
        // an empty key, so their lines start with a blank.
        static const QStringList keyedTables = {u"celtart"_s,  u"kornygar"_s, u"kapcscg"_s,
                                                u"kapcscel"_s, u"kotel"_s,    u"kotel2"_s,
                                                u"egykov"_s};
        const bool keyed = keyedTables.contains(table);
        tbl::Cursor c = select((keyed ? u"SELECT tkod, %1, %2 FROM %3 ORDER BY tkod"_s
                                      : u"SELECT '', %1, %2 FROM %3 ORDER BY _r"_s)
                                   .arg(name, amounts, table));
        QStringList out;
        // One comma more or less is one amount more or less: "osszeg, felh" has one comma, so n is
        // 2 and the amounts are columns 2 and 3, after the key and the name.
        const int n = int(amounts.count(u',')) + 1;
        for (c.goTop(); !c.eof(); c.skip()) {
            QStringList v;
            for (int i = 0; i < n; ++i)
                v << c.value(2 + i).toDecimal().toString(0);
            // All three places are filled in one call, so a percent sign inside a name is not
            // taken for another place.
            out << u"%1 %2 %3"_s.arg(c.value(0).toString().trimmed(),
                                     c.value(1).toString().trimmed(), v.join(u'/'));
        }
        return out;
    }
    QStringList chapterText(const QString& code)
    {
        return printedLines(session().openDatabase(clientDb(), tbl::OpenMode::Shared), code);
    }
    /// The screen the chain opened, closed again.
    static void closeOpenScreens()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* next = qobject_cast<lapform*>(w); next && next->isVisible())
                closeScreen(next);
    }
    int merlk(const QString& field)
    {
        // The field goes into the query as a column name, and the first row's value is the result.
        tbl::Cursor c = select(u"SELECT %1 FROM merlk"_s.arg(field));
        c.goTop();
        return int(c.value(0).toDecimal().toInt64());
    }
};

/// The tests of one screen whose chapter is `chapter`: `openScreen()` opens it and
/// `chapterText()` is what the chapter prints.
template <class Screen, int chapter> class OneScreenTest : public NotesScreenTest
{
protected:
    Screen* openScreen() { return NotesScreenTest::openScreen<Screen>(); }
    // Both names hide those of the base class, so the base versions have to be called with their
    // class name; chapter 31 is passed on as "31".
    QStringList chapterText() { return NotesScreenTest::chapterText(QString::number(chapter)); }
};

/*
 * Fills the open client's tables, types and clicks through the income screens, and reads back what
 * was stored or printed. A test usually prepares its data with the table writers, opens a screen,
 * drives a list page or the take-over dialog, and then compares answers, account rows, rules or
 * printed lines. The registered text programs outlive a single test, so they are set up anew
 * before it and cleared after it. The dialog helper only prepares its actions and must be called
 * before the click that opens the dialog.
 */
#pragma once

// The income-statement notes screens' tests: the general part's fixture (a started program
// with client 001, year 2023) with the income chapters registered and the helpers that
// drive lists, boxes and the take-over dialog.

#include "chapters/frame/answerpair.h"
#include "chapters/frame/pagelist.h"
#include "chapters/general/texts.h"
#include "chapters/income/incomelistpage.h"
#include "chapters/income/texts.h"
#include "general_fixture.h"
#include "goldentext.h"
#include "ledger/accounts/atfokszcore.h"
#include "ledger/ledgercell.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/tablegrid.h"
#include "printing/chapters.h"
#include "screenpdf.h"
#include "shell/menu.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

// Built on `NotesPdfOf`, so a test can also check the PDF through `notesPdfLines()`.
class IncomeScreenTest : public NotesPdfOf<GeneralTest>
{
protected:
    void SetUp() override
    {
        GeneralTest::SetUp();
        // Cleared before registering, so that programs left by an earlier test do not mix with the
        // two sets added here.
        printing::resetTextPrograms();
        chapters::registerGeneralTexts();
        chapters::registerIncomeTexts();
    }
    void TearDown() override
    {
        printing::resetTextPrograms();
        GeneralTest::TearDown();
    }

    template <class S> S* openScreen() { return activated(S::run()); }
    void eredmk(const tbl::Fields& values)
    {
        edit(QStringLiteral("eredmk"), [&](tbl::WorkArea& t) { t.replace(values); });
    }
    qint64 answer(const QString& field)
    {
        // The column name is joined into the statement, because a placeholder can stand only for a
        // value.
        tbl::Cursor c = select(QStringLiteral("SELECT ") + field + QStringLiteral(" FROM eredmk"));
        c.goTop();
        return c.value(0).toDecimal().toInt64();
    }
    void rows(const QString& table, const std::vector<tbl::Fields>& values)
    {
        // Rows are added to those already there, so repeated calls build up a table.
        edit(table, [&](tbl::WorkArea& t) {
            for (const tbl::Fields& r : values)
                t.append(r);
        });
    }
    void account(const QString& number, const QString& name, int itart, int ikov,
                 const QString& konyvel = QStringLiteral("1"))
    {
        rows(QStringLiteral("foksz"), {{{QStringLiteral("fokszam"), number},
                                        {QStringLiteral("foknev"), name},
                                        {QStringLiteral("konyvel"), konyvel},
                                        {QStringLiteral("itart"), itart},
                                        {QStringLiteral("ikov"), ikov}}});
    }
    /// Sets the current-year amount of income-statement line `kod` of the layout `table`.
    void line(const QString& table, const QString& kod, int amount)
    {
        // Only rows whose `kod` matches are changed. A code the layout lacks changes nothing and
        // raises no failure here.
        edit(table, [&](tbl::WorkArea& t) {
            t.replaceAll(
                QStringLiteral("targyev"), [&](const tbl::WorkArea&) { return tbl::Value(amount); },
                [&](const tbl::WorkArea& a) { return a.text(QStringLiteral("kod")) == kod; });
        });
    }
    ledger::RuleState rule(const QString& code)
    {
        return ledger::ruleState(session().openDatabase(clientDb()), code);
    }
    QStringList accountsOf(const QString& code)
    {
        tbl::Cursor c = select(QStringLiteral("SELECT mekod, tk, ossz FROM athoz WHERE atkod = ? "
                                              "ORDER BY mekod"),
                               {code});
        QStringList out;
        // A row with `mekod` 911, `tk` K and `ossz` 1500 becomes "911 K 1500". Ordering by `mekod`
        // keeps the result independent of the order of insertion.
        for (c.goTop(); !c.eof(); c.skip())
            out << c.value(0).toString().trimmed() + QLatin1Char(' ') +
                       c.value(1).toString().trimmed() + QLatin1Char(' ') +
                       QString::number(c.value(2).toDecimal().toInt64());
        return out;
    }
    // `n` counts from 1 and the tab bar from 0, so `tab(s, 1)` reads index 0.
    QString tab(lapform* s, int n) { return s->lp()->tabBar()->tabText(n - 1); }
    /// The take-over dialog, when it opens, gets `accounts` on side `side` and takes them
    /// over.
    void takeOverWith(const QString& accountNumber, const QString& side)
    {
        // The arguments are captured by value, since the dialog opens after this helper has
        // returned. Dialogs with another object name are left alone.
        dialogs.onOpen([accountNumber, side](QWidget* d) {
            if (d->objectName() != QStringLiteral("atfoksz"))
                return;
            d->findChild<InputBox*>(QStringLiteral("tk"))->setText(side);
            auto* tol = d->findChild<InputBox*>(QStringLiteral("tol"));
            tol->setFocus();
            tol->selectAll();
            // Typed and left with Tab, so the box goes through its key and focus handling before
            // the button is clicked.
            QTest::keyClicks(tol, accountNumber);
            QTest::keyClick(tol, Qt::Key_Tab);
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("felvesz")),
                              Qt::LeftButton);
        });
        dialogs.click(QStringLiteral("A - Értéket és kiszámolás módot  ÁTVESZ"));
    }
    /// "Felvesz" with the two account boxes of a list page, typed as the user types them:
    /// the from box first (leaving it proposes the same upper bound), then the to box.
    static void takeRange(income::IncomeListPage* p, const QString& from, const QString& to)
    {
        p->from->setFocus();
        p->from->selectAll();
        // Emptied even when `from` is empty, so an empty argument means a blank bound and not the
        // box's earlier content.
        QTest::keyClick(p->from, Qt::Key_Delete);
        if (!from.isEmpty())
            QTest::keyClicks(p->from, from);
        QTest::keyClick(p->from, Qt::Key_Tab);
        p->to->setFocus();
        p->to->selectAll();
        // Removes the bound proposed on leaving the first box; otherwise an empty `to` would keep
        // it.
        QTest::keyClick(p->to, Qt::Key_Delete);
        if (!to.isEmpty())
            QTest::keyClicks(p->to, to);
        QTest::mouseClick(p->take, Qt::LeftButton);
    }
    QStringList printed(const QString& nykod)
    {
        return printedLines(session().openDatabase(clientDb()), nykod);
    }
};

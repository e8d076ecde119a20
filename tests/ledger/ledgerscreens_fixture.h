#pragma once

// The ledger screens' tests start from a created client, as the client register's tests do,
// and drive the grids with keys.

#include "clients_fixture.h"
#include "platform/forms/optiongroup.h"
#include "platform/forms/tablegrid.h"
#include "shell/menu.h"
#include "shell/routines.h"
#include "shell/state.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

/// Client "001", year 2023 open in the run's state; its container opened on demand.
class LedgerScreens : public ClientsTest
{
protected:
    void SetUp() override
    {
        ClientsTest::SetUp();
        addClient(u"001"_s, u"Teszt Kft"_s);
        RunState& st = state();
        st.pvkod = u"001"_s;
        st.pev = 2023;
        st.pkonyv = makeYear(u"001"_s, 2023);
    }

    std::shared_ptr<tbl::Database> db()
    {
        return session().openDatabase(clientDatabasePath(state().pkonyv));
    }
    void append(const QString& table, const tbl::Fields& values)
    {
        tbl::DataSession s;
        s.use(db(), table, {}, tbl::OpenMode::Shared).append(values);
    }
    void account(const QString& number, const QString& konyvel, int nytart, int nykov, int itart,
                 int ikov)
    {
        append(u"foksz"_s, {{u"fokszam"_s, number},
                            {u"foknev"_s, u"Számla "_s + number},
                            {u"konyvel"_s, konyvel},
                            {u"nytart"_s, nytart},
                            {u"nykov"_s, nykov},
                            {u"itart"_s, itart},
                            {u"ikov"_s, ikov}});
    }
    /// One column of a table's rows in stored order.
    QStringList column(const QString& table, const QString& field, const QString& where = {},
                       const QList<tbl::Value>& params = {})
    {
        tbl::DataSession s;
        tbl::Cursor c =
            s.select(*db(),
                     u"SELECT "_s + field + u" FROM "_s + table +
                         (where.isEmpty() ? QString() : u" WHERE "_s + where) + u" ORDER BY _r"_s,
                     params);
        QStringList out;
        for (c.goTop(); !c.eof(); c.skip())
            out << c.value(0).toString();
        return out;
    }

    static void click(QWidget* w, const QString& button)
    {
        auto* b = w->findChild<QPushButton*>(button);
        ASSERT_NE(b, nullptr) << button.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }
    /// Types into a grid cell as the user does and presses Enter (which goes on to the next
    /// cell typed into), then `leaveKey`. A refused value keeps its cell open, with the focus.
    static void type(TableGrid* g, int row, int column, const QString& keys,
                     int leaveKey = Qt::Key_Right)
    {
        // A cell still open on a refused value takes the correction as it stands.
        if (!g->editing() || g->currentIndex() != g->model()->index(row, column)) {
            g->setFocus();
            g->setCurrentIndex(g->model()->index(row, column));
            QTest::keyClick(g, Qt::Key_F2);
        }
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : g->findChildren<QLineEdit*>())
            if (!e->isHidden())
                editor = e;
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, keys);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        if (!g->editing())
            g->setFocus();
        if (leaveKey)
            QTest::keyClick(g, Qt::Key(leaveKey));
        QCoreApplication::processEvents();
    }
    /// Clicks an option of an option group on its indicator, as the user does (a wide option
    /// takes a click on its text only).
    static void choose(QWidget* w, const QString& group, int option)
    {
        auto* g = w->findChild<vorlib::radio*>(group);
        ASSERT_NE(g, nullptr) << group.toStdString();
        QRadioButton* b = g->option(option);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    static QString cellText(TableGrid* g, int row, int column)
    {
        return g->model()->index(row, column).data().toString();
    }
};

// Deleting a row on real list pages, one of each screen family: Ctrl+Delete deletes the current
// row, asking nothing (as "Töröl" does where the page has one), the stored table and the total
// follow, and the line under the list says how.

#include "chapters/balance/k05merl2.h"
#include "chapters/frame/pagelist.h"
#include "chapters/general/k01alt1.h"
#include "chapters/income/k08ered1.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/tablegrid.h"
#include "screens_fixture.h"
#include "shell/openscreen.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

class RowDelete : public ScreensTest
{
public:
    /// `fn` on `table` of the open year, through a session of its own.
    static void edit(const QString& table, const std::function<void(tbl::WorkArea&)>& fn)
    {
        tbl::DataSession s;
        auto db = tbl::Database::open(containerPath(state().pkonyv), tbl::OpenMode::Shared);
        fn(s.use(db, table, table, tbl::OpenMode::Exclusive));
    }
};

/// A list page, the rows it is given and what is left of them after the first is deleted.
struct ListPage
{
    const char* name;
    std::function<lapform*()> open; ///< the screen, with the page in front
    int page;
    QString record; ///< the screen's record, with the answer showing the list
    tbl::Fields answer;
    int provisions; ///< the balance sheet's provisions, which the page needs
    QString table;  ///< the list's table (its grid's name)
    std::vector<tbl::Fields> rows;
    QString nameField;
    QStringList left; ///< the names left, as stored
    QString totalBox;
    int total;
};

void PrintTo(const ListPage& p, std::ostream* os)
{
    *os << p.name;
}

template <class Screen> std::function<lapform*()> screenAt()
{
    return [] { return static_cast<lapform*>(screens::shown(shell::openScreen<Screen>())); };
}

class EveryFamily : public RowDelete, public ::testing::WithParamInterface<ListPage>
{
};

TEST_P(EveryFamily, CtrlDeleteDeletesTheCurrentRowAndThePageSaysHow)
{
    const ListPage& c = GetParam();
    edit(c.record, [&](tbl::WorkArea& a) {
        a.goTop();
        if (a.eof())
            a.appendBlank();
        a.replace(c.answer);
    });
    edit(c.table, [&](tbl::WorkArea& a) {
        a.deleteAll();
        for (const tbl::Fields& r : c.rows)
            a.append(r);
    });
    edit(u"merlega"_s, [&](tbl::WorkArea& a) {
        a.scan([&](tbl::WorkArea& row) {
            if (row.text(u"kod"_s).trimmed() == u"62"_s)
                row.replace(u"targyev"_s, c.provisions);
            return true;
        });
    });
    DialogResponder r;
    QPointer<lapform> s = c.open();
    ASSERT_TRUE(s);
    s->setAktlap(c.page);
    ASSERT_EQ(s->aktlap(), c.page);
    TableGrid* g = s->findChild<TableGrid*>(c.table);
    ASSERT_TRUE(g && g->isVisible());
    auto* list = qobject_cast<chapters::PageList*>(g->parentWidget());
    ASSERT_TRUE(list);
    g->setFocus(Qt::TabFocusReason);
    g->setCurrentIndex(g->model()->index(0, 1));
    QTest::keyClick(g, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_TRUE(r.shown().empty()) << r.shown().front().lines.join(u' ').toStdString();
    QStringList names;
    tbl::WorkArea& a = g->gridModel()->area();
    for (a.goTop(); !a.eof(); a.skip())
        names << a.text(c.nameField).trimmed();
    EXPECT_EQ(names, c.left);
    auto* total = list->parentWidget()->findChild<AmountBox*>(c.totalBox);
    ASSERT_TRUE(total);
    EXPECT_EQ(total->amount(), tbl::Decimal(c.total));
    EXPECT_EQ(QApplication::focusWidget(), g);
    auto* hint = list->findChild<QLabel*>(u"sortorles"_s);
    ASSERT_TRUE(hint);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), u"Ctrl+Del   -   Aktuális sor törlése"_s);
    EXPECT_EQ(r.unexpected(), 0);
    delete s.data();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, EveryFamily,
    ::testing::Values(
        // Balance-sheet notes screen 2, page 7: the provisions, which have no "Töröl".
        ListPage{"BalanceProvisions",
                 screenAt<balance::k05merl2>(),
                 7,
                 u"merlk"_s,
                 {{u"celtart"_s, 2}},
                 150,
                 u"celtart"_s,
                 {{{u"tkod"_s, u"56001"_s}, {u"jogcim"_s, u"Garancia"_s}, {u"osszeg"_s, 100}},
                  {{u"tkod"_s, u"56002"_s}, {u"jogcim"_s, u"Per"_s}, {u"osszeg"_s, 50}}},
                 u"jogcim"_s,
                 {u"Per"_s},
                 u"total_celtart_osszeg"_s,
                 50},
        // Income notes screen 1, page 3: the revenue list, whose "Töröl" does the same.
        ListPage{"IncomeRevenue",
                 screenAt<income::k08ered1>(),
                 3,
                 u"eredmk"_s,
                 {{u"tev"_s, 2}},
                 0,
                 u"tevbev"_s,
                 {{{u"tkod"_s, u"83001"_s}, {u"nev"_s, u"Első"_s}, {u"osszeg"_s, 100}},
                  {{u"tkod"_s, u"83002"_s}, {u"nev"_s, u"Második"_s}, {u"osszeg"_s, 200}}},
                 u"nev"_s,
                 {u"Második"_s},
                 u"szammez1"_s,
                 200},
        // General part, screen 1, page 7: the auditor's fees.
        ListPage{"GeneralFees",
                 screenAt<general::k01alt1>(),
                 7,
                 u"bemutat"_s,
                 {{u"kedij2"_s, 1}, {u"kedij"_s, 1}},
                 0,
                 u"konyvdij"_s,
                 {{{u"nev"_s, u"Könyvvizsgálat"_s}, {u"dij"_s, 300}},
                  {{u"nev"_s, u"Adótanácsadás"_s}, {u"dij"_s, 100}}},
                 u"nev"_s,
                 {u"Adótanácsadás"_s},
                 u"konyvdij_osszesen"_s,
                 100}),
    [](const ::testing::TestParamInfo<ListPage>& info) { return std::string(info.param.name); });

} // namespace

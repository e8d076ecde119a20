// What the user typed is kept however the screen is left: each row types into one box or grid
// cell of a real screen and, without leaving it, uses a button, Esc, the close box or a page
// turn; then the client's tables must hold what was typed.
//
// A row is a screen (how it opens, on the client every row shares), where the typing goes, the
// action, and where the value is stored. A chapter or document screen joins as rows of its own:
// an opener built on shell::openScreen<Screen>(), a `typeInto` of one of its record boxes (or
// `typeInCell` of one of its lists), the actions below, and `stored` of the table the box is
// bound to; its library goes into this folder's CMakeLists.

#include "ledger/invoices/atvevbel.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/tablegrid.h"
#include "screens_fixture.h"
#include "statements/kmerleg.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

class TypingKept;

/// One way of leaving what was typed, and where it must then be found.
struct Row
{
    const char* name;
    std::function<QWidget*()> open;           ///< the screen, shown and active
    std::function<void(QWidget*)> type;       ///< types the value and stays in its box or cell
    std::function<void(QWidget*)> act;        ///< the button, key, close box or page turn
    std::function<QString(TypingKept&)> read; ///< the stored value, the screen closed
    QString expected;
    QString answer = {}; ///< the button that answers what the way out asks (if it asks)
};

class TypingKept : public ScreensTest, public ::testing::WithParamInterface<Row>
{
public:
    /// A value of the client's container: `field` of the row `where` selects (the first).
    QString stored(const QString& table, const QString& field, const QString& where = {},
                   const QList<tbl::Value>& params = {}) const
    {
        tbl::DataSession s;
        auto db = tbl::Database::open(containerPath(m_year), tbl::OpenMode::Shared);
        tbl::Cursor c = s.select(*db,
                                 u"SELECT %1 FROM %2"_s.arg(field, table) +
                                     (where.isEmpty() ? QString() : u" WHERE "_s + where),
                                 params);
        c.goTop();
        return c.eof() ? QString() : c.value(field).toString();
    }
    QString registered(const QString& field) const { return cegField(u"001"_s, field).toString(); }
};

// --- the screens ---

using screens::clientForm;
using screens::shown;

std::function<QWidget*()> coverSheet(int page)
{
    return [page] { return screens::coverSheet(page); };
}

QWidget* balanceSheet()
{
    return shown(kmerleg::run());
}

QWidget* customerInvoices()
{
    return shown(atvevbel::run(ledger::InvoiceSide::Customers));
}

// --- the typing: into a box, or into a grid cell's editor ---

std::function<void(QWidget*)> typeInto(const QString& box, const QString& keys)
{
    return [box, keys](QWidget* s) {
        auto* b = s->findChild<InputBox*>(box);
        ASSERT_NE(b, nullptr) << box.toStdString();
        b->setFocus(Qt::OtherFocusReason);
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Delete);
        QTest::keyClicks(b, keys);
        ASSERT_TRUE(b->hasFocus());
    };
}

/// Types `keys` over a box holding `initial` from `position` on, short of its end: a box typed
/// full would move on by itself.
std::function<void(QWidget*)> overtype(const QString& box, const QString& initial, int position,
                                       const QString& keys)
{
    return [=](QWidget* s) {
        auto* b = s->findChild<InputBox*>(box);
        ASSERT_NE(b, nullptr) << box.toStdString();
        b->setFocus(Qt::OtherFocusReason);
        b->setValue(initial);
        b->setCursorPosition(position);
        QTest::keyClicks(b, keys);
        ASSERT_TRUE(b->hasFocus());
        ASSERT_TRUE(b->isModified());
    };
}

/// Types into the cell of the grid `grid`: the row whose `field` column holds `key` (the first
/// row when `key` is empty), the column of `field`.
std::function<void(QWidget*)> typeInCell(const QString& grid, const QString& keyField,
                                         const QString& key, const QString& field,
                                         const QString& keys)
{
    return [=](QWidget* s) {
        auto* g = s->findChild<TableGrid*>(grid);
        ASSERT_NE(g, nullptr) << grid.toStdString();
        TableGridModel* m = g->gridModel();
        int row = 0;
        if (!key.isEmpty()) {
            row = -1;
            for (int r = 0; r < m->rowCount() && row < 0; ++r) {
                m->goToRow(r);
                if (m->area().text(keyField) == key)
                    row = r;
            }
        }
        ASSERT_GE(row, 0) << key.toStdString();
        g->setFocus();
        g->setCurrentIndex(m->index(row, m->columnOf(field)));
        QTest::keyClick(g, Qt::Key_F2);
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : g->findChildren<QLineEdit*>())
            if (!e->isHidden())
                editor = e;
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, keys);
        ASSERT_TRUE(g->editing());
    };
}

// --- the actions ---

std::function<void(QWidget*)> click(const QString& button)
{
    return [button](QWidget* s) {
        auto* b = s->findChild<QPushButton*>(button);
        ASSERT_NE(b, nullptr) << button.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    };
}

void escape(QWidget* s)
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : s, Qt::Key_Escape);
}

void closeBox(QWidget* s)
{
    s->close();
}

std::function<void(QWidget*)> tabClick(int page)
{
    return [page](QWidget* s) {
        QTabBar* bar = s->findChild<QTabWidget*>(u"lp"_s)->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page - 1).center());
        ASSERT_EQ(bar->currentIndex(), page - 1);
    };
}

void ctrlTab(QWidget* s)
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : s, Qt::Key_Tab, Qt::ControlModifier);
}

/// The action, then the rest of the way out when the screen is still open.
std::function<void(QWidget*)> andClose(std::function<void(QWidget*)> first)
{
    return [first](QWidget* s) {
        QPointer<QWidget> alive(s);
        first(s);
        QCoreApplication::processEvents();
        if (alive)
            alive->close();
    };
}

// --- where the values are ---

std::function<QString(TypingKept&)> obradat(const QString& field)
{
    return [field](TypingKept& t) { return t.stored(u"obradat"_s, field).trimmed(); };
}

std::function<QString(TypingKept&)> balanceAmount(const QString& code)
{
    return [code](TypingKept& t) {
        return t.stored(u"merlega"_s, u"targyev"_s, u"mkod = ?"_s, {code});
    };
}

std::function<QString(TypingKept&)> customerName()
{
    return [](TypingKept& t) { return t.stored(u"vevbel"_s, u"vsznev"_s); };
}

std::function<QString(TypingKept&)> printDate()
{
    return [](TypingKept&) { return state().nydat.toString(u"yyyy.MM.dd"_s); };
}

std::function<QString(TypingKept&)> registerField(const QString& field)
{
    return [field](TypingKept& t) { return t.registered(field); };
}

std::vector<Row> rows()
{
    const QString web = u"www.teszt.hu"_s;
    const auto resolution = typeInto(u"a29"_s, u"2/2025"_s);
    const auto website = typeInto(u"a3902"_s, web);
    const auto amount = typeInCell(u"merlega"_s, u"mkod"_s, u"005"_s, u"targyev"_s, u"1234"_s);
    const auto customer = typeInCell(u"grid"_s, {}, {}, u"vsznev"_s, u"Alfa Kft"_s);
    return {
        // The cover sheet: its boxes, its buttons, its page turns.
        {"CoverKilepes", coverSheet(5), resolution, click(u"ki"_s), obradat(u"a29"_s), u"2/2025"_s},
        {"CoverEsc", coverSheet(5), resolution, escape, obradat(u"a29"_s), u"2/2025"_s},
        {"CoverCloseBox", coverSheet(5), resolution, closeBox, obradat(u"a29"_s), u"2/2025"_s},
        {"CoverKeszLapoz", coverSheet(8), website, andClose(click(u"Command1"_s)),
         obradat(u"a3902"_s), web},
        {"CoverNincsKeszLapoz", coverSheet(8), website, andClose(click(u"Command2"_s)),
         obradat(u"a3902"_s), web},
        {"CoverEllenorzes", coverSheet(8), website, andClose(click(u"ellenorzes"_s)),
         obradat(u"a3902"_s), web},
        {"CoverTabClick", coverSheet(8), website, andClose(tabClick(9)), obradat(u"a3902"_s), web},
        {"CoverCtrlTab", coverSheet(8), website, andClose(ctrlTab), obradat(u"a3902"_s), web},
        // A statement: an amount cell being edited (leaving the sheet out of balance, which the
        // way out warns of), and the print-date box.
        {"BalanceKilepes", balanceSheet, amount, click(u"Kilep1"_s), balanceAmount(u"005"_s),
         u"1234"_s, u"Kilépés"_s},
        {"BalanceEsc", balanceSheet, amount, escape, balanceAmount(u"005"_s), u"1234"_s,
         u"Kilépés"_s},
        {"BalanceCloseBox", balanceSheet, amount, closeBox, balanceAmount(u"005"_s), u"1234"_s,
         u"Kilépés"_s},
        {"BalancePrintDateKilepes", balanceSheet, overtype(u"nydat"_s, u"2024.01.15"_s, 5, u"03"_s),
         click(u"Kilep1"_s), printDate(), u"2024.03.15"_s},
        // An invoice list's cell (Esc there gives the cell its stored value back).
        {"InvoicesKilepes", customerInvoices, customer, click(u"kilep"_s), customerName(),
         u"Alfa Kft"_s},
        {"InvoicesCloseBox", customerInvoices, customer, closeBox, customerName(), u"Alfa Kft"_s},
        // The client form stores on "Mentés" only; leaving it drops what was typed.
        {"ClientFormMentes", clientForm, typeInto(u"vnev"_s, u"Uj Nev Kft"_s), click(u"ment"_s),
         registerField(u"vnev"_s), u"Uj Nev Kft"_s},
    };
}

TEST_P(TypingKept, TheValueBeingTypedIsStored)
{
    const Row& row = GetParam();
    DialogResponder r; // unless the row answers, with the answer focused on opening
    QPointer<QWidget> s = row.open();
    ASSERT_TRUE(s);
    row.type(s);
    if (HasFatalFailure())
        return;
    if (!row.answer.isEmpty())
        r.click(row.answer);
    row.act(s);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(s) << "the screen is still open";
    if (s)
        delete s.data();
    EXPECT_EQ(row.read(*this), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Screens, TypingKept, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return std::string(info.param.name);
                         });

} // namespace

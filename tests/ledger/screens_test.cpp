// The ledger screens driven with keys on a created client: the account table, the account
// picker, the take-over dialog and a ledger-bound cell, and the recompute from the menu.

#include "bookkeeping_fixture.h"
#include "clients_fixture.h"
#include "ledger/accounts/atfoksz.h"
#include "ledger/accounts/atfokszcore.h"
#include "ledger/accounts/fokszkep.h"
#include "ledger/accounts/fokszkepcore.h"
#include "ledger/accounts/gyfoksz.h"
#include "ledger/cellcode.h"
#include "ledger/fokfriss.h"
#include "ledger/ledgercell.h"
#include "ledger/rules.h"
#include "ledger/screens.h"
#include "ledgerscreens_fixture.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/tablegrid.h"
#include "platform/forms/tablepicker.h"
#include "shell/menu.h"
#include "shell/routines.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QTest>

using namespace Qt::StringLiterals;
using tbl::Decimal;

namespace {

/// Every column's caption shows whole at the screen's size.
void expectCaptionsFit(TableGrid* g)
{
    QHeaderView* h = g->horizontalHeader();
    const int margins = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    for (int c = 0; c < g->model()->columnCount(); ++c) {
        const QString caption = g->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_GE(h->sectionSize(c), h->fontMetrics().horizontalAdvance(caption) + margins)
            << caption.toStdString();
    }
}

// --- the account table -------------------------------------------------------------------

TEST_F(LedgerScreens, ManualEditingKeepsToTheKindCodesAndAppendsRowsFromTheLastOne)
{
    DialogResponder r;
    QPointer<fokszkep> s = fokszkep::run();
    ASSERT_TRUE(s);
    EXPECT_TRUE(state().menutilt);
    TableGrid* g = s->grid();
    // An empty table shows one blank row, read-only until the manual edit is confirmed.
    ASSERT_EQ(g->model()->rowCount(), 1);
    EXPECT_FALSE(g->model()->flags(g->model()->index(0, 0)) & Qt::ItemIsEditable);
    r.answer(Qt::Key_N);
    click(s, u"kezi"_s);
    EXPECT_FALSE(s->editable());
    r.answer(Qt::Key_I);
    click(s, u"kezi"_s);
    ASSERT_TRUE(s->editable());
    ASSERT_EQ(r.shown().back().lines.value(2),
              u"Ennek ellenére szeretné a táblázatot módosítani, kitölteni?"_s);

    // Leaving the number of an account without a kind makes it postable; letters never enter.
    type(g, 0, 0, u"38a1"_s);
    EXPECT_EQ(column(u"foksz"_s, u"fokszam"_s), QStringList{u"381"_s});
    EXPECT_EQ(column(u"foksz"_s, u"konyvel"_s), QStringList{u"1"_s});

    // Only "1" and "2": anything else is refused with its message and the cursor stays.
    r.clearShown();
    r.answer(Qt::Key_Return);
    type(g, 0, 6, u"3"_s, 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines.value(0), QString::fromUtf8(ledger::kKonyvelOnly));
    EXPECT_EQ(column(u"foksz"_s, u"konyvel"_s), QStringList{u"1"_s});
    EXPECT_EQ(g->currentIndex().row(), 0);
    EXPECT_EQ(g->currentIndex().column(), 6);
    type(g, 0, 6, u"2"_s, 0);
    EXPECT_EQ(column(u"foksz"_s, u"konyvel"_s), QStringList{u"2"_s});

    // Down on the last row appends a blank row; Enter on the kind of the last row a summary row.
    g->setCurrentIndex(g->model()->index(0, 1));
    QTest::keyClick(g, Qt::Key_Down);
    ASSERT_EQ(g->model()->rowCount(), 2);
    EXPECT_EQ(g->currentIndex().row(), 1);
    g->setCurrentIndex(g->model()->index(1, 6));
    QTest::keyClick(g, Qt::Key_Return);
    ASSERT_EQ(g->model()->rowCount(), 3);
    EXPECT_EQ(column(u"foksz"_s, u"konyvel"_s), (QStringList{u"2"_s, {}, u"2"_s}));

    // Closing drops the rows without an account number and unlocks the menu.
    click(s, u"kilep"_s);
    QCoreApplication::processEvents();
    EXPECT_FALSE(s);
    EXPECT_EQ(column(u"foksz"_s, u"fokszam"_s), QStringList{u"381"_s});
    EXPECT_FALSE(state().menutilt);
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(LedgerScreens, OrdersDivisionByThousandAndClearing)
{
    account(u"39"_s, u"1"_s, 1400, 500, 499, -500);
    account(u"381"_s, u"1"_s, 1500, 0, 0, 0);
    account(u"38"_s, u"2"_s, 2900, 0, 0, 0);
    DialogResponder r;
    QPointer<fokszkep> s = fokszkep::run();
    ASSERT_TRUE(s);
    TableGrid* g = s->grid();
    const auto shownNumbers = [&] {
        QStringList out;
        for (int row = 0; row < g->model()->rowCount(); ++row)
            out << cellText(g, row, 0);
        return out;
    };
    EXPECT_EQ(shownNumbers(), (QStringList{u"38"_s, u"381"_s, u"39"_s}));
    expectCaptionsFit(g);
    click(s, u"felvitelszerint"_s);
    EXPECT_EQ(shownNumbers(), (QStringList{u"39"_s, u"381"_s, u"38"_s}));
    click(s, u"szamszerint"_s);
    EXPECT_EQ(shownNumbers(), (QStringList{u"38"_s, u"381"_s, u"39"_s}));

    // Forints to thousands, half away from zero; the grid shows the new amounts at once.
    r.answer(Qt::Key_I);
    click(s, u"osztas"_s);
    EXPECT_EQ(column(u"foksz"_s, u"nytart"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(column(u"foksz"_s, u"nykov"_s), (QStringList{u"1"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(column(u"foksz"_s, u"itart"_s).value(0), u"0"_s);
    EXPECT_EQ(column(u"foksz"_s, u"ikov"_s).value(0), u"-1"_s);
    EXPECT_EQ(cellText(g, 0, 2), u"3"_s);

    // "Nem" keeps the table; "Igen" leaves one blank row, which goes when the screen closes.
    r.answer(Qt::Key_N);
    click(s, u"torles"_s);
    EXPECT_EQ(column(u"foksz"_s, u"fokszam"_s).size(), 3);
    r.answer(Qt::Key_I);
    click(s, u"torles"_s);
    EXPECT_EQ(column(u"foksz"_s, u"fokszam"_s), QStringList{QString()});
    EXPECT_EQ(g->model()->rowCount(), 1);
    // The window closed otherwise than by "Kilépés" is tidied as well.
    s->close();
    EXPECT_TRUE(column(u"foksz"_s, u"fokszam"_s).isEmpty());
    EXPECT_FALSE(state().menutilt);
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(LedgerScreens, BookkeepingTakeOverLeavesTheTableReadOnly)
{
    {
        tbl::DataSession s;
        tbl::WorkArea& ceg = s.use(programDb(), u"ceg"_s, {}, tbl::OpenMode::Shared);
        ceg.goTop();
        ceg.replace({{u"ktip"_s, 1}, {u"nyn"_s, u"1"_s}});
    }
    state().atkonyv = folder.path() + u"konyv/"_s;
    QDir().mkpath(state().atkonyv);
    writeBookkeeping(state().atkonyv, DbfWriter::Layout::Dos,
                     {{u"38"_s, u"Pénztár"_s, u"2"_s, u"1"_s},
                      {u"381"_s, u"Házipénztár"_s, u"1"_s, u"2"_s, u"1400"_s}},
                     {{u"1"_s, u"381"_s, u"T"_s, u"100"_s}});
    DialogResponder r;
    QPointer<fokszkep> s = fokszkep::run();
    ASSERT_TRUE(s);
    r.answer(Qt::Key_Return);
    click(s, u"atvetel"_s);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines.value(0),
              u"A táblázat módosításához lépjen ki az ablakból, majd lépjen vissza!"_s);
    TableGrid* g = s->grid();
    ASSERT_EQ(g->model()->rowCount(), 2);
    EXPECT_EQ(cellText(g, 1, 0), u"381"_s);
    EXPECT_EQ(cellText(g, 1, 2), u"2"_s);
    EXPECT_EQ(g->model()->headerData(0, Qt::Horizontal).toString(), u"Főkönyvi számlák"_s);
    EXPECT_EQ(g->model()->headerData(2, Qt::Horizontal).toString(), u"Nyitó T"_s);
    expectCaptionsFit(g);
    // Read-only, and the manual edit stays off until the screen is opened again.
    EXPECT_FALSE(g->model()->flags(g->model()->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(s->findChild<QPushButton*>(u"kezi"_s)->isEnabled());
    click(s, u"kilep"_s);
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(LedgerScreens, OpeningJournalCodeIsWrittenToTheRegister)
{
    QPointer<fokszkep> s = fokszkep::run();
    ASSERT_TRUE(s);
    s->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    auto* nyn = s->findChild<InputBox*>(u"nyn"_s);
    ASSERT_NE(nyn, nullptr);
    nyn->setFocus();
    QTest::keyClicks(nyn, u"7"_s);
    QTest::keyClick(nyn, Qt::Key_Tab);
    EXPECT_EQ(cegField(u"001"_s, u"nyn"_s).toString(), u"7"_s);
    click(s, u"kilep"_s);
}

// --- the account picker -------------------------------------------------------------------

class AccountPicker : public LedgerScreens
{
protected:
    void SetUp() override
    {
        LedgerScreens::SetUp();
        for (const char* n : {"39", "381", "38", "382", "41"})
            account(QString::fromLatin1(n), n == std::string("38") ? u"2"_s : u"1"_s, 0, 0, 0, 0);
    }
    tbl::WorkArea& foksz() { return m_session.use(db(), u"foksz"_s, {}, tbl::OpenMode::Shared); }
    static QString current(gyfoksz& p)
    {
        return p.picker()->model()->index(p.picker()->currentRow(), 0).data().toString();
    }
    tbl::DataSession m_session;
};

TEST_F(AccountPicker, StartTextPositionsOnTheAccountOrTheNextHigherOne)
{
    struct Case
    {
        const char* start;
        const char* expected;
    } cases[] = {
        {"", "38"},         // blank: the first account
        {"381", "381"},     // the account itself
        {"3", "38"},        // the beginning of several numbers: the lowest of them
        {"380", "381"},     // no such account: the next higher number
        {"99999999", "41"}, // past the last number: the last account
    };
    tbl::WorkArea& f = foksz();
    for (const Case& c : cases) {
        gyfoksz p(f, QString::fromLatin1(c.start));
        EXPECT_EQ(current(p), QString::fromLatin1(c.expected)) << c.start;
        EXPECT_EQ(f.text(u"fokszam"_s), QString::fromLatin1(c.expected)) << c.start;
    }
}

TEST_F(AccountPicker, KeysSearchAndChoose)
{
    tbl::WorkArea& f = foksz();
    gyfoksz p(f, {});
    p.show();
    QLineEdit* box = p.picker()->box();
    TableGrid* grid = p.picker()->grid();
    // A digit typed in the list starts a search with it; "0" and "." do nothing.
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_0);
    EXPECT_EQ(current(p), u"38"_s);
    QTest::keyClick(grid, Qt::Key_4);
    EXPECT_EQ(box->text(), u"4"_s);
    EXPECT_EQ(current(p), u"41"_s);
    // Up in the box steps back, puts the number into the box and goes on in the list.
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(current(p), u"39"_s);
    EXPECT_EQ(box->text(), u"39"_s);
    // Enter chooses: the table stands on the account.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(p.answer(), 13);
    EXPECT_EQ(f.text(u"fokszam"_s), u"39"_s);
}

TEST_F(AccountPicker, ModalAnswersAndTheEmptyTable)
{
    DialogResponder r;
    tbl::WorkArea& f = foksz();
    // Enter after a start past the end chooses the last account.
    r.answer(Qt::Key_Return);
    EXPECT_EQ(gyfoksz::run(f, u"9"_s), 13);
    EXPECT_EQ(state().billkod, 13);
    EXPECT_EQ(f.text(u"fokszam"_s), u"41"_s);
    r.answer(Qt::Key_Escape);
    EXPECT_EQ(gyfoksz::run(f, u"38"_s), 27);
    EXPECT_EQ(f.order(), u"fszam"_s);

    f.deleteAll();
    r.clearShown();
    r.answer(Qt::Key_Return);
    EXPECT_EQ(gyfoksz::run(f, {}), 27);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines.value(0), u"Nincs főkönyvi szám megadva!"_s);
    EXPECT_EQ(r.unexpected(), 0);
}

// --- the take-over dialog and a ledger-bound cell ----------------------------------------

/// A chapter list as a chapter screen shows it: rows of `celtart` with a bound amount column.
class BoundCells : public LedgerScreens
{
protected:
    void SetUp() override
    {
        LedgerScreens::SetUp();
        account(u"38"_s, u"2"_s, 0, 0, 100, 0);
        account(u"381"_s, u"1"_s, 0, 0, 10, 3);
        account(u"382"_s, u"1"_s, 0, 0, 5, 1);
        account(u"39"_s, u"1"_s, 0, 0, 50, 0);
        append(u"celtart"_s, {{u"tkod"_s, u"56001"_s}});
        append(u"celtart"_s, {{u"tkod"_s, u"56002"_s}});
    }
    void openList()
    {
        m_session = std::make_unique<tbl::DataSession>();
        tbl::WorkArea& t = m_session->use(db(), u"celtart"_s, {}, tbl::OpenMode::Shared);
        t.setOrder(u"tkod"_s);
        m_form = std::make_unique<QWidget>();
        m_grid = new TableGrid(m_form.get());
        m_model = new TableGridModel(t,
                                     {GridColumn::ofField(u"tkod"_s, u"Kód"_s),
                                      GridColumn::ofField(u"osszeg"_s, u"Összeg"_s).editing()},
                                     m_grid);
        m_grid->setGridModel(m_model);
        m_cells = new ledger::LedgerCells(m_grid, db(), u"tkod"_s, m_form.get());
        m_cells->bind(u"osszeg"_s, u"2"_s);
        m_model->setRowStyle(m_cells->styled());
        m_form->show();
        m_grid->setFocus();
    }
    void closeList()
    {
        m_form.reset();
        m_session.reset();
    }
    void pressF1(int row)
    {
        m_grid->setCurrentIndex(m_model->index(row, 1));
        QTest::keyClick(m_grid, Qt::Key_F1);
        QCoreApplication::processEvents();
    }
    Decimal amount(const QString& tkod)
    {
        return Decimal::parse(column(u"celtart"_s, u"osszeg"_s, u"tkod = ?"_s, {tkod}).value(0))
            .value_or(Decimal(-999));
    }
    /// Fills the dialog's account fields and presses "Felvesz".
    static void add(QWidget* dialog, const QString& side, const QString& from, const QString& to)
    {
        auto* tk = dialog->findChild<InputBox*>(u"tk"_s);
        auto* tol = dialog->findChild<InputBox*>(u"tol"_s);
        auto* ig = dialog->findChild<InputBox*>(u"ig"_s);
        tk->setText(side);
        tol->setFocus();
        tol->selectAll();
        QTest::keyClicks(tol, from);
        QTest::keyClick(tol, Qt::Key_Tab); // the to-account follows
        if (to != from) {
            ig->selectAll();
            QTest::keyClicks(ig, to);
        }
        QTest::mouseClick(dialog->findChild<QPushButton*>(u"felvesz"_s), Qt::LeftButton);
    }
    static QString total(QWidget* dialog)
    {
        return dialog->findChild<QLabel*>(u"osszesen"_s)->text();
    }

    std::unique_ptr<tbl::DataSession> m_session;
    std::unique_ptr<QWidget> m_form;
    TableGrid* m_grid = nullptr;
    TableGridModel* m_model = nullptr;
    ledger::LedgerCells* m_cells = nullptr;
};

TEST_F(BoundCells, RangeTakenOverShowsInTheCellAndFollowsTheRecompute)
{
    openList();
    DialogResponder r;
    QStringList seen;
    r.onOpen([&](QWidget* d) {
        if (d->objectName() != u"atfoksz")
            return;
        EXPECT_EQ(d->findChild<QLabel*>(u"fejlec"_s)->text(),
                  u"Egyenleg átvétele főkönyvi számlákról"_s);
        // 38 to 389: the postable accounts 381 and 382; the summary 38 and 39 stay out.
        add(d, u"T"_s, u"38"_s, u"389"_s);
        seen << total(d);
        // 39 on the credit side alone: -50.
        add(d, u"K"_s, u"39"_s, u"39"_s);
        seen << total(d);
    });
    r.click(u"A - Értéket és kiszámolás módot  ÁTVESZ"_s);
    pressF1(0);
    EXPECT_EQ(seen, (QStringList{u"11"_s, u"-39"_s}));
    EXPECT_EQ(column(u"athoz"_s, u"sszam"_s), (QStringList{u"381"_s, u"382"_s, u"39"_s}));
    EXPECT_EQ(column(u"athoz"_s, u"tk"_s), (QStringList{u"T"_s, u"T"_s, u"K"_s}));
    // The rule is on, the cell holds its sum and is drawn as bound; the other row is not.
    const ledger::RuleState rule = ledger::ruleState(db(), u"560012"_s);
    EXPECT_TRUE(rule.ath);
    EXPECT_EQ(rule.osszeg, Decimal(-39));
    EXPECT_EQ(amount(u"56001"_s), Decimal(-39));
    EXPECT_TRUE(m_cells->isBound(0, 1));
    EXPECT_FALSE(m_cells->isBound(1, 1));
    EXPECT_EQ(m_model->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), ledger::boundColour());
    EXPECT_EQ(m_model->index(0, 1).data().toString(), u"-39"_s);

    // New balances reach the cell with the recompute from the menu.
    closeList();
    {
        tbl::DataSession s;
        tbl::WorkArea& f = s.use(db(), u"foksz"_s, {}, tbl::OpenMode::Shared);
        f.setOrder(u"fszam"_s);
        ASSERT_TRUE(f.seek(u"381"_s));
        f.replace(u"itart"_s, Decimal(60));
    }
    registerLedgerScreens();
    r.clearShown();
    r.answer(Qt::Key_Return);
    menu::screen(u"fokfriss"_s)();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines.value(0), u"Az adatok újraszámolása kész!"_s);
    EXPECT_EQ(amount(u"56001"_s), Decimal(57 + 4 - 50));
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(BoundCells, DialogRefusalsAndLeavingWithoutTakingOver)
{
    openList();
    DialogResponder r;
    QStringList totals;
    r.onOpen([&](QWidget* d) {
        if (d->objectName() != u"atfoksz")
            return;
        add(d, u"T"_s, {}, {});           // "Adja meg a főkönyvi számot!"
        add(d, u"T"_s, u"37"_s, u"37"_s); // "Ilyen főkönyvi szám nincs!"
        add(d, u"T"_s, u"39"_s, u"38"_s); // backwards: nothing, no message
        totals << total(d);
        add(d, u"T"_s, u"38"_s, u"38"_s); // a summary account named alone is taken
        totals << total(d);
        QTest::mouseClick(d->findChild<QPushButton*>(u"sortorol"_s), Qt::LeftButton);
        totals << total(d);
        QTest::mouseClick(d->findChild<QPushButton*>(u"sortorol"_s), Qt::LeftButton);
    });
    r.answer(Qt::Key_Return).answer(Qt::Key_Return).answer(Qt::Key_Return).click(u"Kilépés"_s);
    pressF1(1);
    QStringList messages;
    for (const ShownDialog& d : r.shown())
        if (d.name != u"atfoksz")
            messages << d.lines.join(u'|');
    EXPECT_EQ(messages,
              (QStringList{u"|Adja meg a főkönyvi számot!"_s, u"|Ilyen főkönyvi szám nincs!"_s,
                           u"Álljon rá a táblázatban a törlendő sorra!|"_s}));
    EXPECT_EQ(totals, (QStringList{u"0"_s, u"100"_s, u"0"_s}));
    // Left with "Kilépés": the rule exists, off with sum 0, and the cell is as it was.
    const ledger::RuleState rule = ledger::ruleState(db(), u"560022"_s);
    EXPECT_TRUE(rule.exists);
    EXPECT_FALSE(rule.ath);
    EXPECT_EQ(rule.te, u"E"_s);
    EXPECT_EQ(amount(u"56002"_s), Decimal(0));
    EXPECT_FALSE(m_cells->isBound(1, 1));
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(BoundCells, KeysOfTheDialogPickAnAccountAndTakeOver)
{
    {
        tbl::DataSession s;
        tbl::WorkArea& f = s.use(db(), u"foksz"_s, {}, tbl::OpenMode::Shared);
        f.setOrder(u"fszam"_s);
        ASSERT_TRUE(f.seek(u"381"_s));
        f.replace({{u"nytart"_s, Decimal(20)}, {u"nykov"_s, Decimal(120)}});
    }
    openList();
    DialogResponder r;
    QStringList fields;
    r.onOpen([&](QWidget* d) {
        if (d->objectName() != u"atfoksz")
            return;
        EXPECT_EQ(d->findChild<QLabel*>(u"fejlec"_s)->text(),
                  u"Nyitó átvétele főkönyvi számlákról"_s);
        // F1 in the from-account: the picker, started at "381"; its choice fills both fields.
        auto* tol = d->findChild<InputBox*>(u"tol"_s);
        tol->setFocus();
        QTest::keyClicks(tol, u"381"_s);
        QTest::keyClick(tol, Qt::Key_F1);
        fields << tol->text() << d->findChild<InputBox*>(u"ig"_s)->text();
        QTest::mouseClick(d->findChild<QPushButton*>(u"felvesz"_s), Qt::LeftButton);
        // "a" in the side field takes the total over and closes the dialog.
        QTest::keyClick(d->findChild<InputBox*>(u"tk"_s), Qt::Key_A);
    });
    r.answer(Qt::Key_Return); // the picker: Enter chooses
    ledger::LedgerCells opening(m_grid, db(), u"tkod"_s);
    opening.bind(u"osszeg"_s, u"2"_s, u"N"_s);
    m_grid->setCurrentIndex(m_model->index(1, 1));
    EXPECT_TRUE(opening.openTakeOver(1, 1));
    EXPECT_EQ(fields, (QStringList{u"381"_s, u"381"_s}));
    EXPECT_EQ(column(u"athoz"_s, u"sszam"_s), QStringList{u"381"_s});
    const ledger::RuleState rule = ledger::ruleState(db(), u"560022"_s);
    EXPECT_TRUE(rule.ath);
    EXPECT_EQ(rule.te, u"N"_s);
    EXPECT_EQ(amount(u"56002"_s), Decimal(-100)); // opening debit 20, credit 120
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(BoundCells, OneRecordFieldTakesItsSumAndKeepsItAgainstATypedValue)
{
    QWidget form;
    auto* box = new AmountBox(10, 0, &form);
    std::vector<Decimal> stored;
    ledger::LedgerField field(box, db(), QString::fromLatin1(ledger::kCodeMerlkKul),
                              [&](Decimal v) { stored.push_back(v); });
    form.show();
    EXPECT_FALSE(field.isBound());
    DialogResponder r;
    r.onOpen([&](QWidget* d) {
        if (d->objectName() == u"atfoksz")
            add(d, u"K"_s, u"382"_s, u"382"_s); // closing credit 1 - debit 5
    });
    r.click(u"A - Értéket és kiszámolás módot  ÁTVESZ"_s);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_F1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(field.isBound());
    EXPECT_EQ(box->amount(), Decimal(-4));
    EXPECT_EQ(stored, std::vector<Decimal>{Decimal(-4)});
    EXPECT_EQ(box->palette().color(QPalette::Base), ledger::boundColour());

    // A typed value meets the rule that is on: "Nem" puts the sum back.
    r.answer(Qt::Key_N);
    box->selectAll();
    QTest::keyClicks(box, u"12"_s);
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_FALSE(r.shown().empty());
    EXPECT_EQ(r.shown().back().lines.value(0), QString::fromUtf8(ledger::kDropTakeOver));
    EXPECT_EQ(box->amount(), Decimal(-4));
    EXPECT_EQ(stored.back(), Decimal(-4));
    EXPECT_TRUE(field.isBound());
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(BoundCells, TypedValueAsksAndDeletedRowLetsGoOfItsRules)
{
    for (const char* code : {"560012", "560022"}) {
        const QString c = QString::fromLatin1(code);
        ledger::ensureRule(db(), c, u"E"_s);
        ledger::addAccounts(
            db(), c, u"T"_s,
            ledger::selectAccounts(ledger::readAccounts(*db()), u"381"_s, u"381"_s).accounts);
        ledger::takeOver(db(), c);
    }
    openList();
    ASSERT_TRUE(m_cells->isBound(0, 1));
    DialogResponder r;
    // "Nem": the rule's sum goes back into the cell.
    r.answer(Qt::Key_N);
    type(m_grid, 0, 1, u"5"_s, 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines.value(0), QString::fromUtf8(ledger::kDropTakeOver));
    EXPECT_EQ(amount(u"56001"_s), Decimal(7));
    // "Igen": the typed value stays and the take-over goes.
    r.answer(Qt::Key_I);
    type(m_grid, 0, 1, u"5"_s, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(amount(u"56001"_s), Decimal(5));
    EXPECT_FALSE(ledger::ruleState(db(), u"560012"_s).ath);
    EXPECT_TRUE(column(u"athoz"_s, u"atkod"_s, u"atkod = ?"_s, {u"560012"_s}).isEmpty());
    EXPECT_FALSE(m_cells->isBound(0, 1));

    // A deleted row takes its rules with it: a new row of the same key starts unbound.
    ASSERT_TRUE(m_model->removeRows(1, 1));
    EXPECT_TRUE(column(u"athoz"_s, u"atkod"_s, u"atkod = ?"_s, {u"560022"_s}).isEmpty());
    const ledger::RuleState gone = ledger::ruleState(db(), u"560022"_s);
    EXPECT_FALSE(gone.ath);
    EXPECT_EQ(gone.osszeg, Decimal(0));
    m_model->area().append({{u"tkod"_s, u"56002"_s}});
    m_model->reload();
    EXPECT_FALSE(m_cells->isBound(1, 1));
    EXPECT_EQ(r.unexpected(), 0);
}

// "Igen" to the question keeps the rule, switched off: its accounts go, its sum is 0, the
// typed value stays; nothing that reads rules then takes it for one that is on: the cell is
// not coloured, the recompute leaves the typed value. A grid's cell and a record's box alike.
TEST_F(BoundCells, DroppingTheTakeOverKeepsTheRuleSwitchedOff)
{
    const auto bound = [&](const QString& code, int sum) {
        ledger::ensureRule(db(), code, u"E"_s);
        ledger::addAccounts(
            db(), code, u"T"_s,
            ledger::selectAccounts(ledger::readAccounts(*db()), u"381"_s, u"381"_s).accounts);
        EXPECT_EQ(ledger::takeOver(db(), code), Decimal(sum));
    };
    const auto expectOff = [&](const QString& code) {
        const ledger::RuleState rule = ledger::ruleState(db(), code);
        EXPECT_TRUE(rule.exists) << "the rule's row stays";
        EXPECT_FALSE(rule.ath);
        EXPECT_EQ(rule.osszeg, Decimal(0));
        EXPECT_EQ(rule.te, u"E"_s);
        EXPECT_TRUE(column(u"athoz"_s, u"atkod"_s, u"atkod = ?"_s, {code}).isEmpty());
    };
    DialogResponder r;
    bound(u"560012"_s, 7);
    openList();
    ASSERT_TRUE(m_cells->isBound(0, 1));
    r.answer(Qt::Key_I);
    type(m_grid, 0, 1, u"5"_s, 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines.value(0), QString::fromUtf8(ledger::kDropTakeOver));
    EXPECT_EQ(amount(u"56001"_s), Decimal(5));
    expectOff(u"560012"_s);
    EXPECT_FALSE(m_cells->isBound(0, 1));
    EXPECT_NE(m_model->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), ledger::boundColour());
    closeList();

    // A record's box: its rule too stays, off, and the box is no longer coloured.
    const QString code = QString::fromLatin1(ledger::kCodeMerlkKul);
    bound(code, 7);
    {
        QWidget form;
        auto* box = new AmountBox(10, 0, &form);
        ledger::LedgerField field(box, db(), code, [](Decimal) {});
        form.show();
        ASSERT_TRUE(field.isBound());
        r.clearShown();
        r.answer(Qt::Key_I);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, u"12"_s);
        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_FALSE(field.isBound());
        EXPECT_NE(box->palette().color(QPalette::Base), ledger::boundColour());
    }
    expectOff(code);

    // The recompute takes neither for a rule that is on: the typed value stays.
    EXPECT_EQ(ledger::fokfriss(db()).outcome, ledger::FokfrissResult::Outcome::Done);
    EXPECT_EQ(amount(u"56001"_s), Decimal(5));
    expectOff(u"560012"_s);
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(LedgerScreens, EmptyAccountTableRefusesTheDialogAndTheRecompute)
{
    DialogResponder r;
    r.answer(Qt::Key_Return).answer(Qt::Key_Return);
    EXPECT_FALSE(atfoksz::run(db(), u"560012"_s));
    EXPECT_FALSE(ledger::runFokfriss());
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.shown()[0].lines.value(0), u"Nincsenek főkönyvi számok megadva!"_s);
    EXPECT_EQ(r.shown()[1].lines.value(0), u"Nincs az ügyfélnek főkönyvi számlája!"_s);
    EXPECT_FALSE(ledger::ruleState(db(), u"560012"_s).exists);
}

TEST_F(BoundCells, EightDigitAccountBoundInTheDialogIsFoundByTheRecompute)
{
    tbl::DataSession s;
    const tbl::FieldDef* mekod =
        s.use(db(), u"athoz"_s, {}, tbl::OpenMode::Shared).def().field(u"mekod"_s);
    if (!mekod || mekod->width < 8)
        GTEST_SKIP() << "the rule accounts do not hold whole account numbers yet";
    s.closeTables();
    account(u"38100001"_s, u"1"_s, 0, 0, 9, 0);
    DialogResponder r;
    r.onOpen([&](QWidget* d) {
        if (d->objectName() == u"atfoksz")
            add(d, u"T"_s, u"38100001"_s, u"38100001"_s);
    });
    r.click(u"A - Értéket és kiszámolás módot  ÁTVESZ"_s).answer(Qt::Key_Return);
    ASSERT_TRUE(atfoksz::run(db(), u"560012"_s));
    EXPECT_EQ(column(u"athoz"_s, u"mekod"_s), QStringList{u"38100001"_s});
    ASSERT_TRUE(ledger::runFokfriss());
    EXPECT_EQ(amount(u"56001"_s), Decimal(9));
}

} // namespace

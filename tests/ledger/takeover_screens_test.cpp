// The take-over windows driven with keys and clicks on created clients: the Infotéka
// trial-balance import from the account table screen, and the windows that take data over
// from another client/year.

#include "ledger/accounts/fokszkep.h"
#include "ledger/accounts/impinfot.h"
#include "ledger/fromyear/fokat.h"
#include "ledger/fromyear/forras.h"
#include "ledger/screens.h"
#include "ledgerscreens_fixture.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/tablegrid.h"
#include "platform/forms/tablegridmodel.h"
#include "shell/menu.h"
#include "shell/routines.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

/// Client "001" open with the statement versions A and O.
class TakeOverScreens : public LedgerScreens
{
protected:
    // The versions go into the first ceg record of the program database once the base fixture has
    // run. goTop comes before replace because replace changes the record the work area stands on.
    void SetUp() override
    {
        LedgerScreens::SetUp();
        tbl::DataSession s;
        tbl::WorkArea& ceg = s.use(programDb(), u"ceg"_s, {}, tbl::OpenMode::Shared);
        ceg.goTop();
        ceg.replace({{u"mmod16"_s, u"A"_s}, {u"emod16"_s, u"O"_s}});
    }

    // Writes the bytes as given, with no text conversion, so each test decides the code page of
    // its file. The name is appended to folder.path() without a separator. The QFile closes as it
    // goes out of scope, which flushes the data before the caller uses the path. EXPECT_TRUE is
    // used because an ASSERT cannot stand in a function that returns a value.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.path() + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // The button is looked up by object name and must exist in w: findChild gives null for an
    // unknown name, and the result is used at once.
    static bool enabled(QWidget* w, const QString& button)
    {
        return w->findChild<QPushButton*>(button)->isEnabled();
    }
};

const QByteArray kExport = "Ossz;Szamla;Nev;T;K;ET;EK\r\n"
                           "*;38;Pénzeszközök;0;0;12.345,67;0\r\n"
                           ";381;Pénztár;0;0;1500,00;-1500,00\r\n";

// The steps inside the import window are handed to the responder before the click that opens it.
// Account 111 must be gone at the end, since saving the import replaces the whole table.
TEST_F(TakeOverScreens, InfotekaImportFromTheAccountTable)
{
    // The 5 in nytart gives the later check for 0 its meaning: nothing of this row may be carried
    // over.
    append(u"foksz"_s, {{u"fokszam"_s, u"111"_s}, {u"konyvel"_s, u"1"_s}, {u"nytart"_s, 5}});
    const QString csv = writeFile(u"kivonat.csv"_s, kExport);
    DialogResponder r;
    QPointer<fokszkep> s = fokszkep::run();
    ASSERT_TRUE(s);
    // Inside the window: the file is read, then saved; the window closes itself.
    r.onOpen([&](QWidget* d) {
        // The hook is called for the message box as well, hence the cast: a dialog other than the
        // import window is left to the queued answers.
        auto* w = qobject_cast<impinfot*>(d);
        if (!w)
            return;
        EXPECT_FALSE(enabled(w, u"ment"_s));
        EXPECT_FALSE(enabled(w, u"megtekint"_s));
        w->findChild<QLineEdit*>(u"path"_s)->setText(csv);
        click(w, u"csv"_s);
        EXPECT_TRUE(enabled(w, u"ment"_s));
        EXPECT_TRUE(enabled(w, u"megtekint"_s));
    });
    // Answers are queued in the order they are used, not in the order the dialogs open. The import
    // window opens first, but the message raised while it is being driven closes before it. So
    // shown()[0] is the window and shown()[1] the message.
    r.answer(Qt::Key_Return);               // "Az importálás befejeződött!"
    r.click(u"Importált adatok mentése"_s); // the window itself
    click(s, u"infoteka"_s);
    QCoreApplication::processEvents();
    ASSERT_GE(r.shown().size(), 2u);
    EXPECT_EQ(r.shown()[1].lines.value(0), u"Az importálás befejeződött!"_s);
    EXPECT_EQ(column(u"foksz"_s, u"fokszam"_s), (QStringList{u"38"_s, u"381"_s}));
    // The row marked "*" is stored with konyvel 2, the unmarked one with 1.
    EXPECT_EQ(column(u"foksz"_s, u"konyvel"_s), (QStringList{u"2"_s, u"1"_s}));
    // Amounts are stored in thousands and rounded, not cut: 12.345,67 gives 12 and 1500,00 gives
    // 2. itart comes from the ET column, ikov from EK, where -1500,00 gives -2.
    EXPECT_EQ(column(u"foksz"_s, u"itart"_s), (QStringList{u"12"_s, u"2"_s}));
    EXPECT_EQ(column(u"foksz"_s, u"ikov"_s), (QStringList{u"0"_s, u"-2"_s}));
    EXPECT_EQ(column(u"foksz"_s, u"nytart"_s), (QStringList{u"0"_s, u"0"_s}));
    // The screen shows the new table from its first row.
    TableGrid* g = s->grid();
    ASSERT_EQ(g->model()->rowCount(), 2);
    EXPECT_EQ(g->currentIndex().row(), 0);
    EXPECT_EQ(g->model()->index(1, 0).data().toString(), u"381"_s);
    click(s, u"kilep"_s);
    EXPECT_EQ(r.unexpected(), 0);
}

// Walks one import window through its refusals, then a good import, a correction and the save. The
// window is created here without being modal, so show() returns at once and the test can drive it
// step by step.
TEST_F(TakeOverScreens, InfotekaRefusalsLeaveTheAccountTable)
{
    append(u"foksz"_s, {{u"fokszam"_s, u"111"_s}, {u"konyvel"_s, u"1"_s}});
    DialogResponder r;
    QPointer<fokszkep> s = fokszkep::run();
    ASSERT_TRUE(s);
    auto* w = new impinfot(s->logic().foksz(), s);
    // The deletion after a close is deferred, so w can still be asked for isVisible() right after
    // the save, but not once the event loop has processed the deletion.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setModal(false);
    w->show();
    w->activateWindow();
    // hasFocus() is true only in the active window, so the focus checks below need this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QLineEdit* path = w->findChild<QLineEdit*>(u"path"_s);
    // Runs one import and returns the lines of the last dialog shown. It queues a single Return,
    // so it suits an import that ends in exactly one message. With no dialog the list is empty,
    // and value(0) then gives an empty string, which fails the comparison instead of reading past
    // the end.
    const auto importWith = [&](const QString& button, const QString& file) {
        r.clearShown();
        r.answer(Qt::Key_Return);
        path->setText(file);
        click(w, button);
        QCoreApplication::processEvents();
        return r.shown().empty() ? QStringList() : r.shown().back().lines;
    };
    EXPECT_EQ(importWith(u"csv"_s, {}).value(0), u"Adja meg az importálandó fájlt!"_s);
    EXPECT_TRUE(w->findChild<QPushButton*>(u"talloz"_s)->hasFocus());
    // The file is not created by the test, yet the message speaks of the extension: that check
    // comes before the one for existence. The space in the next name is likewise refused before
    // the file is looked for.
    EXPECT_EQ(importWith(u"csv"_s, u"/tmp/kivonat.txt"_s).value(0),
              u"Az importálandó fájl kiterjesztése nem CSV"_s);
    EXPECT_TRUE(path->hasFocus());
    EXPECT_EQ(importWith(u"xls"_s, folder.path() + u"a b.xls"_s).value(0),
              u"Az importálandó fájl neve és elérési útja ne tartalmazzon szőközt!"_s);
    // The extension is compared without regard to case: ".CSV" passes that check and the import
    // gets as far as finding no file. The second line of the message names the path.
    EXPECT_EQ(importWith(u"csv"_s, folder.path() + u"nincs.CSV"_s),
              (QStringList{u"A fájl nem létezik!"_s, folder.path() + u"nincs.CSV"_s}));
    const QString shortRow = writeFile(
        u"rovid.csv"_s, "Ossz;Szamla;Nev;T;K;ET;EK\n;381;Pénztár;0;0;1500\n;382;B;0;0;1;2\n");
    EXPECT_EQ(importWith(u"csv"_s, shortRow).value(0),
              u"Hiba az importálásban! A fájl 2. sorában 6 adat van, 7 kell."_s);
    const QString noSeparator = writeFile(u"semmi.csv"_s, "381 Pénztár 1500\n");
    EXPECT_EQ(importWith(u"csv"_s, noSeparator).value(0),
              u"Az import fájl nem CSV fájl (nem tartalmaz elválaszó jelet)!"_s);
    // The opening quote would swallow the separators and the rest of the file, so the message
    // names the line where the quoted value starts, not the one where reading ended.
    const QString openQuote =
        writeFile(u"idezo.csv"_s, "Ossz;Szamla;Nev;T;K;ET;EK\n;381;\"Pénztár;0;0;1500;0\n");
    EXPECT_EQ(importWith(u"csv"_s, openQuote),
              (QStringList{u"Hiba az importálásban! A fájl 2. sorában kezdődő idézőjeles adat "
                           u"nincs lezárva."_s,
                           u"A főkönyvi számlák nem változtak."_s}));
    EXPECT_FALSE(enabled(w, u"ment"_s));

    // F1 in the path field browses; a good file then enables the view and the save.
    const QString good = writeFile(u"jo.csv"_s, kExport);
    // askFile takes the place of the file dialog, so F1 puts this path in the field without a
    // dialog to answer.
    w->askFile = [&] { return good; };
    path->clear();
    path->setFocus();
    QTest::keyClick(path, Qt::Key_F1);
    EXPECT_EQ(path->text(), good);
    EXPECT_EQ(importWith(u"csv"_s, good).value(0), u"Az importálás befejeződött!"_s);
    EXPECT_TRUE(enabled(w, u"ment"_s));
    // A later faulty import keeps what the good one read.
    EXPECT_EQ(importWith(u"csv"_s, shortRow).size(), 2);
    EXPECT_EQ(w->logic().tabla().count(), 2);

    // The view shows the work table, where a row is corrected before it is saved.
    r.clearShown();
    r.onOpen([&](QWidget* d) {
        auto* g = d->findChild<TableGrid*>(u"grid"_s);
        if (!g)
            return;
        EXPECT_EQ(g->model()->rowCount(), 2);
        EXPECT_EQ(g->model()->index(1, 1).data().toString(), u"381"_s);
        // The columns follow the order of the file, so column 5 is ET. Raising it from 1500 to
        // 2600 turns the stored itart from 2 into 3, which shows that the save writes the
        // corrected work table and not the file.
        g->model()->setData(g->model()->index(1, 5), u"2600"_s, Qt::EditRole);
    });
    r.answer(Qt::Key_Escape);
    click(w, u"megtekint"_s);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].caption, u"Import állomány megtekintése"_s);
    // Clears the hook, which captures nothing the save needs and would otherwise be called again
    // for any dialog opened from here on.
    r.onOpen({});
    click(w, u"ment"_s);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(column(u"foksz"_s, u"fokszam"_s), (QStringList{u"38"_s, u"381"_s}));
    EXPECT_EQ(column(u"foksz"_s, u"itart"_s), (QStringList{u"12"_s, u"3"_s}));

    // Leaving with Esc after an import saves nothing.
    auto* again = new impinfot(s->logic().foksz(), s);
    again->setAttribute(Qt::WA_DeleteOnClose);
    again->setModal(false);
    again->show();
    again->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(again));
    // The header names are arbitrary: the import accepts them as long as the line has its 7
    // values. Account 999 must not reach the account table.
    const QString other = writeFile(u"masik.csv"_s, "H;H;H;H;H;H;H\n;999;Más;0;0;1000;0\n");
    r.answer(Qt::Key_Return);
    again->findChild<QLineEdit*>(u"path"_s)->setText(other);
    click(again, u"csv"_s);
    // The message box took the activation, so the window is made active again before the focus is
    // set and Esc is sent.
    again->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(again));
    again->findChild<QLineEdit*>(u"path"_s)->setFocus();
    QTest::keyClick(again->findChild<QLineEdit*>(u"path"_s), Qt::Key_Escape);
    EXPECT_FALSE(again->isVisible());
    EXPECT_EQ(column(u"foksz"_s, u"fokszam"_s), (QStringList{u"38"_s, u"381"_s}));
    click(s, u"kilep"_s);
    EXPECT_EQ(r.unexpected(), 0);
}

// An export written in code page 852 has no mark of it: its letters tell, and the user is
// asked before it is read, as for a file of the bookkeeping program in another code page.
TEST_F(TakeOverScreens, InfotekaExportInCodePage852Asks)
{
    append(u"foksz"_s, {{u"fokszam"_s, u"111"_s}, {u"konyvel"_s, u"1"_s}});
    // "Pénztár", "Vevők és szállítók" in code page 852.
    const QString dos = writeFile(u"dos.csv"_s, "Ossz;Szamla;Nev;T;K;ET;EK\n"
                                                ";381;P\x82nzt\xA0r;0;0;1500;0\n"
                                                ";311;Vev\x8Bk \x82s sz\xA0ll\xA1t\xA2k;0;0;0;0\n");
    DialogResponder r;
    QPointer<fokszkep> s = fokszkep::run();
    ASSERT_TRUE(s);
    auto* w = new impinfot(s->logic().foksz(), s);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setModal(false);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->findChild<QLineEdit*>(u"path"_s)->setText(dos);
    const QStringList question{u"A(z) dos.csv állomány szövege 852-es (DOS) kódlapúnak "
                               u"látszik, a program 1250-es (Windows) kódlappal olvasná."_s,
                               u"Átveszi az adatokat az állomány saját kódlapjával?"_s};

    r.click(u"Nem"_s);
    click(w, u"csv"_s);
    QCoreApplication::processEvents();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines, question);
    EXPECT_FALSE(enabled(w, u"ment"_s));
    EXPECT_EQ(w->logic().tabla().count(), 0);

    // The refusal is not remembered: the same file brings up the same question again, this time
    // followed by the closing message.
    r.clearShown();
    r.click(u"Igen"_s);
    r.answer(Qt::Key_Return); // "Az importálás befejeződött!"
    click(w, u"csv"_s);
    QCoreApplication::processEvents();
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.shown()[0].lines, question);
    EXPECT_EQ(r.shown()[1].lines.value(0), u"Az importálás befejeződött!"_s);
    click(w, u"ment"_s);
    // The names were converted while being read, and the rows keep the order of the file, 381
    // before 311.
    EXPECT_EQ(column(u"foksz"_s, u"foknev"_s),
              (QStringList{u"Pénztár"_s, u"Vevők és szállítók"_s}));
    click(s, u"kilep"_s);
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(TakeOverScreens, PreviousYearWindowFromTheMenu)
{
    addClient(u"002"_s, u"Második Bt"_s, {{u"mmod16"_s, u"A"_s}, {u"emod16"_s, u"O"_s}});
    const QString source = makeYear(u"002"_s, 2022);
    {
        // Every current-year figure of the source becomes 9, to be found again in the open
        // client's previous year. The block ends the session so that the table is not held when
        // the take-over opens it.
        tbl::DataSession other;
        other.use(tbl::Database::open(containerPath(source), tbl::OpenMode::Shared), u"merlega"_s)
            .replaceAll(u"targyev"_s,
                        [](const tbl::WorkArea&) { return tbl::Value(tbl::Decimal(9)); });
    }
    registerLedgerScreens();
    DialogResponder r;
    const int locks = state().menuLocks;
    ASSERT_TRUE(menu::screen(u"atemk"_s));
    menu::screen(u"atemk"_s)();
    QPointer<forras> w = state().foablak->findChild<forras*>(u"atemk"_s);
    ASSERT_TRUE(w);
    EXPECT_EQ(state().menuLocks, locks); // the menu stays usable
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    InputBox* code = w->codeBox();
    // The window offers the year before the open one: 2023 gives 2022.
    EXPECT_EQ(w->yearBox()->value().trimmed(), u"2022"_s);

    // F1 in the code field: the client list at the open client; Enter takes its code.
    code->setFocus();
    r.answer(Qt::Key_Return);
    QTest::keyClick(code, Qt::Key_F1);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(code->value().trimmed(), u"001"_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->focusWidget(), w->yearBox());
    // The open client and year are refused.
    w->yearBox()->setValue(u"2023"_s);
    r.clearShown();
    r.answer(Qt::Key_Return);
    click(w, u"atvesz"_s);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines.value(0), u"Az átvevendő cég és év megegyezik az aktuálissal!"_s);

    // A code typed short is padded as the field is left; "Igen" takes over and closes.
    code->setFocus();
    code->selectAll();
    QTest::keyClicks(code, u"2"_s);
    // Tab makes the field lose the focus, and that is what turns the typed "2" into "002".
    QTest::keyClick(code, Qt::Key_Tab);
    EXPECT_EQ(code->value().trimmed(), u"002"_s);
    w->yearBox()->setValue(u"2022"_s);
    r.clearShown();
    r.answer(Qt::Key_I).answer(Qt::Key_Return);
    click(w, u"atvesz"_s);
    QCoreApplication::processEvents();
    // w is a QPointer and becomes null once the window is deleted, so both a closed and an already
    // deleted window pass.
    EXPECT_TRUE(!w || !w->isVisible());
    session().closeDatabases();
    EXPECT_EQ(column(u"merlega"_s, u"elozo"_s).value(0), u"9"_s);
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(TakeOverScreens, TextsWindowFromTheMenu)
{
    addClient(u"002"_s, u"Második Bt"_s, {{u"mmod16"_s, u"A"_s}, {u"emod16"_s, u"O"_s}});
    // The source has the same year as the open data. That is allowed here because the client
    // differs: a source is refused when client and year both match.
    const QString source = makeYear(u"002"_s, 2023);
    setRow(source, u"bemutat"_s, {{u"kolthasz"_s, u"A forrás szövege"_s}});
    registerLedgerScreens();
    DialogResponder r;
    menu::screen(u"atszov"_s)();
    QPointer<forras> w = state().foablak->findChild<forras*>(u"atszov"_s);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), u"Szövegsorok átvétele"_s);
    w->codeBox()->setValue(u"2"_s);
    w->yearBox()->setValue(u"2023"_s);
    // One answer is enough, as no message follows the copy of the texts.
    r.answer(Qt::Key_I);
    click(w, u"atvesz"_s);
    QCoreApplication::processEvents();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines.value(0),
              u"Biztosan felül akarja írni a 001 kódú ügyfél 2023 évi adataiban"_s);
    EXPECT_TRUE(!w || !w->isVisible());
    session().closeDatabases();
    EXPECT_EQ(rowValue(state().pkonyv, u"bemutat"_s, u"kolthasz"_s).toString(),
              u"A forrás szövege"_s);
    EXPECT_EQ(r.unexpected(), 0);
}

// The source gives the rule, its account and the table row, and the open client gives the balance.
// The amount 99 of the source must therefore not survive the take-over.
TEST_F(TakeOverScreens, RulesAndTablesWindow)
{
    addClient(u"002"_s, u"Második Bt"_s);
    const QString source = makeYear(u"002"_s, 2022);
    {
        tbl::DataSession other;
        const auto db = tbl::Database::open(containerPath(source), tbl::OpenMode::Shared);
        other.use(db, u"at"_s)
            .append({{u"atkod"_s, u"560012"_s}, {u"te"_s, u"E"_s}, {u"ath"_s, true}});
        other.use(db, u"athoz"_s)
            .append({{u"atkod"_s, u"560012"_s},
                     {u"mekod"_s, u"381"_s},
                     {u"sszam"_s, u"381"_s},
                     {u"tk"_s, u"T"_s}});
        other.use(db, u"celtart"_s)
            .append({{u"tkod"_s, u"56001"_s}, {u"jogcim"_s, u"Garancia"_s}, {u"osszeg"_s, 99}});
    }
    account(u"381"_s, u"1"_s, 0, 0, 30, 10);
    DialogResponder r;
    QPointer<forras> w = fokat::run();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), u"Adatok átvátele"_s);
    // The year is left as the window offers it, 2022, which is the year the source was made for.
    w->codeBox()->setValue(u"002"_s);
    r.answer(Qt::Key_I).answer(Qt::Key_Return);
    click(w, u"atvesz"_s);
    QCoreApplication::processEvents();
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.shown()[1].lines.value(0), u"Az adatok újraszámolása kész!"_s);
    EXPECT_TRUE(!w || !w->isVisible());
    session().closeDatabases();
    EXPECT_EQ(column(u"celtart"_s, u"jogcim"_s), QStringList{u"Garancia"_s});
    // The own account 381 has 30 on one side and 10 on the other, so the amount is computed as 30
    // - 10 = 20.
    EXPECT_EQ(column(u"celtart"_s, u"osszeg"_s), QStringList{u"20"_s});
    EXPECT_EQ(r.unexpected(), 0);
}

} // namespace

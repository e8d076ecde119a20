// What the screens away from the chapter screens store reaches the notes without the chapter
// screen opened again: the invoice lists typed and imported after balance-sheet notes screen
// 4 was closed, the balance sheet typed after screen 3, the ledger recompute run after
// screen 2, the signatory typed on the cover sheet after the general part's first screen.
// Each time the notes' PDF, as the print dialog writes it, prints the new data; and so it does,
// as the PDF set and the RTF export do, when the program that stored them was killed after
// its store and before it rebuilt the chapters printed from it.

#include "chapters/balance/k05merl2.h"
#include "chapters/balance/k06merl3.h"
#include "chapters/balance/k07merl4.h"
#include "childrun.h"
#include "database/elavult.h"
#include "filing/k00obr.h"
#include "filing/screens.h"
#include "ledger/invoices/atvevbel.h"
#include "ledger/invoices/atvevkul.h"
#include "ledger/screens.h"
#include "notesscreen_fixture.h"
#include "printing/elektron.h"
#include "printing/screens.h"
#include "rtf/rtfnyomlogic.h"
#include "statements/kmerleg.h"
#include "statements/screens.h"
#include "xlswriter.h"

#include "../../statements/screen_driver.h"

#include <QAction>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

const char kStoreChild[] = "BSZ_STORE_CHILD";

class StoredTables : public NotesScreenTest
{
protected:
    void SetUp() override
    {
        NotesScreenTest::SetUp();
        registerLedgerScreens();
        registerStatementScreens();
        registerPrintingScreens();
        registerFilingScreens();
        window->updateMenu();
    }

    /// Chooses a menu item as the user does; the window it opened, found by its name.
    template <class W> W* fromMenu(const QString& caption, const QString& screen)
    {
        QAction* item = nullptr;
        for (QAction* a : window->findChildren<QAction*>())
            if (a->text() == caption)
                item = a;
        EXPECT_TRUE(item && item->isEnabled()) << caption.toStdString();
        if (!item || !item->isEnabled())
            return nullptr;
        item->trigger();
        QCoreApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == screen && w->isVisible())
                return activated(qobject_cast<W*>(w));
        ADD_FAILURE() << screen.toStdString() << " did not open";
        return nullptr;
    }
    static void click(QWidget* w, const QString& button)
    {
        auto* b = w->findChild<QPushButton*>(button);
        ASSERT_NE(b, nullptr) << button.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// The first line after line `from` that holds `text`, or -1.
    static qsizetype lineOf(const QStringList& lines, const QString& text, qsizetype from = -1)
    {
        for (qsizetype i = from + 1; i < lines.size(); ++i)
            if (lines[i].contains(text))
                return i;
        return -1;
    }

    // --- the steps before a store, in this process ---

    /// Balance-sheet notes screen 4 answered with both listings and closed before any invoice
    /// is in: chapter 34 has a text, without either heading.
    void listingsAnswered()
    {
        balance::k07merl4* s = openScreen<balance::k07merl4>();
        ASSERT_TRUE(s);
        s->setAktlap(9);
        answer(s, u"vevokod"_s, u"2"_s);
        answer(s, u"vcs"_s, u"2"_s);
        answer(s, u"vsor"_s, u"1"_s);
        s->setAktlap(10);
        answer(s, u"szallkod"_s, u"2"_s);
        answer(s, u"szcs"_s, u"2"_s);
        answer(s, u"szsor"_s, u"1"_s);
        closeScreen(s);
        // With no invoice in, both headings print on their answers.
        const QStringList before = chapterText(u"34"_s);
        ASSERT_TRUE(before.contains(u"Vevői követelések"_s));
        ASSERT_TRUE(before.contains(u"Szállítói kötelezettségek"_s));
    }
    /// Screen 3 closed on a balance sheet without liabilities.
    void noLiabilities()
    {
        balance::k06merl3* s = openScreen<balance::k06merl3>();
        ASSERT_TRUE(s);
        closeScreen(s);
        ASSERT_TRUE(printsAll(chapterText(u"33"_s), {"pénzügyi kötelezettsége nincs."}));
    }
    /// The severance provision bound on screen 2 to the credit balance of 4212, 50; then the
    /// balance grows to 70.
    void provisionBound()
    {
        line(u"62"_s, 50);
        balance::k05merl2* s = openScreen<balance::k05merl2>();
        ASSERT_TRUE(s);
        s->setAktlap(7);
        s->findChild<QCheckBox*>(u"cim3"_s)->click();
        TableGrid* g = grid(s, u"grid_celtart"_s);
        g->setFocus();
        g->setCurrentIndex(g->model()->index(0, 0));
        dialogs.answer(Qt::Key_Down).answer(Qt::Key_Return).click(u"Igen"_s);
        QTest::keyClick(g, Qt::Key_F1);
        ASSERT_EQ(rows(u"celtart"_s), QStringList{u"56001 Végkielégítési céltartalék 50/0"_s});
        closeScreen(s);
        ASSERT_TRUE(provision(chapterText(u"32"_s)).contains(u" 50"_s))
            << chapterText(u"32"_s).join(u'\n').toStdString();
        edit(u"foksz"_s, [](tbl::WorkArea& a) {
            a.scan([](tbl::WorkArea& r) {
                if (r.text(u"fokszam"_s).trimmed() == u"4212")
                    r.replace(u"ikov"_s, 90);
                return true;
            });
        });
    }
    /// The first screen closed with its representatives asked for and none on the sheet.
    void noSignatory()
    {
        edit(u"bemutat"_s, [](tbl::WorkArea& a) { a.replace(u"kepvis"_s, 2); });
        general::k01alt1* one = open();
        ASSERT_TRUE(one);
        closeScreen(one);
        ASSERT_TRUE(printsAll(chapterText(u"11"_s), {"Képviseletre jogosult:"}));
        ASSERT_EQ(lineOf(chapterText(u"11"_s), u"Kovacs"_s), -1);
    }

    // --- the stores, as the user makes them on their screens ---

    /// The domestic customers' invoice typed on its list, and the list left.
    void typeCustomersInvoice()
    {
        auto* customers =
            fromMenu<atvevbel>(u"Belföldi vevők teljesítetlen számlái"_s, u"atvevbel"_s);
        ASSERT_TRUE(customers);
        typeCells(customers->grid(), 0,
                  {{0, u"Alfa Kft"_s},
                   {1, u"V-1"_s},
                   {2, u"2023.11.02"_s},
                   {3, u"2023.11.03"_s},
                   {4, u"2023.12.03"_s},
                   {5, u"125000"_s},
                   {6, u"25000"_s}});
        click(customers, u"kilep"_s);
    }
    /// The domestic customers' sheet `sheet` (customersSheet()) imported, and the list left.
    void importCustomers(const QString& sheet)
    {
        auto* customers =
            fromMenu<atvevbel>(u"Belföldi vevők teljesítetlen számlái"_s, u"atvevbel"_s);
        ASSERT_TRUE(customers);
        importAndLeave(customers, sheet);
    }
    /// "Importálás Excelből" on an invoice list with `sheet` chosen, then the list left.
    template <class Screen> void importAndLeave(Screen* s, const QString& sheet)
    {
        s->logic().askLayout = [](const QString&) { return 1; };
        s->logic().askFile = [sheet] { return sheet; };
        dialogs.clearShown();
        dialogs.answer(Qt::Key_Return);
        click(s, u"excel"_s);
        ASSERT_FALSE(dialogs.shown().empty());
        EXPECT_EQ(dialogs.shown().back().lines.value(0), u"Az importálás befejeződött!"_s);
        click(s, u"kilep"_s);
    }
    /// The foreign suppliers' invoice imported from their sheet, and the list left.
    void importForeignSuppliers()
    {
        XlsWriter w(XlsWriter::Format::Biff5);
        w.row(0, {u"Partner"_s, u"Számla"_s, u"Kib"_s, u"Telj"_s, u"Esed"_s, u"Dev"_s, u"FtVeg"_s,
                  u"Veg"_s, u"FtTelj"_s, u"TeljDev"_s, u"Arf"_s, u"Irany"_s});
        w.row(1, {u"Omega AG"_s, u"S-2"_s, QDate(2023, 10, 1), QDate(2023, 10, 2),
                  QDate(2023, 11, 1), u"EUR"_s, 410000, 1000.5, 0, 0, 1200, u"I"_s});
        const QString sheet = xls.path() + u"dszall.xls"_s;
        ASSERT_TRUE(w.write(sheet));
        auto* suppliers =
            fromMenu<atvevkul>(u"Külföldi szállítók teljesítetlen számlái"_s, u"atszakul"_s);
        ASSERT_TRUE(suppliers);
        importAndLeave(suppliers, sheet);
    }
    /// Cash and suppliers of 190 each, typed on the balance sheet, and the sheet left.
    void typeLiabilities()
    {
        QPointer<kmerleg> b = fromMenu<kmerleg>(u"Mérleg felvitele"_s, u"kmerleg"_s);
        ASSERT_TRUE(b);
        screendriver::type(b, u"054"_s, u"targyev"_s, u"190"_s);
        screendriver::type(b, u"097"_s, u"targyev"_s, u"190"_s);
        click(b, u"Kilep1"_s);
        ASSERT_FALSE(b);
    }
    /// The recompute of the ledger-filled amounts from the menu.
    void recompute()
    {
        dialogs.clearShown();
        QAction* item = nullptr;
        for (QAction* a : window->findChildren<QAction*>())
            if (a->text() == u"Főkönyvi számlák alapján kitöltött adatok újraszámolása"_s)
                item = a;
        ASSERT_TRUE(item);
        item->trigger();
        ASSERT_FALSE(dialogs.shown().empty());
        EXPECT_EQ(dialogs.shown().back().lines.value(0), u"Az adatok újraszámolása kész!"_s);
    }
    /// The first signatory's family and first name typed on the cover sheet, and the sheet left.
    void typeSignatory()
    {
        auto* cover = fromMenu<k00obr>(u"OBR fedőlap kitöltése"_s, u"k00obr"_s);
        ASSERT_TRUE(cover);
        for (const auto& [field, text] :
             {std::pair{u"a140202"_s, u"Kovacs"_s}, std::pair{u"a140203"_s, u"Anna"_s}}) {
            auto* box = cover->findChild<InputBox*>(field);
            ASSERT_NE(box, nullptr) << field.toStdString();
            box->setFocus();
            QTest::keyClicks(box, text);
            QTest::keyClick(box, Qt::Key_Tab);
        }
        QPointer<k00obr> guard = cover;
        cover->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(guard);
    }

    /// The customers' sheet with Alfa Kft's invoice V-1.
    QString customersSheet()
    {
        XlsWriter w(XlsWriter::Format::Biff8);
        w.row(0, {u"Név"_s, u"Számla"_s, u"Kib"_s, u"Telj"_s, u"Esed"_s, u"Bruttó"_s,
                  u"Teljesített"_s});
        w.row(1, {u"Alfa Kft"_s, u"V-1"_s, QDate(2023, 11, 2), QDate(2023, 11, 3),
                  QDate(2023, 12, 3), 125000, 25000});
        const QString sheet = xls.path() + u"bvevo.xls"_s;
        EXPECT_TRUE(w.write(sheet));
        return sheet;
    }

    /// The store `store` (a name storeChild() knows) made by a run of this program of its
    /// own on this client, killed once its store is on the disk and before it rebuilds the
    /// chapters printed from it.
    void killedBeforeItsRebuild(const QString& store, const QString& argument = {})
    {
        session().closeDatabases();
        ChildRun child("StoredTables.StoreChild", kStoreChild,
                       QStringList{store, folder.path(), clientFolder, argument}.join(u'\n'));
        ASSERT_TRUE(child.waitFor("stored")) << child.finish().toStdString();
        child.kill();
    }

    // --- what prints the notes ---

    /// The notes written by the RTF export; its text.
    QString rtfNotes()
    {
        const QString exportFolder = folder.path() + u"export/"_s;
        QDir().mkpath(exportFolder);
        edit(u"obradat"_s, [&](tbl::WorkArea& a) { a.replace(u"exphely"_s, exportFolder); });
        rtf::rtfnyomLogic logic;
        logic.autoOpen = false;
        const QString path = exportFolder + u"melleklet.rtf"_s;
        logic.askFile = [path](const QString&, const QString&) { return path; };
        EXPECT_TRUE(logic.open());
        dialogs.answer(Qt::Key_Return); // the file's report
        EXPECT_TRUE(logic.press(rtf::Document::Notes));
        logic.close();
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }

    static QString provision(const QStringList& lines)
    {
        const qsizetype at = lineOf(lines, u"Végkielégítési céltartalék"_s);
        return at < 0 ? QString() : lines[at].simplified();
    }
    /// The lines print Alfa Kft's invoice under the customers' heading.
    static ::testing::AssertionResult listsAlfa(const QStringList& lines)
    {
        const qsizetype receivables = lineOf(lines, u"Vevői követelések"_s);
        if (receivables >= 0 && lineOf(lines, u"Alfa Kft V-1"_s, receivables) > receivables)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << lines.join(u'\n').toStdString();
    }

    TempFolder xls;
};

// The other run of the tests that kill a store: the store its parent names, on the parent's
// client, stopped where its screen or program hands what it stored to the rebuild of the
// chapters printed from it, until it is killed.
TEST_F(StoredTables, StoreChild)
{
    const QStringList job = qEnvironmentVariable(kStoreChild).split(u'\n');
    if (job.size() != 4)
        GTEST_SKIP() << "run by the tests that kill a store";
    session().closeDatabases();
    state().pakonyv = job[1];
    state().pkonyv = clientFolder = job[2];
    hooks().tablesStored = [](tbl::DataSession&, const QStringList&) {
        ChildRun::stopHere("stored");
    };
    const QString& store = job[0];
    if (store == u"typed invoice")
        typeCustomersInvoice();
    else if (store == u"imported invoices")
        importCustomers(job[3]);
    else if (store == u"typed liabilities")
        typeLiabilities();
    else if (store == u"recompute")
        recompute();
    else if (store == u"signatory")
        typeSignatory();
    ADD_FAILURE() << store.toStdString() << " did not reach its rebuild";
}

TEST_F(StoredTables, InvoicesTypedAndImportedAfterScreenFourPrintUnderTheirHeadings)
{
    listingsAnswered();
    typeCustomersInvoice();
    importForeignSuppliers();
    EXPECT_FALSE(state().menutilt);

    // Printed right away, the notes list both invoices under their headings.
    const QStringList lines = notesPdfLines();
    const qsizetype receivables = lineOf(lines, u"Vevői követelések"_s);
    const qsizetype payables = lineOf(lines, u"Szállítói kötelezettségek"_s);
    ASSERT_GE(receivables, 0) << lines.join(u'\n').toStdString();
    ASSERT_GE(payables, 0) << lines.join(u'\n').toStdString();
    const qsizetype alfa = lineOf(lines, u"Alfa Kft V-1"_s, receivables);
    EXPECT_GT(alfa, receivables) << lines.join(u'\n').toStdString();
    EXPECT_LT(alfa, payables);
    EXPECT_GT(lineOf(lines, u"Omega AG S-2"_s, payables), payables)
        << lines.join(u'\n').toStdString();
    EXPECT_EQ(dialogs.unexpected(), 0);
}

TEST_F(StoredTables, ABalanceSheetTypedAfterScreenThreePrintsItsLiabilities)
{
    noLiabilities();
    typeLiabilities();
    const QString none = u"A vállalkozásnak mérlegben megjelenő pénzügyi kötelezettsége nincs."_s;
    const QStringList lines = notesPdfLines();
    EXPECT_TRUE(printsAll(lines, {"Kötelezettségek"}));
    EXPECT_EQ(lineOf(lines, none.simplified()), -1) << lines.join(u'\n').toStdString();
}

TEST_F(StoredTables, TheLedgerRecomputeAfterScreenTwoPrintsTheNewBalance)
{
    provisionBound();
    recompute();
    const QString printed = provision(notesPdfLines());
    EXPECT_TRUE(printed.contains(u" 70"_s)) << printed.toStdString();
    EXPECT_FALSE(printed.contains(u" 50"_s)) << printed.toStdString();
}

TEST_F(StoredTables, ASignatoryTypedOnTheCoverSheetAfterScreenOneIsPrinted)
{
    noSignatory();
    typeSignatory();
    EXPECT_TRUE(printsAll(notesPdfLines(), {"Képviseletre jogosult: Kovacs Anna"}));
}

// Each store killed once what it stored is on the disk and before its own rebuild of the
// chapters printed from it: what prints or exports the notes next rebuilds them first and
// prints what was stored, and the marks go with that rebuild.
struct KilledStore
{
    const char* store;  ///< what StoreChild makes
    const char* output; ///< what prints the notes next
};
void PrintTo(const KilledStore& k, std::ostream* os)
{
    *os << k.store << " / " << k.output;
}

class KilledStores : public StoredTables, public ::testing::WithParamInterface<KilledStore>
{
protected:
    /// What the client had before the store, made in this process.
    void before(const QString& store)
    {
        if (store.endsWith(u"invoice"_s) || store.endsWith(u"invoices"_s))
            listingsAnswered();
        else if (store == u"typed liabilities")
            noLiabilities();
        else if (store == u"recompute")
            provisionBound();
        else if (store == u"signatory")
            noSignatory();
    }
    QStringList printed(const QString& output)
    {
        if (output == u"print dialog")
            return notesPdfLines();
        if (output == u"PDF set") // the notes the filing attaches
            return notesPdfLines<elektron>();
        // The RTF export writes the invoice lists from the lists themselves; its opening
        // rebuilt the chapter's stored text.
        EXPECT_TRUE(rtfNotes().contains(u"Alfa Kft"_s));
        QStringList lines = chapterText(u"34"_s);
        for (QString& l : lines)
            l = l.simplified();
        return lines;
    }
    ::testing::AssertionResult shows(const QString& store, const QStringList& lines)
    {
        if (store == u"typed liabilities") {
            const QString none =
                u"A vállalkozásnak mérlegben megjelenő pénzügyi kötelezettsége nincs."_s;
            if (lineOf(lines, none.simplified()) >= 0)
                return ::testing::AssertionFailure() << lines.join(u'\n').toStdString();
            return printsAll(lines, {"Kötelezettségek"});
        }
        if (store == u"recompute") {
            const QString p = provision(lines);
            if (p.contains(u" 70"_s) && !p.contains(u" 50"_s))
                return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure() << p.toStdString();
        }
        if (store == u"signatory")
            return printsAll(lines, {"Képviseletre jogosult: Kovacs Anna"});
        return listsAlfa(lines);
    }
};

TEST_P(KilledStores, WhatWasStoredIsPrintedAllTheSame)
{
    const QString store = QString::fromLatin1(GetParam().store);
    before(store);
    killedBeforeItsRebuild(store, store == u"imported invoices" ? customersSheet() : QString());
    EXPECT_TRUE(shows(store, printed(QString::fromLatin1(GetParam().output))));
    EXPECT_TRUE(staleTables(*session().openDatabase(clientDb())).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Stores, KilledStores,
                         ::testing::Values(KilledStore{"typed invoice", "print dialog"},
                                           KilledStore{"imported invoices", "print dialog"},
                                           KilledStore{"imported invoices", "PDF set"},
                                           KilledStore{"imported invoices", "RTF export"},
                                           KilledStore{"typed liabilities", "print dialog"},
                                           KilledStore{"recompute", "print dialog"},
                                           KilledStore{"signatory", "print dialog"}),
                         [](const ::testing::TestParamInfo<KilledStore>& i) {
                             QString name = QString::fromLatin1(i.param.store) + u' ' +
                                            QString::fromLatin1(i.param.output);
                             name.replace(u' ', u'_');
                             return name.toStdString();
                         });

} // namespace

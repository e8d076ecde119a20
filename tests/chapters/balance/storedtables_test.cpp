// What the screens away from the chapter screens store reaches the notes without the chapter
// screen opened again: the invoice lists typed and imported after balance-sheet notes screen
// 4 was closed, the balance sheet typed after screen 3, the ledger recompute run after
// screen 2, the signatory typed on the cover sheet after the general part's first screen.
// Each time the notes' PDF, as the print dialog writes it, prints the new data.

#include "chapters/balance/k05merl2.h"
#include "chapters/balance/k06merl3.h"
#include "chapters/balance/k07merl4.h"
#include "filing/k00obr.h"
#include "filing/screens.h"
#include "ledger/invoices/atvevbel.h"
#include "ledger/invoices/atvevkul.h"
#include "ledger/screens.h"
#include "notesscreen_fixture.h"
#include "printing/screens.h"
#include "statements/kmerleg.h"
#include "statements/screens.h"
#include "xlswriter.h"

#include "../../statements/screen_driver.h"

#include <QAction>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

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

    TempFolder xls;
};

TEST_F(StoredTables, InvoicesTypedAndImportedAfterScreenFourPrintUnderTheirHeadings)
{
    // Screen 4 answered with both listings and closed before any invoice is in.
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

    // The domestic customers' invoice typed on its list.
    auto* customers = fromMenu<atvevbel>(u"Belföldi vevők teljesítetlen számlái"_s, u"atvevbel"_s);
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

    // The foreign suppliers' invoice imported from their sheet.
    XlsWriter w(XlsWriter::Format::Biff5);
    w.row(0, {u"Partner"_s, u"Számla"_s, u"Kib"_s, u"Telj"_s, u"Esed"_s, u"Dev"_s, u"FtVeg"_s,
              u"Veg"_s, u"FtTelj"_s, u"TeljDev"_s, u"Arf"_s, u"Irany"_s});
    w.row(1, {u"Omega AG"_s, u"S-2"_s, QDate(2023, 10, 1), QDate(2023, 10, 2), QDate(2023, 11, 1),
              u"EUR"_s, 410000, 1000.5, 0, 0, 1200, u"I"_s});
    const QString sheet = xls.path() + u"dszall.xls"_s;
    ASSERT_TRUE(w.write(sheet));
    auto* suppliers =
        fromMenu<atvevkul>(u"Külföldi szállítók teljesítetlen számlái"_s, u"atszakul"_s);
    ASSERT_TRUE(suppliers);
    suppliers->logic().askLayout = [](const QString&) { return 1; };
    suppliers->logic().askFile = [sheet] { return sheet; };
    dialogs.clearShown();
    dialogs.answer(Qt::Key_Return);
    click(suppliers, u"excel"_s);
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().back().lines.value(0), u"Az importálás befejeződött!"_s);
    click(suppliers, u"kilep"_s);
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
    balance::k06merl3* s = openScreen<balance::k06merl3>();
    ASSERT_TRUE(s);
    closeScreen(s);
    const QString none = u"A vállalkozásnak mérlegben megjelenő pénzügyi kötelezettsége nincs."_s;
    ASSERT_TRUE(printsAll(chapterText(u"33"_s), {"pénzügyi kötelezettsége nincs."}));

    // Cash and suppliers of 190 each, typed on the balance sheet.
    QPointer<kmerleg> b = fromMenu<kmerleg>(u"Mérleg felvitele"_s, u"kmerleg"_s);
    ASSERT_TRUE(b);
    screendriver::type(b, u"054"_s, u"targyev"_s, u"190"_s);
    screendriver::type(b, u"097"_s, u"targyev"_s, u"190"_s);
    click(b, u"Kilep1"_s);
    ASSERT_FALSE(b);

    const QStringList lines = notesPdfLines();
    EXPECT_TRUE(printsAll(lines, {"Kötelezettségek"}));
    EXPECT_EQ(lineOf(lines, none.simplified()), -1) << lines.join(u'\n').toStdString();
}

TEST_F(StoredTables, TheLedgerRecomputeAfterScreenTwoPrintsTheNewBalance)
{
    // The severance provision bound on screen 2 to the credit balance of 4212, 50.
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
    const auto provision = [](const QStringList& lines) {
        const qsizetype at = lineOf(lines, u"Végkielégítési céltartalék"_s);
        return at < 0 ? QString() : lines[at].simplified();
    };
    ASSERT_TRUE(provision(chapterText(u"32"_s)).contains(u" 50"_s))
        << chapterText(u"32"_s).join(u'\n').toStdString();

    // The balance grows to 70 and the recompute runs from the menu.
    edit(u"foksz"_s, [](tbl::WorkArea& a) {
        a.scan([](tbl::WorkArea& r) {
            if (r.text(u"fokszam"_s).trimmed() == u"4212")
                r.replace(u"ikov"_s, 90);
            return true;
        });
    });
    dialogs.clearShown();
    QAction* recompute = nullptr;
    for (QAction* a : window->findChildren<QAction*>())
        if (a->text() == u"Főkönyvi számlák alapján kitöltött adatok újraszámolása"_s)
            recompute = a;
    ASSERT_TRUE(recompute);
    recompute->trigger();
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().back().lines.value(0), u"Az adatok újraszámolása kész!"_s);

    const QString printed = provision(notesPdfLines());
    EXPECT_TRUE(printed.contains(u" 70"_s)) << printed.toStdString();
    EXPECT_FALSE(printed.contains(u" 50"_s)) << printed.toStdString();
}

TEST_F(StoredTables, ASignatoryTypedOnTheCoverSheetAfterScreenOneIsPrinted)
{
    // The first screen closed with its representatives asked for and none on the sheet.
    edit(u"bemutat"_s, [](tbl::WorkArea& a) { a.replace(u"kepvis"_s, 2); });
    general::k01alt1* one = open();
    ASSERT_TRUE(one);
    closeScreen(one);
    ASSERT_TRUE(printsAll(chapterText(u"11"_s), {"Képviseletre jogosult:"}));
    ASSERT_EQ(lineOf(chapterText(u"11"_s), u"Kovacs"_s), -1);

    // The first signatory's family and first name.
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

    EXPECT_TRUE(printsAll(notesPdfLines(), {"Képviseletre jogosult: Kovacs Anna"}));
}

} // namespace

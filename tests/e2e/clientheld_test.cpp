// After each step that opens the client's database again exclusively as its test (the client
// backup, the statements' previous-year take-over, the index rebuild, the repairs), the run
// holds it as the client selection does: an edit made through the screens is on the disk at
// once, its journal gone, and another connection (of this process, as another user's, and of
// another process) reads it at once.

#include "app/parts.h"
#include "childrun.h"
#include "clients/open/cegvaltlogic.h"
#include "clients_fixture.h"
#include "filing/k00obr.h"
#include "ledger/fromyear/forras.h"
#include "platform/archive/sevenzip.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/inputbox.h"
#include "printing/chapters.h"
#include "shell/hooks.h"
#include "shell/menu.h"
#include "shell/routines.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <sqlite3.h>

using namespace Qt::StringLiterals;
using clients::cegvaltLogic;

namespace {

const char kReaderDatabase[] = "BSZ_HELD_DATABASE";

/// Box 29 of the cover sheet as a connection of its own reads it; the error when it cannot.
QString readThroughTheEngine(const QString& db)
{
    try {
        tbl::DataSession s;
        auto& obradat = s.use(tbl::Database::open(db, tbl::OpenMode::Shared), u"obradat"_s, {},
                              tbl::OpenMode::Shared);
        obradat.goTop();
        return obradat.text(u"a29"_s);
    } catch (const tbl::Error& e) {
        return u"error: "_s + e.message();
    }
}

/// The same through SQLite alone, as any other reader of the file does: no waiting.
QString readThroughSqlite(const QString& db)
{
    sqlite3* h = nullptr;
    QString out;
    if (sqlite3_open_v2(QFile::encodeName(db).constData(), &h, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h, "SELECT a29 FROM obradat", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        else
            out = u"error: "_s + QString::fromUtf8(sqlite3_errmsg(h));
        sqlite3_finalize(st);
    } else {
        out = u"error: cannot open"_s;
    }
    sqlite3_close(h);
    return out;
}

class ClientHeld : public ClientsTest
{
protected:
    void SetUp() override
    {
        ClientsTest::SetUp();
        window->show(); // the program runs: nothing has ended it
        printing::resetTextPrograms();
        registerProgramParts();
        addClient(u"001"_s, u"Teszt Kft"_s,
                  {{u"beszmod"_s, u"1"_s}, {u"mmod16"_s, u"A"_s}, {u"emod16"_s, u"O"_s}});
        year = makeYear(u"001"_s, 2023);
        makeYear(u"001"_s, 2022); // what the previous-year take-over takes
        select();
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != window.get() && w->isVisible())
                w->close();
        printing::resetTextPrograms();
        ClientsTest::TearDown();
    }

    QString db() const { return clientDatabasePath(year); }

    /// The client and year opened through the selection, as the user opens them.
    void select()
    {
        DialogResponder r;
        cegvaltLogic logic;
        ASSERT_EQ(logic.open(), cegvaltLogic::Start::Ready);
        ASSERT_EQ(logic.belep(u"001"_s, 2023), cegvaltLogic::Result::Opened);
        EXPECT_EQ(r.unexpected(), 0);
        window->updateMenu();
    }

    /// Page 5, box 29 of the cover sheet typed and the screen left with "Kilépés".
    void typeBox29(const QString& text)
    {
        DialogResponder r; // anything the cover sheet asks on the way out is answered
        window->bar(u"ELŐKÉSZÍTÉ"_s, 1)->trigger();
        QPointer<k00obr> s;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* cover = qobject_cast<k00obr*>(w); cover && cover->isVisible())
                s = cover;
        ASSERT_TRUE(s);
        s->setAktlap(5);
        auto* box = s->findChild<InputBox*>(u"a29"_s);
        ASSERT_TRUE(box);
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
        QTest::mouseClick(s->findChild<QPushButton*>(u"ki"_s), Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_FALSE(s && s->isVisible());
    }

    /// The edit is on the disk, its journal gone, and a second connection of this process
    /// and one of another process read it at once.
    void expectReadableElsewhere(const QString& text)
    {
        EXPECT_FALSE(QFileInfo::exists(db() + u"-journal"_s));
        EXPECT_EQ(readThroughTheEngine(db()).toStdString(), text.toStdString());
        EXPECT_EQ(readThroughSqlite(db()).toStdString(), text.toStdString());

        const QString out = ChildRun("ClientHeldReader.ReadsBox29", kReaderDatabase, db()).finish();
        EXPECT_TRUE(out.contains(u"engine: "_s + text + u'\n')) << out.toStdString();
        EXPECT_TRUE(out.contains(u"sqlite: "_s + text + u'\n')) << out.toStdString();
    }

    /// The client selection holds the client: another program's selection would be refused.
    void expectHeldForTheRun() const
    {
        EXPECT_FALSE(tbl::Database::canOpen(db(), tbl::OpenMode::Exclusive));
        EXPECT_EQ(session().openDatabase(db())->mode(), tbl::OpenMode::Shared);
    }

    QString year;
};

} // namespace

// The other process: prints box 29 as it reads it through the engine and through SQLite.
TEST(ClientHeldReader, ReadsBox29)
{
    const QString db = qEnvironmentVariable(kReaderDatabase);
    if (db.isEmpty())
        GTEST_SKIP() << "run by the ClientHeld tests";
    tbl::engineSettings().lockRetry = std::chrono::milliseconds(200);
    std::printf("engine: %s\n", readThroughTheEngine(db).toUtf8().constData());
    std::printf("sqlite: %s\n", readThroughSqlite(db).toUtf8().constData());
}

// "Mentés (aktuális cég )" → the backup made, the pause ended by a key, the database opened
// again exclusively as the test: then held shared.
TEST_F(ClientHeld, AfterAClientBackup)
{
    if (!archive::findSevenZip())
        GTEST_SKIP() << "no 7-Zip command line on this machine";
    DialogResponder r;
    // "Mentés" on the form; the program's own folder of backups is made without a question;
    // "A mentés elkészült."
    r.click(u"Mentés"_s).answer(Qt::Key_Return);
    // The pause after the backup, ended by a key once the form and its messages are done.
    QTimer pause;
    QObject::connect(&pause, &QTimer::timeout, window.get(), [&] {
        if (r.pending() == 0 && !QApplication::activeModalWidget())
            QTest::keyClick(window.get(), Qt::Key_Space);
    });
    pause.start(50);
    window->bar(u"EGYÉBFUNKC"_s, 9)->trigger();
    pause.stop();
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.shown()[0].name, u"ment"_s);
    EXPECT_EQ(r.shown()[1].lines.value(0), u"A mentés elkészült."_s);
    ASSERT_TRUE(window->isVisible());
    expectHeldForTheRun();
    typeBox29(u"12/2024. (V.31.)"_s);
    expectReadableElsewhere(u"12/2024. (V.31.)"_s);
    // The screen opened again: the same.
    typeBox29(u"13/2024."_s);
    expectReadableElsewhere(u"13/2024."_s);
}

// "Előző év átvétele …" takes the previous year's columns and rebuilds the indexes.
TEST_F(ClientHeld, AfterTheStatementsPreviousYearTakeOver)
{
    window->bar(u"ELŐKÉSZÍTÉ"_s, 14)->trigger();
    QPointer<forras> w = state().foablak->findChild<forras*>(u"atemk"_s);
    ASSERT_TRUE(w);
    InputBox* code = w->codeBox();
    code->setFocus();
    code->selectAll();
    QTest::keyClicks(code, u"1"_s);
    QTest::keyClick(code, Qt::Key_Tab);
    ASSERT_EQ(code->value().trimmed(), u"001"_s);
    ASSERT_EQ(w->yearBox()->value().trimmed(), u"2022"_s);
    DialogResponder r;
    r.answer(Qt::Key_I).answer(Qt::Key_Return);
    QTest::mouseClick(w->findChild<QPushButton*>(u"atvesz"_s), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(!w || !w->isVisible());
    ASSERT_FALSE(r.shown().empty());
    EXPECT_EQ(r.shown().back().lines.value(0), u"Az átvétel befejeződött."_s);
    expectHeldForTheRun();
    typeBox29(u"7/2024."_s);
    expectReadableElsewhere(u"7/2024."_s);
}

// "Adatok rendezése".
TEST_F(ClientHeld, AfterTheMenusIndexRebuild)
{
    DialogResponder r;
    window->bar(u"EGYÉBFUNKC"_s, 6)->trigger();
    EXPECT_TRUE(r.shown().empty());
    expectHeldForTheRun();
    typeBox29(u"8/2024."_s);
    expectReadableElsewhere(u"8/2024."_s);
}

// "Adatbázis helyreállítása" of the menu, on the open client.
TEST_F(ClientHeld, AfterTheMenusRepair)
{
    // The report stands on the main window until a key is pressed.
    QTimer report;
    QObject::connect(&report, &QTimer::timeout, window.get(), [&] {
        if (!window->reportText().isEmpty()) {
            report.stop();
            QTest::keyClick(window.get(), Qt::Key_Space);
        }
    });
    report.start(20);
    DialogResponder r;
    window->bar(u"EGYÉBFUNKC"_s, 7)->trigger();
    EXPECT_TRUE(r.shown().empty());
    typeBox29(u"9/2024."_s);
    expectReadableElsewhere(u"9/2024."_s);
}

// "Sérült állomány helyreállítása" on the selection: the rebuild, then the program ends. Nothing
// of the run keeps the client from the next one.
TEST_F(ClientHeld, AfterTheRepairOfferedAtTheSelection)
{
    DialogResponder r;
    r.click(u"Igen"_s).click(u"Igen"_s).answer(Qt::Key_Return);
    cegvaltLogic logic;
    ASSERT_EQ(logic.open(), cegvaltLogic::Start::Ready);
    ASSERT_EQ(logic.repair(u"001"_s, u"2023"_s), cegvaltLogic::Result::EndProgram);
    EXPECT_EQ(r.shown().back().lines.value(0), u"Indítsa újra a programot!"_s);
    EXPECT_TRUE(tbl::Database::canOpen(db(), tbl::OpenMode::Exclusive));
    // What the run's session would still write is read elsewhere at once.
    {
        auto& obradat =
            session().use(session().openDatabase(db()), u"obradat"_s, {}, tbl::OpenMode::Exclusive);
        obradat.goTop();
        obradat.replace(u"a29"_s, u"10/2024."_s);
        session().closeTables();
    }
    expectReadableElsewhere(u"10/2024."_s);
}

/*
 * Opens whole chapter screens through lapform::present(), works them with their buttons and tabs,
 * and then reads the client database and the menu to see what they left behind. The two paging
 * buttons give the page in front its done flag and go to the next enabled page, or end the screen
 * after the last one. Closing stores the changed flags, brings the chapter's own flag and menu
 * tick up to date, rebuilds the print text by running the registered text programs, and gives the
 * menu back. Text programs, screens and expected dialog answers therefore have to be registered
 * before the click or close() that uses them. The rules for page codes and paging are also tested
 * alone, without a window.
 */
#include "platform/forms/buttons.h"
#include "platform/forms/dialogresponder.h"
#include "shell/menu.h"
#include "shell/routines.h"
#include "testchapter_fixture.h"

#include <QAction>
#include <QDir>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <sqlite3.h>
#include <stdexcept>

using namespace Qt::StringLiterals;
using lapformLogic::PagingStep;
using tbl::OpenMode;

namespace {

// Page n has the number of the first page plus n - 1, and a leading letter is kept. For example
// E21 with page 8 gives 21 + 7 = 28, so E28.
TEST(LapformLogic, PageCodesCountOnFromTheFirstPage)
{
    EXPECT_EQ(lapformLogic::pageCode(u"401"_s, 1), u"401"_s);
    EXPECT_EQ(lapformLogic::pageCode(u"401"_s, 15), u"415"_s);
    EXPECT_EQ(lapformLogic::pageCode(u"221"_s, 9), u"229"_s);
    EXPECT_EQ(lapformLogic::pageCode(u"M01"_s, 15), u"M15"_s);
    EXPECT_EQ(lapformLogic::pageCode(u"E21"_s, 8), u"E28"_s);
}

// A step names the page that receives the answer and the page to show next, where 0 means that the
// screen ends. The page in front takes the answer even if it is itself disabled: "11001" from page
// 3 flags page 3 and goes on to 5.
TEST(LapformLogic, PagingGoesToTheNextEnabledPageOrEndsAfterTheLast)
{
    struct Case
    {
        const char* enabled; ///< '1' enabled, '0' disabled, per page
        int front;
        PagingStep expected;
    };
    const Case cases[] = {
        {"11111", 1, {1, 2}},  {"11001", 3, {3, 5}}, // past disabled pages
        {"111001", 3, {3, 6}},                       // page 3 with 4 and 5 disabled
        {"11111", 5, {5, 0}},                        // the last page ends the screen
        {"111100", 4, {4, 0}},                       // the last enabled page: the answer is its own
        {"100000", 1, {1, 0}},                       // pages 2 to N disabled
        {"000000", 1, {1, 0}},                       // page 1 counts as enabled
        {"1", 1, {1, 0}},      {"111111111111100", 13, {13, 0}},
    };
    for (const Case& c : cases) {
        QList<bool> enabled;
        // Position 0 of the text becomes page 1, so the list is read from left to right like the
        // tabs.
        for (const char* p = c.enabled; *p; ++p)
            enabled << (*p == '1');
        const PagingStep s = lapformLogic::lapozoStep(enabled, c.front);
        // The case is added to the message because all cases share these two lines.
        EXPECT_EQ(s.flagPage, c.expected.flagPage) << c.enabled << " " << c.front;
        EXPECT_EQ(s.nextFront, c.expected.nextFront) << c.enabled << " " << c.front;
    }
}

using LapformTest = ChapterTest;

// The menu is locked as long as a chapter screen is open. Closing must release it, and so must an
// attempt to open that fails.
TEST_F(LapformTest, WithAChapterScreenOpenOnlyTheManualIsEnabled)
{
    auto* screen = lapform::present(new TestChapter);
    ASSERT_TRUE(screen);
    for (QAction* pad : window->pads())
        EXPECT_EQ(pad->isEnabled(), pad == window->manualPad()) << pad->text().toStdString();
    screen->close();
    for (QAction* pad : window->pads())
        EXPECT_TRUE(pad->isEnabled()) << pad->text().toStdString();

    // A screen that refuses to open leaves the menu as it was.
    EXPECT_FALSE(lapform::present(new TestChapter(TestChapter::def(), true)));
    // The lock is checked apart from the pads, since it is state of its own that outlives the
    // screen object.
    EXPECT_FALSE(state().menutilt);
    for (QAction* pad : window->pads())
        EXPECT_TRUE(pad->isEnabled());
}

TEST_F(LapformTest, PagesPastDisabledPagesWithTheirCaptionsAndColours)
{
    auto* s = static_cast<TestChapter*>(lapform::present(new TestChapter));
    ASSERT_TRUE(s);
    // Pages are disabled after the screen is open, so paging has to look at their state at each
    // click and not only at the start.
    s->setPageEnabled(4, false, u"Nem kell!"_s);
    s->setPageEnabled(5, false, u"Nem kell!"_s);
    QTabBar* tabs = s->lp()->tabBar();
    EXPECT_EQ(s->aktlap(), 1);
    EXPECT_EQ(tabs->tabText(0), u"1.oldal"_s);
    EXPECT_EQ(tabs->tabTextColor(0), lapform::red());
    EXPECT_EQ(tabs->tabText(3), u"Nem kell!"_s);
    EXPECT_EQ(s->activated, QList<int>{1});
    EXPECT_EQ(s->focusWidget(), s->input(1));

    // "Kész / Lapoz" flags page 1 and turns to page 2. The old tab gets its done caption and navy,
    // and the focus goes to the first field of the new page.
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(s->aktlap(), 2);
    EXPECT_EQ(tabs->tabText(0), u"1.o K"_s);
    EXPECT_EQ(tabs->tabTextColor(0), lapform::navy());
    EXPECT_EQ(s->focusWidget(), s->input(2));

    // A tab clicked directly moves without touching a flag.
    s->lp()->setCurrentIndex(2);
    EXPECT_EQ(s->aktlap(), 3);
    EXPECT_FALSE(s->k(2));
    EXPECT_EQ(tabs->tabText(1), u"2.oldal"_s);
    EXPECT_EQ(tabs->tabTextColor(1), QColor(Qt::black));

    // Page 3 is flagged and the disabled pages 4 and 5 are passed over. They do not show up among
    // the activated pages either.
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_TRUE(s->k(3));
    EXPECT_EQ(s->aktlap(), 6);
    EXPECT_EQ(tabs->tabTextColor(5), lapform::red());
    EXPECT_EQ(s->activated, (QList<int>{1, 2, 3, 6}));
    EXPECT_TRUE(s->isVisible());
    EXPECT_FALSE(s->kovkep());

    // On the last enabled page the answer is its own, and the screen ends.
    QPointer<lapform> guard(s);
    // "Nincs kész" on page 6 ends the screen just as "Kész" would, but leaves the page undone.
    // kovkep() tells that the screen ended by paging.
    QTest::mouseClick(s->command2(), Qt::LeftButton);
    EXPECT_FALSE(s->isVisible());
    EXPECT_TRUE(s->kovkep());
    EXPECT_FALSE(s->k(6));
    EXPECT_EQ(s->savings, 1);
    EXPECT_TRUE(stored(u"401"_s));
    EXPECT_FALSE(stored(u"402"_s));
    EXPECT_TRUE(stored(u"403"_s));
    EXPECT_FALSE(stored(u"406"_s));
    // close() only schedules the deletion. Outside an event loop such an event has to be sent by
    // hand, and until then the screen can still be read after it has closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

TEST_F(LapformTest, FlagsAreReadShownAndStoredOnlyWhenTheyChange)
{
    // 501 belongs to another chapter. It is set so that the test can see it survive the writing of
    // this one.
    setStored({{u"401"_s, true}, {u"403"_s, true}, {u"501"_s, true}});
    auto* s = lapform::present(new TestChapter);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->k(1));
    EXPECT_FALSE(s->k(2));
    EXPECT_TRUE(s->k(3));
    EXPECT_EQ(s->lp()->tabText(0), u"1.o K"_s);
    // A page that is both done and in front has the done caption but the red of the front page:
    // front wins for the colour only.
    EXPECT_EQ(s->lp()->tabBar()->tabTextColor(0), lapform::red()); // in front
    EXPECT_EQ(s->lp()->tabText(2), u"3.o K"_s);
    EXPECT_EQ(s->lp()->tabBar()->tabTextColor(2), lapform::navy());
    s->close();
    // Nothing was answered, so closing writes no row at all.
    EXPECT_EQ(s->lastFlagWrites(), 0);
    EXPECT_FALSE(stored(u"400"_s));
    EXPECT_FALSE(menu::tick(u"400"_s));

    // Every page done: five page rows and the chapter row change, and the bar is ticked.
    s = lapform::present(new TestChapter);
    ASSERT_TRUE(s);
    for (int n = 1; n <= 6; ++n)
        QTest::mouseClick(s->command1(), Qt::LeftButton);
    // Pages 1 and 3 were done already and are not written again. Pages 2, 4, 5 and 6 change, and
    // the chapter row 400 with them: 4 + 1 = 5.
    EXPECT_EQ(s->lastFlagWrites(), 5);
    EXPECT_TRUE(stored(u"400"_s));
    for (int n = 1; n <= 6; ++n)
        EXPECT_TRUE(stored(lapformLogic::pageCode(u"401"_s, n))) << n;
    EXPECT_TRUE(stored(u"501"_s));
    EXPECT_FALSE(stored(u"407"_s)); // the next chapter's rows are untouched
    EXPECT_TRUE(menu::tick(u"400"_s));
    EXPECT_TRUE(window->bar(u"fejezetek"_s, 7)->isChecked());

    // "Nincs kész / Lapoz" on a done page clears it: the chapter is no longer done.
    s = lapform::present(new TestChapter);
    ASSERT_TRUE(s);
    QTest::mouseClick(s->command2(), Qt::LeftButton);
    // "Kilép" leaves from page 2 without answering it, so the two writes are page 401 and chapter
    // 400, both cleared.
    QTest::mouseClick(s->kiButton(), Qt::LeftButton);
    EXPECT_FALSE(s->kovkep());
    EXPECT_EQ(s->lastFlagWrites(), 2);
    EXPECT_FALSE(stored(u"401"_s));
    EXPECT_FALSE(stored(u"400"_s));
    EXPECT_FALSE(menu::tick(u"400"_s));
}

// With pages 2 and 3 disabled, page 1 is both first and last. One click flags it, ends the screen
// and completes the chapter, although nobody answered the other two.
TEST_F(LapformTest, DisabledPagesCountAsDoneForTheChapter)
{
    auto* s = lapform::present(new TestChapter(TestChapter::def(3)));
    ASSERT_TRUE(s);
    s->setPageEnabled(2, false, u"Nem kell!"_s);
    s->setPageEnabled(3, false, u"Nem kell!"_s);
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_TRUE(s->kovkep());
    EXPECT_TRUE(stored(u"401"_s));
    EXPECT_TRUE(stored(u"400"_s));
    EXPECT_TRUE(menu::tick(u"400"_s));
}

TEST_F(LapformTest, TheReportModeDisablesOrColoursTheAnnualPages)
{
    // Mode 1 leaves the annual pages as they are, mode 2 disables them, and mode 3 keeps them
    // usable but colours them.
    for (int kmod : {1, 2, 3}) {
        {
            // The inner block ends this session before the screen opens, so the screen reads the
            // new kmod with a session of its own.
            allbe();
            tbl::DataSession ds;
            auto& b = ds.use(ds.openDatabase(clientDb()), u"bemutat"_s);
            b.goTop();
            b.replace(u"kmod"_s, kmod);
        }
        ChapterDef d = TestChapter::def(5);
        d.annualOnly = {1, 2};
        auto* s = lapform::present(new TestChapter(d));
        ASSERT_TRUE(s);
        EXPECT_EQ(s->reportMode(), kmod);
        EXPECT_EQ(s->pageEnabled(1), kmod != 2);
        EXPECT_EQ(s->pageEnabled(2), kmod != 2);
        EXPECT_EQ(s->lp()->tabText(1), kmod == 2 ? u"ÉVES"_s : u"2.oldal"_s);
        // In mode 2 pages 1 and 2 are disabled, so the screen opens on page 3, the first one that
        // can be used.
        EXPECT_EQ(s->aktlap(), kmod == 2 ? 3 : 1);
        EXPECT_EQ(s->page(2)->autoFillBackground(), kmod == 3);
        if (kmod == 3) {
            EXPECT_EQ(s->page(2)->palette().color(QPalette::Window), lapform::annualColour());
        }
        // The screen is deleted at once, so the next mode does not start with this one still open.
        delete s;
    }
}

// Rows belong to a chapter by the print code at the start of cskod. Rebuilding 31 replaces 3101101
// and its like and must leave 3201101 alone in both tables.
TEST_F(LapformTest, ClosingRebuildsTheChaptersPrintText)
{
    // Old text of chapter 31 and a neighbour of chapter 32.
    {
        allbe();
        tbl::DataSession ds;
        const auto db = ds.openDatabase(clientDb());
        auto& cs = ds.use(db, u"csopfej"_s);
        cs.append({{u"cskod"_s, u"3101101"_s}, {u"nylist"_s, u"Régi szöveg"_s}});
        cs.append({{u"cskod"_s, u"3201101"_s}, {u"nylist"_s, u"Másik fejezet"_s}});
        auto& ny = ds.use(db, u"nyom"_s);
        ny.append({{u"cskod"_s, u"3101101"_s}, {u"sor"_s, 1}, {u"szov1"_s, u"Régi szöveg"_s}});
        ny.append({{u"cskod"_s, u"3201101"_s}, {u"sor"_s, 1}, {u"szov1"_s, u"Másik fejezet"_s}});
    }
    std::vector<bool> calls;
    // The program writes sections to csopfej only, and not in code order. The print lines in nyom
    // are made from them afterwards.
    registerProgram(u"31"_s, [&](printing::TextRun& run) {
        calls.push_back(run.ablakbol());
        auto& cs = session().area(u"csopfej"_s);
        cs.append({{u"cskod"_s, u"3102101"_s}, {u"nylist"_s, u"Második\r\nszakasz"_s}});
        cs.append({{u"cskod"_s, u"3101101"_s}, {u"nylist"_s, u"Első szakasz"_s}});
        cs.append({{u"cskod"_s, u"3103101"_s}, {u"nylist"_s, u""_s}});
    });
    auto* s = lapform::present(new TestChapter(TestChapter::def(2, {u"31"_s})));
    ASSERT_TRUE(s);
    // The responder has to exist before close(), so that a message opened while closing would be
    // recorded.
    DialogResponder r;
    s->close();
    EXPECT_TRUE(r.shown().empty());
    // One run for one print code, and the program is told that it runs from the chapter's own
    // screen.
    EXPECT_EQ(calls, std::vector<bool>{true});

    tbl::Cursor c = select(u"SELECT cskod, nylist FROM csopfej ORDER BY cskod"_s);
    QStringList sections;
    for (c.goTop(); !c.eof(); c.skip())
        sections << c.value(0).toString() + u'=' + c.value(1).toString();
    EXPECT_EQ(sections, (QStringList{u"3101101=Első szakasz"_s, u"3102101=Második\r\nszakasz"_s,
                                     u"3103101="_s, u"3201101=Másik fejezet"_s}));
    c = select(u"SELECT cskod, sor, szov1 FROM nyom ORDER BY cskod, sor"_s);
    QStringList lines;
    for (c.goTop(); !c.eof(); c.skip())
        lines << u"%1/%2 %3"_s.arg(c.value(0).toString(), c.value(1).toDecimal().toString(),
                                   c.value(2).toString());
    EXPECT_EQ(lines, (QStringList{u"3101101/1 Első szakasz"_s, u"3102101/1 Második"_s,
                                  u"3102101/2 szakasz"_s, u"3201101/1 Másik fejezet"_s}));

    // No removed row waits in either table, not even kept for recall.
    allbe();
    for (const QString& table : {u"csopfej"_s, u"nyom"_s}) {
        // A table name cannot be a bound parameter, so it is put into the text, while the value
        // compared with tbl is bound.
        c = select(u"SELECT (SELECT count(*) FROM %1),"
                   u" (SELECT count(*) FROM _deleted WHERE tbl = ?)"_s.arg(table),
                   {table});
        c.goTop();
        // Both tables come to 4. csopfej has three sections of chapter 31 and nyom has three lines
        // of it, and each has one row of chapter 32.
        EXPECT_EQ(c.value(0).toDecimal().toInt64(), 4) << table.toStdString();
        EXPECT_EQ(c.value(1).toDecimal().toInt64(), 0) << table.toStdString();
    }
}

TEST_F(LapformTest, EveryPrintCodeOfTheScreenIsRebuiltInItsOrder)
{
    // As the informative screen rebuilds its own chapter and then chapter 41, whose tables
    // it does not hold.
    QStringList runs;
    const auto writer = [&](const QString& code) {
        // The code is captured by value because the program runs long after writer() has returned.
        // The list is captured by reference and has to outlive the closing of the screen.
        return [&runs, code](printing::TextRun& run) {
            runs << code + (run.ablakbol() ? u" ablakbol"_s : u" masikablak"_s);
            run.table(u"eredmk"_s); // opened for the run when the screen does not hold it
            // Page 2101 with "1" comes out as cskod 2101101, the code the last check expects.
            run.out().page(code + u"01"_s, u"1"_s);
            run.out().add(u"Fejezet "_s + code);
            run.out().szakaszir();
        };
    };
    printing::ChapterProgram own;
    own.nykod = u"21"_s;
    own.name = u"nytaj"_s;
    own.tables = {u"kesz"_s}; // held by the screen
    own.program = writer(u"21"_s);
    printing::registerTextProgram(own);
    // The second program starts as a copy of the first, so any field not set again below is shared
    // by both.
    printing::ChapterProgram other = own;
    other.nykod = u"41"_s;
    other.name = u"nyeredm1"_s;
    // The screen does not hold eredmk. It is opened for the run and must be closed again
    // afterwards.
    other.tables = {u"eredmk"_s};
    other.program = writer(u"41"_s);
    printing::registerTextProgram(other);

    auto* s = lapform::present(new TestChapter(TestChapter::def(1, {u"21"_s, u"41"_s})));
    ASSERT_TRUE(s);
    DialogResponder r;
    s->close();
    EXPECT_TRUE(r.shown().empty());
    // The programs run in the order of the screen's print codes. Only the first is told that it
    // runs from its own screen, the other that it runs from a different one.
    EXPECT_EQ(runs, (QStringList{u"21 ablakbol"_s, u"41 masikablak"_s}));
    EXPECT_FALSE(session().isOpen(u"eredmk"_s)); // opened for the run only
    tbl::Cursor c = select(u"SELECT cskod, szov1 FROM nyom ORDER BY cskod"_s);
    QStringList lines;
    for (c.goTop(); !c.eof(); c.skip())
        lines << c.value(0).toString() + u' ' + c.value(1).toString();
    EXPECT_EQ(lines, (QStringList{u"2101101 Fejezet 21"_s, u"4101101 Fejezet 41"_s}));
}

TEST_F(LapformTest, AFailedTextProgramKeepsTheOldTextAndSaysSo)
{
    {
        allbe();
        tbl::DataSession ds;
        const auto db = ds.openDatabase(clientDb());
        ds.use(db, u"csopfej"_s).append({{u"cskod"_s, u"3101101"_s}, {u"nylist"_s, u"Régi"_s}});
        ds.use(db, u"nyom"_s)
            .append({{u"cskod"_s, u"3101101"_s}, {u"sor"_s, 1}, {u"szov1"_s, u"Régi"_s}});
    }
    // A half-written section comes before the error, so the test shows that the rows of a failed
    // run are taken back and the old text returns.
    const auto failing = [](printing::TextRun&) {
        session().area(u"csopfej"_s).append({{u"cskod"_s, u"3101101"_s}, {u"nylist"_s, u"Fél"_s}});
        throw tbl::Error(tbl::Error::Kind::Io, u"disk full"_s);
    };
    // A program that fails half-way, one that fails at once, and a print code nobody
    // registered a program for.
    const std::vector<std::function<void(printing::TextRun&)>> cases{
        failing, [](printing::TextRun&) { throw std::runtime_error("no data"); }, {}};
    for (const auto& program : cases) {
        // Registrations last beyond one screen. Without the reset, the last case would still find
        // the program of the round before.
        printing::resetTextPrograms();
        if (program)
            registerProgram(u"31"_s, program);
        auto* s = lapform::present(new TestChapter(TestChapter::def(2, {u"31"_s})));
        ASSERT_TRUE(s);
        DialogResponder r;
        // Closing waits for a reply to the message, so the key is queued first.
        r.answer(Qt::Key_Return);
        s->close();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].name, u"uzen2"_s);
        EXPECT_EQ(r.shown()[0].lines,
                  (QStringList{u"A fejezet nyomtatási szövegét nem sikerült elkészíteni!"_s,
                               u"A korábbi nyomtatási szöveg megmaradt."_s}));
        tbl::Cursor cs = select(u"SELECT cskod, nylist FROM csopfej"_s);
        // One row is left: "Fél" is gone, and the old text was neither lost nor doubled.
        ASSERT_EQ(cs.count(), 1);
        cs.goTop();
        EXPECT_EQ(cs.value(1).toString(), u"Régi"_s);
        tbl::Cursor ny = select(u"SELECT szov1 FROM nyom"_s);
        ASSERT_EQ(ny.count(), 1);
        ny.goTop();
        EXPECT_EQ(ny.value(0).toString(), u"Régi"_s);
        // The flags are stored all the same.
        EXPECT_FALSE(state().menutilt);
    }
}

// A screen that rebuilds several chapters on closing (the informative screen: 21 and 41)
// writes them as one: another user sees all their old text until all the new is there, and
// a chapter whose program fails keeps its old text and says so, the others get their new.
TEST_F(LapformTest, ClosingRebuildsItsChaptersInOneWriteEachFailureApart)
{
    {
        allbe();
        tbl::DataSession ds;
        const auto db = ds.openDatabase(clientDb());
        // Both areas are closed in each round because the next round opens the same tables again.
        for (const QString& code : {u"2101101"_s, u"3101101"_s, u"4101101"_s}) {
            ds.use(db, u"csopfej"_s).append({{u"cskod"_s, code}, {u"nylist"_s, u"Régi"_s}});
            ds.close(u"csopfej"_s);
            ds.use(db, u"nyom"_s)
                .append({{u"cskod"_s, code}, {u"sor"_s, 1}, {u"szov1"_s, u"Régi"_s}});
            ds.close(u"nyom"_s);
        }
    }
    // What another user's program reads of chapter 21 while chapter 41 is being written.
    const QString file = clientDb();
    QString seen;
    // A separate read-only connection sees committed rows only. The session's own connection would
    // show its unfinished writes too and prove nothing about other users.
    const auto committed21 = [&] {
        sqlite3* raw = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(file).constData(), &raw, SQLITE_OPEN_READONLY,
                            nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(raw, "SELECT szov1 FROM nyom WHERE cskod = '2101101'", -1, &st,
                               nullptr);
            // The text pointer is valid only until the statement is finalized, so it is copied
            // into the string before that. If no row is found, seen keeps its earlier value.
            if (st && sqlite3_step(st) == SQLITE_ROW)
                seen = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            sqlite3_finalize(st);
        }
        // SQLite can hand out a connection even when opening fails, so it is closed outside the
        // if. Closing a null handle does nothing.
        sqlite3_close(raw);
    };
    const auto writer = [](const QString& code) {
        return [code](printing::TextRun& run) {
            run.out().page(code + u"01"_s, u"1"_s);
            run.out().add(u"Új "_s + code);
            run.out().szakaszir();
        };
    };
    registerProgram(u"21"_s, writer(u"21"_s));
    // This program fails between two good ones. It must lose only its own half-written line, not
    // the text of 21 before it or 41 after it.
    registerProgram(u"31"_s, [](printing::TextRun& run) {
        run.out().page(u"3101"_s, u"1"_s);
        run.out().add(u"Félkész"_s);
        run.out().szakaszir();
        throw tbl::Error(tbl::Error::Kind::Io, u"disk full"_s);
    });
    // The look from outside comes when 21 has run and before 41 writes. It still finds "Régi", so
    // the new text of 21 is not committed yet.
    registerProgram(u"41"_s, [&, write = writer(u"41"_s)](printing::TextRun& run) {
        committed21();
        write(run);
    });
    auto* s = lapform::present(new TestChapter(TestChapter::def(1, {u"21"_s, u"31"_s, u"41"_s})));
    ASSERT_TRUE(s);
    DialogResponder r;
    r.answer(Qt::Key_Return);
    s->close();
    EXPECT_EQ(seen, u"Régi"_s);
    // One message for one failed chapter. The two that succeeded are not mentioned.
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines,
              (QStringList{u"A fejezet nyomtatási szövegét nem sikerült elkészíteni!"_s,
                           u"A korábbi nyomtatási szöveg megmaradt."_s}));
    tbl::Cursor c = select(u"SELECT cskod, szov1 FROM nyom ORDER BY cskod"_s);
    QStringList lines;
    for (c.goTop(); !c.eof(); c.skip())
        lines << c.value(0).toString() + u' ' + c.value(1).toString();
    EXPECT_EQ(lines, (QStringList{u"2101101 Új 21"_s, u"3101101 Régi"_s, u"4101101 Új 41"_s}));
    // With the screen closed, the same outside look finds the new text of 21.
    committed21();
    EXPECT_EQ(seen, u"Új 21"_s);
}

TEST_F(LapformTest, TheLastPageOpensTheNextScreenOfTheChain)
{
    QPointer<lapform> next;
    // The opener runs while the first screen is ending. It checks that the tables are closed by
    // then, so two screens of a chain do not hold the same tables together.
    menu::registerScreen(u"k05merl2"_s, [&] {
        // Every table was closed before the next screen.
        EXPECT_FALSE(session().isOpen(u"kesz"_s));
        EXPECT_FALSE(session().isOpen(u"ceg"_s));
        next = lapform::present(new TestChapter(TestChapter::def(1)));
    });
    auto* s = lapform::present(new TestChapter(TestChapter::def(2)));
    ASSERT_TRUE(s);
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    // The first click only turns to page 2. Paging past that last page is what opens the next
    // screen.
    EXPECT_FALSE(next);
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->isVisible());
    // The chain keeps the menu locked.
    EXPECT_TRUE(state().menutilt);
    EXPECT_FALSE(window->pads().at(2)->isEnabled());

    // "Kilép" stores the flags and closes, without the next screen.
    int chained = 0;
    // The same name is registered again with a counter, so an unwanted further opening would be
    // noticed.
    menu::registerScreen(u"k05merl2"_s, [&] { ++chained; });
    QTest::mouseClick(next->kiButton(), Qt::LeftButton);
    EXPECT_EQ(chained, 0);
    EXPECT_FALSE(state().menutilt);
    EXPECT_TRUE(window->pads().at(2)->isEnabled());
}

TEST_F(LapformTest, AScreenWhoseRegisterRowIsMissingDoesNotOpen)
{
    // No register row exists for this code. The user gets one message, present() returns null and
    // the menu stays free.
    state().pvkod = u"009"_s;
    DialogResponder r;
    r.answer(Qt::Key_Return);
    EXPECT_FALSE(lapform::present(new TestChapter));
    EXPECT_EQ(r.shown().size(), 1u);
    EXPECT_FALSE(state().menutilt);
    EXPECT_TRUE(window->pads().at(2)->isEnabled());
}

// The three buttons exist and can be reached through nyomo(), but the user does not see them.
TEST_F(LapformTest, TheDeveloperButtonsStayHidden)
{
    auto* s = lapform::present(new TestChapter);
    ASSERT_TRUE(s);
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(s->nyomo(i));
        EXPECT_FALSE(s->nyomo(i)->isVisible());
    }
    EXPECT_EQ(s->kiButton()->text(), u"Kilép"_s);
    EXPECT_EQ(s->kiButton()->toolTip(), u"Kilépés"_s);
    EXPECT_EQ(s->command1()->text(), u"Kész / Lapoz"_s);
    EXPECT_EQ(s->command2()->text(), u"Nincs kész / Lapoz"_s);
}

} // namespace

namespace {

TEST_F(LapformTest, ThePrintTextGoesToThePreviewOrAPdfOfThePageOrTheChapter)
{
    // Each call of the replaced print step is kept here: an empty pdf means the preview, and the
    // prefix tells how much of the text is printed.
    struct Output
    {
        QString prefix, pdf, author;
    };
    std::vector<Output> outputs;
    bool written = true;
    // The spaces at both ends are there to show that the author is trimmed before it goes into the
    // pdf.
    state().hasznk = u"  Könyvelő Iroda  "_s;
    registerProgram(u"31"_s, [](printing::TextRun& run) {
        run.out().page(u"3103"_s, u"1"_s);
        run.out().add(u"x"_s);
        run.out().szakaszir();
    });
    auto* s = static_cast<TestChapter*>(
        lapform::present(new TestChapter(TestChapter::def(4, {u"31"_s}))));
    ASSERT_TRUE(s);
    // The hook takes the place of real printing. It returns written as it stands at that moment,
    // so the test can make a later call fail.
    s->printLines = [&](const QString& prefix, const QString& pdf, const QString& author) {
        outputs.push_back({prefix, pdf, author});
        return written;
    };
    const QString text = s->chapter().texts.front();
    // Page 3 is brought to the front, so the page prefix is the print code 31 followed by 03.
    s->setAktlap(3);
    EXPECT_EQ(s->pageCodeOf(u"31"_s), u"3103"_s);
    QStringList asked;
    QString answer;
    // An empty answer stands for a cancelled save dialog. Both variables are read by reference at
    // each call, so the test changes them between calls.
    s->askPdfFile = [&](const QString& proposed) {
        asked << proposed;
        return answer;
    };
    DialogResponder r;
    r.answer(Qt::Key_Return);

    // Of the six calls four reach the printer: the first, second, fifth and sixth. The third only
    // rebuilds and the fourth is cancelled. The save dialog is asked in the last three.
    EXPECT_TRUE(s->nyomtatas(text, true, false, false));  // the page in front
    EXPECT_TRUE(s->nyomtatas(text, false, false, false)); // the chapter
    EXPECT_TRUE(s->nyomtatas(text, false, true, false));  // rebuild only
    EXPECT_FALSE(s->nyomtatas(text, false, false, true)); // the save dialog answered empty
    // The name is given without an extension, and the pdf is expected to get .pdf added to it.
    answer = clientFolder + u"fejezet"_s;
    EXPECT_TRUE(s->nyomtatas(text, true, false, true));
    // From here printing reports failure, which the user is told as a file in use. The cancelled
    // dialog before it gives no message.
    written = false;
    EXPECT_FALSE(s->nyomtatas(text, false, false, true));

    ASSERT_EQ(outputs.size(), 4u);
    EXPECT_EQ(outputs[0].prefix, u"3103"_s);
    EXPECT_TRUE(outputs[0].pdf.isEmpty());
    EXPECT_EQ(outputs[1].prefix, u"31"_s);
    EXPECT_EQ(outputs[2].prefix, u"3103"_s);
    EXPECT_EQ(outputs[2].pdf, clientFolder + u"fejezet.pdf"_s);
    EXPECT_EQ(outputs[2].author, u"Könyvelő Iroda"_s);
    ASSERT_EQ(asked.size(), 3);
    // The file is named after the registered text program.
    EXPECT_EQ(asked[0], QDir::cleanPath(clientFolder + u"../PDF/proba31.pdf"_s));
    ASSERT_EQ(r.shown().size(), 1u); // only the refused file is reported
    EXPECT_EQ(r.shown()[0].lines.value(0), u"A pdf fájl használatban van!"_s);
    // The screen is still open here, so the text was rebuilt by nyomtatas() itself and not by
    // closing.
    EXPECT_EQ(select(u"SELECT cskod FROM nyom WHERE cskod = '3103101'"_s).count(), 1);
    s->close();
}

} // namespace

TEST_F(LapformTest, TheLastEnabledPageSaysWherePagingPastItLeads)
{
    // A named last step wins over the caption for the next screen when both are set, as in the
    // third case.
    struct Case
    {
        QString nextScreen;
        QString lastStep;
        QString expected; ///< what "Kész / " is followed by on the last enabled page
    };
    const Case cases[] = {
        {u"k05merl2"_s, {}, u"Következő képernyő"_s},
        {{}, u"Kilépés"_s, u"Kilépés"_s},
        {u"k05merl2"_s, u"Kilépés"_s, u"Kilépés"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        ChapterDef d = TestChapter::def(4);
        d.nextScreen = c.nextScreen;
        d.lastStep = c.lastStep;
        auto* s = new TestChapter(d);
        // The last page disabled: paging ends on page 3, which says so.
        s->setPageEnabled(4, false, u"Nem kell"_s);
        // present() returns null if the screen does not open. The guarded pointer also notices if
        // the screen is deleted later.
        QPointer<lapform> shown = lapform::present(s);
        ASSERT_TRUE(shown);
        EXPECT_EQ(s->command1()->text(), u"Kész / Lapoz"_s);
        // Page 4 is disabled, so paging from page 3 would end the screen, and both buttons have to
        // say where that leads.
        s->setAktlap(3);
        EXPECT_EQ(s->command1()->text(), u"Kész / "_s + c.expected);
        EXPECT_EQ(s->command2()->text(), u"Nincs kész / "_s + c.expected);
        // Back by its tab: the plain captions again.
        s->setAktlap(2);
        EXPECT_EQ(s->command1()->text(), u"Kész / Lapoz"_s);
        EXPECT_EQ(s->command2()->text(), u"Nincs kész / Lapoz"_s);
        QTest::mouseClick(s->kiButton(), Qt::LeftButton);
        // The screen may be deleted already or only hidden, and both count as closed. The pointer
        // is tested first, so a deleted screen is not touched.
        EXPECT_FALSE(shown && shown->isVisible());
    }
}

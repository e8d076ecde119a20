/*
 * Tests the migration of a client's data in two ways: through the fixture's run(), with the
 * opener's balance sheet reader plugged in, and through konvert(), which adds the window and the
 * index rebuild. Each test first sets the data back to an earlier or a later state, by the build
 * stamp, a dropped field or chosen figures. After the run it closes the tables or databases and
 * reads the data back. Success is told by the return value and by state().pvissza, and messages
 * are caught by a DialogResponder.
 */
#include "clients/open/konvertlogic.h"

#include "database/openercore.h"
#include "database/schema.h"
#include "konvertfixture.h"
#include "platform/forms/dialogresponder.h"
#include "shell/routines.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

// The migration as the opening of a client runs it: behind its window, with its messages,
// and with the client's balance sheet read through the opener of the register's version.

using namespace tbl;
using namespace Qt::StringLiterals;

namespace {

using konvertfixture::Konvert;
using konvertfixture::templ;

// Through the migration's logic: the register row's version picks the balance sheet the
// opener takes; a version the opener does not know is refused with its message, no other
// version's rows are read and the stored ratios stay.
TEST_F(Konvert, AssetStructureThroughTheOpenerOfTheRegistersVersion)
{
    // Versions B and M have a balance sheet the opener reads; X and an empty version stand for
    // those it refuses.
    struct Case
    {
        QString version;
        bool read;
    };
    for (const Case& c :
         {Case{u"B"_s, true}, Case{u"M"_s, true}, Case{u"X"_s, false}, Case{u""_s, false}}) {
        SCOPED_TRACE(c.version.toStdString());
        // Each case starts from fresh copies of both containers, because the case before has
        // already migrated them. The old file is removed first, since QFile::copy does not
        // overwrite.
        for (const auto& path : {&containerPath, &cegallPath}) {
            QFile::remove((*path)(m_folder));
            ASSERT_TRUE(QFile::copy((*path)(templ().folder), (*path)(m_folder)));
        }
        {
            DataSession s;
            WorkArea& ceg = s.use(programDatabase(), u"ceg"_s);
            // Leaves the register with a single row, so the version under test is the only one
            // that can be found. The session ends with the block, before the migration runs.
            ceg.zap();
            ceg.append(Fields{{u"vkod"_s, u"123"_s}, {u"mmod16"_s, c.version}});
        }
        // Version A's rows would give another ratio: they must not be read instead.
        for (const QString& table : {u"merlega"_s, u"merlegb"_s, u"merlegm"_s}) {
            // The tables of both readable versions get the same figures, so B and M share one
            // expected result, while merlega gets 10 everywhere.
            const bool own = table == u"merlegb"_s || table == u"merlegm"_s;
            for (const auto& [kod, elozo, targyev] :
                 {std::tuple{"01", 60, 50}, std::tuple{"26", 30, 40}, std::tuple{"48", 10, 10}}) {
                setAt(table, u"kod"_s, QString::fromLatin1(kod), u"elozo"_s, own ? elozo : 10);
                setAt(table, u"kod"_s, QString::fromLatin1(kod), u"targyev"_s, own ? targyev : 10);
            }
        }
        put(u"mutatok"_s, u"vh"_s, 1);
        // A starting value that no calculation here gives, so a ratio that was left alone can be
        // told from one worked out again.
        put(u"mutatok"_s, u"forgare"_s, 7);
        put(u"mutatok"_s, u"forgart"_s, 7);
        DialogResponder responder;
        // Queued for the refused versions; where the version is read no message comes up, which is
        // checked below.
        responder.answer(Qt::Key_Return);
        m_options.assetTotals = openClientAssetTotals;
        // Done is expected for the refused versions too: a balance sheet that cannot be read costs
        // the ratios, not the migration.
        ASSERT_EQ(run(u"661"_s).outcome, KonvertOutcome::Done);
        session().closeTables();
        if (c.read) {
            EXPECT_TRUE(responder.shown().empty());
            // Row 26's share of the column in percent: 30 of 60 + 30 + 10 = 100 for elozo, and 40
            // of 50 + 40 + 10 = 100 for targyev. The figures in merlega would give 10 of 30, about
            // 33.
            EXPECT_EQ(get(u"mutatok"_s, u"forgare"_s).toDecimal(), Decimal(30));
            EXPECT_EQ(get(u"mutatok"_s, u"forgart"_s).toDecimal(), Decimal(40));
        } else {
            ASSERT_EQ(responder.shown().size(), 1u);
            EXPECT_EQ(responder.shown()[0].lines[0], statements::kNyitmerlFailed);
            EXPECT_FALSE(state().pvissza);
            EXPECT_EQ(get(u"mutatok"_s, u"forgare"_s).toDecimal(), Decimal(7));
            EXPECT_EQ(get(u"mutatok"_s, u"forgart"_s).toDecimal(), Decimal(7));
        }
    }
}

// ---------------------------------------------------------------- the window

TEST_F(Konvert, TheWindowRunsTheMigrationAndTheRebuild)
{
    setBuild(u"762"_s);
    setAt(u"cash"_s, u"ckod"_s, u"13"_s, u"elozo"_s, 5);
    QStringList seen;
    DialogResponder responder;
    // The migration's window is up only while konvert() runs, so it is looked at from inside, at
    // the moment the message opens over it.
    responder.onOpen([&](QWidget*) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == u"konvert") {
                const auto* label = w->findChild<QLabel*>(u"uzenet"_s);
                seen << w->windowTitle() << (label ? label->text() : QString());
            }
    });
    responder.answer(Qt::Key_Return);
    // Set to the opposite of the expected value, so the check below proves that konvert() itself
    // set it.
    state().pvissza = false;
    EXPECT_TRUE(konvert());
    EXPECT_TRUE(state().pvissza);
    ASSERT_EQ(responder.shown().size(), 1u);
    EXPECT_EQ(responder.shown()[0].name, u"uzen12"_s);
    EXPECT_EQ(responder.shown()[0].lines[0],
              u"A Cash flow kimutatás 9-10-11 sorának előjele változott az összesítésben!"_s);
    EXPECT_EQ(seen, (QStringList{u"Állományok aktualizálása"_s,
                                 u"Programmódosítás miatt az állományok aktualizálása "
                                 "folyamatban!"_s}));
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_FALSE(state().menutilt);
    // The container stays open in the run's session; the stamp is written.
    EXPECT_FALSE(Database::canOpen(containerPath(m_folder), OpenMode::Shared));
    // The run still holds the container exclusively; it has to be closed before the stamp and the
    // marker can be read through new handles.
    session().closeDatabases();
    EXPECT_EQ(build(), u"838"_s);
    EXPECT_TRUE(db()->marker(Marker::IndexValid));
}

TEST_F(Konvert, TheWindowReportsARefusal)
{
    // Data stamped 839 is beyond the 838 this program writes, so it is refused and not migrated.
    setBuild(u"839"_s);
    DialogResponder responder;
    responder.answer(Qt::Key_Return);
    // Starts as true, so that the false below must come from the refusal.
    state().pvissza = true;
    EXPECT_FALSE(konvert());
    EXPECT_FALSE(state().pvissza);
    ASSERT_EQ(responder.shown().size(), 1u);
    EXPECT_EQ(responder.shown()[0].lines, newerBuildMessage(u"839"_s));
}

TEST_F(Konvert, TheWindowOnTheCallersDatabases)
{
    setBuild(u"835"_s);
    // Removes a field the migration has to add again; finding it at the end proves that the steps
    // ran and that more than the stamp was written.
    db()->dropField(u"obradat"_s, u"a171"_s);
    {
        const auto container = Database::open(containerPath(m_folder));
        const auto cegall = Database::open(cegallPath(m_folder));
        DialogResponder responder;
        // Works on the handles passed in and leaves them open, so the marker can still be read
        // through the caller's container. Both are released at the end of the block, before the
        // data is opened again.
        EXPECT_TRUE(konvert(container, cegall));
        EXPECT_EQ(responder.shown().size(), 0u);
        EXPECT_TRUE(container->marker(Marker::IndexValid));
    }
    session().closeDatabases();
    EXPECT_EQ(build(), u"838"_s);
    EXPECT_NE(field(u"obradat"_s, u"a171"_s), nullptr);
}

} // namespace

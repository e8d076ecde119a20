/*
 * Runs clients::index() and clients::helyreallit() on the fixture's client folder and checks the
 * result, the messages and the state in which the container is left. Database::canOpen serves as
 * the probe for that state: if shared opening works and exclusive opening does not, the run still
 * holds the container shared; if exclusive opening works, it has let go. The refused runs also
 * check that the data stayed as it was.
 */
#include "clients/open/indexlogic.h"

#include "indexfixture.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/progresswindow.h"

#include <QApplication>
#include <gtest/gtest.h>

// The index rebuild as the menu and the repair run it: behind the progress window, with
// its messages, on the run's open client.

using namespace tbl;
using namespace Qt::StringLiterals;

namespace {

using indexfixture::IndexTest;

/// Records what the progress window showed while it was up.
class WindowWatcher : public QObject
{
public:
    // The progress window exists only inside the call under test, so no pointer to it can be had
    // beforehand. A filter on the application sees the events of its widgets, provided the watcher
    // is made before the run.
    WindowWatcher() { qApp->installEventFilter(this); }
    ~WindowWatcher() override { qApp->removeEventFilter(this); }
    QStringList titles;
    QStringList tasks;
    std::vector<int> percents;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (auto* w = qobject_cast<ProgressWindow*>(o)) {
            if (e->type() == QEvent::Show) {
                titles << w->title();
                tasks << w->task();
            }
            // The percentage is taken when the window paints, so only values that reached the
            // screen count. Repeated paints of one value leave a single entry, and the empty()
            // test comes first because back() needs an element.
            if (e->type() == QEvent::Paint && w->isVisible() &&
                (percents.empty() || percents.back() != w->percent()))
                percents.push_back(w->percent());
        }
        // False passes each event on, so watching does not change how the window behaves.
        return false;
    }
};

TEST_F(IndexTest, MenuRunShowsTheWindowAndLeavesTheContainerOpen)
{
    untidy();
    session().openDatabase(containerPath(m_folder), OpenMode::Exclusive); // closed by the run
    WindowWatcher watch;
    DialogResponder responder;
    EXPECT_TRUE(clients::index());
    EXPECT_EQ(responder.shown().size(), 0u);
    EXPECT_EQ(watch.titles, QStringList{u"Á L L O M Á N Y O K   R EN D E Z É S E"_s});
    EXPECT_EQ(watch.tasks, QStringList{u"Kis türelmet kérek!"_s});
    ASSERT_FALSE(watch.percents.empty());
    EXPECT_EQ(watch.percents.back(), 100);
    // The bar moves in steps of four percent.
    for (int p : watch.percents)
        EXPECT_EQ(p % 4, 0);
    EXPECT_FALSE(state().menutilt);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<ProgressWindow*>(w) && w->isVisible());

    // The container stays open in the run's session as the selection leaves it: shared, so
    // that another reader sees what the screens write, and held, so that another program's
    // selection is refused.
    EXPECT_TRUE(Database::canOpen(containerPath(m_folder), OpenMode::Shared));
    // This refusal shows that the container is still held; the shared probe alone would also
    // succeed on a closed one.
    EXPECT_FALSE(Database::canOpen(containerPath(m_folder), OpenMode::Exclusive));
    // The container was opened exclusively before the run, so the shared mode here is the work of
    // the run.
    EXPECT_EQ(session().openDatabase(containerPath(m_folder))->mode(), OpenMode::Shared);
    session().closeDatabases();
    // The untidy table starts with three rows and a finished rebuild leaves two; the refused run
    // on newer data below still counts three.
    EXPECT_EQ(reccount(u"vevbel"_s), 2);
}

TEST_F(IndexTest, MenuRunReportsAMissingTableAndClosesTheContainer)
{
    // The handle from db() is a temporary and ends with this statement. If it were kept, the run
    // would be refused because the client is in use and would never get to the missing table.
    db()->dropTable(u"tagok"_s);
    DialogResponder responder;
    responder.answer(Qt::Key_Return);
    EXPECT_FALSE(clients::index());
    ASSERT_EQ(responder.shown().size(), 1u);
    EXPECT_EQ(responder.shown()[0].lines,
              (QStringList{u"Az adatok rendezése nem sikerült, az adatok nem változtak!"_s,
                           u"Hiányzó vagy sérült állomány: tagok"_s}));
    EXPECT_FALSE(state().menutilt);
    EXPECT_TRUE(Database::canOpen(containerPath(m_folder), OpenMode::Exclusive)); // closed again
}

TEST_F(IndexTest, MenuRunRefusedWhileAnotherUserHoldsTheClient)
{
    untidy();
    // Kept in a variable, the handle lasts through the run and blocks it, and it can be used
    // afterwards to look at the untouched data.
    const auto other = db(); // another user's handle, exclusive
    DialogResponder responder;
    responder.answer(Qt::Key_Return);
    EXPECT_FALSE(clients::index());
    ASSERT_EQ(responder.shown().size(), 1u);
    EXPECT_EQ(responder.shown()[0].lines,
              (QStringList{u"Jelenleg másik felhasználó is használja az ügyfél adatait!"_s,
                           u"Az adatok rendezése nem történt meg!"_s}));
    EXPECT_FALSE(state().menutilt);
    EXPECT_EQ(other->tableDef(u"foksz"_s).tags.size(), 0); // nothing changed
    EXPECT_FALSE(other->marker(Marker::IndexValid));
}

TEST_F(IndexTest, MenuRunLeavesDataOfANewerBuildUntouched)
{
    untidy();
    // One above 838, the build that a finished migration stamps, so the data counts as newer than
    // the program.
    setBuild(u"839"_s);
    DialogResponder responder;
    responder.answer(Qt::Key_Return);
    EXPECT_FALSE(clients::index());
    ASSERT_EQ(responder.shown().size(), 1u);
    EXPECT_EQ(responder.shown()[0].lines, newerBuildMessage(u"839"_s));
    EXPECT_TRUE(responder.shown()[0].lines[0].contains(u"839"_s));
    EXPECT_EQ(reccount(u"vevbel"_s), 3);
}

TEST_F(IndexTest, RepairOfTheOpenClientSaysNothingAndKeepsTheContainer)
{
    untidy();
    DialogResponder responder;
    // The repair returns its error text instead of showing it, so an empty result means success.
    EXPECT_TRUE(clients::helyreallit().isEmpty());
    EXPECT_EQ(responder.shown().size(), 0u);
    EXPECT_FALSE(Database::canOpen(containerPath(m_folder), OpenMode::Exclusive));
    EXPECT_TRUE(Database::canOpen(containerPath(m_folder), OpenMode::Shared));
}

} // namespace

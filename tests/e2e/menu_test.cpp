// The menu bar of the whole program, registered as the program registers it at start-up:
// every item opens its screen, dialog or program, and none is a placeholder that does
// nothing.

#include "chapters/balance/screens.h"
#include "chapters/documents/screens.h"
#include "chapters/general/screens.h"
#include "chapters/income/screens.h"
#include "chapters/ratios/screens.h"
#include "chapters/textprograms.h"
#include "clients/backup/ment.h"
#include "clients/open/cegvalt.h"
#include "clients/open/databaseprograms.h"
#include "filing/screens.h"
#include "general_fixture.h"
#include "ledger/screens.h"
#include "printing/chapters.h"
#include "printing/screens.h"
#include "rtf/rtfnyom.h"
#include "shell/hooks.h"
#include "shell/menu.h"
#include "shell/menudef.h"
#include "shell/smalldialogs.h"
#include "statements/screens.h"

#include <QAction>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <set>

using namespace Qt::StringLiterals;

namespace {

/// Notes every window that shows itself while it is installed: a screen, a dialog, a
/// progress window, however briefly it stays.
class ShownWindows : public QObject
{
public:
    ShownWindows() { qApp->installEventFilter(this); }
    ~ShownWindows() override { qApp->removeEventFilter(this); }
    QStringList names;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow())
                names << (w->objectName().isEmpty()
                              ? QString::fromLatin1(w->metaObject()->className())
                              : w->objectName());
        return false;
    }
};

class WholeMenu : public GeneralTest
{
protected:
    void SetUp() override
    {
        GeneralTest::SetUp();
        resetHooks();
        // As the program's entry point registers its parts.
        registerSmallDialogs();
        registerDatabasePrograms();
        registerClientScreens();
        registerBackupForms();
        registerStatementScreens();
        registerPrintingScreens();
        registerFilingScreens();
        registerLedgerScreens();
        registerRtfScreens();
        printing::resetTextPrograms();
        chapters::registerTextPrograms();
        registerGeneralScreens();
        registerBalanceScreens();
        registerRatioScreens();
        registerIncomeScreens();
        registerDocumentScreens();
        setRegister({{u"beszmod"_s, u"2"_s}});
        window->updateMenu();
    }
    void TearDown() override
    {
        printing::resetTextPrograms();
        GeneralTest::TearDown();
    }

    /// The client open again as before an item ran, the menu free.
    void reopenClient()
    {
        RunState& st = state();
        st.pvkod = u"001"_s;
        st.pev = 2023;
        st.pkonyv = clientFolder;
        window->updateMenu();
    }
};

TEST_F(WholeMenu, EveryItemOpensItsScreenDialogOrProgram)
{
    for (const QString& name : menu::screenNames())
        EXPECT_TRUE(menu::screen(name)) << "nothing registered for " << name.toStdString();

    int items = 0;
    for (const menu::PadDef& pad : menu::padDefs()) {
        std::vector<std::pair<menu::BarDef, QAction*>> bars;
        if (pad.popup.isEmpty()) {
            for (QAction* a : window->pads())
                if (a->text() == pad.caption)
                    bars.push_back({pad.action, a});
        } else {
            for (int n = 1; n <= int(pad.bars.size()); ++n)
                bars.push_back({pad.bars[std::size_t(n - 1)], window->bar(pad.popup, n)});
        }
        for (const auto& [bar, action] : bars) {
            if (bar.act == menu::Act::Separator || bar.act == menu::Act::SubPopup ||
                bar.act == menu::Act::Exit)
                continue;
            const std::string what = bar.caption.toStdString();
            ASSERT_TRUE(action) << what;
            if (bar.alwaysSkipped) {
                // Reached through the chain only; its screen is there all the same.
                EXPECT_FALSE(action->isEnabled()) << what;
                EXPECT_TRUE(menu::screen(bar.id)) << what;
                continue;
            }
            EXPECT_TRUE(action->isEnabled()) << what;
            std::set<QWidget*> before;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible())
                    before.insert(w);
            const size_t shown = dialogs.shown().size();
            ShownWindows windows;
            // The repair writes its report on the main window for a while.
            QString report;
            QTimer watch;
            QObject::connect(&watch, &QTimer::timeout, [&] {
                if (report.isEmpty())
                    report = window->reportText();
            });
            watch.start(20);
            action->trigger();
            QCoreApplication::processEvents();
            watch.stop();
            bool opened =
                dialogs.shown().size() > shown || !windows.names.isEmpty() || !report.isEmpty();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && !before.count(w)) {
                    // Left as the user leaves it.
                    opened = true;
                    QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
                    QCoreApplication::processEvents();
                    if (w->isVisible())
                        w->close();
                }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(opened) << "nothing opened: " << what;
            ++items;
            reopenClient();
            // Whatever it opened is gone again and has given the menu back.
            EXPECT_FALSE(state().menutilt) << what;
        }
    }
    EXPECT_GE(items, 45);
    for (const ShownDialog& d : dialogs.shown())
        EXPECT_FALSE(d.lines.join(u' ').contains(u"nem érhető el"_s))
            << d.lines.join(u' ').toStdString();
}

} // namespace

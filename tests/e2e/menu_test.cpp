// The menu bar of the whole program, its parts registered as the program registers them:
// every item opens its screen, dialog or program, and none is a placeholder that does
// nothing.

#include "app/parts.h"
#include "general_fixture.h"
#include "platform/http/desktop.h"
#include "printing/chapters.h"
#include "shell/hooks.h"
#include "shell/menu.h"
#include "shell/menudef.h"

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
        printing::resetTextPrograms();
        // As the program registers its parts at start-up.
        registerProgramParts();
        // The manual and the files opened are noted, not shown by the desktop.
        m_opener = desktop::setLinkOpener([this](const QUrl& url) {
            links << url.toString();
            return true;
        });
        setRegister({{u"beszmod"_s, u"2"_s}});
        window->updateMenu();
    }
    void TearDown() override
    {
        desktop::setLinkOpener(m_opener);
        printing::resetTextPrograms();
        GeneralTest::TearDown();
    }

    QStringList links;
    desktop::LinkOpener m_opener;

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
            const qsizetype linked = links.size();
            action->trigger();
            QCoreApplication::processEvents();
            watch.stop();
            bool opened = dialogs.shown().size() > shown || !windows.names.isEmpty() ||
                          !report.isEmpty() || links.size() > linked;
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

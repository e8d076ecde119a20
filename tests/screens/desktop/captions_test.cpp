// The captions of every screen on a desktop's screen, 1280 x 800 at 11 pt: on every enabled
// page, with every answer of its questions given in turn (and the one that shows the most
// left chosen, so that the blocks it shows are walked too), no visible caption is cut and
// no two overlap. A fault is reported as screen/page/caption.

#include "captions_fixture.h"
#include "chapters/balance/texts.h"
#include "chapters/documents/texts.h"
#include "chapters/general/texts.h"
#include "chapters/income/texts.h"
#include "chapters/ratios/texts.h"
#include "database/createab.h"
#include "desktop_fixture.h"
#include "everyscreen.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/optiongroup.h"
#include "printing/chapters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <iostream>
#include <set>

using namespace Qt::StringLiterals;

namespace {

using screens::Screen;

/// Walks the pages of a screen: every enabled page in front in turn, each option group of
/// the page answered with each of its options (the one that shows the most stays chosen),
/// each check box ticked and each choice list set to each of its entries, the captions
/// checked after every step.
class CaptionWalk
{
public:
    CaptionWalk(QWidget* window, QString screen) : m_window(window), m_screen(std::move(screen)) {}

    void walk()
    {
        QTabWidget* tabs = m_window->findChild<QTabWidget*>(u"lp"_s);
        if (!tabs)
            tabs = m_window->findChild<QTabWidget*>();
        if (!tabs) {
            settle();
            answer(m_window, 1);
            return;
        }
        for (int i = 0; i < tabs->count() && m_window; ++i) {
            if (!tabs->isTabEnabled(i)) {
                m_disabled << i + 1;
                continue;
            }
            tabs->setCurrentIndex(i);
            settle();
            answer(tabs->widget(i), i + 1);
            if (tabs->currentIndex() != i) {
                tabs->setCurrentIndex(i);
                settle();
            }
        }
    }

    /// "screen/page/caption: fault", each once.
    const std::set<QString>& faults() const { return m_faults; }
    QList<int> disabledPages() const { return m_disabled; }

private:
    void settle()
    {
        for (int i = 0; i < 10; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    void check(int page)
    {
        if (!m_window)
            return;
        for (const CaptionFault& f : captionFaults(m_window))
            m_faults.insert(u"%1/%2/%3: %4"_s.arg(m_screen).arg(page).arg(f.caption, f.fault));
    }

    static int shownOn(QWidget* page)
    {
        int n = 0;
        for (QWidget* w : page->findChildren<QWidget*>())
            n += w->isVisible();
        return n;
    }

    template <class T> QList<QPointer<T>> inputs(QWidget* page) const
    {
        QList<QPointer<T>> out;
        for (T* w : page->findChildren<T*>())
            if (w->isVisible() && w->isEnabled() && !m_done.contains(w))
                out << w;
        return out;
    }

    /// Gives every answer of the page in turn, checking after each; new questions the answers
    /// show are answered too.
    void answer(QWidget* page, int n)
    {
        check(n);
        for (bool more = true; more && m_window;) {
            more = false;
            for (const QPointer<vorlib::radio>& g : inputs<vorlib::radio>(page)) {
                more = true;
                m_done << g.data();
                choose(page, n, g);
            }
            for (const QPointer<QComboBox>& c : inputs<QComboBox>(page)) {
                more = true;
                m_done << c.data();
                if (!c->isEditable())
                    pick(page, n, c);
            }
            for (const QPointer<QCheckBox>& c : inputs<QCheckBox>(page)) {
                more = true;
                m_done << c.data();
                tick(page, n, c);
            }
        }
    }

    void click(QRadioButton* b)
    {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        settle();
    }

    void choose(QWidget* page, int n, const QPointer<vorlib::radio>& g)
    {
        int best = 0, most = -1;
        for (int o = 1; g && o <= g->count(); ++o) {
            QRadioButton* b = g->option(o);
            if (!b || !b->isVisible() || !b->isEnabled())
                continue;
            click(b);
            check(n);
            if (const int shown = shownOn(page); shown > most) {
                most = shown;
                best = o;
            }
        }
        if (g && best && g->value() != best && g->option(best)->isVisible())
            click(g->option(best));
    }

    void pick(QWidget* page, int n, const QPointer<QComboBox>& c)
    {
        int best = c->currentIndex(), most = -1;
        for (int i = 0; c && i < c->count(); ++i) {
            c->setFocus();
            c->setCurrentIndex(i);
            settle();
            check(n);
            if (const int shown = shownOn(page); shown > most) {
                most = shown;
                best = i;
            }
        }
        if (c && c->isVisible()) {
            c->setCurrentIndex(best);
            settle();
        }
    }

    void tick(QWidget* page, int n, const QPointer<QCheckBox>& c)
    {
        const int before = shownOn(page);
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
        settle();
        check(n);
        if (c && c->isVisible() && shownOn(page) < before) {
            QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
            settle();
        }
    }

    QPointer<QWidget> m_window;
    QString m_screen;
    std::set<QString> m_faults;
    QSet<const QWidget*> m_done;
    QList<int> m_disabled;
};

class ScreenCaptions : public DesktopTest, public ::testing::WithParamInterface<Screen>
{
protected:
    void SetUp() override
    {
        DesktopTest::SetUp();
        printing::resetTextPrograms();
        chapters::registerGeneralTexts();
        chapters::registerRatioTexts();
        chapters::registerDocumentTexts();
        chapters::registerBalanceTexts();
        chapters::registerIncomeTexts();
        // Statements with an amount on every line: the pages show what they show beside
        // the statements' lines (the provisions' titles and list beside line 62, ...).
        tbl::DataSession s;
        const auto db = tbl::Database::open(containerPath(m_year), tbl::OpenMode::Shared);
        for (const QString& table : {u"merlega"_s, u"eredmko"_s}) {
            tbl::WorkArea& a = s.use(db, table, {}, tbl::OpenMode::Shared);
            a.scan([](tbl::WorkArea& r) {
                r.replace({{u"elozo"_s, 100}, {u"targyev"_s, 120}});
                return true;
            });
        }
    }
    void TearDown() override
    {
        printing::resetTextPrograms();
        DesktopTest::TearDown();
    }
};

TEST_P(ScreenCaptions, NoCaptionIsCutOrOverlapsAnother)
{
    const Screen& screen = GetParam();
    DialogResponder dialogs;
    QPointer<QWidget> w = screens::open(screen);
    ASSERT_TRUE(w) << "did not open";
    CaptionWalk walk(w, QString::fromLatin1(screen.name));
    walk.walk();

    const QStringList faults(walk.faults().begin(), walk.faults().end());
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    if (!walk.disabledPages().isEmpty())
        std::cout << screen.name << ": pages not enabled: "
                  << QString::number(walk.disabledPages().size()).toStdString() << "\n";
    delete w.data();
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenCaptions, ::testing::ValuesIn(screens::everyScreen()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// What every chapter and document screen does the same way, whatever its pages: it opens
// with the menu locked, each way of closing rebuilds its chapters once and frees the menu,
// Esc inside a text box and a screen destroyed unclosed lose and write nothing they should
// not. A new screen is one more row of kScreens.

#include "chapters/balance/k04merl1.h"
#include "chapters/balance/k05merl2.h"
#include "chapters/balance/k06merl3.h"
#include "chapters/balance/k07merl4.h"
#include "chapters/balance/k07merl5.h"
#include "chapters/balance/screens.h"
#include "chapters/balance/texts.h"
#include "chapters/documents/k19jegyz.h"
#include "chapters/documents/k20jegyz.h"
#include "chapters/documents/k21kiv.h"
#include "chapters/documents/k22megh.h"
#include "chapters/documents/k23uzlj.h"
#include "chapters/documents/screens.h"
#include "chapters/documents/texts.h"
#include "chapters/frame/answerpair.h"
#include "chapters/frame/chapterscreen.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/general/k01alt1.h"
#include "chapters/general/k02alt2.h"
#include "chapters/general/k02alt3.h"
#include "chapters/general/k03taj.h"
#include "chapters/general/screens.h"
#include "chapters/general/texts.h"
#include "chapters/income/k08ered1.h"
#include "chapters/income/k09ered2.h"
#include "chapters/income/screens.h"
#include "chapters/income/texts.h"
#include "chapters/ratios/k10mut1.h"
#include "chapters/ratios/k11mut2.h"
#include "chapters/ratios/screens.h"
#include "chapters/ratios/texts.h"
#include "general_fixture.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "printing/chapters.h"
#include "shell/menu.h"
#include "shell/openscreen.h"

#include <QAction>
#include <QCloseEvent>
#include <QCryptographicHash>
#include <QFile>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

/// One screen of the table: how it opens, its menu item, and a text box of a page with the
/// table and field it stores into.
struct Screen
{
    const char* name;
    lapform* (*open)();
    const char16_t* menuItem;
    int page;
    const char16_t* field; ///< none for a screen without a typed text
    const char16_t* table;
    /// A document screen: it sees every key first (Esc in a text box closes it), and paging
    /// past its last input page shows its preview.
    bool document;
    /// An answer of the record that shows the text box, set to 2 before the screen opens.
    const char16_t* shownBy = nullptr;
    /// The report kind of the client the screen opens for, when the created client's does not
    /// do ("2": a full annual report).
    const char16_t* beszmod = nullptr;
    /// Reached only through the chain of screens: its menu item stays disabled.
    bool chainOnly = false;
};

void PrintTo(const Screen& s, std::ostream* os)
{
    *os << s.name;
}

template <class T> lapform* opens()
{
    return shell::openScreen<T>();
}

const Screen kScreens[] = {
    {"k01alt1", &opens<general::k01alt1>, u"Általános rész  /  1", 1, u"tevkor", u"bemutat", false},
    {"k02alt2", &opens<general::k02alt2>, u"Általános rész  /  2", 1, u"ertcs", u"bemutat", false},
    {"k02alt3", &opens<general::k02alt3>, u"Általános rész  /  3", 3, u"matter", u"bemutat", false},
    {"k03taj", &opens<general::k03taj>, u"Tájékoztató rész", 13, u"sajtev", u"tajek", false},
    {"k10mut1", &opens<chapters::k10mut1>, u"Mutatószámok  /  1", 3, nullptr, nullptr, false},
    {"k11mut2", &opens<chapters::k11mut2>, u"Mutatószámok  /  2", 8, u"erteksz", u"mutatok", false},
    {"k19jegyz", &opens<chapters::documents::k19jegyz>, u"Jegyzőkönyv", 3, u"sz6", u"jegyzk", true},
    {"k04merl1", &opens<balance::k04merl1>, u"Mérleghez kapcsolodó kiegészítések  /  1", 6,
     u"tervfok", u"merlk", false, u"tervfel"},
    {"k05merl2", &opens<balance::k05merl2>, u"Mérleghez kapcsolodó kiegészítések  /  2", 6,
     u"sreszvm", u"merlk", false, u"sreszv"},
    {"k20jegyz", &opens<chapters::documents::k20jegyz>, u"Egyszemélyes vállalkozás határozata", 1,
     u"sz8", u"jegyzk", true},
    {"k21kiv", &opens<chapters::documents::k21kiv>,
     u"Adózott eredmény felhasználására vonatkozó határozat", 1, u"kiv", u"jegyzk", true},
    {"k22megh", &opens<chapters::documents::k22megh>, u"Meghatalmazás", 2, u"sz1", u"megh", true},
    {"k23uzlj", &opens<chapters::documents::k23uzlj>, u"Üzleti jelentés", 8, u"fejlsz", u"uzleti",
     true, nullptr, u"2"},
    {"k06merl3", &opens<balance::k06merl3>, u"Mérleghez kapcsolodó kiegészítések  /  3", 1, nullptr,
     nullptr, false},
    {"k07merl4", &opens<balance::k07merl4>, u"Mérleghez kapcsolódó kiegészítések  /  4", 8, u"ebsz",
     u"merlk", false},
    {"k07merl5", &opens<balance::k07merl5>, u"Mérleghez kapcsolódó kiegészítések  /  5", 10,
     u"feltetsz", u"merlk", false, u"valos", nullptr, true},
    {"k08ered1", &opens<income::k08ered1>, u"Eredménykimutatáshoz kapcsolódó kiegészítések  /  1",
     8, u"uzlertm", u"eredmk", false, u"uzlert"},
    {"k09ered2", &opens<income::k09ered2>, u"Eredménykimutatáshoz kapcsolódó kiegészítések  /  2",
     8, u"valt", u"eredmk", false},
};

enum class Way
{
    Kilep,
    Escape,
    CloseBox,
    PagedPast,
};

/// How many stored runs each print code's program had.
QMap<QString, int> g_rebuilds;

class ScreenContract : public GeneralTest
{
protected:
    void SetUp() override
    {
        GeneralTest::SetUp();
        printing::resetTextPrograms();
        chapters::registerGeneralTexts();
        chapters::registerRatioTexts();
        chapters::registerDocumentTexts();
        chapters::registerBalanceTexts();
        chapters::registerIncomeTexts();
        // Every program counts its stored runs, then runs as registered.
        const std::vector<printing::ChapterProgram> programs = printing::chapterPrograms();
        printing::resetTextPrograms();
        for (printing::ChapterProgram p : programs) {
            p.program = [code = p.nykod, body = p.program](printing::TextRun& run) {
                if (!run.preview())
                    ++g_rebuilds[code];
                body(run);
            };
            printing::registerTextProgram(std::move(p));
        }
        g_rebuilds.clear();
    }
    void TearDown() override
    {
        GeneralTest::TearDown();
        printing::resetTextPrograms();
    }

    /// The client the screen opens for.
    void clientFor(const Screen& row)
    {
        if (row.beszmod)
            setRegister({{u"beszmod"_s, QString::fromUtf16(row.beszmod)}});
    }

    lapform* openScreen(const Screen& row)
    {
        if (row.shownBy)
            edit(QString::fromUtf16(row.table),
                 [&](tbl::WorkArea& a) { a.replace(QString::fromUtf16(row.shownBy), 2); });
        clientFor(row);
        return activated(row.open());
    }

    /// Types `text` into the row's text box without leaving it.
    QPlainTextEdit* typeText(lapform* s, const Screen& row, const QString& text)
    {
        s->setAktlap(row.page);
        chapters::MemoEditor* memo =
            s->findChild<chapters::MemoEditor*>(QString::fromUtf16(row.field) + u"_szoveg"_s);
        if (!memo) {
            ADD_FAILURE() << "no text box " << QString::fromUtf16(row.field).toStdString();
            return nullptr;
        }
        memo->edit()->setFocus();
        memo->edit()->selectAll();
        QTest::keyClicks(memo->edit(), text);
        return memo->edit();
    }

    QString storedText(const Screen& row)
    {
        if (!row.field)
            return {};
        tbl::Cursor c = select(u"SELECT "_s + QString::fromUtf16(row.field) + u" FROM "_s +
                               QString::fromUtf16(row.table));
        c.goTop();
        return c.eof() ? QString() : c.value(0).toString();
    }

    /// Every print code the screen rebuilds on closing ran once, and nothing else ran.
    static void expectRebuiltOnce(const QStringList& texts, const char* what)
    {
        for (const QString& code : texts)
            EXPECT_EQ(g_rebuilds.value(code), 1) << what << " " << code.toStdString();
        int total = 0;
        for (int n : std::as_const(g_rebuilds))
            total += n;
        EXPECT_EQ(total, int(texts.size())) << what;
    }

    /// The screens the closing chained on to go too (the next screen holds the menu).
    static void closeTheNextScreens()
    {
        for (int i = 0; i < 5; ++i) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* next = qobject_cast<lapform*>(w); next && next->isVisible())
                    next->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    /// A closing queued behind the key it came from has run.
    static void waitForTheClosing(const QPointer<lapform>& s)
    {
        for (int i = 0; i < 100 && s && s->isVisible(); ++i)
            QTest::qWait(10);
    }

    /// The client's database file as it stands.
    QByteArray databaseBytes()
    {
        QFile f(clientDb());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
};

class ScreenClosing : public ScreenContract,
                      public ::testing::WithParamInterface<std::tuple<Screen, Way>>
{
};

class EveryScreen : public ScreenContract, public ::testing::WithParamInterface<Screen>
{
};

TEST_P(EveryScreen, ItsMenuItemOpensItWithTheMenuLocked)
{
    const Screen& row = GetParam();
    clientFor(row);
    registerGeneralScreens();
    registerBalanceScreens();
    registerRatioScreens();
    registerIncomeScreens();
    registerDocumentScreens();
    window->updateMenu();
    QAction* item = nullptr;
    for (QAction* a : window->findChildren<QAction*>())
        if (a->text() == QString::fromUtf16(row.menuItem))
            item = a;
    ASSERT_TRUE(item);
    if (row.chainOnly) {
        EXPECT_FALSE(item->isEnabled());
        return;
    }
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    lapform* s = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<lapform*>(w);
            f && f->isVisible() && f->objectName() == QLatin1String(row.name))
            s = f;
    ASSERT_TRUE(s);
    EXPECT_TRUE(state().menutilt);
    s->close();
    EXPECT_FALSE(state().menutilt);
}

TEST_P(ScreenClosing, RebuildsItsChaptersOnceAndFreesTheMenu)
{
    const auto& [row, way] = GetParam();
    QPointer<lapform> s = openScreen(row);
    ASSERT_TRUE(s);
    EXPECT_TRUE(state().menutilt);
    const QStringList texts = s->chapter().texts;
    switch (way) {
    case Way::Kilep:
        QTest::mouseClick(s->kiButton(), Qt::LeftButton);
        break;
    case Way::Escape:
        s->setFocus();
        QTest::keyClick(s, Qt::Key_Escape);
        break;
    case Way::CloseBox: {
        QCloseEvent e;
        QApplication::sendEvent(s, &e);
        break;
    }
    case Way::PagedPast: {
        int last = s->pageCount();
        while (last > 1 && !s->pageEnabled(last))
            --last;
        s->setAktlap(last);
        QTest::mouseClick(s->command1(), Qt::LeftButton);
        if (row.document) {
            // The preview: built in memory, nothing rebuilt; the screen stays.
            EXPECT_TRUE(s->isVisible());
            EXPECT_TRUE(g_rebuilds.isEmpty());
            QTest::mouseClick(s->kiButton(), Qt::LeftButton);
        }
        break;
    }
    }
    waitForTheClosing(s);
    ASSERT_FALSE(s && s->isVisible());
    expectRebuiltOnce(texts, row.name);
    closeTheNextScreens();
    EXPECT_FALSE(state().menutilt);
}

TEST_P(EveryScreen, EscInsideATextBoxKeepsWhatWasTyped)
{
    const Screen& row = GetParam();
    if (!row.field)
        GTEST_SKIP() << "the screen has no typed text";
    QPointer<lapform> s = openScreen(row);
    ASSERT_TRUE(s);
    const QStringList texts = s->chapter().texts;
    QPlainTextEdit* edit = typeText(s, row, u"Gepelt es el nem hagyott szoveg"_s);
    ASSERT_TRUE(edit);
    QTest::keyClick(edit, Qt::Key_Escape);
    waitForTheClosing(s);
    if (row.document) {
        EXPECT_FALSE(s && s->isVisible());
    } else {
        // Esc belongs to the text box: the screen stays, with what is typed.
        ASSERT_TRUE(s && s->isVisible());
        EXPECT_TRUE(state().menutilt);
        EXPECT_EQ(edit->toPlainText(), u"Gepelt es el nem hagyott szoveg"_s);
        s->close();
    }
    EXPECT_EQ(storedText(row), u"Gepelt es el nem hagyott szoveg"_s);
    expectRebuiltOnce(texts, row.name);
    closeTheNextScreens();
    EXPECT_FALSE(state().menutilt);
}

TEST_P(EveryScreen, DestroyedUnclosedWritesNothing)
{
    const Screen& row = GetParam();
    QPointer<lapform> s = openScreen(row);
    ASSERT_TRUE(s);
    // What paging to the page writes (a list left) is paging's, not the destruction's.
    s->setAktlap(row.page);
    const QString before = storedText(row);
    const QByteArray opened = databaseBytes();
    if (row.field) {
        ASSERT_TRUE(typeText(s, row, u"Soha nem tarolt szoveg"_s));
    }
    delete s;
    EXPECT_FALSE(state().menutilt);
    EXPECT_EQ(storedText(row), before);
    EXPECT_TRUE(g_rebuilds.isEmpty());
    EXPECT_EQ(databaseBytes(), opened);
    // The tables went back: the screen opens again.
    s = openScreen(row);
    EXPECT_TRUE(s);
}

/// The warnings Qt writes while `fn` runs.
QStringList qtWarnings(const std::function<void()>& fn)
{
    static QStringList* caught = nullptr;
    QStringList here;
    caught = &here;
    const QtMessageHandler before =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& m) {
            if (type == QtWarningMsg && caught)
                caught->push_back(m);
        });
    fn();
    qInstallMessageHandler(before);
    caught = nullptr;
    return here;
}

// Each page's controls stand in the one column of its page: a second layout set on a page's
// content is refused by Qt with a warning, and what went into it overlaps at its top.
TEST_P(EveryScreen, ItsPagesAreLaidOutOnce)
{
    const Screen& row = GetParam();
    QPointer<lapform> s;
    QStringList layouts;
    for (const QString& w : qtWarnings([&] {
             s = openScreen(row);
             for (int n = 1; s && n <= s->pageCount(); ++n)
                 if (s->pageEnabled(n))
                     s->setAktlap(n);
         }))
        if (w.startsWith(u"QLayout"_s))
            layouts << w;
    ASSERT_TRUE(s);
    EXPECT_TRUE(layouts.isEmpty()) << layouts.join(u'\n').toStdString();
    delete s;
}

// However a page comes to the front, what is typed next goes into its first field: also after
// a Tab from the last field went round to the tab bar and a tab was clicked there (the grid of
// the page left still shows its current cell, but it no longer has the keys).
TEST_P(EveryScreen, APageBroughtToTheFrontHasTheKeysInItsFirstField)
{
    const Screen& row = GetParam();
    QPointer<lapform> s = openScreen(row);
    ASSERT_TRUE(s);
    auto* screen = static_cast<chapters::ChapterScreen*>(s.data());
    QTabBar* bar = s->lp()->tabBar();
    int visited = 0;
    const int last = s->previewPage() != 0 ? s->previewPage() : s->pageCount();
    for (int n = 1; n <= last; ++n) {
        if (!s->pageEnabled(n) || n == s->aktlap())
            continue;
        SCOPED_TRACE(n);
        bar->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), bar);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(n - 1).center());
        ASSERT_EQ(s->aktlap(), n);
        QWidget* focus = QApplication::focusWidget();
        EXPECT_NE(focus, bar);
        ASSERT_TRUE(focus);
        EXPECT_TRUE(s->page(n)->isAncestorOf(focus) || focus == s->command1())
            << focus->objectName().toStdString();
        const chapters::PageSteps* page = screen->pageObject(n);
        QWidget* first = page ? page->firstInput() : nullptr;
        if (first && first->isVisible() && first->isEnabled()) {
            EXPECT_EQ(focus, first) << focus->objectName().toStdString();
        }
        ++visited;
    }
    EXPECT_GT(visited, 0);
    delete s;
}

// Every box an answer opens (shown or enabled) is a tab stop: the keyboard reaches it right
// after the answer, the way the answer's own move goes on to it.
TEST_P(EveryScreen, EveryBoxAnAnswerOpensIsATabStop)
{
    const Screen& row = GetParam();
    QPointer<lapform> s = openScreen(row);
    ASSERT_TRUE(s);
    QStringList unreachable;
    for (int n = 1; s && n <= s->pageCount(); ++n) {
        if (!s->pageEnabled(n))
            continue;
        s->setAktlap(n);
        for (chapters::Question* q : s->page(n)->findChildren<chapters::Question*>()) {
            for (int d : q->box()->allowed()) {
                if (!s || !q->box()->isVisible() || !q->box()->isEnabled())
                    break;
                QSet<const QWidget*> before;
                for (const QWidget* w : s->findChildren<QWidget*>())
                    if (w->isVisible() && w->isEnabled())
                        before.insert(w);
                q->box()->setFocus(Qt::TabFocusReason);
                QTest::keyClicks(q->box(), QString::number(d));
                for (const InputBox* b : s ? s->findChildren<InputBox*>() : QList<InputBox*>())
                    if (b->isVisible() && b->isEnabled() && !b->isReadOnly() &&
                        !before.contains(b) && !(b->focusPolicy() & Qt::TabFocus))
                        unreachable << u"page %1, %2 = %3: %4"_s.arg(n)
                                           .arg(q->field())
                                           .arg(d)
                                           .arg(b->objectName());
            }
        }
    }
    EXPECT_TRUE(unreachable.isEmpty()) << unreachable.join(u'\n').toStdString();
    delete s.data();
}

std::string screenName(const ::testing::TestParamInfo<Screen>& info)
{
    return info.param.name;
}

std::string closingName(const ::testing::TestParamInfo<std::tuple<Screen, Way>>& info)
{
    static const char* ways[] = {"Kilep", "Esc", "CloseBox", "PagedPast"};
    return std::string(std::get<0>(info.param).name) + "_" + ways[int(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryScreen, ::testing::ValuesIn(kScreens), screenName);
INSTANTIATE_TEST_SUITE_P(Screens, ScreenClosing,
                         ::testing::Combine(::testing::ValuesIn(kScreens),
                                            ::testing::Values(Way::Kilep, Way::Escape,
                                                              Way::CloseBox, Way::PagedPast)),
                         closingName);

} // namespace

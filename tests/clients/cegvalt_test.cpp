#include "clients/open/cegvalt.h"
#include "clients_fixture.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/inputbox.h"
#include "shell/menu.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class Selection : public ClientsTest
{
protected:
    void SetUp() override
    {
        ClientsTest::SetUp();
        window->show();
        registerClientScreens();
    }
    /// The form as start-up opens it.
    cegvalt* open()
    {
        callHook(hooks().cegvalt);
        form = window->findChild<cegvalt*>();
        if (form) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(form));
        }
        return form;
    }
    InputBox* box(const char* name) { return form->findChild<InputBox*>(QLatin1String(name)); }
    QPushButton* button(const char* name)
    {
        return form->findChild<QPushButton*>(QLatin1String(name));
    }

    QPointer<cegvalt> form;
};

std::vector<ResponderKey> typed(const QString& text)
{
    std::vector<ResponderKey> keys;
    for (const QChar c : text) {
        if (c == u' ')
            keys.push_back({Qt::Key_Space});
        else if (c.isUpper())
            keys.push_back({c.unicode(), Qt::ShiftModifier});
        else
            keys.push_back({c.toUpper().unicode()});
    }
    return keys;
}

// The whole first start: a new client registered from the selection, its
// first year created and opened.
TEST_F(Selection, ANewClientAndItsFirstYear)
{
    ASSERT_TRUE(open());
    EXPECT_TRUE(state().menutilt);
    EXPECT_EQ(form->windowTitle(), u"Kiegészítő melléklet "_s);
    EXPECT_FALSE(button("belep")->isEnabled());
    EXPECT_EQ(box("vev")->displayText(), u"2023"_s);
    auto* code = box("vckod");
    EXPECT_TRUE(code->hasFocus());
    EXPECT_TRUE(form->findChild<QLabel*>(u"hint"_s)->isVisible());
    menu::setTick(u"100"_s, true); // marks of an earlier client

    DialogResponder r;
    // The client list: the register is empty, so its new-client button has the focus.
    r.answer(Qt::Key_F);
    // The client data form: code, the bookkeeping code it gave, then the name (the
    // bookkeeping's fields the code showed are passed over).
    std::vector<ResponderKey> form1{{Qt::Key_1}, {Qt::Key_Tab}, {Qt::Key_Tab}};
    const auto name = typed(u"Minta Kft"_s);
    form1.insert(form1.end(), name.begin(), name.end());
    r.answer(form1);
    r.click(u"Mentés"_s);
    // Back in the list on the new client: chosen.
    r.answer(Qt::Key_Return);
    QTest::keyClick(code, Qt::Key_F1);

    EXPECT_EQ(r.unexpected(), 0);
    EXPECT_EQ(code->displayText(), u"001"_s);
    EXPECT_EQ(form->findChild<QLineEdit*>(u"vcnev"_s)->text(), u"Minta Kft"_s);
    EXPECT_TRUE(button("belep")->isEnabled());
    EXPECT_EQ(form->focusWidget(), box("vev"));
    EXPECT_EQ(cegField(u"001"_s, u"atkod"_s).toString(), u"001"_s);

    // "Belép": no data for 2023 yet; "Igen" creates them.
    r.clearShown();
    r.answer(Qt::Key_I);
    QTest::mouseClick(button("belep"), Qt::LeftButton);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].name, u"uzen4m"_s);
    EXPECT_EQ(r.shown()[0].lines,
              (QStringList{u"A 001 kódú ügyfélnek nincsenek adatállományai a 2023 évben!"_s,
                           u"Szeretné létrehozni?"_s}));
    EXPECT_EQ(r.unexpected(), 0);

    const QString f = yearFolder(u"001"_s, 2023);
    EXPECT_TRUE(isCreated(f));
    EXPECT_EQ(window->windowTitle(),
              u"Beszámolókészítő program  23DAV.08 (2024.06.18.)     (2023. évről szóló "
              u"beszámolóhoz, OBR rendszerhez)   -  001   Minta Kft   2023"_s);
    EXPECT_FALSE(state().menutilt);
    EXPECT_TRUE(window->pads().at(1)->isEnabled());
    EXPECT_FALSE(menu::tick(u"100"_s)); // set again from the new client's page flags
    EXPECT_EQ(state().pvkod, u"001"_s);
    EXPECT_EQ(state().pkonyv, f);
    EXPECT_EQ(rowValue(f, u"cegall"_s, u"vnev"_s).toString(), u"Minta Kft"_s);
    EXPECT_TRUE(form.isNull() || !form->isVisible());
    EXPECT_FALSE(session().isOpen(u"ceg"_s));
}

// A client registered (or not) from the selection's client list leaves the menu locked
// behind the selection, however the data form is left: only an opened client unlocks it.
TEST_F(Selection, TheMenuStaysLockedBehindTheSelectionWhateverTheDataFormDid)
{
    ASSERT_TRUE(open());
    auto* code = box("vckod");
    const auto menuLocked = [&](const char* when) {
        EXPECT_TRUE(state().menutilt) << when;
        for (QAction* pad : window->pads())
            EXPECT_EQ(pad->isEnabled(), pad == window->manualPad())
                << when << " " << pad->text().toStdString();
    };
    struct Leave
    {
        const char* name;
        QChar code;
        bool click; ///< a click on the button `caption`, else Esc in the name input
        const char* caption;
    };
    for (const Leave& l :
         {Leave{"Mentés", u'1', true, "Mentés"}, Leave{"Kilépés", u'2', true, "Kilépés"},
          Leave{"Esc", u'3', false, ""}}) {
        DialogResponder r;
        std::vector<QWidget*> seen;
        r.onOpen([&](QWidget* d) {
            seen.push_back(d);
            menuLocked(l.name); // the list and the data form alike
        });
        r.answer(Qt::Key_F);
        std::vector<ResponderKey> keys{{l.code.unicode()}, {Qt::Key_Tab}, {Qt::Key_Tab},
                                       {Qt::Key_Tab},      {Qt::Key_Tab}, {Qt::Key_Tab}};
        const auto name = typed(u"Minta Kft"_s);
        keys.insert(keys.end(), name.begin(), name.end());
        if (!l.click)
            keys.push_back({Qt::Key_Escape});
        r.answer(keys);
        if (l.click)
            r.click(QString::fromUtf8(l.caption));
        // Back in the list: Esc, nothing chosen.
        r.answer(Qt::Key_Escape);
        QTest::keyClick(code, Qt::Key_F1);
        EXPECT_EQ(r.unexpected(), 0) << l.name;
        EXPECT_EQ(r.pending(), 0) << l.name;
        EXPECT_EQ(seen.size(), 2u) << l.name;
        EXPECT_TRUE(form->isVisible()) << l.name;
        menuLocked(l.name);
    }
    EXPECT_TRUE(hasClient(u"001"_s));
    EXPECT_FALSE(hasClient(u"002"_s));
    EXPECT_FALSE(hasClient(u"003"_s));

    // The client and year opened: the selection goes and the menu with it.
    DialogResponder r;
    QTest::keyClicks(code, u"1"_s);
    QTest::keyClick(code, Qt::Key_Return);
    r.answer(Qt::Key_I);
    QTest::mouseClick(button("belep"), Qt::LeftButton);
    EXPECT_EQ(r.unexpected(), 0);
    EXPECT_EQ(state().pvkod, u"001"_s);
    EXPECT_FALSE(state().menutilt);
    for (QAction* pad : window->pads())
        EXPECT_TRUE(pad->isEnabled()) << pad->text().toStdString();
}

// The year typed in the selection: the folder takes its last two digits, so a year below
// 2000 would open (or make) the folder of another year; it is refused, saying why.
TEST_F(Selection, YearsThatWouldNameAnotherYearsFolderAreRefused)
{
    addClient(u"001"_s, u"Minta Kft"_s);
    const QString f2023 = makeYear(u"001"_s, 2023);
    const QStringList refused{u"Adja meg a beszámoló évét négy számjeggyel!"_s, QString()};
    const char* const kBefore2000 = "A 2000 előtti évek beszámolóit a program nem kezeli.";
    struct Case
    {
        int year;
        int answer;        ///< the key that answers the one dialog
        const char* name;  ///< the dialog shown
        const char* first; ///< its first line, or nullptr for the year refusal
        bool opened;
    };
    const Case cases[] = {
        {1923, Qt::Key_Return, "uzen2", kBefore2000, false},
        {1899, Qt::Key_Return, "uzen2", kBefore2000, false},
        {1999, Qt::Key_Return, "uzen2", kBefore2000, false},
        {23, Qt::Key_Return, "uzen2", nullptr, false},
        {2000, Qt::Key_N, "uzen4m", "A 001 kódú ügyfélnek nincsenek adatállományai a 2000 évben!",
         false},
        {2024, Qt::Key_N, "uzen3i",
         "Az OBR rendszer és a jogszabályok változása miatt ezzel a verzióval nem készíthető el a "
         "2024. évi beszámoló!",
         false},
        {2025, Qt::Key_Return, "uzen3sok",
         "Ez a verzió a 2023. évről szóló beszámolóhoz készíti el a kiegészítő mellékletet.",
         false},
        {2023, 0, nullptr, nullptr, true},
    };
    ASSERT_TRUE(open());
    auto* code = box("vckod");
    QTest::keyClicks(code, u"1"_s);
    QTest::keyClick(code, Qt::Key_Return);
    {
        // Nor is 2023's folder repaired under the name of 1923.
        DialogResponder r;
        r.answer(Qt::Key_Return);
        box("vev")->selectAll();
        QTest::keyClicks(box("vev"), u"1923"_s);
        QTest::mouseClick(button("helyreallit"), Qt::LeftButton);
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].lines, (QStringList{QString::fromUtf8(kBefore2000), QString()}));
        EXPECT_EQ(r.unexpected(), 0);
        EXPECT_TRUE(form->isVisible());
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        DialogResponder r;
        if (c.answer)
            r.answer(c.answer);
        auto* year = box("vev");
        year->setFocus();
        year->selectAll();
        QTest::keyClicks(year, QString::number(c.year));
        QTest::mouseClick(button("belep"), Qt::LeftButton);
        EXPECT_EQ(r.unexpected(), 0);
        if (c.name) {
            ASSERT_EQ(r.shown().size(), 1u);
            EXPECT_EQ(r.shown()[0].name, QString::fromLatin1(c.name));
            if (c.first)
                EXPECT_EQ(r.shown()[0].lines.value(0), QString::fromUtf8(c.first));
            else
                EXPECT_EQ(r.shown()[0].lines, refused);
        } else {
            EXPECT_TRUE(r.shown().empty());
        }
        EXPECT_EQ(state().pvkod.isEmpty(), !c.opened);
        if (!c.opened) {
            EXPECT_TRUE(form->isVisible());
            EXPECT_EQ(state().pkonyv, program());
            EXPECT_TRUE(state().menutilt);
        }
    }
    EXPECT_EQ(state().pkonyv, f2023);
    EXPECT_EQ(state().pev, 2023);
    // Nothing was made for the refused years, nor for 2000 (declined).
    EXPECT_EQ(QDir(program()).entryList({u"001*"_s}, QDir::Dirs), QStringList{u"00123"_s});
}

TEST_F(Selection, TheCodeField)
{
    addClient(u"007"_s, u"Hetes Kft"_s);
    ASSERT_TRUE(open());
    auto* code = box("vckod");
    DialogResponder r;

    // 7 and Enter: client 007.
    QTest::keyClicks(code, u"7"_s);
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_EQ(code->displayText(), u"007"_s);
    EXPECT_EQ(form->findChild<QLineEdit*>(u"vcnev"_s)->text(), u"Hetes Kft"_s);
    EXPECT_TRUE(button("belep")->isEnabled());
    EXPECT_TRUE(box("vev")->hasFocus());
    EXPECT_FALSE(form->findChild<QLabel*>(u"hint"_s)->isVisible());

    // Three digits of a code the register lacks: the message, and the field keeps the focus.
    code->setFocus();
    r.answer(Qt::Key_Return);
    QTest::keyClicks(code, u"999"_s);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines[0], u"Ilyen kódú ügyfél nincs!"_s);
    EXPECT_EQ(form->focusWidget(), code);
    EXPECT_FALSE(button("belep")->isEnabled());
    EXPECT_TRUE(form->findChild<QLineEdit*>(u"vcnev"_s)->text().isEmpty());

    // A blank code.
    code->clear();
    r.answer(Qt::Key_Return);
    QTest::keyClick(code, Qt::Key_Down);
    EXPECT_EQ(r.shown().back().lines[0], u"Adja meg az ügyfél kódját!"_s);
    EXPECT_EQ(r.unexpected(), 0);
}

// "Átlépés másik ügyfélre" while a client is open: the selection starts on that client, its
// code in the box with the focus (what is typed replaces it), and a click into the year goes
// on without a word, so that the year typed there is kept.
TEST_F(Selection, FromTheMenuTheOpenClientStandsInTheCodeBox)
{
    addClient(u"001"_s, u"Minta Kft"_s);
    addClient(u"002"_s, u"Második Bt"_s);
    makeYear(u"001"_s, 2023);
    makeYear(u"001"_s, 2022);
    makeYear(u"002"_s, 2023);
    ASSERT_TRUE(open());
    EXPECT_TRUE(box("vckod")->displayText().trimmed().isEmpty()) << "at start-up no client";
    QTest::keyClicks(box("vckod"), u"1"_s);
    QTest::keyClick(box("vckod"), Qt::Key_Return);
    DialogResponder r;
    QTest::mouseClick(button("belep"), Qt::LeftButton);
    ASSERT_EQ(state().pvkod, u"001"_s);
    ASSERT_TRUE(form.isNull() || !form->isVisible());
    QCoreApplication::processEvents();

    window->bar(u"ugyfelek"_s, 1)->trigger();
    form = window->findChild<cegvalt*>();
    ASSERT_TRUE(form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    auto* code = box("vckod");
    auto* year = box("vev");
    EXPECT_EQ(code->displayText(), u"001"_s);
    EXPECT_EQ(form->findChild<QLineEdit*>(u"vcnev"_s)->text(), u"Minta Kft"_s);
    EXPECT_TRUE(button("belep")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), code);
    EXPECT_TRUE(form->findChild<QLabel*>(u"hint"_s)->isVisible());
    EXPECT_EQ(year->displayText(), u"2023"_s);

    // A click into the year, then the year typed and "Belép": another year of the same client.
    QTest::mouseClick(year, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(r.shown().size(), 0u);
    ASSERT_EQ(QApplication::focusWidget(), year);
    year->selectAll();
    for (const QChar c : u"2022"_s)
        QTest::keyClick(QApplication::focusWidget(), char(c.unicode()));
    EXPECT_EQ(year->displayText(), u"2022"_s);
    QTest::mouseClick(button("belep"), Qt::LeftButton);
    EXPECT_EQ(r.unexpected(), 0);
    EXPECT_EQ(state().pvkod, u"001"_s);
    EXPECT_EQ(state().pev, 2022);
    QCoreApplication::processEvents();

    // Opened again: typing replaces the code that stands in the box.
    window->bar(u"ugyfelek"_s, 1)->trigger();
    form = window->findChild<cegvalt*>();
    ASSERT_TRUE(form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    QTest::keyClick(QApplication::focusWidget(), '2');
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(box("vckod")->displayText(), u"002"_s);
    EXPECT_EQ(form->findChild<QLineEdit*>(u"vcnev"_s)->text(), u"Második Bt"_s);
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(Selection, EscInTheCodeFieldEndsTheProgram)
{
    ASSERT_TRUE(open());
    QTest::keyClick(box("vckod"), Qt::Key_Escape);
    EXPECT_TRUE(form.isNull() || !form->isVisible());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Selection, EscInTheYearFieldEndsTheProgram)
{
    addClient(u"001"_s, u"Minta Kft"_s);
    ASSERT_TRUE(open());
    QTest::keyClicks(box("vckod"), u"1"_s);
    QTest::keyClick(box("vckod"), Qt::Key_Tab);
    ASSERT_TRUE(box("vev")->hasFocus());
    QTest::keyClick(box("vev"), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Selection, ARefusalKeepsTheFormOpen)
{
    addClient(u"001"_s, u"Minta Kft"_s);
    makeYear(u"001"_s, 2023, u"845"_s);
    ASSERT_TRUE(open());
    QTest::keyClicks(box("vckod"), u"1"_s);
    QTest::keyClick(box("vckod"), Qt::Key_Return);
    DialogResponder r;
    r.answer(Qt::Key_Return);
    QTest::mouseClick(button("belep"), Qt::LeftButton);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].name, u"uzen12"_s);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(state().menutilt);
    EXPECT_TRUE(session().isOpen(u"ceg"_s));
    // The frame cannot close it.
    form->close();
    EXPECT_TRUE(form->isVisible());
}

TEST_F(Selection, TheUpdateSwitchCaption)
{
    // The menu's client data item has its screen too.
    EXPECT_TRUE(bool(menu::screen(u"cegkarb"_s)));
    ASSERT_TRUE(open());
    auto* sw = button("frissit");
    ASSERT_TRUE(sw->isVisible());
    EXPECT_EQ(sw->focusPolicy(), Qt::NoFocus);
    const QString before = sw->text();
    sw->click();
    EXPECT_NE(sw->text(), before);
    sw->click();
    EXPECT_EQ(sw->text(), before);
}

TEST_F(Selection, DataOfAnEarlierBuildAreMigratedAndOpened)
{
    addClient(u"001"_s, u"Minta Kft"_s);
    const QString f = makeYear(u"001"_s, 2023, u"830"_s);
    ASSERT_TRUE(open());
    QTest::keyClicks(box("vckod"), u"1"_s);
    QTest::keyClick(box("vckod"), Qt::Key_Return);
    DialogResponder r;
    QTest::mouseClick(button("belep"), Qt::LeftButton);
    EXPECT_EQ(r.unexpected(), 0);
    EXPECT_TRUE(form.isNull() || !form->isVisible());
    EXPECT_EQ(state().pkonyv, f);
    EXPECT_FALSE(state().menutilt);
    session().closeDatabases();
    EXPECT_EQ(rowValue(f, u"cegall"_s, u"cverzio"_s).toString(), u"838"_s);
    EXPECT_TRUE(tbl::Database::open(containerPath(f))->marker(tbl::Marker::IndexValid));
}

// A refused year is corrected by typing on: the year field has the focus again, and the
// fields do not move when the code field's hint comes and goes.
TEST_F(Selection, AfterARefusedYearTheNextYearTypedGoesIntoTheYearField)
{
    addClient(u"001"_s, u"Minta Kft"_s);
    makeYear(u"001"_s, 2023);
    ASSERT_TRUE(open());
    auto* code = box("vckod");
    auto* year = box("vev");
    ASSERT_TRUE(code->hasFocus());
    ASSERT_TRUE(form->findChild<QLabel*>(u"hint"_s)->isVisible());
    const QPoint yearAt = year->pos();
    QTest::keyClicks(code, u"1"_s);
    QTest::keyClick(code, Qt::Key_Return);
    ASSERT_TRUE(year->hasFocus());
    QCoreApplication::processEvents();
    EXPECT_EQ(year->pos(), yearAt); // the hint went, the year field stayed

    // Typed where the focus is, once the form is active again after a dialog.
    const auto typeYear = [this](const QString& digits) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        for (const QChar c : digits)
            QTest::keyClick(form->focusWidget(), char(c.unicode()));
    };
    struct Case
    {
        const char* year;
        int answer;
        const char* first;
    };
    const Case refusals[] = {
        {"1999", Qt::Key_Return, "A 2000 előtti évek beszámolóit a program nem kezeli."},
        {"2025", Qt::Key_Return,
         "Ez a verzió a 2023. évről szóló beszámolóhoz készíti el a kiegészítő mellékletet."},
        {"2024", Qt::Key_N,
         "Az OBR rendszer és a jogszabályok változása miatt ezzel a verzióval nem készíthető el "
         "a 2024. évi beszámoló!"},
    };
    year->selectAll();
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.year);
        DialogResponder r;
        r.answer(c.answer);
        typeYear(QString::fromLatin1(c.year));
        EXPECT_EQ(year->displayText(), QString::fromLatin1(c.year));
        QTest::mouseClick(button("belep"), Qt::LeftButton);
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].lines.value(0), QString::fromUtf8(c.first));
        EXPECT_EQ(r.unexpected(), 0);
        EXPECT_EQ(form->focusWidget(), year);
    }

    // "Nem" to creating a year: back in the code field, whose hint shows; nothing moves.
    {
        DialogResponder r;
        r.answer(Qt::Key_N);
        typeYear(u"2022"_s);
        QTest::mouseClick(button("belep"), Qt::LeftButton);
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].name, u"uzen4m"_s);
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        EXPECT_EQ(form->focusWidget(), code);
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->findChild<QLabel*>(u"hint"_s)->isVisible());
        EXPECT_EQ(year->pos(), yearAt);
    }

    // The year typed after a refusal opens it.
    {
        DialogResponder r;
        r.answer(Qt::Key_Return);
        QTest::keyClick(code, Qt::Key_Return);
        ASSERT_TRUE(year->hasFocus());
        year->selectAll();
        typeYear(u"1999"_s);
        QTest::mouseClick(button("belep"), Qt::LeftButton);
        ASSERT_EQ(r.shown().size(), 1u);
        typeYear(u"2023"_s);
        QTest::mouseClick(button("belep"), Qt::LeftButton);
        EXPECT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.unexpected(), 0);
    }
    EXPECT_EQ(state().pvkod, u"001"_s);
    EXPECT_EQ(state().pev, 2023);
}

} // namespace

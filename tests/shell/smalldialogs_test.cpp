/*
 * Drives the small dialogs through real Qt widgets and checks what each leaves behind: window
 * state, the program state, the stored settings row, and the links and programs it asked to open.
 * The fixture builds the tables in a test folder and replaces the link and program openers with
 * recorders, so no browser or program starts. Message boxes are answered by a DialogResponder,
 * whose answers are queued before the call that raises them. Modeless forms are held in a QPointer
 * and turn null once their deferred deletion has been run.
 */
#include "platform/forms/baseform.h"
#include "platform/forms/dialogresponder.h"
#include "platform/http/desktop.h"
#include "shell/routines.h"
#include "shell/smalldialogs.h"
#include "shell/startup.h"
#include "shell_fixture.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using tbl::OpenMode;

namespace {

/// A program folder with its tables, links and programs caught instead of opened.
class SmallDialogs : public ShellTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, before the program state is changed and the tables are
        // created. Both folder settings point at the same folder, where the tables are made.
        ShellTest::SetUp();
        state().pakonyv = folder.path();
        state().pkonyv = folder.path();
        progtables::createbe(folder.path());
        // The setter hands back the opener it replaces, kept for TearDown. Returning true tells
        // the caller that the link was opened.
        m_opener = desktop::setLinkOpener([this](const QUrl& url) {
            opened << url.toString();
            return true;
        });
        m_starter = desktop::setProgramStarter(
            [this](const QString& program, const QStringList& args, const QString& dir) {
                // One start becomes one flat list: program, working folder, then the arguments. A
                // list of two entries therefore means a start without arguments.
                started << (QStringList{program, dir} + args);
                return true;
            });
    }
    void TearDown() override
    {
        // Forms go first, while the session and the recorders they may use still exist. The
        // openers are put back because the recording lambdas hold this fixture's pointer, and the
        // base tear-down comes last.
        closeAll();
        desktop::setLinkOpener(m_opener);
        desktop::setProgramStarter(m_starter);
        session().closeDatabases();
        ShellTest::TearDown();
    }

    static void closeAll()
    {
        // The loop walks a list returned by value, so closing a form cannot upset it. Only kep1
        // windows are closed; other top-level widgets stay.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<kep1*>(w))
                w->close();
        // No event loop runs between tests, so deletions queued by closing are carried out here
        // instead of reaching into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// Shows a modeless form as the active window.
    static void activate(QWidget* form)
    {
        form->activateWindow();
        // Keyboard focus counts only in the active window, so tests call this before typing or
        // checking hasFocus. A failed assertion here leaves only this helper; the calling test
        // goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }

    template <class T> static T* child(QWidget* form, const char* name)
    {
        T* w = form->findChild<T*>(QString::fromLatin1(name));
        // A missing or differently typed child is reported under its name, and the null pointer is
        // still returned.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    static void click(QWidget* form, const char* name)
    {
        QTest::mouseClick(child<QPushButton>(form, name), Qt::LeftButton);
    }

    QStringList opened;
    // One entry for each start, laid out as program, folder, arguments.
    QList<QStringList> started;

private:
    desktop::LinkOpener m_opener;
    desktop::ProgramStarter m_starter;
};

// ---------------------------------------------------------------- print date

TEST_F(SmallDialogs, PrintDateTakesEffectAtOnceAndRefusesAWrongDate)
{
    // A known starting date makes both the displayed text and each later change checkable.
    state().nydat = QDate(2024, 1, 15);
    QPointer<kep1> form = nydatum();
    ASSERT_TRUE(form);
    activate(form);
    EXPECT_EQ(form->windowTitle(), u"Nyomtatási dátum beállítása"_s);
    auto* box = child<QLineEdit>(form, "nydat");
    EXPECT_EQ(box->displayText(), u"2024.01.15"_s);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(nydatum(), form.data()); // chosen again: the same window

    // Only digits are typed. The eighth one completes the date, and the state changes before the
    // OK button is pressed.
    QTest::keyClicks(box, u"20240531"_s);
    EXPECT_EQ(state().nydat, QDate(2024, 5, 31));
    EXPECT_TRUE(child<QPushButton>(form, "ok")->hasFocus()); // typed full, it moves on

    // A day that does not exist, and a blank box, are refused; the date stays.
    DialogResponder r;
    // Two answers for two refusals: one for 30 February, one for Return in the emptied box.
    r.answer(Qt::Key_Return).answer(Qt::Key_Return);
    box->setFocus();
    QTest::keyClicks(box, u"20240230"_s);
    box->clear();
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.shown()[0].caption, u"Hibás adat!"_s);
    EXPECT_EQ(r.shown()[0].lines, QStringList{u"Érvénytelen dátum!"_s});
    EXPECT_EQ(state().nydat, QDate(2024, 5, 31));
    // Asks the form for its own focus widget, which does not depend on the form being the active
    // window after a message box.
    EXPECT_EQ(form->focusWidget(), box); // the box keeps the focus
    activate(form);

    QTest::keyClicks(box, u"20240601"_s);
    click(form, "ok");
    // Runs the deletion queued by closing, so the QPointer can show that the form is really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form);
    EXPECT_EQ(state().nydat, QDate(2024, 6, 1));
    EXPECT_EQ(r.unexpected(), 0);
}

// ---------------------------------------------------------------- window size

class WindowSize : public SmallDialogs
{
protected:
    QDoubleSpinBox* box(QWidget* form) { return child<QDoubleSpinBox>(form, "novel"); }
    // Reads the stored row, not the form or the zoom in the program state, so a test can tell a
    // saved value from a shown one.
    tbl::Decimal storedNovel() { return beall(u"novel"_s).toDecimal(); }
};

TEST_F(WindowSize, OpensWithTheStoredFactorAtItsDesignSize)
{
    setBeall({{u"novel"_s, *tbl::Decimal::parse(u"1.2"_s)}});
    state().nagyitas = 1.5; // the dialog is not zoomed by it
    QPointer<kep1> form = meret();
    activate(form);
    EXPECT_EQ(form->windowTitle(), u"Méretezés"_s);
    EXPECT_EQ(box(form)->text(), u"1.20"_s);
    EXPECT_EQ(form->size(), QSize(460, 250));
    // The settings table stays open as long as the dialog does, and closing the dialog closes it.
    EXPECT_TRUE(session().isOpen(u"beall"_s));
    form->close();
    EXPECT_FALSE(session().isOpen(u"beall"_s));
}

TEST_F(WindowSize, ArrowsStopAtTheLimitsAndTypedValuesOutsideAreRefused)
{
    QPointer<kep1> form = meret();
    activate(form);
    QDoubleSpinBox* b = box(form);
    ASSERT_TRUE(b->hasFocus());

    // Starts 0.05 below the upper limit and presses twice, so a step past 2.00 would show. The
    // lower limit is tried the same way from 0.85.
    b->setValue(1.95);
    QTest::keyClick(b, Qt::Key_Up);
    QTest::keyClick(b, Qt::Key_Up);
    EXPECT_EQ(b->text(), u"2.00"_s);
    b->setValue(0.85);
    QTest::keyClick(b, Qt::Key_Down);
    QTest::keyClick(b, Qt::Key_Down);
    EXPECT_EQ(b->text(), u"0.80"_s);

    struct Case
    {
        const char* typed;
        bool refused;
    };
    // Values just outside the range, such as 2.01, are refused, while the limit itself, 2.00,
    // passes. 12 checks a number far above the range.
    for (const Case c : {Case{"0.75", true}, Case{"2.01", true}, Case{"12", true},
                         Case{"2.00", false}, Case{"0.8", false}}) {
        SCOPED_TRACE(c.typed);
        DialogResponder r;
        // Queued for accepted values too, where it goes unused. The responder is made anew for
        // each case, so no answer or shown message carries over.
        r.answer(Qt::Key_Return);
        activate(form);
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, QString::fromLatin1(c.typed));
        // Leaving the box with Tab is what triggers the check: a refusal keeps the focus in the
        // box, an accepted value lets it go.
        QTest::keyClick(b, Qt::Key_Tab);
        if (c.refused) {
            ASSERT_EQ(r.shown().size(), 1u);
            EXPECT_EQ(r.shown()[0].caption, u"Hibás adat!"_s);
            EXPECT_EQ(r.shown()[0].lines, QStringList{zoomRangeMessage()});
            EXPECT_EQ(form->focusWidget(), b);
        } else {
            EXPECT_TRUE(r.shown().empty());
            EXPECT_FALSE(b->hasFocus());
        }
    }
    // A refused value is neither previewed nor stored.
    activate(form);
    b->setFocus();
    b->selectAll();
    QTest::keyClicks(b, u"0.5"_s);
    {
        DialogResponder r;
        r.answer(Qt::Key_Return);
        click(form, "ment");
        // Gives queued events time to run, so a second message for the same refused value would be
        // counted.
        QTest::qWait(50);
        EXPECT_EQ(r.shown().size(), 1u);
    }
    EXPECT_TRUE(form && form->isVisible());
    EXPECT_EQ(storedNovel(), tbl::Decimal(1));
}

TEST_F(WindowSize, PreviewScalesTheDialogAndRestoringGivesItsDesignSizeBack)
{
    QPointer<kep1> form = meret();
    activate(form);
    QDoubleSpinBox* b = box(form);
    auto* preview = child<QPushButton>(form, "megtekint");
    auto* restore = child<QPushButton>(form, "visszaall");
    auto* alap = child<QPushButton>(form, "alap");
    // Geometry and font are noted before the preview, as the base for the scaled values and for
    // the exact comparison after restoring.
    const QRect boxGeometry = b->geometry();
    const int font = b->font().pointSize();

    b->setValue(1.5);
    click(form, "megtekint");
    // The design size of 460 by 250 times 1.5 gives 690 by 375.
    EXPECT_EQ(form->size(), QSize(690, 375));
    EXPECT_EQ(b->geometry(), zoomScaled(boxGeometry, 1.5));
    EXPECT_EQ(b->font().pointSize(), zoomScaled(font, 1.5));
    EXPECT_FALSE(preview->isVisible());
    EXPECT_TRUE(restore->isVisible());
    EXPECT_FALSE(alap->isVisible());
    EXPECT_FALSE(b->isEnabled());
    EXPECT_DOUBLE_EQ(state().nagyitas, 1.0); // a preview stores nothing

    click(form, "visszaall");
    EXPECT_EQ(form->size(), QSize(460, 250));
    // Restoring must give back exactly the first geometry, with no rounding left over from scaling
    // up and down.
    EXPECT_EQ(b->geometry(), boxGeometry);
    EXPECT_EQ(b->font().pointSize(), font);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_FALSE(restore->isVisible());
    EXPECT_TRUE(alap->isVisible());
    EXPECT_TRUE(b->isEnabled());
    EXPECT_EQ(storedNovel(), tbl::Decimal(1));
}

TEST_F(WindowSize, SavingStoresTheFactorAndDefaultStoresOneAndStaysOpen)
{
    QPointer<kep1> form = meret();
    activate(form);
    box(form)->setValue(1.5);
    click(form, "megtekint"); // saving is allowed during a preview
    click(form, "ment");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form);
    EXPECT_EQ(storedNovel(), *tbl::Decimal::parse(u"1.5"_s));
    EXPECT_DOUBLE_EQ(state().nagyitas, 1.5);
    EXPECT_FALSE(session().isOpen(u"beall"_s));

    // A new form reads the factor back from the table, so 1.50 here proves the save reached the
    // stored row.
    form = meret();
    activate(form);
    EXPECT_EQ(box(form)->text(), u"1.50"_s);
    // Unlike saving, this button writes 1 at once and leaves the form open, with box, row and
    // program state all at 1.
    click(form, "alap");
    EXPECT_TRUE(form && form->isVisible());
    EXPECT_EQ(box(form)->text(), u"1.00"_s);
    EXPECT_EQ(storedNovel(), tbl::Decimal(1));
    EXPECT_DOUBLE_EQ(state().nagyitas, 1.0);
}

TEST_F(WindowSize, ALockedRowStoresNothing)
{
    QPointer<kep1> form = meret();
    activate(form);
    box(form)->setValue(1.3);
    // A second session plays another user. It moves to the settings row before locking it, since
    // the lock applies to the current record.
    tbl::DataSession other;
    auto& b = other.use(openDb(), u"beall"_s, {}, OpenMode::Shared);
    b.goTop();
    ASSERT_TRUE(b.lockRecord());
    DialogResponder r;
    r.answer(Qt::Key_Return).answer(Qt::Key_Return);
    click(form, "ment");
    click(form, "alap");
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.shown()[0].lines, QStringList{u"Az állomány foglalt!"_s});
    EXPECT_EQ(r.shown()[1].lines, QStringList{u"Az állomány foglalt!"_s});
    EXPECT_TRUE(form && form->isVisible());
    // The zoom in the program state must not run ahead of the row: when the write is refused, both
    // stay at 1.
    EXPECT_DOUBLE_EQ(state().nagyitas, 1.0);
    b.unlock();
    EXPECT_EQ(storedNovel(), tbl::Decimal(1));
}

TEST_F(WindowSize, SettingsThatCannotBeOpenedGiveFactorOne)
{
    setBeall({{u"novel"_s, *tbl::Decimal::parse(u"1.4"_s)}});
    // Our own handles must be closed first, or the exclusive hold could not be taken. The stored
    // 1.4 makes the fallback to 1.00 visible.
    session().closeDatabases();
    // Set beforehand so that the later check proves the call resets it.
    state().pvissza = true;
    auto lock = holdExclusively();
    DialogResponder r;
    r.answer(Qt::Key_Return);
    QPointer<kep1> form = meret();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(
        r.shown()[0].lines,
        (QStringList{u"Az állományok megnyitása sikertelen."_s,
                     u"Az állományt más felhasználó használja vagy megsérültek az adatok."_s}));
    EXPECT_FALSE(state().pvissza);
    EXPECT_EQ(box(form)->text(), u"1.00"_s);
}

// ---------------------------------------------------------------- version notes

TEST_F(SmallDialogs, VersionNotesAreClearedOnlyByTheirButton)
{
    // The flag has to be on at the start, otherwise finding it off at the end would prove nothing.
    ASSERT_TRUE(beall(u"modkell"_s).toBool());
    QString text;
    DialogResponder r;
    // The dialog is inspected while it is open, and its text is copied out because the widget may
    // be gone once modos returns.
    r.onOpen([&](QWidget* d) {
        text = d->findChild<QPlainTextEdit*>(u"szoveg"_s)->toPlainText();
        EXPECT_TRUE(d->findChild<QPlainTextEdit*>(u"szoveg"_s)->isReadOnly());
        EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
    });
    r.click(u"Kilépés"_s);
    modos();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].name, u"modos"_s);
    EXPECT_EQ(r.shown()[0].caption, u"Kiegészítő melléklet"_s);
    EXPECT_TRUE(text.startsWith(u"A program 23DAV verziója a 2023. évről"_s));
    EXPECT_TRUE(text.contains(u"\n\n23DAV.01 (2023.11.20.)\n       "_s));
    EXPECT_TRUE(text.contains(u"23DAV.08 (2024.06.18.)"_s));
    EXPECT_EQ(state().kim, versionNotes());
    // The notes are stored with CR LF line ends, while the text read from the edit box uses plain
    // line feeds, as the check for two of them above shows.
    EXPECT_TRUE(versionNotes().contains(u"\r\n"_s));
    EXPECT_TRUE(beall(u"modkell"_s).toBool());
    EXPECT_TRUE(session().isOpen(u"beall"_s)); // left open for the next allbe

    r.click(u"Szöveg törlése"_s);
    modos();
    EXPECT_FALSE(beall(u"modkell"_s).toBool());
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(SmallDialogs, VersionNotesDoNotAppearWithoutTheSettings)
{
    session().closeDatabases();
    // The hold lasts until the end of the test. The single message must be the failure notice,
    // with no notes window after it.
    auto lock = holdExclusively();
    DialogResponder r;
    r.answer(Qt::Key_Return);
    modos();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].name, u"uzen2"_s);
}

// The notes shown at start-up until they are cleared.
TEST_F(SmallDialogs, StartUpShowsTheNotesUntilCleared)
{
    // Connects the real dialogs to the hooks, so start-up shows the actual notes window. The
    // update check is switched off to keep it out of the run.
    registerSmallDialogs();
    setBeall({{u"figyel"_s, false}});
    session().closeDatabases();
    DialogResponder r;
    // Two answers serve three starts: the first closes the notes and leaves the flag on, the
    // second clears it, and the third must show nothing.
    r.click(u"Kilépés"_s).click(u"Szöveg törlése"_s);
    EXPECT_EQ(startup::run(folder.path()).outcome, startup::Outcome::Selection);
    EXPECT_EQ(startup::run(folder.path()).outcome, startup::Outcome::Selection);
    EXPECT_EQ(startup::run(folder.path()).outcome, startup::Outcome::Selection);
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.shown()[1].name, u"modos"_s);
    EXPECT_FALSE(beall(u"modkell"_s).toBool());
}

// ---------------------------------------------------------------- About box and links

TEST_F(SmallDialogs, AboutBoxShowsTheVersionAndTheUser)
{
    state().hasznk = u"Mérleg Könyvelő Kft."_s;
    state().hasznv = u"Győr"_s;
    QPointer<kep1> form = nevj();
    activate(form);
    EXPECT_EQ(form->windowTitle(), u"Névjegy"_s);
    EXPECT_EQ(child<QLineEdit>(form, "pverzio")->text(), u"23DAV.08 (2024.06.18.)"_s);
    EXPECT_EQ(child<QLineEdit>(form, "hasznk")->text(), state().hasznk);
    EXPECT_EQ(child<QLineEdit>(form, "hasznv")->text(), state().hasznv);
    EXPECT_TRUE(child<QLineEdit>(form, "hasznk")->isReadOnly());
    // No server set: no link to follow.
    EXPECT_FALSE(child<QPushButton>(form, "link")->isVisible());
    click(form, "ok");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(SmallDialogs, AboutBoxDownloadLinkOpensTheInstallerAndEndsTheProgram)
{
    // The address has no closing slash here, while the manual test gives one; both expected links
    // have a single slash before "letoltes".
    setBeall({{u"szerver"_s, u"https://frissites.example.hu"_s}});
    session().openDatabase(dbPath()); // something the end of the program closes
    QPointer<kep1> form = nevj();
    activate(form);
    auto* link = child<QPushButton>(form, "link");
    ASSERT_TRUE(link->isVisible());
    EXPECT_EQ(link->text(), u"A program frissítésének letöltése"_s);
    click(form, "link");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(opened, QStringList{u"https://frissites.example.hu/letoltes/frissites/"
                                  u"EBSZ_23DAV_TEL.exe"_s});
    EXPECT_FALSE(form);
    EXPECT_FALSE(session().isOpen(u"beall"_s));
}

TEST_F(SmallDialogs, ManualOpensInTheBrowserWithoutAWindow)
{
    {
        // With no server stored, the call reports the missing address and opens nothing. The inner
        // block ends this responder before the next is made.
        DialogResponder r;
        r.answer(Qt::Key_Return);
        kezleir();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].lines,
                  QStringList{u"A program honlapjának címe nincs beállítva!"_s});
        EXPECT_TRUE(opened.isEmpty());
    }
    setBeall({{u"szerver"_s, u"https://frissites.example.hu/"_s}});
    registerSmallDialogs();
    DialogResponder r;
    hooks().kezleir();
    EXPECT_TRUE(r.shown().empty());
    EXPECT_EQ(opened, QStringList{u"https://frissites.example.hu/letoltes/kezelesi_leiras/"
                                  u"devozu2_kezelesi_leiras.pdf"_s});

    // A link the desktop cannot open is reported.
    desktop::setLinkOpener([](const QUrl&) { return false; });
    // The same responder is used on; nothing had been shown so far, so the count of one belongs to
    // this refused link.
    r.answer(Qt::Key_Return);
    kezleir();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines[0], u"A hivatkozás nem nyitható meg:"_s);
}

// ---------------------------------------------------------------- earlier editions

TEST_F(SmallDialogs, EarlierEditionStartsFromTheProgramFolderOnly)
{
    session().openDatabase(dbPath());
    {
        DialogResponder r;
        // One answer for each call. The edition "19" leads to the name EBSZ19OBR, and the text
        // with a path inside it must start nothing either.
        r.answer(Qt::Key_Return).answer(Qt::Key_Return);
        elozoev(u"19"_s);
        elozoev(u"1/../19"_s);
        ASSERT_EQ(r.shown().size(), 2u);
        EXPECT_EQ(r.shown()[0].name, u"uzen12"_s);
        EXPECT_EQ(r.shown()[0].lines,
                  (QStringList{u"A program nem található:"_s, folder.path() + u"EBSZ19OBR"_s}));
        EXPECT_TRUE(started.isEmpty());
    }
    // A file that is not a program does not count.
    const QString program = folder.file(u"EBSZ19OBR"_s);
    {
        // The inner block closes the file, so its content is written out before the next attempt.
        // Created this way it has no execute permission, which is why it is still refused.
        QFile f(program);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
    }
    {
        DialogResponder r;
        r.answer(Qt::Key_Return);
        elozoev(u"19"_s);
        EXPECT_EQ(r.shown().size(), 1u);
    }
    // The execute permission is the only thing changed between the refused attempt and the
    // successful one.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    DialogResponder r;
    elozoev(u"19"_s);
    EXPECT_TRUE(r.shown().empty());
    ASSERT_EQ(started.size(), 1);
    // The program starts with its own folder as working folder and without arguments, hence
    // exactly two entries.
    EXPECT_EQ(started[0], (QStringList{program, folder.path()}));
}

} // namespace

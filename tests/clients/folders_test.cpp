/*
 * Runs the deletion and the renumbering of a client against real yearly data folders and the
 * register table ceg, first through the logic classes and the bare folder functions, then through
 * the two forms. The fixture gives client 001 two years and client 003 one; registerOn puts the
 * session's shared ceg area on a row, and torlesLogic or atsorLogic then works on that row. The
 * keys that answer the messages are queued in a DialogResponder before the call, and the messages
 * shown are compared afterwards. Folders are checked on disk directly, while an expected change of
 * the register is read back after idle().
 */
#include "clients/clientfolders.h"
#include "clients/register/torles.h"
#include "clients/register/torleslogic.h"
#include "clients_fixture.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/inputbox.h"
#include "shell/routines.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using clients::atsorLogic;
using clients::torlesLogic;

namespace {

// Client 001 has two years so that a test can tell one year's fate from the other's; client 003
// shares the year 2023 with it, which shows up a deletion that goes by the year alone.
class Folders : public ClientsTest
{
protected:
    void SetUp() override
    {
        ClientsTest::SetUp();
        addClient(u"001"_s, u"Minta Kft"_s);
        addClient(u"003"_s, u"Harmadik Bt"_s);
        y22 = makeYear(u"001"_s, 2022);
        y23 = makeYear(u"001"_s, 2023);
        other = makeYear(u"003"_s, 2023);
    }
    // Opens ceg only on the first call and afterwards moves the same area, so logic objects made
    // in one test share one record position. A test that needs another client's row has to call
    // this again.
    tbl::WorkArea& registerOn(const QString& code)
    {
        auto& s = session();
        if (!s.isOpen(u"ceg"_s))
            s.use(programDatabase(), u"ceg"_s, u"ceg"_s, tbl::OpenMode::Shared);
        auto& ceg = s.area(u"ceg"_s);
        // The order comes before the seek: the code is looked up among the vkod keys.
        ceg.setOrder(u"vkod"_s);
        EXPECT_TRUE(ceg.seek(code));
        return ceg;
    }
    static bool exists(const QString& f) { return QFileInfo::exists(f); }

    // Full paths ending in a slash, so a name can be appended directly. The folder itself is
    // called by the code and the last two digits of the year: 00122 for client 001 in 2022.
    QString y22, y23, other;
};

TEST_F(Folders, DeletingOneYear)
{
    DialogResponder r;
    torlesLogic logic(registerOn(u"001"_s));
    r.answer(Qt::Key_I).answer(Qt::Key_Return);
    // False although the year was deleted: true is returned where the whole client goes, as in the
    // tests for all years below.
    EXPECT_FALSE(logic.torol(u"2023"_s));
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.shown()[0].name, u"uzen4"_s);
    EXPECT_EQ(r.shown()[0].lines,
              (QStringList{u"Biztosan törölni akarja a 001 kódú ügyfél 2023 évi adatait?"_s, {}}));
    EXPECT_EQ(r.shown()[1].lines[0], u"Az adatok törlése sikeresen befejeződött!"_s);
    EXPECT_FALSE(exists(y23));
    EXPECT_TRUE(exists(y22));

    r.clearShown();
    r.answer(Qt::Key_I).answer(Qt::Key_Return);
    // A year without a folder still gets the question first, so this run uses two answers as well.
    EXPECT_FALSE(logic.torol(u"2021"_s));
    EXPECT_EQ(r.shown().back().lines[0], u"Nincs ilyen adat!"_s);

    // "Nem" deletes nothing.
    r.answer(Qt::Key_N);
    // One queued key is enough here, since a no ends the run without a result message.
    logic.torol(u"2022"_s);
    EXPECT_TRUE(exists(y22));
    EXPECT_TRUE(hasClient(u"001"_s));
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(Folders, DeletingEveryYearAndTheRow)
{
    // Only folders named with the code and two digits holding a client database go.
    QDir().mkpath(program() + u"00199"_s);
    // The two folders fail for different reasons: 00199 has a fitting name but no client database,
    // 001abc has letters where the year's digits belong. Neither may appear in the question's list
    // or be removed.
    QDir().mkpath(program() + u"001abc"_s);
    DialogResponder r;
    torlesLogic logic(registerOn(u"001"_s));
    r.answer(Qt::Key_I).answer(Qt::Key_Return);
    // A blank year means all years; an empty string does the same in the tests below. The result
    // is now true because the register row goes too.
    EXPECT_TRUE(logic.torol(u"    "_s));
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.shown()[0].lines,
              (QStringList{u"Biztosan törölni akarja a 001 kódú ügyfél összes adatát?"_s,
                           u"Törlődő adatmappák: 00122, 00123"_s}));
    EXPECT_EQ(r.shown()[1].lines[0], u"Az adatok törlése sikeresen befejeződött!"_s);
    EXPECT_FALSE(exists(y22));
    EXPECT_FALSE(exists(y23));
    EXPECT_TRUE(exists(program() + u"00199"_s));
    EXPECT_TRUE(exists(program() + u"001abc"_s));
    // Client 003's 2023 folder ends in the same year digits as one of those deleted and must stay.
    EXPECT_TRUE(exists(other));
    idle();
    EXPECT_FALSE(hasClient(u"001"_s));
    EXPECT_TRUE(hasClient(u"003"_s));
}

// A folder that cannot be removed whole (here it holds a folder of its own)
// makes the deletion fail: no success message, and the register row stays.
TEST_F(Folders, ADeletionThatDoesNotFinishIsNotReportedAsDone)
{
    QDir().mkpath(y22 + u"sajat"_s);
    DialogResponder r;
    torlesLogic logic(registerOn(u"001"_s));
    r.answer(Qt::Key_I).answer(Qt::Key_Return);
    EXPECT_FALSE(logic.torol(u"    "_s));
    ASSERT_EQ(r.shown().size(), 2u);
    // Only 00122 is named as left over, so trouble with one year is reported by folder and not as
    // a failure of all of them.
    EXPECT_EQ(r.shown()[1].lines, (QStringList{u"Az adatok törlése nem sikerült teljesen!"_s,
                                               u"Megmaradt mappák: 00122"_s}));
    EXPECT_TRUE(exists(y22 + u"sajat"_s));
    idle();
    EXPECT_TRUE(hasClient(u"001"_s));
}

TEST_F(Folders, AClientWithoutFoldersOnlyLosesItsRow)
{
    // Adds the register row alone; without makeYear there is no data folder.
    addClient(u"005"_s, u"Üres Kft"_s);
    DialogResponder r;
    torlesLogic logic(registerOn(u"005"_s));
    r.answer(Qt::Key_I).answer(Qt::Key_Return);
    EXPECT_TRUE(logic.torol({}));
    // The second line of the question lists the folders to go, and it is present but empty when
    // there are none.
    EXPECT_EQ(r.shown()[0].lines[1], QString());
    idle();
    EXPECT_FALSE(hasClient(u"005"_s));
}

TEST_F(Folders, NothingIsDeletedWhileTheClientIsInUse)
{
    DialogResponder r;
    torlesLogic logic(registerOn(u"001"_s));
    {
        // Another user works on 2023.
        const auto theirs = tbl::Database::open(containerPath(y23), tbl::OpenMode::Exclusive);
        // All years are asked for while only 2023 is held. One year in use stops the whole
        // deletion, so 2022 must survive too, which the checks at the end of the test confirm.
        r.answer(Qt::Key_I).answer(Qt::Key_Return);
        EXPECT_FALSE(logic.torol({}));
        EXPECT_EQ(r.shown().back().lines,
                  (QStringList{u"Jelenleg másik felhasználó is használja az ügyfél adatait!"_s,
                               u"Az adatok törlése nem történt meg!"_s}));
        r.answer(Qt::Key_I).answer(Qt::Key_Return);
        EXPECT_FALSE(logic.torol(u"2023"_s));
        EXPECT_EQ(r.shown().back().lines[1], u"Az adatok törlése nem történt meg!"_s);
    }
    {
        // This program itself has the year open.
        auto db = session().openDatabase(containerPath(y22), tbl::OpenMode::Shared);
        // An open table in the program's own session counts as use just like another user's
        // handle, and the refusal ends with the same line.
        session().use(db, u"kesz"_s, u"kesz"_s, tbl::OpenMode::Shared);
        r.answer(Qt::Key_I).answer(Qt::Key_Return);
        EXPECT_FALSE(logic.torol(u"2022"_s));
        EXPECT_EQ(r.shown().back().lines[1], u"Az adatok törlése nem történt meg!"_s);
        session().close(u"kesz"_s);
    }
    EXPECT_TRUE(exists(y22));
    EXPECT_TRUE(exists(y23));
    EXPECT_TRUE(isCreated(y22));
    idle();
    EXPECT_TRUE(hasClient(u"001"_s));
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(Folders, Renumbering)
{
    DialogResponder r;
    atsorLogic logic(registerOn(u"001"_s));
    r.answer(Qt::Key_Return);
    // The typed 7 is filled up to three digits before use: the folders become 00722 and 00723 and
    // the row gets the code 007.
    EXPECT_EQ(logic.atsorszamoz(u"7"_s), atsorLogic::Outcome::Close);
    EXPECT_EQ(r.shown().back().lines[0], u"Az ügyfél átnevezése sikeresen befejeződött!"_s);
    EXPECT_FALSE(exists(y22));
    EXPECT_FALSE(exists(y23));
    EXPECT_TRUE(isCreated(program() + u"00722/"_s));
    EXPECT_TRUE(isCreated(program() + u"00723/"_s));
    idle();
    EXPECT_FALSE(hasClient(u"001"_s));
    // The name is found under the new code, so the row's data moved along with it.
    EXPECT_EQ(cegField(u"007"_s, u"vnev"_s).toString(), u"Minta Kft"_s);
}

TEST_F(Folders, RenumberingRefusals)
{
    DialogResponder r;
    atsorLogic logic(registerOn(u"001"_s));
    r.answer(Qt::Key_Return);
    // A missing code has its own outcome, which sends the user back to the code field; the
    // refusals below return Stay.
    EXPECT_EQ(logic.atsorszamoz(u"  "_s), atsorLogic::Outcome::FocusCode);
    EXPECT_EQ(r.shown().back().lines[0], u"Adja meg az új kódot!"_s);
    // 1 becomes 001, the client's own code, so renumbering a client to itself is refused like
    // taking the code of client 003.
    for (const char* taken : {"1", "003"}) {
        r.answer(Qt::Key_Return);
        EXPECT_EQ(logic.atsorszamoz(QString::fromLatin1(taken)), atsorLogic::Outcome::Stay);
        EXPECT_EQ(r.shown().back().lines[0], u"Ilyen kódú ügyfél már van!"_s);
        // Back on the client's own row.
        EXPECT_EQ(session().area(u"ceg"_s).text(u"vkod"_s), u"001"_s);
    }

    // A folder of the new code already there: nothing moves.
    QDir().mkpath(program() + u"00823"_s);
    r.answer(Qt::Key_Return);
    // The 2022 folder's target 00822 is free and only 00823 is taken, yet neither year moves. The
    // bare folder made above is enough to block, with no client database in it.
    EXPECT_EQ(logic.atsorszamoz(u"8"_s), atsorLogic::Outcome::Stay);
    EXPECT_EQ(r.shown().back().lines, (QStringList{u"Az új kóddal már vannak adatmappák: 00823"_s,
                                                   u"Az átsorszámozás nem történt meg!"_s}));
    EXPECT_TRUE(isCreated(y22));
    EXPECT_TRUE(isCreated(y23));
    EXPECT_FALSE(exists(program() + u"00822"_s));

    // A year in use: nothing moves either.
    {
        // A shared handle is already enough to refuse the move, whereas the deletion test holds
        // the year exclusively.
        const auto theirs = tbl::Database::open(containerPath(y22), tbl::OpenMode::Shared);
        r.answer(Qt::Key_Return);
        EXPECT_EQ(logic.atsorszamoz(u"9"_s), atsorLogic::Outcome::Stay);
        EXPECT_EQ(r.shown().back().lines[1], u"Az átsorszámozás nem történt meg!"_s);
    }
    EXPECT_TRUE(exists(y22));
    EXPECT_TRUE(exists(y23));
    EXPECT_FALSE(exists(program() + u"00923"_s));
    idle();
    EXPECT_TRUE(hasClient(u"001"_s));
    EXPECT_FALSE(hasClient(u"009"_s));
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(Folders, AClientWithoutFoldersGetsItsNewCodeAtOnce)
{
    DialogResponder r;
    atsorLogic logic(registerOn(u"003"_s));
    // Takes away the client's only folder, so just the register row is left to renumber.
    QDir(other).removeRecursively();
    r.answer(Qt::Key_Return);
    EXPECT_EQ(logic.atsorszamoz(u"30"_s), atsorLogic::Outcome::Close);
    idle();
    EXPECT_TRUE(hasClient(u"030"_s));
    EXPECT_FALSE(hasClient(u"003"_s));
}

TEST_F(Folders, OneTakenTargetMovesNoFolder)
{
    // Calls the folder step directly, without dialogs or a register row. This first move succeeds
    // for both years and sets up the source folders of the second.
    EXPECT_EQ(clients::renumberFolders(program(), u"001"_s, u"004"_s).result,
              clients::FolderResult::Done);
    EXPECT_TRUE(exists(program() + u"00422"_s));
    QDir().mkpath(program() + u"00523/sub"_s); // only the second year's target is taken
    const auto out = clients::renumberFolders(program(), u"004"_s, u"005"_s);
    // The targets are checked before the first move. Otherwise 00422 would already have become
    // 00522 by the time the taken 00523 stopped the run, leaving the client split between two
    // codes.
    EXPECT_EQ(out.result, clients::FolderResult::TargetExists);
    EXPECT_TRUE(exists(program() + u"00422"_s));
    EXPECT_TRUE(exists(program() + u"00423"_s));
    EXPECT_FALSE(exists(program() + u"00522"_s));
}

// A register row whose code is no client code (a copied or damaged register) names no
// folder: neither its years nor a renumbering to such a code reach outside the program folder.
TEST_F(Folders, ACodeThatIsNoClientCodeReachesNoFolder)
{
    // The bad code is three characters long like a good one, so a check of the length alone would
    // let it through.
    addClient(u"../"_s, u"Sérült sor"_s);
    const QStringList bad{u"Hibás ügyfélkód: „../”! Az ügyfél kódja három számjegy."_s,
                          u"Az ügyfél-nyilvántartás sérült lehet; a művelet nem történt meg."_s};
    // Where the code would lead: the program folder's parent.
    ASSERT_FALSE(exists(program() + u"../23"_s));
    DialogResponder r;
    {
        torlesLogic logic(registerOn(u"../"_s));
        // A single Return: the code is checked before the question is asked, so the error is the
        // only message.
        r.answer(Qt::Key_Return);
        EXPECT_FALSE(logic.torol(u"2023"_s));
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].lines, bad);
    }
    for (const QString& code : {u"../"_s, u"1/."_s}) {
        r.clearShown();
        // The block above left the shared area on the damaged row; this moves it back to 001, so
        // now only the new code is bad.
        atsorLogic logic(registerOn(u"001"_s));
        r.answer(Qt::Key_Return);
        EXPECT_EQ(logic.atsorszamoz(code), atsorLogic::Outcome::Stay);
        ASSERT_EQ(r.shown().size(), 1u);
        // value(0) gives an empty string for a message without lines, so the comparison fails
        // instead of reading past the list.
        EXPECT_EQ(r.shown()[0].lines.value(0),
                  u"Hibás ügyfélkód: „%1”! Az ügyfél kódja három számjegy."_s.arg(code));
    }
    EXPECT_TRUE(exists(y22) && exists(y23));
    EXPECT_TRUE(hasClient(u"001"_s));
    EXPECT_EQ(r.unexpected(), 0);
    // The folder steps refuse such a code whoever calls them.
    EXPECT_TRUE(clients::yearFolders(program(), u"../"_s).isEmpty());
    // The year is two digits here, as in the folder name, while torol() takes all four.
    EXPECT_EQ(clients::deleteYearFolder(program(), u"../"_s, u"23"_s).result,
              clients::FolderResult::NoData);
    EXPECT_EQ(clients::renumberFolders(program(), u"001"_s, u"../"_s).result,
              clients::FolderResult::NoData);
    EXPECT_TRUE(exists(y22) && exists(y23));
    EXPECT_FALSE(exists(program() + u"../23"_s));
}

TEST_F(Folders, TheDeletionFormDrivenWithKeys)
{
    DialogResponder r;
    torles form(registerOn(u"001"_s), window.get());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(form.windowTitle(), u"Törlés"_s);
    auto* year = form.findChild<InputBox*>(u"ev"_s);
    ASSERT_TRUE(year);
    // Checked on its own because keyClicks sends its keys straight to the given widget, whether or
    // not it has the focus.
    EXPECT_TRUE(year->hasFocus());
    QTest::keyClicks(year, u"2022"_s);
    // Queued before the click, since click() comes back only after the question and the result
    // have been answered.
    r.answer(Qt::Key_I).answer(Qt::Key_Return);
    form.findChild<QPushButton*>(u"torol"_s)->click();
    EXPECT_FALSE(exists(y22));
    EXPECT_TRUE(form.isVisible()); // open for a further year
    form.findChild<QPushButton*>(u"ki"_s)->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(Folders, TheRenumberingFormDrivenWithKeys)
{
    DialogResponder r;
    atsor form(registerOn(u"001"_s), window.get());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto* code = form.findChild<InputBox*>(u"uj"_s);
    ASSERT_TRUE(code);
    QTest::keyClicks(code, u"7"_s);
    // Leaving the field is what fills the code up, so 7 shows as 007 only after the Tab.
    QTest::keyClick(code, Qt::Key_Tab);
    EXPECT_EQ(code->displayText(), u"007"_s);
    r.answer(Qt::Key_Return);
    form.findChild<QPushButton*>(u"atsorszamoz"_s)->click();
    // A finished renumbering closes the form by itself, unlike the deletion form, which stays open
    // for a further year.
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(exists(program() + u"00723"_s));
    idle();
    EXPECT_TRUE(hasClient(u"007"_s));
    EXPECT_EQ(r.unexpected(), 0);
}

} // namespace

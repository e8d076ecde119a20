/*
 * Tests how the program looks for a newer version of itself, from the text of the version file to
 * the dialog, the browser link and the stored settings. Typically a test serves a body made by
 * versionFile from a local HTTP server, writes that server's address into the settings with
 * useServer, queues answers on a DialogResponder and then calls httpletolt. The answers have to be
 * queued first, because the dialog runs inside that call. Results are read from the server's
 * connection count, the dialogs shown, the links in opened and the settings.
 */
#include "../platform/http/localserver.h"
#include "platform/forms/dialogresponder.h"
#include "platform/http/desktop.h"
#include "shell/smalldialogs.h"
#include "shell/startup.h"
#include "shell/update.h"
#include "shell_fixture.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using tbl::OpenMode;

namespace {

/// "EBSZ", five characters not read, the build, one not read, the version text.
QByteArray versionFile(const char* build, const char* version)
{
    // For "840" and "23DAV.09 (2024.09.01.)" the name stands at offsets 0 to 3, the fillers at 4
    // to 8, the build at 9 to 11, a blank at 12 and the version text from 13.
    return QByteArray("EBSZ_____") + build + ' ' + version + "\r\n";
}

TEST(VersionFile, OnlyANewerBuildInAWellFormedFileIsAnnounced)
{
    struct Case
    {
        const char* name;
        QString body;
        bool announced;
        bool update;
    };
    // The installed text passed below starts with 23DAV as well, so v23 is an update within the
    // same edition and v24 a later edition, which is announced with update false.
    const QString v23 = u"23DAV.09 (2024.09.01.)"_s;
    const QString v24 = u"24DAV.01 (2024.11.20.)"_s;
    const auto file = [](const char* build, const QString& v) {
        return u"EBSZ_____"_s + QString::fromLatin1(build) + u' ' + v;
    };
    // The unpadded text has 35 characters: 9 for name and fillers, 3 for the build, 1 blank and 22
    // for the version. Padded to 100 it is accepted and with one more x refused, while blanks and
    // a line end after the 100 do not count towards the limit.
    const Case cases[] = {
        {"newer build, same edition", file("840", v23), true, true},
        {"newer build, later edition", file("840", v24), true, false},
        {"line end after it", file("840", v23) + u"\r\n"_s, true, true},
        {"equal build", file("838", v23), false, false},
        {"lower build", file("836", v24), false, false},
        {"lower case name", file("840", v23).toLower(), false, false},
        {"another name", u"EBSY"_s + file("840", v23).mid(4), false, false},
        {"blank before the name", u" "_s + file("840", v23), false, false},
        {"empty", QString(), false, false},
        {"blanks", u"    \r\n"_s, false, false},
        {"101 characters", file("840", v23).leftJustified(100, u'x') + u'x', false, false},
        {"100 characters", file("840", v23).leftJustified(100, u'x'), true, true},
        {"100 characters and blanks", file("840", v23).leftJustified(100, u'x') + u"  \r\n"_s, true,
         true},
        {"build not digits", file("8a0", v23), false, false},
        {"no version text", file("840", QString()), false, false},
        {"cut short", u"EBSZ_____84"_s, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto notice = readVersionFile(c.body, u"838"_s, u"23DAV.08 (2024.06.18.)"_s);
        ASSERT_EQ(notice.has_value(), c.announced);
        if (notice) {
            EXPECT_EQ(notice->update, c.update);
        }
    }
    const auto n = readVersionFile(file("840", v24), u"838"_s, u"23DAV.08 (2024.06.18.)"_s);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->version, v24);
}

/// A program folder whose maker's server is a local one the test runs.
class UpdateCheck : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        state().pakonyv = folder.path();
        state().pkonyv = folder.path();
        state().hasznk = u"Próba Könyvelő Bt."_s;
        state().hasznv = u"Pécs"_s;
        progtables::createbe(folder.path());
        // No browser may start during a test: links land in opened, and returning true reports
        // them as opened. The former opener is kept for TearDown.
        m_opener = desktop::setLinkOpener([this](const QUrl& url) {
            opened << url.toString();
            return true;
        });
    }
    void TearDown() override
    {
        // The replacement captures this fixture, which gtest destroys after the test, so it must
        // be taken out before a later test could call it.
        desktop::setLinkOpener(m_opener);
        session().closeDatabases();
        ShellTest::TearDown();
    }

    void useServer(const LocalHttpServer& server) { setBeall({{u"szerver"_s, server.address()}}); }

    QStringList opened;

private:
    desktop::LinkOpener m_opener;
};

TEST_F(UpdateCheck, ANewerBuildOffersTheInstaller)
{
    LocalHttpServer server(versionFile("840", "23DAV.09 (2024.09.01.)"));
    useServer(server);
    DialogResponder r;
    QStringList texts;
    bool leaveShown = false;
    r.onOpen([&](QWidget* d) {
        // The texts are gathered while the dialog is open, because it is closed again when
        // httpletolt returns. Hidden labels and buttons are skipped, so a text found later was
        // really on screen.
        for (auto* l : d->findChildren<QLabel*>())
            if (l->isVisible())
                texts << l->text();
        for (auto* b : d->findChildren<QPushButton*>())
            if (b->isVisible())
                texts << b->text();
        leaveShown = d->findChild<QLabel*>(u"kilepjen"_s)->isVisible();
    });
    r.answer(Qt::Key_Escape); // on the OK button, which has the focus: closes the dialog
    httpletolt();
    EXPECT_EQ(server.connections(), 1);
    EXPECT_EQ(server.lastRequestLine(), "GET /static/win2verz/darozeve.txt HTTP/1.1");
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].name, u"letolt"_s);
    EXPECT_EQ(r.shown()[0].caption, u"Kiegészítő melléklet"_s);
    for (const QString& t :
         {u"Frissítések keresése"_s, u"Az Ön által használt verzió:"_s, u"A legfrissebb verzió:"_s,
          u"Tulajdonos:"_s, u"Töltse le a frissítést!"_s, u"A program frissítésének letöltése"_s,
          u"Telepítés előtt minden felhasználó lépjen ki a programból!"_s,
          u"Frissítések keresésének kikapcsolása"_s, u"OK"_s, u"Kilép"_s})
        EXPECT_TRUE(texts.contains(t)) << t.toStdString();
    EXPECT_TRUE(leaveShown);
    EXPECT_EQ(r.unexpected(), 0);
    EXPECT_FALSE(state().pvissza);
    EXPECT_TRUE(opened.isEmpty());

    // Choosing the link: the browser gets the installer and start-up ends the program.
    r.click(u"A program frissítésének letöltése"_s);
    EXPECT_TRUE(letolt(u"23DAV.09 (2024.09.01.)"_s, true));
    EXPECT_EQ(opened, QStringList{server.address() + u"/letoltes/frissites/EBSZ_23DAV_TEL.exe"_s});
}

TEST_F(UpdateCheck, ALaterEditionOffersTheOrderingPage)
{
    LocalHttpServer server(versionFile("840", "24DAV.01 (2024.11.20.)"));
    useServer(server);
    DialogResponder r;
    // Starts as the opposite of the expected value, so the check also fails when the dialog does
    // not open.
    bool leaveShown = true;
    QString notice;
    r.onOpen([&](QWidget* d) {
        leaveShown = d->findChild<QLabel*>(u"kilepjen"_s)->isVisible();
        notice = d->findChild<QLabel*>(u"felhivas"_s)->text();
    });
    r.click(u"A program legújabb verziójának megrendelése"_s);
    httpletolt();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.unexpected(), 0);
    EXPECT_FALSE(leaveShown);
    EXPECT_EQ(notice, u"Telepítse vagy rendelje meg a program legfrissebb verzióját!"_s);
    EXPECT_EQ(opened, QStringList{server.address() + u"/bejelentkezes"_s});
    EXPECT_FALSE(state().pvissza); // ordering does not end the program
}

TEST_F(UpdateCheck, NothingIsShownForAnEqualOrLowerBuildOrAWrongFile)
{
    LocalHttpServer server;
    useServer(server);
    // The 801 body shows that a later edition does not make up for a lower build. The last body
    // has 80 x after its line end, 117 characters in all, and breaks the length limit.
    const QByteArray bodies[] = {
        versionFile("838", "23DAV.08 (2024.06.18.)"),
        versionFile("801", "24DAV.01 (2024.11.20.)"),
        versionFile("840", "23DAV.09 (2024.09.01.)").toLower(),
        "<html><body>Not here</body></html>",
        versionFile("840", "23DAV.09 (2024.09.01.)") + QByteArray(80, 'x'),
    };
    DialogResponder r;
    for (const QByteArray& body : bodies) {
        server.setBody(body);
        httpletolt();
    }
    // One connection per body shows that the silence comes from judging the answers and not from
    // skipping the request.
    EXPECT_EQ(server.connections(), int(std::size(bodies)));
    EXPECT_TRUE(r.shown().empty());

    // A server error goes by the same way.
    LocalHttpServer failing(versionFile("840", "23DAV.09 (2024.09.01.)"), 500);
    // The body is a valid newer version, so the status 500 alone keeps the dialog away.
    useServer(failing);
    httpletolt();
    EXPECT_EQ(failing.connections(), 1);
    EXPECT_TRUE(r.shown().empty());
}

TEST_F(UpdateCheck, AServerThatDoesNotAnswerHoldsStartUpOnlyBriefly)
{
    LocalHttpServer stall({}, 200, LocalHttpServer::Mode::Stall);
    useServer(stall);
    DialogResponder r;
    QElapsedTimer t;
    t.start();
    // The limit of 300 ms is passed in; the bound of 2000 ms leaves room for a slow machine while
    // still catching a limit that is ignored.
    httpletolt({300ms});
    EXPECT_LT(t.elapsed(), 2000);
    EXPECT_EQ(stall.connections(), 1);

    setBeall({{u"szerver"_s, u"http://127.0.0.1:%1"_s.arg(LocalHttpServer::closedPort())}});
    t.restart();
    httpletolt();
    EXPECT_LT(t.elapsed(), 2000);
    EXPECT_TRUE(r.shown().empty());
}

TEST_F(UpdateCheck, NoRequestWithTheCheckOffOrWithoutAServer)
{
    LocalHttpServer server(versionFile("840", "23DAV.09 (2024.09.01.)"));
    DialogResponder r;
    // The default setting: no server.
    httpletolt();
    // Plain HTTP to anything but this machine is not used.
    setBeall({{u"szerver"_s, u"http://example.hu"_s}});
    httpletolt();
    // The check switched off.
    setBeall({{u"szerver"_s, server.address()}, {u"figyel"_s, false}});
    httpletolt();
    // One count for the three calls above; the last had a usable address, so the switch figyel
    // alone held it back.
    EXPECT_EQ(server.connections(), 0);
    EXPECT_TRUE(r.shown().empty());
}

// Start-up with the real hooks: the installer link ends the program before the selection,
// and a check switched off makes no request at all.
TEST_F(UpdateCheck, StartUpRunsTheCheckOnlyWhenSwitchedOn)
{
    LocalHttpServer server(versionFile("840", "23DAV.09 (2024.09.01.)"));
    setBeall({{u"szerver"_s, server.address()}, {u"modkell"_s, false}});
    registerSmallDialogs();
    hooks().cegvalt = [this] { ++cegvaltCalls; };
    session().closeDatabases();

    DialogResponder r;
    r.click(u"A program frissítésének letöltése"_s);
    EXPECT_EQ(startup::run(folder.path()).outcome, startup::Outcome::Download);
    EXPECT_EQ(server.connections(), 1);
    EXPECT_EQ(cegvaltCalls, 0);

    // Switching the check off leaves the dialog open, so a second click is needed to close it; the
    // run then goes on to the selection.
    r.click(u"Frissítések keresésének kikapcsolása"_s).click(u"Kilép"_s);
    EXPECT_EQ(startup::run(folder.path()).outcome, startup::Outcome::Selection);
    EXPECT_EQ(server.connections(), 2);
    EXPECT_FALSE(beall(u"figyel"_s).toBool());

    EXPECT_EQ(startup::run(folder.path()).outcome, startup::Outcome::Selection);
    // The switch was stored in the settings, so the third run sends nothing and the count stays at
    // 2. The hook count is also 2, from the second and third runs, as the first ended at the
    // download.
    EXPECT_EQ(server.connections(), 2);
    EXPECT_EQ(cegvaltCalls, 2);
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(UpdateCheck, SwitchingOffNeedsTheSettingsToItselfAndHidesTheButton)
{
    letoltForm form(u"23DAV.09 (2024.09.01.)"_s, true);
    form.show();
    auto* off = form.findChild<QPushButton*>(u"kikapcsol"_s);
    ASSERT_NE(off, nullptr);
    {
        // Another user has the settings open: the open-error message, nothing changed.
        tbl::DataSession other;
        // A shared open in a second session is enough to make the open behind the button fail. The
        // end of the inner block ends that session, which frees the table for the second click.
        other.use(openDb(), u"beall"_s, {}, OpenMode::Shared);
        idle();
        DialogResponder r;
        r.answer(Qt::Key_Return);
        QTest::mouseClick(off, Qt::LeftButton);
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].name, u"uzen2"_s);
        EXPECT_TRUE(off->isVisible());
    }
    EXPECT_TRUE(beall(u"figyel"_s).toBool());

    DialogResponder r;
    QTest::mouseClick(off, Qt::LeftButton);
    EXPECT_TRUE(r.shown().empty());
    EXPECT_FALSE(off->isVisible());
    EXPECT_FALSE(beall(u"figyel"_s).toBool());
    EXPECT_FALSE(session().isOpen(u"beall"_s));
    EXPECT_TRUE(form.isVisible()); // the dialog itself stays until OK or Kilép
}

} // namespace

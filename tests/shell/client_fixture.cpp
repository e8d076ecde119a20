/*
 * Starts the shell, registers client 001 and creates its 2023 year in the run state, so that tests
 * work on an opened client. The reads go through the program's session, which teardown closes; the
 * flag writes use a session of their own.
 */
#include "client_fixture.h"

#include "database/createab.h"
#include "shell/menu.h"
#include "shell/routines.h"

using namespace Qt::StringLiterals;
using tbl::OpenMode;

void ClientTest::SetUp()
{
    ShellTest::SetUp();
    window = startShell(folder.path());
    ASSERT_TRUE(window);
    {
        tbl::DataSession s;
        auto& ceg = s.use(openDb(), u"ceg"_s, {}, OpenMode::Shared);
        ceg.append({{u"vkod"_s, u"001"_s}, {u"vnev"_s, u"Próba Kft."_s}});
    }
    RunState& st = state();
    st.pvkod = u"001"_s;
    st.pev = 2023;
    clientFolder = folder.mkdir(u"00123"_s);
    st.pkonyv = clientFolder;
    createab(ClientYear{clientFolder, st.pvkod, st.pev, st.pcver, st.pakonyv},
             {u"2"_s, u"O"_s, u"A"_s});
    // As after the selection has opened the client: no screen holds the menu.
    st.menutilt = false;
    // Comes last because the run state set above must be in place when the menu is refreshed.
    window->updateMenu();
}

void ClientTest::TearDown()
{
    session().closeDatabases();
    window.reset();
    ShellTest::TearDown();
}

tbl::Cursor ClientTest::select(const QString& sql, const QList<tbl::Value>& params)
{
    const auto db = session().openDatabase(clientDb(), OpenMode::Shared);
    return session().select(*db, sql, params);
}

bool ClientTest::stored(const QString& lap)
{
    // A missing row reads as false, just like a stored false.
    tbl::Cursor c = select(u"SELECT lkesz FROM kesz WHERE lap = ?"_s, {lap});
    c.goTop();
    return !c.eof() && c.value(0).toBool();
}

void ClientTest::setStored(const std::vector<std::pair<QString, bool>>& flags)
{
    tbl::DataSession s;
    auto& kesz = s.use(s.openDatabase(clientDb(), OpenMode::Shared), u"kesz"_s);
    kesz.setOrder(u"lap"_s);
    for (const auto& [lap, on] : flags) {
        // An unknown `lap` ends the loop here; flags earlier in the list have already been
        // replaced.
        ASSERT_TRUE(kesz.seek(lap)) << lap.toStdString();
        kesz.replace(u"lkesz"_s, on);
    }
}

/*
 * Sets up and clears away the surroundings of each client test, and gives the tests helpers for
 * the register and the year tables. The helpers work through short-lived data sessions of their
 * own, so they leave the work areas of the program's session() alone. Year folders are copies of
 * one template that is created on first use and then shared by the whole test program.
 */
#include "clients_fixture.h"

#include "platform/archive/sevenzip.h"
#include "shell/startup.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

/// One created client/year folder per test program; the tests copy it.
const QString& templateFolder()
{
    // Both statics are initialised once, on the first call, and in this order, because the lambda
    // creates its folder inside t.
    static TempFolder t;
    static const QString path = [] {
        const QString f = t.mkdir(u"00123"_s);
        RunState& st = state();
        // The creation runs on the global RunState, so the whole state is saved here and put back
        // afterwards; otherwise client 001 would look open to the first test.
        const RunState before = st;
        st.pakonyv = t.path();
        st.pvkod = u"001"_s;
        st.pev = 2023;
        createab(ClientYear{f, st.pvkod, st.pev, st.pcver, st.pakonyv},
                 ClientVersions{u"1"_s, u"O"_s, u"A"_s});
        st = before;
        return f;
    }();
    return path;
}

} // namespace

void ClientsTest::SetUp()
{
    ASSERT_TRUE(folder.isValid());
    resetState();
    resetHooks();
    resetMigrationHooks();
    tbl::engineSettings().lockRetry = std::chrono::milliseconds(100);
    // Affects only QSettings objects constructed later, so it has to come before the first one
    // below.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    {
        QSettings s(QSettings::IniFormat, QSettings::UserScope, u"beszamolo"_s, u"beszamolo"_s);
        s.setValue(u"meghajtok/C"_s, driveC());
        s.sync();
    }
    QDir().mkpath(driveC());
    templateFolder();
    startup::prepareState(program());
    progtables::createbe(program());
    window = std::make_unique<MainWindow>();
    window->defineMenu();
    state().foablak = window.get();
}

void ClientsTest::TearDown()
{
    // The TempFolder members are destroyed only after TearDown, so the session lets go of its
    // files while the folders still exist.
    session().closeDatabases();
    state().foablak = nullptr;
    window.reset();
    resetState();
    resetHooks();
    resetMigrationHooks();
    tbl::engineSettings().lockRetry = std::chrono::milliseconds(5000);
}

// The window and the hooks survive, so only the window pointer has to be put back into the renewed
// state.
void ClientsTest::freshRun()
{
    session().closeDatabases();
    resetState();
    startup::prepareState(program());
    state().foablak = window.get();
}

QString ClientsTest::yearFolder(const QString& code, int year) const
{
    // Code "001" with 2023 gives "00123/", and 2005 gives "00105/" thanks to the zero padding.
    // Years a century apart share a folder.
    return program() + code + QString::number(year % 100).rightJustified(2, u'0') + u'/';
}

std::shared_ptr<tbl::Database> ClientsTest::programDb(tbl::OpenMode mode) const
{
    return tbl::Database::open(progtables::databasePath(program()), mode);
}

void ClientsTest::addClient(const QString& code, const QString& name, const tbl::Fields& more) const
{
    tbl::DataSession s;
    auto& ceg = s.use(programDb(), u"ceg"_s, {}, tbl::OpenMode::Shared);
    tbl::Fields values{{u"vkod"_s, code}, {u"vnev"_s, name}};
    values.insert(values.end(), more.begin(), more.end());
    ceg.append(values);
}

tbl::Value ClientsTest::cegField(const QString& code, const QString& field) const
{
    tbl::DataSession s;
    auto& ceg = s.use(programDb(), u"ceg"_s, {}, tbl::OpenMode::Shared);
    ceg.setOrder(u"vkod"_s);
    // An unknown code yields a default-constructed value, not a failure.
    if (!ceg.seek(code))
        return {};
    return ceg.value(field);
}

bool ClientsTest::hasClient(const QString& code) const
{
    tbl::DataSession s;
    auto& ceg = s.use(programDb(), u"ceg"_s, {}, tbl::OpenMode::Shared);
    ceg.setOrder(u"vkod"_s);
    return ceg.seek(code);
}

QString ClientsTest::makeYear(const QString& code, int year, const QString& cverzio)
{
    const QString f = yearFolder(code, year);
    QDir().mkpath(f);
    for (const char* name : {kContainerFile, kCegallFile}) {
        const QString target = f + QLatin1String(name);
        // QFile::copy does not overwrite, so an earlier copy is removed first; a second call for
        // the same year thus starts again from the template.
        QFile::remove(target);
        EXPECT_TRUE(QFile::copy(templateFolder() + QLatin1String(name), target));
    }
    // Only the version stamp changes. Whatever else the template stored for client 001 and 2023
    // stays, even in a folder for another code or year, and the client is not registered here.
    setRow(f, u"cegall"_s, {{u"cverzio"_s, cverzio}});
    return f;
}

void ClientsTest::setRow(const QString& f, const QString& table, const tbl::Fields& values) const
{
    // cegall has a file of its own; other table names are looked up in the year's container.
    const QString path = table == u"cegall" ? cegallPath(f) : containerPath(f);
    tbl::DataSession s;
    auto& a =
        s.use(tbl::Database::open(path, tbl::OpenMode::Shared), table, {}, tbl::OpenMode::Shared);
    a.goTop();
    a.replace(values);
}

tbl::Value ClientsTest::rowValue(const QString& f, const QString& table, const QString& field) const
{
    const QString path = table == u"cegall" ? cegallPath(f) : containerPath(f);
    tbl::DataSession s;
    auto& a =
        s.use(tbl::Database::open(path, tbl::OpenMode::Shared), table, {}, tbl::OpenMode::Shared);
    a.goTop();
    return a.value(field);
}

void BackupTest::SetUp()
{
    ClientsTest::SetUp();
    // The skip leaves SetUp before any client is added; GoogleTest then omits the test body but
    // still runs TearDown.
    if (!archive::findSevenZip())
        GTEST_SKIP() << "no 7-Zip command line on this machine";
    addClient(u"001"_s, u"Első Kft"_s);
    addClient(u"002"_s, u"Második Bt"_s);
    first = makeYear(u"001"_s, 2023);
    second = makeYear(u"002"_s, 2023);
    RunState& st = state();
    st.pvkod = u"001"_s;
    st.pev = 2023;
    st.pkonyv = first;
}

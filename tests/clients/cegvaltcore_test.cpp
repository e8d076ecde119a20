/*
 * Checks the logic behind the client selection without opening its form: reading a typed code and
 * year, judging what a year folder holds, finding a code in the register and flipping the update
 * switch. The database tests use the fixture's temporary program folder and play a second user
 * through separate handles or sessions, so lock conflicts show up in the results. The parsing test
 * needs no folder.
 */
#include "clients/open/cegvaltcore.h"

#include "clients_fixture.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;
using namespace clients;

namespace {

class CegvaltCore : public ClientsTest
{
};

// A plain TEST needs its own suite name, because GoogleTest fails a suite that mixes TEST with
// TEST_F.
TEST(CegvaltCoreRequest, TheRepairsCodeAndYear)
{
    using R = RepairRequest::Result;
    struct Case
    {
        QString code, year;
        R result;
        QString padded;
        // The year expected back: 0 when the code is refused first or the year is blank, while the
        // refused 1923 is still reported.
        int y;
    };
    for (const Case& c : {
             Case{u"  "_s, u"2023"_s, R::NoCode, u""_s, 0},
             Case{u"1"_s, u"2023"_s, R::Ok, u"001"_s, 2023},
             Case{u"12"_s, u" 2000 "_s, R::Ok, u"012"_s, 2000},
             Case{u"1/."_s, u"2023"_s, R::BadCode, u"1/."_s, 0},
             Case{u"001"_s, u"1923"_s, R::BadYear, u"001"_s, 1923}, // would be 2023's folder
             Case{u"001"_s, u""_s, R::BadYear, u"001"_s, 0},
         }) {
        SCOPED_TRACE((c.code + u'|' + c.year).toStdString());
        const RepairRequest r = repairRequest(c.code, c.year);
        EXPECT_EQ(r.result, c.result);
        EXPECT_EQ(r.code, c.padded);
        EXPECT_EQ(r.year, c.y);
    }
}

TEST_F(CegvaltCore, WhatAFolderHolds)
{
    std::shared_ptr<tbl::Database> held;
    EXPECT_EQ(folderState(program() + u"00123/"_s, held), FolderState::NoData);
    const QString empty = program() + u"00223/"_s;
    QDir().mkpath(empty);
    EXPECT_EQ(folderState(empty, held), FolderState::NoData);
    EXPECT_FALSE(held);

    // A client copy without its container: the creation did not finish.
    const QString half = makeYear(u"003"_s, 2023);
    // makeYear copied two files, so the cegall file stays behind alone; that gives Incomplete, not
    // NoData.
    QFile::remove(containerPath(half));
    EXPECT_EQ(folderState(half, held), FolderState::Incomplete);

    const QString created = makeYear(u"001"_s, 2023);
    EXPECT_EQ(folderState(created, held), FolderState::Created);
    ASSERT_TRUE(held); // held exclusively, for the one-user test that follows
    EXPECT_FALSE(tbl::Database::canOpen(containerPath(created), tbl::OpenMode::Shared));
    // The exclusive handle must go first: as the last check shows, holdClient fails while another
    // handle holds the container exclusively.
    held.reset();
    EXPECT_TRUE(holdClient(created));

    // Another user's exclusive handle: in use, and the one-user test fails.
    const auto theirs = tbl::Database::open(containerPath(created), tbl::OpenMode::Exclusive);
    std::shared_ptr<tbl::Database> none;
    EXPECT_EQ(folderState(created, none), FolderState::InUse);
    EXPECT_FALSE(none);
    EXPECT_FALSE(holdClient(created));
}

TEST_F(CegvaltCore, TheCodeAndTheUpdateSwitch)
{
    addClient(u"007"_s, u"Hetes Kft"_s);
    tbl::DataSession s;
    auto& ceg = s.use(programDb(), u"ceg"_s, {}, tbl::OpenMode::Shared);
    const CodeCheck found = checkCode(ceg, u"7"_s);
    EXPECT_EQ(found.result, CodeCheck::Result::Found);
    EXPECT_EQ(found.code, u"007"_s);
    EXPECT_EQ(found.name, u"Hetes Kft"_s);
    EXPECT_EQ(checkCode(ceg, u"8"_s).result, CodeCheck::Result::Unknown);
    EXPECT_EQ(checkCode(ceg, u" "_s).result, CodeCheck::Result::Empty);

    auto& beall = s.use(programDb(), u"beall"_s, {}, tbl::OpenMode::Shared);
    const UpdateSwitch before = readUpdateSwitch(beall);
    ASSERT_TRUE(before.shown);
    tbl::DataSession other;
    auto& theirs = other.use(programDb(), u"beall"_s, {}, tbl::OpenMode::Shared);
    theirs.goTop();
    ASSERT_TRUE(theirs.lockRecord());
    EXPECT_EQ(toggleUpdateSwitch(beall), std::nullopt); // the row is another user's now
    EXPECT_EQ(readUpdateSwitch(beall).on, before.on);
    theirs.unlock();
    // An empty optional equals neither true nor false, so this also proves that the row could be
    // changed once the other session unlocked it.
    EXPECT_EQ(toggleUpdateSwitch(beall), !before.on);
    EXPECT_EQ(readUpdateSwitch(beall).on, !before.on);
}

} // namespace

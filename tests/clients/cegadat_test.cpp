/*
 * Checks the copying of a client's row between the program's register, ceg, and the copy kept in a
 * year folder, cegall, and the rules that build folder names from code, kind and year. The last
 * argument of cegadat gives the direction: true writes from the register into the copy, false
 * writes back. The fixture places both areas on the client's row first, because cegadat works on
 * the current rows. copyToClientCopy wraps the same step with opening and closing the copy, so its
 * tests use further sessions to play another user.
 */
#include "clients/register/cegadatcore.h"
#include "clients/clientpaths.h"
#include "clients_fixture.h"

#include <QDir>

using namespace Qt::StringLiterals;
using clients::CegadatResult;

namespace {

// Holds one registered client, 001, with a year folder for 2023 whose copy is still unfilled.
class ClientCopy : public ClientsTest
{
protected:
    void SetUp() override
    {
        ClientsTest::SetUp();
        // The values cover text, date, logical and number fields, so the field comparison is tried
        // on each of these types.
        addClient(u"001"_s, u"Minta Kft"_s,
                  {{u"telefon"_s, u"123"_s},
                   {u"alakdat"_s, QDate(2001, 2, 3)},
                   {u"ig"_s, true},
                   {u"ktip"_s, 2},
                   {u"utv"_s, u"C:\\DIZORIRI\\"_s}});
        folder = makeYear(u"001"_s, 2023);
        ceg = &s.use(programDb(), u"ceg"_s, {}, tbl::OpenMode::Shared);
        // seek looks the code up in the current order, so the order has to be set before it.
        ceg->setOrder(u"vkod"_s);
        ceg->seek(u"001"_s);
        cegall =
            &s.use(tbl::Database::open(cegallPath(folder), tbl::OpenMode::Shared), u"cegall"_s);
        cegall->goTop();
    }
    // Owns the two work areas; the pointers below only borrow from it.
    tbl::DataSession s;
    QString folder;
    tbl::WorkArea* ceg = nullptr;
    tbl::WorkArea* cegall = nullptr;
};

TEST_F(ClientCopy, ANewCopyIsFilledThenLeftAlone)
{
    EXPECT_EQ(clients::cegadat(*ceg, *cegall, true), CegadatResult::Written);
    // Compares the values field by field over the list that clientFields gives, so a field added
    // there is covered without touching the test.
    for (const QString& f : clients::clientFields())
        EXPECT_EQ(cegall->value(f), ceg->value(f)) << f.toStdString();
    EXPECT_EQ(cegall->text(u"cverzio"_s), u"838"_s);
    // Equal rows: nothing is written.
    EXPECT_EQ(clients::cegadat(*ceg, *cegall, true), CegadatResult::Unchanged);
    EXPECT_EQ(clients::cegadat(*ceg, *cegall, false), CegadatResult::Unchanged);
}

// The copy differs in telefon and vnev, the register got a new telefon, and one call brings both
// back in line: the row is written as a whole once a difference is found.
TEST_F(ClientCopy, OneDifferingFieldWritesThemAll)
{
    clients::cegadat(*ceg, *cegall, true);
    cegall->replace({{u"telefon"_s, u"999"_s}, {u"vnev"_s, u"Másik név"_s}});
    ceg->replace(u"telefon"_s, u"456"_s);
    EXPECT_EQ(clients::cegadat(*ceg, *cegall, true), CegadatResult::Written);
    EXPECT_EQ(cegall->text(u"telefon"_s), u"456"_s);
    EXPECT_EQ(cegall->text(u"vnev"_s), u"Minta Kft"_s);
}

// The copy's name and logical value go back into the register, while the register's code and the
// copy's build number stay as they were.
TEST_F(ClientCopy, BackIntoTheRegisterKeepsTheCode)
{
    clients::cegadat(*ceg, *cegall, true);
    cegall->replace({{u"vnev"_s, u"Visszatöltött Kft"_s}, {u"ig"_s, false}});
    EXPECT_EQ(clients::cegadat(*ceg, *cegall, false), CegadatResult::Written);
    EXPECT_EQ(ceg->text(u"vnev"_s), u"Visszatöltött Kft"_s);
    EXPECT_FALSE(ceg->logical(u"ig"_s));
    EXPECT_EQ(ceg->text(u"vkod"_s), u"001"_s);
    EXPECT_EQ(cegall->text(u"cverzio"_s), u"838"_s);
}

TEST_F(ClientCopy, ARowDeletedMeanwhileIsNeitherReadNorWritten)
{
    // The area still stands on the deleted row, so the row itself has to be checked and not just
    // the end of the table.
    ceg->deleteRecord();
    EXPECT_EQ(clients::cegadat(*ceg, *cegall, true), CegadatResult::NoRow);
    // The only row is deleted, so moving to the bottom ends past the last row, the second way of
    // having no row.
    ceg->goBottom();
    EXPECT_TRUE(ceg->eof());
    EXPECT_EQ(clients::cegadat(*ceg, *cegall, false), CegadatResult::NoRow);
    EXPECT_EQ(cegall->text(u"vnev"_s), QString());
}

// The copy into a year folder's client copy through a session of its own: a copy whose row
// another user holds is left as it is, for the next opening; a free one follows the register.
TEST_F(ClientCopy, TheFoldersCopyFollowsUnlessItsRowIsHeld)
{
    // The fixture's own area would count as one more user of the copy; closing it leaves `other`
    // as the only holder.
    s.close(u"cegall"_s);
    tbl::DataSession other;
    auto& theirs = other.use(tbl::Database::open(cegallPath(folder), tbl::OpenMode::Shared),
                             u"cegall"_s, {}, tbl::OpenMode::Shared);
    theirs.goTop();
    ASSERT_TRUE(theirs.lockRecord());

    tbl::DataSession mine;
    EXPECT_EQ(clients::copyToClientCopy(mine, *ceg, folder, tbl::OpenMode::Shared),
              CegadatResult::NotOpened);
    // A failed copy must also close what it opened, or the session would keep the folder's table
    // in use.
    EXPECT_FALSE(mine.isOpen(u"cegall"_s));
    EXPECT_NE(theirs.text(u"vnev"_s), u"Minta Kft"_s);
    theirs.unlock();

    // Exclusively only while nobody else has the copy open.
    EXPECT_EQ(clients::copyToClientCopy(mine, *ceg, folder, tbl::OpenMode::Exclusive),
              CegadatResult::NotOpened);
    EXPECT_EQ(clients::copyToClientCopy(mine, *ceg, folder, tbl::OpenMode::Shared),
              CegadatResult::Written);
    EXPECT_FALSE(mine.isOpen(u"cegall"_s));
    // Moves to the row again so that the other session reads what was just written.
    theirs.goTop();
    EXPECT_EQ(theirs.text(u"vnev"_s), u"Minta Kft"_s);
    EXPECT_EQ(clients::copyToClientCopy(mine, *ceg, folder + u"nincs/"_s, tbl::OpenMode::Shared),
              CegadatResult::NotOpened);
}

TEST_F(ClientCopy, Folders)
{
    using namespace clients;
    // The folder is the code followed by the last two digits of the year: 001 and 2023 give 00123.
    EXPECT_EQ(clientFolder(u"/p/"_s, u"001"_s, 2023), u"/p/00123/"_s);
    EXPECT_EQ(yearDigits(2005), u"05"_s);
    // Spaces are cut before the padding, so "7 " becomes 007, while a blank code stays empty and
    // does not turn into 000.
    EXPECT_EQ(padCode(u"7 "_s), u"007"_s);
    EXPECT_EQ(padCode(u"12"_s), u"012"_s);
    EXPECT_EQ(padCode(u" "_s), QString());
    EXPECT_EQ(editionYear(), 2023);
    EXPECT_EQ(editionName(), u"23DAV"_s);

    // Kind 1 builds the path from the drive, derovev and code.yy; kind 2 uses the given folder,
    // cut of its trailing space, with the code and the four-digit year.
    EXPECT_EQ(atkonyvText(u"012"_s, 1, u"C:"_s, {}, 2023), u"C:\\derovev\\012.23\\"_s);
    EXPECT_EQ(atkonyvText(u"012"_s, 2, {}, u"C:\\DIZORIRI\\ "_s, 2023),
              u"C:\\DIZORIRI\\0122023\\"_s);
    EXPECT_EQ(atkonyvText(u" "_s, 1, u"C:"_s, {}, 2023), QString());

    // Drive letters map to their folder setting; parts are found in any letter case.
    QDir().mkpath(driveC() + u"DEROVEV/012.23"_s);
    EXPECT_EQ(atkonyvFolder(u"012"_s, 1, u"c:"_s, {}, 2023, program()),
              driveC() + u"DEROVEV/012.23/"_s);
    // The ".." part is dropped and not followed, so the path goes on below Nincs.
    EXPECT_EQ(localFolder(u"C:\\Nincs\\..\\ITT\\"_s, program()), driveC() + u"Nincs/ITT/"_s);
    EXPECT_EQ(localFolder(u"D:"_s, program()), QDir::homePath() + u'/');
    EXPECT_EQ(localFolder(u"/mnt/konyv"_s, program()), u"/mnt/konyv/"_s);
    EXPECT_EQ(localFolder(u"KONYV\\"_s, program()), program() + u"KONYV/"_s);
    EXPECT_EQ(localFolder({}, program()), QString());
}

} // namespace

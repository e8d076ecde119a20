/*
 * Checks the client data form at two levels: cegkarbLogic alone, and the cegkarb form driven with
 * keys. The logic loads a register row into its `row` and option positions, acceptNewCode checks
 * and pads a new client's code, takeOver fills the row from the bookkeeping program's client
 * table, and save writes it to the register. Messages are answered by a DialogResponder, whose
 * answers are queued before the step that shows the message. Results are mostly read back from the
 * register, so a value that only changed on the screen does not pass.
 */
#include "clients/register/cegkarb.h"
#include "clients/register/cegkarblogic.h"
#include "clients/register/clientrow.h"
#include "clients_fixture.h"
#include "dbfwriter.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/optiongroup.h"
#include "shell/routines.h"
#include "shell/startup.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using clients::cegkarbLogic;

namespace {

// Joins the parts of an address and adds the missing marks. A house number gets a full stop unless
// it has one, so "12" and "1." give "12." and "1."; empty parts are left out.
TEST(Pcimez, AddressFromItsParts)
{
    struct Case
    {
        const char* kozter;
        const char* jelleg;
        const char* hsz;
        // A number here, with or without a full stop, comes out as "3. épület", while a letter
        // such as "A" is printed bare.
        const char* ep;
        // A number gets "lh." after it, so "2" gives "2. lh.", but a letter gets only a full stop,
        // so "B" gives "B.".
        const char* lh;
        // "2" and "3." become "2. em." and "3. em."; the text "fsz" gets just its full stop.
        const char* em;
        const char* ajto;
        // The expected address, also used as the trace label. With a street name but no kind of
        // street two spaces remain, as in "Fő  12.".
        const char* cim;
    };
    const Case cases[] = {
        {"Fő", "utca", "12", "", "B", "2", "5", "Fő utca 12. B. 2. em. 5."},
        {"Fő", "utca", "12", "3", "", "", "", "Fő utca 12. 3. épület"},
        {"Fő", "utca", "12", "3.", "", "", "", "Fő utca 12. 3. épület"},
        {"Fő", "utca", "12", "A", "", "", "", "Fő utca 12. A"},
        {"Fő", "utca", "12", "", "2", "", "", "Fő utca 12. 2. lh."},
        {"Fő", "utca", "12", "", "2.", "", "", "Fő utca 12. 2. lh."},
        {"Fő", "utca", "12", "", "", "fsz", "", "Fő utca 12. fsz."},
        {"Fő", "utca", "12", "", "", "3.", "", "Fő utca 12. 3. em."},
        {"", "", "12", "", "", "", "", "12."},
        {"Fő", "", "12", "", "", "", "", "Fő  12."},
        {"Fő", "tér", "1.", "", "", "", "4.", "Fő tér 1. 4."},
        {"", "", "", "", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cim);
        EXPECT_EQ(clients::pcimez(QString::fromUtf8(c.kozter), QString::fromUtf8(c.jelleg),
                                  QString::fromUtf8(c.hsz), QString::fromUtf8(c.ep),
                                  QString::fromUtf8(c.lh), QString::fromUtf8(c.em),
                                  QString::fromUtf8(c.ajto)),
                  QString::fromUtf8(c.cim));
    }
}

// Two registered clients: 001 with its options filled, some with codes outside the form's lists,
// and 003 with only a code and a name.
class ClientData : public ClientsTest
{
protected:
    void SetUp() override
    {
        ClientsTest::SetUp();
        addClient(u"001"_s, u"Minta Kft"_s,
                  {{u"atkod"_s, u"012"_s},
                   {u"ktip"_s, 1},
                   {u"megh"_s, u"C:"_s},
                   {u"utv"_s, u"C:\\DIZORIRI\\"_s},
                   {u"beszmod"_s, u"X"_s},
                   {u"eredmmod"_s, u"C"_s},
                   {u"ugyv"_s, true},
                   {u"fb"_s, true},
                   {u"emod"_s, u"FB"_s},
                   {u"mmod"_s, u"M"_s},
                   {u"emod16"_s, u"Z"_s},
                   {u"mmod16"_s, u"B"_s}});
        addClient(u"003"_s, u"Harmadik Bt"_s);
    }
    // Returns the session's register area in code order, placed on `code` when one is given. It
    // opens the table only if the session does not have it open, so it also works after
    // closeDatabases; an unknown code fails the test.
    tbl::WorkArea& registerOn(const QString& code = {})
    {
        auto& s = session();
        if (!s.isOpen(u"ceg"_s))
            s.use(programDatabase(), u"ceg"_s, u"ceg"_s, tbl::OpenMode::Shared).setOrder(u"vkod"_s);
        auto& ceg = s.area(u"ceg"_s);
        // Set again for an area that was already open, because the seek below depends on the
        // current order.
        ceg.setOrder(u"vkod"_s);
        if (!code.isEmpty()) {
            EXPECT_TRUE(ceg.seek(code));
        }
        return ceg;
    }
    // Counts through a session of its own, so the position and order of the register area under
    // test are left alone.
    int rowsWithCode(const QString& code) const
    {
        tbl::DataSession s;
        auto& ceg = s.use(programDb(), u"ceg"_s, {}, tbl::OpenMode::Shared);
        return int(ceg.count([&](const tbl::WorkArea& a) { return a.text(u"vkod"_s) == code; }));
    }
};

// Accepting a code pads it to three digits and gives the bookkeeping code the same value; a code
// in use or a blank one is refused with a message. A new client starts from kind 1 and the default
// folder.
TEST_F(ClientData, CodeOfANewClient)
{
    DialogResponder r;
    cegkarbLogic logic(registerOn(), true, true);
    EXPECT_EQ(logic.row.ktip, 1);
    EXPECT_EQ(logic.row.utv, u"C:\\DIZORIRI\\"_s);
    logic.row.vkod = u"7"_s;
    EXPECT_TRUE(logic.acceptNewCode());
    EXPECT_EQ(logic.row.vkod, u"007"_s);
    EXPECT_EQ(logic.row.atkod, u"007"_s);

    // Two answers for the two refusals that follow; the accepted code before them needed none.
    r.answer(Qt::Key_Return).answer(Qt::Key_Return);
    // Padded first and looked up afterwards: "1" is refused because 001 is registered.
    logic.row.vkod = u"1"_s;
    EXPECT_FALSE(logic.acceptNewCode());
    logic.row.vkod = u"  "_s;
    EXPECT_FALSE(logic.acceptNewCode());
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.shown()[0].lines,
              (QStringList{u"Ilyen kódú ügyfél már van!"_s, u"Adjon meg más kódot!"_s}));
    EXPECT_EQ(r.shown()[1].lines[0], u"Adja meg az ügyfél kódját!"_s);

    // A code whose row was deleted can be given again.
    auto& ceg = registerOn(u"003"_s);
    // The deleted row may still stand in the table, but its code must count as free.
    ceg.deleteRecord();
    logic.row.vkod = u"3"_s;
    EXPECT_TRUE(logic.acceptNewCode());
}

// Traces how the form's option positions become the stored codes of a new row, together with
// values the test leaves at their defaults.
TEST_F(ClientData, SavingANewClient)
{
    DialogResponder r;
    cegkarbLogic logic(registerOn(), true, true);
    logic.row.vkod = u"5"_s;
    ASSERT_TRUE(logic.acceptNewCode());
    logic.row.vnev = u"Új Kft"_s;
    logic.row.adoszam = u"12345678242"_s;
    // Position 4 is stored as separate logical fields: ig and fb come out true, ugyv false.
    logic.management = 4;
    logic.reportKind = 2;
    // Positions count from 1: 2 is stored as "F" in emod16 and 3 as "M" in mmod16. The untouched
    // emodPos yields "OA".
    logic.emod16Pos = 2;
    logic.mmod16Pos = 3;
    // Given without its closing backslash, which save adds: the register holds D:\KONYV\.
    logic.row.utv = u"D:\\KONYV"_s;
    EXPECT_TRUE(logic.save().done);
    idle();
    EXPECT_EQ(cegField(u"005"_s, u"vnev"_s).toString(), u"Új Kft"_s);
    EXPECT_EQ(cegField(u"005"_s, u"atkod"_s).toString(), u"005"_s);
    EXPECT_EQ(cegField(u"005"_s, u"adoszam"_s).toString(), u"12345678242"_s);
    EXPECT_EQ(cegField(u"005"_s, u"ig"_s).toBool(), true);
    EXPECT_EQ(cegField(u"005"_s, u"ugyv"_s).toBool(), false);
    EXPECT_EQ(cegField(u"005"_s, u"fb"_s).toBool(), true);
    EXPECT_EQ(cegField(u"005"_s, u"beszmod"_s).toString(), u"2"_s);
    EXPECT_EQ(cegField(u"005"_s, u"eredmmod"_s).toString(), u"A"_s);
    EXPECT_EQ(cegField(u"005"_s, u"emod"_s).toString(), u"OA"_s);
    EXPECT_EQ(cegField(u"005"_s, u"emod16"_s).toString(), u"F"_s);
    EXPECT_EQ(cegField(u"005"_s, u"mmod16"_s).toString(), u"M"_s);
    EXPECT_EQ(cegField(u"005"_s, u"nyn"_s).toString(), u"1"_s);
    EXPECT_EQ(cegField(u"005"_s, u"ktip"_s).toDecimal(), tbl::Decimal(1));
    EXPECT_EQ(cegField(u"005"_s, u"utv"_s).toString(), u"D:\\KONYV\\"_s);
    // The new row is the register's current row; the caption shows no client.
    EXPECT_EQ(session().area(u"ceg"_s).text(u"vkod"_s), u"005"_s);
    EXPECT_EQ(window->windowTitle(), mainCaption());
    EXPECT_TRUE(r.shown().empty());
}

// acceptNewCode alone cannot keep codes unique, since another user may register the same code
// before the save. save therefore looks again and sends the focus back to the code.
TEST_F(ClientData, ACodeRegisteredMeanwhileIsRefusedUnderTheLock)
{
    DialogResponder r;
    cegkarbLogic logic(registerOn(), true, true);
    logic.row.vkod = u"5"_s;
    ASSERT_TRUE(logic.acceptNewCode());
    logic.row.vnev = u"Második"_s;
    idle();
    addClient(u"005"_s, u"Első"_s); // another user, between the check and the save
    r.answer(Qt::Key_Return);
    const auto out = logic.save();
    EXPECT_FALSE(out.done);
    EXPECT_EQ(out.focus, cegkarbLogic::Focus::Code);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines[0], u"Ilyen kódú ügyfél már van!"_s);
    idle();
    // The first user's row must be the only one with the code, and the next check makes sure its
    // name was not overwritten.
    EXPECT_EQ(rowsWithCode(u"005"_s), 1);
    EXPECT_EQ(cegField(u"005"_s, u"vnev"_s).toString(), u"Első"_s);
}

// Adding a row needs the register to be free; while another session holds the table lock, save
// gives a message and adds nothing.
TEST_F(ClientData, ARegisterLockedByAnotherUser)
{
    DialogResponder r;
    cegkarbLogic logic(registerOn(), true, true);
    logic.row.vkod = u"6"_s;
    ASSERT_TRUE(logic.acceptNewCode());
    idle();
    tbl::DataSession other;
    auto& theirs = other.use(programDb(), u"ceg"_s, {}, tbl::OpenMode::Shared);
    // Locked only after the code was accepted, so the refusal has to come from save.
    ASSERT_TRUE(theirs.lockTable());
    r.answer(Qt::Key_Return);
    EXPECT_FALSE(logic.save().done);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines[0], u"Az adatokat más felhasználó használja!"_s);
    theirs.unlock();
    idle();
    EXPECT_FALSE(hasClient(u"006"_s));
}

// Stored codes turn into positions on loading and back into codes on saving. Codes outside the
// lists are replaced on the way: beszmod "X" is saved as "2", eredmmod "C" as "B" and emod16 "Z"
// as "O".
TEST_F(ClientData, LoadingAndSavingAnExistingRow)
{
    DialogResponder r;
    cegkarbLogic logic(registerOn(u"001"_s), false, true);
    // ugyv and fb are set in the row, and together they give position 3.
    EXPECT_EQ(logic.management, 3);
    EXPECT_EQ(logic.reportKind, 2);
    EXPECT_EQ(logic.emodPos, 4);
    EXPECT_EQ(logic.mmodPos, 3);
    EXPECT_EQ(logic.emod16Pos, 1); // a code outside the list: the first entry
    EXPECT_EQ(logic.mmod16Pos, 2);
    logic.row.telefon = u"555"_s;
    EXPECT_TRUE(logic.save().done);
    idle();
    EXPECT_EQ(cegField(u"001"_s, u"beszmod"_s).toString(), u"2"_s);
    EXPECT_EQ(cegField(u"001"_s, u"eredmmod"_s).toString(), u"B"_s);
    EXPECT_EQ(cegField(u"001"_s, u"emod16"_s).toString(), u"O"_s);
    EXPECT_EQ(cegField(u"001"_s, u"telefon"_s).toString(), u"555"_s);
    EXPECT_EQ(cegField(u"001"_s, u"vkod"_s).toString(), u"001"_s);
    EXPECT_TRUE(r.shown().empty());
}

// The third constructor argument tells whether the form was opened from the client list. For the
// open client both ways bring atkonyv up to date, but only the way from the menu also writes the
// year folder's copy.
TEST_F(ClientData, TheOpenClientEditedFromTheMenuUpdatesItsCopy)
{
    const QString f = makeYear(u"001"_s, 2023);
    RunState& st = state();
    st.pvkod = u"001"_s;
    st.pkonyv = f;
    // Emptied so that the value checked later can only come from the save.
    st.atkonyv.clear();
    DialogResponder r;
    {
        cegkarbLogic fromList(registerOn(u"001"_s), false, true);
        fromList.row.vnev = u"Listából Kft"_s;
        ASSERT_TRUE(fromList.save().done);
        // Still blank: a save from the list leaves the copy to a later step.
        EXPECT_EQ(rowValue(f, u"cegall"_s, u"vnev"_s).toString(), QString());
        // Built from the row's kind 1, drive C:, bookkeeping code 012 and the open year 2023.
        EXPECT_EQ(st.atkonyv, driveC() + u"derovev/012.23/"_s);
    }
    st.atkonyv.clear();
    cegkarbLogic fromMenu(registerOn(u"001"_s), false, false);
    fromMenu.row.vnev = u"Menüből Kft"_s;
    // Kind 2 switches the bookkeeping folder to the row's own path, so atkonyv must become
    // DIZORIRI/0122023/ this time.
    fromMenu.row.ktip = 2;
    ASSERT_TRUE(fromMenu.save().done);
    EXPECT_EQ(rowValue(f, u"cegall"_s, u"vnev"_s).toString(), u"Menüből Kft"_s);
    EXPECT_EQ(rowValue(f, u"cegall"_s, u"cverzio"_s).toString(), u"838"_s);
    EXPECT_EQ(st.atkonyv, driveC() + u"DIZORIRI/0122023/"_s);
    // The copy is opened only for the write; left open, it would keep the folder's table in use.
    EXPECT_FALSE(session().isOpen(u"cegall"_s));

    // Another client edited from the list leaves the open client's folder alone.
    st.atkonyv = u"marad"_s;
    cegkarbLogic other(registerOn(u"003"_s), false, true);
    ASSERT_TRUE(other.save().done);
    EXPECT_EQ(st.atkonyv, u"marad"_s);
    EXPECT_TRUE(r.shown().empty());
}

// The client file of the bookkeeping program, in its layout's code page.
QList<DbfWriter::Field> cegekFields()
{
    // The order matters: records are filled by position, and one test patches a field's width at
    // an offset counted from it. Dates are eight digits, and the tax, registration and statistical
    // numbers are wide enough for their hyphens.
    return {{u"vkod"_s, 'C', 3},      {u"vnev"_s, 'C', 60},    {u"irszam"_s, 'C', 4},
            {u"helyseg"_s, 'C', 25},  {u"utca"_s, 'C', 30},    {u"kozter"_s, 'C', 15},
            {u"hazszam"_s, 'C', 10},  {u"epulet"_s, 'C', 5},   {u"lepcso"_s, 'C', 5},
            {u"emelet"_s, 'C', 5},    {u"ajto"_s, 'C', 5},     {u"szvnev"_s, 'C', 30},
            {u"banksz95"_s, 'C', 26}, {u"telefon"_s, 'C', 12}, {u"adoszam"_s, 'C', 13},
            {u"cegjegyz"_s, 'C', 12}, {u"kshszam"_s, 'C', 20}, {u"alakul"_s, 'D', 8},
            {u"erkim"_s, 'C', 2},     {u"merleg"_s, 'C', 1},   {u"erkim16"_s, 'C', 1},
            {u"merleg16"_s, 'C', 1}};
}

/// "Őrűlt Ű-ház Kft" (the name) and "Felső" (the town) in a code page's bytes.
struct Accents
{
    // Kept as raw bytes, so the text reaches the table in the chosen code page without conversion.
    QByteArray name;
    QByteArray town;
    // "Árpád éve" in the same bytes, for the accented letters the other two lack.
    QByteArray street;
};

// Writes three clients: 011 as a neighbour, 012 with its fields filled, and 013 marked deleted.
// The ASSERT at the end leaves only this helper, so a failed write is reported but the calling
// test runs on.
void writeCegek(const QString& path, DbfWriter::Layout layout, const Accents& a)
{
    DbfWriter w(layout, cegekFields());
    // Stands before 012, so reading just the first record would bring in the wrong client.
    w.addRecord({"011", "Masik Kft", "1000", "Pest", "", "", "", "", "", "", "",
                 "",    "",          "",     "",     "", "", "", "", "", "", ""});
    w.addRecord({"012",
                 a.name,
                 "6720",
                 a.town,
                 a.street,
                 "utca",
                 "12",
                 "",
                 "B",
                 "2",
                 "5",
                 "OTP Bank",
                 "11773016-12345678",
                 "62123456",
                 "12345678-2-42",
                 "06-09-123456",
                 "12345678-1234-113-06",
                 "20010315",
                 "FB",
                 "B",
                 "F",
                 "B"});
    // The last argument marks the record deleted; TakeOverRefusals relies on its code not being
    // found.
    w.addRecord({"013", "Torolt", "", "", "", "", "", "", "", "", "",
                 "",    "",       "", "", "", "", "", "", "", "", ""},
                true);
    ASSERT_TRUE(w.write(path));
}

// The state expected after client 012 was taken over, the same for both layouts, as only the bytes
// of the text differ between them.
void expectTakenOver(const cegkarbLogic& logic)
{
    const clients::ClientRow& r = logic.row;
    EXPECT_EQ(r.vnev, u"Őrűlt Ű-ház Kft"_s);
    EXPECT_EQ(r.varos, u"Felső"_s);
    // The names are shifted between the two tables: the file's utca goes into kozter, and the
    // file's kozter ("utca") into jelleg.
    EXPECT_EQ(r.kozter, u"Árpád éve"_s);
    EXPECT_EQ(r.irszam, u"6720"_s);
    EXPECT_EQ(r.jelleg, u"utca"_s);
    // The file has no such field; the address is put together from the parts taken over.
    EXPECT_EQ(r.cim, u"Árpád éve utca 12. B. 2. em. 5."_s);
    EXPECT_EQ(r.szvnev, u"OTP Bank"_s);
    // The account number keeps its hyphen, while the tax, registration and statistical numbers
    // below lose theirs: 12345678-2-42 becomes 12345678242.
    EXPECT_EQ(r.szamlasz, u"11773016-12345678"_s);
    EXPECT_EQ(r.telefon, u"62123456"_s);
    EXPECT_EQ(r.adoszam, u"12345678242"_s);
    EXPECT_EQ(r.cegjegy, u"0609123456"_s);
    EXPECT_EQ(r.ksh, u"12345678123411306"_s);
    EXPECT_EQ(r.alakdat, QDate(2001, 3, 15));
    // The file's option codes are turned into positions too: FB gives 4, B gives 2, and F gives 2
    // in the emod16 list.
    EXPECT_EQ(logic.emodPos, 4);
    EXPECT_EQ(logic.mmodPos, 2);
    EXPECT_EQ(logic.emod16Pos, 2);
    EXPECT_EQ(logic.mmod16Pos, 2);
}

// Kind 1 looks for the table in DEROVEV on the row's drive. The take-over only fills the form;
// nothing reaches the register before a save.
TEST_F(ClientData, TakeOverFromTheDosLayout)
{
    // Code page 852: Ő 138, ű 251, Ű 235, á 160, é 130, ő 139, Á 181.
    QDir().mkpath(driveC() + u"DEROVEV"_s);
    // The street's literal is split after \xA0 because a hex escape takes every hex digit that
    // follows, and the next letter, d, is one.
    writeCegek(driveC() + u"DEROVEV/CEGEK.DBF"_s, DbfWriter::Layout::Dos,
               {QByteArray("\x8Ar\xFBlt \xEB-h\xA0z Kft"), QByteArray("Fels\x8B"),
                QByteArray("\xB5rp\xA0"
                           "d \x82ve")});
    DialogResponder r;
    cegkarbLogic logic(registerOn(u"001"_s), false, true);
    const auto out = logic.takeOver();
    EXPECT_TRUE(out.done);
    // After a take-over the focus goes to the report kind, the first choice the bookkeeping data
    // does not supply.
    EXPECT_EQ(out.focus, cegkarbLogic::Focus::ReportKind);
    expectTakenOver(logic);
    // Codes, kind, drive and options stay as they were; the register is untouched.
    EXPECT_EQ(logic.row.atkod, u"012"_s);
    EXPECT_EQ(logic.management, 3);
    EXPECT_EQ(logic.reportKind, 2);
    EXPECT_EQ(cegField(u"001"_s, u"vnev"_s).toString(), u"Minta Kft"_s);
    EXPECT_TRUE(r.shown().empty());
    // Nothing was copied anywhere.
    EXPECT_FALSE(QFileInfo::exists(program() + u"cegek.dbf"_s));
}

// The same client and the same expected result, with the text in the Windows code page and the
// table in the row's own folder.
TEST_F(ClientData, TakeOverFromTheWindowsLayout)
{
    // Code page 1250: Ő D5, ű FB, Ű DB, á E1, é E9, ő F5, Á C1.
    QDir().mkpath(driveC() + u"DIZORIRI"_s);
    writeCegek(driveC() + u"DIZORIRI/cegek.dbf"_s, DbfWriter::Layout::Windows,
               {QByteArray("\xD5r\xFBlt \xDB-h\xE1z Kft"), QByteArray("Fels\xF5"),
                QByteArray("\xC1rp\xE1"
                           "d \xE9ve")});
    DialogResponder r;
    cegkarbLogic logic(registerOn(u"001"_s), false, true);
    // The stored kind is 1; changing it in the form is enough, since the take-over reads the
    // form's row and not the register.
    logic.row.ktip = 2;
    EXPECT_TRUE(logic.takeOver().done);
    expectTakenOver(logic);
    EXPECT_TRUE(r.shown().empty());
}

/// A client of the DOS layout whose file's header names code page 1250: the take-over names
/// the file and asks; "Nem" takes nothing over, "Igen" reads the text in its own code page.
TEST_F(ClientData, TakeOverFromAFileInTheOtherCodePageAsks)
{
    QDir().mkpath(driveC() + u"DEROVEV"_s);
    DbfWriter w(DbfWriter::Layout::Dos, cegekFields());
    // Contradicts the DOS layout on purpose, which is what triggers the question.
    w.setCodePageMark(0xC8);
    // One cell for each field; those not filled stay empty, which the take-over has to accept.
    QList<QByteArray> cells(cegekFields().size());
    cells[0] = "012";
    // Split because the c after \xE1 would otherwise be read as part of the escape.
    cells[1] = "Kov\xE1"
               "cs \xC9va Kft";
    cells[3] = "F\xF5k\xF6nyv";
    w.addRecord(cells);
    ASSERT_TRUE(w.write(driveC() + u"DEROVEV/CEGEK.DBF"_s));
    const QStringList question{
        u"A(z) CEGEK.DBF állomány fejléce szerint 1250-es (Windows) kódlapú, a választott "
        u"formátum DOS (852-es kódlap)."_s,
        u"Átveszi az adatokat az állomány saját kódlapjával?"_s};

    DialogResponder r;
    r.click(u"Nem"_s);
    cegkarbLogic logic(registerOn(u"001"_s), false, true);
    logic.row.atkod = u"012"_s;
    const QString before = logic.row.vnev;
    EXPECT_FALSE(logic.takeOver().done);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines, question);
    // A refusal must leave the row as it was, not partly filled.
    EXPECT_EQ(logic.row.vnev, before);

    // Forgets the first question, so the count below covers the second attempt alone.
    r.clearShown();
    r.click(u"Igen"_s);
    EXPECT_TRUE(logic.takeOver().done);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(logic.row.vnev, u"Kovács Éva Kft"_s);
    EXPECT_EQ(logic.row.varos, u"Főkönyv"_s);
}

/// A header mark the program does not know, or none while the text reads as the other
/// layout's: asked like a contradicting mark; "Nem" takes nothing, "Igen" reads the text in
/// the page the question names. A known mark of code page 852, or a Windows ANSI one on Windows
/// text, is read as such without a word.
TEST_F(ClientData, TakeOverAsksAboutAnUnknownMarkOrTextOfTheOtherCodePage)
{
    // The same name and town as the Windows pair below, so each case ends with one expected
    // result, whichever page was read.
    const QByteArray dosName("Kov\xA0"
                             "cs \x90va Kft"),
        dosTown("F\x8Bk\x94nyv");
    const QByteArray windowsName("Kov\xE1"
                                 "cs \xC9va Kft"),
        windowsTown("F\xF5k\xF6nyv");
    // The second line of the questions in which the file's own page differs from the chosen
    // format.
    const QString own = u"Átveszi az adatokat az állomány saját kódlapjával?"_s;
    struct Case
    {
        const char* what;
        // The code page byte of the table's header; 0 means that none is marked.
        int mark;
        int ktip; ///< 1 DOS, 2 Windows
        // Which of the two byte pairs is written, independent of the chosen kind, so text and
        // choice can contradict each other.
        bool dosText;
        QStringList question; ///< empty: none is asked
    };
    const Case cases[] = {
        {"an unknown mark (866) on DOS text",
         0x26,
         1,
         true,
         {u"A(z) CEGEK.DBF állomány fejléce szerinti kódlap (866) a program számára ismeretlen, "
          u"a választott formátum DOS (852-es kódlap)."_s,
          u"Átveszi az adatokat a választott formátum kódlapjával?"_s}},
        {"an unknown mark (866) on Windows text",
         0x26,
         1,
         false,
         {u"A(z) CEGEK.DBF állomány fejléce szerinti kódlap (866) a program számára ismeretlen, "
          u"a választott formátum DOS (852-es kódlap). A szövege 1250-es (Windows) kódlapúnak "
          u"látszik."_s,
          own}},
        {"an unknown mark without a code page the program names",
         0x9F,
         1,
         true,
         {u"A(z) CEGEK.DBF állomány fejléce szerinti kódlap (jelzés: 9Fh) a program számára "
          u"ismeretlen, a választott formátum DOS (852-es kódlap)."_s,
          u"Átveszi az adatokat a választott formátum kódlapjával?"_s}},
        {"the mark 1Fh of code page 852", 0x1F, 1, true, {}},
        {"the Windows ANSI mark 58h on Windows text", 0x58, 2, false, {}},
        {"no mark, Windows text, DOS chosen",
         0,
         1,
         false,
         {u"A(z) CEGEK.DBF állomány fejléce nem jelöl kódlapot, de a szövege 1250-es (Windows) "
          u"kódlapúnak látszik, a választott formátum DOS (852-es kódlap)."_s,
          own}},
        {"no mark, DOS text, Windows chosen",
         0,
         2,
         true,
         {u"A(z) CEGEK.DBF állomány fejléce nem jelöl kódlapot, de a szövege 852-es (DOS) "
          u"kódlapúnak látszik, a választott formátum Windows (1250-es kódlap)."_s,
          own}},
        {"no mark, DOS text, DOS chosen", 0, 1, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears both folders, so a table from an earlier case cannot be the one that is read.
        for (const char* f : {"DEROVEV", "DIZORIRI"})
            QDir(driveC() + QString::fromLatin1(f)).removeRecursively();
        const QString folder = driveC() + (c.ktip == 1 ? u"DEROVEV"_s : u"DIZORIRI"_s);
        QDir().mkpath(folder);
        // Layout and folder follow the chosen kind; the mark and the text bytes are set separately
        // below.
        DbfWriter w(c.ktip == 1 ? DbfWriter::Layout::Dos : DbfWriter::Layout::Windows,
                    cegekFields());
        w.setCodePageMark(c.mark);
        QList<QByteArray> cells(cegekFields().size());
        cells[0] = "012";
        cells[1] = c.dosText ? dosName : windowsName;
        cells[3] = c.dosText ? dosTown : windowsTown;
        w.addRecord(cells);
        ASSERT_TRUE(w.write(folder + u"/CEGEK.DBF"_s));

        DialogResponder r;
        cegkarbLogic logic(registerOn(u"001"_s), false, true);
        logic.row.atkod = u"012"_s;
        logic.row.ktip = c.ktip;
        // Cases with a question go through "Nem" first and then share the final take-over with the
        // others, this time answered "Igen".
        if (!c.question.isEmpty()) {
            const QString before = logic.row.vnev;
            r.click(u"Nem"_s);
            EXPECT_FALSE(logic.takeOver().done);
            ASSERT_EQ(r.shown().size(), 1u);
            EXPECT_EQ(r.shown()[0].lines, c.question);
            EXPECT_EQ(logic.row.vnev, before);
            r.clearShown();
            r.click(u"Igen"_s);
        }
        EXPECT_TRUE(logic.takeOver().done);
        // With a question one message is expected, counted after clearShown; without one, silence.
        EXPECT_EQ(r.shown().size(), c.question.isEmpty() ? 0u : 1u);
        EXPECT_EQ(logic.row.vnev, u"Kovács Éva Kft"_s);
        EXPECT_EQ(logic.row.varos, u"Főkönyv"_s);
    }
}

// Goes through the refusals in the order in which they can arise: no code, no table, no such
// client, a damaged table. In none of them may the form's row change.
TEST_F(ClientData, TakeOverRefusals)
{
    DialogResponder r;
    cegkarbLogic logic(registerOn(u"001"_s), false, true);
    const auto before = logic.row.vnev;
    const auto town = logic.row.varos;

    r.answer(Qt::Key_Return);
    logic.row.atkod.clear();
    EXPECT_FALSE(logic.takeOver().done);
    EXPECT_EQ(r.shown().back().lines,
              (QStringList{u"Adja meg annak az ügyfélnek a könyvelőprogrambeli kódját,"_s,
                           u"akinek az adatait át szeretné venni!"_s}));

    r.answer(Qt::Key_Return);
    // The code is given now, but no bookkeeping folder has been made yet, so the table itself is
    // what is lacking.
    logic.row.atkod = u"012"_s;
    EXPECT_FALSE(logic.takeOver().done);
    EXPECT_EQ(r.shown().back().lines[0], u"Nincsenek könyvelési adatok a gépen!"_s);

    QDir().mkpath(driveC() + u"derovev"_s);
    writeCegek(driveC() + u"derovev/cegek.dbf"_s, DbfWriter::Layout::Dos, {"Nev", "Varos", "Utca"});
    // "14" is shown in the message as typed, not padded to three digits.
    for (const char* code : {"14", "013"}) { // missing, and marked deleted
        r.answer(Qt::Key_Return);
        logic.row.atkod = QString::fromLatin1(code);
        const auto out = logic.takeOver();
        EXPECT_FALSE(out.done);
        // The code is what has to be corrected, so the focus goes back to it.
        EXPECT_EQ(out.focus, cegkarbLogic::Focus::Atkod);
        EXPECT_EQ(r.shown().back().lines[0],
                  u"Nincs %1 kódú ügyfél a könyvelésben!"_s.arg(QLatin1String(code)));
    }

    // A file that is not a table, and an empty one: damaged, not in use.
    QFile bad(driveC() + u"derovev/cegek.dbf"_s);
    // The first content is a file of zero length, the second is text too short to be a table
    // header.
    for (const char* contents : {"", "nem tabla"}) {
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bad.write(contents);
        bad.close();
        r.answer(Qt::Key_Return);
        logic.row.atkod = u"012"_s;
        EXPECT_FALSE(logic.takeOver().done) << contents;
        EXPECT_EQ(r.shown().back().lines,
                  (QStringList{u"A(z) cegek.dbf állomány sérült, nem olvasható."_s,
                               u"Az átvétel sikertelen!"_s}))
            << contents;
        EXPECT_EQ(logic.row.vnev, before);
    }

    // A table whose field widths do not add up to its records: its values
    // would land shifted in the wrong fields, so it is not read at all.
    writeCegek(driveC() + u"derovev/cegek.dbf"_s, DbfWriter::Layout::Dos, {"Nev", "Varos", "Utca"});
    // Opened without truncating: only one byte of the freshly written, valid table is to change.
    ASSERT_TRUE(bad.open(QIODevice::ReadWrite));
    // The header takes 32 bytes and each field description another 32, with the width at byte 16
    // of its description. The postcode is the third field, so the offset is 32 + 64 + 16 = 112.
    ASSERT_TRUE(bad.seek(32 + 2 * 32 + 16)); // the postcode's width
    // The width drops from 4 to 3, so the fields add up to one byte less than the record length in
    // the header.
    bad.write("\x03", 1);
    bad.close();
    r.answer(Qt::Key_Return);
    EXPECT_FALSE(logic.takeOver().done);
    EXPECT_EQ(r.shown().back().lines,
              (QStringList{u"A(z) cegek.dbf állomány sérült, nem olvasható."_s,
                           u"Az átvétel sikertelen!"_s}));
    EXPECT_EQ(logic.row.vnev, before);
    EXPECT_EQ(logic.row.varos, town);
    EXPECT_EQ(r.unexpected(), 0);
}

// One value that cannot be read (the asterisks of a number that did not fit) stops the
// take-over only when it stands in a field the form takes, and then the field is named.
TEST_F(ClientData, AnUnreadableNumberStopsTheTakeOverOnlyInAFieldItTakes)
{
    struct Case
    {
        const char* what;
        const char* numberField; ///< the number field of the file
        // The expected outcome of the take-over; where it is false, the message must name the
        // field.
        bool done;
    };
    const Case cases[] = {
        {"a field the form does not take", "letszam", true},
        {"the postcode, which the form takes", "irszam", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QList<DbfWriter::Field> fields = cegekFields();
        const QString number = QString::fromLatin1(c.numberField);
        // Takes out a text field of the same name, so the number field added next is the only one.
        // For letszam there is nothing to remove.
        fields.removeIf([&](const DbfWriter::Field& f) { return f.name == number; });
        fields.push_back({number, 'N', 4});
        DbfWriter w(DbfWriter::Layout::Windows, fields);
        QList<QByteArray> row(fields.size());
        row[0] = "012";
        row[1] = "Minta Bt";
        row[2] = "6720";
        row[3] = "Szeged";
        // The number field was added last, so the last cell is its value in both cases.
        row.back() = "****"; // where the bookkeeping program's value did not fit
        w.addRecord(row);
        QDir().mkpath(driveC() + u"DIZORIRI"_s);
        ASSERT_TRUE(w.write(driveC() + u"DIZORIRI/CEGEK.DBF"_s));

        DialogResponder r;
        // Queued for both cases; where no message comes, the answer stays unused and unexpected()
        // is still 0.
        r.answer(Qt::Key_Return);
        cegkarbLogic logic(registerOn(u"001"_s), false, true);
        logic.row.ktip = 2;
        logic.row.atkod = u"012"_s;
        const QString before = logic.row.vnev;
        EXPECT_EQ(logic.takeOver().done, c.done);
        if (c.done) {
            EXPECT_TRUE(r.shown().empty());
            EXPECT_EQ(logic.row.vnev, u"Minta Bt"_s);
            EXPECT_EQ(logic.row.varos, u"Szeged"_s);
        } else {
            ASSERT_EQ(r.shown().size(), 1u);
            EXPECT_EQ(r.shown()[0].lines,
                      (QStringList{u"A könyvelőprogram CEGEK.DBF állományában az ügyfél IRSZAM "
                                   u"mezőjének értéke hibás."_s,
                                   u"Az átvétel sikertelen!"_s}));
            EXPECT_EQ(logic.row.vnev, before);
        }
        EXPECT_EQ(r.unexpected(), 0);
    }
}

// A message over the form and the bookkeeping inputs that appear afterwards leave the zoom
// as it was: the form grows by its new controls only, and the next form opens as usual.
TEST_F(ClientData, AMessageAndTheFormsOwnGrowthLeaveTheZoomAlone)
{
    window->show();
    for (const double factor : {1.0, 1.25}) {
        SCOPED_TRACE(factor);
        state().nagyitas = factor;
        // Called on the spot: the probe form is gone when its size is stored, so it cannot disturb
        // the form under test.
        const auto opened = [&] {
            cegkarb probe(registerOn(), true, true, window.get());
            probe.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&probe));
            return probe.size();
        }();
        // Closes what the form had open, so the next registerOn opens the register afresh.
        session().closeDatabases();

        DialogResponder r;
        cegkarb form(registerOn(), true, true, window.get());
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        EXPECT_EQ(form.size(), opened);
        const QSize design = form.designSize();
        auto* vkod = form.findChild<InputBox*>(u"vkod"_s);
        auto* atvesz = form.findChild<QPushButton*>(u"atvesz"_s);
        EXPECT_FALSE(atvesz->isVisible());
        // Taken before the message and the growth, to show later that neither of them scales the
        // text again.
        const qreal font = vkod->font().pointSizeF();

        // Code 1 becomes 001, which is registered, and so brings up the message the test needs.
        r.answer(Qt::Key_Return);
        QTest::keyClicks(vkod, u"1"_s);
        QTest::keyClick(vkod, Qt::Key_Return);
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].lines[0], u"Ilyen kódú ügyfél már van!"_s);
        vkod->selectAll();
        // 007 is free; accepting it makes the take-over button appear.
        QTest::keyClicks(vkod, u"7"_s);
        QTest::keyClick(vkod, Qt::Key_Tab);
        ASSERT_TRUE(atvesz->isVisible());
        idle();
        idle();

        EXPECT_DOUBLE_EQ(state().nagyitas, factor);
        // An upper limit of one and a half times the opening size: room for the new controls, but
        // not for growth without bounds. The height may not shrink either.
        EXPECT_LE(form.width(), opened.width() * 3 / 2);
        EXPECT_LE(form.height(), opened.height() * 3 / 2);
        EXPECT_GE(form.height(), opened.height());
        // The grown form is its own design now; the message's size is nobody's.
        EXPECT_GE(form.designSize().height(), design.height());
        EXPECT_EQ(vkod->font().pointSizeF(), font); // scaled once, on opening
        form.reject();
        session().closeDatabases();

        cegkarb next(registerOn(), true, true, window.get());
        next.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
        EXPECT_EQ(next.size(), opened);
        next.reject();
        session().closeDatabases();
        EXPECT_EQ(r.unexpected(), 0);
    }
}

// Goes through a new client from the first key to the saved row, with the inputs found by their
// object names.
TEST_F(ClientData, TheFormDrivenWithKeys)
{
    DialogResponder r;
    auto& ceg = registerOn();
    // Set to a known value, so that its change to true on opening and its return to false on
    // closing can both be seen.
    state().menutilt = false;
    cegkarb form(ceg, true, true, window.get());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_TRUE(state().menutilt);

    auto* vkod = form.findChild<InputBox*>(u"vkod"_s);
    auto* atkod = form.findChild<InputBox*>(u"atkod"_s);
    auto* vnev = form.findChild<InputBox*>(u"vnev"_s);
    auto* adoszam = form.findChild<InputBox*>(u"adoszam"_s);
    auto* atvesz = form.findChild<QPushButton*>(u"atvesz"_s);
    // Stops here if a name is not found, before the pointers are used.
    ASSERT_TRUE(vkod && atkod && vnev && adoszam && atvesz);
    EXPECT_TRUE(vkod->hasFocus());

    // A registered code keeps the cursor in the code input.
    r.answer(Qt::Key_Return);
    QTest::keyClicks(vkod, u"1"_s);
    QTest::keyClick(vkod, Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), vkod);

    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines[0], u"Ilyen kódú ügyfél már van!"_s);

    // The refused code is still in the box; marking it lets the next key replace it.
    vkod->selectAll();
    QTest::keyClicks(vkod, u"7"_s);
    QTest::keyClick(vkod, Qt::Key_Tab);
    // The padded code is shown as soon as the box is left, and the bookkeeping code takes the same
    // value.
    EXPECT_EQ(vkod->displayText(), u"007"_s);
    EXPECT_EQ(atkod->displayText().trimmed(), u"007"_s);
    EXPECT_TRUE(atvesz->isVisible());

    vnev->setFocus();
    QTest::keyClicks(vnev, u"Het Kft"_s);
    adoszam->setFocus();
    // Moves the cursor to the start without marking anything, so the digits fill the input from
    // its first place.
    adoszam->home(false);
    QTest::keyClicks(adoszam, u"12345678242"_s);
    form.findChild<QPushButton*>(u"ment"_s)->click();
    EXPECT_TRUE(form.saved());
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(state().menutilt); // back as it was before the form
    idle();
    EXPECT_EQ(cegField(u"007"_s, u"vnev"_s).toString(), u"Het Kft"_s);
    EXPECT_EQ(cegField(u"007"_s, u"adoszam"_s).toString(), u"12345678242"_s);
    EXPECT_EQ(r.unexpected(), 0);
}

// The codes typed show the bookkeeping's fields beside them: no field moves under the typing,
// the way on from the codes goes to the name as it went before they showed, and the program
// kind's box shows the option marked, also after it refused what was typed over it.
TEST_F(ClientData, TheBookkeepingsFieldsShowWithoutChangingTheWayOn)
{
    struct Case
    {
        const char* name;
        const char* client; ///< empty: a new client
        const char* typed;  ///< into the first box of the codes
        // Sent after the typed code, one by one. The list is empty where the full box moves on by
        // itself: "012" fills the three places.
        std::vector<Qt::Key> keys;
        // 1 is the default of a new client, 2 the value stored for client 004.
        int kind; ///< the program kind marked
    };
    // The Tab right after a box typed full was meant for that box: it is passed over.
    const Case cases[] = {
        {"new client, its code and Tab, Tab", "", "7", {Qt::Key_Tab, Qt::Key_Tab}, 1},
        {"new client, its code and Enter, Enter", "", "7", {Qt::Key_Return, Qt::Key_Return}, 1},
        {"new client, its code typed full, Tab, Tab", "", "007", {Qt::Key_Tab, Qt::Key_Tab}, 1},
        {"a client's bookkeeping code typed full", "004", "012", {}, 2},
        {"a client's bookkeeping code and Tab", "004", "12", {Qt::Key_Tab}, 2},
    };
    // Has no bookkeeping code, so its bookkeeping fields are still hidden when the form opens.
    addClient(u"004"_s, u"Negyedik Bt"_s, {{u"ktip"_s, 2}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogResponder r;
        const bool fresh = QString::fromLatin1(c.client).isEmpty();
        cegkarb form(registerOn(QString::fromLatin1(c.client)), fresh, true, window.get());
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        auto* vnev = form.findChild<InputBox*>(u"vnev"_s);
        auto* atkod = form.findChild<InputBox*>(u"atkod"_s);
        auto* ktip = form.findChild<InputBox*>(u"ktip"_s);
        auto* dos = form.findChild<vorlib::radio*>(u"ktipopt"_s);
        ASSERT_TRUE(vnev && atkod && ktip && dos);
        ASSERT_FALSE(ktip->isVisible());
        // Taken before any typing; the comparison below shows that the fields appear in space
        // already kept for them.
        const QRect name = vnev->geometry();
        const QSize size = form.size();
        if (!fresh)
            atkod->setFocus();
        // Keys go to whichever widget has the focus, not to a named one, so a wrong jump of the
        // cursor shows up as text in the wrong place.
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
        for (const Qt::Key k : c.keys) {
            QTest::keyClick(QApplication::focusWidget(), k);
            idle();
        }
        idle();
        ASSERT_TRUE(ktip->isVisible());
        EXPECT_EQ(vnev->geometry(), name);
        EXPECT_EQ(form.size(), size);
        EXPECT_EQ(QApplication::focusWidget(), vnev);
        // Proves that the focus is usable: the letters must arrive at the start of the name.
        QTest::keyClicks(QApplication::focusWidget(), u"Uj Kft"_s);
        idle();
        EXPECT_TRUE(vnev->text().startsWith(u"Uj Kft"_s)) << vnev->text().toStdString();
        EXPECT_TRUE(r.shown().empty());
        const QString marked = QString::number(c.kind);
        EXPECT_EQ(dos->value(), c.kind);
        EXPECT_EQ(ktip->displayText(), marked);

        // Typed over and refused, the box shows the option marked again, the focus stays.
        r.answer(Qt::Key_Return);
        ktip->setFocus();
        ktip->selectAll();
        // Empties the box, and an empty kind is not one of the two choices, so leaving with Tab
        // brings the message.
        QTest::keyClick(ktip, Qt::Key_Delete);
        QTest::keyClick(ktip, Qt::Key_Tab);
        idle();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].lines[0], u"Válasszon a megadott pontok közül ( 1,2 ) !"_s);
        EXPECT_EQ(QApplication::focusWidget(), ktip);
        EXPECT_EQ(ktip->displayText(), marked);
        // The option button must not follow the refused entry; box and button show the same kind
        // again.
        EXPECT_EQ(dos->value(), c.kind);
        form.reject();
        session().closeDatabases();
        EXPECT_EQ(r.unexpected(), 0);
    }
}

// Esc in an input with changed text closes the form at once, without a question and without
// writing.
TEST_F(ClientData, EscInATextInputLeavesWithoutSaving)
{
    DialogResponder r;
    cegkarb form(registerOn(u"003"_s), false, true, window.get());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto* vnev = form.findChild<InputBox*>(u"vnev"_s);
    // The code of an existing client cannot be changed, so its input is disabled and the form
    // starts in the name.
    ASSERT_TRUE(vnev->hasFocus());
    EXPECT_EQ(vnev->text(), u"Harmadik Bt"_s);
    EXPECT_FALSE(form.findChild<InputBox*>(u"vkod"_s)->isEnabled());
    // Without a bookkeeping code the take-over is not offered.
    EXPECT_FALSE(form.findChild<QPushButton*>(u"atvesz"_s)->isVisible());
    QTest::keyClicks(vnev, u" modositva"_s);
    QTest::keyClick(vnev, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.saved());
    idle();
    // Read from the register, since the typed text was already in the form when it closed.
    EXPECT_EQ(cegField(u"003"_s, u"vnev"_s).toString(), u"Harmadik Bt"_s);
    EXPECT_TRUE(r.shown().empty());
}

} // namespace

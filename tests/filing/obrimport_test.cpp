// The two import buttons of the cover sheet's first page, pressed on the real screen of a
// created client: the bookkeeping program's client file written here in both of its layouts,
// and a previous-year client folder created here.

#include "clients_fixture.h"
#include "database/takeover.h"
#include "dbfwriter.h"
#include "filing/k00obr.h"
#include "filing/obrimportlogic.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/inputbox.h"
#include "platform/text/codepage.h"
#include "relayout.h"
#include "shell/menu.h"

#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Row = QList<std::pair<QString, QString>>;

// Runs the two import buttons, `gkonyvelo` and `gelozo`, on a real `k00obr` form and compares the
// cover-sheet record and its input boxes with what the source held. A test first calls `open()` to
// make the client and its year, then builds the source, either through `writeCegek()` or as a 2022
// year folder. It clicks, and reads back through `rec()`, `num()` and `snapshot()`. Where a dialog
// is expected its answer is queued before the click, because the dialog comes up while the click
// is still being handled.
class CoverImports : public ClientsTest
{
protected:
    void SetUp() override
    {
        ClientsTest::SetUp();
        filing::registerCoverImports();
    }

    /// The open client "001" in `year`, with its bookkeeping program's settings.
    void open(const tbl::Fields& more, int year = 2023)
    {
        // `atkod` is the key of the bookkeeping import: it is matched against `vkod` in cegek.dbf,
        // so "012" here has to agree with `client012()`. The client's own code "001" plays no part
        // in that search.
        tbl::Fields fields{{u"adoszam"_s, u"12345676112"_s},
                           {u"varos"_s, u"Budapest"_s},
                           {u"beszmod"_s, u"1"_s},
                           {u"mmod16"_s, u"A"_s},
                           {u"emod16"_s, u"O"_s},
                           {u"atkod"_s, u"012"_s}};
        // The extra fields go behind the defaults. The callers pass only names that are not among
        // the defaults, so no name occurs twice.
        fields.insert(fields.end(), more.begin(), more.end());
        addClient(u"001"_s, u"Teszt Kft"_s, fields);
        RunState& st = state();
        st.pvkod = u"001"_s;
        st.pev = year;
        st.pkonyv = makeYear(u"001"_s, year);
    }

    /// `cegek.dbf` with a client "011" and the rows given, every field text of width 60 but
    /// those of `numbers`, numbers of width 4.
    static void writeCegek(const QString& path, DbfWriter::Layout layout, const QList<Row>& rows,
                           const QStringList& numbers = {})
    {
        // `vkod` is put in first so that it is column 0 whatever the rows contain; the "011"
        // record below relies on that position. The remaining columns are the union of the names
        // in the rows, in order of first appearance.
        QStringList names{u"vkod"_s};
        for (const Row& row : rows)
            for (const auto& [name, value] : row)
                if (!names.contains(name))
                    names << name;
        QList<DbfWriter::Field> fields;
        for (const QString& n : std::as_const(names))
            fields.push_back({n, numbers.contains(n) ? 'N' : 'C', numbers.contains(n) ? 4 : 60});
        // The text encoding goes with the layout: 852 for DOS, 1250 for Windows. Writing both with
        // one page would leave the code page choice of the import untested.
        const text::CodePage page =
            layout == DbfWriter::Layout::Dos ? text::CodePage::Cp852 : text::CodePage::Cp1250;
        DbfWriter w(layout, fields);
        QList<QByteArray> other(names.size());
        // The foreign client is written ahead of the given rows and has nothing but its code. An
        // import that took the first record instead of searching by code would bring over blanks.
        other[0] = "011";
        w.addRecord(other);
        for (const Row& row : rows) {
            // Cells start empty and are filled by column name, so a row may leave out columns that
            // another row has. When a name occurs twice in one row, the second value overwrites
            // the first.
            QList<QByteArray> cells(names.size());
            for (const auto& [name, value] : row)
                cells[names.indexOf(name)] = text::toCodePage(value, page);
            w.addRecord(cells);
        }
        QDir().mkpath(QFileInfo(path).path());
        // A failed assertion returns from this helper alone; the calling test carries on with its
        // next statement.
        ASSERT_TRUE(w.write(path));
    }

    // A full record whose code matches the `atkod` set by `open()`. Keep `vkod` as the first pair:
    // the "no such client" case changes the code through index 0.
    static Row client012()
    {
        return {{u"vkod"_s, u"012"_s},
                {u"vveznev"_s, u"Őrűlt"_s},
                {u"vutonev"_s, u"Árpád"_s},
                {u"vorszag"_s, u"Magyarország"_s},
                {u"vhelyseg"_s, u"Győr"_s},
                {u"vadoazon2"_s, u"8123456789"_s},
                {u"bszerv"_s, u"M"_s},
                {u"bcegnev"_s, u"Beküldő Kft"_s},
                {u"badoszam"_s, u"12345676112"_s},
                {u"bszemely"_s, u"B"_s},
                {u"bkmin"_s, u"7"_s},
                {u"zszerv"_s, u"E"_s},
                {u"zszemely"_s, u"M"_s},
                {u"zgrof"_s, u"dr."_s},
                {u"zveznev"_s, u"Kovács"_s},
                {u"zutonev"_s, u"Éva"_s},
                {u"zregszam"_s, u"123456"_s},
                {u"kvizsg"_s, u"I"_s},
                {u"kszerv"_s, u"B"_s},
                {u"kszemely"_s, u"K"_s},
                {u"korszag"_s, u"Ausztria"_s},
                {u"kveznev"_s, u"Müller"_s},
                {u"kregszam"_s, u"007007"_s}};
    }

    static void click(k00obr* s, const QString& button)
    {
        auto* b = s->findChild<QPushButton*>(button);
        ASSERT_NE(b, nullptr);
        // A mouse click on a disabled button has no effect, so without this check a locked button
        // would show up later as a puzzling difference in values.
        ASSERT_TRUE(b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
    }
    static QString rec(k00obr* s, const QString& field) { return s->logic().record().text(field); }
    static int num(k00obr* s, const QString& field) { return s->logic().record().number(field); }
    /// Every value of the open cover-sheet record.
    static std::map<QString, QString> snapshot(k00obr* s)
    {
        // The map is keyed by field name alone and `obradat2` is read second, so its value would
        // stand for a name found in both tables. One row of each table is read, the one `goTop()`
        // lands on.
        std::map<QString, QString> out;
        for (tbl::WorkArea* t : {&s->logic().record().obradat(), &s->logic().record().obradat2()}) {
            t->goTop();
            for (const tbl::FieldDef& f : t->def().fields)
                out[f.name] = t->value(f.name).toString();
        }
        return out;
    }
    static QStringList lines(const DialogResponder& r)
    {
        // Gives one string per dialog, so `lines(r).value(0)` is the whole text of the first
        // dialog, while `r.shown().at(0).lines.value(0)` is just its first line.
        QStringList out;
        for (const ShownDialog& d : r.shown())
            out << d.lines.join(u" / "_s);
        return out;
    }
};

TEST_F(CoverImports, TheBookkeepingClientFileOfTheDosLayoutFillsThePeopleAndTheScreen)
{
    // With `ktip` 1 and `megh` "C:" the file is looked for as derovev/cegek.dbf on drive C. `ktip`
    // 2 in the next test takes the folder from `utv` instead.
    open({{u"ktip"_s, 1}, {u"megh"_s, u"C:"_s}});
    // Copied from a Windows machine: the names in capitals.
    writeCegek(driveC() + u"DEROVEV/CEGEK.DBF"_s, DbfWriter::Layout::Dos, {client012()});
    DialogResponder r;
    QPointer<k00obr> s = k00obr::run();
    ASSERT_TRUE(s);
    r.answer(Qt::Key_Return);
    click(s, u"gkonyvelo"_s);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown().at(0).lines.value(0), u"Az adatok átvétele megtörtént."_s);

    EXPECT_EQ(rec(s, u"a140202"_s), u"Őrűlt"_s) << "code page 852";
    EXPECT_EQ(rec(s, u"a140203"_s), u"Árpád"_s);
    EXPECT_EQ(rec(s, u"a140207"_s), u"Győr"_s);
    EXPECT_EQ(num(s, u"l140200"_s), 1);
    EXPECT_EQ(rec(s, u"a35102"_s), u"Beküldő Kft"_s);
    // The eleven digits 12345676112 are regrouped as 8-1-2, giving 12345676-1-12.
    EXPECT_EQ(rec(s, u"a35113"_s), u"12345676-1-12"_s);
    EXPECT_EQ(num(s, u"l35201"_s), 3);
    // `bkmin` is text "7" in the file and arrives twice: as the number 7 in `l35217` and as the
    // wording of that choice in `a35217`. `l37101` and `a37101` form the same kind of pair.
    EXPECT_EQ(num(s, u"l35217"_s), 7);
    EXPECT_EQ(rec(s, u"a35217"_s), u"Megbízás alapján eljáró könyvvizsgáló, könyvelő"_s);
    EXPECT_EQ(num(s, u"l37101"_s), 5);
    EXPECT_EQ(rec(s, u"a37101"_s), u"Beadványt megküldő szervezettel megegyező"_s);
    EXPECT_EQ(rec(s, u"a37203"_s), u"Kovács"_s);
    EXPECT_EQ(rec(s, u"a37216"_s), u"123456"_s);
    // The micro-entity preparer follows the bookkeeper.
    EXPECT_EQ(rec(s, u"sznev"_s), u"dr. Kovács Éva"_s);
    // `zregszam` serves two places, `a37216` for the bookkeeper and `szreg` for the preparer.
    // Likewise `sznev` is put together from `zgrof`, `zveznev` and `zutonev` with single spaces
    // between them.
    EXPECT_EQ(rec(s, u"szreg"_s), u"123456"_s);
    EXPECT_EQ(num(s, u"l381"_s), 1);
    EXPECT_EQ(num(s, u"l383101"_s), 4);
    EXPECT_EQ(num(s, u"l383201"_s), 2);
    EXPECT_EQ(rec(s, u"a383206"_s), u"Ausztria"_s);
    EXPECT_EQ(rec(s, u"a384"_s), u"007007"_s);

    // The screen shows what was taken: the domestic sender organisation with its country
    // locked, the bookkeeper's name in its box.
    auto* country = s->findChild<InputBox*>(u"a35103"_s);
    // `client012()` has no country column for the sender, so the value expected here is not copied
    // from the file.
    ASSERT_NE(country, nullptr);
    EXPECT_EQ(country->value(), u"Magyarország"_s);
    EXPECT_FALSE(country->isEnabled());
    EXPECT_EQ(s->findChild<InputBox*>(u"a37203"_s)->value(), u"Kovács"_s);
    EXPECT_EQ(s->findChild<InputBox*>(u"a140202"_s)->value(), u"Őrűlt"_s);
    s->close();
}

TEST_F(CoverImports, TheWindowsLayoutIsReadInItsCodePageUnderTheRegistersPath)
{
    // The Windows-style path with its trailing backslash has to lead to DIZORIRI/cegek.dbf under
    // `driveC()`.
    open({{u"ktip"_s, 2}, {u"utv"_s, u"C:\\DIZORIRI\\"_s}});
    writeCegek(
        driveC() + u"DIZORIRI/cegek.dbf"_s, DbfWriter::Layout::Windows,
        {{{u"vkod"_s, u"012"_s}, {u"vveznev"_s, u"Őrűlt"_s}, {u"vorszag"_s, u"Ausztria"_s}}});
    DialogResponder r;
    QPointer<k00obr> s = k00obr::run();
    ASSERT_TRUE(s);
    r.answer(Qt::Key_Return);
    click(s, u"gkonyvelo"_s);
    // The capital Ő is what tells the pages apart: it is byte D5 in 1250 but 8A in 852. The ű is
    // FB in both and would survive the wrong page.
    EXPECT_EQ(rec(s, u"a140202"_s), u"Őrűlt"_s) << "code page 1250";
    EXPECT_EQ(rec(s, u"a140205"_s), u"Ausztria"_s);
    s->close();
}

// One form serves all the failing cases, so a case that altered the record would also spoil the
// comparison of those after it. The successful import comes last because it does change the
// record.
TEST_F(CoverImports, EveryBadBookkeepingInputEndsWithItsMessageAndChangesNothing)
{
    open({{u"ktip"_s, 1}, {u"megh"_s, u"C:"_s}});
    DialogResponder r;
    QPointer<k00obr> s = k00obr::run();
    ASSERT_TRUE(s);
    const std::map<QString, QString> before = snapshot(s);
    const QString file = driveC() + u"derovev/cegek.dbf"_s;

    struct Case
    {
        const char* name;
        std::function<void()> prepare;
        const char* firstLine;
    };
    Row tooLong = client012();
    // 51 characters fit the 60-wide column, so the table itself is valid and holds the whole name.
    // The refusal therefore concerns what the cover sheet can take, not a damaged file.
    tooLong.append({u"vveznev"_s, QString(51, u'x')}); // the later value of a name wins
    const Case cases[] = {
        {"no file", [] {}, "Nincsenek könyvelési adatok a gépen!"},
        {"not a table",
         [&] {
             QDir().mkpath(driveC() + u"derovev"_s);
             QFile f(file);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("no table here");
         },
         "A(z) cegek.dbf állomány sérült, nem olvasható."},
        {"no such client",
         [&] {
             Row other = client012();
             other[0].second = u"013"_s;
             writeCegek(file, DbfWriter::Layout::Dos, {other});
         },
         "Nincs 012 kódú ügyfél a könyvelésben!"},
        {"an unreadable number it takes",
         [&] {
             Row bad = client012();
             for (auto& [name, value] : bad)
                 if (name == u"bkmin"_s)
                     value = u"****"_s;
             // Naming `bkmin` in `numbers` makes it a numeric column of width 4, which the four
             // asterisks fill exactly. As a text column it would not be an unreadable number.
             writeCegek(file, DbfWriter::Layout::Dos, {bad}, {u"bkmin"_s});
         },
         "A könyvelő program ügyféladatai közül ezek nem vehetők át:"},
        {"too long", [&] { writeCegek(file, DbfWriter::Layout::Dos, {tooLong}); },
         "A könyvelő program ügyféladatai közül ezek nem vehetők át:"},
    };
    for (const Case& c : cases) {
        // Removing the file first keeps one case's table from reaching the next; "no file"
        // prepares nothing and depends on this.
        QFile::remove(file);
        c.prepare();
        // Clearing the list lets the size check below count this case's dialogs alone.
        r.clearShown();
        r.answer(Qt::Key_Return);
        click(s, u"gkonyvelo"_s);
        ASSERT_EQ(r.shown().size(), 1u) << c.name << lines(r).join(u'|').toStdString();
        EXPECT_EQ(r.shown().at(0).lines.value(0), QString::fromUtf8(c.firstLine)) << c.name;
        EXPECT_EQ(snapshot(s), before) << c.name;
        if (QByteArray(c.name) == "an unreadable number it takes") {
            EXPECT_TRUE(lines(r).value(0).contains(u"bkmin: az értéke nem olvasható"_s))
                << lines(r).join(u'|').toStdString();
        }
    }
    // The responder still holds the dialog of the last case in the array, "too long". A case added
    // behind it would break this check.
    EXPECT_TRUE(lines(r).value(0).contains(u"vveznev"_s));

    // An unreadable number in a field the cover sheet does not take stops nothing.
    Row unused = client012();
    unused.append({u"letszam"_s, u"****"_s});
    writeCegek(file, DbfWriter::Layout::Dos, {unused}, {u"letszam"_s});
    r.clearShown();
    r.answer(Qt::Key_Return);
    click(s, u"gkonyvelo"_s);
    ASSERT_EQ(r.shown().size(), 1u) << lines(r).join(u'|').toStdString();
    EXPECT_EQ(r.shown().at(0).lines.value(0), u"Az adatok átvétele megtörtént."_s);
    // The same form that refused the bad files now accepts a good one, which also shows that
    // `snapshot()` does notice a change.
    EXPECT_NE(snapshot(s), before);
    s->close();
}

// The source is the folder of the open year minus one, 2022 for 2023. Signatories are spread over
// two tables, the first in `obradat` and the later ones in `obradat2`, so both must be read to
// fill them.
TEST_F(CoverImports, ThePreviousYearsFolderGivesItsSignatoriesAndEnablesTheirPages)
{
    open({});
    const QString previous = makeYear(u"001"_s, 2022);
    // `l1401` is the number of signatories. With 3, the names in `a140202`, `a140302` and
    // `a140402` count, and the fourth, `a140502`, is filled in to show that it is left behind.
    setRow(previous, u"obradat"_s,
           {{u"l1401"_s, 3},
            {u"a1401"_s, u"3 fő együttesen"_s},
            {u"a140202"_s, u"Tavalyi"_s},
            {u"a361"_s, u"7"_s},
            {u"a362"_s, u"6"_s},
            {u"l381"_s, 2},
            {u"a381"_s, u"Nem"_s},
            {u"a3902"_s, u"www.ceg.hu"_s}});
    setRow(previous, u"obradat2"_s,
           {{u"a140302"_s, u"Második"_s},
            {u"a140402"_s, u"Harmadik"_s},
            {u"a140502"_s, u"Negyedik"_s}});
    DialogResponder r;
    QPointer<k00obr> s = k00obr::run();
    ASSERT_TRUE(s);
    // No answer is queued because a successful takeover from the previous year shows no dialog,
    // unlike the bookkeeping import.
    click(s, u"gelozo"_s);
    EXPECT_TRUE(r.shown().empty()) << lines(r).join(u'|').toStdString();
    EXPECT_EQ(num(s, u"l1401"_s), 3);
    EXPECT_EQ(rec(s, u"a140202"_s), u"Tavalyi"_s);
    EXPECT_EQ(rec(s, u"a140302"_s), u"Második"_s);
    EXPECT_EQ(rec(s, u"a140402"_s), u"Harmadik"_s);
    EXPECT_TRUE(rec(s, u"a140502"_s).isEmpty()) << "above the count";
    // These figures move down one place as the year advances: last year's `a361` "7" becomes
    // `a362`, and last year's `a362` "6" becomes `a363`.
    EXPECT_EQ(rec(s, u"a362"_s), u"7"_s);
    EXPECT_EQ(rec(s, u"a363"_s), u"6"_s);
    EXPECT_EQ(num(s, u"l381"_s), 2);
    // `a382` was not set in the source row; it is expected to be true alongside `l381` 2.
    EXPECT_TRUE(s->logic().record().logical(u"a382"_s));
    EXPECT_EQ(rec(s, u"a3902"_s), u"www.ceg.hu"_s);
    // Page access follows the count taken over: with three signatories page 2 opens and page 3
    // stays shut.
    EXPECT_TRUE(s->pageEnabled(2));
    EXPECT_FALSE(s->pageEnabled(3));
    EXPECT_EQ(s->findChild<InputBox*>(u"a140302"_s)->value(), u"Második"_s);
    s->close();
}

TEST_F(CoverImports, AMissingOrHeldPreviousYearEndsWithItsMessageAndChangesNothing)
{
    open({});
    DialogResponder r;
    QPointer<k00obr> s = k00obr::run();
    ASSERT_TRUE(s);
    const std::map<QString, QString> before = snapshot(s);

    r.answer(Qt::Key_Return);
    click(s, u"gelozo"_s);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown().at(0).lines.value(0), u"Az átveendő ügyfél adatai nem léteznek!"_s);
    // The second line names the client, the year sought and the file, whose path begins with
    // `program()`. Only its start is compared, since the rest depends on the folder layout.
    EXPECT_TRUE(r.shown().at(0).lines.value(1).startsWith(
        u"001 kódú ügyfél, 2022 éve, a keresett fájl: "_s + program()));
    EXPECT_EQ(r.shown().at(0).lines.value(2), u"Az átvétel sikertelen!"_s);
    EXPECT_EQ(snapshot(s), before);

    // Someone works on the previous year: its database is theirs alone.
    const QString previous = makeYear(u"001"_s, 2022);
    setRow(previous, u"obradat"_s, {{u"a140202"_s, u"Tavalyi"_s}});
    // The row is written before this handle is opened, because an exclusive handle shuts out other
    // users. It must stay alive across the click and be released before the next `setRow()`.
    auto held = tbl::Database::open(clientDatabasePath(previous), tbl::OpenMode::Exclusive);
    r.clearShown();
    r.answer(Qt::Key_Return);
    click(s, u"gelozo"_s);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown().at(0).lines.value(0),
              u"Az átveendő ügyfél adatait nem lehet megnyitni ((használatban vannak)!"_s);
    EXPECT_EQ(snapshot(s), before);
    held.reset();

    // Only its signatories' table is held: the rest is taken over after the message.
    setRow(previous, u"obradat"_s, {{u"l1401"_s, 2}, {u"a35203"_s, u"Beküldő"_s}});
    {
        // The database is opened shared and just `obradat2` exclusively, so the import can open
        // the file and read `obradat` but not the signatories' table. The inner scope ends this
        // hold before the last click.
        tbl::DataSession otherUser;
        otherUser.use(tbl::Database::open(clientDatabasePath(previous), tbl::OpenMode::Shared),
                      u"obradat2"_s, {}, tbl::OpenMode::Exclusive);
        r.clearShown();
        r.answer(Qt::Key_Return);
        click(s, u"gelozo"_s);
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_TRUE(r.shown().at(0).lines.value(1).endsWith(u"(obradat2)"_s));
        EXPECT_EQ(rec(s, u"a35203"_s), u"Beküldő"_s);
        // The source says 2 signatories, yet the count stays 1 and even the first name, which is
        // in the readable `obradat`, is not taken. Signatories come over together or not at all.
        EXPECT_EQ(num(s, u"l1401"_s), 1) << "no signatories without their table";
        EXPECT_TRUE(rec(s, u"a140202"_s).isEmpty());
    }

    // Free again: taken over, and the previous year's file is as it was.
    r.clearShown();
    // This click needs no queued answer, as nothing stands in its way. The record already differs
    // from `before` through `a35203`, so single fields are checked from here on.
    click(s, u"gelozo"_s);
    EXPECT_EQ(rec(s, u"a140202"_s), u"Tavalyi"_s);
    EXPECT_EQ(rowValue(previous, u"obradat"_s, u"a140202"_s).toString(), u"Tavalyi"_s);
    s->close();
}

// The three cases cover a missing field, a field of another type and a field of the right name
// holding an unfit value. In each, one fault is enough to refuse the whole folder.
TEST_F(CoverImports, APreviousYearThatCannotGiveAFieldAsItIsGivesNothing)
{
    struct Case
    {
        const char* what;
        std::function<bool(const QString&)> damage;
        const char16_t* fault;
    };
    const Case cases[] = {
        {"the bookkeeper's name dropped",
         [](const QString& p) { return relayout::dropField(p, u"obradat"_s, u"a37203"_s); },
         u"obradat.a37203 hiányzik"},
        {"the second signatory's name a number",
         [](const QString& p) { return relayout::retypeToNumber(p, u"obradat2"_s, u"a140302"_s); },
         u"obradat2.a140302 más típusú"},
        {"the audit obligation holding text",
         [](const QString& p) { return relayout::storeText(p, u"obradat"_s, u"l381"_s, u"Nem"_s); },
         u"obradat.l381: 1 sor értéke nem szám"},
    };
    open({});
    DialogResponder r;
    QPointer<k00obr> s = k00obr::run();
    ASSERT_TRUE(s);
    const std::map<QString, QString> before = snapshot(s);
    for (const Case& c : cases) {
        const QString previous = makeYear(u"001"_s, 2022);
        // Sound values are put into fields the damage does not touch, such as `a140202` and
        // `a3902`. If the import copied fields until it met the fault, these would show up in the
        // snapshot.
        setRow(previous, u"obradat"_s,
               {{u"l1401"_s, 2},
                {u"a140202"_s, u"Tavalyi"_s},
                {u"a37203"_s, u"Könyves"_s},
                {u"l381"_s, 2},
                {u"a3902"_s, u"www.ceg.hu"_s}});
        setRow(previous, u"obradat2"_s, {{u"a140302"_s, u"Második"_s}});
        // The damage comes after the rows are filled, since `setRow()` needs `a37203` and the
        // other fields in their normal form.
        ASSERT_TRUE(c.damage(clientDatabasePath(previous))) << c.what;
        r.clearShown();
        r.answer(Qt::Key_Return);
        click(s, u"gelozo"_s);
        ASSERT_EQ(r.shown().size(), 1u) << c.what;
        // The complete list of lines is compared, so a second reported fault, for instance one
        // left from an earlier round, would fail the test too.
        EXPECT_EQ(r.shown().at(0).lines,
                  (QStringList{QString::fromUtf16(kSourceFaulty), QString::fromUtf16(c.fault),
                               u"Az átvétel sikertelen!"_s}))
            << c.what;
        // Not a cover sheet of two years: nothing of the previous one is taken.
        EXPECT_EQ(snapshot(s), before) << c.what;
    }
    s->close();
    // Read from the client's own database after the form has closed, so anything stored on closing
    // would be seen as well. The snapshots above covered the record held by the open form.
    EXPECT_TRUE(rowValue(state().pkonyv, u"obradat"_s, u"a3902"_s).toString().isEmpty());
}

} // namespace

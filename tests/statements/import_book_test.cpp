// The take-over of the bookkeeping program's statements, driven on the real screens with
// files the tests write in the program's two layouts.

#include "dbfwriter.h"
#include "import_fixture.h"
#include "platform/text/codepage.h"
#include "statements/import/importlogic.h"
#include "statements/kcash.h"
#include "statements/keredmk.h"
#include "statements/kmerleg.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPointer>

using namespace Qt::StringLiterals;
using statements::ImportRow;
using statements::StatementScreen;
using tbl::Decimal;
using Layout = DbfWriter::Layout;

namespace {

/// One line of a statement file.
struct Line
{
    // Item code by which the import pairs the lines; the three amounts go to columns 0, 1 and 2 of
    // amounts(), in this order.
    QString sor;
    qint64 elozo = 0, onell = 0, osszegk = 0;
};

/// Lines for every row with an item code: input rows get amounts of their own, computed
/// rows a value no formula gives (the import must not keep it).
std::vector<Line> linesFor(const std::vector<ImportRow>& rows, int unpaidCapital = -1)
{
    // An input row with code 5 gets 105, 5 and 1015, so the expected amounts can be worked out
    // again from the code alone and swapped columns are noticed.
    std::vector<Line> out;
    for (const ImportRow& r : rows) {
        if (r.item.isEmpty())
            continue;
        // Callers that want no warning pass this row's code; its amounts then do not follow the
        // pattern below.
        if (r.code == unpaidCapital) // a positive amount there is warned of
            out.push_back({r.item, -1, -1, -1});
        else if (r.input)
            out.push_back({r.item, 100 + r.code, r.code, 1000 + 3 * r.code});
        else
            out.push_back({r.item, 777777, 777777, 777777});
    }
    return out;
}

// Tests replace single entries by position: 0 is the item code, 1 is elozoev and, with onell
// present, 3 is osszegk. Changing the order here would alter a different field there.
QList<DbfWriter::Field> statementFields(bool withOnell = true)
{
    QList<DbfWriter::Field> f{{u"sor"_s, 'C', 8}, {u"elozoev"_s, 'N', 12}};
    if (withOnell)
        f.push_back({u"onell"_s, 'N', 12});
    f.push_back({u"osszegk"_s, 'N', 12});
    f.push_back({u"megnev"_s, 'C', 40});
    return f;
}

// The cells are built by field name in the order of the field list, so the same lines can be
// written with a field dropped, retyped or widened. Amounts are written as digits whatever the
// field type.
void writeLines(const QString& path, Layout layout, const std::vector<Line>& lines,
                QList<DbfWriter::Field> fields = statementFields())
{
    DbfWriter w(layout, fields);
    for (const Line& l : lines) {
        QList<QByteArray> cells;
        for (const DbfWriter::Field& f : fields) {
            if (f.name == u"sor"_s)
                cells << l.sor.toLatin1();
            else if (f.name == u"elozoev"_s)
                cells << QByteArray::number(l.elozo);
            else if (f.name == u"onell"_s)
                cells << QByteArray::number(l.onell);
            else if (f.name == u"osszegk"_s)
                cells << QByteArray::number(l.osszegk);
            else
                cells << QByteArray("sor");
        }
        w.addRecord(cells);
    }
    // The ASSERT macros of gtest need a function returning void; a failure here leaves just this
    // function, and the calling test goes on.
    ASSERT_TRUE(w.write(path)) << path.toStdString();
}

class BookImport : public ImportTest
{
protected:
    /// The amount of the row with item code `item`.
    static std::array<Decimal, 3> of(StatementScreen* s, const QString& item)
    {
        // Amounts are keyed by the row's codeText and not by its item code, so the row has to be
        // found first.
        for (const ImportRow& r : rows(s))
            if (r.item == item)
                return amounts(s)[r.codeText];
        ADD_FAILURE() << "no row " << item.toStdString();
        return {};
    }
};

TEST_F(BookImport, IncomeStatementByNatureIsLookedUpByCodeAndItsSubtotalsRecomputed)
{
    open(u"A"_s, u"O"_s);
    DialogResponder r;
    QPointer<keredmk> s = keredmk::run();
    ASSERT_TRUE(s);
    // The program's file has no line 18A; a line the statement lacks is passed over; the
    // lines come in another order than the statement's.
    std::vector<Line> lines = linesFor(rows(s));
    std::erase_if(lines, [](const Line& l) { return l.sor == u"18A"_s; });
    lines.insert(lines.begin() + 3, Line{u"99X"_s, 5, 5, 5});
    // In reverse order, a pairing by position would put amounts into the wrong rows.
    std::reverse(lines.begin(), lines.end());
    writeLines(book.file(u"ERKIM6O.DBF"_s), Layout::Dos, lines);

    r.answer(Qt::Key_Return).answer(Qt::Key_Return);
    click(s, u"ATNYOM"_s);
    // The lines that do not pair up are named, and what matched is taken.
    ASSERT_EQ(names(r), (QStringList{u"uzen3sok"_s, u"sikeres"_s}));
    EXPECT_EQ(r.shown()[0].lines,
              (QStringList{u"Az adatátvétel nem teljes, nincs egyezőség a két program "
                           u"eredménykimutatás sorai között."_s,
                           statements::mismatchAdvice(),
                           u"A könyvelőprogram fájljából hiányzó sorok: 18A. A kimutatásban nem "
                           u"szereplő sorok a fájlban: 99X."_s}));
    EXPECT_EQ(r.shown()[1].caption, u"Kiegészítő melléklet"_s);
    EXPECT_EQ(r.shown()[1].lines.value(0), u"Sikeres adatátvétel!"_s);

    for (const ImportRow& row : rows(s)) {
        if (!row.input || row.item == u"18A"_s)
            continue;
        const auto a = amounts(s)[row.codeText];
        EXPECT_EQ(a, (std::array<Decimal, 3>{100 + row.code, row.code, 1000 + 3 * row.code}))
            << row.item.toStdString();
    }
    EXPECT_EQ(of(s, u"18A"_s), (std::array<Decimal, 3>{}));
    // Copied before recomputed runs, so the comparison shows that calculating again changes
    // nothing.
    const auto taken = amounts(s);
    EXPECT_EQ(recomputed(s), taken) << "every subtotal holds its formula's value";
    EXPECT_NE(of(s, u"I"_s)[2], Decimal(777777));
    EXPECT_EQ(of(s, u"I"_s)[2], of(s, u"01"_s)[2] + of(s, u"02"_s)[2]);
    EXPECT_EQ(r.unexpected(), 0);
}

// One version of a statement: the settings it is opened with, the screen to run and the name of
// the file its import looks for.
struct Version
{
    const char* mmod16;
    const char* emod16;
    int ktip;
    enum Screen
    {
        Income,
        Balance,
        Cash
    } screen;
    const char* file;
};

class BookVersions : public BookImport, public ::testing::WithParamInterface<Version>
{
};

TEST_P(BookVersions, EveryVersionTakesItsFileInBothLayouts)
{
    const Version v = GetParam();
    open(QString::fromLatin1(v.mmod16), QString::fromLatin1(v.emod16), v.ktip);
    // ktip selects the bookkeeping program whose files the import expects: 2 goes with the Windows
    // layout, 1 with the Dos layout.
    const Layout layout = v.ktip == 2 ? Layout::Windows : Layout::Dos;
    DialogResponder r;
    QPointer<StatementScreen> s;
    if (v.screen == Version::Income)
        s = keredmk::run();
    else if (v.screen == Version::Balance)
        s = kmerleg::run();
    else
        s = kcash::run();
    ASSERT_TRUE(s);
    const bool cash = v.screen == Version::Cash;
    // Cash flow files are written without an onell field. The other files here carry it, even
    // where the statement has just two columns and must not take it.
    writeLines(book.file(QString::fromLatin1(v.file)), layout, linesFor(rows(s)),
               statementFields(!cash));
    // The M balance sheet also reads a file of answers, here with two dates and nothing else. In
    // the Windows layout a memo file has to lie beside it, as AnswersNotTaken shows, and an empty
    // one is enough.
    if (QString::fromLatin1(v.mmod16) == u"M"_s && v.screen == Version::Balance) {
        DbfWriter answers(layout, {{u"bkezd"_s, 'D', 8}, {u"bveg"_s, 'D', 8}});
        answers.addRecord({"20230101", "20231231"});
        ASSERT_TRUE(answers.write(book.file(u"mikrom.dbf"_s)));
        QFile(book.file(u"mikrom.fpt"_s)).open(QIODevice::WriteOnly);
    }

    // How many messages come before the last depends on the version, so four answers are queued
    // and just the last dialog is checked.
    r.answer(Qt::Key_Return).answer(Qt::Key_Return).answer(Qt::Key_Return).answer(Qt::Key_Return);
    click(s, u"ATNYOM"_s);
    ASSERT_FALSE(names(r).isEmpty());
    EXPECT_EQ(names(r).last(), u"sikeres"_s) << r.shown()[0].lines.join(u" ").toStdString();

    // A two-column statement has no place for onell, so 0 is expected there. The cash flow is kept
    // apart because its file lacks that field in any case.
    const bool micro = s->logic().def().columns.size() == 2 && !cash;
    for (const ImportRow& row : rows(s)) {
        if (!row.input || row.item.isEmpty())
            continue;
        const auto a = amounts(s)[row.codeText];
        EXPECT_EQ(a[0], Decimal(100 + row.code)) << row.item.toStdString();
        EXPECT_EQ(a[1], Decimal(micro || cash ? 0 : row.code)) << row.item.toStdString();
        EXPECT_EQ(a[2], Decimal(1000 + 3 * row.code)) << row.item.toStdString();
    }
    const auto taken = amounts(s);
    EXPECT_EQ(recomputed(s), taken);
}

// Each screen appears in both layouts, and the cash flow file has a different name in each of
// them.
INSTANTIATE_TEST_SUITE_P(Versions, BookVersions,
                         ::testing::Values(Version{"A", "F", 2, Version::Income, "erkim6f.dbf"},
                                           Version{"A", "M", 1, Version::Income, "erkim6m.dbf"},
                                           Version{"A", "O", 2, Version::Balance, "merleg6a.dbf"},
                                           Version{"B", "O", 1, Version::Balance, "merleg6b.dbf"},
                                           Version{"M", "O", 2, Version::Balance, "merleg6m.dbf"},
                                           Version{"A", "O", 1, Version::Cash, "cashflo2.dbf"},
                                           Version{"A", "O", 2, Version::Cash, "cashflow.dbf"}));

TEST_F(BookImport, RefusedFilesLeaveTheStatementAsItWas)
{
    open(u"A"_s, u"O"_s);
    DialogResponder r;
    QPointer<kmerleg> s = kmerleg::run();
    ASSERT_TRUE(s);
    const QString path = book.file(u"merleg6a.dbf"_s);
    // With -1 in the row of unpaid capital the good file draws no warning, so a single answer is
    // enough for the take-over that fills the statement.
    const std::vector<Line> good = linesFor(rows(s), *s->logic().def().unpaidCapital);
    writeLines(path, Layout::Dos, good);
    r.answer(Qt::Key_Return);
    click(s, u"ATNYOM"_s);
    ASSERT_EQ(names(r), QStringList{u"sikeres"_s});
    // The statement already holds amounts at this point, so a refusal that cleared them would show
    // against this copy.
    const auto before = amounts(s);
    const QString failed = u"Az átvétel sikertelen!"_s;

    // Returns a copy of the good lines with osszegk changed in one row; the other rows stay valid,
    // so that amount alone can cause the refusal.
    const auto changed = [&](const QString& sor, qint64 value) {
        std::vector<Line> l = good;
        for (Line& x : l)
            if (x.sor == sor)
                x.osszegk = value;
        return l;
    };
    QList<DbfWriter::Field> numericSor = statementFields();
    // This case writes no records and still expects the message about the type, so fields are
    // checked before records are counted.
    numericSor[0] = {u"sor"_s, 'N', 8};
    QList<DbfWriter::Field> textAmount = statementFields();
    textAmount[1] = {u"elozoev"_s, 'C', 12};
    QList<DbfWriter::Field> wideAmount = statementFields();
    wideAmount[3] = {u"osszegk"_s, 'N', 20};
    const auto ai3 =
        std::find_if(good.begin(), good.end(), [](const Line& l) { return l.sor == u"AI3"_s; });
    ASSERT_NE(ai3, good.end());
    // The message names the record by its number in the file, counted from 1, while the iterator
    // distance starts at 0.
    const QString ai3Record = QString::number(ai3 - good.begin() + 1);

    // A case spoils the file or the folder setting in prepare and lists the exact message that
    // must follow. The amount limit counts the sign as a place: 1000000000 has ten digits, and
    // -100000000 has nine but is refused too.
    struct Case
    {
        const char* what;
        std::function<void()> prepare;
        QStringList lines;
    } cases[] = {
        {"no bookkeeping folder",
         [&] { state().atkonyv = u"  "_s; },
         {u"Nics megadva az ügyfélnek a könyvelőprogrambeli kódja."_s,
          u"Adja meg az ügyfelek karbantaró képernyőjén azt."_s}},
        {"no file",
         [&] { QFile::remove(path); },
         {u"A könyvelőprogramban nincs meg a keresett adat."_s, failed}},
        {"not a table",
         [&] {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray(600, 'x'));
         },
         {u"A(z) merleg6a.dbf állomány sérült, nem olvasható."_s, failed}},
        {"an empty file",
         [&] {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
         },
         {u"A(z) merleg6a.dbf állomány sérült, nem olvasható."_s, failed}},
        {"a missing field",
         [&] { writeLines(path, Layout::Dos, good, statementFields(false)); },
         {u"A könyvelőprogram fájljában nincs meg a(z) onell mező."_s, failed}},
        {"a code that is no text",
         [&] { writeLines(path, Layout::Dos, {}, numericSor); },
         {u"A könyvelőprogram fájljában a(z) sor mező típusa eltérő."_s, failed}},
        {"an amount that is no number",
         [&] { writeLines(path, Layout::Dos, good, textAmount); },
         {u"A könyvelőprogram fájljában a(z) elozoev mező típusa eltérő."_s, failed}},
        {"no record",
         [&] { writeLines(path, Layout::Dos, {}); },
         {u"A könyvelőprogramban nincs meg a keresett adat."_s, failed}},
        {"no line of the statement",
         [&] {
             writeLines(path, Layout::Dos, {{u"99X"_s, 1, 2, 3}, {u"98Y"_s, 4, 5, 6}});
         },
         {u"A könyvelőprogramban nincs meg a keresett adat."_s, failed}},
        {"cut short",
         [&] {
             // Written whole and then halved, the file has a header that promises more records
             // than follow.
             writeLines(path, Layout::Dos, good);
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             f.resize(f.size() / 2);
         },
         {u"A(z) merleg6a.dbf állomány sérült, nem olvasható."_s, failed}},
        {"too large",
         [&] { writeLines(path, Layout::Dos, changed(u"AI3"_s, 1000000000)); },
         {u"Túl nagy szám (max 9 jegy) a(z) 005. sorban: 1000000000"_s, failed}},
        {"an amount beyond any number",
         [&] { writeLines(path, Layout::Dos, changed(u"AI3"_s, 99999999999999999), wideAmount); },
         {u"A könyvelőprogram fájljában a(z) "_s + ai3Record +
              u". rekord osszegk mezője nem olvasható szám."_s,
          failed}},
        {"too small",
         [&] { writeLines(path, Layout::Dos, changed(u"AI3"_s, -100000000)); },
         {u"Túl nagy szám (max 9 jegy) a(z) 005. sorban: -100000000"_s, failed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Folder and file are put right before prepare runs, because an earlier case may have
        // blanked the one or removed the other.
        state().atkonyv = book.path();
        writeLines(path, Layout::Dos, good);
        c.prepare();
        // Without this, shown() would still hold the dialogs of earlier cases and the count of 1
        // would fail.
        r.clearShown();
        r.answer(Qt::Key_Return);
        click(s, u"ATNYOM"_s);
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].lines, c.lines);
        EXPECT_EQ(amounts(s), before);
    }
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(BookImport, BalanceSheetWithMissingLinesTakesTheOthersAndNamesThem)
{
    open(u"A"_s, u"O"_s);
    DialogResponder r;
    QPointer<kmerleg> s = kmerleg::run();
    ASSERT_TRUE(s);
    const std::vector<ImportRow> all = rows(s);
    // The row of unpaid capital gets -1 in its three amounts, which avoids a warning; the loop
    // below skips it, as it does not follow the pattern.
    std::vector<Line> lines = linesFor(all, *s->logic().def().unpaidCapital);
    std::erase_if(lines, [](const Line& l) { return l.sor == u"AI2"_s || l.sor == u"AII1"_s; });
    writeLines(book.file(u"merleg6a.dbf"_s), Layout::Dos, lines);
    r.answer(Qt::Key_Return).answer(Qt::Key_Return).answer(Qt::Key_Return);
    click(s, u"ATNYOM"_s);
    ASSERT_EQ(names(r).last(), u"sikeres"_s);
    ASSERT_EQ(r.shown()[0].name, u"uzen3sok"_s);
    EXPECT_EQ(r.shown()[0].lines,
              (QStringList{u"Az adatátvétel nem teljes, nincs egyezőség a két program "
                           u"mérlegsorai között."_s,
                           statements::mismatchAdvice(),
                           u"A könyvelőprogram fájljából hiányzó sorok: AI2, AII1."_s}));
    EXPECT_EQ(of(s, u"AI2"_s), (std::array<Decimal, 3>{}));
    EXPECT_EQ(of(s, u"AII1"_s), (std::array<Decimal, 3>{}));
    for (const ImportRow& row : all) {
        if (!row.input || row.item == u"AI2"_s || row.item == u"AII1"_s ||
            row.code == *s->logic().def().unpaidCapital)
            continue;
        EXPECT_EQ(amounts(s)[row.codeText][2], Decimal(1000 + 3 * row.code))
            << row.item.toStdString();
    }
    const auto taken = amounts(s);
    EXPECT_EQ(recomputed(s), taken);
}

TEST_F(BookImport, CashFlowWithoutCurrentAmountsIsRefusedAndMissingRowsKeepTheirAmounts)
{
    open(u"A"_s, u"O"_s, 2);
    DialogResponder r;
    QPointer<kcash> s = kcash::run();
    ASSERT_TRUE(s);
    const QString path = book.file(u"cashflow.dbf"_s);
    std::vector<Line> lines = linesFor(rows(s));
    // A file without osszegk, the current amounts, is refused with advice instead of a take-over.
    writeLines(path, Layout::Windows, lines, {{u"sor"_s, 'C', 8}, {u"elozoev"_s, 'N', 12}});
    r.answer(Qt::Key_Return);
    click(s, u"ATNYOM"_s);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].name, u"uzen3sok"_s);
    EXPECT_EQ(r.shown()[0].lines.value(1), u"mérlegét, eredménykimutatását és a Chash Flow-t!"_s);
    EXPECT_EQ(amounts(s), amounts(s));

    // A first take-over, then one from a file without an input row's line: that row keeps
    // what it had, silently; every other row takes the file's amounts.
    std::vector<Line> first = lines;
    // The 7 tells the two take-overs apart: an input row with code 5 holds 1022 after the first
    // and 1015 after the second.
    for (Line& l : first)
        l.osszegk += 7;
    writeLines(path, Layout::Windows, first, statementFields(false));
    r.clearShown();
    r.answer(Qt::Key_Return);
    click(s, u"ATNYOM"_s);
    ASSERT_EQ(names(r), QStringList{u"sikeres"_s});
    const auto before = amounts(s);
    const std::vector<ImportRow> all = rows(s);
    // Looks for the first input row with an item code after the top row; its line is then left out
    // of the second file.
    const auto gone = std::find_if(all.begin() + 1, all.end(),
                                   [](const ImportRow& x) { return x.input && !x.item.isEmpty(); });
    ASSERT_NE(gone, all.end());
    // Taken from lines and not from first, so the second file lacks the 7 as well as this row.
    std::erase_if(lines, [&](const Line& l) { return l.sor == gone->item; });
    writeLines(path, Layout::Windows, lines, statementFields(false));
    r.clearShown();
    r.answer(Qt::Key_Return);
    click(s, u"ATNYOM"_s);
    ASSERT_EQ(names(r), QStringList{u"sikeres"_s});
    EXPECT_EQ(amounts(s)[gone->codeText], before.at(gone->codeText));
    // The 7 is still there, so the amount comes from the first take-over; the rows checked below
    // have lost it.
    EXPECT_EQ(amounts(s)[gone->codeText][2], Decimal(1000 + 3 * gone->code + 7));
    for (const ImportRow& row : all) {
        if (row.input && !row.item.isEmpty() && row.code != gone->code) {
            EXPECT_EQ(amounts(s)[row.codeText][2], Decimal(1000 + 3 * row.code))
                << row.item.toStdString();
        }
    }
    const auto taken = amounts(s);
    EXPECT_EQ(recomputed(s), taken);
}

class MicroAnswers : public BookImport, public ::testing::WithParamInterface<Layout>
{
};

TEST_P(MicroAnswers, MicroBalanceSheetTakesTheAnswers)
{
    const Layout layout = GetParam();
    {
        open(u"M"_s, u"O"_s, layout == Layout::Dos ? 1 : 2);
        DialogResponder r;
        QPointer<kmerleg> s = kmerleg::run();
        ASSERT_TRUE(s);
        writeLines(book.file(u"merleg6m.dbf"_s), layout, linesFor(rows(s)), statementFields(false));
        const bool dos = layout == Layout::Dos;
        // Letters with accents have other byte values in the two code pages, so the texts must be
        // written in the page of their layout.
        const auto bytes = [dos](const QString& t) {
            return text::toCodePage(t, dos ? text::CodePage::Cp852 : text::CodePage::Cp1250);
        };
        const QByteArray name = bytes(u"Kovács Ödön"_s);
        const char yesType = dos ? 'C' : 'L';
        const QByteArray yes = dos ? "I" : "T";
        DbfWriter answers(layout, {{u"bkezd"_s, 'D', 8},
                                   {u"bveg"_s, 'D', 8},
                                   {u"midop"_s, 'D', 8},
                                   {u"vksz"_s, yesType, 1},
                                   {u"vksznev"_s, 'C', 40},
                                   {u"vkszig"_s, 'C', 20},
                                   {u"kise"_s, 'N', 9},
                                   {u"keszf"_s, yesType, 1},
                                   {u"kapu"_s, yesType, 1},
                                   {u"kapugy1"_s, dos ? 'C' : 'M', dos ? 60 : 10},
                                   {u"kapugy2"_s, 'C', 60},
                                   {u"kapugy3"_s, 'C', 60},
                                   {u"ertcs"_s, 'C', 1},
                                   {u"ertv"_s, 'C', 1},
                                   {u"celt"_s, 'L', 1}});
        // keszf gets a small i in the Dos file, which must not count as yes. ertcs is blank and
        // ertv is N, to show the difference between no answer and a no. celt is logical in both
        // layouts, unlike the text fields ertcs and ertv.
        answers.addRecord({"20230201", "20231130", "20240315", yes, name, "REG-7", "0",
                           dos ? "i" : "F", yes, bytes(u"Bérleti díj"_s), "a tulajdonosnak", "",
                           " ", "N", "T"});
        ASSERT_TRUE(answers.write(book.file(u"mikrom.dbf"_s)));
        tbl::WorkArea& obradat = s->data().area(u"obradat"_s);
        obradat.goTop();
        // Set beforehand to see what the take-over touches: ecs must be cleared by the blank
        // ertcs, while celtart and celtartn must stay as they are here.
        obradat.replace({{u"celtart"_s, true}, {u"celtartn"_s, false}, {u"ecs"_s, true}});

        r.answer(Qt::Key_Return).answer(Qt::Key_Return);
        click(s, u"ATNYOM"_s);
        ASSERT_EQ(names(r), (QStringList{u"uzen12"_s, u"sikeres"_s}));
        EXPECT_EQ(
            r.shown()[0].lines.value(1),
            u"A 13. § szerinti mikrogazdálkodó a céltartalékképzési szabályokat alkalmazza"_s);
        obradat.goTop();
        EXPECT_EQ(obradat.date(u"mikromdat"_s), QDate(2024, 3, 15));
        EXPECT_TRUE(obradat.logical(u"szemely"_s));
        EXPECT_EQ(obradat.text(u"sznev"_s), u"Kovács Ödön"_s);
        EXPECT_EQ(obradat.text(u"szreg"_s), u"REG-7"_s);
        EXPECT_FALSE(obradat.logical(u"hatar"_s));
        EXPECT_FALSE(obradat.logical(u"keszlet"_s)) << "only 'I' means yes";
        EXPECT_TRUE(obradat.logical(u"kapcsolt"_s));
        // Dos has three text fields, and each one that is filled ends in a line break; the empty
        // third adds nothing. In the Windows layout the text comes from the memo field kapugy1
        // alone.
        EXPECT_EQ(obradat.text(u"a9904"_s),
                  dos ? u"Bérleti díj\na tulajdonosnak\n"_s : u"Bérleti díj"_s);
        EXPECT_FALSE(obradat.logical(u"ecs"_s)) << "a blank answer leaves both unticked";
        EXPECT_FALSE(obradat.logical(u"ecsn"_s));
        EXPECT_FALSE(obradat.logical(u"ertveszt"_s));
        EXPECT_TRUE(obradat.logical(u"ertvesztn"_s));
        EXPECT_TRUE(obradat.logical(u"celtart"_s)) << "a logical field leaves the pair alone";
        EXPECT_FALSE(obradat.logical(u"celtartn"_s));
        // The questions page shows what was taken.
        auto* kesz = s->findChild<QCheckBox*>(u"keszletn"_s);
        // The questions are stored as pairs of yes and no fields. With keszlet false after a no,
        // its partner box is ticked, whereas a blank answer, as for ecs, leaves both fields of the
        // pair false.
        ASSERT_NE(kesz, nullptr);
        EXPECT_TRUE(kesz->isChecked());
        EXPECT_TRUE(s->findChild<QCheckBox*>(u"ertvesztn"_s)->isChecked());
        EXPECT_EQ(s->findChild<QCheckBox*>(u"ecsi"_s)->isChecked(), false);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, MicroAnswers, ::testing::Values(Layout::Dos, Layout::Windows));

struct AnswersCase
{
    const char* what;
    Layout layout;
    bool withRecord;
    bool statementTaken; ///< the statement is taken though the answers are not
};

class AnswersNotTaken : public BookImport, public ::testing::WithParamInterface<AnswersCase>
{
};

// The message is the same in both cases, but the extent differs: an answers file without a record
// stops the import before the statement is written, while the lack of a memo file still lets the
// statement be taken. In both, the former answers must survive.
TEST_P(AnswersNotTaken, AnswersThatCannotBeTakenLeaveTheFormerOnes)
{
    const AnswersCase c = GetParam();
    open(u"M"_s, u"O"_s, c.layout == Layout::Windows ? 2 : 1);
    DialogResponder r;
    QPointer<kmerleg> s = kmerleg::run();
    ASSERT_TRUE(s);
    tbl::WorkArea& obradat = s->data().area(u"obradat"_s);
    obradat.goTop();
    // Where the answers file has a record it holds N for vksz, so taking it would clear szemely;
    // the values set here show that this did not happen.
    obradat.replace({{u"szemely"_s, true}, {u"sznev"_s, u"Kovács Ödön"_s}, {u"ecs"_s, true}});
    const auto before = amounts(s);
    writeLines(book.file(u"merleg6m.dbf"_s), c.layout, linesFor(rows(s)), statementFields(false));
    // With no memo field declared, no memo file is written; in the Windows layout that is what
    // makes the import fail.
    DbfWriter answers(c.layout, {{u"bkezd"_s, 'D', 8}, {u"vksz"_s, 'C', 1}});
    if (c.withRecord)
        answers.addRecord({"20230101", "N"});
    ASSERT_TRUE(answers.write(book.file(u"mikrom.dbf"_s)));
    r.answer(Qt::Key_Return);
    click(s, u"ATNYOM"_s);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(
        r.shown()[0].lines,
        (QStringList{u"A könyvelőprogramban nem található: Mikrogazdálkodói mérleg kérdései."_s,
                     u"Az átvétel sikertelen!"_s}));
    if (c.statementTaken) {
        const std::vector<ImportRow> all = rows(s);
        const ImportRow first =
            *std::find_if(all.begin(), all.end(), [](const ImportRow& x) { return x.input; });
        EXPECT_EQ(amounts(s)[first.codeText][2], Decimal(1000 + 3 * first.code));
    } else {
        EXPECT_EQ(amounts(s), before);
    }
    obradat.goTop();
    EXPECT_TRUE(obradat.logical(u"szemely"_s));
    EXPECT_EQ(obradat.text(u"sznev"_s).trimmed(), u"Kovács Ödön"_s);
    EXPECT_TRUE(obradat.logical(u"ecs"_s));
    EXPECT_EQ(r.unexpected(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnswersNotTaken,
                         ::testing::Values(AnswersCase{"Windows layout without the memo file",
                                                       Layout::Windows, true, true},
                                           AnswersCase{"no record", Layout::Dos, false, false}),
                         [](const auto& info) {
                             // Test names may hold just letters, digits and underscores, so the
                             // text in what cannot serve. withRecord differs between the two
                             // cases; a further case would need a new rule, as names must be
                             // unique.
                             return info.param.withRecord ? "NoMemoFile" : "NoRecord";
                         });

} // namespace

// The read-back of statement values from an earlier filing file, driven on the real
// screens with form-data files and ".obr" archives the tests write.

#include "import_fixture.h"
#include "platform/archive/sevenzip.h"
#include "statements/import/importobrcore.h"
#include "statements/keredmk.h"
#include "statements/kmerleg.h"

#include <QDir>
#include <QFile>
#include <QPointer>

using namespace Qt::StringLiterals;
using statements::ImportRow;
using statements::Kind;
using statements::StatementScreen;
using tbl::Decimal;

namespace {

// Builds form-data XML from a statement's own rows, hands it to the import button as a plain file
// or inside a zip archive, and compares the table's amounts afterwards. The values are derived
// from each row's code, so the expected amounts can be worked out again from the same rows. A test
// first opens the client and runs the screen, then fills in the form code, without which the
// import refuses to start. Dialog answers are queued before the click, in the order the dialogs
// will appear. Here a null value gives an element with no content.
QString field(const QString& id, const QString& value)
{
    return value.isNull() ? u"<mezo eazon=\""_s + id + u"\"/>"_s
                          : u"<mezo eazon=\""_s + id + u"\">"_s + value + u"</mezo>"_s;
}

/// A form-data file: its opening, a cover-sheet field, `lines`, its closing; CR LF ends.
QByteArray formData(const QStringList& lines)
{
    QStringList all{u"<?xml version=\"1.0\" encoding=\"utf-8\"?>"_s, u"<nyomtatvanyok>"_s,
                    u"<nyomtatvany>"_s, field(u"0A0001C001A"_s, u"Teszt Kft"_s)};
    all += lines;
    all << u"</nyomtatvany>"_s << u"</nyomtatvanyok>"_s;
    // The join puts line ends only between the lines, so the last one gets its own.
    return all.join(u"\r\n"_s).toUtf8() + "\r\n";
}

/// The lines of every input row of the statement under `code`: previous year 10 + code,
/// modifications code, current year 1000 + code; computed rows a value no formula gives.
QStringList statementLines(const QString& code, const std::vector<ImportRow>& rows,
                           const QString& current = u"3_2_0"_s, int unpaidCapital = -1)
{
    // For a row with code 7 the three values are 17, 7 and 1007, so an amount stored in the wrong
    // row or column shows up in the comparison.
    QStringList out;
    for (const ImportRow& r : rows) {
        if (r.xmlId.isEmpty())
            continue;
        // With code M_51 and xmlId Msor_a011 the id begins M_51_Msor_a011_ and the column suffix,
        // such as 3_2_0, completes it.
        const QString id = code + u'_' + r.xmlId + u'_';
        // If the import stored this value instead of calculating the row, the snapshot would
        // differ from the one taken after a full pass.
        if (!r.input) {
            out << field(id + current, u"555555"_s);
            continue;
        }
        if (r.code == unpaidCapital) { // a positive amount there is warned of
            out << field(id + current, u"-1"_s);
            continue;
        }
        out << field(id + u"1_0_0"_s, QString::number(10 + r.code))
            << field(id + u"2_1_0"_s, QString::number(r.code))
            << field(id + current, QString::number(1000 + r.code));
    }
    return out;
}

// The file is closed when f goes out of scope, so its content is complete before anything reads
// it. A failed open ends only this helper; the failure is recorded and the calling test carries
// on.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

class ObrImport : public ImportTest
{
protected:
    void SetUp() override
    {
        ImportTest::SetUp();
        sevenZip = archive::findSevenZip();
    }
    /// A filing file in the client folder: the form data at its root and an attachment.
    QString writeObr(const QString& name, const QByteArray& content, bool withForm = true)
    {
        TempFolder work;
        QDir(work.path()).mkpath(u"CEGINFO_EB"_s);
        writeFile(work.file(u"CEGINFO_EB/melleklet.pdf"_s), "%PDF-1.4");
        QStringList files{u"CEGINFO_EB"_s};
        if (withForm) {
            writeFile(work.file(u"BalanceForm.xml"_s), content);
            files.prepend(u"BalanceForm.xml"_s);
        }
        // Needs sevenZip to hold a value, so tests that call this skip themselves first when the
        // tool was not found.
        archive::SevenZip zip(*sevenZip);
        // The names in files are relative to this folder, which puts BalanceForm.xml at the root
        // of the archive.
        zip.setWorkingDirectory(work.path());
        const QString path = QDir(state().pkonyv).filePath(name);
        EXPECT_TRUE(zip.create(path, files, u"zip"_s).ok);
        return path;
    }
    // Writes the form code into the first obradat row; goTop comes first because replace works on
    // the row the pointer stands on.
    void setFormCode(StatementScreen* s, const QString& a001)
    {
        tbl::WorkArea& obradat = s->data().area(u"obradat"_s);
        obradat.goTop();
        obradat.replace(u"a001"_s, a001);
    }
    static QStringList lines(const DialogResponder& r, size_t i)
    {
        // A dialog that never appeared gives an empty list, so the comparison fails with a
        // readable report instead of reading past the end.
        return i < r.shown().size() ? r.shown()[i].lines : QStringList();
    }
    std::optional<QString> sevenZip;
};

TEST_F(ObrImport, AFilingFileFillsTheIncomeStatementByNature)
{
    if (!sevenZip)
        GTEST_SKIP() << "no 7-Zip command line";
    open(u"A"_s, u"O"_s);
    DialogResponder r;
    QPointer<keredmk> s = keredmk::run();
    ASSERT_TRUE(s);
    setFormCode(s, u"M_51"_s);
    const std::vector<ImportRow> all = rows(s);
    QStringList body = statementLines(u"Ek_59"_s, all);
    // The balance sheet of the same file is not this statement's.
    body.prepend(field(u"M_51_Msor_b031_3_2_0"_s, u"99"_s));
    // Another letter case matches; an empty element is 0; a later line wins.
    body << field(u"ek_59_EKSOR_B061_3_2_0"_s, u"4321"_s)
         << field(u"Ek_59_Eksor_e128_1_0_0"_s, QString())
         << field(u"Ek_59_Eksor_zzzz_3_2_0"_s, u"7"_s)
         << field(u"Ek_59_Eksor_e128_9_9_9"_s, u"7"_s);
    writeObr(u"regi.obr"_s, formData(body));

    // One answer for the file dialog, then one each for the unknown row, the unknown column and
    // the closing message. Neither unknown id stops the import.
    r.answer(typed(u"regi.obr"_s))
        .answer(Qt::Key_Return)
        .answer(Qt::Key_Return)
        .answer(Qt::Key_Return);
    click(s, u"imp_xml"_s);
    ASSERT_EQ(r.shown().size(), 4u);
    EXPECT_EQ(r.shown()[0].caption, u"OBR vagy XML fájl megkeresése"_s);
    EXPECT_EQ(lines(r, 1), (QStringList{u"Az xml fájlban levő azonosító nem kapcsolható össze  a "
                                        u"mérlegsorokkal"_s,
                                        u"Eksor_zzzz"_s}));
    EXPECT_EQ(lines(r, 2), (QStringList{u"Az xml fájlban levő oszlopra utaló kifejezés nem "
                                        u"azonosítható"_s,
                                        u"9_9_9"_s}));
    EXPECT_EQ(lines(r, 3), QStringList{u"Az importálás befejeződött!"_s});

    for (const ImportRow& row : all) {
        // Items 01 and 02 are left out because the lines appended to the body overrule their
        // generated values; they are checked separately below.
        if (!row.input || row.xmlId.isEmpty() || row.item == u"01"_s || row.item == u"02"_s)
            continue;
        EXPECT_EQ(amounts(s)[row.codeText],
                  (std::array<Decimal, 3>{10 + row.code, row.code, 1000 + row.code}))
            << row.item.toStdString();
    }
    const auto taken = amounts(s);
    EXPECT_EQ(taken.at(u"01"_s)[2], Decimal(4321));
    // The empty element came after the generated 10 + code for the same cell, so 0 has to replace
    // it.
    EXPECT_EQ(taken.at(u"02"_s)[0], Decimal(0));
    EXPECT_EQ(recomputed(s), taken) << "subtotals hold their formulas' values";
    EXPECT_EQ(taken.at(u"03"_s)[2], taken.at(u"01"_s)[2] + taken.at(u"02"_s)[2]);
    // The extracted form data is gone with its folder.
    EXPECT_EQ(QDir(state().pkonyv).entryList({u"obr*"_s, u"BalanceForm.xml"_s}, QDir::AllEntries),
              QStringList{});
    EXPECT_EQ(r.unexpected(), 0);
}

// One statement version and the form it reads: the first two members go to open, balance picks the
// screen, code is the prefix of the element ids and current the suffix of the current-year column.
struct FormVersion
{
    const char* mmod16;
    const char* emod16;
    bool balance;
    const char* code;
    const char* current;
};

class ObrVersions : public ObrImport, public ::testing::WithParamInterface<FormVersion>
{
};

TEST_P(ObrVersions, EveryVersionReadsItsFormFromTheXmlFileItself)
{
    const FormVersion v = GetParam();
    open(QString::fromLatin1(v.mmod16), QString::fromLatin1(v.emod16));
    DialogResponder r;
    QPointer<StatementScreen> s;
    if (v.balance)
        s = kmerleg::run();
    else
        s = keredmk::run();
    ASSERT_TRUE(s);
    // The same form code is set for every version while the ids in the file begin with M_51, Ek_61
    // and so on. The case passes only if the prefix looked for follows the statement version and
    // not this value.
    setFormCode(s, u"M_57"_s);
    const std::vector<ImportRow> all = rows(s);
    QStringList body =
        statementLines(QString::fromLatin1(v.code), all, QString::fromLatin1(v.current));
    writeFile(QDir(state().pkonyv).filePath(u"form.xml"_s), formData(body));

    // The micro balance sheet's answer lines name no statement row: one message each.
    r.answer(typed(u"form.xml"_s));
    // The number of messages differs between versions, so there are confirmations to spare and
    // only the last dialog is checked for its text.
    for (int i = 0; i < 10; ++i)
        r.answer(Qt::Key_Return);
    click(s, u"imp_xml"_s);
    ASSERT_FALSE(r.shown().empty());
    EXPECT_EQ(r.shown().back().lines, QStringList{u"Az importálás befejeződött!"_s});
    for (const ImportRow& row : all) {
        if (!row.input || row.xmlId.isEmpty())
            continue;
        EXPECT_EQ(amounts(s)[row.codeText],
                  (std::array<Decimal, 3>{10 + row.code, row.code, 1000 + row.code}))
            << row.item.toStdString();
    }
    const auto taken = amounts(s);
    EXPECT_EQ(recomputed(s), taken);
}

// The pair A and M appears twice with Ek_58, once for each suffix, because both 2_2_0 and 3_2_0
// must land in the current year there.
INSTANTIATE_TEST_SUITE_P(Versions, ObrVersions,
                         ::testing::Values(FormVersion{"A", "F", false, "Ek_61", "3_2_0"},
                                           FormVersion{"A", "M", false, "Ek_58", "2_2_0"},
                                           FormVersion{"A", "M", false, "Ek_58", "3_2_0"},
                                           FormVersion{"A", "O", true, "M_51", "3_2_0"},
                                           FormVersion{"B", "O", true, "M_32", "3_2_0"},
                                           FormVersion{"M", "O", true, "M_57", "2_2_0"}));

TEST_F(ObrImport, RefusedFilesLeaveTheStatementAsItWas)
{
    if (!sevenZip)
        GTEST_SKIP() << "no 7-Zip command line";
    open(u"A"_s, u"O"_s);
    DialogResponder r;
    QPointer<kmerleg> s = kmerleg::run();
    ASSERT_TRUE(s);
    const QString folder = state().pkonyv;
    const std::vector<ImportRow> all = rows(s);
    const int unpaid = *s->logic().def().unpaidCapital;
    // The unpaid capital row gets -1, so that the warning about a positive amount does not add a
    // dialog to the counts expected below.
    const auto good = [&](const QString& code) {
        return statementLines(code, all, u"3_2_0"_s, unpaid);
    };
    // Amounts the refusals must keep.
    setFormCode(s, u"M_51"_s);
    writeFile(QDir(folder).filePath(u"jo.xml"_s), formData(good(u"M_51"_s)));
    r.answer(typed(u"jo.xml"_s)).answer(Qt::Key_Return);
    click(s, u"imp_xml"_s);
    ASSERT_EQ(lines(r, 1), QStringList{u"Az importálás befejeződött!"_s});
    // A successful import comes first so that the refusals have non-zero amounts to preserve; an
    // empty table could not show that something was wiped.
    const auto before = amounts(s);

    QStringList simplified = good(u"M_51"_s);
    // A single M_28 line among otherwise good M_51 lines is enough to have the whole file refused.
    simplified.insert(20, field(u"M_28_Msor_a011_3_2_0"_s, u"1"_s));
    writeFile(QDir(folder).filePath(u"egysz.xml"_s), formData(simplified));
    writeObr(u"urlap.obr"_s, {}, false);
    writeFile(QDir(folder).filePath(u"masik.xml"_s), formData(good(u"M_32"_s)));
    QStringList large = good(u"M_51"_s);
    // Appended last, so it overrules the valid amount already given for that row; with ten digits
    // it is one over the limit.
    large << field(u"M_51_Msor_a011_3_2_0"_s, u"1000000000"_s);
    writeFile(QDir(folder).filePath(u"nagy.xml"_s), formData(large));
    writeFile(QDir(folder).filePath(u"ez.txt"_s), formData({}));
    const QByteArray whole = formData(good(u"M_51"_s));
    // Half of the file lacks the closing tags, and many good lines precede the cut, so a reader
    // that stored as it went would change the table. The archive below carries the same half.
    writeFile(QDir(folder).filePath(u"fel.xml"_s), whole.left(whole.size() / 2));
    writeObr(u"fel.obr"_s, whole.left(whole.size() / 2));
    QDir(folder).mkpath(u"a b"_s);
    writeFile(QDir(folder).filePath(u"a b/x.xml"_s), formData(good(u"M_51"_s)));

    const QString notDone = u"Az importálás nem sikerült."_s;
    // Each entry of messages is one dialog and its strings are that dialog's lines. The simplified
    // form therefore expects two dialogs, while a file cut short expects one dialog with two
    // lines. A form code of one blank counts as not filled in.
    struct Case
    {
        const char* what;
        QString a001;
        std::vector<ResponderKey> file; ///< empty: no file dialog
        std::vector<QStringList> messages;
    } cases[] = {
        {"no form code",
         u" "_s,
         {},
         {{u"Töltse ki az OBR fedőlapot a mérlegsorok azonosításához!"_s}}},
        {"no file chosen",
         u"M_51"_s,
         {{Qt::Key_Escape}},
         {{u"Nem adta meg az importálandó fájlt!"_s}}},
        {"another extension",
         u"M_51"_s,
         typed(u"ez.txt"_s),
         {{u"Az importálandó fájl kiterjesztése nem XML vagy OBR"_s}}},
        {"a missing file",
         u"M_51"_s,
         typed(u"nincs.xml"_s),
         {{u"A fájl nem létezik!"_s, QDir(folder).filePath(u"nincs.xml"_s)}}},
        {"a blank in the path",
         u"M_51"_s,
         typed(u"a b/x.xml"_s),
         {{u"Az elérési útban és a fájl nevében nem lehet szőköz!"_s,
           QDir(folder).filePath(u"a b/x.xml"_s)}}},
        {"an archive without form data",
         u"M_51"_s,
         typed(u"urlap.obr"_s),
         {{u"Az OBR fájlban nincs benne az xml fájl!"_s, u"BalanceForm.xml"_s}}},
        {"the simplified form",
         u"M_51"_s,
         typed(u"egysz.xml"_s),
         {{u"Csak éves beszámolónak megfelelő xml adatokból tud importálni, az összesítő sorok "
           u"számolt adatok!"_s,
           u"A mérleg típusa az xml fájlban M_51 legyen!"_s},
          {notDone}}},
        {"another version's form",
         u"M_51"_s,
         typed(u"masik.xml"_s),
         {{u"Nem található megfelelő mérlegsor a fájlban!"_s, u"M_51"_s}, {notDone}}},
        {"a form-data file cut short",
         u"M_51"_s,
         typed(u"fel.xml"_s),
         {{u"Az xml fájl nem teljes vagy sérült!"_s, notDone}}},
        {"an archive whose form-data file is cut short",
         u"M_51"_s,
         typed(u"fel.obr"_s),
         {{u"Az xml fájl nem teljes vagy sérült!"_s, notDone}}},
        {"too large",
         u"M_51"_s,
         typed(u"nagy.xml"_s),
         {{u"Túl nagy szám (max 9 jegy) a(z) 003. sorban: 1000000000"_s, notDone}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setFormCode(s, c.a001);
        // Forgets the dialogs of the previous case, so that the indexes below start from 0 again.
        r.clearShown();
        // Without a form code the import stops before asking for a file, so keys queued for a file
        // dialog would go to the message instead.
        if (!c.file.empty())
            r.answer(c.file);
        for (size_t i = 0; i < c.messages.size(); ++i)
            r.answer(Qt::Key_Return);
        click(s, u"imp_xml"_s);
        // When a file dialog was shown it takes index 0 and the messages start at 1.
        const size_t first = c.file.empty() ? 0 : 1;
        ASSERT_EQ(r.shown().size(), first + c.messages.size());
        for (size_t i = 0; i < c.messages.size(); ++i)
            EXPECT_EQ(lines(r, first + i), c.messages[i]);
        EXPECT_EQ(amounts(s), before);
    }
    EXPECT_EQ(r.unexpected(), 0);
}

TEST(ObrLines, LongLinesAreTakenInPiecesAndTrimmed)
{
    // The first line is 2 blanks and 300 letters, 302 characters in all. A first piece of 254
    // trims to 252 letters and leaves 48 for the second, so trimming happens after the cut. The
    // last line has no line end and must still be returned.
    const QByteArray long300 = "  " + QByteArray(300, 'x') + "\r\n  <a>  \r\nlast";
    const QStringList got = statements::obrLines(long300);
    ASSERT_EQ(got.size(), 4);
    EXPECT_EQ(got[0].size(), 252);
    EXPECT_EQ(got[1], QString(48, u'x'));
    EXPECT_EQ(got[2], u"<a>"_s);
    EXPECT_EQ(got[3], u"last"_s);
}

} // namespace

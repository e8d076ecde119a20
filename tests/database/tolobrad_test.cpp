/*
 * Checks the filling of the two record tables obradat and obradat2 with their starting values, and
 * the making of the folders whose paths are stored in them. The fixture prepares a database and a
 * program folder, tolobrad works on both, and the tests then read the rows back and look at the
 * disk. Its result lists the paths that could not be created and those that were not stored;
 * unusable arguments raise an Error instead. The last tests cover the path helpers alone, without
 * a database.
 */
#include "database/tolobrad.h"

#include "database/schema.h"
#include "platform/table/workarea.h"
#include "tempfolder.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <gtest/gtest.h>
#include <ostream>

using namespace tbl;

// Has to stand outside the unnamed namespace: the test library finds it through the namespace of
// QString, which is the global one. With it, failures show the text in quotes.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Throws for an unknown table instead of handing out a null pointer, so a wrong name fails the
// test with that name in the error.
const TableDef& defOf(const char* table)
{
    const TableDef* def = clientSchema().find(QString::fromLatin1(table));
    if (!def)
        throw Error(Error::Kind::NotFound, QString::fromLatin1(table));
    return *def;
}

// Cuts blanks at the end only, so " - " becomes " -" and keeps its first blank.
QString rightTrimmed(QString s)
{
    while (s.endsWith(u' '))
        s.chop(1);
    return s;
}

/// A program folder with a container holding the two record tables, as the
/// creation leaves them: made from the schema, one-record tables with their row.
class RecordFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The name has a blank and capital letters on purpose, to show that the stored paths keep
        // both.
        program = dir.mkdir(QStringLiteral("Prog Mappa"));
        db = Database::create(dir.file(QStringLiteral("dbEbsz.db")));
        for (const char* table : {"obradat", "obradat2"}) {
            // A copy, because the kind may be changed below and the shared schema must stay as it
            // is.
            TableDef def = defOf(table);
            if (!withRows)
                def.kind = TableKind::Empty;
            db->createTable(def);
        }
    }

    /// Reads the one row of `table`; fails the test when it has not exactly one.
    Record rowOf(const char* table)
    {
        // Opens a session of its own, so the row is read from the database after tolobrad has
        // finished. The session ends with this function; the record goes back to the caller by
        // value.
        DataSession s;
        WorkArea& a = s.use(db, QString::fromLatin1(table));
        EXPECT_EQ(a.count(), 1) << table;
        a.goTop();
        return a.record();
    }

    TempFolder dir;
    QString program;
    std::shared_ptr<Database> db;
    // Read in SetUp, so a derived fixture has to change it in its constructor; later it would have
    // no effect.
    bool withRows = true;
};

TEST_F(RecordFixture, NewRecordHoldsTheDefaults)
{
    const TolobradResult r = tolobrad(db, program, QStringLiteral("001"), 2023);
    EXPECT_TRUE(r.notCreated.isEmpty()) << r.notCreated.join(u' ').toStdString();
    EXPECT_TRUE(r.notStored.isEmpty());

    const QString none = QStringLiteral(" - ");
    const QString hungary = QStringLiteral("Magyarország");
    const QString hungarian = QStringLiteral("magyar");
    const std::pair<const char*, Value> defaults[] = {
        {"a070", hungary},
        {"l1401", 1},
        {"a1401", "önállóan"},
        {"l140200", 1},
        {"a140200", "Magyarországi"},
        {"a140205", hungary},
        {"l18", 1},
        {"a18", "Vállalkozás"},
        {"l19", 1},
        {"a19", "Általános üzleti évet záró"},
        {"a25", "HUF"},
        {"l26", 3},
        {"a26", "ezer"},
        {"l30", 2},
        {"a30", "Az Sztv. szerinti összehasonlíthatóság biztosított. (kitöltést végző által "
                "rögzített adatok)"},
        {"l31", 2},
        {"a31", "Nem"},
        {"a3201", hungarian},
        {"a3202", hungarian},
        {"a3301", hungarian},
        {"a3311", hungarian},
        {"a3321", hungarian},
        {"a3331", hungarian},
        {"l3401", 1},
        {"a3401", "Cégkapu"},
        {"l35101", 1},
        {"a35101", none},
        {"a370", "kettős könyvvitelt vezető"},
        {"l37101", 1},
        {"a37101", none},
        {"l381", 2},
        {"a381", "Nem"},
        {"a382", true},
        {"a3901", true},
        {"l383101", 1},
        {"a383101", none},
        {"l3822", 1},
        {"a3822", none},
        {"a4001", hungary},
        {"a4101", hungary},
        {"a4004", true},
        {"a4104", true},
        {"e3301", program + "OBR_FELTOLT/SEGED/00123/CEGINFO_EB/"},
        {"e3302", program + "OBR_FELTOLT/OBR_FAJLOK_2023/"},
        {"exphely", program + "BESZAMOLO/00123/"},
        {"ecsn", true},
        {"ertvesztn", true},
        {"celtartn", true},
    };

    const Record rec = rowOf("obradat");
    // The fixed count makes a new field noticed here, where its starting value has to be
    // considered too.
    EXPECT_EQ(rec.def().fields.size(), 228);
    // Collects the fields checked by value, so that the loop after this one can demand a blank
    // value from all the rest.
    QSet<QString> named;
    for (const auto& [name, expected] : defaults) {
        const QString field = QString::fromUtf8(name);
        named.insert(field);
        // Text is compared without trailing blanks on either side, so " - " and " -" count as
        // equal; other types must match exactly.
        const Value v = rec.value(field);
        if (expected.isText())
            EXPECT_EQ(rightTrimmed(v.toString()), rightTrimmed(expected.toString())) << name;
        else
            EXPECT_EQ(v, expected) << name;
    }
    // Everything else starts blank, zero, false or as an empty date; the print
    // date a28 among them, until the cover sheet stores the acceptance date.
    for (const FieldDef& f : rec.def().fields) {
        if (named.contains(f.name))
            continue;
        const Value v = rec.value(f.name);
        // Starts as false, so a field whose type has no case below fails instead of passing
        // unseen.
        bool blank = false;
        switch (f.type) {
        case FieldType::Text:
        case FieldType::Memo:
            blank = v.toString().isEmpty();
            break;
        case FieldType::Number:
            blank = v.toDecimal() == Decimal(0);
            break;
        case FieldType::Date:
            blank = v.toDate().isNull();
            break;
        case FieldType::Logical:
            blank = !v.toBool();
            break;
        }
        EXPECT_TRUE(blank) << f.name.toStdString();
    }
    EXPECT_TRUE(rec.value("a28").toDate().isNull());

    // Signatories 2 to 10: the kind number 1, but no kind text.
    const Record rec2 = rowOf("obradat2");
    // The number is padded to two digits: 3 gives 1403 and the fields l140300, a140300 and
    // a140305, while 11 gives l141100.
    for (int nn = 3; nn <= 11; ++nn) {
        const QString p = QStringLiteral("14%1").arg(nn, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(rec2.value("l" + p + "00"), Value(1)) << nn;
        EXPECT_TRUE(rec2.value("a" + p + "00").toString().isEmpty()) << nn;
        EXPECT_TRUE(rec2.value("a" + p + "05").toString().isEmpty()) << nn;
    }
}

TEST_F(RecordFixture, FoldersAreMadeUnderTheProgramFolderAndStoredAsTheyAre)
{
    const TolobradResult r = tolobrad(db, program, QStringLiteral("001"), 2023);
    ASSERT_TRUE(r.notCreated.isEmpty());
    const Record rec = rowOf("obradat");
    // The paths are taken from the stored record, not built again here, so the test proves that
    // what was stored is what exists on disk.
    for (const char* field : {"e3301", "e3302", "exphely"}) {
        const QString path = rec.value(field).toString();
        EXPECT_TRUE(path.startsWith(program)) << field; // "Prog Mappa" keeps its case
        EXPECT_TRUE(path.endsWith(u'/')) << field;
        EXPECT_TRUE(QFileInfo(path).isDir()) << field << " " << path.toStdString();
    }
    for (const char* folder : {"OBR_FELTOLT", "OBR_FELTOLT/SEGED", "OBR_FELTOLT/SEGED/00123",
                               "OBR_FELTOLT/SEGED/00123/CEGINFO_EB", "OBR_FELTOLT/OBR_FAJLOK_2023",
                               "BESZAMOLO", "BESZAMOLO/00123"})
        EXPECT_TRUE(QFileInfo(program + folder).isDir()) << folder;
    const QString upload = rec.value("e3301").toString();
    EXPECT_TRUE(isUploadFolder(upload));
    EXPECT_EQ(uploadParentFolder(upload), program + "OBR_FELTOLT/SEGED/00123/");
}

TEST_F(RecordFixture, ExistingFoldersAndTheirFilesAreLeftAlone)
{
    // The data were deleted and are made again: the folders are still there.
    ASSERT_TRUE(QDir().mkpath(program + "BESZAMOLO/00123"));
    ASSERT_TRUE(QDir().mkpath(program + "OBR_FELTOLT/SEGED/00123/CEGINFO_EB"));
    const QString kept[] = {program + "BESZAMOLO/00123/merleg.pdf",
                            program + "OBR_FELTOLT/SEGED/00123/CEGINFO_EB/logo.jpg"};
    // One file in each of two folders that tolobrad wants to make. Their content is read again
    // afterwards, which would show a folder that was emptied or made anew.
    for (const QString& path : kept) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("data");
    }
    const TolobradResult r = tolobrad(db, program, QStringLiteral("001"), 2023);
    EXPECT_TRUE(r.notCreated.isEmpty());
    for (const QString& path : kept) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_EQ(f.readAll(), "data");
    }
    EXPECT_EQ(rowOf("obradat").value("exphely").toString(), program + "BESZAMOLO/00123/");
}

TEST_F(RecordFixture, AFolderThatCannotBeMadeDoesNotStopTheRecord)
{
    // A file where the filing folder should be: nothing can be made beneath it.
    {
        // The inner block closes the file before tolobrad runs. It stays on disk under the name
        // that the folder needs.
        QFile f(program + "OBR_FELTOLT");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const TolobradResult r = tolobrad(db, program, QStringLiteral("001"), 2023);
    // Both paths below the blocked name are reported, while BESZAMOLO lies on another branch and
    // is still made. The record keeps even the paths that could not be created.
    EXPECT_EQ(r.notCreated, QStringList({program + "OBR_FELTOLT/SEGED/00123/CEGINFO_EB/",
                                         program + "OBR_FELTOLT/OBR_FAJLOK_2023/"}));
    EXPECT_TRUE(QFileInfo(program + "BESZAMOLO/00123").isDir());
    const Record rec = rowOf("obradat");
    EXPECT_EQ(rec.value("e3301").toString(), program + "OBR_FELTOLT/SEGED/00123/CEGINFO_EB/");
    EXPECT_EQ(rec.value("e3302").toString(), program + "OBR_FELTOLT/OBR_FAJLOK_2023/");
}

TEST_F(RecordFixture, APathTooLongForItsFieldIsNotStoredCut)
{
    // A program folder of 218 characters: the upload folder (+35) is over 250,
    // the ".obr" folder (+28) fits, the export folder (+16) is over 200.
    const int length = 218 - int(dir.path().size()) - 1;
    if (length < 1)
        GTEST_SKIP() << "the temporary folder's path is too long";
    const QString longProgram = dir.mkdir(QString(length, u'p'));
    // The sums depend on this exact length: 218 + 35 is 253, 218 + 28 is 246 and 218 + 16 is 234.
    ASSERT_EQ(longProgram.size(), 218);
    const TolobradResult r = tolobrad(db, longProgram, QStringLiteral("001"), 2023);
    const ObrFolders f = obrFolders(longProgram, QStringLiteral("001"), 2023);
    EXPECT_EQ(r.notStored, QStringList({f.e3301, f.exphely}));
    const Record rec = rowOf("obradat");
    // The field stays empty; a cut path would look valid but name another folder.
    EXPECT_TRUE(rec.value("e3301").toString().isEmpty());
    EXPECT_EQ(rec.value("e3302").toString(), f.e3302);
    EXPECT_TRUE(rec.value("exphely").toString().isEmpty());
    EXPECT_TRUE(QFileInfo(f.e3301).isDir()); // the folders are made all the same
}

class EmptyRecordFixture : public RecordFixture
{
protected:
    // The constructor runs before SetUp, which then creates both tables with kind Empty and so
    // without a row.
    EmptyRecordFixture() { withRows = false; }
};

TEST_F(EmptyRecordFixture, TablesWithoutTheirRowGetIt)
{
    // rowOf demands exactly one row, so this covers both a row that is not added and one that is
    // added twice.
    tolobrad(db, program, QStringLiteral("002"), 2019);
    EXPECT_EQ(rowOf("obradat").value("e3302").toString(), program + "OBR_FELTOLT/OBR_FAJLOK_2019/");
    EXPECT_EQ(rowOf("obradat").value("a070").toString(), "Magyarország");
    EXPECT_EQ(rowOf("obradat2").value("l141100"), Value(1));
}

TEST_F(RecordFixture, UnsafeInputChangesNothing)
{
    // Each case has one bad argument: a relative or empty program folder, a client code with a
    // path in it, with a blank or empty, and a year of two digits.
    const std::tuple<QString, QString, int> cases[] = {
        {QStringLiteral("relative/"), QStringLiteral("001"), 2023},
        {QString(), QStringLiteral("001"), 2023},
        {program, QStringLiteral("../x"), 2023},
        {program, QStringLiteral("0 1"), 2023},
        {program, QString(), 2023},
        {program, QStringLiteral("001"), 23},
    };
    for (const auto& [folder, code, year] : cases) {
        // A call that returns is a failure too, so it is reported right after tolobrad; otherwise
        // a missing exception would pass unnoticed.
        try {
            tolobrad(db, folder, code, year);
            ADD_FAILURE() << folder.toStdString() << " " << code.toStdString() << " " << year;
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), Error::Kind::Invalid) << e.what();
        }
    }
    // Looked at once after all cases: neither the row nor the program folder may show a trace, so
    // the arguments must be checked before the first folder is made.
    EXPECT_TRUE(rowOf("obradat").value("e3301").toString().isEmpty());
    EXPECT_TRUE(QDir(program).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST(ObrFolders, ClientsAndYears)
{
    const QString prog = QStringLiteral("/opt/Beszamolo/");
    // The folder name joins the client code and the last two digits of the year: 001 and 2023 give
    // 00123. For 2009 the zero is kept, which gives 00109.
    const ObrFolders a23 = obrFolders(prog, "001", 2023);
    const ObrFolders b23 = obrFolders(prog, "002", 2023);
    const ObrFolders a24 = obrFolders(prog, "001", 2024);
    EXPECT_EQ(a23.e3301, "/opt/Beszamolo/OBR_FELTOLT/SEGED/00123/CEGINFO_EB/");
    EXPECT_EQ(a23.e3302, "/opt/Beszamolo/OBR_FELTOLT/OBR_FAJLOK_2023/");
    EXPECT_EQ(a23.exphely, "/opt/Beszamolo/BESZAMOLO/00123/");
    // One ".obr" folder for all clients of a year; each client/year its own others.
    EXPECT_EQ(a23.e3302, b23.e3302);
    EXPECT_NE(a23.e3301, b23.e3301);
    EXPECT_NE(a23.e3301, a24.e3301);
    EXPECT_NE(a23.exphely, a24.exphely);
    EXPECT_EQ(obrFolders(prog, "001", 2009).exphely, "/opt/Beszamolo/BESZAMOLO/00109/");
    // The program folder may come without its closing '/'.
    EXPECT_EQ(obrFolders("/opt/Beszamolo", "001", 2023).e3302, a23.e3302);
}

TEST(ObrFolders, UploadFolderIsKnownByItsLastName)
{
    // Only the last name in the path counts, and it must match as a whole. Case, blanks around the
    // path and repeated closing slashes make no difference; a longer name such as XCEGINFO_EB does
    // not match.
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"/p/OBR_FELTOLT/SEGED/00123/CEGINFO_EB/", true, "/p/OBR_FELTOLT/SEGED/00123/"},
        {"/p/Masik/ceginfo_eb", true, "/p/Masik/"},
        {"/p/X/CeginFo_Eb//", true, "/p/X/"},
        {"  /p/X/CEGINFO_EB/  ", true, "/p/X/"},
        {"/p/XCEGINFO_EB/", false, ""},
        {"/p/CEGINFO_EB/x/", false, ""},
        {"/p/CEGINFO_EB_2/", false, ""},
        {"CEGINFO_EB/", true, ""}, // no parent to write the form into
        {"", false, ""},
        {"/", false, ""},
    };
    for (const auto& [folder, upload, parent] : cases) {
        EXPECT_EQ(isUploadFolder(QString::fromUtf8(folder)), upload) << folder;
        // The parent is empty when the folder is no upload folder, but also when the path has
        // nothing above it, so an empty result alone does not tell the two apart.
        EXPECT_EQ(uploadParentFolder(QString::fromUtf8(folder)), QString::fromUtf8(parent))
            << folder;
    }
}

} // namespace

// The form-data file BalanceForm.xml and the ".obr" filing file, written from a created
// client in several configurations and compared byte for byte with the files under
// golden/ (BSZ_UPDATE_GOLDEN=1 rewrites them); the statement import reads them back.

#include "filing/obr_keszcore.h"
#include "filing/obrtext.h"
#include "filing/xml_keszitlogic.h"
#include "leftovers.h"
#include "obrfile_fixture.h"
#include "platform/archive/sevenzip.h"
#include "platform/forms/dialogresponder.h"
#include "shell/menu.h"
#include "statements/import/importcore.h"
#include "statements/import/importobrcore.h"
#include "statements/statementcore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <iostream>

using namespace Qt::StringLiterals;
using filing::CoverRecord;

namespace {

// A file that cannot be opened reads as empty, the same as an empty file, so a caller that needs
// content has to check for it.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// The file passes the XML reader's check, and holds one element a line, each line ended
/// by CR LF, as the statement import reads it.
void expectWellFormed(const QString& path)
{
    // The outside check runs only where xmllint is installed; the checks on line ends and elements
    // below run everywhere.
    const QString xmllint = QStandardPaths::findExecutable(u"xmllint"_s);
    if (!xmllint.isEmpty()) {
        QProcess p;
        p.start(xmllint, {u"--noout"_s, path});
        // An ASSERT in a helper leaves only the helper: the test that called it goes on with its
        // next line.
        ASSERT_TRUE(p.waitForFinished());
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    const QByteArray bytes = readAll(path);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Equal counts on both lines mean that no LF and no CR stands outside a CR LF pair.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n"));
    // The text ends with CR LF, so split yields one empty piece after the last line. It is
    // removed, or it would fail the pattern below.
    QStringList lines = QString::fromUtf8(bytes).split(u"\r\n"_s);
    lines.removeLast();
    // Four shapes pass: the XML declaration, a lone tag such as <mezo eazon="SenderFirmType"/>, a
    // mezo with its value, and a plain element whose closing tag repeats its name (\2). A value
    // broken over two lines fails, since neither half has both tags.
    static const QRegularExpression element(
        uR"(^(<\?xml [^<>]*\?>|<[^<>]*>|<mezo eazon="[^<>"]*">[^<>]*</mezo>|<(\w+)>[^<>]*</\2>)$)"_s);
    for (const QString& l : std::as_const(lines))
        EXPECT_TRUE(element.match(l).hasMatch()) << l.toStdString();
}

TEST(FilingText, TextsAreEscapedOnceAndEncodedAsUtf8)
{
    // The bytes are spelled out, so the encoder is not tested against itself: ő is c5 91, which
    // makes Győr the five bytes 47 79 c5 91 72. Blanks at the ends are trimmed, and a text of
    // blanks alone becomes empty.
    const std::pair<QString, QByteArray> cases[] = {
        {u"Győr"_s, QByteArray::fromHex("4779c59172")},
        {u"  Árvíztűrő tükörfúrógép  "_s,
         QByteArray::fromHex("c3817276c3ad7a74c5b172c5912074c3bc6bc3b67266c3ba72c3b367c3a970")},
        {u"A & B <C> \"D\" 'E'"_s, "A &amp; B &lt;C&gt; &quot;D&quot; &apos;E&apos;"},
        {u"&amp;"_s, "&amp;amp;"}, // an entity typed as text stays text
        {u"   "_s, ""},
        {u"1 – 2"_s, QByteArray("1 ") + QByteArray::fromHex("e28093") + " 2"},
        {u"1 — 2"_s, QByteArray("1 ") + QByteArray::fromHex("e28094") + " 2"},
        {u"§ ß Ä ä"_s, QByteArray::fromHex("c2a720c39f20c38420c3a4")},
        {u"Łódź"_s, "\xc5\x81\xc3\xb3\x64\xc5\xba"}, // beyond the Hungarian letters as well
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(filing::utf8kod(in), out) << in.toStdString();
    // Blanks at the ends go, and each inner blank becomes its own underscore: two blanks give two
    // underscores, not one.
    EXPECT_EQ(filing::szokozcs(u" Minta Kft "_s), u"Minta_Kft"_s);
    EXPECT_EQ(filing::szokozcs(u"Minta  Kft"_s), u"Minta__Kft"_s);
}

TEST(ObrName, CompanyYearVersionDateAndTime)
{
    // The name carries hours and minutes only, and 14:05:59 gives 1405: the seconds are cut, not
    // rounded up.
    const QDateTime at(QDate(2024, 5, 30), QTime(14, 5, 59));
    // One closing dot is dropped, so "Bt.." keeps a single dot. Quotes and angle brackets vanish,
    // while a slash becomes an underscore: "../A/B Kft" loses its leading dots and turns into
    // "_A_B_Kft".
    const std::pair<QString, QString> cases[] = {
        {u"Minta Kft."_s, u"Minta_Kft_2023_v114_20240530_1405.obr"_s},
        {u"  Győri Ász Bt.. "_s, u"Győri_Ász_Bt._2023_v114_20240530_1405.obr"_s},
        {u"\"Kis<>\" Kft"_s, u"Kis_Kft_2023_v114_20240530_1405.obr"_s},
        {u"../A/B Kft"_s, u"_A_B_Kft_2023_v114_20240530_1405.obr"_s}, // never another folder
    };
    for (const auto& [company, name] : cases)
        EXPECT_EQ(filing::obrFileName(company, 2023, u"v114"_s, at), name) << company.toStdString();
}

TEST(XmlFolder, TheUploadFoldersParentOrTheDefault)
{
    const QString def = u"/p/OBR_FELTOLT/SEGED/00123/CEGINFO_EB/"_s;
    // The upload folder counts only if its last part is exactly CEGINFO_EB, in either case and
    // with or without the closing slash. "/x/yCEGINFO_EB/" merely ends in those letters, so it
    // falls back to the default's parent with defaulted set. The folder returned ends in a slash
    // in each case.
    const struct
    {
        QString e3301, folder;
        bool defaulted;
    } cases[] = {
        {u"/x/y/CEGINFO_EB/"_s, u"/x/y/"_s, false},
        {u"/x/y/ceginfo_eb"_s, u"/x/y/"_s, false},
        {u"/x/y/MASIK/"_s, u"/p/OBR_FELTOLT/SEGED/00123/"_s, true},
        {u"/x/yCEGINFO_EB/"_s, u"/p/OBR_FELTOLT/SEGED/00123/"_s, true},
        {u""_s, u"/p/OBR_FELTOLT/SEGED/00123/"_s, true},
    };
    for (const auto& c : cases) {
        const filing::XmlFolder f = filing::xmlFolder(c.e3301, def);
        EXPECT_EQ(f.folder, c.folder) << c.e3301.toStdString();
        EXPECT_EQ(f.defaulted, c.defaulted) << c.e3301.toStdString();
    }
}

/// One configuration of the cover sheet and its statements.
struct Config
{
    // Names the golden file and, through the suite's name generator, the test itself, so it has to
    // be unique and made of letters, digits and underscores.
    const char* name;
    // These go unchanged into the cover fields of the same names, except signatories, which is
    // stored in l1401 and also sets how many signatories are filled in. An l31 of 2 is the answer
    // "Nem" to question 31.
    int l20, l21, l22, l23, l31, l17, signatories;
    const char* a001;
    const char* a002;
    bool attachments;
};

// Shared by the TEST_P test and by TEST_F tests. GetParam is valid only in the former, so fill
// takes its Config as an argument and the latter pass one of their own.
class BalanceForm : public ObrFileTest, public ::testing::WithParamInterface<Config>
{
protected:
    void SetUp() override
    {
        ObrFileTest::SetUp();
        db = session.openDatabase(clientDatabasePath(state().pkonyv), tbl::OpenMode::Shared);
        obradat = &session.use(db, u"obradat"_s);
        obradat2 = &session.use(db, u"obradat2"_s);
        obr = &session.use(db, u"obr"_s);
        obradat->goTop();
        obradat2->goTop();
        record = std::make_unique<CoverRecord>(*obradat, *obradat2);
        // The last part is CEGINFO_EB, so the form is written to the parent folder, where xmlPath
        // looks for it. The same path goes into e3301 and to xml_keszit.
        upload = program() + u"/OBR_FELTOLT/SEGED/00123/CEGINFO_EB/"_s;
    }

    /// The cover sheet of `c` and amounts that differ row by row: previous year 10 + n,
    /// modification n - 3, current year -n; every fifth row zero throughout.
    void fill(const Config& c)
    {
        CoverRecord& r = *record;
        r.set(u"l20"_s, c.l20);
        r.set(u"l21"_s, c.l21);
        r.set(u"l22"_s, c.l22);
        r.set(u"l23"_s, c.l23);
        r.set(u"l31"_s, c.l31);
        r.set(u"l17"_s, c.l17);
        r.set(u"a001"_s, QString::fromLatin1(c.a001));
        r.set(u"a002"_s, QString::fromLatin1(c.a002));
        r.set(u"e3301"_s, upload);
        // The name holds characters that XML must escape and a letter outside Latin-1, so each
        // golden file covers escaping and encoding too.
        r.set(u"a030"_s, u"Minta & Társa <Kft.> \"Ő\""_s);
        r.set(u"a010"_s, u"12345676-1-12"_s);
        r.set(u"a072"_s, u"Győr"_s);
        r.set(u"a15"_s, QDate(2023, 1, 1));
        r.set(u"a16"_s, QDate(2023, 12, 31));
        r.set(u"a3901"_s, true);
        r.set(u"l35101"_s, 1);
        r.set(u"a35101"_s, u"-"_s);
        r.set(u"l1401"_s, c.signatories);
        // Signatories are numbered from 1 here but from 0 in the form: number 3, "Ödön 3", is
        // filed under SignatoryPersons_2.
        for (int ki = 1; ki <= c.signatories; ++ki) {
            const QString p = filing::signatoryPrefix(ki);
            r.set(p + u"02"_s, u"Vezető"_s);
            r.set(p + u"03"_s, u"Ödön %1"_s.arg(ki));
        }
        if (c.attachments) {
            QDir().mkpath(upload);
            // For code 330 this sets a3303 to true, a3302 to "m330.pdf" and a3304 to "8", and puts
            // a real file of that name in the upload folder for the archive test to pack.
            for (const char* a : {"330", "331", "332", "333", "334"}) {
                const QString code = QString::fromLatin1(a);
                const QString file = code == u"334"_s ? u"logo.png"_s : u"m"_s + code + u".pdf"_s;
                r.set(u"a"_s + code + u"3"_s, true);
                r.set(u"a"_s + code + u"2"_s, file);
                r.set(u"a"_s + code + u"4"_s, u"8"_s);
                writeAll(upload + file, "%PDF-1.4");
            }
        }
        for (const char* t : {"merlega", "merlegb", "merlegm", "eredmkf", "eredmko", "eredmkm"}) {
            tbl::WorkArea& a = session.use(db, QString::fromLatin1(t), u"fill"_s);
            int n = 0;
            a.scan([&](tbl::WorkArea& row) {
                ++n;
                // Row 1 gets 11, -2 and -1, row 3 gets 13, 0 and -3, and row 5 gets zeros. Outside
                // the zero rows the three values of a row always differ, so columns swapped on the
                // way show up.
                const bool zero = n % 5 == 0;
                row.replace({{u"elozo"_s, zero ? 0 : 10 + n},
                             {u"mod"_s, zero ? 0 : n - 3},
                             {u"targyev"_s, zero ? 0 : -n}});
                return true;
            });
            // Closed before the loop takes the alias "fill" for the next table, and before the
            // form is written from these tables.
            session.close(u"fill"_s);
        }
    }

    filing::XmlRun write()
    {
        return filing::xml_keszit(session, db, *record, *obr, upload, u"1.14"_s);
    }

    QString xmlPath() const { return program() + u"/OBR_FELTOLT/SEGED/00123/BalanceForm.xml"_s; }

    /// The statement import reads `lines` back with the amounts of the annual report's
    /// balance sheet A and income statement by nature.
    void expectReadBack(const QStringList& lines)
    {
        // Fits only a form filed from these two tables, so the callers fill with l20 to l23 set to
        // 1, 1, 1, 2. After another choice of statements the comparison would be with tables that
        // were not filed.
        const std::pair<statements::Kind, QString> kinds[] = {
            {statements::Kind::BalanceA, u"merlega"_s}, {statements::Kind::IncomeO, u"eredmko"_s}};
        for (const auto& [kind, table] : kinds) {
            tbl::WorkArea& a = session.use(db, table, u"back"_s);
            const std::vector<statements::ImportRow> rows =
                statements::importRows(statements::statementDef(kind), a);
            const statements::ObrRead read = statements::readObrLines(kind, lines, rows);
            ASSERT_EQ(read.outcome, statements::ObrRead::Outcome::Ok) << table.toStdString();
            EXPECT_TRUE(read.notes.empty()) << table.toStdString();
            const filing::Statement s = kind == statements::Kind::BalanceA
                                            ? filing::Statement::Balance
                                            : filing::Statement::Income;
            // readStatement has to run in the filing order: its rows are compared with the
            // import's rows by position, not by code.
            a.setOrder(filing::statementOrder(s));
            const std::vector<filing::StatementRow> source = filing::readStatement(a, s);
            int checked = 0;
            for (size_t i = 0; i < rows.size(); ++i) {
                // Rows that take no input or have no element in the form are passed over, but i
                // still counts them, which keeps rows[i] and source[i] on the same row.
                if (!rows[i].input || rows[i].xmlId.isEmpty())
                    continue;
                const statements::ImportAmounts got = read.plan.amounts.at(rows[i].code);
                // An amount the import did not find turns into -999 and fails the comparison,
                // instead of passing as a zero. The amounts are in the order previous year,
                // modification, current year.
                EXPECT_EQ(got[0].value_or(-999), tbl::Decimal(source[i].elozo))
                    << rows[i].xmlId.toStdString();
                EXPECT_EQ(got[1].value_or(-999), tbl::Decimal(source[i].mod))
                    << rows[i].xmlId.toStdString();
                EXPECT_EQ(got[2].value_or(-999), tbl::Decimal(source[i].targyev))
                    << rows[i].xmlId.toStdString();
                ++checked;
            }
            // Without this a table whose rows were all passed over would succeed with nothing
            // compared.
            EXPECT_GT(checked, 20) << table.toStdString();
            session.close(u"back"_s);
        }
    }

    // Declared first and so destroyed last: the record built over the work areas goes before the
    // session that opened them. The raw pointers below own nothing.
    tbl::DataSession session;
    std::shared_ptr<tbl::Database> db;
    tbl::WorkArea* obradat = nullptr;
    tbl::WorkArea* obradat2 = nullptr;
    tbl::WorkArea* obr = nullptr;
    std::unique_ptr<CoverRecord> record;
    QString upload;
};

TEST_P(BalanceForm, MatchesItsGoldenFileAndIsWellFormed)
{
    const Config c = GetParam();
    fill(c);
    DialogResponder r;
    // Queued before write, which asks while it runs: one answer for the balance sheet and one for
    // the income statement. How many are used is not checked, because l31 differs between the
    // configurations.
    r.answer(Qt::Key_I).answer(Qt::Key_I); // the questions on modifications: "Igen"
    const filing::XmlRun run = write();
    ASSERT_TRUE(run.ok);
    const QByteArray bytes = readAll(xmlPath());
    ASSERT_FALSE(bytes.isEmpty());
    // These three bytes would be a UTF-8 byte order mark; the file has to start with the XML
    // declaration itself.
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.endsWith("</nyomtatvanyok>\r\n"));
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));

    const QString golden = QStringLiteral(GOLDEN_DIR "/") + QString::fromLatin1(c.name) + u".xml"_s;
    // With the variable set, the golden file is rewritten first and the comparison below then
    // holds by itself. Such a run says nothing about the content; the changed golden files have to
    // be read by a person.
    if (qEnvironmentVariableIsSet("BSZ_UPDATE_GOLDEN"))
        writeAll(golden, bytes);
    // A golden file that does not exist reads as empty and fails here, since bytes was found not
    // to be empty.
    EXPECT_EQ(bytes, readAll(golden)) << "differs from " << golden.toStdString();

    expectWellFormed(xmlPath());
}

// The last configuration has l22 at 0 together with l21 at 2 and is filed, while the test below
// shows 0 refused when l21 is 1. Ten signatories in the second take signatoryPrefix to a two-digit
// number.
INSTANTIATE_TEST_SUITE_P(
    Configurations, BalanceForm,
    ::testing::Values(Config{"annual_a_nature", 1, 1, 1, 2, 2, 1, 1, "M_51", "Ek_59", false},
                      Config{"annual_b_function_mod", 1, 1, 2, 1, 1, 1, 10, "M_32", "Ek_61", true},
                      Config{"simplified_a_function_mod", 2, 1, 1, 1, 1, 1, 3, "M_28", "Ek_41",
                             false},
                      Config{"simplified_micro", 2, 2, 0, 3, 2, 2, 1, "M_57", "Ek_58", true}),
    [](const ::testing::TestParamInfo<Config>& i) { return std::string(i.param.name); });

TEST_F(BalanceForm, TheLinesTheImportCutsAndTheRulesOfEmptyElements)
{
    // With l31 at 2 and modifications in the tables, each write asks about both statements. The
    // name "x" is not used, as no golden file is read here.
    fill({"x", 2, 1, 1, 2, 2, 1, 3, "M_28", "Ek_38", false});
    {
        // Each run has a responder in a scope of its own, so shown() holds the dialogs of that run
        // alone.
        DialogResponder yes; // modifications left out: go on
        yes.answer(Qt::Key_I).answer(Qt::Key_I);
        ASSERT_TRUE(write().ok);
        // Each statement's modifications are named in its own words, in filing order.
        const QString asked[] = {
            u"A mérleg módosító oszlopában van adat, de a fedőlap 5.oldal 31.kérdésénél "
            u"\"Nem\" szerepel!"_s,
            u"Az eredménykimutatás módosító oszlopában van adat, de a fedőlap 5.oldal "
            u"31.kérdésénél \"Nem\" szerepel!"_s};
        ASSERT_EQ(yes.shown().size(), std::size(asked));
        for (size_t i = 0; i < std::size(asked); ++i)
            EXPECT_EQ(yes.shown()[i].lines.at(0), asked[i]) << i;
    }
    const QString text = QString::fromUtf8(readAll(xmlPath()));
    const QStringList lines = text.split(u"\r\n"_s);
    // Whole lines are compared, so an indent or a second element on the same line would make the
    // search fail.
    auto has = [&](const QString& l) { return lines.contains(l); };
    EXPECT_EQ(lines.at(0), u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"_s);
    // This empty element has a blank before its slash, while an empty mezo, checked below, has
    // none. Both are compared to the letter.
    EXPECT_EQ(lines.at(6), u"<megjegyzes />"_s);
    EXPECT_TRUE(
        has(u"<mezo eazon=\"FirmName\">Minta &amp; Társa &lt;Kft.&gt; &quot;Ő&quot;</mezo>"_s));
    EXPECT_TRUE(has(u"<mezo eazon=\"SignatoryCount\">3</mezo>"_s));
    EXPECT_TRUE(has(u"<mezo eazon=\"FromDate\">2023-01-01</mezo>"_s));
    // A field without a value is filed as an empty element; it is not left out.
    EXPECT_TRUE(has(u"<mezo eazon=\"SenderFirmType\"/>"_s));
    EXPECT_TRUE(has(u"<mezo eazon=\"ReportShowedToEveryInterest\">X</mezo>"_s));
    EXPECT_TRUE(has(u"<mezo eazon=\"SignatoryPersons_2_FirstName\">Ödön 3</mezo>"_s));
    EXPECT_FALSE(text.contains(u"SignatoryPersons_3_"_s)) << "signatory 4 is not filed";
    EXPECT_FALSE(text.contains(u"_2_1_0"_s)) << "question 31 answered no";
    // No detail line (level 1) in a simplified report: every statement row's value is plain.
    EXPECT_FALSE(text.contains(u"_1_0_0\"/>"_s));

    // An existing file is replaced, not added to.
    const QByteArray complete = readAll(xmlPath());
    {
        DialogResponder yes;
        yes.answer(Qt::Key_I).answer(Qt::Key_I);
        ASSERT_TRUE(write().ok);
    }
    EXPECT_EQ(readAll(xmlPath()), complete);
    // Question 31 "Nem" with modifications asks first, and "Nem" there stops the run before
    // anything is written: the earlier file stays whole.
    DialogResponder r;
    record->set(u"l31"_s, 2);
    r.answer(Qt::Key_Return); // "Nem" has the focus
    EXPECT_FALSE(write().ok);
    // One question, not two: "Nem" about the balance sheet ends the run before the income
    // statement is asked about.
    EXPECT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(readAll(xmlPath()), complete);

    // The type of the balance sheet is checked before the modifications. l31 is still 2, yet this
    // message is the only dialog shown.
    record->set(u"l22"_s, 0);
    DialogResponder bad;
    bad.answer(Qt::Key_Return);
    EXPECT_FALSE(write().ok);
    ASSERT_EQ(bad.shown().size(), 1u);
    EXPECT_EQ(
        bad.shown()[0].lines,
        QStringList{u"A mérleg típusának beállítása nem megfelelő! Lépjen be az OBR fedőlapba!"_s});
}

TEST_F(BalanceForm, TheObrArchiveHoldsTheFormAndTheAttachmentsAndReadsBack)
{
    const std::optional<QString> sevenZip = archive::findSevenZip();
    if (!sevenZip)
        GTEST_SKIP() << "no 7-Zip command line";
    // l31 is 1 here, so the modifications are filed without a question and no responder is needed.
    fill({"x", 1, 1, 1, 2, 1, 1, 1, "M_51", "Ek_59", true});
    writeAll(upload + u"Extra.TXT"_s, "x"); // named by no attachment, still archived
    ASSERT_TRUE(write().ok);
    const QString folder = program() + u"/OBR_FELTOLT/SEGED/00123/"_s;
    // Names are matched without regard to case, in CEGINFO_EB below the given folder. The result
    // is the name that was not found, or an empty string when nothing is missing.
    EXPECT_EQ(filing::missingAttachment(folder, {u"M330.PDF"_s, u"logo.png"_s}), QString());
    EXPECT_EQ(filing::missingAttachment(folder, {u"m330.pdf"_s, u"nincs.pdf"_s}), u"nincs.pdf"_s);

    const QString obrFolder = program() + u"/OBR_FELTOLT/OBR_FAJLOK_2023/"_s;
    QDir().mkpath(obrFolder);
    const QString name = filing::obrFileName(u"Minta Kft."_s, 2023, u"v114"_s,
                                             QDateTime(QDate(2024, 5, 30), QTime(14, 5)));
    writeAll(obrFolder + name, "an earlier, broken archive of the same minute");
    // Readable by its owner alone: the new archive keeps that.
    const QFileDevice::Permissions owners = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadUser | QFileDevice::WriteUser;
    // Qt reports the owner's rights and the current user's as separate flags. Both pairs are set
    // in owners, so that the comparison after the build can be exact.
    ASSERT_TRUE(QFile::setPermissions(obrFolder + name, owners));
    // A run killed while its archiver wrote, and one still writing (another workstation's).
    const Leftovers left(obrFolder, name);
    const filing::ObrOutcome made = filing::buildObr(*sevenZip, folder, obrFolder, name);
    ASSERT_TRUE(made.ok) << made.error.toStdString();
    left.expectOnlyTheRunningOnesLeft();
    EXPECT_EQ(made.path, obrFolder + u"Minta_Kft_2023_v114_20240530_1405.obr"_s);
    EXPECT_EQ(QFile::permissions(made.path), owners);
    // Hidden files are listed too, so a temporary file left behind by the build would show here.
    EXPECT_EQ(QDir(obrFolder).entryList(QDir::Files | QDir::Hidden), QStringList{name});

    archive::SevenZip zip(*sevenZip);
    const std::optional<QList<archive::Entry>> entries = zip.list(made.path);
    ASSERT_TRUE(entries);
    QStringList paths;
    // The slash tells a folder's entry from a file's. The list is sorted afterwards, so the order
    // inside the archive does not matter.
    for (const archive::Entry& e : *entries)
        paths << e.path + (e.isFolder ? u"/"_s : QString());
    paths.sort();
    // The sort puts capitals first, hence Extra.TXT before logo.png. Names keep the case they have
    // on disk.
    EXPECT_EQ(paths, (QStringList{u"BalanceForm.xml"_s, u"CEGINFO_EB/"_s, u"CEGINFO_EB/Extra.TXT"_s,
                                  u"CEGINFO_EB/logo.png"_s, u"CEGINFO_EB/m330.pdf"_s,
                                  u"CEGINFO_EB/m331.pdf"_s, u"CEGINFO_EB/m332.pdf"_s,
                                  u"CEGINFO_EB/m333.pdf"_s}));

    // A failing archiver leaves the finished archive as it was.
    const QByteArray before = readAll(made.path);
    // Without the form the build has to fail, and the archive under the same name must keep its
    // bytes and gain no neighbour.
    QFile::remove(folder + u"BalanceForm.xml"_s);
    EXPECT_FALSE(filing::buildObr(*sevenZip, folder, obrFolder, name).ok);
    EXPECT_EQ(readAll(made.path), before);
    EXPECT_EQ(QDir(obrFolder).entryList(QDir::Files | QDir::Hidden), QStringList{name});

    // The statement import reads the archive back with the amounts written.
    TempFolder out;
    const statements::Extracted x =
        statements::extractBalanceForm(*sevenZip, made.path, out.path());
    ASSERT_EQ(x.outcome, statements::Extracted::Outcome::Ok) << x.error.toStdString();
    expectReadBack(statements::obrLines(readAll(x.path)));
}

} // namespace

namespace {

TEST_F(BalanceForm, DamagedOrMultiLineTextsStayOnOneLineOfWellFormedXml)
{
    // A tab or a line break becomes one blank, and CR LF together also just one. Control
    // characters and U+FFFF are dropped without a blank. The _s literal carries its length, so the
    // U+0000 inside reaches the code instead of ending the text. U+1D11E is two units in a
    // QString, and the pair has to survive the filter.
    const std::pair<QString, QString> cases[] = {
        {u"Minta\u0001 Kft"_s, u"Minta Kft"_s},
        {u"Minta\tKft"_s, u"Minta Kft"_s},
        {u"Minta\nKft"_s, u"Minta Kft"_s},
        {u"Minta\r\nKft"_s, u"Minta Kft"_s},
        {u"Minta\u0000\u001f\u007f\u0085\uffff Kft"_s, u"Minta Kft"_s},
        {u"Minta \U0001D11E Kft"_s, u"Minta \U0001D11E Kft"_s}, // beyond U+FFFF: kept
        {u"\tÁrvíztűrő & <Társa> \"Ő\" 'Bt'\n"_s,
         u"Árvíztűrő &amp; &lt;Társa&gt; &quot;Ő&quot; &apos;Bt&apos;"_s},
    };
    // Once is enough for all cases: each pass changes three cover texts only, and the amounts stay
    // as they were. With l31 at 1 no write asks anything.
    fill({"x", 1, 1, 1, 2, 1, 1, 1, "M_51", "Ek_59", true});
    for (const auto& [text, filed] : cases) {
        SCOPED_TRACE(text.toStdString());
        CoverRecord& r = *record;
        r.set(u"a030"_s, text);                            // the company's name
        r.set(filing::signatoryPrefix(1) + u"02"_s, text); // a signatory
        r.set(u"a3302"_s, text);                           // an attachment's name
        ASSERT_TRUE(write().ok);
        expectWellFormed(xmlPath());
        const QString written = QString::fromUtf8(readAll(xmlPath()));
        EXPECT_TRUE(written.contains(u"<mezo eazon=\"FirmName\">"_s + filed + u"</mezo>"_s));
        EXPECT_TRUE(written.contains(u"<mezo eazon=\"SignatoryPersons_0_LastName\">"_s + filed +
                                     u"</mezo>"_s));
        // Exactly three: company, signatory and attachment name. A text cleaned in one place but
        // not in another would lower the count.
        EXPECT_EQ(written.count(u">"_s + filed + u"</mezo>"_s), 3); // with the attachment
        expectReadBack(statements::obrLines(readAll(xmlPath())));
    }
}

} // namespace

/*
 * Exports statement cursors to workbooks and reads them back to compare. member() unpacks one part
 * of the workbook with the external program 7zz, which must be installed where the tests run, and
 * sheetOf() puts shared strings and cell references together into rows of text. The tests check
 * the columns for each statement, the order and content of rows, and what an export does to old
 * files, leftovers and paths it cannot write.
 */
#include "client_fixture.h"
#include "leftovers.h"
#include "statements/export/keszit_xlsx.h"

#include <QFile>
#include <QProcess>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>

using namespace statements;

namespace {

// 7zz writes the member to standard output because of -so, and "--" keeps a file name from being
// read as an option. A failed start, a run of over 30 seconds or a non-zero exit code all give an
// empty array, which sheetOf turns into missing text or no rows.
QByteArray member(const QString& xlsx, const QString& name)
{
    QProcess p;
    p.start("7zz", {"x", "-so", "--", xlsx, name});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

/// The first worksheet's cells as rows of text (numbers as written).
std::vector<QStringList> sheetOf(const QString& xlsx)
{
    // Text cells hold only an index into this list, so it has to be complete before the sheet is
    // read.
    QStringList shared;
    QXmlStreamReader s(member(xlsx, "xl/sharedStrings.xml"));
    QString current;
    while (!s.atEnd()) {
        s.readNext();
        // One si item may hold its text in several t elements. They are joined in current, and the
        // item is added at its end tag so that the indexes stay right.
        if (s.isStartElement() && s.name() == QLatin1String("si"))
            current.clear();
        else if (s.isStartElement() && s.name() == QLatin1String("t"))
            current += s.readElementText();
        else if (s.isEndElement() && s.name() == QLatin1String("si"))
            shared << current;
    }
    // Sorted by row and then column, both counted from 1, so the output order does not depend on
    // the order in the XML.
    std::map<int, std::map<int, QString>> cells;
    QXmlStreamReader w(member(xlsx, "xl/worksheets/sheet1.xml"));
    int row = 0, col = 0;
    bool isShared = false;
    while (!w.atEnd()) {
        w.readNext();
        if (w.isStartElement() && w.name() == QLatin1String("c")) {
            const QString ref = w.attributes().value("r").toString();
            col = 0;
            qsizetype i = 0;
            // Reads the letters as a base-26 number with A as 1. "AB12" gives 1 * 26 + 2 = 28 for
            // the column, and the rest gives row 12.
            while (i < ref.size() && ref[i].isLetter())
                col = col * 26 + (ref[i++].unicode() - 'A' + 1);
            row = ref.mid(i).toInt();
            // t="s" marks the value as an index into the shared strings; without it, the text of v
            // is the value itself.
            isShared = w.attributes().value("t") == QLatin1String("s");
        } else if (w.isStartElement() && w.name() == QLatin1String("v")) {
            const QString v = w.readElementText();
            cells[row][col] = isShared ? shared.value(v.toInt()) : v;
        }
    }
    std::vector<QStringList> out;
    // A row without any value has no entry in the map, so an index into the result counts filled
    // rows, not sheet rows.
    for (const auto& [r, cols] : cells) {
        QStringList line;
        for (const auto& [c, v] : cols) {
            // Fills gaps so that list index c - 1 belongs to column c: when column 3 follows
            // column 1, one empty string is added first.
            while (line.size() < c - 1)
                line << QString();
            line << v;
        }
        out.push_back(line);
    }
    return out;
}

TEST(ExportColumns, ByStatementYearsAndLanguage)
{
    // The language chooses the name column (ernev, mnev2 or mnev3 for income), and years option 1
    // leaves out elozo and mod. Income has its code column eszam, balance has none, and the cash
    // flow has the same five columns whatever the options.
    const struct
    {
        ExportOf what;
        int nyelv, evek;
        QStringList columns;
    } cases[] = {
        {ExportOf::Income, 1, 1, {"szam", "eszam", "ernev", "targyev"}},
        {ExportOf::Income, 2, 2, {"szam", "eszam", "mnev2", "elozo", "mod", "targyev"}},
        {ExportOf::Income, 3, 1, {"szam", "eszam", "mnev3", "targyev"}},
        {ExportOf::Balance, 1, 1, {"szam", "mnev", "targyev"}},
        {ExportOf::Balance, 1, 2, {"szam", "mnev", "elozo", "mod", "targyev"}},
        {ExportOf::Balance, 3, 2, {"szam", "mnev3", "elozo", "mod", "targyev"}},
        {ExportOf::Cash, 1, 1, {"szam", "cnev", "elo", "elozo", "targyev"}},
        {ExportOf::Cash, 2, 2, {"szam", "cnev", "elo", "elozo", "targyev"}},
        {ExportOf::Cash, 3, 1, {"szam", "cnev", "elo", "elozo", "targyev"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(exportColumns(c.what, PrintOptions{c.nyelv, 1, c.evek}), c.columns)
            << int(c.what) << " " << c.nyelv << "/" << c.evek;
}

using Export = CreatedClient;

TEST_F(Export, TheIncomeStatementSheetHoldsTheColumnsAndRowsInOrder)
{
    tbl::WorkArea& e = m_session.use(m_db, "eredmko");
    // The ekod order puts the first row, "01", on top, and the replaced amounts land there. The
    // negative one shows that the sign is kept.
    e.setOrder("ekod");
    e.goTop();
    e.replace({{"targyev", 1234567}, {"elozo", -5}, {"mod", 3}});
    const PrintOptions o{2, 1, 2};
    const tbl::Cursor rows = keszitEredm(e, "O", o);
    const QString path = m_dir.file("eredm.xlsx");
    QString error;
    ASSERT_TRUE(exportXlsx(rows, ExportOf::Income, o, path, &error)) << qPrintable(error);

    const std::vector<QStringList> sheet = sheetOf(path);
    // One more than the cursor's rows, for the line of column names on top.
    ASSERT_EQ(sheet.size(), size_t(rows.count() + 1));
    EXPECT_EQ(sheet[0], (QStringList{"szam", "eszam", "mnev2", "elozo", "mod", "targyev"}));
    // The blanks before "01." are kept in the sheet, and the name comes from mnev2 because the
    // language is 2.
    EXPECT_EQ(sheet[1], (QStringList{"    01.", "01", "Net domestic sales", "-5", "3", "1234567"}));
    tbl::Cursor c = rows;
    c.goTo(rows.count());
    EXPECT_EQ(sheet.back().value(2), c.value("mnev2").toString());
    // Names that begin with a dot are listed only with QDir::Hidden; without it, a leftover would
    // go unnoticed.
    EXPECT_EQ(QDir(m_dir.path())
                  .entryList({".*"}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList())
        << "no temporary file or work folder is left";
}

// An export killed while the workbook was written left its work folder; the next export there
// removes it, and that of an export still running (another workstation's) stays.
TEST_F(Export, AKilledExportsLeftoversGoAndARunningOnesStay)
{
    const QString path = m_dir.file("cash.xlsx");
    // Must exist before the export runs, since the export is what clears the folder; the check
    // comes afterwards.
    const Leftovers left(m_dir.path(), "cash.xlsx");
    ASSERT_TRUE(exportXlsx(keszitCash(m_session.use(m_db, "cash")), ExportOf::Cash,
                           PrintOptions{3, 1, 1}, path));
    left.expectOnlyTheRunningOnesLeft();
    EXPECT_EQ(sheetOf(path)[0], (QStringList{"szam", "cnev", "elo", "elozo", "targyev"}));
}

// The workbook replaces an old one of its name and keeps the old one's mode (the owner's
// alone here), as every file the program makes does.
TEST_F(Export, TheCashFlowSheetIsInHungarianAndReplacesAnOldFile)
{
    const QString path = m_dir.file("cash.xlsx");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    // On Unix, Qt reports the current user's rights beside the owner's. Both pairs are needed for
    // the comparison of the whole set at the end.
    const QFileDevice::Permissions owners = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadUser | QFileDevice::WriteUser;
    ASSERT_TRUE(QFile::setPermissions(path, owners));
    const tbl::Cursor rows = keszitCash(m_session.use(m_db, "cash"));
    ASSERT_TRUE(exportXlsx(rows, ExportOf::Cash, PrintOptions{3, 1, 1}, path));
    const std::vector<QStringList> sheet = sheetOf(path);
    ASSERT_EQ(sheet.size(), size_t(rows.count() + 1));
    EXPECT_EQ(sheet[0], (QStringList{"szam", "cnev", "elo", "elozo", "targyev"}));
    EXPECT_EQ(sheet[1].value(1), "Működési cash flow (1-13. sorok)");
    // The language option is 3, but the names stay Hungarian. Zero amounts are written as "0" and
    // not left blank.
    EXPECT_EQ(sheet[2], (QStringList{"1a.", "Adózás előtti eredmény", "+", "0", "0"}));
    EXPECT_EQ(QFile::permissions(path), owners);
}

TEST_F(Export, AFileThatCannotBeWrittenIsReported)
{
    const tbl::Cursor rows = keszitCash(m_session.use(m_db, "cash"));
    QString error;
    // The folder "nincs" does not exist, and the export fails with a message instead of making it.
    EXPECT_FALSE(exportXlsx(rows, ExportOf::Cash, {}, m_dir.file("nincs/ilyen.xlsx"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(exportXlsx(rows, ExportOf::Cash, {}, m_dir.mkdir("mappa.xlsx").chopped(1)));
    // A balance-sheet export over a cursor without the name column is refused, not half written.
    EXPECT_FALSE(exportXlsx(rows, ExportOf::Balance, {}, m_dir.file("m.xlsx"), &error));
    EXPECT_FALSE(QFileInfo::exists(m_dir.file("m.xlsx")));
}

} // namespace

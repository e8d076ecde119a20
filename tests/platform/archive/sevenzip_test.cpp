/*
 * Runs the SevenZip wrapper against the real archiver, so the tests that dereference
 * findSevenZip() need one installed. Archives are made, listed and unpacked in temporary folders,
 * and failures must come back as results with an error text. The entry path check at the end needs
 * no archiver.
 */
#include "platform/archive/sevenzip.h"

#include "tempfolder.h"

#include <QFile>
#include <gtest/gtest.h>

using archive::SevenZip;

namespace {

// A failed ASSERT leaves only this helper, not the calling test. The file is closed on return, so
// the archiver sees all the data.
void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// An unreadable file gives empty bytes, which fail the comparison with the expected text.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(SevenZip, IsFoundOnPath)
{
    EXPECT_TRUE(archive::findSevenZip().has_value());
    EXPECT_FALSE(archive::findOnPath("no-such-archiver-here").has_value());
}

// A real round trip: create, list, test and extract, for both archive types.
TEST(SevenZip, CreatesListsAndExtracts)
{
    for (const QString type : {"7z", "zip"}) {
        SCOPED_TRACE(type.toStdString());
        TempFolder dir;
        dir.mkdir("00123");
        writeFile(dir.file("00123/dbEbsz.db"), "data of the client");
        writeFile(dir.file("00123/cegall.db"), "copy");
        writeFile(dir.file("other -- name.txt"), "odd name");

        SevenZip z(*archive::findSevenZip());
        // The names given to create are relative to this folder, which is why the listing shows
        // 00123/cegall.db without the temporary path.
        z.setWorkingDirectory(dir.path());
        int ticks = 0;
        z.setTick([&] { ++ticks; });
        const QString arc = dir.file("backup." + type);
        auto r = z.create(arc, {"00123", "other -- name.txt"}, type);
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        // Never adds to an existing archive.
        EXPECT_FALSE(z.create(arc, {"00123"}, type).ok);

        // Folder entries are skipped and the paths sorted, so neither the archiver's order nor its
        // listing of 00123 itself matters.
        auto entries = z.list(arc);
        ASSERT_TRUE(entries.has_value());
        QStringList paths;
        for (const auto& e : *entries)
            if (!e.isFolder)
                paths << e.path;
        paths.sort();
        EXPECT_EQ(paths, (QStringList{"00123/cegall.db", "00123/dbEbsz.db", "other -- name.txt"}));
        EXPECT_TRUE(z.test(arc).ok);

        // Entry names are appended straight to this path below, so it has to end with a separator.
        const QString out = dir.mkdir("out");
        ASSERT_TRUE(z.extract(arc, out).ok);
        EXPECT_EQ(readFile(out + "00123/dbEbsz.db"), "data of the client");
        EXPECT_EQ(readFile(out + "other -- name.txt"), "odd name");
    }
}

TEST(SevenZip, ReportsACorruptArchive)
{
    TempFolder dir;
    // The first six bytes are the genuine 7z signature, so the file looks like an archive until
    // its header is read.
    writeFile(dir.file("bad.7z"), "7z\xBC\xAF\x27\x1C garbage that is not an archive");
    SevenZip z(*archive::findSevenZip());
    archive::Result r;
    EXPECT_FALSE(z.list(dir.file("bad.7z"), &r).has_value());
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_FALSE(z.extract(dir.file("bad.7z"), dir.mkdir("out")).ok);
    EXPECT_FALSE(z.list(dir.file("missing.7z")).has_value());
}

TEST(SevenZip, ReportsAnArchiverThatDoesNotStart)
{
    // Constructing with a bad path is harmless; the failure shows up in run.
    SevenZip z("/nonexistent/7zz");
    const auto r = z.run({"l"});
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
}

TEST(SevenZip, SafeEntryPaths)
{
    // Backslashes count as separators and a drive prefix as absolute, on every platform.
    // 00123/../../x is refused because it climbs two levels after going down one.
    const struct
    {
        const char* path;
        bool safe;
    } cases[] = {
        {"00123/dbEbsz.db", true}, {"00123", true},          {"a/b/c", true},
        {"../x", false},           {"00123/../../x", false}, {"/etc/passwd", false},
        {"\\x", false},            {"C:/x", false},          {"a\\..\\b", false},
        {"", false},               {"a/\x01b", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(archive::isSafeEntryPath(QString::fromLatin1(c.path)), c.safe) << c.path;
}

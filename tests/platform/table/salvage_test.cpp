/*
 * Builds a table of rows in a closed database file, damages the file on disk in a chosen way,
 * salvages it into a second file and checks what came through. The result is judged twice: by the
 * report that salvage returns, and by opening the new file with the engine and reading its rows
 * back. The cases run from a sound file through damaged index pages, a damaged row page and a
 * truncated file to files the engine does not accept. The fixture leaves no session or database
 * open, so each test works on paths and opens its own handles.
 */
#include "platform/table/salvage.h"

#include "damagedfile.h"
#include "table_fixture.h"

#include <QFile>

using namespace tbl;
using namespace Qt::StringLiterals;

namespace {

// Failure message text: a loss of 42 rows in vevo reads "vevo 42", and further tables follow after
// a comma.
std::string lostText(const SalvageResult& r)
{
    QStringList out;
    for (const SalvageLoss& l : r.lost)
        out << u"%1 %2"_s.arg(l.table).arg(l.rows);
    return out.join(u", "_s).toStdString();
}

/// A table of `rows` rows over many pages, with a tag, in a closed file.
class SalvageTest : public TableTest
{
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        db().createTable(TableDef(u"vevo"_s)
                             .text(u"kod"_s, 6)
                             .text(u"nev"_s, 60)
                             .number(u"osszeg"_s, 12, 2)
                             .tag(u"nev"_s, u"upper(nev)"_s));
        {
            // The rows reach the file only through commit(); a Transaction that leaves its scope
            // without it is rolled back.
            Transaction tx(db());
            WorkArea& w = use(u"vevo"_s);
            for (int i = 0; i < kRows; ++i)
                w.append(Fields{{u"kod"_s, QString::number(i).rightJustified(6, u'0')},
                                {u"nev"_s, u"Vevő %1 Kft, Szeged"_s.arg(i)},
                                {u"osszeg"_s, Decimal(i)}});
            session().closeTables();
            tx.commit();
        }
        // Both handles go before a test touches the bytes on disk. After this, db() and session()
        // are not usable in the test bodies.
        m_session.reset();
        m_db.reset();
    }

    QString fresh() const { return m_folder.file(u"fresh.db"_s); }

    /// The `kod` of every row of the salvaged file, through the engine.
    QStringList codes() const
    {
        DataSession s;
        auto db = Database::open(fresh());
        WorkArea& w = s.use(db, u"vevo"_s);
        // Walking by the tag reads through the rebuilt index. The order is that of the text, so
        // "VEVŐ 10" comes before "VEVŐ 2", and row 0 is first.
        w.setOrder(u"nev"_s);
        QStringList out;
        for (w.goTop(); !w.eof(); w.skip())
            out << w.text(u"kod"_s);
        return out;
    }

    static constexpr int kRows = 3000;
};

} // namespace

TEST_F(SalvageTest, SoundFilePassesTheQuickCheck)
{
    EXPECT_TRUE(quickCheckFile(path()).isEmpty());
    EXPECT_TRUE(quickCheck(*Database::open(path())).isEmpty());
    // A path with no file must report a problem, not pass as sound.
    EXPECT_FALSE(quickCheckFile(m_folder.file(u"nincs.db"_s)).isEmpty());
}

// Index pages are made anew from the rows: nothing is lost.
TEST_F(SalvageTest, DamagedIndexPagesLoseNothing)
{
    ASSERT_TRUE(damaged::scrambleIndexes(path(), u"vevo"_s));
    EXPECT_FALSE(quickCheckFile(path()).isEmpty());
    const SalvageResult r = salvage(path(), fresh());
    EXPECT_TRUE(r.schemaRead);
    EXPECT_GE(r.rows, qint64(kRows)); // the engine's own tables besides
    EXPECT_TRUE(r.lost.isEmpty()) << lostText(r);
    EXPECT_TRUE(quickCheckFile(fresh()).isEmpty());
    const QStringList kod = codes();
    EXPECT_EQ(kod.size(), kRows);
    EXPECT_EQ(kod.first(), u"000000"_s);
}

// A damaged page of rows loses those rows; the rows behind it are saved.
TEST_F(SalvageTest, DamagedRowPageLosesOnlyItsRows)
{
    const QList<int> leaves = damaged::pages(path(), u"vevo"_s);
    ASSERT_GT(leaves.size(), 10);
    ASSERT_TRUE(damaged::scramblePage(path(), leaves[leaves.size() / 2]));
    const SalvageResult r = salvage(path(), fresh());
    EXPECT_TRUE(r.schemaRead);
    ASSERT_EQ(r.lost.size(), 1) << lostText(r);
    EXPECT_EQ(r.lost[0].table, u"vevo"_s);
    const QStringList kod = codes();
    EXPECT_LT(kod.size(), kRows);
    // One scrambled page out of more than ten may cost some rows, but over 2400 of the 3000 must
    // remain.
    EXPECT_GT(kod.size(), kRows * 8 / 10);
    EXPECT_TRUE(kod.contains(u"000000"_s));
    EXPECT_TRUE(
        kod.contains(QString::number(kRows - 1).rightJustified(6, u'0'))); // behind the damage
    // The exact sum is checked only when the report gives a positive count: 2960 saved rows then
    // need 40 lost.
    if (r.lost[0].rows > 0) {
        EXPECT_EQ(kod.size() + r.lost[0].rows, kRows);
    }
}

TEST_F(SalvageTest, TruncatedFileKeepsItsFirstRows)
{
    ASSERT_TRUE(damaged::truncate(path(), QFileInfo(path()).size() / 2));
    EXPECT_FALSE(quickCheckFile(path()).isEmpty());
    const SalvageResult r = salvage(path(), fresh());
    // Without the table list codes() would have no vevo to open, so the test ends here.
    if (!r.schemaRead)
        GTEST_SKIP() << "the table list lay in the lost half";
    EXPECT_FALSE(r.lost.isEmpty());
    EXPECT_LT(codes().size(), kRows);
}

// Someone else's database is copied as it is: the copy is not ours either.
TEST_F(SalvageTest, ForeignFileGivesNoDatabaseOfOurs)
{
    ASSERT_TRUE(damaged::writeForeign(path()));
    // The quick check judges only whether the file is sound, so a foreign database passes it and
    // is refused later, by Database::open.
    EXPECT_TRUE(quickCheckFile(path()).isEmpty());
    const SalvageResult r = salvage(path(), fresh());
    EXPECT_TRUE(r.schemaRead);
    EXPECT_EQ(r.rows, 2);
    EXPECT_EQ(errorOf([&] { Database::open(fresh()); }), Error::Kind::Corrupt);
}

TEST_F(SalvageTest, BytesThatAreNoDatabaseSaveNothing)
{
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray(8192, 'x'));
    f.close();
    EXPECT_FALSE(quickCheckFile(path()).isEmpty());
    const SalvageResult r = salvage(path(), fresh());
    EXPECT_FALSE(r.schemaRead);
    EXPECT_EQ(r.rows, 0);
    // The fresh file is never written over an existing one.
    QFile g(fresh());
    // Puts a file at the target whether or not the first salvage left one there.
    ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
    g.write("x");
    g.close();
    EXPECT_EQ(errorOf([&] { salvage(path(), fresh()); }), Error::Kind::Io);
}

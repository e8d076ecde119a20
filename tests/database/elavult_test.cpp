// The marks of the tables stored into whose chapters are not rebuilt yet: kept in the client's
// database with the write that made them, readable by another handle, let go only by name, and
// a folder made before they came opens, rebuilds its index and gets their table at its first
// mark.

#include "database/elavult.h"
#include "database/schema.h"
#include "indexfixture.h"

#include <QFile>
#include <QtEndian>

using namespace Qt::StringLiterals;
using indexfixture::IndexTest;

namespace {

/// SQLite's change counter in the file's header: it moves with every write that reaches the
/// file.
quint32 fileChanges(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(24))
        return 0;
    const QByteArray b = f.read(4);
    return b.size() == 4 ? qFromBigEndian<quint32>(b.constData()) : 0;
}

class Marks : public IndexTest
{
protected:
    QString file() const { return containerPath(m_folder); }
};

TEST_F(Marks, GoWithTheirWriteAndStayUntilLetGoByName)
{
    {
        const auto d = db();
        ASSERT_TRUE(d->hasTable(u"elavult"_s)); // creation made it
        EXPECT_TRUE(staleTables(*d).isEmpty());
        markStale(*d, {u"vevbel"_s, u"MERLK"_s});
        markStale(*d, {u"vevbel"_s, u"bemutat"_s});
        {
            // Marked inside a write that is undone: gone with it.
            tbl::Transaction tx(*d);
            markStale(*d, {u"foksz"_s});
            EXPECT_TRUE(staleTables(*d).contains(u"foksz"_s));
        }
    }
    {
        // Another handle (another run) reads what was committed, each table once.
        const auto d = db();
        EXPECT_EQ(staleTables(*d), (QStringList{u"vevbel"_s, u"merlk"_s, u"bemutat"_s}));

        // Letting go of tables that are not marked writes nothing.
        const quint32 before = fileChanges(file());
        clearStale(*d, {u"foksz"_s, u"cash"_s});
        clearStale(*d, {});
        markStale(*d, {});
        EXPECT_EQ(fileChanges(file()), before);

        clearStale(*d, {u"Vevbel"_s, u"cash"_s});
        EXPECT_GT(fileChanges(file()), before);
        EXPECT_EQ(staleTables(*d), (QStringList{u"merlk"_s, u"bemutat"_s}));
    }

    // The index rebuild keeps them.
    const IndexResult r = rebuildFolder(cy());
    ASSERT_EQ(r.outcome, IndexOutcome::Done) << r.error.toStdString();
    EXPECT_EQ(staleTables(*r.container), (QStringList{u"merlk"_s, u"bemutat"_s}));
}

TEST_F(Marks, AFolderMadeBeforeThemOpensAndGetsTheirTableAtTheFirstMark)
{
    db()->dropTable(u"elavult"_s);
    {
        const auto d = db();
        EXPECT_TRUE(staleTables(*d).isEmpty());
        const quint32 before = fileChanges(file());
        clearStale(*d, {u"vevbel"_s});
        EXPECT_EQ(fileChanges(file()), before);
    }
    IndexResult r = rebuildFolder(cy());
    ASSERT_EQ(r.outcome, IndexOutcome::Done) << r.error.toStdString();
    EXPECT_FALSE(r.container->hasTable(u"elavult"_s));
    r.container.reset();

    {
        const auto d = db();
        tbl::DataSession s;
        // A store writing with its mark, as the invoice screens do.
        tbl::WorkArea& merlk = s.use(d, u"merlk"_s);
        merlk.goTop();
        replaceMarked(merlk, {{u"vevokod"_s, 2}});
        EXPECT_EQ(d->tableDef(u"elavult"_s), clientSchema().find(u"elavult"_s)->asStored());
    }
    const auto d = db();
    EXPECT_EQ(staleTables(*d), QStringList{u"merlk"_s});
    tbl::DataSession s;
    tbl::WorkArea& merlk = s.use(d, u"merlk"_s);
    merlk.goTop();
    EXPECT_EQ(merlk.number(u"vevokod"_s), tbl::Decimal(2));
    EXPECT_TRUE(d->integrityCheck().isEmpty());
}

} // namespace

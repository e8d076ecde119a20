#include "chapters/textprograms.h"
#include "printing/nyomtatcore.h"
#include "testchapter_fixture.h"

#include <QMap>
#include <QSet>
#include <stdexcept>

using namespace Qt::StringLiterals;
using printing::ChapterProgram;

namespace {

using Registry = ChapterTest;

/// The print codes the print order knows: the chapters keyed by `nyomsorol`'s default rows,
/// the chapters that print under their own code, and the documents the print dialog prints.
QSet<QString> printOrderCodes(tbl::Cursor keys)
{
    QSet<QString> codes{u"11"_s, u"12"_s, u"13"_s, u"21"_s, u"51"_s, u"52"_s};
    for (keys.goTop(); !keys.eof(); keys.skip())
        codes << keys.value(0).toString().left(2);
    for (const printing::OutputDef& o : printing::outputs())
        if (!o.prefix.isEmpty())
            codes << o.prefix;
    return codes;
}

/// Each print code with the number of programs listed under it.
QMap<QString, int> listed()
{
    QMap<QString, int> count;
    for (const ChapterProgram& p : printing::chapterPrograms())
        ++count[p.nykod];
    return count;
}

ChapterProgram program(const QString& nykod, const QString& name)
{
    ChapterProgram p;
    p.nykod = nykod;
    p.name = name;
    p.tables = {u"bemutat"_s};
    p.program = [](printing::TextRun&) {};
    return p;
}

TEST_F(Registry, EveryTextProgramOfThePrintOrderIsRegisteredOnceUnderItsCode)
{
    const QSet<QString> codes = printOrderCodes(select(u"SELECT DISTINCT cskod FROM nyomsorol"_s));
    // The default print order keys the balance-sheet and income-statement chapters.
    for (const QString& c : {u"31"_s, u"34"_s, u"35"_s, u"41"_s, u"42"_s, u"91"_s, u"96"_s})
        EXPECT_TRUE(codes.contains(c)) << c.toStdString();

    chapters::registerTextPrograms();
    const QMap<QString, int> count = listed();
    for (auto it = count.begin(); it != count.end(); ++it) {
        EXPECT_EQ(it.value(), 1) << it.key().toStdString();
        EXPECT_TRUE(codes.contains(it.key())) << "never printed: " << it.key().toStdString();
    }
    for (const ChapterProgram& p : printing::chapterPrograms()) {
        EXPECT_FALSE(p.name.trimmed().isEmpty()) << p.nykod.toStdString(); // names the PDF
        EXPECT_TRUE(p.program) << p.nykod.toStdString();
        ASSERT_TRUE(printing::chapterProgram(p.nykod));
        EXPECT_EQ(printing::chapterProgram(p.nykod)->name, p.name);
    }
}

TEST_F(Registry, AProgramIsFoundByItsCodeAndACodeTakesOneProgramOnly)
{
    printing::registerTextProgram(program(u"41"_s, u"nyeredm1"_s));
    printing::registerTextProgram(program(u"11"_s, u"nyszalt1"_s));
    printing::registerTextProgram(program(u"91"_s, u"nyjegyz"_s));
    EXPECT_THROW(printing::registerTextProgram(program(u"41"_s, u"masik"_s)), std::logic_error);
    EXPECT_THROW(printing::registerTextProgram(program(u"4"_s, u"rovid"_s)), std::logic_error);
    ChapterProgram empty = program(u"42"_s, u"nyeredm2"_s);
    empty.program = {};
    EXPECT_THROW(printing::registerTextProgram(empty), std::logic_error);

    QStringList order;
    for (const ChapterProgram& p : printing::chapterPrograms())
        order << p.nykod + u' ' + p.name;
    EXPECT_EQ(order, (QStringList{u"11 nyszalt1"_s, u"41 nyeredm1"_s, u"91 nyjegyz"_s}));
    ASSERT_TRUE(printing::chapterProgram(u"41"_s));
    EXPECT_EQ(printing::chapterProgram(u"41"_s)->tables, QStringList{u"bemutat"_s});
    EXPECT_FALSE(printing::chapterProgram(u"42"_s));

    // The refused program changed nothing: the first one still rebuilds chapter 41.
    const QMap<QString, int> count = listed();
    EXPECT_EQ(count.value(u"41"_s), 1);
    EXPECT_EQ(count.size(), 3);
}

} // namespace

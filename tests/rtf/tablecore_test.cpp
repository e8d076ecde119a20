/*
 * Pins the exact RTF lines that the table class writes for rows, cells and signature blocks. A
 * helper runs table calls against a writer on a memory buffer and returns the lines, which the
 * tests compare with lists built from a few shared border and row strings. Each call of the helper
 * makes a new writer and table, so nothing carries over from one check to the next, while calls
 * inside one lambda do share a table. The right edges of the columns are also checked directly, as
 * plain numbers.
 */
#include "rtf/tablecore.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using rtf::Markup;
using rtf::RtfTable;
using rtf::RtfWriter;

namespace {

/// The lines (without CR LF) that the table operations write.
QStringList lines(const std::function<void(RtfTable&)>& write)
{
    // Declared before the writer and the table, which work on it, so that it is destroyed after
    // them.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    RtfWriter w(&buffer);
    RtfTable t(w);
    write(t);
    // Output ends in CR LF, so the split leaves one empty item at the end. It is checked, which
    // catches an unfinished last line, and then dropped; no output at all gives an empty list. The
    // buffer is read while the writer still lives, so text held back until its destructor would be
    // missing.
    QStringList out = QString::fromLatin1(buffer.data()).split(u"\r\n"_s);
    EXPECT_TRUE(out.back().isEmpty());
    out.removeLast();
    return out;
}

// The first line of each expected row: a new row definition, zero padding on all four sides and no
// left offset.
const QString kRowLine = u"\\trowd\\trql\\ltrrow\\trpaddft3\\trpaddt0\\trpaddfl3\\trpaddl0"
                         "\\trpaddfb3\\trpaddb0\\trpaddfr3\\trpaddr0\\trleft0"_s;
const QString kSingle = u"\\brdrs\\brdrw10\\brdrcf1"_s;
// A side without a line is still written, with the RTF word for no border, rather than left out.
const QString kNone = u"\\brdrtbl\\brdrcf1"_s;

} // namespace

// A heading row's cells keep with the next row.
TEST(RtfTable, TwoColumnHeadingRowOfEqualWidths)
{
    // The keepn in the cells comes from the row call before them: the same tszcim without a
    // heading row writes none, as the cell writer test shows.
    const QStringList out = lines([](RtfTable& t) {
        t.tcimsor(rtf::kLapszel, 0, 2, true);
        t.tszcim(u"A"_s);
        t.tszcim(u"B"_s);
        t.tsorveg();
    });
    // The order is row definition, one line per cell definition, cell contents, row end, then a
    // line that sets the paragraph format back. Of the two definitions the last alone has a right
    // side (clbrdrr).
    EXPECT_EQ(out, (QStringList{
                       kRowLine,
                       u"\\clbrdrl\\brdrs\\brdrw10\\brdrcf1\\clbrdrt\\brdrs\\brdrw10\\brdrcf1"
                       "\\clbrdrb\\brdrs\\brdrw10\\brdrcf1\\clcbpat2\\cellx4799 "_s,
                       u"\\clbrdrl\\brdrs\\brdrw10\\brdrcf1\\clbrdrr\\brdrs\\brdrw10\\brdrcf1"
                       "\\clbrdrt\\brdrs\\brdrw10\\brdrcf1\\clbrdrb\\brdrs\\brdrw10\\brdrcf1"
                       "\\clcbpat2\\cellx9598 "_s,
                       u"\\pard\\plain\\li50\\ri50\\qc\\b\\f0\\fs24\\keepn\\intbl{A}\\cell"_s,
                       u"\\pard\\plain\\li50\\ri50\\qc\\b\\f0\\fs24\\keepn\\intbl{B}\\cell"_s,
                       u"\\row\\pard"_s,
                       u"\\s0\\qj\\fs24\\b0 "_s,
                   }));
}

// An equal column is the width divided by the columns, rounded, less one, and each edge is a
// multiple of that. For 9600 and 7: 1371.4 gives 1371, then 1370, so the edges run 1370, 2740 up
// to 9590. The last edge therefore falls a little short of the width. The column count cuts a
// longer list of given edges, and the limit of ten holds for given edges but not for equal ones.
TEST(RtfTable, RightEdgesOfEqualAndGivenWidths)
{
    struct Case
    {
        int width, columns;
        bool equal;
        std::initializer_list<int> given;
        std::vector<int> edges;
    };
    const Case cases[] = {
        {9600, 1, true, {}, {9599}},
        {9600, 2, true, {}, {4799, 9598}},
        {9600, 3, true, {}, {3199, 6398, 9597}},
        {9600, 7, true, {}, {1370, 2740, 4110, 5480, 6850, 8220, 9590}},
        {9600, 10, true, {}, {959, 1918, 2877, 3836, 4795, 5754, 6713, 7672, 8631, 9590}},
        // 9600 / 64 = 150 exactly; 9600 / 11 = 872.7 rounds up; 100 / 8 = 12.5 away from zero.
        {9600, 11, true, {}, {872, 1744, 2616, 3488, 4360, 5232, 6104, 6976, 7848, 8720, 9592}},
        {100, 8, true, {}, {12, 24, 36, 48, 60, 72, 84, 96}},
        // Given edges are written as they are, unordered too, and at most ten.
        {9600, 3, false, {3000, 2000, 9600}, {3000, 2000, 9600}},
        {9600, 2, false, {1000, 5000, 9600}, {1000, 5000}},
        {9600, 12, false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        // No column: no cell definition.
        {9600, 0, true, {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RtfTable::edges(c.width, c.columns, c.equal, c.given), c.edges)
            << c.columns << (c.equal ? " equal" : " given");
}

// The row kinds share one signature, so a table of member pointers can run them all. They differ
// in borders and shading: tcimsorl has no line at its bottom and tcimsorf none at its top, so that
// one above the other they have no line between them.
TEST(RtfTable, RowKindsSidesAndShading)
{
    using RowKind = void (RtfTable::*)(int, int, int, bool, std::initializer_list<int>);
    struct Case
    {
        RowKind kind;
        QString left, right, top, bottom, shading;
    };
    const QString hairless = kNone;
    const Case cases[] = {
        {&RtfTable::tcimsor, kSingle, kSingle, kSingle, kSingle, u"\\clcbpat2"_s},
        {&RtfTable::tosszsor, kSingle, kSingle, kSingle, kSingle, u"\\clcbpat5"_s},
        {&RtfTable::tkozsor, kSingle, kSingle, kSingle, kSingle, u""_s},
        {&RtfTable::tcimsorl, kSingle, kSingle, kSingle, hairless, u"\\clcbpat2"_s},
        {&RtfTable::tcimsorf, kSingle, kSingle, hairless, kSingle, u"\\clcbpat2"_s},
        {&RtfTable::turessor, kNone, kNone, kNone, kNone, u""_s},
    };
    for (const Case& c : cases) {
        const QStringList out = lines([&](RtfTable& t) {
            (t.*c.kind)(9600, 0, 3, false, {1000, 5000, 9600});
        });
        // A cell that is not the last has no right side of its own; the next cell's left side
        // draws that line.
        const QString inner = u"\\clbrdrl"_s + c.left + u"\\clbrdrt"_s + c.top + u"\\clbrdrb"_s +
                              c.bottom + c.shading;
        EXPECT_EQ(out, (QStringList{kRowLine, inner + u"\\cellx1000 "_s, inner + u"\\cellx5000 "_s,
                                    u"\\clbrdrl"_s + c.left + u"\\clbrdrr"_s + c.right +
                                        u"\\clbrdrt"_s + c.top + u"\\clbrdrb"_s + c.bottom +
                                        c.shading + u"\\cellx9600 "_s}));
    }
    // A single column has all four sides.
    EXPECT_EQ(lines([](RtfTable& t) { t.tkozsor(9600, 0, 1, false, {9600}); }),
              (QStringList{kRowLine, u"\\clbrdrl"_s + kSingle + u"\\clbrdrr"_s + kSingle +
                                         u"\\clbrdrt"_s + kSingle + u"\\clbrdrb"_s + kSingle +
                                         u"\\cellx9600 "_s}));
}

// The words between the fixed start of the paragraph and intbl are what tells the writers apart.
// RTF counts font size in half points, so fs24 is 12 points and the writers ending in 11 and 10
// give fs22 and fs20. Some write b0 and others no bold word at all; plain has already turned bold
// off, but the exact words are still pinned.
TEST(RtfTable, CellWriters)
{
    using Cell = void (RtfTable::*)(const Markup&);
    struct Case
    {
        Cell cell;
        QString words;
    };
    const Case cases[] = {
        {&RtfTable::tszcim, u"\\qc\\b\\f0\\fs24"_s},
        {&RtfTable::tszbal, u"\\ql\\b0\\f0\\fs24"_s},
        {&RtfTable::tszjobb, u"\\qr\\f0\\fs24"_s},
        {&RtfTable::tszkozep, u"\\qc\\f0\\fs24"_s},
        {&RtfTable::tszbalb, u"\\ql\\b\\f0\\fs24"_s},
        {&RtfTable::tszbal11, u"\\ql\\b0\\f0\\fs22"_s},
        {&RtfTable::tszjobb11, u"\\qr\\b0\\f0\\fs22"_s},
        {&RtfTable::tszbalb11, u"\\ql\\b\\f0\\fs22"_s},
        {&RtfTable::tszjobbb11, u"\\qr\\b\\f0\\fs22"_s},
        {&RtfTable::tszkozep11, u"\\qc\\f0\\fs22"_s},
        {&RtfTable::tszbal10, u"\\ql\\f0\\fs20"_s},
        {&RtfTable::tszjobb10, u"\\qr\\f0\\fs20"_s},
        {&RtfTable::tszkozep10, u"\\qc\\f0\\fs20"_s},
        {&RtfTable::tszbalb10, u"\\ql\\b\\f0\\fs20"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            lines([&](RtfTable& t) { (t.*c.cell)(u"1.234"_s); }),
            QStringList{u"\\pard\\plain\\li50\\ri50"_s + c.words + u"\\intbl{1.234}\\cell"_s});

    // tszcimv takes its size as a word in points and writes it doubled: "fs9" becomes fs18.
    struct Sized
    {
        QString size, words;
    };
    for (const Sized& s : {Sized{u"fs9"_s, u"\\fs18"_s}, Sized{u"fs10"_s, u"\\fs20"_s},
                           Sized{u"fs11"_s, u"\\fs22"_s}, Sized{u"fs12"_s, u"\\fs24"_s}})
        EXPECT_EQ(lines([&](RtfTable& t) { t.tszcimv(s.size, u"x"_s); }),
                  QStringList{u"\\pard\\plain\\li50\\ri50\\qc\\b\\f0"_s + s.words +
                              u"\\intbl{x}\\cell"_s});

    // The text is escaped; markup passes as markup.
    EXPECT_EQ(lines([](RtfTable& t) {
                  // A letter outside ASCII becomes its decimal code and a two-digit hex fallback:
                  // ő is 337, hex 151, so the fallback is 51. Braces get a backslash, or they
                  // would open and close RTF groups.
                  t.tszbal(u"Kő {é}"_s);
                  // The word passes unescaped, and the space after it ends the control word and is
                  // not text.
                  t.tszbal(Markup(u"egy"_s) + Markup::word("line") + Markup(u"kettő"_s));
              }),
              (QStringList{u"\\pard\\plain\\li50\\ri50\\ql\\b0\\f0\\fs24\\intbl{K\\u337\\'51 "
                           "\\{\\u233\\'e9\\}}\\cell"_s,
                           u"\\pard\\plain\\li50\\ri50\\ql\\b0\\f0\\fs24\\intbl{egy\\line "
                           "kett\\u337\\'51}\\cell"_s}));
}

// These calls write a whole row, its end included. The dotted cells hold the names and the blank
// ones are spacers: talair1 signs between 5000 and 9000, talair2 between 500 and 4000 and between
// 5600 and 9100. With true as its last argument talair2 leaves out the second pair, and "B" with
// it.
TEST(RtfTable, SignatureBlocks)
{
    const QString cell = u"\\pard\\plain\\li50\\ri50\\qc\\f0\\fs24\\intbl{%1}\\cell"_s;
    const QString blank = u"\\clbrdrl"_s + kNone + u"\\clbrdrr"_s + kNone + u"\\clbrdrt"_s + kNone +
                          u"\\clbrdrb"_s + kNone + u"\\cellx%1 "_s;
    // The dotted line is the top border of the name's cell, so the name stands under the line.
    const QString dotted = u"\\clbrdrl"_s + kNone + u"\\clbrdrr"_s + kNone +
                           u"\\clbrdrt\\brdrdot\\brdrw20\\brdrcf1\\clbrdrb"_s + kNone +
                           u"\\cellx%1 "_s;
    const QStringList end{u"\\row\\pard"_s, u"\\s0\\qj\\fs24\\b0 "_s};
    EXPECT_EQ(lines([](RtfTable& t) { t.talair1(u"ügyvezető"_s); }),
              QStringList({kRowLine, blank.arg(5000), dotted.arg(9000), cell.arg(QString()),
                           cell.arg(u"\\u252\\'fcgyvezet\\u337\\'51"_s)}) +
                  end);
    EXPECT_EQ(lines([](RtfTable& t) { t.talair2(u"A"_s, u"B"_s, false); }),
              QStringList({kRowLine, blank.arg(500), dotted.arg(4000), blank.arg(5600),
                           dotted.arg(9100), cell.arg(QString()), cell.arg(u"A"_s),
                           cell.arg(QString()), cell.arg(u"B"_s)}) +
                  end);
    EXPECT_EQ(lines([](RtfTable& t) { t.talair2(u"A"_s, u"B"_s, true); }),
              QStringList({kRowLine, blank.arg(500), dotted.arg(4000), cell.arg(QString()),
                           cell.arg(u"A"_s)}) +
                  end);
}

// With both years the body row has three columns of 1300 at its end, or two of 1600 for mikro;
// with one year mikro makes no difference. The heading has the same edges without the first, 700,
// so its first cell spans the first two body columns and the rest line up.
TEST(RtfTable, StatementRowsFollowTheYearsOption)
{
    struct Case
    {
        bool mikro;
        int evek;
        std::vector<int> body, heading;
    };
    const Case cases[] = {
        {false, 2, {700, 5700, 7000, 8300, 9600}, {5700, 7000, 8300, 9600}},
        {false, 1, {700, 8000, 9600}, {8000, 9600}},
        {true, 2, {700, 6400, 8000, 9600}, {6400, 8000, 9600}},
        {true, 1, {700, 8000, 9600}, {8000, 9600}},
    };
    const QString hair = u"\\brdrhair\\brdrw20\\brdrcf1"_s;
    for (const Case& c : cases) {
        QStringList body{kRowLine}, heading{kRowLine};
        // As in the other rows, the last cell alone gets a right side.
        for (std::size_t i = 0; i < c.body.size(); ++i)
            body << u"\\clbrdrl"_s + kNone +
                        (i + 1 == c.body.size() ? u"\\clbrdrr"_s + kNone : QString()) +
                        u"\\clbrdrt"_s + kNone + u"\\clbrdrb"_s + kNone + u"\\cellx"_s +
                        QString::number(c.body[i]) + u' ';
        for (std::size_t i = 0; i < c.heading.size(); ++i)
            heading << u"\\clbrdrl"_s + kNone +
                           (i + 1 == c.heading.size() ? u"\\clbrdrr"_s + kNone : QString()) +
                           u"\\clbrdrt"_s + hair + u"\\clbrdrb"_s + hair + u"\\cellx"_s +
                           QString::number(c.heading[i]) + u' ';
        EXPECT_EQ(lines([&](RtfTable& t) { t.temsor(c.mikro, c.evek); }), body) << c.evek;
        EXPECT_EQ(lines([&](RtfTable& t) { t.temcimsor(c.mikro, c.evek); }), heading) << c.evek;
    }
}

/*
 * Builds RTF table rows as control words and sends them line by line to the shared writer. The row
 * kinds choose borders, shading and column edges, and rowKind turns these into a row start plus
 * one definition per edge. The cell writers differ only in alignment, size and weight, and all end
 * in tcella. The heading flag links the two halves: it is set while a row is defined and read when
 * its cells are written, so cells must follow their own row's definition.
 */
#include "rtf/tablecore.h"

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace rtf {

namespace {

const Side kSingle{"brdrs", 10, 1};
// Unlike a default Side, which writes nothing, this still writes its style and colour words; only
// the width is left out.
const Side kNone{"brdrtbl", 0, 1};
const Side kHair{"brdrhair", 20, 1};
const Side kDotted{"brdrdot", 20, 1};

// For "clbrdrl" and kSingle the result is \clbrdrl\brdrs\brdrw10\brdrcf1. The style pointer is
// dereferenced, so it may be blank but not null.
QByteArray sideWords(const char* name, const Side& s)
{
    if (!*s.stil)
        return {};
    QByteArray out = QByteArray("\\") + name + '\\' + s.stil;
    if (s.vastag > 0)
        out += "\\brdrw" + QByteArray::number(s.vastag);
    return out + "\\brdrcf" + QByteArray::number(s.szin);
}

} // namespace

void RtfTable::tujsor(int mb, int mj, int mf, int ml, int bal)
{
    m_w.tableRow();
    // Cleared for each new row, so a row begun directly, as the signature blocks do, does not
    // inherit \keepn from an earlier heading.
    m_heading = false;
    // Each padding width needs its unit word beside it; unit 3 means twips.
    m_w.line("\\trowd\\trql\\ltrrow\\trpaddft3\\trpaddt" + QByteArray::number(mf) +
             "\\trpaddfl3\\trpaddl" + QByteArray::number(mb) + "\\trpaddfb3\\trpaddb" +
             QByteArray::number(ml) + "\\trpaddfr3\\trpaddr" + QByteArray::number(mj) + "\\trleft" +
             QByteArray::number(bal));
}

void RtfTable::tszegely(const Side& bal, const Side& jobb, const Side& felso, const Side& also,
                        int hatterszin, int cszeles)
{
    QByteArray out = sideWords("clbrdrl", bal) + sideWords("clbrdrr", jobb) +
                     sideWords("clbrdrt", felso) + sideWords("clbrdrb", also);
    if (hatterszin > 0)
        out += "\\clcbpat" + QByteArray::number(hatterszin);
    // \cellx closes the cell definition, so the borders and shading must come before it. Its
    // number is the right edge measured across the row, not a width: edges 5000 and 9000 make the
    // second cell 4000 wide.
    m_w.line(out + "\\cellx" + QByteArray::number(cszeles) + ' ');
}

void RtfTable::tcella(const Markup& szoveg, const QString& helyzet, const QString& betutip,
                      const QString& betumeret, const QString& betuforma)
{
    // \pard\plain stops formatting carrying over from the previous cell. It also clears the table
    // membership, so \intbl has to come after it. The braces keep format changes inside the text
    // from leaking out.
    m_w.line("\\pard\\plain\\li50\\ri50" + formWords(helyzet) + formWords(betuforma) +
             formWords(betutip) + formWords(betumeret) + (m_heading ? "\\keepn" : "") + "\\intbl{" +
             szoveg.bytes() + "}\\cell");
}

void RtfTable::tsorveg()
{
    // \pard drops \intbl, so text that follows stands outside the table.
    m_w.line("\\row\\pard");
    m_w.valtforma(QStringLiteral("s0"), QStringLiteral("qj"), {}, QStringLiteral("fs12"),
                  QStringLiteral("b0"));
}

std::vector<int> RtfTable::edges(int tablaszeles, int oszlopszam, bool egyenlo,
                                 std::initializer_list<int> szelek)
{
    std::vector<int> out;
    if (oszlopszam <= 0)
        return out;
    if (egyenlo) {
        // Taking one twip off the rounded share keeps the last edge inside the table width: 9600
        // over 7 columns gives 1371 - 1 = 1370 and a last edge of 9590.
        const int share = int(std::lround(double(tablaszeles) / oszlopszam)) - 1;
        for (int i = 1; i <= oszlopszam; ++i)
            out.push_back(share * i);
        return out;
    }
    // Columns beyond the given edges (at most ten) get no cell definition.
    for (int edge : szelek) {
        // Surplus edges are ignored: two columns with three edges use the first two.
        if (int(out.size()) == std::min(oszlopszam, 10))
            break;
        out.push_back(edge);
    }
    return out;
}

void RtfTable::rowKind(const RowLook& look, int bal, const std::vector<int>& edges)
{
    tujsor(0, 0, 0, 0, bal);
    // Must come after tujsor, which resets the flag.
    m_heading = look.heading;
    // The right side is drawn on the last cell only; between columns the line comes from the left
    // side of the next cell. With no edges the row gets no cell definitions.
    for (std::size_t i = 0; i < edges.size(); ++i)
        tszegely(look.bal, i + 1 == edges.size() ? look.jobb : Side{}, look.felso, look.also,
                 look.hatterszin, edges[i]);
}

void RtfTable::tcimsor(int tablaszeles, int bal, int oszlopszam, bool egyenlo,
                       std::initializer_list<int> szelek)
{
    rowKind({kSingle, kSingle, kSingle, kSingle, 2, true}, bal,
            edges(tablaszeles, oszlopszam, egyenlo, szelek));
}

// Shaded like a heading but in another colour, and without the heading flag, so its cells carry no
// \keepn.
void RtfTable::tosszsor(int tablaszeles, int bal, int oszlopszam, bool egyenlo,
                        std::initializer_list<int> szelek)
{
    rowKind({kSingle, kSingle, kSingle, kSingle, 5}, bal,
            edges(tablaszeles, oszlopszam, egyenlo, szelek));
}

void RtfTable::tkozsor(int tablaszeles, int bal, int oszlopszam, bool egyenlo,
                       std::initializer_list<int> szelek)
{
    rowKind({kSingle, kSingle, kSingle, kSingle, 0}, bal,
            edges(tablaszeles, oszlopszam, egyenlo, szelek));
}

// Has no bottom line, while tcimsorf has no top line, so one above the other they show no rule
// between them.
void RtfTable::tcimsorl(int tablaszeles, int bal, int oszlopszam, bool egyenlo,
                        std::initializer_list<int> szelek)
{
    rowKind({kSingle, kSingle, kSingle, kNone, 2, true}, bal,
            edges(tablaszeles, oszlopszam, egyenlo, szelek));
}

void RtfTable::tcimsorf(int tablaszeles, int bal, int oszlopszam, bool egyenlo,
                        std::initializer_list<int> szelek)
{
    rowKind({kSingle, kSingle, kNone, kSingle, 2, true}, bal,
            edges(tablaszeles, oszlopszam, egyenlo, szelek));
}

void RtfTable::turessor(int tablaszeles, int bal, int oszlopszam, bool egyenlo,
                        std::initializer_list<int> szelek)
{
    rowKind({kNone, kNone, kNone, kNone, 0}, bal, edges(tablaszeles, oszlopszam, egyenlo, szelek));
}

void RtfTable::tszcim(const Markup& s)
{
    tcella(s, u"qc"_s, u"f0"_s, u"fs24"_s, u"b"_s);
}
void RtfTable::tszbal(const Markup& s)
{
    tcella(s, u"ql"_s, u"f0"_s, u"fs24"_s, u"b0"_s);
}
// No weight is passed here; the \plain written by tcella has already turned bold off.
void RtfTable::tszjobb(const Markup& s)
{
    tcella(s, u"qr"_s, u"f0"_s, u"fs24"_s, {});
}
void RtfTable::tszkozep(const Markup& s)
{
    tcella(s, u"qc"_s, u"f0"_s, u"fs24"_s, {});
}
void RtfTable::tszbalb(const Markup& s)
{
    tcella(s, u"ql"_s, u"f0"_s, u"fs24"_s, u"b"_s);
}
void RtfTable::tszbal11(const Markup& s)
{
    tcella(s, u"ql"_s, u"f0"_s, u"fs22"_s, u"b0"_s);
}
void RtfTable::tszjobb11(const Markup& s)
{
    tcella(s, u"qr"_s, u"f0"_s, u"fs22"_s, u"b0"_s);
}
void RtfTable::tszbalb11(const Markup& s)
{
    tcella(s, u"ql"_s, u"f0"_s, u"fs22"_s, u"b"_s);
}
void RtfTable::tszjobbb11(const Markup& s)
{
    tcella(s, u"qr"_s, u"f0"_s, u"fs22"_s, u"b"_s);
}
void RtfTable::tszkozep11(const Markup& s)
{
    tcella(s, u"qc"_s, u"f0"_s, u"fs22"_s, {});
}
void RtfTable::tszbal10(const Markup& s)
{
    tcella(s, u"ql"_s, u"f0"_s, u"fs20"_s, {});
}
void RtfTable::tszjobb10(const Markup& s)
{
    tcella(s, u"qr"_s, u"f0"_s, u"fs20"_s, {});
}
void RtfTable::tszkozep10(const Markup& s)
{
    tcella(s, u"qc"_s, u"f0"_s, u"fs20"_s, {});
}
void RtfTable::tszbalb10(const Markup& s)
{
    tcella(s, u"ql"_s, u"f0"_s, u"fs20"_s, u"b"_s);
}

// The first two characters are dropped unchecked and the rest is read as points, so 'fs9.5' gives
// fs19. Text that does not parse, zero or a negative size falls back to fs24.
void RtfTable::tszcimv(const QString& bmeret, const Markup& szoveg)
{
    // 'fs10' (points) gives fs20 (half-points).
    bool number = false;
    const double points = bmeret.trimmed().mid(2).toDouble(&number);
    const QString size = number && points > 0
                             ? u"fs"_s + QString::number(qint64(std::llround(points * 2)))
                             : u"fs24"_s;
    tcella(szoveg, u"qc"_s, u"f0"_s, size, u"b"_s);
}

void RtfTable::talair1(const Markup& alairo)
{
    tujsor(0, 0, 0, 0, 0);
    tszegely(kNone, kNone, kNone, kNone, 0, 5000);
    // The signature line is this cell's top border, which puts the caption directly below it; the
    // empty first cell only pushes it to the right.
    tszegely(kNone, kNone, kDotted, kNone, 0, 9000);
    tszkozep(QString());
    tszkozep(alairo);
    tsorveg();
}

void RtfTable::talair2(const Markup& alairo1, const Markup& alairo2, bool csakbal)
{
    tujsor(0, 0, 0, 0, 0);
    tszegely(kNone, kNone, kNone, kNone, 0, 500);
    tszegely(kNone, kNone, kDotted, kNone, 0, 4000);
    // The same test guards definitions and cells, keeping them equal at two or four. When csakbal
    // is set, alairo2 is not used. Both dotted lines are 3500 twips wide.
    if (!csakbal) {
        tszegely(kNone, kNone, kNone, kNone, 0, 5600);
        tszegely(kNone, kNone, kDotted, kNone, 0, 9100);
    }
    tszkozep(QString());
    tszkozep(alairo1);
    if (!csakbal) {
        tszkozep(QString());
        tszkozep(alairo2);
    }
    tsorveg();
}

namespace {

std::vector<int> statementEdges(bool mikro, int evek, bool heading)
{
    std::vector<int> body;
    // mikro matters only when evek is 2; otherwise there are three columns either way.
    if (evek != 2)
        body = {700, 8000, 9600};
    else if (mikro)
        body = {700, 6400, 8000, 9600};
    else
        body = {700, 5700, 7000, 8300, 9600};
    // The heading's first cell spans the line-number and name columns.
    if (heading)
        body.erase(body.begin());
    return body;
}

} // namespace

// The caller writes three cells, or with evek 2 four when mikro is set and five when not.
void RtfTable::temsor(bool mikro, int evek)
{
    rowKind({kNone, kNone, kNone, kNone, 0}, 0, statementEdges(mikro, evek, false));
}

void RtfTable::temcimsor(bool mikro, int evek)
{
    rowKind({kNone, kNone, kHair, kHair, 0, true}, 0, statementEdges(mikro, evek, true));
}

} // namespace rtf

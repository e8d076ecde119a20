#pragma once

// Table rows, cells and signature blocks of the RTF documents. A row is
// always written in three steps: a row definition (a row kind, temsor,
// temcimsor), exactly as many cells as it declared, then tsorveg:
//
//   RtfTable t(writer);
//   t.tcimsor(9600, 0, 2, true);          // heading row, two equal columns
//   t.tszcim(u"Megnevezés"_s);
//   t.tszcim(u"Összeg"_s);
//   t.tsorveg();                          // back to the body format
//
// Cell texts are plain text (escaped) unless given as rtf::Markup, which is how
// a writer puts a \line into a cell.

#include "rtf/rtfcore.h"

#include <array>
#include <initializer_list>
#include <vector>

namespace rtf {

/// Width in twips of the full-width tables.
inline constexpr int kLapszel = 9600;

/// One side of a cell: border style ("brdrs", "brdrtbl", "brdrhair", "brdrdot";
/// blank leaves the side out), width in twips (0 is not written), colour number.
struct Side
{
    const char* stil = "";
    int vastag = 0;
    int szin = 1;
};

class RtfTable
{
public:
    explicit RtfTable(RtfWriter& w) : m_w(w) {}

    /// The row line with the cells' default margins and the left indent.
    void tujsor(int mb, int mj, int mf, int ml, int bal);
    /// One cell definition: left, right, top and bottom side, shading colour
    /// (0: none) and the right edge.
    void tszegely(const Side& bal, const Side& jobb, const Side& felso, const Side& also,
                  int hatterszin, int cszeles);
    /// One cell: "\pard\plain\li50\ri50\" alignment, form, font, size in half-points.
    void tcella(const Markup& szoveg, const QString& helyzet, const QString& betutip,
                const QString& betumeret, const QString& betuforma);
    /// Ends the row and returns to style 0, justified, 12 pt, not bold.
    void tsorveg();

    // Row kinds: tablaszeles, left indent, columns, equal widths, right edges
    // (used when not equal; at most ten). They write no cells. The heading rows (tcimsor,
    // tcimsorl, tcimsorf, and temcimsor below) keep with the next row ("\keepn" in their
    // cells), so that no table's heading is left at the foot of a page.
    void tcimsor(int tablaszeles, int bal, int oszlopszam, bool egyenlo,
                 std::initializer_list<int> szelek = {});
    void tosszsor(int tablaszeles, int bal, int oszlopszam, bool egyenlo,
                  std::initializer_list<int> szelek = {});
    void tkozsor(int tablaszeles, int bal, int oszlopszam, bool egyenlo,
                 std::initializer_list<int> szelek = {});
    void tcimsorl(int tablaszeles, int bal, int oszlopszam, bool egyenlo,
                  std::initializer_list<int> szelek = {});
    void tcimsorf(int tablaszeles, int bal, int oszlopszam, bool egyenlo,
                  std::initializer_list<int> szelek = {});
    void turessor(int tablaszeles, int bal, int oszlopszam, bool egyenlo,
                  std::initializer_list<int> szelek = {});

    // Cell writers, all in font 0 (Times New Roman).
    void tszcim(const Markup& szoveg);
    void tszbal(const Markup& szoveg);
    void tszjobb(const Markup& szoveg);
    void tszkozep(const Markup& szoveg);
    void tszbalb(const Markup& szoveg);
    void tszbal11(const Markup& szoveg);
    void tszjobb11(const Markup& szoveg);
    void tszbalb11(const Markup& szoveg);
    void tszjobbb11(const Markup& szoveg);
    void tszkozep11(const Markup& szoveg);
    void tszbal10(const Markup& szoveg);
    void tszjobb10(const Markup& szoveg);
    void tszkozep10(const Markup& szoveg);
    void tszbalb10(const Markup& szoveg);
    /// Centred bold heading cell; bmeret in points as 'fs9' .. 'fs12'.
    void tszcimv(const QString& bmeret, const Markup& szoveg);

    /// One signature block: a dotted line from 5000 to 9000 twips, the caption under it.
    void talair1(const Markup& alairo);
    /// Two signature blocks side by side, or only the left one.
    void talair2(const Markup& alairo1, const Markup& alairo2, bool csakbal);

    /// Row definitions of the statements' body and heading rows; `evek` is the
    /// export screen's years option (1 current year only, 2 all columns).
    void temsor(bool mikro, int evek);
    void temcimsor(bool mikro, int evek);

    /// The right edges of a row kind's columns: equal shares or the given edges.
    static std::vector<int> edges(int tablaszeles, int oszlopszam, bool egyenlo,
                                  std::initializer_list<int> szelek);

private:
    struct RowLook
    {
        Side bal, jobb, felso, also;
        int hatterszin;
        bool heading = false; ///< a heading row: its cells keep with the next row
    };
    void rowKind(const RowLook& look, int bal, const std::vector<int>& edges);

    RtfWriter& m_w;
    bool m_heading = false; ///< the row being written is a heading row
};

} // namespace rtf

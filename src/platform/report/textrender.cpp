/*
 * Turns laid-out pages into plain text by converting millimetres to character columns. Each text
 * or rule becomes a piece with a height and a start column; the pieces are sorted and those at one
 * height are written into one line. Empty space between heights yields no blank lines, and each
 * page ends with a form feed.
 */
#include "document.h"

#include <algorithm>
#include <cmath>

namespace rpt {

namespace {

struct Piece
{
    double top;
    bool rule;
    int start; ///< column
    QString text;
};

/// Writes `text` from column `start`, one blank after anything already there.
void place(QString& line, int start, const QString& text)
{
    int end = int(line.size());
    while (end > 0 && line[end - 1] == QLatin1Char(' '))
        --end;
    // Text that would touch or cover its neighbour moves right instead: after "Total", which ends
    // at 5, a start of 3 or 5 becomes 6.
    if (start < end + (end > 0 ? 1 : 0) && end > 0)
        start = end + 1;
    start = std::max(start, 0);
    if (line.size() < start)
        line += QString(start - line.size(), QLatin1Char(' '));
    line = line.left(start) + text;
}

} // namespace

QString toText(const Document& doc, double mmPerColumn)
{
    auto col = [mmPerColumn](double mm) { return int(std::lround(mm / mmPerColumn)); };
    QString out;
    for (const Page& page : doc.pages) {
        std::vector<Piece> pieces;
        for (const PlacedText& t : page.texts) {
            const int len = int(t.text.size());
            int start = col(t.rect.left());
            // At 2 mm a column, a right edge at 50 mm is column 25, so six letters start at 19.
            if (t.align == Align::Right)
                start = col(t.rect.right()) - len;
            else if (t.align == Align::Center)
                start = col(t.rect.center().x()) - len / 2;
            pieces.push_back({t.rect.top(), false, start, t.text});
        }
        for (const PlacedRule& r : page.rules) {
            const int start = col(std::min(r.line.x1(), r.line.x2()));
            // Even a very short rule shows one dash.
            const int len = std::max(1, col(std::max(r.line.x1(), r.line.x2())) - start);
            pieces.push_back({r.line.y1(), true, start, QString(len, QLatin1Char('-'))});
        }
        // Top to bottom; at one height the rule first (it is drawn above the
        // text that starts there), then left to right.
        std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
            // Heights are compared in whole tenths of a millimetre, so 11.98 and 12.03 both count
            // as 120 and share a line. The line test below must round the same way.
            const double ta = std::round(a.top * 10), tb = std::round(b.top * 10);
            if (ta != tb)
                return ta < tb;
            if (a.rule != b.rule)
                return a.rule;
            return a.start < b.start;
        });
        QString line;
        double lineTop = -1;
        bool lineRule = false;
        bool any = false;
        for (const Piece& p : pieces) {
            const bool sameLine =
                any && std::round(p.top * 10) == std::round(lineTop * 10) && p.rule == lineRule;
            if (!sameLine) {
                if (any)
                    out += line + QLatin1Char('\n');
                line.clear();
                lineTop = p.top;
                lineRule = p.rule;
                any = true;
            }
            place(line, p.start, p.text);
        }
        if (any)
            out += line + QLatin1Char('\n');
        out += QLatin1Char('\f');
    }
    return out;
}

} // namespace rpt

#pragma once

// Which print lines must share a page: no heading is left at the foot of a page without what
// it heads. The notes and documents are paginated in one place, the lines layout, and this is
// what it keeps together; no chapter marks its headings, they are known by their lines:
//
// - a table's header lines (a section's `csf1`-`csf4`) go with the table's first line;
// - a heading goes with the first two lines after it (blank lines aside). A heading is a
//   paragraph of its own that does not end a sentence (a title, one line, or two when it is
//   wrapped: "Vevői követelések", "Terv szerinti leírás lineárisan"), a line that ends with
//   ":" (a list's or a table's title), a letter-spaced title ("S a j á t   t ő k e"), and a
//   short paragraph right above a table's header lines, however it ends;
// - what is kept with a heading brings what it keeps in turn (a heading over a list's title
//   over its table).
//
// A paragraph is a run of lines without a blank line, a header line or a new section in it.

#include <QString>

#include <vector>

namespace printing {

/// One print line as the pages get it.
struct PageLine
{
    QString cskod; ///< its section
    QString text;
    bool header = false; ///< a header line of its section's table
};

/// For each line: how many lines after it must print on its page with it.
std::vector<int> keptWithNext(const std::vector<PageLine>& lines);

} // namespace printing

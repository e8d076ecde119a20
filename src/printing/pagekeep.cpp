#include "printing/pagekeep.h"

#include "printing/justify.h"

#include <algorithm>

namespace printing {

namespace {

/// The lines a heading brings onto its page after it, blank lines aside.
constexpr int kHeadedLines = 2;

bool blank(const PageLine& l)
{
    return l.text.trimmed().isEmpty();
}

bool endsSentence(const QString& text)
{
    const QString t = text.trimmed();
    return t.endsWith(u'.') || t.endsWith(u'!') || t.endsWith(u'?');
}

bool hasLetter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

/// Letters standing one by one between blanks, as the notes set their titles.
bool letterSpaced(const QString& text)
{
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    int letters = 0;
    for (const QString& w : words) {
        if (w.size() != 1)
            return false;
        letters += w.at(0).isLetter() ? 1 : 0;
    }
    return letters >= 3;
}

/// A line the justifier widened to the full width: its paragraph goes on in the next line.
bool widened(const QString& text)
{
    return text.size() == lapsz;
}

/// A paragraph: lines [first, last] of one section, with no blank or header line among them.
struct Paragraph
{
    size_t first;
    size_t last;
};

std::vector<Paragraph> paragraphs(const std::vector<PageLine>& lines)
{
    std::vector<Paragraph> out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (blank(lines[i]) || lines[i].header)
            continue;
        size_t last = i;
        while (last + 1 < lines.size() && !blank(lines[last + 1]) && !lines[last + 1].header &&
               lines[last + 1].cskod == lines[i].cskod)
            ++last;
        out.push_back({i, last});
        i = last;
    }
    return out;
}

/// Does a table's header line follow the paragraph, blank lines aside?
bool overATable(const std::vector<PageLine>& lines, const Paragraph& p)
{
    size_t next = p.last + 1;
    while (next < lines.size() && blank(lines[next]) && !lines[next].header)
        ++next;
    return next < lines.size() && lines[next].header;
}

/// The headings of a paragraph, each as its lines [first, last].
std::vector<Paragraph> headings(const std::vector<PageLine>& lines, const Paragraph& p)
{
    // The rows of a table, under its header lines.
    if (p.first > 0 && lines[p.first - 1].header)
        return {};
    const size_t count = p.last - p.first + 1;
    const QString& end = lines[p.last].text;
    // A title of its own, or a short paragraph that a table follows.
    if ((count == 1 || (count == 2 && widened(lines[p.first].text))) && hasLetter(end) &&
        !endsSentence(end))
        return {p};
    if (count <= 2 && overATable(lines, p))
        return {p};
    std::vector<Paragraph> out;
    // A letter-spaced title opening the paragraph, one line or more.
    size_t at = p.first;
    while (at <= p.last && letterSpaced(lines[at].text))
        ++at;
    if (at > p.first)
        out.push_back({p.first, at - 1});
    // A line that announces what follows: a list's title, "Ennek indoka:".
    for (size_t i = at; i <= p.last; ++i) {
        const QString t = lines[i].text.trimmed();
        if (t.endsWith(u':') && (i == p.last || !widened(lines[i].text)))
            out.push_back({i, i});
    }
    return out;
}

} // namespace

std::vector<int> keptWithNext(const std::vector<PageLine>& lines)
{
    // The last line that must share the page of each line; itself when none.
    std::vector<size_t> until(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        until[i] = i;

    // A table's header lines go with its first line.
    for (size_t first = 0; first < lines.size(); ++first) {
        if (!lines[first].header ||
            (first > 0 && lines[first - 1].header && lines[first - 1].cskod == lines[first].cskod))
            continue;
        size_t body = first;
        while (body < lines.size() && lines[body].header && lines[body].cskod == lines[first].cskod)
            ++body;
        if (body >= lines.size() || lines[body].cskod != lines[first].cskod)
            continue; // header lines without a line of their table
        for (size_t k = first; k < body; ++k)
            until[k] = body;
    }

    // A heading goes with the first lines after it.
    for (const Paragraph& p : paragraphs(lines))
        for (const Paragraph& h : headings(lines, p)) {
            size_t end = h.last;
            int found = 0;
            for (size_t k = h.last + 1; k < lines.size() && found < kHeadedLines; ++k)
                if (!blank(lines[k])) {
                    end = k;
                    ++found;
                }
            for (size_t k = h.first; k <= h.last; ++k)
                until[k] = std::max(until[k], end);
        }

    // What a line is kept with brings what that is kept with.
    for (size_t i = lines.size(); i-- > 0;)
        for (size_t j = i + 1; j <= until[i]; ++j)
            until[i] = std::max(until[i], until[j]);

    std::vector<int> keep(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        keep[i] = int(until[i] - i);
    return keep;
}

} // namespace printing

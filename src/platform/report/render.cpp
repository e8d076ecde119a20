/*
 * Runs a layout over the rows of a cursor and turns it into pages of texts and rules placed in
 * millimetres. Each band goes through lay(), which works out its texts and height from zero, and
 * commit(), which shifts it to the current height and appends it to the last page. place() breaks
 * the page first when a body band does not fit; put() does not, and serves the title, page header
 * and page footer. They share the current height, one context object and the sums per group level.
 * Page numbers come last, once the pages are counted.
 */
#include "document.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <algorithm>

namespace rpt {

namespace {

// Pagination measures on one fixed device, so the same pages come out for
// the screen, a printer and a PDF.
constexpr int kMeasureDpi = 1200;
constexpr double kMmPerInch = 25.4;

// One pixel is enough, since the image is there for its resolution, which the font metrics take
// over. 1200 / 25.4 * 1000 rounds to 47244 dots per metre.
const QImage& measureDevice()
{
    static const QImage image = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        const int dpm = int(kMeasureDpi / kMmPerInch * 1000 + 0.5);
        i.setDotsPerMeterX(dpm);
        i.setDotsPerMeterY(dpm);
        return i;
    }();
    return image;
}

double toMm(double devicePixels)
{
    return devicePixels * kMmPerInch / kMeasureDpi;
}

/// The text cut to what fits the width (a whole-word break where possible when wrapping).
std::vector<QString> wrapLines(const Font& font, const QString& text, double width)
{
    std::vector<QString> lines;
    const QStringList words = text.split(QLatin1Char(' '));
    QString line;
    // The first word of a line is taken whatever its width, so a line is not pushed out empty
    // before an overlong word; the loop below cuts that word instead. Empty text still gives one
    // empty line, which takes up a line's height in lay().
    for (const QString& word : words) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (line.isEmpty() || textWidth(font, candidate) <= width) {
            line = candidate;
            continue;
        }
        lines.push_back(line);
        line = word;
    }
    lines.push_back(line);
    // A single word wider than the column is cut, not left to run over its neighbour.
    for (QString& l : lines)
        while (l.size() > 1 && textWidth(font, l) > width)
            l.chop(1);
    return lines;
}

QString fitted(const Item& item, const Font& font, QString text)
{
    // The hundredth of a millimetre absorbs rounding, so a text exactly as wide as its column is
    // not cut.
    if (textWidth(font, text) <= item.width + 0.01)
        return text;
    if (item.numeric) {
        // Digits are never cut off: the column shows asterisks instead.
        if (!item.overflowMark.isEmpty())
            return item.overflowMark;
        // As many asterisks as fit, which may be none in a column narrower than one of them.
        QString stars;
        while (textWidth(font, stars + QLatin1Char('*')) <= item.width)
            stars += QLatin1Char('*');
        return stars;
    }
    while (!text.isEmpty() && textWidth(font, text) > item.width + 0.01)
        text.chop(1);
    return text;
}

} // namespace

QFont qtFont(const Font& f)
{
    QFont q(f.family);
    q.setPointSizeF(f.pointSize);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setHintingPreference(QFont::PreferNoHinting);
    // No ligatures: "fi" must stay two letters for whoever searches or copies the PDF's text.
    q.setStyleStrategy(QFont::PreferNoShaping);
    return q;
}

double textWidth(const Font& font, const QString& text)
{
    return toMm(QFontMetricsF(qtFont(font), &measureDevice()).horizontalAdvance(text));
}

double lineHeight(const Font& font)
{
    return toMm(QFontMetricsF(qtFont(font), &measureDevice()).height());
}

/// One run of a layout over its rows.
class Renderer
{
public:
    // The layout is held by reference and must outlive the run. The sum columns have to be
    // collected first, because each level's list of totals is built from them. Level 0 is the
    // whole report, so there is one level more than there are groups.
    Renderer(const Layout& layout, const tbl::Cursor& rows, const RenderOptions& options)
        : m_layout(layout), m_rows(rows), m_options(options)
    {
        collectSumColumns();
        m_levelSums.assign(layout.groups.size() + 1, {});
        m_levelCounts.assign(layout.groups.size() + 1, 0);
        for (auto& level : m_levelSums)
            for (const QString& c : m_sumColumns)
                level.emplace_back(c, tbl::Decimal());
        // Points into this object, so a Renderer must not be copied or moved once it is built.
        m_context.m_rows = &m_rows;
        m_context.m_printDate = options.printDate;
    }

    Document run()
    {
        const qint64 n = m_rows.count();
        const size_t groups = m_layout.groups.size();
        std::vector<QString> previousKeys;
        m_rows.goTop();
        newPage(true);
        for (qint64 i = 0; i < n; ++i) {
            m_rows.goTo(i + 1);
            std::vector<QString> keys;
            for (const Group& g : m_layout.groups)
                keys.push_back(g.key ? g.key(context(0)) : QString());
            // Stays 0 for the first row, so that every group header is printed. Later it is the
            // outermost group whose key differs, and all groups inside that one restart too, even
            // with equal keys. With keys (A, x) then (A, y) it is 1; with (A, x) then (B, x) it is
            // 0; with no change it equals groups and no header follows.
            size_t changed = 0;
            if (i > 0) {
                changed = groups;
                for (size_t g = 0; g < groups; ++g)
                    if (keys[g] != previousKeys[g]) {
                        changed = g;
                        break;
                    }
                if (changed < groups) {
                    m_rows.goTo(i); // footers show the group's last row
                    closeGroups(changed);
                    m_rows.goTo(i + 1);
                }
            }
            for (size_t g = changed; g < groups; ++g) {
                // A fresh page is not broken again, which would leave a page without a body.
                if (m_layout.groups[g].newPage && i > 0 && m_bodyUsed)
                    breakPage();
                // The height of one detail row is asked for as well, so a header is not left alone
                // at the foot of a page.
                place(m_layout.groups[g].header, context(0), m_layout.detail.height);
            }
            previousKeys = keys;
            // Comes after the old groups are closed and before the detail is placed: the footers
            // leave this row out, while running sums in the detail line include it.
            accumulate();
            m_context.m_rowNumber = i + 1;
            place(m_layout.detail, context(0), keptHeight(context(0)));
        }
        // The last footers and the summary show the last row's values. Without rows the count of
        // each group is 0, so closeGroups prints no footer, but the summary and page footer still
        // come out on the first page.
        if (n > 0)
            m_rows.goTo(n);
        m_context.m_rowNumber = 0;
        closeGroups(0);
        place(m_layout.summary, context(0));
        finishPage();
        resolvePageNumbers();
        return std::move(m_doc);
    }

private:
    void collectSumColumns()
    {
        auto scanBand = [this](const Band& b) {
            for (const Item& i : b.items)
                if (!i.sumColumn.isEmpty() &&
                    !m_sumColumns.contains(i.sumColumn, Qt::CaseInsensitive))
                    m_sumColumns << i.sumColumn;
        };
        scanBand(m_layout.title);
        scanBand(m_layout.pageHeader);
        scanBand(m_layout.detail);
        scanBand(m_layout.summary);
        scanBand(m_layout.pageFooter);
        for (const Group& g : m_layout.groups) {
            scanBand(g.header);
            scanBand(g.footer);
        }
    }

    void accumulate()
    {
        // Each level adds the row up for itself, so clearing a group's totals leaves those of the
        // outer groups and the report as they are.
        for (size_t level = 0; level < m_levelSums.size(); ++level) {
            for (auto& [column, total] : m_levelSums[level])
                total += m_context.number(column);
            ++m_levelCounts[level];
        }
    }

    /// The context with the sums and count of a level: 0 the report, g+1 group g.
    const Context& context(size_t level)
    {
        // Each call refills and returns the same object, so a reference from an earlier call then
        // shows the newer level and page. m_levelSums keeps its size after construction, which
        // keeps the pointer valid.
        m_context.m_sums = &m_levelSums[level];
        m_context.m_count = m_levelCounts[level];
        m_context.m_page = int(m_doc.pages.size());
        return m_context;
    }

    /// Footers from the innermost group out to `from`, each with its own sums.
    void closeGroups(size_t from)
    {
        // Counts down with an unsigned index: for three groups and from = 1 it visits 2, then 1. A
        // group without rows gets no footer, and its sums and count are cleared either way for the
        // next group.
        for (size_t g = m_layout.groups.size(); g-- > from;) {
            if (m_levelCounts[g + 1] > 0)
                place(m_layout.groups[g].footer, context(g + 1));
            for (auto& [column, total] : m_levelSums[g + 1])
                total = tbl::Decimal();
            m_levelCounts[g + 1] = 0;
        }
    }

    /// The height of the rows the current row is kept with, when they fit on an empty page.
    double keptHeight(const Context& ctx) const
    {
        if (!m_layout.keepWithNext)
            return 0;
        const int rows = std::max(0, m_layout.keepWithNext(ctx));
        const double kept = rows * m_layout.detail.height;
        const double emptyPage = bodyBottom() - m_layout.marginTop - m_layout.pageHeader.height;
        // A request too tall for an empty page is dropped; otherwise each such row would break the
        // page and still not fit. With 200 mm free and 5 mm rows, keeping 3 rows gives 15, while
        // keeping 40 would need 205 and gives 0.
        return kept + m_layout.detail.height <= emptyPage ? kept : 0;
    }

    double bodyBottom() const
    {
        return m_layout.pageHeight() - m_layout.marginBottom - m_layout.pageFooter.height;
    }

    void newPage(bool first)
    {
        Page page;
        page.size = QSizeF(m_layout.pageWidth(), m_layout.pageHeight());
        page.orientation = m_layout.orientation;
        m_doc.pages.push_back(std::move(page));
        m_y = m_layout.marginTop;
        // The title goes above the page header, on the first page only. The page must already be
        // in the document, because context() takes the page number from the count of pages and
        // commit() writes to the last one.
        if (first)
            put(m_layout.title, context(0));
        put(m_layout.pageHeader, context(0));
        // Titles and headers do not count as body, so the first body band is placed on a new page
        // even when it is too tall for it. That is what keeps place() from breaking again and
        // again.
        m_bodyUsed = false;
    }

    void finishPage()
    {
        const double saved = m_y;
        // The footer sits at a fixed height, however far the body reached.
        m_y = bodyBottom();
        put(m_layout.pageFooter, context(0));
        m_y = saved;
    }

    void breakPage()
    {
        finishPage();
        newPage(false);
    }

    struct Laid
    {
        double height = 0;
        std::vector<PlacedText> texts;
        std::vector<PlacedRule> rules;
        std::vector<std::pair<size_t, QString>> pagePatterns; ///< index in texts, pattern
    };

    /// The band's items with their texts, at the band's top = 0.
    Laid lay(const Band& band, const Context& ctx)
    {
        Laid out;
        out.height = band.height;
        for (const Item& item : band.items) {
            if (item.printWhen && !item.printWhen(ctx))
                continue;
            const double x = m_layout.marginLeft + item.x;
            if (item.kind == Item::Kind::Rule) {
                out.rules.push_back(
                    PlacedRule{QLineF(x, item.y, x + item.width, item.y), item.thickness});
                // Items may make the band taller than its layout height, but not lower. A text at
                // y = 2 that wraps into three lines of 4 mm makes a 6 mm band 14 mm high.
                out.height = std::max(out.height, item.y + item.thickness);
                continue;
            }
            const Font font = item.font.value_or(m_layout.font);
            const double lh = lineHeight(font);
            if (item.isPageNumber()) {
                // The text stays empty until the number of pages is known; its index is noted
                // here, before the push, and made page-wide in commit().
                out.pagePatterns.emplace_back(out.texts.size(), item.pagePattern);
                out.texts.push_back(
                    PlacedText{QRectF(x, item.y, item.width, lh), QString(), item.align, font});
                out.height = std::max(out.height, item.y + lh);
                continue;
            }
            const QString text = item.text ? item.text(ctx) : QString();
            std::vector<QString> lines;
            if (item.wrap)
                lines = wrapLines(font, text, item.width);
            else
                lines.push_back(fitted(item, font, text));
            double y = item.y;
            for (const QString& line : lines) {
                // An empty line is not stored but still moves the next one down.
                if (!line.isEmpty())
                    out.texts.push_back(
                        PlacedText{QRectF(x, y, item.width, lh), line, item.align, font});
                y += lh;
            }
            out.height = std::max(out.height, y);
        }
        return out;
    }

    /// Places a band at the current height without a page break (title, headers, footer).
    void put(const Band& band, const Context& ctx)
    {
        if (band.isEmpty() || (band.printWhen && !band.printWhen(ctx)))
            return;
        commit(lay(band, ctx));
    }

    /// Places a body band, first breaking the page when it (and `keep` more) does not fit.
    void place(const Band& band, const Context& ctx, double keep = 0)
    {
        if (band.isEmpty() || (band.printWhen && !band.printWhen(ctx)))
            return;
        Laid laid = lay(band, ctx);
        // At height 262 with the body ending at 270, a 5 mm band that keeps 5 mm more would reach
        // 272, so the page breaks. The thousandth lets a band that fits exactly stay despite
        // rounding.
        if (m_bodyUsed && m_y + laid.height + keep > bodyBottom() + 0.001) {
            breakPage();
            laid = lay(band, context(currentLevel(ctx))); // page-dependent texts see the new page
        }
        commit(std::move(laid));
        m_bodyUsed = true;
    }

    size_t currentLevel(const Context& ctx) const
    {
        for (size_t l = 0; l < m_levelSums.size(); ++l)
            if (ctx.m_sums == &m_levelSums[l])
                return l;
        return 0;
    }

    void commit(Laid laid)
    {
        Page& page = m_doc.pages.back();
        // Taken before the band's texts are appended: with 10 texts on the page, the band's index
        // 2 becomes 12. Texts are only ever appended, so the stored index stays right.
        const size_t base = page.texts.size();
        for (PlacedText& t : laid.texts) {
            t.rect.translate(0, m_y);
            page.texts.push_back(std::move(t));
        }
        for (PlacedRule& r : laid.rules) {
            r.line.translate(0, m_y);
            page.rules.push_back(r);
        }
        for (const auto& [index, pattern] : laid.pagePatterns)
            m_pageNumbers.push_back({m_doc.pages.size() - 1, base + index, pattern});
        m_y += laid.height;
    }

    void resolvePageNumbers()
    {
        // Needs the finished document, since the total is part of the text. The pattern "%1/%2" on
        // the first of 12 pages becomes "1/12".
        const QString total = QString::number(m_doc.pages.size());
        for (const PageNumber& p : m_pageNumbers) {
            QString text = p.pattern;
            text.replace(QLatin1String("%1"), QString::number(p.page + 1));
            text.replace(QLatin1String("%2"), total);
            m_doc.pages[p.page].texts[p.text].text = text;
        }
    }

    struct PageNumber
    {
        size_t page;
        size_t text;
        QString pattern;
    };

    const Layout& m_layout;
    tbl::Cursor m_rows;
    RenderOptions m_options;
    Context m_context;
    QStringList m_sumColumns;
    std::vector<std::vector<std::pair<QString, tbl::Decimal>>> m_levelSums;
    std::vector<qint64> m_levelCounts;
    std::vector<PageNumber> m_pageNumbers;
    Document m_doc;
    double m_y = 0;
    bool m_bodyUsed = false;
};

Document render(const Layout& layout, const tbl::Cursor& rows, const RenderOptions& options)
{
    // Has to come before the Renderer measures any text, since widths and heights depend on the
    // fonts.
    registerFonts();
    return Renderer(layout, rows, options).run();
}

} // namespace rpt

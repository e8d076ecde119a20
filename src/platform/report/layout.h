#pragma once

#include "platform/table/workarea.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace rpt {

class Context;

/// Font of an item. The families carry the Hungarian letters (ő, ű) and are
/// registered by registerFonts() from the DejaVu package.
struct Font
{
    QString family = QStringLiteral("DejaVu Sans");
    double pointSize = 9;
    bool bold = false;
    bool italic = false;

    static Font sans(double pt = 9, bool bold = false);
    static Font serif(double pt = 9, bool bold = false);
    static Font mono(double pt = 9, bool bold = false);
    friend bool operator==(const Font&, const Font&) = default;
};

enum class Align
{
    Left,
    Right,
    Center
};

using TextOf = std::function<QString(const Context&)>;
using Predicate = std::function<bool(const Context&)>;

/// One thing printed in a band, placed in millimetres from the band's
/// top-left corner (the page's left margin). Text items are one line cut to
/// their width, or wrapped into as many lines as they need (the band grows).
struct Item
{
    enum class Kind
    {
        Text,
        Rule
    };
    Kind kind = Kind::Text;
    bool numeric = false; ///< a number that does not fit prints as asterisks, never cut
    /// What a number wider than its item prints instead (empty: asterisks filling the width).
    QString overflowMark;
    double x = 0;
    double y = 0;
    double width = 0;
    TextOf text;
    Align align = Align::Left;
    std::optional<Font> font; ///< the layout's font when unset
    bool wrap = false;
    Predicate printWhen;    ///< printed only when it holds (always when unset)
    double thickness = 0.2; ///< rule lines, in millimetres

    // --- the usual items ---
    static Item constant(const QString& text, double x, double width, Align align = Align::Left);
    /// The right-trimmed text of a column of the current row.
    static Item field(const QString& column, double x, double width, Align align = Align::Left);
    /// A number column, whole or with `decimals` places, "." grouping, right-aligned;
    /// zero prints as blank when blankZero.
    static Item amount(const QString& column, double x, double width, bool blankZero = false,
                       int decimals = 0);
    /// The group's sum of a number column in a group footer, the report's in the
    /// summary (the running sum elsewhere); formatted as amount().
    static Item sum(const QString& column, double x, double width, bool blankZero = false,
                    int decimals = 0);
    static Item expression(TextOf text, double x, double width, Align align = Align::Left);
    /// "<page>. oldal" by default; the pattern's %1 is the page, %2 the page count.
    static Item pageNumber(double x, double width, Align align = Align::Right,
                           const QString& pattern = QStringLiteral("%1. oldal"));
    /// The print date as "2023.12.31", after `prefix`.
    static Item printDate(double x, double width, const QString& prefix = {},
                          Align align = Align::Left);
    /// A horizontal rule from x over width at height y of the band.
    static Item rule(double x, double width, double y, double thickness = 0.2);

    // --- fluent adjustments ---
    Item& at(double top)
    {
        y = top;
        return *this;
    }
    Item& withFont(const Font& f)
    {
        font = f;
        return *this;
    }
    Item& wrapped()
    {
        wrap = true;
        return *this;
    }
    Item& when(Predicate p)
    {
        printWhen = std::move(p);
        return *this;
    }

    bool isPageNumber() const { return !pagePattern.isEmpty(); }
    QString pagePattern; ///< set by pageNumber(): resolved once the page count is known
    QString sumColumn;   ///< set by sum(): the column the renderer accumulates
};

/// A horizontal strip of the page: its least height in millimetres and its items.
struct Band
{
    double height = 0;
    std::vector<Item> items;
    Predicate printWhen; ///< the whole band is left out when it does not hold

    Band() = default;
    Band(double h, std::vector<Item> i = {}) : height(h), items(std::move(i)) {}
    bool isEmpty() const { return height <= 0 && items.empty(); }
    Band& add(Item item)
    {
        items.push_back(std::move(item));
        return *this;
    }
};

/// A grouping of consecutive rows with an equal key; header before its first
/// row, footer (with the group's sums) after its last.
struct Group
{
    TextOf key;
    Band header;
    Band footer;
    bool newPage = false; ///< each group (after the first) starts a new page
};

enum class Orientation
{
    Portrait,
    Landscape
};

/// A report: A4 page, margins in millimetres, and its bands.
struct Layout
{
    QString name;
    Orientation orientation = Orientation::Portrait;
    double marginLeft = 15;
    double marginTop = 12;
    double marginRight = 12;
    double marginBottom = 12;
    Font font;

    Band title;                ///< once, at the top of the first page
    Band pageHeader;           ///< at the top of every page (below the title on the first)
    std::vector<Group> groups; ///< outermost first
    Band detail;               ///< once per row
    /// How many rows after this one must print on its page with it (a heading and the first
    /// lines of the table it heads), each counted at the detail's height; none when unset. A
    /// run that would not fit on an empty page is not kept together.
    std::function<int(const Context&)> keepWithNext;
    Band summary;    ///< once, after the last row, with the report's sums
    Band pageFooter; ///< at the bottom of every page

    double pageWidth() const; ///< millimetres, with the orientation
    double pageHeight() const;
    double contentWidth() const { return pageWidth() - marginLeft - marginRight; }
};

/// What an item's text is computed from: the current row (in a group footer
/// the group's last row), the page, the print date and the sums.
class Context
{
public:
    tbl::Value value(const QString& column) const; ///< a null value for a missing column
    QString text(const QString& column) const;     ///< right-trimmed
    tbl::Decimal number(const QString& column) const;
    bool has(const QString& column) const;
    int page() const { return m_page; }
    QDate printDate() const { return m_printDate; }
    /// The group's sum in a group footer, the report's in the summary, running otherwise.
    tbl::Decimal sum(const QString& column) const;
    qint64 count() const { return m_count; } ///< rows in the group (footer) or report so far
    qint64 rowNumber() const { return m_rowNumber; } ///< 1-based in the report; 0 outside rows

private:
    friend class Renderer;
    const tbl::Cursor* m_rows = nullptr;
    const std::vector<std::pair<QString, tbl::Decimal>>* m_sums = nullptr;
    int m_page = 0;
    QDate m_printDate;
    qint64 m_count = 0;
    qint64 m_rowNumber = 0;
};

/// The visible rows of a work area in its current order and filter, as rows
/// in memory; `extra` adds computed columns (e.g. a related child's field).
/// The work area's row pointer is restored.
tbl::Cursor
rowsOf(tbl::WorkArea& area,
       const std::vector<std::pair<QString, std::function<tbl::Value(const tbl::WorkArea&)>>>&
           extra = {});

} // namespace rpt

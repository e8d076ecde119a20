#pragma once

#include "layout.h"

#include <QLineF>
#include <QRectF>
#include <QSizeF>

class QFont;

namespace rpt {

/// A line of text placed on a page, in millimetres from the paper's corner.
struct PlacedText
{
    QRectF rect;
    QString text;
    Align align = Align::Left;
    Font font;
};

struct PlacedRule
{
    QLineF line;
    double thickness = 0.2;
};

/// One finished page: everything the painter and the text renderer need.
struct Page
{
    QSizeF size; ///< millimetres
    Orientation orientation = Orientation::Portrait;
    std::vector<PlacedText> texts;
    std::vector<PlacedRule> rules;
};

/// Finished pages of one or more layouts (each numbers its own pages).
struct Document
{
    std::vector<Page> pages;
    void append(const Document& other)
    {
        pages.insert(pages.end(), other.pages.begin(), other.pages.end());
    }
};

struct RenderOptions
{
    QDate printDate = QDate::currentDate();
};

/// Walks the rows through the layout's bands and breaks them into pages.
/// The rows' columns are read by name; the rows are not changed.
Document render(const Layout& layout, const tbl::Cursor& rows, const RenderOptions& options = {});

/// Text measurement shared by pagination and painting (millimetres).
double textWidth(const Font& font, const QString& text);
double lineHeight(const Font& font);
QFont qtFont(const Font& font);

/// Registers the DejaVu fonts (Hungarian letters) with the application once.
/// Returns false when the font files are missing.
bool registerFonts();

/// The plain-text form of the pages for tests: each line of placed text
/// (rules as '-') in character columns of `mmPerColumn`; pages end with '\f'.
QString toText(const Document& doc, double mmPerColumn = 2.0);

} // namespace rpt

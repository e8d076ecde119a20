/*
 * Builds the printed page shared by the statement layouts. balanceForm and incomeForm describe a
 * statement by its titles, field names and amount columns, and statementLayout turns such a form
 * into title, header, detail, summary and footer bands. Column positions are worked out from the
 * right edge, so the item name gets the width the other columns leave. Texts come in three
 * languages, picked by one index. Row values are read later, during printing, so the functions
 * stored in the layout keep their own copies of what they need.
 */
#include "statements/layouts/layout_frame.h"

#include "clients/register/clientrow.h"
#include "platform/report/document.h"
#include "platform/text/dateformat.h"
#include "statements/statementcore.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

using rpt::Align;
using rpt::Band;
using rpt::Context;
using rpt::Font;
using rpt::Item;

namespace statements {

namespace {

// Column geometry in millimetres from the left margin (content width 183).
constexpr double kWidth = 183;
// The widths and gaps are subtracted from kWidth in statementLayout, so widening one of them
// narrows the item name by as much for each column that uses it.
constexpr double kAmountWidth = 25;
constexpr double kGap = 2;
constexpr double kNumberWidth = 16;
constexpr double kCodeWidth = 13;
constexpr double kSignWidth = 7;
constexpr double kLine = 4.6;       // one printed row
constexpr double kDetailIndent = 3; // detail rows stand in from the main rows

/// A statement amount as the grids show it: one beyond the field's range prints the same
/// overflow mark as one too wide for its column, in every layout and font.
Item statementAmount(const QString& field, double x)
{
    // The field name is captured by value because the expression runs during printing, after this
    // function has returned.
    Item i =
        Item::expression([field](const Context& c) { return shownAmount(c.number(field), false); },
                         x, kAmountWidth, Align::Right);
    // The expression yields text, so the item has to be told that it stands for a number.
    i.numeric = true;
    i.overflowMark = QString::fromUtf16(kOverflowText);
    return i;
}

// Turns the option 1 to 3 into the index 0 to 2 of a Texts value. Values outside the range are
// pulled in: 0 prints Hungarian and 7 prints German.
int language(const PrintGlobals& g)
{
    return std::clamp(g.pnyelv, 1, 3) - 1;
}

// The order in these texts is Hungarian, English, German and must stay that of language(), since
// they are read by index.
const Texts kTaxNumber = {QStringLiteral("Adószám:"), QStringLiteral("Tax number:"),
                          QStringLiteral("Steuernummer:")};
const Texts kRegistration = {QStringLiteral("Cégjegyzékszám:"),
                             QStringLiteral("Company registration number:"),
                             QStringLiteral("Handelsregisternummer:")};
const Texts kPeriod = {QStringLiteral("Időszak:"), QStringLiteral("Period:"),
                       QStringLiteral("Zeitraum:")};
const Texts kUnit = {QStringLiteral("adatok ezer forintban"), QStringLiteral("in thousand HUF"),
                     QStringLiteral("in Tausend HUF")};
const Texts kNumber = {QStringLiteral("Sorszám"), QStringLiteral("No."), QStringLiteral("Nr.")};
const Texts kItem = {QStringLiteral("A tétel megnevezése"), QStringLiteral("Item"),
                     QStringLiteral("Posten")};
const Texts kCode = {QStringLiteral("Kód"), QStringLiteral("Code"), QStringLiteral("Kennz.")};
const Texts kPrinted = {QStringLiteral("Nyomtatás dátuma: "), QStringLiteral("Printed on: "),
                        QStringLiteral("Druckdatum: ")};
// %1 takes the page and %2 the number of pages; a translation may place them freely but needs
// both.
const Texts kPage = {QStringLiteral("%1/%2. oldal"), QStringLiteral("Page %1 of %2"),
                     QStringLiteral("Seite %1 von %2")};
const Texts kDated = {QStringLiteral("Kelt: "), QStringLiteral("Date: "),
                      QStringLiteral("Datum: ")};
const Texts kSignature = {QStringLiteral("a vállalkozás vezetője (képviselője)"),
                          QStringLiteral("managing director (representative)"),
                          QStringLiteral("Geschäftsführer (Vertreter)")};

// Each end is filled in by itself: with pev 2023 and only kdat set to 1 July, the period runs from
// 1 July to 31 December 2023.
QString periodText(const StatementHeading& h)
{
    const QDate from = h.kdat.isValid() ? h.kdat : QDate(h.pev, 1, 1);
    const QDate to = h.vdat.isValid() ? h.vdat : QDate(h.pev, 12, 31);
    return text::formatDate(from) + QStringLiteral(" – ") + text::formatDate(to);
}

// Only level "1" is a detail row. Any other value, an empty one included, prints as a main row.
bool isDetail(const Context& c, const QString& levelField)
{
    return c.text(levelField).trimmed() == QLatin1String("1");
}

} // namespace

AmountColumn previousYear()
{
    return {
        QStringLiteral("elozo"),
        {QStringLiteral("Előző év"), QStringLiteral("Previous year"), QStringLiteral("Vorjahr")}};
}

AmountColumn modifications()
{
    return {QStringLiteral("mod"),
            {QStringLiteral("Előző év(ek) módosításai"),
             QStringLiteral("Adjustments to previous year(s)"),
             QStringLiteral("Änderungen der Vorjahre")}};
}

AmountColumn currentYear()
{
    return {QStringLiteral("targyev"),
            {QStringLiteral("Tárgyév"), QStringLiteral("Current year"),
             QStringLiteral("Geschäftsjahr")}};
}

// The order of the list is the order of the columns from left to right. With pevek 1 the
// modifications are left out even if pmodos is set, as they belong to earlier years.
std::vector<AmountColumn> amountsFor(int pevek, bool pmodos)
{
    if (pevek == 1)
        return {currentYear()};
    if (pmodos)
        return {previousYear(), modifications(), currentYear()};
    return {previousYear(), currentYear()};
}

// Eleven digits are split 8-1-2, so 12345678142 prints as 12345678-1-42. Anything else, such as a
// number that already has its hyphens, is only trimmed.
QString taxNumberText(const QString& adoszam)
{
    const QString t = adoszam.trimmed();
    static const QRegularExpression digits(QStringLiteral("^\\d{11}$"));
    if (!digits.match(t).hasMatch())
        return t;
    return t.left(8) + QLatin1Char('-') + t.mid(8, 1) + QLatin1Char('-') + t.mid(9, 2);
}

StatementForm balanceForm(const QString& name, std::vector<AmountColumn> amounts, bool withCode)
{
    StatementForm f;
    f.name = name;
    f.title = {QStringLiteral("MÉRLEG"), QStringLiteral("BALANCE SHEET"), QStringLiteral("BILANZ")};
    // The version is known only from the printed data, so the subtitle is a function and not a
    // fixed text. An unknown version gives empty texts and a blank line.
    f.subtitle = [](const QString& version) -> Texts {
        if (version == QLatin1String("M"))
            return {QStringLiteral("mikrogazdálkodói beszámoló"),
                    QStringLiteral("micro-entity financial statements"),
                    QStringLiteral("Jahresabschluss für Kleinstunternehmen")};
        if (version == QLatin1String("B"))
            return {QStringLiteral("„B” változat"), QStringLiteral("Version B"),
                    QStringLiteral("Version B")};
        if (version == QLatin1String("A"))
            return {QStringLiteral("„A” változat"), QStringLiteral("Version A"),
                    QStringLiteral("Version A")};
        return {};
    };
    f.nameField = {QStringLiteral("mnev"), QStringLiteral("mnev2"), QStringLiteral("mnev3")};
    f.levelField = QStringLiteral("mszint");
    // An empty codeField is how statementLayout knows that there is no code column; it then gives
    // that width to the name.
    if (withCode)
        f.codeField = QStringLiteral("mszam");
    f.amounts = std::move(amounts);
    return f;
}

StatementForm incomeForm(const QString& name, std::vector<AmountColumn> amounts, bool withCode)
{
    StatementForm f;
    f.name = name;
    f.title = {QStringLiteral("EREDMÉNYKIMUTATÁS"), QStringLiteral("PROFIT AND LOSS ACCOUNT"),
               QStringLiteral("GEWINN- UND VERLUSTRECHNUNG")};
    // Works as in balanceForm, with the versions F and O naming the method of the income
    // statement.
    f.subtitle = [](const QString& version) -> Texts {
        if (version == QLatin1String("M"))
            return {QStringLiteral("mikrogazdálkodói beszámoló"),
                    QStringLiteral("micro-entity financial statements"),
                    QStringLiteral("Jahresabschluss für Kleinstunternehmen")};
        if (version == QLatin1String("F"))
            return {QStringLiteral("(forgalmi költség eljárással)"),
                    QStringLiteral("(cost of sales method)"),
                    QStringLiteral("(Umsatzkostenverfahren)")};
        if (version == QLatin1String("O"))
            return {QStringLiteral("(összköltség eljárással)"),
                    QStringLiteral("(total cost method)"),
                    QStringLiteral("(Gesamtkostenverfahren)")};
        return {};
    };
    f.nameField = {QStringLiteral("ernev"), QStringLiteral("mnev2"), QStringLiteral("mnev3")};
    f.levelField = QStringLiteral("eszint");
    if (withCode)
        f.codeField = QStringLiteral("eszam");
    f.amounts = std::move(amounts);
    return f;
}

// The order of the steps matters: the positions are worked out first, because the header and the
// detail band both use them and would otherwise not line up. A form may leave out the sign field,
// the code field and the subtitle.
rpt::Layout statementLayout(const StatementForm& form, const StatementHeading& heading,
                            const PrintGlobals& globals)
{
    const int lang = language(globals);
    rpt::Layout l;
    l.name = form.name;
    l.font = Font::sans(8.5);
    l.marginLeft = 15;
    l.marginRight = 12;
    l.marginTop = 12;
    l.marginBottom = 10;

    // Columns from the right: the amounts, the sign, then the name takes the rest.
    std::vector<double> amountX;
    double right = kWidth;
    // Runs from the last column to the first. Three amounts start at 158, 131 and 104 mm, and
    // inserting at the front keeps amountX in the order of form.amounts. What remains to the left
    // then ends at 102.
    for (size_t i = form.amounts.size(); i-- > 0;) {
        right -= kAmountWidth;
        amountX.insert(amountX.begin(), right);
        right -= kGap;
    }
    double signX = right;
    // On the cash flow, two amounts leave 129 mm, so the sign starts at 122 and the name must end
    // at 120.
    if (!form.signField.isEmpty()) {
        signX = right - kSignWidth;
        right = signX - kGap;
    }
    double nameX = kNumberWidth + kGap;
    // The code takes the place where the name would start, 18 mm, and the name moves on to 33.
    double codeX = nameX;
    if (!form.codeField.isEmpty())
        nameX += kCodeWidth + kGap;
    // With three amounts and neither sign nor code this is 102 - 18 = 84 mm; the code column would
    // bring it down to 69.
    const double nameWidth = right - nameX;

    // --- title: the client and the statement ---
    const Font bold = Font::sans(9, true);
    l.title.height = 34;
    // The client's name wraps within 120 mm, because the tax number takes the rest of the same
    // line.
    l.title.add(Item::constant(heading.vnev, 0, 120).withFont(Font::sans(10, true)).wrapped());
    l.title.add(Item::constant(kTaxNumber[lang] + QLatin1Char(' ') + taxNumberText(heading.adoszam),
                               120, kWidth - 120, Align::Right));
    // A client without a registration number gets no label either, and the space stays blank.
    if (!heading.cegjegy.trimmed().isEmpty())
        l.title.add(Item::constant(kRegistration[lang] + QLatin1Char(' ') +
                                       clients::companyNumberText(heading.cegjegy),
                                   90, kWidth - 90, Align::Right)
                        .at(4.5));
    l.title.add(Item::constant(form.title[lang], 0, kWidth, Align::Center)
                    .withFont(Font::sans(14, true))
                    .at(12));
    // Copied out of the form, which is often a temporary that is gone by the time the page prints.
    const auto subtitle = form.subtitle;
    l.title.add(Item::expression(
                    [subtitle, lang](const Context& c) {
                        // The cash flow sets no subtitle function, and calling an empty one would
                        // throw.
                        return subtitle ? subtitle(c.text(QStringLiteral("tip")))[lang] : QString();
                    },
                    0, kWidth, Align::Center)
                    .withFont(Font::sans(10))
                    .at(19));
    l.title.add(Item::constant(kPeriod[lang] + QLatin1Char(' ') + periodText(heading), 0, kWidth,
                               Align::Center)
                    .at(24.5));
    l.title.add(Item::constant(kUnit[lang], 100, kWidth - 100, Align::Right).at(29.5));

    // --- column headers, on every page ---
    Band& head = l.pageHeader;
    head.height = 9;
    head.add(Item::rule(0, kWidth, 0, 0.4));
    head.add(Item::constant(kNumber[lang], 0, kNumberWidth).at(1).withFont(bold));
    if (!form.codeField.isEmpty())
        head.add(Item::constant(kCode[lang], codeX, kCodeWidth).at(1).withFont(bold));
    head.add(Item::constant(kItem[lang], nameX, nameWidth).at(1).withFont(bold));
    if (!form.signField.isEmpty())
        head.add(Item::constant(QStringLiteral("+/-"), signX, kSignWidth, Align::Center)
                     .at(1)
                     .withFont(bold));
    // The captions share amountX and the right alignment with the amounts below, so they stand
    // over their figures.
    for (size_t i = 0; i < form.amounts.size(); ++i)
        head.add(
            Item::constant(form.amounts[i].caption[lang], amountX[i], kAmountWidth, Align::Right)
                .at(1)
                .withFont(bold)
                .wrapped());
    // The rule under the headers sits below the tallest (wrapped) caption.
    double captionLines = 1;
    // Counts the lines the longest caption needs at 25 mm a line. The 0.05 forgives a slight
    // excess: 26 mm gives 0.99 and counts as one line, 27 mm gives 1.03 and counts as two.
    for (const AmountColumn& a : form.amounts)
        captionLines = std::max<double>(
            captionLines, std::ceil(rpt::textWidth(bold, a.caption[lang]) / kAmountWidth - 0.05));
    // Replaces the first height of 9: 2 mm above, the lines themselves and 1 mm below, with the
    // rule half a millimetre from the bottom.
    head.height = 2 + captionLines * rpt::lineHeight(bold) + 1;
    head.add(Item::rule(0, kWidth, head.height - 0.5, 0.4));

    // --- one line per statement row: main rows bold, detail rows indented ---
    const QString level = form.levelField;
    // The two conditions are exact opposites, so of each pair of items below one prints for a row
    // and the other stays out.
    auto detail = [level](const Context& c) { return isDetail(c, level); };
    auto main = [level](const Context& c) { return !isDetail(c, level); };
    Band& d = l.detail;
    d.height = kLine;
    d.add(Item::field(QStringLiteral("szam"), 0, kNumberWidth).withFont(Font::mono(8)).at(0.6));
    if (!form.codeField.isEmpty())
        d.add(Item::field(form.codeField, codeX, kCodeWidth).withFont(Font::sans(7.5)).at(0.6));
    // The name is read from a field of its own for each language, so the choice is made once here
    // and not for each row.
    const QString nameField = form.nameField[size_t(lang)];
    // The width shrinks by the same 3 mm as the indent, which keeps the right edge clear of the
    // next column.
    d.add(Item::field(nameField, nameX + kDetailIndent, nameWidth - kDetailIndent)
              .wrapped()
              .when(detail)
              .at(0.6));
    d.add(Item::field(nameField, nameX, nameWidth)
              .wrapped()
              .withFont(Font::sans(8.5, true))
              .when(main)
              .at(0.6));
    if (!form.signField.isEmpty())
        d.add(Item::field(form.signField, signX, kSignWidth, Align::Center).at(0.6));
    // Each amount is added twice at the same place, since the font belongs to the item and cannot
    // change with the row.
    for (size_t i = 0; i < form.amounts.size(); ++i) {
        d.add(statementAmount(form.amounts[i].field, amountX[i]).when(detail).at(0.6));
        d.add(statementAmount(form.amounts[i].field, amountX[i])
                  .withFont(Font::sans(8.5, true))
                  .when(main)
                  .at(0.6));
    }

    // --- date and signature after the last row ---
    Band& s = l.summary;
    s.height = 30;
    s.add(Item::rule(0, kWidth, 0, 0.4));
    s.add(Item::printDate(0, 80, kDated[lang]).at(8));
    // The signature line covers the last 70 mm, from 113 to 183, and the caption is centred under
    // it with the same start and width.
    s.add(Item::rule(kWidth - 70, 70, 22, 0.2));
    s.add(Item::constant(kSignature[lang], kWidth - 70, 70, Align::Center).at(23));

    // --- print date and page numbers at the foot of every page ---
    Band& f = l.pageFooter;
    f.height = 7;
    f.add(Item::rule(0, kWidth, 1, 0.2));
    f.add(Item::printDate(0, 90, kPrinted[lang]).at(2).withFont(Font::sans(7.5)));
    // Takes the pattern in the chosen language, as the order of words around the two numbers
    // differs.
    f.add(Item::pageNumber(kWidth - 50, 50, Align::Right, kPage[lang])
              .at(2)
              .withFont(Font::sans(7.5)));
    return l;
}

} // namespace statements

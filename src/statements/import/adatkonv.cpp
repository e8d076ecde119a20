/*
 * Converts one cell of an imported table to a date, a number or a text, as the one-letter kind
 * asks. adatkonv picks the path: text goes through readLeading or dateText, doubles through
 * fromDouble, and dayZero ties day counts to dates in both directions. A number whose dots make it
 * ambiguous comes back as 0 with bad set.
 */
#include "statements/import/adatkonv.h"

#include <QDate>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using tbl::Decimal;

namespace statements {

namespace {

// Beyond every field of the program; keeps the conversion to Decimal exact and in range.
constexpr double kLargest = 1e13;

Decimal fromDouble(double v)
{
    // clamp passes NaN through and llround has no defined result for it, so it becomes 0 first;
    // infinities are cut to the limit.
    if (std::isnan(v))
        return 0;
    v = std::clamp(v, -kLargest, kLargest);
    return Decimal::fromRaw(std::llround(v * double(Decimal::kScale)));
}

QDate plusDays(Decimal days)
{
    return dayZero().addDays(days.rounded(0).toInt64());
}

/// "yyyy.mm.dd" at the start of the text (its first ten characters).
QDate dateText(const QString& text)
{
    // A closing dot or a time after the tenth character is cut off: "2024.01.15." reads as
    // 2024.01.15.
    const QString head = text.left(10);
    const QStringList parts = head.split(u'.');
    if (parts.size() != 3 || parts[0].size() != 4)
        return {};
    bool y = false, m = false, d = false;
    const QDate date(parts[0].toInt(&y), parts[1].trimmed().toInt(&m),
                     parts[2].trimmed().toInt(&d));
    return y && m && d ? date : QDate();
}

} // namespace

// Spreadsheet day numbers count from here: 45292 is 2024.01.01.
QDate dayZero()
{
    return QDate(1899, 12, 30);
}

namespace {

/// The number at the start of `text`; `stop` receives where the reading stopped, `any`
/// whether a digit was read.
Decimal readLeading(const QString& text, qsizetype* stop, bool* anyDigit)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    QString digits;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-')
            digits += u'-';
        ++i;
    }
    bool point = false, any = false;
    for (; i < text.size(); ++i) {
        const QChar ch = text[i];
        // isDigit also accepts the digits of other scripts; the second test keeps to ASCII.
        if (ch.isDigit() && ch.unicode() < 128) {
            digits += ch;
            any = true;
        } else if (ch == u',' && !point) {
            // The first comma is the decimal sign, and a second comma or a dot ends the number:
            // "-12,5 Ft" gives -12.5 with stop at 5.
            digits += u'.';
            point = true;
        } else {
            break;
        }
    }
    if (stop)
        *stop = i;
    if (anyDigit)
        *anyDigit = any;
    if (!any)
        return 0;
    // Whole digits beyond every field (beyond what a Decimal holds, too) give a value that
    // still fails every range test, never 0.
    const std::optional<Decimal> v = Decimal::parse(digits.size() > 16 ? digits.left(16) : digits);
    if (v)
        return *v;
    const Decimal largest = fromDouble(kLargest);
    return digits.startsWith(u'-') ? -largest : largest;
}

} // namespace

Decimal leadingNumber(const QString& text)
{
    return readLeading(text, nullptr, nullptr);
}

Converted adatkonv(const ImportCell& cell, QChar kind, int decimals)
{
    Converted out;
    decimals = std::clamp(decimals, 0, Decimal::kScaleDigits);
    const QString* text = std::get_if<QString>(&cell);
    const double* number = std::get_if<double>(&cell);

    if (kind == u'D') {
        if (number) {
            out.value = plusDays(fromDouble(*number));
        } else if (text) {
            const Decimal n = leadingNumber(*text);
            // Below 2050 the leading number is taken for a year, since reading stops at the first
            // dot of "2024.01.15"; "45292" is taken for a day count.
            out.value = n < Decimal(2050) ? dateText(*text) : plusDays(n);
        } else {
            out.value = QDate();
        }
        return out;
    }
    if (kind == u'N') {
        if (number) {
            out.value = fromDouble(*number).rounded(decimals);
            return out;
        }
        const QString t = text ? *text : QString();
        const qsizetype dots = t.count(u'.');
        if (dots >= 2) {
            const QString trimmed = t.trimmed();
            // A date in a number field becomes its day count: "2024.01.01" gives 45292.
            // "1.234.567" has its first dot elsewhere and is refused.
            if (trimmed.size() > 9 && t.indexOf(u'.') == 4 && t.indexOf(u'.', 5) == 7) {
                const QDate d = dateText(t);
                if (d.isValid()) {
                    out.value = Decimal(dayZero().daysTo(d));
                    return out;
                }
            }
            out.value = Decimal(0);
            out.bad = true;
            return out;
        }
        qsizetype stop = 0;
        bool any = false;
        const Decimal v = readLeading(t, &stop, &any);
        // A dot with no digit after it, as in "12.", is let through and gives 12.
        if (any && stop + 1 < t.size() && t[stop] == u'.' && t[stop + 1].isDigit()) {
            // "1.234" is a grouped thousand, never 1.
            out.value = Decimal(0);
            out.bad = true;
            return out;
        }
        out.value = v.rounded(decimals);
        return out;
    }
    // 'C'
    if (number)
        out.value = QString::number(fromDouble(*number).rounded(0).toInt64());
    else
        out.value = text ? text->trimmed() : QString();
    return out;
}

} // namespace statements

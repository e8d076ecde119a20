/*
 * Converts amounts between tbl::Decimal and text with a decimal comma and dotted thousands. Output
 * starts in formatNumber, which repunctuates the value's plain text; formatAmount fits that to a
 * width, and deci calls it for whole, grouped amounts. Input takes the reverse path: parseAmount
 * checks the grouping while it builds plain text with a decimal point, then leaves range and
 * rounding to tbl::Decimal::parse.
 */
#include "numberformat.h"

#include <algorithm>

namespace text {

namespace {

bool isGroupSeparator(QChar c)
{
    return c == u'.' || c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F);
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

QString formatNumber(tbl::Decimal value, int decimals, Grouping grouping)
{
    decimals = std::clamp(decimals, 0, tbl::Decimal::kScaleDigits);
    // "-1234567.89": sign, whole digits, point, decimals.
    const QString plain = value.toString(decimals);
    const bool negative = plain.startsWith(u'-');
    const qsizetype point = plain.indexOf(u'.');
    const qsizetype wholeStart = negative ? 1 : 0;
    const qsizetype wholeEnd = point < 0 ? plain.size() : point;

    QString out;
    out.reserve(plain.size() + plain.size() / 3);
    if (negative)
        out += u'-';
    const qsizetype digits = wholeEnd - wholeStart;
    for (qsizetype i = 0; i < digits; ++i) {
        // `digits - i` counts the digits still to be written: 1234567 gets a dot before its second
        // digit (6 left) and its fifth (3 left). The test on `i` keeps 123456 from starting with a
        // dot.
        if (grouping == Grouping::Thousands && i > 0 && (digits - i) % 3 == 0)
            out += u'.';
        out += plain[wholeStart + i];
    }
    if (point >= 0) {
        out += u',';
        out += QStringView(plain).mid(point + 1);
    }
    return out;
}

QString formatAmount(tbl::Decimal value, int width, int decimals, Grouping grouping)
{
    width = std::max(width, 0);
    const QString s = formatNumber(value, decimals, grouping);
    // Separators count towards the width: 1234567 becomes "1.234.567", nine characters, so a width
    // of 8 gives eight asterisks.
    if (s.size() > width)
        return QString(width, u'*');
    return s.rightJustified(width, u' ');
}

QString deci(tbl::Decimal mit, int mhossz)
{
    return formatAmount(mit, mhossz, 0, Grouping::Thousands);
}

std::optional<tbl::Decimal> parseAmount(const QString& typed)
{
    const QString s = typed.trimmed();
    if (s.isEmpty())
        return tbl::Decimal();

    qsizetype i = 0;
    bool negative = false;
    // U+2212, the typographic minus, is accepted too; `plain` gets an ASCII "-" for either.
    if (s[0] == u'-' || s[0] == u'+' || s[0] == QChar(0x2212)) {
        negative = s[0] != u'+';
        ++i;
        while (i < s.size() && s[i].isSpace())
            ++i;
    }

    // Whole part: groups of digits; after the first separator every group has
    // exactly three digits, so "1.234.567" reads and "1.23" or "12.5" do not.
    QString plain = negative ? QStringLiteral("-") : QString();
    int groupDigits = 0;
    int wholeDigits = 0;
    bool grouped = false;
    for (; i < s.size() && s[i] != u','; ++i) {
        const QChar c = s[i];
        if (isAsciiDigit(c)) {
            plain += c;
            ++groupDigits;
            ++wholeDigits;
            if (grouped && groupDigits > 3)
                return std::nullopt;
        } else if (isGroupSeparator(c)) {
            // Checks the group that this separator closes: the first may have one to three digits,
            // later ones exactly three. Two separators in a row fail because the count is still 0.
            if (groupDigits == 0 || groupDigits > 3 || (grouped && groupDigits != 3))
                return std::nullopt;
            grouped = true;
            groupDigits = 0;
        } else {
            return std::nullopt;
        }
    }
    // No separator closes the last group, so it is checked here; "1.23" arrives with a count of 2.
    if (grouped && groupDigits != 3)
        return std::nullopt;

    int fracDigits = 0;
    if (i < s.size()) { // the decimal comma
        plain += u'.';
        for (++i; i < s.size(); ++i) {
            if (!isAsciiDigit(s[i]))
                return std::nullopt;
            plain += s[i];
            ++fracDigits;
        }
    }
    // Refuses a sign or a comma without any digit.
    if (wholeDigits == 0 && fracDigits == 0)
        return std::nullopt;
    // ",5" becomes "0.5" and "-,5" becomes "-0.5", the zero going in after the sign.
    if (wholeDigits == 0)
        plain.insert(negative ? 1 : 0, u'0');
    // A comma with nothing after it is accepted: "12," is parsed as "12".
    if (plain.endsWith(u'.'))
        plain.chop(1);
    return tbl::Decimal::parse(plain);
}

} // namespace text

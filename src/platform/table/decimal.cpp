/*
 * Fixed-point arithmetic and text conversion for numbers held as a 64-bit count of
 * ten-thousandths. Products, quotients and rounding to fewer decimals use 128-bit intermediates,
 * round halves away from zero and clamp the result to the 64-bit range, whereas parsing rejects a
 * value that does not fit. Printing and width measurement both round first and then split the
 * unsigned magnitude, so their results agree.
 */
#include "decimal.h"

#include <algorithm>
#include <limits>

namespace tbl {

namespace {

__extension__ typedef __int128 Wide; // products of two raw values

constexpr std::int64_t kPow10[] = {1, 10, 100, 1000, 10000};

// Integer quotient rounded half away from zero.
Wide divRounded(Wide num, Wide den)
{
    // The sign moves to the numerator, so the remainder test below can compare against a positive
    // divisor.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    Wide q = num / den;
    Wide r = num % den;
    if (r < 0)
        r = -r;
    // Division truncates toward zero, so the step goes outward by sign: -5 / 2 gives q = -2 and r
    // = 1, and becomes -3.
    if (2 * r >= den)
        q += (num < 0) ? -1 : 1;
    return q;
}

std::int64_t clampToInt64(Wide v)
{
    if (v > std::numeric_limits<std::int64_t>::max())
        return std::numeric_limits<std::int64_t>::max();
    if (v < std::numeric_limits<std::int64_t>::min())
        return std::numeric_limits<std::int64_t>::min();
    return std::int64_t(v);
}

} // namespace

std::optional<Decimal> Decimal::parse(const QString& text)
{
    const QString s = text.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    int i = 0;
    bool negative = false;
    if (s[i] == u'-' || s[i] == u'+') {
        negative = s[i] == u'-';
        ++i;
    }
    Wide whole = 0;
    int wholeDigits = 0;
    // isDigit() also accepts digits of other scripts, for which subtracting '0' would give
    // nonsense; hence the ASCII limit.
    for (; i < s.size() && s[i].isDigit() && s[i].unicode() < 128; ++i) {
        whole = whole * 10 + (s[i].unicode() - '0');
        // Checked per digit, so that a long input cannot overflow even the 128-bit accumulator.
        if (whole > Wide(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        ++wholeDigits;
    }
    Wide frac = 0; // first five decimals, the fifth decides the rounding
    int fracDigits = 0;
    bool moreNonZero = false;
    // Point and comma both count as the decimal mark, and only one may occur: "1,234.5" stops at
    // the point and is rejected below. "5." and ".5" pass.
    if (i < s.size() && (s[i] == u'.' || s[i] == u',')) {
        ++i;
        for (; i < s.size() && s[i].isDigit() && s[i].unicode() < 128; ++i) {
            const int d = s[i].unicode() - '0';
            if (fracDigits < 5) {
                frac = frac * 10 + d;
                ++fracDigits;
            } else if (d != 0) {
                moreNonZero = true;
            }
        }
        if (wholeDigits == 0 && fracDigits == 0)
            return std::nullopt;
    } else if (wholeDigits == 0) {
        return std::nullopt;
    }
    if (i != s.size())
        return std::nullopt;
    (void)moreNonZero; // half away from zero only looks at the fifth decimal
    // Padding to five digits gives the fraction a fixed scale: "1.5" yields 50000, hence raw
    // 15000.
    while (fracDigits < 5) {
        frac *= 10;
        ++fracDigits;
    }
    Wide raw = whole * kScale + frac / 10;
    // Rounds the magnitude before the sign is applied, so "-1.00005" becomes raw -10001.
    if (frac % 10 >= 5)
        raw += 1;
    if (negative)
        raw = -raw;
    if (raw > std::numeric_limits<std::int64_t>::max() ||
        raw < std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    return fromRaw(std::int64_t(raw));
}

Decimal Decimal::rounded(int decimals) const
{
    if (decimals >= kScaleDigits)
        return *this;
    if (decimals < 0)
        decimals = 0;
    const std::int64_t unit = kPow10[kScaleDigits - decimals];
    return fromRaw(clampToInt64(divRounded(m_raw, unit) * unit));
}

std::int64_t Decimal::toInt64() const
{
    return std::int64_t(divRounded(m_raw, kScale));
}

QString Decimal::toString(int decimals) const
{
    decimals = std::clamp(decimals, 0, kScaleDigits);
    const std::int64_t r = rounded(decimals).raw();
    // The sign is taken after rounding, so -0.004 at two decimals prints "0.00" without a minus.
    const bool negative = r < 0;
    // Work unsigned so that the most negative value prints too.
    const std::uint64_t mag = negative ? std::uint64_t(0) - std::uint64_t(r) : std::uint64_t(r);
    QString out = QString::number(mag / std::uint64_t(kScale));
    if (decimals > 0) {
        const std::uint64_t frac = (mag % std::uint64_t(kScale)) / kPow10[kScaleDigits - decimals];
        out += u'.';
        out += QString::number(frac).rightJustified(decimals, u'0');
    }
    if (negative)
        out.prepend(u'-');
    return out;
}

QString Decimal::toString() const
{
    int decimals = kScaleDigits;
    // Drops a decimal while the last one shown is zero: raw 15000 divides by 10, 100 and 1000 but
    // not by 10000, leaving "1.5".
    while (decimals > 0 && m_raw % kPow10[kScaleDigits - decimals + 1] == 0)
        --decimals;
    return toString(decimals);
}

int Decimal::widthNeeded(int decimals) const
{
    decimals = std::clamp(decimals, 0, kScaleDigits);
    const std::int64_t r = rounded(decimals).raw();
    const bool negative = r < 0;
    std::uint64_t whole =
        (negative ? std::uint64_t(0) - std::uint64_t(r) : std::uint64_t(r)) / std::uint64_t(kScale);
    int digits = 1;
    while (whole >= 10) {
        whole /= 10;
        ++digits;
    }
    return digits + (negative ? 1 : 0) + (decimals > 0 ? decimals + 1 : 0);
}

Decimal operator*(Decimal a, Decimal b)
{
    // The raw product carries the scale twice, so one is divided out: 1.5 * 0.5 is 15000 * 5000 /
    // 10000 = 7500.
    return Decimal::fromRaw(clampToInt64(divRounded(Wide(a.m_raw) * b.m_raw, Decimal::kScale)));
}

Decimal operator/(Decimal a, Decimal b)
{
    // A zero divisor yields a default-constructed Decimal, not an error.
    if (b.m_raw == 0)
        return Decimal();
    return Decimal::fromRaw(clampToInt64(divRounded(Wide(a.m_raw) * Decimal::kScale, b.m_raw)));
}

} // namespace tbl

#pragma once

#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

namespace tbl {

/// Exact decimal number: a 64-bit integer holding the value times 10^4.
/// Amounts never pass through double. Rounding is half away from zero.
class Decimal
{
public:
    static constexpr int kScaleDigits = 4;
    static constexpr std::int64_t kScale = 10000;

    constexpr Decimal() = default;
    constexpr Decimal(int v) : m_raw(std::int64_t(v) * kScale) {}
    constexpr Decimal(long v) : m_raw(std::int64_t(v) * kScale) {}
    constexpr Decimal(long long v) : m_raw(std::int64_t(v) * kScale) {}

    static constexpr Decimal fromRaw(std::int64_t raw)
    {
        Decimal d;
        d.m_raw = raw;
        return d;
    }
    /// Parses "-1234.5", "1234,5", "1.234,56" is NOT accepted here (no grouping);
    /// leading/trailing blanks allowed. More than 4 decimals are rounded.
    static std::optional<Decimal> parse(const QString& text);

    constexpr std::int64_t raw() const { return m_raw; }

    /// Rounded half away from zero to `decimals` places (0..4).
    Decimal rounded(int decimals) const;
    /// Whole part after rounding to 0 decimals.
    std::int64_t toInt64() const;
    /// Plain text with exactly `decimals` places and a '.' point: "-1234.50".
    QString toString(int decimals) const;
    /// Shortest plain text: "1234.5", "12", "-0.25".
    QString toString() const;

    /// Characters that xBase's STR(value, n, d) needs: sign, digits, point.
    int widthNeeded(int decimals) const;
    /// Does the value, rounded to `decimals`, fit a number field of `width` positions?
    bool fits(int width, int decimals) const { return widthNeeded(decimals) <= width; }

    bool isZero() const { return m_raw == 0; }
    bool isNegative() const { return m_raw < 0; }
    Decimal abs() const { return fromRaw(m_raw < 0 ? -m_raw : m_raw); }

    Decimal operator-() const { return fromRaw(-m_raw); }
    Decimal& operator+=(Decimal o)
    {
        m_raw += o.m_raw;
        return *this;
    }
    Decimal& operator-=(Decimal o)
    {
        m_raw -= o.m_raw;
        return *this;
    }
    friend Decimal operator+(Decimal a, Decimal b) { return a += b; }
    friend Decimal operator-(Decimal a, Decimal b) { return a -= b; }
    /// Product and quotient are rounded half away from zero to 4 places.
    friend Decimal operator*(Decimal a, Decimal b);
    /// Division by zero yields zero (the callers show "0" where a ratio is undefined).
    friend Decimal operator/(Decimal a, Decimal b);

    friend constexpr bool operator==(Decimal a, Decimal b) = default;
    friend constexpr auto operator<=>(Decimal a, Decimal b) = default;

private:
    std::int64_t m_raw = 0;
};

} // namespace tbl

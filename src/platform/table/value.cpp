/*
 * Converts a held value to the type asked for, without ever reporting a failure: what cannot be
 * converted gives an empty string, zero, a null date or false. Each method tries the alternatives
 * of the variant in turn and falls through to that blank.
 */
#include "value.h"

namespace tbl {

namespace {

QDate parseDate(const QString& text)
{
    const QString s = text.trimmed();
    if (s.isEmpty())
        return {};
    // The whole text must match one format, so "2023.12.31." needs the last one with its closing
    // dot.
    for (const char* format : {"yyyyMMdd", "yyyy.MM.dd", "yyyy-MM-dd", "yyyy.MM.dd."}) {
        const QDate d = QDate::fromString(s, QString::fromLatin1(format));
        if (d.isValid())
            return d;
    }
    return {};
}

} // namespace

QString Value::toString() const
{
    if (const auto* s = std::get_if<QString>(&m_v))
        return *s;
    if (const auto* d = std::get_if<Decimal>(&m_v))
        return d->toString();
    // Dates are written in the first form parseDate() tries, so "20231231" reads back as the same
    // day.
    if (const auto* d = std::get_if<QDate>(&m_v))
        return d->isValid() ? d->toString(u"yyyyMMdd") : QString();
    if (const auto* b = std::get_if<bool>(&m_v))
        return *b ? QStringLiteral("T") : QStringLiteral("F");
    return {};
}

Decimal Value::toDecimal() const
{
    if (const auto* d = std::get_if<Decimal>(&m_v))
        return *d;
    if (const auto* s = std::get_if<QString>(&m_v))
        return Decimal::parse(*s).value_or(Decimal());
    if (const auto* b = std::get_if<bool>(&m_v))
        return *b ? Decimal(1) : Decimal();
    return {};
}

QDate Value::toDate() const
{
    if (const auto* d = std::get_if<QDate>(&m_v))
        return *d;
    if (const auto* s = std::get_if<QString>(&m_v))
        return parseDate(*s);
    return {};
}

bool Value::toBool() const
{
    if (const auto* b = std::get_if<bool>(&m_v))
        return *b;
    if (const auto* d = std::get_if<Decimal>(&m_v))
        return !d->isZero();
    if (const auto* s = std::get_if<QString>(&m_v)) {
        // Only these spellings count as true, in either case and with blanks around them. The text
        // "1" is false, although the number 1 is true.
        const QString t = s->trimmed().toUpper();
        return t == u"T" || t == u"Y" || t == u"I" || t == u"TRUE" || t == u".T.";
    }
    return false;
}

} // namespace tbl

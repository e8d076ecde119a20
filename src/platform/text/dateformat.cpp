#include "dateformat.h"

#include <QStringList>

namespace text {

namespace {

// Digits only, minDigits to maxDigits of them.
std::optional<int> readNumber(QStringView s, int minDigits, int maxDigits)
{
    if (s.size() < minDigits || s.size() > maxDigits)
        return std::nullopt;
    int n = 0;
    for (QChar c : s) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        n = n * 10 + (c.unicode() - '0');
    }
    return n;
}

} // namespace

QString formatDate(const QDate& date)
{
    if (!date.isValid())
        return QString();
    return QStringLiteral("%1.%2.%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

std::optional<QDate> parseDate(const QString& typed)
{
    QString s = typed.trimmed();
    if (s.isEmpty())
        return QDate();
    // The masked box shows the empty date as its separators alone.
    QString withoutBlanks = s;
    withoutBlanks.remove(u' ');
    if (withoutBlanks == u".." || withoutBlanks == u"...")
        return QDate();

    if (s.endsWith(u'.'))
        s.chop(1);
    // The digits alone, as they are typed into a date box: "20231231".
    QStringList parts;
    if (s.size() == 8 && readNumber(s, 8, 8))
        parts = {s.left(4), s.mid(4, 2), s.mid(6, 2)};
    else
        parts = s.split(u'.');
    if (parts.size() != 3)
        return std::nullopt;
    const auto year = readNumber(parts[0], 4, 4);
    const auto month = readNumber(parts[1], 1, 2);
    const auto day = readNumber(parts[2], 1, 2);
    if (!year || !month || !day)
        return std::nullopt;
    const QDate date(*year, *month, *day);
    if (!date.isValid() || *year == 0)
        return std::nullopt;
    return date;
}

} // namespace text

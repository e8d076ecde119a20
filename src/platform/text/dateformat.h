#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace text {

/// "2023.12.31": year with the century, month and day with two digits.
/// The empty date (a null or invalid QDate) gives an empty text.
QString formatDate(const QDate& date);

/// Reads "2023.12.31" (one-digit month or day and a closing "." are accepted) or its
/// eight digits alone, "20231231", as they are typed into a date box.
/// A blank text, or the blank mask "    .  .  ", is the empty date: a null
/// QDate. nullopt for anything else, such as "2023.02.30" or "31.12.2023".
std::optional<QDate> parseDate(const QString& typed);

} // namespace text

#pragma once

// The checks of the chosen year and of the build that made a client/year's data.

#include <QString>
#include <QStringList>

namespace clients {

/// How a message of the checks is shown.
enum class MessageKind
{
    None,
    Uzen1,    ///< one line
    Uzen12,   ///< two lines
    Uzen3sok, ///< three lines
};

struct Message
{
    MessageKind kind = MessageKind::None;
    QStringList lines;
};

enum class YearAction
{
    Go,     ///< no question, no refusal
    Ask,    ///< the next year: a warning that asks whether to go on
    Refuse, ///< the message, then refused
};

struct YearVerdict
{
    YearAction action = YearAction::Go;
    QStringList lines; ///< the question's three lines, or the refusal's
};

/// The refusal of a year whose folder would be another year's.
inline const QString kFourDigitYear = QStringLiteral("Adja meg a beszámoló évét négy számjeggyel!");
/// The refusal of a four-digit year before 2000.
inline const QString kBefore2000 =
    QStringLiteral("A 2000 előtti évek beszámolóit a program nem kezeli.");

/// The refusal of a year that has no folder of its own: kBefore2000 for the
/// years 1000-1999, kFourDigitYear for the others.
QString badYearText(int year);

/// The year check against the edition's year `ey`: the year after it asks
/// whether to go on, later years are refused, and so are years below 2000
/// (whose folder would name another year: see yearHasItsFolder) with
/// badYearText. `contact` is the maker's e-mail address for the warning
/// ("" when none is set).
YearVerdict judgeYear(int year, int ey, const QString& contact = {});

enum class BuildAction
{
    Accept,       ///< the data may be opened (migrated when not of the current build)
    Refuse,       ///< refused after the message
    DeleteOffer,  ///< refused after the message and the offer to delete the year
    ConvertOffer, ///< the message, then the offer to convert them for this edition
};

struct BuildVerdict
{
    BuildAction action = BuildAction::Accept;
    Message message;
};

/// The build table: `cverzio` compared as text of three characters. A build
/// of an earlier edition is offered for deletion, one of the six editions
/// before this one for conversion, but only for the edition's year `ey`;
/// for any other year both are plainly refused.
BuildVerdict judgeBuild(const QString& cverzio, int year, int ey);

} // namespace clients

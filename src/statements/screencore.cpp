/*
 * Answers the screens' display questions straight from the statement definitions and keeps nothing
 * between calls, so looks and captions change in that data and not here.
 */
#include "statements/screencore.h"

using namespace Qt::StringLiterals;

namespace statements {

RowLook rowLook(Kind kind, const QString& level)
{
    const KindNames& n = statementDef(kind).names;
    const auto in = [&](const QString& levels) {
        // The size test is needed because an empty string counts as contained in every string, so
        // a row without a level would otherwise take all three looks.
        return level.size() == 1 && levels.contains(level);
    };
    return {in(n.darkRedLevels), in(n.yellowLevels), in(n.boldLevels)};
}

bool blankZero(Kind kind)
{
    return isIncome(kind);
}

QString nameField(Kind kind)
{
    return statementDef(kind).names.nameField;
}

QString nameHeader(Kind kind)
{
    return statementDef(kind).names.nameHeader;
}

QString windowCaption(Kind kind, const QString& vnev)
{
    return QString(statementDef(kind).names.caption).replace(u"%1"_s, vnev.trimmed());
}

Printed printedOf(Kind kind)
{
    return kind == Kind::Cash ? Printed::Cash : isIncome(kind) ? Printed::Income : Printed::Balance;
}

QString versionLetter(Kind kind)
{
    return statementDef(kind).names.version;
}

} // namespace statements

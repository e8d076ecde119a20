#include "statements/screencore.h"

using namespace Qt::StringLiterals;

namespace statements {

RowLook rowLook(Kind kind, const QString& level)
{
    const auto in = [&](const char* levels) {
        return level.size() == 1 && QString::fromLatin1(levels).contains(level);
    };
    switch (kind) {
    case Kind::BalanceA:
    case Kind::BalanceB:
        return {in("2456"), in("56"), in("456")};
    case Kind::BalanceM:
        return {in("23456"), in("356"), in("3456")};
    case Kind::IncomeO:
    case Kind::IncomeF:
    case Kind::IncomeM:
        return {in("234"), in("4"), in("34")};
    case Kind::Cash:
        return {in("23"), in("3"), in("23")};
    }
    return {};
}

bool blankZero(Kind kind)
{
    return isIncome(kind);
}

QString nameField(Kind kind)
{
    switch (kind) {
    case Kind::BalanceA:
    case Kind::BalanceB:
    case Kind::BalanceM:
        return u"mnev"_s;
    case Kind::IncomeO:
    case Kind::IncomeF:
    case Kind::IncomeM:
        return u"ernev"_s;
    case Kind::Cash:
        return u"cnev"_s;
    }
    return {};
}

QString nameHeader(Kind kind)
{
    switch (kind) {
    case Kind::BalanceA:
        return u"M   É   R   L   E   G         \"A\""_s;
    case Kind::BalanceB:
        return u"M   É   R   L   E   G           \"B\""_s;
    case Kind::BalanceM:
        return u"M I K R O G A Z D Á L K O D Ó I "_s;
    case Kind::IncomeO:
        return u"Ö S S Z K Ö L T S É G"_s;
    case Kind::IncomeF:
        return u"F  O R G A L M I    K Ö L T S É G"_s;
    case Kind::IncomeM:
        return u"M I K R O G A Z D Á L K O D Ó  I"_s;
    case Kind::Cash:
        return {};
    }
    return {};
}

QString windowCaption(Kind kind, const QString& vnev)
{
    const QString name = vnev.trimmed();
    switch (kind) {
    case Kind::BalanceA:
        return name + u"    -    M É R L E G    \"A\""_s;
    case Kind::BalanceB:
        return name + u"    -    M É R L E G    \"B\""_s;
    case Kind::BalanceM:
        return name + u"    -    M É R L E G    Mikrogazdálkodói"_s;
    case Kind::IncomeO:
        return name + u"      -      EREDMENYKIMUTATÁS     Ö S S Z K Ö L T S É G"_s;
    case Kind::IncomeF:
        return name + u"      -      EREDMENYKIMUTATÁS     F O R G A L M I    K Ö L T S É G"_s;
    case Kind::IncomeM:
        return name + u"      -      EREDMENYKIMUTATÁS     M I K R O G A Z D Á L K O D Ó I"_s;
    case Kind::Cash:
        return u"Cash flow"_s;
    }
    return {};
}

Printed printedOf(Kind kind)
{
    switch (kind) {
    case Kind::BalanceA:
    case Kind::BalanceB:
    case Kind::BalanceM:
        return Printed::Balance;
    case Kind::IncomeO:
    case Kind::IncomeF:
    case Kind::IncomeM:
        return Printed::Income;
    case Kind::Cash:
        break;
    }
    return Printed::Cash;
}

QString versionLetter(Kind kind)
{
    switch (kind) {
    case Kind::BalanceA:
        return u"A"_s;
    case Kind::BalanceB:
        return u"B"_s;
    case Kind::BalanceM:
    case Kind::IncomeM:
        return u"M"_s;
    case Kind::IncomeO:
        return u"O"_s;
    case Kind::IncomeF:
        return u"F"_s;
    case Kind::Cash:
        break;
    }
    return {};
}

} // namespace statements

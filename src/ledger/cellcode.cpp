/*
 * Resolves a six-character cell code to a table, row key and field, and builds such codes from row
 * keys. targetOf tries the fixed codes, then a list cell when the code is all digits, then a
 * movement letter followed by five digits; anything else gives nullopt. The lookup tables are
 * function-local statics, filled on first use and only read afterwards. cellValueOf goes through
 * targetOf to learn whether a cell drops the sign.
 */
#include "ledger/cellcode.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace ledger {

namespace {

// A field's position in the initialiser is its column digit: in "berlet" index 2 is fizikai and
// index 3 szellemi. Entries left out at the end are null pointers and the others without a field
// are "", so a reader has to test for both.
struct ListTable
{
    const char* table;
    // column digit → field; an empty name: no field
    const char* fields[10];
    bool absolute;
};

// The list tables by two-digit code.
const QHash<QString, ListTable>& listTables()
{
    static const QHash<QString, ListTable> tables = [] {
        QHash<QString, ListTable> t;
        // Registers a table whose one bindable column is osszeg at digit 2: "830012" resolves,
        // "830013" does not.
        auto amount = [&](const char* code, const char* table, bool absolute = false) {
            t.insert(QString::fromLatin1(code),
                     ListTable{table, {"", "", "osszeg", "", "", "", "", "", "", ""}, absolute});
        };
        t.insert(u"37"_s, ListTable{"berlet", {"", "", "fizikai", "szellemi"}, false});
        t.insert(u"57"_s, ListTable{"kornygar", {"", "", "", "", "tk", "te"}, false});
        t.insert(u"61"_s, ListTable{"kotel", {"", "", "kotossz"}, false});
        t.insert(u"65"_s, ListTable{"kotel2", {"", "", "kotossz"}, false});
        t.insert(u"85"_s, ListTable{"penztam", {"", "", "", "", "tk", "tf"}, false});
        amount("15", "heszkoz");
        amount("38", "berlet2");
        amount("56", "celtart");
        amount("58", "kapcscg");
        amount("59", "kapcscel");
        amount("68", "egykov");
        amount("73", "lekot");
        amount("74", "adocsok", true);
        amount("75", "adonov", true);
        amount("76", "atmenet");
        amount("80", "szemraf");
        amount("81", "seeszk");
        amount("82", "pubev");
        amount("83", "tevbev");
        amount("86", "anyagk");
        amount("87", "nemany");
        amount("88", "egybev");
        amount("89", "eszolg");
        amount("91", "egyebk");
        amount("93", "forg");
        amount("94", "rendbe");
        amount("95", "rendki");
        amount("96", "puraf");
        return t;
    }();
    return tables;
}

// The one-record fields by fixed code.
const QHash<QString, std::pair<const char*, const char*>>& fixedCodes()
{
    static const QHash<QString, std::pair<const char*, const char*>> codes = {
        {u"080703"_s, {"eredmk", "eudev"}},
        {u"080704"_s, {"eredmk", "eukdev"}},
        {u"080705"_s, {"eredmk", "euszdev"}},
        {u"080706"_s, {"eredmk", "eukszdev"}},
        {u"080707"_s, {"eredmk", "euimp"}},
        {u"080708"_s, {"eredmk", "eukimp"}},
        {u"080709"_s, {"eredmk", "euszimp"}},
        {u"080710"_s, {"eredmk", "eukszimp"}},
        {u"840001"_s, {"eredmk", "expossz"}},
        {u"840002"_s, {"eredmk", "expkolt"}},
        {u"840003"_s, {"eredmk", "expel"}},
        {u"920001"_s, {"eredmk", "kut"}},
        {u"920002"_s, {"eredmk", "kis"}},
        {QString::fromLatin1(kCodeMerlkKul), {"merlk", "kul"}},
        {QString::fromLatin1(kCodeMerlkVisszaf), {"merlk", "visszaf"}},
    };
    return codes;
}

// The movement table of a movement-kind letter.
const char* movementTable(QChar kind)
{
    switch (kind.unicode()) {
    case u'I':
    case u'T':
    case u'V':
    case u'B':
    case u'O':
    case u'Q':
        return "befmozg";
    case u'P':
    case u'R':
        return "befmozgk";
    case u'L':
        return "befmozgl";
    case u'M':
        return "befmozlt";
    case u'D':
        return "degi";
    case u'E':
        return "degt";
    case u'J':
        return "telji";
    case u'K':
        return "teljt";
    case u'F':
        return "tervfi";
    case u'G':
        return "tervft";
    case u'Y':
        return "egyi";
    case u'Z':
        return "egyt";
    default:
        return nullptr;
    }
}

// Accepts ASCII digits only, because targetOf subtracts '0' from one to index an array of ten; an
// empty string is refused.
bool allDigits(QStringView s)
{
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return !s.isEmpty();
}

} // namespace

std::optional<Target> targetOf(const QString& atkod)
{
    if (atkod.size() != 6)
        return std::nullopt;
    // No later branch would resolve these codes: 08, 84 and 92 are not list tables, and the MERLK
    // codes have letters where a movement code needs digits.
    if (const auto it = fixedCodes().constFind(atkod); it != fixedCodes().cend())
        return Target{Target::Kind::OneRecord,
                      QString::fromLatin1(it->first),
                      {},
                      QString::fromLatin1(it->second),
                      false};

    // "370013" splits into table code 37, row key "37001" and digit 3, which gives szellemi in
    // berlet. Whether that row exists is not checked here.
    if (allDigits(atkod)) {
        const auto it = listTables().constFind(atkod.left(2));
        if (it == listTables().cend())
            return std::nullopt;
        const char* field = it->fields[atkod.at(5).unicode() - u'0'];
        if (!field || !*field)
            return std::nullopt;
        return Target{Target::Kind::List, QString::fromLatin1(it->table), atkod.left(5),
                      QString::fromLatin1(field), it->absolute};
    }

    const char* table = movementTable(atkod.at(0));
    if (!table || !allDigits(QStringView(atkod).mid(1)))
        return std::nullopt;
    const QString column = atkod.right(2);
    QString field;
    // Three suffixes lead to each field, so codes ending in 01, 04 and 22 address the same cell of
    // a row.
    if (column == u"01" || column == u"04" || column == u"22")
        field = u"bnyit"_s;
    else if (column == u"02" || column == u"05" || column == u"23")
        field = u"bnov"_s;
    else if (column == u"03" || column == u"06" || column == u"24")
        field = u"bcsok"_s;
    else
        return std::nullopt;
    // The letter stands twice in the key, once for `mod` and once as the start of `tkod`: "I00102"
    // gives "II001" with field bnov.
    return Target{Target::Kind::Movement, QString::fromLatin1(table), atkod.left(1) + atkod.left(4),
                  field, false};
}

bool isImpairment(QChar letter)
{
    return letter == u'O' || letter == u'P' || letter == u'Q' || letter == u'R';
}

tbl::Decimal movementClosing(QChar letter, tbl::Decimal nyit, tbl::Decimal nov, tbl::Decimal csok,
                             tbl::Decimal at)
{
    const tbl::Decimal moved = nyit + nov - csok;
    return isImpairment(letter) ? moved - at : moved + at;
}

QString listCellCode(const QString& tkod, int column)
{
    // A short key is padded to keep the column digit in sixth place; the spaces then make targetOf
    // refuse the code.
    return tkod.left(5).leftJustified(5, u' ') + QString::number(column % 10);
}

QString movementCellCode(const QString& tkod, int column)
{
    return tkod.left(4).leftJustified(4, u' ') +
           QStringLiteral("%1").arg(column % 100, 2, 10, QLatin1Char('0'));
}

tbl::Decimal cellValueOf(const QString& atkod, tbl::Decimal osszeg)
{
    // A code without a target leaves the sum as it is; -500 becomes 500 for "740012" and stays
    // -500 for "830012".
    const auto target = targetOf(atkod);
    return target && target->absolute ? osszeg.abs() : osszeg;
}

} // namespace ledger

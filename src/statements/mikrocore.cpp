/*
 * Keeps the rules behind the micro-entity questions: the year's limit and the texts that name it,
 * and the turning of ticked answers into stored answer texts. Question, check and refusal take
 * their figure from one function, so they agree for a given year.
 */
#include "statements/mikrocore.h"

#include "platform/table/workarea.h"

using namespace Qt::StringLiterals;

namespace statements {

int statutoryLimit(int pev)
{
    return pev < 2020 ? 100 : 200;
}

QString limitQuestion(int pev)
{
    return u"Kis értékű eszközök egy összegű leírásánál alkalmazott, "_s +
           QString::number(statutoryLimit(pev)) + u" ezer forinttól eltérő értékhatár"_s;
}

// For 2019 a limit of 100 is refused and 200 accepted; for 2020 it is the other way round.
bool limitRefused(tbl::Decimal limit, int pev)
{
    return limit == tbl::Decimal(statutoryLimit(pev));
}

QString limitRefusal(int pev)
{
    return u"Itt csak a "_s + QString::number(statutoryLimit(pev)) +
           u" ezer forinttól eltérő értékhatár adható meg, kérem javítsa!"_s;
}

QString threeWayAnswer(bool yes, bool no)
{
    // Yes is tested first, so it wins if both flags are set.
    if (yes)
        return u"Igen."_s;
    if (no)
        return u"Nem."_s;
    return u"–"_s;
}

void storeAnswerTexts(tbl::WorkArea& o)
{
    // Differences are collected first and go out in one replace on the current row.
    tbl::Fields changed;
    const auto put = [&](const QString& field, const QString& text) {
        if (o.text(field) != text)
            changed.push_back({field, text});
    };
    put(u"a9901"_s, o.logical(u"hatar"_s) ? o.number(u"mashat"_s).toString(0) : QString());
    put(u"a9902"_s, o.logical(u"keszlet"_s) ? u"Vezet."_s : u"Nem vezet."_s);
    const bool kapcsolt = o.logical(u"kapcsolt"_s);
    put(u"a9903"_s, kapcsolt ? u"Voltak."_s : u"Nem voltak."_s);
    // With related-party transactions the typed description stays untouched.
    if (!kapcsolt)
        put(u"a9904"_s, QString());
    put(u"a9905"_s, threeWayAnswer(o.logical(u"ecs"_s), o.logical(u"ecsn"_s)));
    put(u"a9906"_s, threeWayAnswer(o.logical(u"ertveszt"_s), o.logical(u"ertvesztn"_s)));
    put(u"a9907"_s, threeWayAnswer(o.logical(u"celtart"_s), o.logical(u"celtartn"_s)));
    if (!changed.empty())
        o.replace(changed);
}

} // namespace statements

/*
 * Gathers up to ten free texts of the `bemutat` record into one section on page 1301. Two of them
 * also depend on an answer; the others print whenever they hold text. The loop appends them in the
 * order of the array, and the section is written once, after the last one.
 */
#include "chapters/general/nyszalt3.h"

#include "chapters/frame/textkit.h"
#include "platform/table/workarea.h"
#include "printing/sections.h"

using namespace Qt::StringLiterals;
using tbl::WorkArea;

namespace chapters {

void nyszalt3(printing::TextRun& run)
{
    WorkArea& bemutat = textkit::record(run, u"bemutat"_s);
    printing::SectionWriter& out = run.out();
    textkit::clearSection(out);
    out.page(u"1301"_s, u"1"_s);

    // A departure or further information kept while its answer says "none" stays unprinted.
    const bool departure = bemutat.number(u"telter"_s).toInt64() == 2;
    const bool further = bemutat.number(u"teleg"_s).toInt64() == 2;
    const std::pair<const char16_t*, bool> memos[] = {
        {u"melter", departure}, {u"meleg", further}, {u"matter", true}, {u"mtagol", true},
        {u"mossze", true},      {u"mhas", true},     {u"eatter", true}, {u"eossze", true},
        {u"ehas", true},        {u"erfelh", true}};
    // The line breaks on both sides leave one empty line between neighbouring texts. An empty text
    // adds nothing, so it leaves no gap.
    for (const auto& [field, printed] : memos) {
        const QString m = printed ? textkit::memo(bemutat, QString::fromUtf16(field)) : QString();
        if (!m.isEmpty())
            out.kim += u"\r\n"_s + m + u"\r\n"_s;
    }
    out.szakaszir();
}

printing::ChapterProgram nyszalt3Program()
{
    return {u"13"_s, u"nyszalt3"_s, nyszalt3, {}, {u"bemutat"_s}};
}

} // namespace chapters

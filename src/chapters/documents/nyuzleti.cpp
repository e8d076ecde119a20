/*
 * Strings the memo fields of one record together into a report under fixed headings. The
 * introduction is written first and unconditionally; then nyuzleti walks the table from topics()
 * and joins the memos of each topic. The finished string goes into kim before szakaszirAs is
 * called.
 */
#include "chapters/documents/nyuzleti.h"

#include "chapters/documents/documenttext.h"

using namespace Qt::StringLiterals;

namespace chapters {

using namespace documents;

namespace {

struct Topic
{
    QString heading;
    // Field names in the uzleti record; their texts are joined in this order under the one
    // heading.
    QStringList memos;
};

/// The topics after the introduction, in print order.
const std::vector<Topic>& topics()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const std::vector<Topic> all{
        {u"Általános rész"_s, {u"altsz"_s, u"lenysz"_s}},
        {u"Telephelyek bemutatása"_s, {u"tel1sz"_s, u"tel2sz"_s}},
        {u"Foglalkoztatáspolitika"_s, {u"foglsz"_s}},
        {u"Kutatás, kísérleti fejlesztés"_s, {u"kutsz"_s}},
        {u"Környezetvédelem"_s, {u"kornysz"_s}},
        {u"Pénzügyi instrumentumok hasznosítása, kockázatkezelés"_s, {u"penzsz"_s, u"ertsz"_s}},
        {u"Várható fejlődés"_s, {u"fejlsz"_s}},
        {u"Közzététel"_s, {u"kozzesz"_s}},
    };
    return all;
}

} // namespace

void nyuzleti(printing::TextRun& run)
{
    printing::SectionWriter& out = startSection(run);
    const WorkArea& uzleti = record(run, u"uzleti"_s);

    QString t = crlf + u"Bevezető"_s + lineEnds(2) + memoBlock(uzleti, u"bevsz"_s, 2);
    for (const Topic& topic : topics()) {
        // The body is gathered before the heading is written, since one filled memo out of two is
        // enough to print the heading.
        QString body;
        for (const QString& field : topic.memos)
            body += memoBlock(uzleti, field, 2);
        if (!body.isEmpty())
            t += lineEnds(2) + topic.heading + lineEnds(2) + body;
    }
    out.kim = t;
    out.szakaszirAs(u"9601"_s);
}

printing::ChapterProgram nyuzletiProgram()
{
    return {u"96"_s, u"nyuzleti"_s, nyuzleti, {}, {u"uzleti"_s}};
}

} // namespace chapters

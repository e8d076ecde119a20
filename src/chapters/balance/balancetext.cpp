/*
 * Starts a chapter text with an emptied output section and its two answer records, and frames
 * sentences with line ends.
 */
#include "chapters/balance/balancetext.h"

using namespace Qt::StringLiterals;

namespace chapters::balancetext {

Answers startChapter(printing::TextRun& run)
{
    clearSection(run.out());
    return {record(run, u"merlk"_s), record(run, u"bemutat"_s)};
}

QString framed(const QString& sentence)
{
    return crlf + sentence + crlf;
}

} // namespace chapters::balancetext

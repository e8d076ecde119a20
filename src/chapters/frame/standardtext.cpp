/*
 * Looks a standard sentence up by its code on the `standkod` index and returns one variant's
 * field: 'B' is lowered to 'b' and reads `bvalt`.
 */
#include "chapters/frame/standardtext.h"

#include "platform/table/workarea.h"

using namespace Qt::StringLiterals;

namespace chapters {

QString standardSentence(tbl::WorkArea& mszov, const QString& code, QChar variant)
{
    const QChar v = variant.toLower();
    if (v < u'a' || v > u'd')
        return {};
    if (mszov.order() != u"standkod"_s)
        mszov.setOrder(u"standkod"_s);
    if (!mszov.seek(code))
        return {};
    return mszov.text(QString(v) + u"valt"_s);
}

} // namespace chapters

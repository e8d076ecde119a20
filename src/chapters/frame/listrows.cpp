#include "chapters/frame/listrows.h"

#include "platform/table/workarea.h"

namespace chapters {

bool ensureOneRow(tbl::WorkArea& list)
{
    if (list.count() > 0)
        return false;
    list.appendBlank();
    return true;
}

int removeBlankRows(tbl::WorkArea& list, const QString& keyField)
{
    return removeBlankRows(list, QStringList{keyField});
}

int removeBlankRows(tbl::WorkArea& list, const QStringList& keyFields)
{
    const auto blank = [&](const tbl::WorkArea& a) {
        for (const QString& field : keyFields)
            if (!a.text(field).trimmed().isEmpty())
                return false;
        return true;
    };
    const int n = int(list.count(blank));
    if (n > 0)
        list.deleteAll(blank);
    list.goTop();
    return n;
}

} // namespace chapters

/*
 * Puts the account table on the row matching a typed number, and uses the same positioning to
 * detect an empty table.
 */
#include "ledger/accounts/gyfokszlogic.h"

#include "platform/table/workarea.h"
#include "shell/uzen.h"

using namespace Qt::StringLiterals;

namespace ledger {

bool positionAccount(tbl::WorkArea& foksz, const QString& text)
{
    if (foksz.order() != u"fszam")
        foksz.setOrder(u"fszam"_s);
    foksz.goTop();
    if (foksz.eof())
        return false;
    const QString key = text.trimmed().toUpper();
    if (!key.isEmpty())
        foksz.seek(key);
    // With accounts 381 and 454, "382" lands on 454, while "9" runs past the end and falls back to
    // 454.
    if (foksz.eof())
        foksz.goBottom();
    return true;
}

bool refuseEmptyPicker(tbl::WorkArea& foksz)
{
    if (positionAccount(foksz, {}))
        return false;
    uzen2(u"Nincs főkönyvi szám megadva!"_s, u"Átvétel: Előkészítés/Főkönyvi számlák  menüpont."_s);
    return true;
}

} // namespace ledger

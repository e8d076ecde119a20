/*
 * Ties a ledger-bound list to its page's grid. New rows get their key through the grid model's row
 * policy, while the two row actions turn a grid position into a record number and move the list's
 * work area there before writing or removing. Neither action starts without a record number.
 */
#include "chapters/frame/boundrows.h"

#include "chapters/frame/chapterscreen.h"
#include "chapters/frame/pagelist.h"
#include "ledger/accounts/gyfoksz.h"
#include "platform/forms/tablegrid.h"
#include "platform/table/error.h"
#include "platform/table/workarea.h"
#include "shell/routines.h"
#include "shell/uzen.h"

using namespace Qt::StringLiterals;

namespace chapters {

void keyNewRows(PageList* list, const ledger::BoundList& bound)
{
    GridRowPolicy policy = list->model()->rowPolicy();
    policy.newRow = [list, bound] {
        std::optional<tbl::Fields> row = ledger::newRow(list->area(), bound);
        // Throwing hands the full-list message to whoever asked the policy for a row, so no row
        // without a key is returned.
        if (!row)
            throw tbl::Error(tbl::Error::Kind::Invalid, QString::fromUtf8(ledger::kListFull));
        return *row;
    };
    list->model()->setRowPolicy(policy);
}

bool takeName(ChapterScreen& screen, PageList& list, const ledger::BoundList& bound, int row,
              const QString& start, const std::function<bool()>& bind)
{
    // The record number is fetched before the picker opens, and zero means the grid row has no
    // record to name.
    const qint64 recno = list.model()->recnoAt(row);
    if (!recno)
        return false;
    tbl::WorkArea& foksz = screen.logic().area(u"foksz"_s);
    if (gyfoksz::run(foksz, start, screen.window()) != 13)
        return false;
    const ledger::Account account = ledger::accountAt(foksz);
    tbl::WorkArea& a = list.area();
    a.goTo(recno);
    a.replace(bound.nameField, ledger::rowName(bound, account.foknev));
    if (bind && bind()) {
        // The caller's bind step ran in between and may have moved the area, so it is put back on
        // the named row before binding.
        a.goTo(recno);
        ledger::bindAccount(screen.logic().database(), a, bound, account);
    }
    return true;
}

bool removeCurrentRow(PageList& list, const std::function<void(tbl::WorkArea&)>& remove)
{
    const QModelIndex at = list.grid()->currentIndex();
    const qint64 recno = at.isValid() ? list.model()->recnoAt(at.row()) : 0;
    if (recno == 0) {
        uzen2(u"Álljon rá a táblázatban a törlendő sorra"_s, QString());
        list.grid()->setFocus();
        return false;
    }
    const bool removed = nyithiba([&] {
        tbl::WorkArea& area = list.area();
        area.goTo(recno);
        remove(area);
    });
    // Reloaded even when the removal failed, so the grid shows what the table then holds.
    list.reload();
    list.grid()->goToRow(0);
    list.grid()->setFocus();
    return removed;
}

} // namespace chapters

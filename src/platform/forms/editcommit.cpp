#include "platform/forms/editcommit.h"

#include "platform/forms/inputbox.h"
#include "platform/forms/tablegrid.h"

#include <QApplication>
#include <QPointer>

namespace {

/// The grid whose cell editor `w` is (or is inside).
TableGrid* gridOfEditor(QWidget* w)
{
    for (QWidget* at = w ? w->parentWidget() : nullptr; at && !at->isWindow();
         at = at->parentWidget())
        if (auto* grid = qobject_cast<TableGrid*>(at))
            return grid;
    return nullptr;
}

} // namespace

bool commitEdits(QWidget* within)
{
    if (!within)
        return true;
    QWidget* window = within->window();
    // A box left by a click: its check is queued behind the focus change.
    for (const QPointer<InputBox> box : window->findChildren<InputBox*>()) {
        if (box && box->leavePending() && !gridOfEditor(box) && !box->commitEdit())
            return false;
    }
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != window)
        focus = window->focusWidget();
    if (!focus)
        return true;
    if (TableGrid* grid = gridOfEditor(focus))
        return grid->commitEdit();
    if (auto* box = qobject_cast<InputBox*>(focus))
        return box->commitEdit();
    return true;
}

#pragma once

#include <QString>
#include <vector>

// The menu bar as data: ten pads, their popups and bars. The main window builds its menus
// from it and the dispatcher runs a bar's action by its kind.

namespace menu {

enum class Act
{
    Separator,
    Screen,         ///< the registered screen `id` (after allbe when closeFirst)
    Selection,      ///< the client/year selection (hooks().cegvalt)
    ClientData,     ///< allbe, cegnyit, the client data form, then the menu unlocked
    Dialog,         ///< the small dialog `id` (after allbe when closeFirst)
    EarlierEdition, ///< the earlier edition of the two-digit year `id`
    SubPopup,       ///< opens the sub-popup `id`
    Exit,
    ClientBackup,
    FullBackup,
    Restore,
    Repair,
};

struct BarDef
{
    Act act = Act::Separator;
    QString caption;
    QString id;
    bool closeFirst = false;
    QString tickRow;            ///< completion row whose flag the check mark shows
    bool alwaysSkipped = false; ///< shown disabled whatever is registered
};

struct PadDef
{
    QString caption; ///< with the '&' of its key
    QString popup;   ///< popup name; empty for a pad that acts itself
    std::vector<BarDef> bars;
    BarDef action; ///< the action of a pad without popup
};

/// The pads, left to right.
const std::vector<PadDef>& padDefs();
/// The sub-popup `KORÁBBIÉVE`.
const std::vector<BarDef>& earlierEditionBars();
inline const QString kEarlierEditionsPopup = QStringLiteral("KORÁBBIÉVE");

} // namespace menu

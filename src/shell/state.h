#pragma once

#include "shell/floorguard.h"

#include "shell/core/version.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>

class QWidget;

namespace tbl {
class DataSession;
}

/// The run-wide state every screen shares: one struct, reached through state().
/// Start values are those of a fresh run; tests call resetState().
struct RunState
{
    // Client, year and folders (folders end with '/').
    QString pakonyv; ///< program folder, fixed at start-up
    QString pkonyv;  ///< folder of the open client and year (pakonyv at start)
    QString atkonyv; ///< the client's folder in the bookkeeping program; "" when none
    QString pvkod;   ///< code of the open client, 3 digits
    int pev = 2023;  ///< report year

    // Dialog answers. The dialogs and pickers return them; they stay here as
    // well because the screens still to come read them after the dialog.
    bool vissza = false;  ///< answer of the yes/no dialogs
    bool pvissza = false; ///< success/answer flag (cegnyit, openers, three-line question)
    int billkod = 0;      ///< key a picker closed with: 13 chosen, 27 Esc

    // Screen and state.
    bool menutilt = true;  ///< while true, every menu pad but "Kezelési leírás" is disabled;
                           ///< follows menuLocks > 0 (true at the start: no client is open)
    int menuLocks = 0;     ///< live menu::MenuLock guards; only they change it
    bool patvalt = false;  ///< data were just copied in from the bookkeeping program
    bool hiba = false;     ///< generic error flag
    bool phiba = false;    ///< error of the selection's exclusive opening
    double nagyitas = 1.0; ///< zoom factor of the base forms
    int pszeles = 0, pmagas = 0,
        pallapot = 0;          ///< design size and window state of the last base form
    bool pfejleszt = false;    ///< developer flag; nothing sets it
    QPointer<QWidget> foablak; ///< the main window: parent of the screens, holder of the caption

    // Version.
    QString pverzio = QString::fromLatin1(kEdition);
    QString pcver = QString::fromLatin1(kProgramBuild);
    QString purlverz = QStringLiteral("1.14");
    QString purlverz2 = QStringLiteral("v114");

    // Printing.
    QDate nydat = QDate::currentDate();
    int lapsz = 76;
    QString kim;
    QString vcs1, vcs2, vcs3, vcs4;
    int oldal_szakasz = 0;
    std::array<QString, 4> szovtomb;
    int pnyelv = 1;
    int psorok = 1;
    int pevek = 0;
    bool pmodos = false;
    int oldal = 0, osor = 0;
    int bmargo = 10, fmargo = 8, ffejlec = 2;

    // Installation: the user company's name and town (from the program-folder settings).
    QString hasznk;
    QString hasznv;
};

/// The one instance of the run-wide state.
RunState& state();
/// Back to the start values (tests; a fresh run).
void resetState();

/// The default data session of the run (the tables the menu's allbe closes).
tbl::DataSession& session();

/*
 * Shows the windows of the two account imports. The bookkeeping import checks that the open client
 * has a bookkeeping code and answers with a message; the spreadsheet import asks for an existing
 * file. Neither function writes to a table.
 */
#include "ledger/fokszimportlogic.h"

#include "shell/state.h"
#include "shell/uzen.h"

#include <QFileDialog>

using namespace Qt::StringLiterals;

namespace fokszimportLogic {

bool fromBookkeeping(QWidget* /*parent*/)
{
    // The code is tested first so that its absence gets a message naming the screen where it is
    // entered.
    if (state().atkonyv.isEmpty()) {
        uzen2(u"Nics megadva az ügyfélnek a könyvelőprogrambeli kódja."_s,
              u"Adja meg az ügyfelek karbantaró képernyőjén azt."_s);
        return false;
    }
    uzen2(u"A könyvelőprogramban nincs meg a keresett adat."_s, u"Az átvétel sikertelen!"_s);
    return false;
}

bool fromSpreadsheet(QWidget* parent, SheetLayout /*layout*/)
{
    QFileDialog dialog(parent, u"fokimp.xls fájl megkeresése"_s, QString(), u"xls (*.xls)"_s);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setLabelText(QFileDialog::FileName, u"Dokumentum"_s);
    dialog.setLabelText(QFileDialog::Accept, u"Választ"_s);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return false;
}

} // namespace fokszimportLogic

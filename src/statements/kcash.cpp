/*
 * Builds the cash-flow screen on the shared StatementScreen base. The constructor opens the table,
 * sets the statement up and then adds the import and exit buttons, which need what the set-up
 * made.
 */
#include "statements/kcash.h"

#include "platform/forms/buttons.h"
#include "platform/forms/tablegrid.h"
#include "platform/forms/tablegridmodel.h"
#include "shell/openscreen.h"
#include "statements/import/importbuttons.h"
#include "statements/screencore.h"
#include "statements/statementlogic.h"

#include <QBoxLayout>

using namespace Qt::StringLiterals;
using namespace statements;

kcash::kcash(QWidget* parent) : StatementScreen(u"kcash"_s, parent)
{
    // A failed opening ends the constructor here, so a screen without its table has no grid or
    // buttons.
    if (!openTables({u"cash"_s}, tbl::OpenMode::Exclusive))
        return;
    setWindowTitle(windowCaption(Kind::Cash, ceg().text(u"vnev"_s)));
    setUp(Kind::Cash);
    FocusButton* exit = screenButton(this, u"Kilep2"_s, u"Kilépés"_s);
    connect(exit, &QPushButton::clicked, this, [this] { leave(); });
    // The two empty entries are the period and answers callbacks, which kmerleg fills; the last
    // one refreshes the grid after an import.
    addImportButtons(this, buttonRow(),
                     {logic(),
                      data().area(u"obradat"_s),
                      int(ceg().number(u"ktip"_s).toInt64()),
                      {},
                      {},
                      [this] { grid()->gridModel()->refresh(); }});
    buttonRow()->addStretch();
    exitRow()->addWidget(exit);
}

kcash* kcash::run()
{
    return shell::openScreen<kcash>();
}

/*
 * Builds the income-statement screen for whichever version the register names, then adds the
 * import buttons and the two ways out. The set-up follows the choice of version, because the
 * buttons work on the logic and grid of that version.
 */
#include "statements/keredmk.h"

#include "database/openercore.h"
#include "platform/forms/buttons.h"
#include "platform/forms/tablegrid.h"
#include "platform/forms/tablegridmodel.h"
#include "shell/openscreen.h"
#include "shell/uzen.h"
#include "statements/import/importbuttons.h"
#include "statements/kmerleg.h"
#include "statements/screencore.h"
#include "statements/statementlogic.h"

#include <QBoxLayout>

using namespace Qt::StringLiterals;
using namespace statements;

keredmk::keredmk(QWidget* parent) : StatementScreen(u"keredmk"_s, parent)
{
    // openVersion picks one of the three tables by the register field emod16; without a result the
    // constructor stops before any button exists.
    const std::optional<Kind> kind =
        openVersion({u"eredmko"_s, u"eredmkf"_s, u"eredmkm"_s}, tbl::OpenMode::Shared, u"emod16"_s,
                    incomeStatementKind, kNyiteredFailed);
    if (!kind)
        return;
    setUp(*kind);
    FocusButton* next = screenButton(this, u"Kilep1"_s, u"Következő képernyő"_s);
    // The balance sheet opens only if leave() agreed. Nothing of this screen is used after that
    // call, as it may already be closed.
    connect(next, &QPushButton::clicked, this, [this] {
        if (leave())
            kmerleg::run();
    });
    FocusButton* exit = screenButton(this, u"Kilep2"_s, u"Kilépés"_s);
    connect(exit, &QPushButton::clicked, this, [this] { leave(); });
    addImportButtons(this, buttonRow(),
                     {logic(),
                      data().area(u"obradat"_s),
                      int(ceg().number(u"ktip"_s).toInt64()),
                      {},
                      {},
                      [this] { grid()->gridModel()->refresh(); }});
    buttonRow()->addStretch();
    exitRow()->addWidget(next);
    exitRow()->addWidget(exit);
}

keredmk* keredmk::run()
{
    return shell::openScreen<keredmk>();
}

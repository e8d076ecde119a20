/*
 * Puts a button on a statement screen that takes the statement over from the bookkeeping program.
 * addBookkeepingButton wraps the screen's target in an ImportLogic, gives it the success box to
 * show and connects the click to fromBookkeeping.
 */
#include "statements/importbuttons.h"

#include "platform/forms/buttons.h"
#include "statements/statementlogic.h"

#include <QBoxLayout>
#include <QMessageBox>
#include <memory>

using namespace Qt::StringLiterals;

namespace statements {

namespace {

QString bookkeepingCaption(Kind kind)
{
    QString first;
    switch (kind) {
    case Kind::IncomeO:
    case Kind::IncomeF:
    case Kind::IncomeM:
        first = u"Eredménykimutatás átvétele a könyvelő programból"_s;
        break;
    case Kind::BalanceA:
    case Kind::BalanceB:
    case Kind::BalanceM:
        first = u"Mérleg átvétele a könyvelő programból"_s;
        break;
    case Kind::Cash:
        first = u"Cash flow átvétele a könyvelő programból"_s;
        break;
    }
    return first + u"\nEZER FT-RA KEREKÍTVE lekért kimutatás alapján"_s;
}

void successBox(QWidget* parent)
{
    QMessageBox box(QMessageBox::Warning, u"Kiegészítő melléklet"_s, u"Sikeres adatátvétel!"_s,
                    QMessageBox::Ok, parent);
    box.setObjectName(u"sikeres"_s);
    // Blocks until the user closes the box, so fromBookkeeping returns only after that.
    box.exec();
}

} // namespace

void addBookkeepingButton(QWidget* screen, QBoxLayout* row, const ImportScreen& target)
{
    // The click handler holds a share of the logic, which keeps it alive after this function
    // returns and for as long as the connection lasts.
    auto logic = std::make_shared<ImportLogic>(target);
    logic->showSuccess = [screen] { successBox(screen); };
    auto* b = new FocusButton(bookkeepingCaption(target.logic.def().kind), screen);
    b->setObjectName(u"ATNYOM"_s);
    QObject::connect(b, &QPushButton::clicked, screen, [logic] { logic->fromBookkeeping(); });
    row->addWidget(b);
}

} // namespace statements

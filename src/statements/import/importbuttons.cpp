/*
 * Puts the import buttons on a statement screen and ties them to one ImportLogic object.
 * addImportButtons creates that object, gives it callbacks that open the dialogs over the screen,
 * and lets a click on each button run one of its methods. The statement's kind decides which
 * buttons appear and what the spreadsheet button is called.
 */
#include "statements/import/importbuttons.h"

#include "platform/forms/buttons.h"
#include "statements/statementlogic.h"

#include "shell/state.h"
#include "statements/import/importdialogs.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QMessageBox>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace statements {

namespace {

QString bookkeepingCaption(Kind kind)
{
    return statementDef(kind).names.takeOver + u"\nEZER FT-RA KEREKÍTVE lekért kimutatás alapján"_s;
}

void successBox(QWidget* parent)
{
    QMessageBox box(QMessageBox::Warning, u"Kiegészítő melléklet"_s, u"Sikeres adatátvétel!"_s,
                    QMessageBox::Ok, parent);
    box.setObjectName(u"sikeres"_s);
    box.exec();
}

QString askFile(QWidget* parent, const QString& title, const QStringList& extensions,
                const QString& prompt)
{
    QStringList patterns;
    for (const QString& e : extensions)
        patterns << u"*."_s + e;
    // Extensions {"xls", "xml"} with the prompt "Excel" give the filter "Excel (*.xls *.xml)".
    QFileDialog dialog(parent, title, state().pkonyv,
                       prompt + u" ("_s + patterns.join(u' ') + u')');
    dialog.setFileMode(QFileDialog::AnyFile); // the import itself says what is wrong with a name
    dialog.setLabelText(QFileDialog::FileName, u"Dokumentum"_s);
    dialog.setLabelText(QFileDialog::Accept, u"Választ"_s);
    // Cancelling and an empty selection both come back as an empty text.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

void addImportButtons(QWidget* screen, QBoxLayout* row, const ImportScreen& target)
{
    // The click handlers hold shared copies, which keep the logic alive after this function
    // returns. The callbacks stored in the logic capture only `screen`; capturing `logic` there
    // would make it own itself and never be freed.
    auto logic = std::make_shared<ImportLogic>(target);
    logic->showSuccess = [screen] { successBox(screen); };
    logic->askFile = [screen](const QString& title, const QStringList& extensions,
                              const QString& prompt) {
        return askFile(screen, title, extensions, prompt);
    };
    const Kind kind = target.logic.def().kind;
    const auto add = [&](const QString& name, const QString& caption, auto run) {
        auto* b = new FocusButton(caption, screen);
        b->setObjectName(name);
        // With `screen` as the context object, the connection ends when the screen is destroyed.
        QObject::connect(b, &QPushButton::clicked, screen, [logic, run] { ((*logic).*run)(); });
        row->addWidget(b);
        return b;
    };
    logic->askMode = [screen](const QString& mod, const QString& tipus) {
        return askIdMode(screen, mod, tipus);
    };
    FocusButton* takeOver =
        add(u"ATNYOM"_s, bookkeepingCaption(kind), &ImportLogic::fromBookkeeping);
    if (kind == Kind::Cash) {
        // On the cash flow Tab passes it by: the take-over replaces the amounts unasked.
        takeOver->setFocusPolicy(Qt::ClickFocus);
        return;
    }
    add(u"imp_xml"_s, u"Importálás OBR vagy XML fájlból"_s, &ImportLogic::fromFilingFile);
    // One button per version; the screen carries its own version's.
    static const std::map<Kind, const char*> sheetButtons = {
        {Kind::IncomeO, "importoa"}, {Kind::IncomeF, "importfa"}, {Kind::IncomeM, "importmi"},
        {Kind::BalanceA, "importa"}, {Kind::BalanceB, "importb"}, {Kind::BalanceM, "importm"}};
    // at() throws for a kind without an entry, so a new kind needs one in the map; the cash flow
    // has already returned above.
    add(QString::fromLatin1(sheetButtons.at(kind)), u"Importálás Excelből"_s,
        &ImportLogic::fromSpreadsheet);
}

} // namespace statements

/*
 * Builds the two small dialogs that delete a client's data and give a client a new code. Each
 * constructor lays out the controls and hands the typed text to its logic object, whose answer
 * decides whether the dialog closes. Both work on the register's current row, so the caller must
 * have placed the register on the right client before calling run.
 */
#include "clients/register/torles.h"

#include "clients/register/checkedbox.h"
#include "clients/clientpaths.h"
#include "clients/runregister.h"
#include "platform/forms/buttons.h"
#include "platform/forms/controls.h"
#include "platform/table/workarea.h"
#include "shell/uzen.h"

#include <QGridLayout>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The stretch pushes both buttons to the right. The row has no parent yet; the form's grid takes
// ownership when addLayout receives it.
QHBoxLayout* buttonRow(FocusButton* action, FocusButton* leave)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(action);
    row->addWidget(leave);
    return row;
}

} // namespace

torles::torles(tbl::WorkArea& ceg, QWidget* parent)
    : kep1(runZoom(), parent), m_logic(ceg), m_year(new InputBox(this))
{
    setObjectName(u"torles"_s);
    setWindowTitle(u"Törlés"_s);
    // CustomizeWindowHint with only the title hint leaves out the title bar's close button, so
    // leaving goes through the form's own button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* grid = new QGridLayout(this);
    auto* name = new vorlib::ttext(this);
    name->setObjectName(u"vnev"_s);
    name->setText(ceg.text(u"vnev"_s));
    name->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
    grid->addWidget(name, 0, 0, 1, 2);
    grid->addWidget(new vorlib::slabel(u"Letörlendő év:   ( évezred is )"_s, this), 1, 0);
    m_year->setObjectName(u"ev"_s);
    m_year->setMask(u"9999"_s);
    grid->addWidget(m_year, 1, 1);
    grid->addWidget(
        new vorlib::slabel(u"Ha üresen hagyja a letörlendő évet az ügyfél minden adata törlődik!"_s,
                           this),
        2, 0, 1, 2);
    auto* del = new FocusButton(u"Törlés"_s, this);
    del->setObjectName(u"torol"_s);
    auto* leave = new FocusButton(u"Kilépés"_s, this);
    leave->setObjectName(u"ki"_s);
    grid->addLayout(buttonRow(del, leave), 3, 0, 1, 2);
    // On false the form stays open with the year still in the box, so the user can correct it or
    // leave.
    connect(del, &QPushButton::clicked, this, [this] {
        if (m_logic.torol(m_year->displayText()))
            accept();
    });
    connect(leave, &QPushButton::clicked, this, &QDialog::reject);
    m_year->setFocus();
}

// The form lives on the stack and exec blocks, so the reference to the register need only last for
// this call.
void torles::run(QWidget* parent)
{
    torles form(clients::runRegister(), parent);
    form.exec();
}

atsor::atsor(tbl::WorkArea& ceg, QWidget* parent)
    : kep1(runZoom(), parent), m_logic(ceg), m_code(nullptr)
{
    setObjectName(u"atsor"_s);
    setWindowTitle(u"Ügyfél átsorszámozása"_s);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* grid = new QGridLayout(this);
    auto* old = new vorlib::ttext(this);
    old->setObjectName(u"regi"_s);
    old->setText(m_logic.oldCode());
    grid->addWidget(old, 0, 0);
    grid->addWidget(new vorlib::slabel(u"kódú ügyfél új kódja:"_s, this), 0, 1);
    // Kept in a local of its own type because setCheck is called on the CheckedBox, while m_code
    // is a plain InputBox pointer. The form is its parent and deletes it.
    auto* code = new clients::CheckedBox(this);
    code->setObjectName(u"uj"_s);
    code->setMask(u"999"_s);
    // The check rewrites the entry with padCode and returns true, so it tidies the code but does
    // not refuse it. Whether the code is free is decided later, in atsorszamoz.
    code->setCheck([code] {
        code->setText(clients::padCode(code->displayText()));
        return true;
    });
    m_code = code;
    grid->addWidget(m_code, 0, 2);
    auto* go = new FocusButton(u"Átsorszámoz"_s, this);
    go->setObjectName(u"atsorszamoz"_s);
    auto* leave = new FocusButton(u"Kilépés"_s, this);
    leave->setObjectName(u"ki"_s);
    grid->addLayout(buttonRow(go, leave), 1, 0, 1, 3);
    connect(go, &QPushButton::clicked, this, [this] {
        // Close ends the dialog as accepted, FocusCode sends the user back to the code box, and
        // Stay leaves the form and the focus as they are.
        switch (m_logic.atsorszamoz(m_code->displayText())) {
        case clients::atsorLogic::Outcome::Close:
            accept();
            break;
        case clients::atsorLogic::Outcome::FocusCode:
            m_code->setFocus();
            break;
        case clients::atsorLogic::Outcome::Stay:
            break;
        }
    });
    connect(leave, &QPushButton::clicked, this, &QDialog::reject);
    m_code->setFocus();
}

void atsor::run(QWidget* parent)
{
    atsor form(clients::runRegister(), parent);
    form.exec();
}

/*
 * Lays out a form of PDF buttons under one bold title, with the two "VAGY" labels setting off the
 * minutes and the sole-member resolution as alternatives. The base form's addButton makes each
 * button; nothing here writes a PDF itself.
 */
#include "printing/elektron.h"

#include "platform/forms/buttons.h"
#include "shell/state.h"

#include <QFont>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using printing::Output;
using statements::PrintButton;

elektron::elektron(QWidget* parent) : PrintForm(true, u"Pdf fájlok készítése"_s, parent)
{
    setObjectName(u"elektron"_s);
    auto* title = new QLabel(u"PDF fájlok elkészítése"_s, this);
    QFont f = title->font();
    f.setBold(true);
    // Scales the label's own font, so the title follows the default size: 10 points become 14.
    f.setPointSizeF(f.pointSizeF() * 1.4);
    title->setFont(f);
    outputArea()->addWidget(title);
    const auto add = [&](Output o, const QString& caption) {
        outputArea()->addWidget(addButton(o, PrintButton::Pdf, caption));
    };
    add(Output::Balance, u"MÉRLEG    -  PDF fájl készítés"_s);
    add(Output::Income, u"EREDMÉNYKIMUTATÁS   -  PDF fájl készítés"_s);
    add(Output::Notes, u"KIEGÉSZÍTŐ MELLÉKLET   -  PDF fájl készítés"_s);
    add(Output::ProfitUse, u"Adózott eredmény felhasználására vonatkozó határozat  -  PDF fájl"_s);
    outputArea()->addWidget(new QLabel(u"VAGY"_s, this), 0, Qt::AlignHCenter);
    add(Output::Minutes, u"Jegyzőkönyv  -  PDF fájl készítés"_s);
    outputArea()->addWidget(new QLabel(u"VAGY"_s, this), 0, Qt::AlignHCenter);
    add(Output::SoleMember, u"Egyszemélyes cégek határozata  -  PDF fájl készítés"_s);
}

void elektron::run()
{
    // The form lives on the stack until exec() returns; one that is not ready is destroyed without
    // being shown.
    elektron form(state().foablak.data());
    if (form.ready())
        form.exec();
}

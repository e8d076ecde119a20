#include "printing/nyomtat.h"

#include "platform/forms/buttons.h"
#include "platform/forms/optiongroup.h"
#include "shell/state.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using printing::Output;
using statements::PrintButton;

nyomtat::nyomtat(QWidget* parent) : PrintForm(false, u"Nyomtatás"_s, parent)
{
    setObjectName(u"nyomtat"_s);
    auto* grid = new QGridLayout;
    int row = 0;
    for (const printing::OutputDef& d : printing::outputs()) {
        grid->addWidget(new QLabel(d.caption, this), row, 0);
        FocusButton* preview = addButton(d.output, PrintButton::Preview, QString());
        preview->setIcon(QIcon(u"kepek:preview.bmp"_s));
        preview->setToolTip(u"Nyomtatási kép"_s);
        FocusButton* printer = addButton(d.output, PrintButton::Printer, QString());
        printer->setIcon(QIcon(u"kepek:print.bmp"_s));
        printer->setToolTip(u"Nyomtatás"_s);
        FocusButton* pdf = addButton(d.output, PrintButton::Pdf, u"PDF"_s);
        pdf->setToolTip(u"Pdf fájl készítése"_s);
        grid->addWidget(preview, row, 1);
        grid->addWidget(printer, row, 2);
        grid->addWidget(pdf, row, 3);
        ++row;
    }
    outputArea()->addLayout(grid);

    m_nyelvek = new vorlib::radio(this);
    m_nyelvek->setObjectName(u"nyelvek"_s);
    m_nyelvek->setOptions({u"magyar"_s, u"angol"_s, u"német"_s});
    m_nyelvek->setValue(std::clamp(state().pnyelv, 1, 3));
    optionArea()->addWidget(m_nyelvek);
    connect(m_nyelvek, &vorlib::radio::clicked, this, [](int n) { state().pnyelv = n; });
}

void nyomtat::run()
{
    nyomtat form(state().foablak.data());
    if (form.ready())
        form.exec();
}

void nyomtat::readOptions()
{
    logic().nyelv = m_nyelvek->value();
}

/*
 * Builds the window that the backup and restore forms share and returns pointers to the widgets
 * they work with. Texts and sizes come from the caller; the grid, object names and tab order are
 * fixed here. Only the leave button is connected, so the form itself must connect browse, run and
 * the archiver pair. The widgets are given the form as parent, and the returned struct is a plain
 * set of pointers to use while the form lives.
 */
#include "clients/backup/mentform.h"

#include "clients/backup/mentwidgets.h"
#include "platform/forms/buttons.h"
#include "platform/forms/controls.h"
#include "platform/forms/optiongroup.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace clients {

void BackupFormParts::showArchiver(int vt) const
{
    // The colouring comes after the value is set, since it marks the option chosen at that moment.
    pair->setValue(vt);
    colourChosen(options);
}

BackupFormParts layOutBackupForm(QDialog* form, const BackupFormTexts& texts, int vt)
{
    BackupFormParts p;
    auto* grid = new QGridLayout(form);
    auto* cim = new keszlet::szov(form);
    cim->setObjectName(u"cim"_s);
    cim->setText(texts.title);
    QFont bold = cim->font();
    bold.setBold(true);
    cim->setFont(bold);
    // Spans all three grid columns (label, field, button), as the warning and the button row do.
    grid->addWidget(cim, 0, 0, 1, 3, Qt::AlignHCenter);

    auto* s7 = new vorlib::slabel(texts.pathLabel, form);
    s7->setObjectName(u"s7"_s);
    grid->addWidget(s7, 1, 0);
    p.path = new InputBox(form);
    p.path->setObjectName(u"s6"_s);
    p.path->setMaxLength(texts.pathLength);
    // Turns characters into pixels: 32 characters at an average width of 7 pixels give 224. It is
    // a minimum, separate from the length limit above.
    p.path->setMinimumWidth(p.path->fontMetrics().averageCharWidth() * texts.pathWidth);
    grid->addWidget(p.path, 1, 1);
    p.browse = new FocusButton(u"Tallóz ..."_s, form);
    p.browse->setObjectName(u"Command2"_s);
    p.browse->setToolTip(u"Mentés helyének megadása"_s);
    // The mouse can focus this button but Tab passes over it, in line with the tab order set at
    // the end.
    p.browse->setFocusPolicy(Qt::ClickFocus);
    grid->addWidget(p.browse, 1, 2);

    auto* label6 = new vorlib::slabel(u"Tömörítő program"_s, form);
    label6->setObjectName(u"Label6"_s);
    grid->addWidget(label6, 2, 0);
    p.archiver = new ArchiverBox(texts.archiverRefusal, form);
    p.archiver->setObjectName(u"t4"_s);
    grid->addWidget(p.archiver, 2, 1, Qt::AlignLeft);
    p.options = new vorlib::radio(form);
    p.options->setObjectName(u"o4"_s);
    p.options->setOptions(texts.archivers);
    p.options->setValue(vt);
    grid->addWidget(p.options, 3, 1);
    // Joins the number field and the option group, so both must exist by now.
    p.pair = new AnswerPair(p.options, p.archiver, form);

    auto* label8 = new vorlib::slabel(texts.warning, form);
    label8->setObjectName(u"Label8"_s);
    grid->addWidget(label8, 4, 0, 1, 3);

    auto* buttons = new QHBoxLayout;
    p.run = new keszlet::mentes(form);
    p.run->setObjectName(u"Mentes2"_s);
    p.leave = new keszlet::kilep(form);
    p.leave->setObjectName(u"Kilep1"_s);
    // QDialog also calls reject() on Esc, so the button and the key close the form the same way.
    QObject::connect(p.leave, &QPushButton::clicked, form, &QDialog::reject);
    buttons->addStretch();
    buttons->addWidget(p.run);
    buttons->addWidget(p.leave);
    grid->addLayout(buttons, 5, 0, 1, 3);

    // The order is chained pair by pair, each call continuing from the widget that ended the one
    // before.
    QWidget::setTabOrder(p.path, p.archiver);
    QWidget::setTabOrder(p.archiver, p.run);
    QWidget::setTabOrder(p.run, p.leave);
    return p;
}

} // namespace clients

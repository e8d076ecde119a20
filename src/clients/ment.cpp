/*
 * Runs the modal backup dialog: a destination field, an archiver choice by number or by option,
 * and the save button. run reads the stored settings, builds the form on the stack and blocks
 * until it closes. The form leaves the backup to its logic object: save copies the typed
 * destination there, starts the work and then closes or moves the focus as the outcome says.
 * registerBackupForms puts the dialog behind a hook and adds the restore screen to the menu.
 */
#include "clients/ment.h"

#include "clients/mentwidgets.h"
#include "clients/visszat.h"
#include "platform/forms/buttons.h"
#include "platform/forms/controls.h"
#include "platform/forms/optiongroup.h"
#include "shell/hooks.h"
#include "shell/menu.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;
using clients::mentLogic;

ment::ment(QChar mit, const clients::BackupSettings& settings, QWidget* parent)
    : sform(runZoom(), parent), m_logic(std::make_unique<mentLogic>(mit))
{
    setObjectName(u"ment"_s);
    setModal(true);
    setKeyPreview(true);
    m_logic->parent = this;
    // Both starting values go into the logic before the widgets exist, because the destination
    // field and the options are filled from it below.
    m_logic->vut = settings.mentm;
    m_logic->vt = clients::startingArchiver(settings.mentpr);

    auto* grid = new QGridLayout(this);
    auto* cim = new keszlet::szov(this);
    cim->setObjectName(u"cim"_s);
    cim->setText(m_logic->title());
    QFont bold = cim->font();
    bold.setBold(true);
    cim->setFont(bold);
    grid->addWidget(cim, 0, 0, 1, 3, Qt::AlignHCenter);

    auto* s7 = new vorlib::slabel(u"Mentés helye: (Útvonal)"_s, this);
    s7->setObjectName(u"s7"_s);
    grid->addWidget(s7, 1, 0);
    m_vut = new InputBox(this);
    m_vut->setObjectName(u"s6"_s);
    m_vut->setMaxLength(30);
    m_vut->setText(m_logic->vut);
    m_vut->setMinimumWidth(m_vut->fontMetrics().averageCharWidth() * 32);
    grid->addWidget(m_vut, 1, 1);
    auto* browseButton = new FocusButton(u"Tallóz ..."_s, this);
    browseButton->setObjectName(u"Command2"_s);
    browseButton->setToolTip(u"Mentés helyének megadása"_s);
    // Takes focus by mouse only, so Tab goes from the destination straight to the archiver number.
    browseButton->setFocusPolicy(Qt::ClickFocus);
    connect(browseButton, &QPushButton::clicked, this, &ment::browse);
    grid->addWidget(browseButton, 1, 2);

    auto* label6 = new vorlib::slabel(u"Tömörítő program"_s, this);
    label6->setObjectName(u"Label6"_s);
    grid->addWidget(label6, 2, 0);
    m_vt = new clients::ArchiverBox(
        u"Adja meg a kiválasztott sor sorszámát! (1-3 számok közül választhat)"_s, this);
    m_vt->setObjectName(u"t4"_s);
    grid->addWidget(m_vt, 2, 1, Qt::AlignLeft);
    m_options = new vorlib::radio(this);
    m_options->setObjectName(u"o4"_s);
    m_options->setOptions({u"1. 7-zip"_s, u"2.  Winrar"_s, u"3. Winrar95"_s});
    m_options->setValue(m_logic->vt);
    grid->addWidget(m_options, 3, 1);
    // The number box and the options are two inputs for one answer; it arrives in showArchiver,
    // which writes it back through the pair.
    m_pair = new AnswerPair(m_options, m_vt, this);
    connect(m_pair, &AnswerPair::answered, this, &ment::showArchiver);

    auto* label8 = new vorlib::slabel(
        u"Mentés csak akkor lehetséges, ha a mentendő adatokkal senki nem dolgozik!"_s, this);
    label8->setObjectName(u"Label8"_s);
    grid->addWidget(label8, 4, 0, 1, 3);

    auto* buttons = new QHBoxLayout;
    m_save = new keszlet::mentes(this);
    m_save->setObjectName(u"Mentes2"_s);
    connect(m_save, &QPushButton::clicked, this, &ment::save);
    auto* leave = new keszlet::kilep(this);
    leave->setObjectName(u"Kilep1"_s);
    connect(leave, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch();
    buttons->addWidget(m_save);
    buttons->addWidget(leave);
    grid->addLayout(buttons, 5, 0, 1, 3);

    setTabOrder(m_vut, m_vt);
    setTabOrder(m_vt, m_save);
    setTabOrder(m_save, leave);
    // Called once by hand so that the pair and the colour of the chosen option match the starting
    // value before anything is answered.
    showArchiver(m_logic->vt);
    m_vut->setFocus();
}

ment::~ment() = default;

void ment::run(QChar mit)
{
    const std::optional<clients::BackupSettings> settings = clients::readBackupSettings();
    if (!settings)
        return;
    ment form(mit, *settings, state().foablak.data());
    form.exec();
}

void ment::showArchiver(int vt)
{
    m_logic->vt = vt;
    m_pair->setValue(vt);
    clients::colourChosen(m_options);
}

void ment::browse()
{
    const QString start = clients::backupDestination(u"C:\\RUDOZUDI"_s, state().pakonyv);
    const QString chosen = QFileDialog::getExistingDirectory(this, u"Mentés helye:"_s, start);
    if (chosen.isEmpty())
        return;
    // A chosen folder may be longer than what is typed here.
    m_vut->setMaxLength(std::max(30, int(chosen.size())));
    // The folder goes only into the field; the logic gets it when save reads the field. The limit
    // is raised first, to 42 for a path of 42 characters, so that the text fits.
    m_vut->setText(chosen);
}

void ment::save()
{
    m_logic->vut = m_vut->text();
    const mentLogic::Outcome o = m_logic->mentes();
    // Without close the dialog stays open for another try, and the cursor moves only if the
    // destination is what needs attention.
    if (o.close) {
        accept();
        return;
    }
    if (o.focus == mentLogic::Focus::Destination)
        m_vut->setFocus();
}

void registerBackupForms()
{
    hooks().ment = [](QChar mit) { ment::run(mit); };
    menu::registerScreen(u"visszat"_s, [] { visszat::run(); });
}

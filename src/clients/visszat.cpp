/*
 * Shows the dialog in which the user picks a backup file and an archiver, and starts the restore.
 * The choices end up in the logic object: the archiver number as soon as it changes, the path only
 * when the restore is started. showArchiver keeps the number box, the radio buttons and the logic
 * on the same archiver. A successful restore closes the dialog and ends the program; after any
 * other outcome the dialog stays open with its entries.
 */
#include "clients/visszat.h"

#include "clients/mentlogic.h"
#include "clients/mentwidgets.h"
#include "platform/forms/buttons.h"
#include "platform/forms/controls.h"
#include "platform/forms/optiongroup.h"
#include "shell/foprog.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;
using clients::visszatLogic;

visszat::visszat(const clients::BackupSettings& settings, QWidget* parent)
    : sform(runZoom(), parent), m_logic(std::make_unique<visszatLogic>())
{
    setObjectName(u"visszat"_s);
    setModal(true);
    setKeyPreview(true);
    m_logic->parent = this;
    m_logic->vt = clients::startingArchiver(settings.mentpr);
    // A blank backup destination in the settings leaves this empty, and browse() then has no
    // folder of its own to start in.
    m_browseFolder = settings.mentm.trimmed().isEmpty()
                         ? QString()
                         : clients::backupDestination(settings.mentm, state().pakonyv);

    auto* grid = new QGridLayout(this);
    auto* cim = new keszlet::szov(this);
    cim->setObjectName(u"cim"_s);
    cim->setText(u"Visszatöltés"_s);
    QFont bold = cim->font();
    bold.setBold(true);
    cim->setFont(bold);
    grid->addWidget(cim, 0, 0, 1, 3, Qt::AlignHCenter);

    auto* s7 = new vorlib::slabel(u"Visszatöltendő file:"_s, this);
    s7->setObjectName(u"s7"_s);
    grid->addWidget(s7, 1, 0);
    m_vut = new InputBox(this);
    m_vut->setObjectName(u"s6"_s);
    m_vut->setMaxLength(150);
    m_vut->setMinimumWidth(m_vut->fontMetrics().averageCharWidth() * 60);
    grid->addWidget(m_vut, 1, 1);
    auto* browseButton = new FocusButton(u"Tallóz ..."_s, this);
    browseButton->setObjectName(u"Command2"_s);
    browseButton->setToolTip(u"Mentés helyének megadása"_s);
    // Reached by mouse only: Tab goes from the path to the archiver, then to the restore and exit
    // buttons.
    browseButton->setFocusPolicy(Qt::ClickFocus);
    connect(browseButton, &QPushButton::clicked, this, &visszat::browse);
    grid->addWidget(browseButton, 1, 2);

    auto* label6 = new vorlib::slabel(u"Tömörítő program"_s, this);
    label6->setObjectName(u"Label6"_s);
    grid->addWidget(label6, 2, 0);
    m_vt = new clients::ArchiverBox(u"Válasszon a felsoroltak közül (1-3)"_s, this);
    m_vt->setObjectName(u"t4"_s);
    grid->addWidget(m_vt, 2, 1, Qt::AlignLeft);
    m_options = new vorlib::radio(this);
    m_options->setObjectName(u"o4"_s);
    m_options->setOptions({u"1.  7-zip"_s, u"2.  Winrar"_s, u"3. Winrar95"_s});
    m_options->setValue(m_logic->vt);
    grid->addWidget(m_options, 3, 1);
    // Ties the radio buttons and the number box together, so that an answer given in either one
    // arrives at showArchiver.
    m_pair = new AnswerPair(m_options, m_vt, this);
    connect(m_pair, &AnswerPair::answered, this, &visszat::showArchiver);

    auto* label8 = new vorlib::slabel(
        u"Csak akkor lehetséges, ha senki más nem használja a programot!"_s, this);
    label8->setObjectName(u"Label8"_s);
    grid->addWidget(label8, 4, 0, 1, 3);

    auto* buttons = new QHBoxLayout;
    auto* run = new keszlet::mentes(this);
    run->setObjectName(u"Mentes2"_s);
    run->setText(u"Visszatöltés"_s);
    run->setToolTip(u"Visszatöltés"_s);
    run->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    connect(run, &QPushButton::clicked, this, &visszat::restore);
    auto* leave = new keszlet::kilep(this);
    leave->setObjectName(u"Kilep1"_s);
    connect(leave, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch();
    buttons->addWidget(run);
    buttons->addWidget(leave);
    grid->addLayout(buttons, 5, 0, 1, 3);

    setTabOrder(m_vut, m_vt);
    setTabOrder(m_vt, run);
    setTabOrder(run, leave);
    // Has to come after m_options and m_pair are built, since it uses both. It brings the box and
    // the colouring in line with the starting archiver.
    showArchiver(m_logic->vt);
    m_vut->setFocus();
}

visszat::~visszat() = default;

void visszat::run()
{
    // Without readable settings no dialog is opened at all. Otherwise exec() blocks until the form
    // is closed, so the form can live on the stack.
    const std::optional<clients::BackupSettings> settings = clients::readBackupSettings();
    if (!settings)
        return;
    visszat form(*settings, state().foablak.data());
    form.exec();
}

// Used for the starting value and for every later answer, so the logic never holds another number
// than the one shown.
void visszat::showArchiver(int vt)
{
    m_logic->vt = vt;
    m_pair->setValue(vt);
    clients::colourChosen(m_options);
}

void visszat::browse()
{
    // An empty or vanished folder fails isDir(), and the file dialog then gets an empty start
    // path, for which Qt chooses the folder itself.
    const QString start = QFileInfo(m_browseFolder).isDir() ? m_browseFolder : QString();
    // The answer replaces the path, an empty one too (a cancelled dialog).
    const QString chosen = QFileDialog::getOpenFileName(this, u"Mentett fájl keresése"_s, start,
                                                        m_logic->fileFilter());
    m_vut->setText(chosen);
}

void visszat::restore()
{
    m_logic->vut = m_vut->text();
    const visszatLogic::Outcome o = m_logic->visszatoltes();
    // The dialog is closed before the program is ended, and nothing in this form runs after that.
    if (o.restored) {
        m_restored = true;
        accept();
        endProgram();
        return;
    }
    // The cursor moves to the path only when the outcome points there; otherwise the focus stays
    // where it was.
    if (o.focus == visszatLogic::Focus::Path)
        m_vut->setFocus();
}

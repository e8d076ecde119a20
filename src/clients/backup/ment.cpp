/*
 * Connects the backup form's widgets to its logic object and installs the entry points that open
 * the backup and restore forms. The constructor fills the logic from the stored settings, builds
 * the shared layout on it and then connects the signals. The archiver number is kept in step on
 * every change, while the path goes to the logic only when saving starts. The logic's outcome then
 * decides whether the form closes or which field gets the focus.
 */
#include "clients/backup/ment.h"

#include "clients/backup/visszat.h"
#include "clients/backup/visszatlogic.h"
#include "clients/messages.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/optiongroup.h"
#include "shell/hooks.h"
#include "shell/menu.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QDir>
#include <QFileDialog>
#include <algorithm>

using namespace Qt::StringLiterals;
using clients::mentLogic;

ment::ment(QChar mit, const clients::BackupSettings& settings, QWidget* parent)
    : sform(runZoom(), parent), m_logic(std::make_unique<mentLogic>(mit))
{
    setObjectName(u"ment"_s);
    setModal(true);
    setKeyPreview(true);
    // The logic uses this form as the parent of its progress window.
    m_logic->parent = this;
    m_logic->vut = settings.mentm;
    // A stored number outside 1 to 3 becomes 1, so the layout starts on an existing option.
    m_logic->vt = clients::startingArchiver(settings.mentpr);

    m_form = clients::layOutBackupForm(
        this,
        {m_logic->title(),
         u"Mentés helye: (Útvonal)"_s,
         30,
         32,
         u"Adja meg a kiválasztott sor sorszámát! (1-3 számok közül választhat)"_s,
         {u"1. 7-zip"_s, u"2.  Winrar"_s, u"3. Winrar95"_s},
         clients::kBackupAlone},
        m_logic->vt);
    m_form.path->setText(m_logic->vut);
    connect(m_form.browse, &QPushButton::clicked, this, &ment::browse);
    connect(m_form.pair, &AnswerPair::answered, this, &ment::showArchiver);
    connect(m_form.run, &QPushButton::clicked, this, &ment::save);
    // The layout selects the starting option but does not call the colouring, so this call does
    // it.
    showArchiver(m_logic->vt);
    m_form.path->setFocus();
}

ment::~ment() = default;

void ment::run(QChar mit)
{
    clients::execBackupForm<ment>(mit);
}

void ment::showArchiver(int vt)
{
    // Stored at once, because save() reads only the path and relies on this number being current.
    m_logic->vt = vt;
    m_form.showArchiver(vt);
}

void ment::browse()
{
    // The dialog starts in the program's own folder of backups, made when it is missing.
    const QString start = clients::defaultBackupFolder(state().pakonyv);
    QDir().mkpath(start);
    const QString chosen = QFileDialog::getExistingDirectory(this, u"Mentés helye:"_s, start);
    // A cancelled dialog returns an empty string; the path typed so far stays.
    if (chosen.isEmpty())
        return;
    // A chosen folder may be longer than what is typed here.
    m_form.path->setMaxLength(std::max(30, int(chosen.size())));
    m_form.path->setText(chosen);
}

void ment::save()
{
    // The text goes over untrimmed; mentes() trims a copy of its own.
    m_logic->vut = m_form.path->text();
    const mentLogic::Outcome o = m_logic->mentes();
    if (o.close) {
        accept();
        return;
    }
    if (o.focus == mentLogic::Focus::Destination)
        m_form.path->setFocus();
}

void registerBackupForms()
{
    hooks().ment = [](QChar mit) { ment::run(mit); };
    hooks().recoverRestore = [](const QString& folder) { return clients::recoverAtStart(folder); };
    menu::registerScreen(u"visszat"_s, [] { visszat::run(); });
}

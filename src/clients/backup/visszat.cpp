/*
 * Ties the restore form's widgets to visszatLogic, which does the restoring. The constructor turns
 * the stored settings into a start folder and an archiver number; later archiver answers reach the
 * logic through showArchiver(), while the path is handed over only when the restore button is
 * pressed. A completed restore closes the form and ends the program, and any other outcome leaves
 * it open.
 */
#include "clients/backup/visszat.h"

#include "clients/backup/mentlogic.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/optiongroup.h"
#include "shell/foprog.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStyle>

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
    // A blank setting leaves the folder empty, and browse() then names no start folder.
    m_browseFolder = settings.mentm.trimmed().isEmpty()
                         ? QString()
                         : clients::backupDestination(settings.mentm, state().pakonyv);

    m_form = clients::layOutBackupForm(
        this,
        {u"Visszatöltés"_s,
         u"Visszatöltendő file:"_s,
         150,
         60,
         u"Válasszon a felsoroltak közül (1-3)"_s,
         {u"1.  7-zip"_s, u"2.  Winrar"_s, u"3. Winrar95"_s},
         u"Csak akkor lehetséges, ha senki más nem használja a programot!"_s},
        m_logic->vt);
    m_form.run->setText(u"Visszatöltés"_s);
    m_form.run->setToolTip(u"Visszatöltés"_s);
    m_form.run->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    connect(m_form.browse, &QPushButton::clicked, this, &visszat::browse);
    connect(m_form.pair, &AnswerPair::answered, this, &visszat::showArchiver);
    connect(m_form.run, &QPushButton::clicked, this, &visszat::restore);
    showArchiver(m_logic->vt);
    m_form.path->setFocus();
}

visszat::~visszat() = default;

void visszat::run()
{
    clients::execBackupForm<visszat>();
}

void visszat::showArchiver(int vt)
{
    // Logic and widgets change together, so restore() works with the number the form shows.
    m_logic->vt = vt;
    m_form.showArchiver(vt);
}

void visszat::browse()
{
    // The folder is tested at each click, as it may have vanished since the form opened.
    const QString start = QFileInfo(m_browseFolder).isDir() ? m_browseFolder : QString();
    // The answer replaces the path, an empty one too (a cancelled dialog).
    const QString chosen = QFileDialog::getOpenFileName(this, u"Mentett fájl keresése"_s, start,
                                                        m_logic->fileFilter());
    m_form.path->setText(chosen);
}

void visszat::restore()
{
    m_logic->vut = m_form.path->text();
    const visszatLogic::Outcome o = m_logic->visszatoltes();
    if (o.restored) {
        // Set before accept(), so restored() is already true when the form closes.
        m_restored = true;
        accept();
        endProgram();
        return;
    }
    if (o.focus == visszatLogic::Focus::Path)
        m_form.path->setFocus();
}

/*
 * Builds one dialog for both backup and restore, and hands the work to a regiLogic object.
 * regiForm lays out the shared controls; mentr and visszatr connect the run button to their own
 * action. The chosen medium and archiver reach the logic as soon as they are answered, while the
 * drive and folder texts are copied by collect(), which has to run before the logic uses them. The
 * static run() functions show the form just when the logic opened successfully.
 */
#include "clients/register/regi.h"

#include "clients/backup/mentlogic.h"
#include "clients/backup/mentwidgets.h"
#include "clients/messages.h"
#include "platform/forms/buttons.h"
#include "platform/forms/controls.h"
#include "platform/forms/optiongroup.h"
#include "shell/foprog.h"
#include "shell/uzen.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace clients {

namespace {

/// The drive box: a letter in capitals and a colon; the backup form takes only A: and B:.
class DriveBox : public InputBox
{
public:
    DriveBox(bool diskettesOnly, QWidget* parent) : InputBox(parent), m_diskettesOnly(diskettesOnly)
    {
        setMask(u"!:"_s);
    }

protected:
    // Leaving the box is refused while acceptDrive() rejects the text, so the focus stays here
    // until the drive is acceptable.
    bool acceptLeave() override { return clients::regiLogic::acceptDrive(text(), m_diskettesOnly); }

private:
    bool m_diskettesOnly;
};

/// Esc on the erase button closes the form and ends the program.
class EraseButton : public FocusButton
{
public:
    using FocusButton::FocusButton;

protected:
    // The window is closed before the program is ended, and the return keeps Esc from the base
    // class. Other keys work as on any FocusButton.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape) {
            window()->close();
            endProgram();
            return;
        }
        FocusButton::keyPressEvent(event);
    }
};

} // namespace

regiForm::regiForm(QChar mit, bool backup, QWidget* parent)
    : kep1(runZoom(), parent), m_logic(std::make_unique<regiLogic>(mit))
{
    setModal(true);
    setKeyPreview(true);
    setWindowTitle(backup ? u"Mentés"_s : u"Visszatöltés"_s);
    m_logic->parent = this;
    // A failed open() does not stop the construction; the result is kept, and run() then skips
    // exec().
    m_opened = m_logic->open();

    auto* grid = new QGridLayout(this);
    auto* cim = new keszlet::szov(this);
    cim->setObjectName(u"cim"_s);
    cim->setText(backup ? m_logic->title() : u"Visszatöltés"_s);
    QFont bold = cim->font();
    bold.setBold(true);
    cim->setFont(bold);
    grid->addWidget(cim, 0, 0, 1, 3, Qt::AlignHCenter);

    auto* label5 = new vorlib::slabel(
        backup ? u"Mentés helye"_s : u"Honnan? (Lementett adatok helye): "_s, this);
    label5->setObjectName(u"Label5"_s);
    grid->addWidget(label5, 1, 0);
    auto* mediumBox = new ArchiverBox(u"Válasszon a felsoroltak közül (1-2)"_s, this);
    mediumBox->setObjectName(u"t3"_s);
    grid->addWidget(mediumBox, 1, 1, Qt::AlignLeft);
    m_media = new vorlib::radio(this);
    m_media->setObjectName(u"o3"_s);
    m_media->setOptions({u"1.  Floppy meghajtó"_s, u"2.  Merev lemez"_s});
    grid->addWidget(m_media, 2, 1);
    // The pair joins the radio group and the number box into one answer, so the medium can be
    // given in either; the archiver below works the same way.
    m_mediumPair = new AnswerPair(m_media, mediumBox, this);
    connect(m_mediumPair, &AnswerPair::answered, this, &regiForm::showMedium);

    m_drive = new DriveBox(backup, this);
    m_drive->setObjectName(u"s5"_s);
    m_drive->setText(m_logic->vf);
    grid->addWidget(m_drive, 3, 1, Qt::AlignLeft);
    m_folderLabel = new vorlib::slabel(u"Mentés helye: (Útvonal)"_s, this);
    m_folderLabel->setObjectName(u"s7"_s);
    grid->addWidget(m_folderLabel, 4, 0);
    m_folder = new InputBox(this);
    m_folder->setObjectName(u"s6"_s);
    // A typed path is limited to 30 characters; browse() raises the limit for a longer folder.
    m_folder->setMaxLength(30);
    m_folder->setText(m_logic->vut);
    grid->addWidget(m_folder, 4, 1);
    auto* browseButton = new FocusButton(u"Tallóz ..."_s, this);
    browseButton->setObjectName(u"Command2"_s);
    browseButton->setToolTip(u"Mentés helyének megadása"_s);
    // The button takes the focus by a click but is passed over by Tab.
    browseButton->setFocusPolicy(Qt::ClickFocus);
    connect(browseButton, &QPushButton::clicked, this, &regiForm::browse);
    grid->addWidget(browseButton, 4, 2);

    auto* label6 = new vorlib::slabel(u"Tömörítő program"_s, this);
    label6->setObjectName(u"Label6"_s);
    grid->addWidget(label6, 5, 0);
    auto* archiverBox = new ArchiverBox(u"Válasszon a felsoroltak közül (1-4)"_s, this);
    archiverBox->setObjectName(u"t4"_s);
    grid->addWidget(archiverBox, 5, 1, Qt::AlignLeft);
    m_archivers = new vorlib::radio(this);
    m_archivers->setObjectName(u"o4"_s);
    m_archivers->setOptions({u"1.  Arj"_s, u"2.  Winrar"_s, u"3.  Winrar95"_s, u"4. 7-zip"_s});
    grid->addWidget(m_archivers, 6, 1);
    m_archiverPair = new AnswerPair(m_archivers, archiverBox, this);
    connect(m_archiverPair, &AnswerPair::answered, this, &regiForm::showArchiver);

    auto* label8 = new vorlib::slabel(clients::kBackupAlone, this);
    label8->setObjectName(u"Label8"_s);
    grid->addWidget(label8, 7, 0, 1, 3);

    auto* buttons = new QHBoxLayout;
    // The erase button exists in the backup form alone, so m_erase has to be tested for null in
    // code shared with the restore form.
    if (backup) {
        m_erase = new EraseButton(u"Floppy lemez törlése (2.,3. stb lemezek )"_s, this);
        m_erase->setObjectName(u"Torol"_s);
        buttons->addWidget(m_erase);
    }
    buttons->addStretch();
    m_run = new keszlet::mentes(this);
    m_run->setObjectName(u"Mentes2"_s);
    if (!backup) {
        m_run->setText(u"Visszatöltés"_s);
        m_run->setToolTip(u"Visszatöltés"_s);
    }
    buttons->addWidget(m_run);
    auto* leave = new keszlet::kilep(this);
    leave->setObjectName(u"Kilep1"_s);
    connect(leave, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(leave);
    grid->addLayout(buttons, 8, 0, 1, 3);

    // These come last because they show, hide and colour widgets created above. They bring the
    // form in line with the values the logic starts with.
    showMedium(m_logic->vm);
    showArchiver(m_logic->vt);
}

// Defined here, where regiLogic is a complete type, as the unique_ptr needs that to delete it.
regiForm::~regiForm() = default;

// The drive is trimmed and put in capitals, so " a:" becomes "A:"; the folder is taken exactly as
// typed.
void regiForm::collect()
{
    m_logic->vf = m_drive->text().trimmed().toUpper();
    m_logic->vut = m_folder->text();
}

// Serves both as the answer's slot and for the first display. Medium 1 shows the drive box and, in
// the backup form, the erase button; any other value shows the folder and its label instead.
void regiForm::showMedium(int vm)
{
    m_logic->vm = vm;
    m_mediumPair->setValue(vm);
    colourChosen(m_media);
    const bool diskette = vm == 1;
    m_drive->setVisible(diskette);
    if (m_erase)
        m_erase->setVisible(diskette);
    m_folderLabel->setVisible(!diskette);
    m_folder->setVisible(!diskette);
}

void regiForm::showArchiver(int vt)
{
    m_logic->vt = vt;
    m_archiverPair->setValue(vt);
    colourChosen(m_archivers);
}

void regiForm::browse()
{
    // The logic gets the current texts first, so that browseStart() does not work from older ones.
    collect();
    const QString current = m_logic->browseStart();
    // A start folder that does not exist is replaced by an empty string, which leaves the starting
    // place to the dialog.
    const QString chosen = QFileDialog::getExistingDirectory(
        this, u"Mentés helye:"_s, QFileInfo(current).isDir() ? current : QString());
    if (chosen.isEmpty())
        return;
    // The limit has to grow before the text is set, or a long path would be cut. A path of 45
    // characters sets it to 45, one of 12 leaves it at 30.
    m_folder->setMaxLength(std::max(30, int(chosen.size())));
    m_folder->setText(chosen);
}

} // namespace clients

mentr::mentr(QChar mit, QWidget* parent) : regiForm(mit, true, parent)
{
    setObjectName(u"mentr"_s);
    connect(m_run, &QPushButton::clicked, this, &mentr::save);
    // Erasing does not close the form, so the user can go on to the backup afterwards.
    connect(m_erase, &QPushButton::clicked, this, [this] {
        collect();
        m_logic->torol();
    });
}

void mentr::run(QChar mit)
{
    mentr form(mit, clients::regiLogic::formParent());
    if (form.opened())
        form.exec();
}

// The form closes when mentes() reports success; otherwise it stays open with its values for
// another try.
void mentr::save()
{
    collect();
    if (m_logic->mentes())
        accept();
}

visszatr::visszatr(QWidget* parent) : regiForm(u'T', false, parent)
{
    setObjectName(u"visszatr"_s);
    connect(m_run, &QPushButton::clicked, this, &visszatr::restore);
}

void visszatr::run()
{
    visszatr form(clients::regiLogic::formParent());
    if (form.opened())
        form.exec();
}

// A failed restore leaves the form open and the program running. After a successful one the form
// is marked and closed first, and then the program is ended, so nothing that relies on it going on
// belongs after this call.
void visszatr::restore()
{
    collect();
    if (!m_logic->visszatoltes())
        return;
    m_restored = true;
    accept();
    endProgram();
}

/*
 * Builds the screen on which attachments are ticked, uploaded, viewed and removed and the OBR file
 * is produced, with one row of widgets for each entry of filing::attachments(). The widgets hold
 * no data of their own: a click calls m_logic, then melleklet_all or showAll redraws from its
 * record. The constructor must open m_logic first, then build the rows, and only then draw,
 * because drawing looks up rows that build has stored. The upload path runs through feltoltes,
 * which checks the target folder before it asks for a file.
 */
#include "filing/obr_kesz.h"

#include "filing/obr_keszdialogs.h"
#include "platform/forms/buttons.h"
#include "platform/http/desktop.h"
#include "shell/openscreen.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using filing::Attachment;

obr_kesz::obr_kesz(QWidget* parent) : ZoomForm(runZoom(), parent)
{
    setObjectName(u"obr_kesz"_s);
    setWindowTitle(u"Adatok exportálása az Online Beszámoló Űrlapkitöltő Rendszerbe (OBR) "_s +
                   state().purlverz);
    setModal(false);
    // When the logic does not open, the constructor stops here: no widgets or rows exist and
    // m_opened is not set, so nothing that draws may run on such an object.
    if (!m_logic.open())
        return;
    build();
    // Each attachment is refreshed before the first drawing, since showAll takes what it shows
    // from the record.
    for (const Attachment& a : filing::attachments())
        m_logic.refresh(a);
    showAll();
    m_opened = true;
}

obr_kesz::~obr_kesz() = default;

obr_kesz* obr_kesz::run()
{
    return shell::openScreen<obr_kesz>();
}

namespace {

/// The name of an uploaded file in its column: a long name is elided in the middle instead
/// of widening the screen; the whole name is its tooltip.
class NameBox : public QLineEdit
{
public:
    explicit NameBox(QWidget* parent) : QLineEdit(parent)
    {
        setReadOnly(true);
        setMinimumWidth(120);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // Keeps the full name apart from the displayed text. Once elided, text() may hold a shortened
    // form, so code that needs the real name has to read name().
    void setName(const QString& name)
    {
        m_name = name;
        setToolTip(name);
        elide();
    }
    const QString& name() const { return m_name; }

protected:
    // The elision depends on the width, so it is redone at each resize, from m_name and not from
    // the shown text; a box that grows can therefore show more of the name again.
    void resizeEvent(QResizeEvent* e) override
    {
        QLineEdit::resizeEvent(e);
        elide();
    }

private:
    // With a contents width of 200 and a frame width of 2, the room is 200 - 4 - 4 = 192 pixels. A
    // very narrow box would give a negative number, which is raised to 0.
    void elide()
    {
        // The frame and the text margins take their share of the box.
        const int room =
            contentsRect().width() - 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4;
        setText(fontMetrics().elidedText(m_name, Qt::ElideMiddle, std::max(room, 0)));
        // setText leaves the cursor at the end, which could scroll the start of the name out of
        // view.
        setCursorPosition(0);
    }
    QString m_name;
};

/// Shown and hidden with the row's state without moving the columns.
void keepPlace(QWidget* w)
{
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
}

} // namespace

void obr_kesz::build()
{
    auto* page = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    page->addLayout(grid);
    // The next free grid row. The four headings take rows 0 to 3 across all eight columns, so the
    // first attachment lands in row 4.
    int y = 0;
    grid->addWidget(new QLabel(u"32. Kitöltendő űrlapok"_s, this), y++, 0, 1, 8);
    grid->addWidget(new QLabel(u"-   mérleg"_s, this), y++, 0, 1, 8);
    grid->addWidget(new QLabel(u"-   eredménykimutatás"_s, this), y++, 0, 1, 8);
    grid->addWidget(new QLabel(u"33. Feltöltendő fájlok"_s, this), y++, 0, 1, 8);
    // Column 3 holds the name boxes and takes the spare width.
    grid->setColumnStretch(3, 1);
    for (const Attachment& a : filing::attachments()) {
        Row r;
        r.tick = new QCheckBox(a.caption, this);
        // The object names of the tick and the name box are the record fields that melleklet_all
        // reads for them, field(3) and field(2).
        r.tick->setObjectName(a.field(3));
        r.upload = new QPushButton(u"…"_s, this);
        r.upload->setObjectName(u"f"_s + a.code);
        r.upload->setFixedWidth(32);
        r.nameLabel = new QLabel(u"dokumentum neve:"_s, this);
        r.name = new NameBox(this);
        r.name->setObjectName(a.field(2));
        r.sizeLabel = new QLabel(u"mérete:"_s, this);
        r.size = new QLineEdit(this);
        r.size->setObjectName(u"m"_s + a.code + u"4"_s);
        r.size->setReadOnly(true);
        r.size->setFixedWidth(80);
        r.view = new QPushButton(u"Megtekint"_s, this);
        r.view->setObjectName(u"n"_s + a.code);
        r.remove = new QPushButton(u"X"_s, this);
        r.remove->setObjectName(u"t"_s + a.code);
        r.remove->setToolTip(u"Melléklet törlése."_s);
        r.remove->setFixedWidth(32);
        // Only widgets that melleklet_all hides need their place kept. The tick, the name box and
        // the size box stay visible in every state.
        for (QWidget* w : {static_cast<QWidget*>(r.upload), static_cast<QWidget*>(r.nameLabel),
                           static_cast<QWidget*>(r.sizeLabel), static_cast<QWidget*>(r.view),
                           static_cast<QWidget*>(r.remove)})
            keepPlace(w);
        grid->addWidget(r.tick, y, 0);
        grid->addWidget(r.upload, y, 1);
        grid->addWidget(r.nameLabel, y, 2);
        grid->addWidget(r.name, y, 3);
        grid->addWidget(r.sizeLabel, y, 4);
        grid->addWidget(r.size, y, 5);
        grid->addWidget(r.view, y, 6);
        grid->addWidget(r.remove, y, 7);
        ++y;
        // The lambdas capture the attachment by value, so they do not depend on the loop's
        // reference after build returns. Rows are looked up by code at click time, when m_rows is
        // already filled.
        connect(r.tick, &QCheckBox::clicked, this, [this, a](bool on) {
            // The box has already changed when clicked arrives, so a refused tick is turned back.
            // setChecked does not emit clicked, so this handler is not entered again.
            if (!m_logic.tick(a, on))
                m_rows.at(a.code).tick->setChecked(!on);
            melleklet_all(a);
        });
        connect(r.upload, &QPushButton::clicked, this, [this, a] { feltoltes(a); });
        connect(r.remove, &QPushButton::clicked, this, [this, a] {
            m_logic.remove(a);
            melleklet_all(a);
        });
        connect(r.view, &QPushButton::clicked, this, [this, a] {
            const QString path = m_logic.uploadedFile(a);
            if (!path.isEmpty() && !desktop::openFile(path))
                uzen2(u"A fájl nem nyitható meg: nincs hozzá program a gépen."_s,
                      QDir::toNativeSeparators(path));
        });
        m_rows[a.code] = r;
    }
    // The folders and the commands have columns of their own: their long captions do not
    // widen the attachment rows.
    auto* folders = new QGridLayout;
    page->addLayout(folders);
    folders->setColumnStretch(1, 1);
    folders->addWidget(new QLabel(u"Feltöltés helye: "_s, this), 0, 0);
    m_e3301 = new QLineEdit(this);
    m_e3301->setObjectName(u"e3301"_s);
    m_e3301->setReadOnly(true);
    folders->addWidget(m_e3301, 0, 1);
    auto* alap1 = new QPushButton(u"Alapértelmezett mappa visszaállítása"_s, this);
    alap1->setObjectName(u"alap1"_s);
    // Spans columns 2 and 3, because the row below has two buttons there.
    folders->addWidget(alap1, 0, 2, 1, 2);
    folders->addWidget(new QLabel(u"OBR fájl mentésének helye:"_s, this), 1, 0);
    m_e3302 = new QLineEdit(this);
    m_e3302->setObjectName(u"e3302"_s);
    m_e3302->setReadOnly(true);
    folders->addWidget(m_e3302, 1, 1);
    auto* masik = new QPushButton(u"Másik mappa választása"_s, this);
    masik->setObjectName(u"masik"_s);
    folders->addWidget(masik, 1, 2);
    auto* alap2 = new QPushButton(u"Alapérelmezett mappa visszaállítása"_s, this);
    alap2->setObjectName(u"alap2"_s);
    folders->addWidget(alap2, 1, 3);
    auto* commands = new QHBoxLayout;
    page->addLayout(commands);
    auto* keszit = new FocusButton(u"OBR fájl elkészítése"_s, this);
    keszit->setObjectName(u"keszit"_s);
    commands->addWidget(keszit);
    commands->addStretch();
    auto* info = new QPushButton(u"AZ OBR RENDSZER"_s, this);
    info->setObjectName(u"info"_s);
    commands->addWidget(info);
    commands->addStretch();
    auto* ki = new FocusButton(u"Kilépés"_s, this);
    ki->setObjectName(u"ki"_s);
    commands->addWidget(ki);

    connect(alap1, &QPushButton::clicked, this, [this] {
        m_logic.restoreUpload();
        showAll();
    });
    connect(alap2, &QPushButton::clicked, this, [this] {
        m_logic.restoreObr();
        showAll();
    });
    connect(masik, &QPushButton::clicked, this, [this] {
        const QString start = m_logic.obrDialogStart();
        const QString folder =
            QFileDialog::getExistingDirectory(this, u"Exportálás helye:"_s, start);
        // A cancelled dialog returns an empty string, and that is passed on to chooseObr too.
        m_logic.chooseObr(folder);
        showAll();
    });
    connect(keszit, &QPushButton::clicked, this, [this] {
        const QString name = m_logic.make();
        // Redrawn before the result is tested, so the screen follows the record whether or not a
        // file was made. An empty name means there is nothing to announce.
        showAll();
        if (name.isEmpty())
            return;
        filing::uzen3_obr box(u"Az OBR fájl lekészült."_s, u"Mappa neve: "_s + m_logic.madeFolder(),
                              u"Fájl neve: "_s + name, this);
        box.exec();
    });
    connect(info, &QPushButton::clicked, this, [this] {
        filing::obr_leir help(m_logic.record().text(u"e3302"_s), m_logic.made(), this);
        help.exec();
    });
    connect(ki, &QPushButton::clicked, this, &QDialog::close);
    resize(1000, 420);
}

// Draws one row from the record, in one of three states. Unticked: the upload button and
// everything tied to a file are hidden. Ticked without a name: the upload button is enabled.
// Ticked with a name: it stays visible but disabled, and the view and remove buttons appear, so a
// second file cannot be chosen over the first. The row must already be in m_rows.
void obr_kesz::melleklet_all(const Attachment& a)
{
    filing::CoverRecord& rec = m_logic.record();
    Row& r = m_rows.at(a.code);
    const bool ticked = rec.logical(a.field(3));
    const QString name = rec.text(a.field(2)).trimmed();
    // The stored size is text and is divided by 1024: "1536" gives 1.5, shown as "1,50 kB" in the
    // Hungarian format. Empty or unreadable text converts to 0, which leaves the size box blank.
    const double kb = rec.text(a.field(4)).trimmed().toDouble() / 1024.0;
    r.tick->setChecked(ticked);
    // The cast holds because build creates every name box as a NameBox; setText called directly
    // would bypass the stored name and the tooltip.
    static_cast<NameBox*>(r.name)->setName(name);
    r.size->setText(kb > 0 && !name.isEmpty()
                        ? QLocale(QLocale::Hungarian).toString(kb, 'f', 2) + u" kB"_s
                        : QString());
    const bool uploaded = ticked && !name.isEmpty();
    r.upload->setVisible(ticked);
    r.upload->setEnabled(ticked && name.isEmpty());
    r.remove->setVisible(uploaded);
    r.view->setVisible(uploaded);
    r.nameLabel->setVisible(uploaded);
    r.sizeLabel->setVisible(uploaded);
}

void obr_kesz::showAll()
{
    for (const Attachment& a : filing::attachments())
        melleklet_all(a);
    m_e3301->setText(m_logic.record().text(u"e3301"_s));
    m_e3302->setText(m_logic.record().text(u"e3302"_s));
}

// Lets the user pick a file for one attachment and hands it to m_logic. A folder that is not ready
// or a cancelled dialog ends it without an upload.
void obr_kesz::feltoltes(const Attachment& a)
{
    // No file is chosen for a folder that cannot take it.
    const bool ready = m_logic.uploadFolderReady();
    showAll();
    if (!ready)
        return;
    // The starting folder comes from the record only until a file has been chosen; after that the
    // folder of the last choice serves all rows.
    if (m_vutvonal.isEmpty())
        m_vutvonal = m_logic.record().text(u"exphely"_s).trimmed();
    QString start = m_vutvonal;
    // Strips a surrounding pair of quotes, so a quoted C:\Docs of 9 characters becomes the 7
    // inside. The size test keeps a single quote character from counting as both ends.
    if (start.startsWith(u'"') && start.endsWith(u'"') && start.size() > 1)
        start = start.mid(1, start.size() - 2);
    // A path of one or two characters, such as "C:", or one that is not an existing folder is
    // dropped, and the dialog is given no starting folder.
    if (start.size() <= 2 || !QFileInfo(start).isDir())
        start.clear();
    QFileDialog dialog(this, a.logo ? u"Képfájlok megkeresése"_s : u"PDF dokumentum megkeresése"_s,
                       start, a.logo ? u"jpg (*.jpg *.jpeg *.png)"_s : u"pdf (*.pdf)"_s);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setLabelText(QFileDialog::FileName, a.logo ? u"Képfájl:"_s : u"PDF dokumentum:"_s);
    dialog.setLabelText(QFileDialog::Accept, u"Választ"_s);
    // Cancelling and an empty selection both give an empty path, which leaves the remembered
    // folder as it was.
    const QString path =
        dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    if (path.isEmpty())
        return;
    m_vutvonal = QFileInfo(path).absolutePath();
    m_logic.upload(a, path);
    melleklet_all(a);
}

/*
 * Guides a trial-balance import through a window in two stages: a file is first read into a work
 * table, and only a later save replaces the caller's accounts. The import buttons pass the typed
 * path to the logic object, whose outcome decides which buttons become usable and where the focus
 * goes. Between the stages the user can open the work table in a grid and correct it. The window
 * remembers whether a save succeeded, and run() hands that back to its caller.
 */
#include "ledger/accounts/impinfot.h"

#include "ledger/accounts/impinfotcore.h"
#include "platform/forms/buttons.h"
#include "platform/forms/controls.h"
#include "platform/forms/tablegrid.h"
#include "platform/forms/tablegridmodel.h"
#include "platform/table/workarea.h"
#include "shell/uzen.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

/// The export's layout as the window explains it.
const char* const kLayout[] = {
    "A: Összesító jelölése ( * - összesítő sor; üres - nem összesítő sor)",
    "B: Főkönyvi számlaszám",
    "C: Megnevezés",
    "D: Tartozik - nem importált adat ",
    "E: Követel (Nem importált adat)",
    "F: Tartozik egyenleg Ft-ban (pl. 53987,58)",
    "G: Követel egyenleg Ft-ban",
};

} // namespace

impinfot::impinfot(tbl::WorkArea& foksz, QWidget* parent) : kep1(runZoom(), parent), m_logic(foksz)
{
    setObjectName(u"impinfot"_s);
    setWindowTitle(u"Főkönyvi számlák importálása imfotéka program által készített fájlból"_s);
    setModal(true);
    setKeyPreview(true);

    // The dialog returns an empty string when it is cancelled, which browse() takes as no choice.
    askFile = [this] {
        QFileDialog dialog(this, u"Importálandó fájl keresése"_s, QString(),
                           u"csv, xls (*.csv *.xls);;csv (*.csv);;xls (*.xls)"_s);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setLabelText(QFileDialog::FileName, u"Fájlnév:"_s);
        dialog.setLabelText(QFileDialog::Accept, u"Kiválaszt"_s);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    showView = [this] { view(); };

    auto* layout = new QVBoxLayout(this);
    auto* heading = new vorlib::slabel(
        u"Főkönyvi kivonat importálása Infotéka program által készített fájlból"_s, this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);

    auto* file = new QHBoxLayout;
    file->addWidget(new vorlib::slabel(u"Importálandó fájl:"_s, this));
    m_path = new QLineEdit(this);
    m_path->setObjectName(u"path"_s);
    m_path->setMaxLength(250);
    file->addWidget(m_path, 1);
    layout->addLayout(file);

    // The slot parameter is generic so that the same helper connects both member functions and
    // lambdas.
    const auto button = [this](const QString& name, const QString& caption, auto slot) {
        auto* b = new FocusButton(caption, this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    m_browse = button(u"talloz"_s, u"Tallóz ..."_s, &impinfot::browse);
    FocusButton* csv = button(u"csv"_s, u"Importálás CSV ;-vel elválasztva"_s,
                              [this] { imported(m_logic.importCsv(m_path->text())); });
    FocusButton* xls = button(u"xls"_s, u"Importálás Excel 5.0 és 95/97 .XLS"_s,
                              [this] { imported(m_logic.importXls(m_path->text())); });
    // The lambda looks up showView at the moment of the click, so a function assigned after
    // construction is the one that runs.
    m_view = button(u"megtekint"_s, u"Import állomány megtekintése"_s, [this] { showView(); });
    m_save = button(u"ment"_s, u"Importált adatok mentése"_s, &impinfot::save);
    FocusButton* leave = button(u"kilep"_s, u"Kilép"_s, [this] { close(); });
    // Viewing and saving stay disabled until an import succeeds, since before that the work table
    // holds nothing imported.
    m_view->setEnabled(false);
    m_save->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    for (FocusButton* b : {m_browse, csv, xls, m_view, m_save, leave})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    auto* panel = new QGroupBox(u"FELÉPÍTÉS:"_s, this);
    auto* lines = new QVBoxLayout(panel);
    for (const char* line : kLayout)
        lines->addWidget(new vorlib::slabel(QString::fromUtf8(line), panel));
    layout->addWidget(panel);
    m_path->setFocus();
}

impinfot::~impinfot() = default;

bool impinfot::run(tbl::WorkArea& foksz, QWidget* parent)
{
    impinfot w(foksz, parent);
    // The logic object is built with the window, so its state is known before anything is shown;
    // when it did not open, the window never appears and the result is false.
    if (!w.opened())
        return false;
    w.exec();
    return w.saved();
}

void impinfot::init()
{
    // This window keeps its size whatever the run's zoom factor.
}

bool impinfot::previewKey(QKeyEvent* event)
{
    // F1 opens the file dialog only while the path box has the focus; elsewhere it is left to
    // normal handling. Returning true marks a key as used up.
    if (event->key() == Qt::Key_F1 && m_path->hasFocus()) {
        browse();
        return true;
    }
    if (event->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return false;
}

void impinfot::browse()
{
    const QString chosen = askFile();
    // A cancelled dialog keeps the path already typed. The focus returns to the path box either
    // way.
    if (!chosen.isEmpty())
        m_path->setText(chosen);
    m_path->setFocus();
}

void impinfot::imported(ledger::impinfotLogic::Outcome outcome)
{
    // The buttons and the focus are handled separately, so an import that failed can still send
    // the user to the box or button where the input has to be corrected. Any other focus value
    // leaves the focus alone.
    if (outcome.imported) {
        m_view->setEnabled(true);
        m_save->setEnabled(true);
    }
    if (outcome.focus == ledger::impinfotLogic::Focus::Browse)
        m_browse->setFocus();
    else if (outcome.focus == ledger::impinfotLogic::Focus::Path)
        m_path->setFocus();
}

void impinfot::view()
{
    QDialog dialog(this);
    dialog.setObjectName(u"impinfotview"_s);
    dialog.setWindowTitle(u"Import állomány megtekintése"_s);
    auto* layout = new QVBoxLayout(&dialog);
    auto* grid = new TableGrid(&dialog);
    grid->setObjectName(u"grid"_s);
    // A refused edit may come with several lines of explanation, which are joined with blanks into
    // one message.
    grid->setRefusalHandler([](const QStringList& lines) { uzen1(lines.join(u' ')); });
    tbl::WorkArea& t = m_logic.tabla();
    t.goTop();
    // Every column is editable and the model works directly on the logic object's work table, so
    // corrections are made to the imported rows themselves and the caller's accounts are not
    // touched here.
    auto* model =
        new TableGridModel(t,
                           {GridColumn::ofField(u"ossz"_s, u"Össz."_s, 40).editing(),
                            GridColumn::ofField(u"fszam"_s, u"Főkönyvi szám"_s, 90).editing(),
                            GridColumn::ofField(u"fnev"_s, u"Megnevezés"_s, 260).editing(),
                            GridColumn::ofField(u"tart"_s, u"Tartozik"_s, 120).editing(),
                            GridColumn::ofField(u"kov"_s, u"Követel"_s, 120).editing(),
                            GridColumn::ofField(u"etart"_s, u"Tartozik egyenleg"_s, 120).editing(),
                            GridColumn::ofField(u"ekov"_s, u"Követel egyenleg"_s, 120).editing()},
                           &dialog);
    grid->setGridModel(model);
    layout->addWidget(grid);
    dialog.resize(960, 520);
    dialog.exec();
    // The grid lets go of the model before the pointer moves back to the first row and before the
    // dialog destroys them both at the end of this function.
    grid->setGridModel(nullptr);
    t.goTop();
}

void impinfot::save()
{
    // When the save does not go through, the window stays open with the imported data, and m_saved
    // stays false so that run() does not report a replaced table.
    if (!m_logic.save())
        return;
    m_saved = true;
    close();
}

/*
 * Shows the account table in a grid and lets the user sort, edit, clear, divide or import it. The
 * buttons work on the table through the logic object or its work area and then bring the grid in
 * line. Two flags, for editing and for a finished take-over, shape the columns; whoever changes
 * them calls buildGrid, which makes a new model. Grid and model read the logic's work area, so
 * they have to let go of it before it is closed.
 */
#include "ledger/accounts/fokszkep.h"

#include "ledger/accounts/fokszkepcore.h"
#include "ledger/accounts/impinfot.h"
#include "platform/forms/buttons.h"
#include "platform/forms/controls.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/tablegrid.h"
#include "shell/menu.h"
#include "shell/openscreen.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>

using namespace Qt::StringLiterals;
using fokszimportLogic::SheetLayout;

namespace {

/// The account number is typed as digits only, eight at most.
class AccountNumberDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override
    {
        // These limits apply to typing only; a number that came in with other characters is still
        // shown. An empty number passes the pattern too. The validator is the box's child and is
        // deleted with it.
        auto* box = new QLineEdit(parent);
        box->setFrame(false);
        box->setMaxLength(8);
        box->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), box));
        return box;
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override
    {
        auto* box = static_cast<QLineEdit*>(editor);
        // Unchanged text is not written back, so opening a cell and leaving it stores nothing.
        if (box->text() != index.data(Qt::EditRole).toString())
            model->setData(index, box->text(), Qt::EditRole);
    }
};

// Positions in the column list of buildGrid: the number comes first, konyvel after the name and
// the four amounts. Whoever moves a column there has to change these as well.
constexpr int kNumberColumn = 0;
constexpr int kKonyvelColumn = 6;

} // namespace

fokszkep::fokszkep(QWidget* parent) : kep1(runZoom(), parent)
{
    setObjectName(u"fokszkep"_s);
    setWindowTitle(u"Főkönyvi számlák"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setKeyPreview(true);
    // If the tables cannot be opened, the window stays unbuilt: no grid, no menu lock, and
    // m_opened is not set, so done() does not try to tidy up.
    if (!m_logic.open())
        return;
    m_lock = std::make_unique<menu::MenuLock>();

    auto* layout = new QVBoxLayout(this);
    m_grid = new TableGrid(this);
    // Enter stores a cell; on the kind of the last row a second one appends a summary row.
    m_grid->setEnterOnlyStores(true);
    m_grid->setObjectName(u"grid"_s);
    m_grid->setItemDelegateForColumn(kNumberColumn, new AccountNumberDelegate(m_grid));
    m_grid->setRefusalHandler([](const QStringList& lines) { uzen1(lines.join(u' ')); });
    // A filter gets the key before the grid does, which is how eventFilter can take Enter away
    // from it.
    m_grid->installEventFilter(this);
    connect(m_grid, &TableGrid::committed, this, &fokszkep::accountLeft);
    layout->addWidget(m_grid, 1);

    auto* legend = new QHBoxLayout;
    legend->addWidget(new vorlib::slabel(u"Könyvelhet rá: 1"_s, this));
    legend->addSpacing(24);
    legend->addWidget(new vorlib::slabel(u"Összesítő sor: 2"_s, this));
    legend->addStretch();
    layout->addLayout(legend);

    // `slot` is left open in type because member functions and lambdas are both passed.
    const auto button = [this](const QString& name, const QString& caption, auto slot) {
        auto* b = new FocusButton(caption, this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };

    layout->addWidget(new vorlib::slabel(
        u"Az adatátvétel előtt készítsen főkönyvi kivonatot a könyvelőprogramban."_s, this));
    auto* take = new QHBoxLayout;
    take->addWidget(button(u"atvetel"_s,
                           u"Főkönyvi számlák egyenlegeinek átvétele a könyvelőprogramból"_s,
                           &fokszkep::fromBookkeeping));
    take->addSpacing(24);
    take->addWidget(new vorlib::slabel(u"Nyitó napló:"_s, this));
    m_nyn = new InputBox(this);
    m_nyn->setObjectName(u"nyn"_s);
    m_nyn->setMask(u"9"_s);
    m_nyn->setMaximumWidth(30);
    // Filled before the signal is connected, so setting the stored journal cannot come back as a
    // change by the user.
    m_nyn->setValue(m_logic.nyn());
    connect(m_nyn, &InputBox::validated, this, [this] { m_logic.setNyn(m_nyn->value()); });
    take->addWidget(m_nyn);
    take->addStretch();
    layout->addLayout(take);

    auto* buttons = new QGridLayout;
    buttons->addWidget(
        button(u"excel"_s, u"Importálás Excelből"_s, [this] { fromSpreadsheet(false); }), 0, 0);
    buttons->addWidget(
        button(u"exceldad"_s, u"Importálás Excelből DAD"_s, [this] { fromSpreadsheet(true); }), 0,
        1);
    buttons->addWidget(
        button(u"infoteka"_s, u"Importálás Infotéka pr.ból"_s, &fokszkep::fromInfoteka), 0, 2);
    buttons->addWidget(
        button(u"szamszerint"_s, u"Sorrend: Főkönyvi szám szerint"_s, &fokszkep::byNumber), 1, 0);
    buttons->addWidget(button(u"felvitelszerint"_s, u"Sorrend: Felvitel szerint (kézi rögz)"_s,
                              &fokszkep::byEntry),
                       1, 1);
    buttons->addWidget(button(u"torles"_s, u"Táblázat törlése"_s, &fokszkep::clear), 1, 2);
    // Kept in a member because a take-over from the bookkeeping program switches it off.
    m_manual = button(u"kezi"_s, u"Adatok kézi módosítása"_s, &fokszkep::manualEdit);
    buttons->addWidget(m_manual, 2, 0);
    buttons->addWidget(button(u"osztas"_s, u"Összegek osztása 1000-rel"_s, &fokszkep::divide), 2,
                       1);
    buttons->addWidget(button(u"kilep"_s, u"Kilépés"_s, &fokszkep::leave), 2, 2);
    layout->addLayout(buttons);

    buildGrid();
    m_grid->setFocus();
    resize(900, 600);
    // Set last: from here on done() has a grid, a model, open tables and a lock to take down.
    m_opened = true;
}

fokszkep::~fokszkep()
{
    // The grid reads the work area: it goes before the tables are closed.
    delete m_grid;
    // Left to Qt, the children would go only in the base class destructor, after this class's own
    // members. Once done() has run the pointer is null, which delete accepts.
    delete m_model;
}

fokszkep* fokszkep::run()
{
    return shell::openScreen<fokszkep>();
}

void fokszkep::buildGrid()
{
    // Runs on opening, when manual editing starts and after a take-over. Captions and the right to
    // edit are fixed in the columns when they are made, so a change of either flag needs a new
    // set.
    const bool e = m_editable;
    const bool t = m_takenOver;
    const auto amount = [e](const QString& field, const QString& caption) {
        return GridColumn::ofField(field, caption, 120).editing(e);
    };
    GridColumn konyvel = GridColumn::ofField(u"konyvel"_s, u"Könyvel"_s, 60).editing(e);
    konyvel.validate = [](const tbl::Value& v, const GridRow&) -> QStringList {
        // An empty list accepts the value; a line of text in it refuses the value and says why.
        if (ledger::validKonyvel(v.toString()))
            return {};
        return {QString::fromUtf8(ledger::kKonyvelOnly)};
    };
    konyvel.alignment = Qt::AlignCenter;
    std::vector<GridColumn> columns{
        // Wide enough for the caption after a take-over too; the name gives way.
        GridColumn::ofField(u"fokszam"_s, t ? u"Főkönyvi számlák"_s : u"Főkönyvi szám"_s, 120)
            .editing(e),
        GridColumn::ofField(u"foknev"_s, u"Megnevezés"_s, 230).editing(e),
        amount(u"nytart"_s, t ? u"Nyitó T"_s : u"Nyitó T (e Ft)"_s),
        amount(u"nykov"_s, t ? u"Nyitó K"_s : u"Nyitó K (e Ft)"_s),
        amount(u"itart"_s, t ? u"Egyenleg T"_s : u"Egyenleg T (e Ft)"_s),
        amount(u"ikov"_s, t ? u"Egyenleg K"_s : u"Egyenleg K (e Ft)"_s),
        konyvel,
    };
    // The former model is kept until the grid has the new one, so the grid does not point to a
    // deleted model in between.
    TableGridModel* old = m_model;
    m_model = new TableGridModel(m_logic.foksz(), std::move(columns), this);
    if (e) {
        GridRowPolicy policy;
        policy.appendOnCompleteLastRow = true; // Down on the last row appends, whatever it holds
        policy.complete = [](const GridRow&) { return true; };
        m_model->setRowPolicy(std::move(policy));
    }
    m_grid->setGridModel(m_model);
    // Past the last row Enter goes on to a new one (on the kind: a summary row, below).
    m_grid->setNewRowAtEnd(e);
    m_grid->setEditTriggers(e ? QAbstractItemView::DoubleClicked |
                                    QAbstractItemView::EditKeyPressed |
                                    QAbstractItemView::AnyKeyPressed
                              : QAbstractItemView::NoEditTriggers);
    delete old;
    showFromTop();
}

void fokszkep::showFromTop()
{
    // The top is that of the order now set. An empty table has no cell to make current, but the
    // grid still gets the focus.
    m_logic.foksz().goTop();
    m_model->reload();
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 0));
    m_grid->setFocus();
}

void fokszkep::accountLeft(int row, int column)
{
    // Only the account number in manual editing matters here. The row is checked against the model
    // because recnoAt needs one that exists.
    if (column != kNumberColumn || !m_editable || row < 0 || row >= m_model->rowCount())
        return;
    tbl::WorkArea& f = m_logic.foksz();
    // markPostable works on the current record, so the former position is noted and restored. At
    // either end of the table there is no record to return to; 0 stands for that, and the area
    // then stays on the edited row.
    const qint64 at = f.eof() || f.bof() ? 0 : f.recno();
    f.goTo(m_model->recnoAt(row));
    if (ledger::markPostable(f))
        m_model->refreshRow(row);
    if (at > 0)
        f.goTo(at);
}

bool fokszkep::enterOnLastKonyvel()
{
    const QModelIndex at = m_grid->currentIndex();
    // Only the konyvel cell of the last row counts; elsewhere false lets the grid handle Enter
    // itself.
    if (!m_editable || !at.isValid() || at.column() != kKonyvelColumn ||
        at.row() != m_model->rowCount() - 1)
        return false;
    // `policy` is the copy to put back, `summary` the one whose new rows start with konyvel "2".
    // The exchange holds for this one append, so Down on the last row goes on adding rows without
    // that preset.
    GridRowPolicy policy = m_model->rowPolicy();
    GridRowPolicy summary = policy;
    summary.newRow = [] { return tbl::Fields{{u"konyvel"_s, u"2"_s}}; };
    m_model->setRowPolicy(summary);
    // The new row's first cell takes the next keys (its number).
    if (m_model->appendRow())
        m_grid->setCurrentIndex(m_model->index(m_model->rowCount() - 1, 0));
    m_model->setRowPolicy(std::move(policy));
    // True even when no row could be added: the key is used up and does not reach the grid.
    return true;
}

bool fokszkep::eventFilter(QObject* watched, QEvent* event)
{
    // While an editor is open, Enter belongs to it and stores the cell. Only the next Enter, with
    // the editor closed, can append a row.
    if (watched == m_grid && event->type() == QEvent::KeyPress && !m_grid->editing()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && enterOnLastKonyvel())
            return true;
    }
    return kep1::eventFilter(watched, event);
}

void fokszkep::byNumber()
{
    m_logic.foksz().setOrder(u"fszam"_s);
    showFromTop();
}

void fokszkep::byEntry()
{
    // No order at all means the sequence in which the records were entered.
    m_logic.foksz().setOrder({});
    showFromTop();
}

void fokszkep::clear()
{
    // When the table was not cleared, the rows shown are still right and only the focus has to go
    // back.
    if (!m_logic.clear()) {
        m_grid->setFocus();
        return;
    }
    m_model->reload();
    m_grid->goToRow(m_model->rowCount() - 1);
    m_grid->setFocus();
}

void fokszkep::manualEdit()
{
    if (!m_logic.askManualEdit())
        return;
    // Stays on until a take-over from the bookkeeping program turns it off; the spreadsheet import
    // does not touch it.
    m_editable = true;
    // In entry order an appended row is the last one, which is where enterOnLastKonyvel looks for
    // it. In number order it could sort in between.
    m_logic.foksz().setOrder({});
    buildGrid();
}

void fokszkep::divide()
{
    if (m_logic.divide())
        m_model->refresh();
    m_grid->setFocus();
}

void fokszkep::fromBookkeeping()
{
    if (!m_logic.fromBookkeeping(this)) {
        m_model->reload();
        return;
    }
    // Both flags must be set before buildGrid reads them. The table becomes read-only, the
    // captions lose their "(e Ft)", and with its button off manual editing cannot be started
    // again.
    m_editable = false;
    m_takenOver = true;
    m_manual->setEnabled(false);
    buildGrid();
}

void fokszkep::fromSpreadsheet(bool dad)
{
    // The result is not needed: the import has shown its own messages, and reading the table again
    // suits both a replaced and an unchanged one.
    m_logic.fromSpreadsheet(this, dad ? SheetLayout::FR : SheetLayout::F);
    showFromTop();
}

void fokszkep::fromInfoteka()
{
    impinfot::run(m_logic.foksz(), this);
    showFromTop();
}

void fokszkep::leave()
{
    close();
}

void fokszkep::done(int result)
{
    // However the window goes, the table is tidied and the menu unlocked once.
    if (m_opened) {
        // Cleared first, so a second call goes straight to the base class. Then the grid lets go
        // of the model, the model is deleted, and only after that is the work area it reads
        // closed. Setting the pointer to null keeps the destructor from deleting the model again.
        m_opened = false;
        m_grid->setGridModel(nullptr);
        delete m_model;
        m_model = nullptr;
        m_logic.close();
        m_lock->release();
    }
    kep1::done(result);
}

bool fokszkep::previewKey(QKeyEvent* event)
{
    // Esc in an open editor gives the cell its stored value back.
    if (event->key() != Qt::Key_Escape || m_grid->editing())
        return false;
    // Reached only by Esc with no editor open. Returning true reports the key as used; for other
    // keys false leaves them to their usual way.
    leave();
    return true;
}

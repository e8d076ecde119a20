/*
 * Lets the user pick an account from the caller's table, by typing a number or moving in the list.
 * The table's row pointer is the shared state: a search moves the pointer and returns its grid
 * row, and a move in the grid sends the pointer to that row. The choice is therefore never copied
 * out; the caller reads it from the table where run() leaves it. The answer code tells whether the
 * user chose (13) or left (27).
 */
#include "ledger/accounts/gyfoksz.h"

#include "ledger/accounts/gyfokszlogic.h"
#include "platform/forms/controls.h"
#include "platform/forms/tablepicker.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

std::vector<GridColumn> accountColumns()
{
    GridColumn konyvel = GridColumn::computed(
        u"Könyvel"_s,
        [](const GridRow& r) {
            // Only "1" shows as I; a summary account ("2") and an account with a blank `konyvel`
            // both show as N.
            return tbl::Value(r.text(u"konyvel"_s).trimmed() == u"1" ? u"I"_s : u"N"_s);
        },
        60);
    konyvel.alignment = Qt::AlignCenter;
    return {GridColumn::ofField(u"fokszam"_s, u"Fokszám"_s, 90),
            GridColumn::ofField(u"foknev"_s, u"Név"_s, 260),
            GridColumn::ofField(u"nytart"_s, u"Nyitó T"_s, 100),
            GridColumn::ofField(u"nykov"_s, u"Nyitó K"_s, 100),
            GridColumn::ofField(u"itart"_s, u"Egyenleg T"_s, 100),
            GridColumn::ofField(u"ikov"_s, u"Egyenleg K"_s, 100),
            konyvel};
}

} // namespace

gyfoksz::gyfoksz(tbl::WorkArea& foksz, const QString& start, QWidget* parent)
    : kep1(runZoom(), parent), m_foksz(foksz)
{
    setObjectName(u"gyfoksz"_s);
    setWindowTitle(u"Főkönyvi számlák"_s);

    TablePicker::Hooks hooks;
    hooks.search = [this](const QString& text) { return search(text); };
    // A negative row means no row is current, and the pointer then stays where it is.
    hooks.moved = [this](int row) {
        if (row >= 0)
            m_model->goToRow(row);
    };
    hooks.choose = [this] {
        m_answer = 13;
        accept();
    };
    hooks.leave = [this] {
        m_answer = 27;
        reject();
    };
    m_picker = new TablePicker(this, u"keres"_s, u"grid"_s, std::move(hooks));
    m_picker->setSearchLength(8);
    // Up and Down in the box go on in the list.
    m_picker->box()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new vorlib::slabel(u"Fökönyvi szám:"_s, this));
    top->addWidget(m_picker->box());
    top->addStretch();
    layout->addLayout(top);
    layout->addWidget(m_picker->grid(), 1);

    // The table is ordered and positioned before the model is built on it, so that pointerRow()
    // below gives the row of `start` for the first selection.
    ledger::positionAccount(m_foksz, start);
    m_model = new TableGridModel(m_foksz, accountColumns(), this);
    m_picker->setModel(m_model, 0);
    m_picker->setCurrentRow(m_model->pointerRow());
    m_picker->box()->setFocus();
    resize(860, 480);
}

gyfoksz::~gyfoksz()
{
    // The grid goes before the model it displays, so it never refers to a deleted model. Left to
    // the base class, both would be destroyed later in an order not fixed here.
    delete m_picker->grid();
    delete m_model;
}

int gyfoksz::run(tbl::WorkArea& foksz, const QString& start, QWidget* parent)
{
    RunState& st = state();
    // Set before the empty-table check, so a refusal already returns 27.
    st.billkod = 27;
    if (ledger::refuseEmptyPicker(foksz))
        return st.billkod;
    int answer = 27;
    {
        gyfoksz picker(foksz, start, parent);
        picker.exec();
        answer = picker.answer();
        // The chosen row is noted by record number and revisited after the order is set, so the
        // caller finds the pointer on the chosen account.
        const qint64 at = foksz.eof() || foksz.bof() ? 0 : foksz.recno();
        foksz.setOrder(u"fszam"_s);
        if (at > 0)
            foksz.goTo(at);
    }
    st.billkod = answer;
    return answer;
}

int gyfoksz::search(const QString& text)
{
    ledger::positionAccount(m_foksz, text);
    return m_model->pointerRow();
}

bool gyfoksz::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_picker->box() && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (plain && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) &&
            m_model->rowCount() > 0) {
            const int step = key->key() == Qt::Key_Up ? -1 : 1;
            // The row stays inside the list: with 5 rows, Down on row 4 stays on 4 and Up on row 0
            // stays on 0.
            const int row = std::clamp(m_picker->currentRow() + step, 0, m_model->rowCount() - 1);
            m_picker->setCurrentRow(row);
            m_picker->box()->setText(m_picker->rowName(row));
            // Focus moves to the grid after this first step, so further arrow keys go there and no
            // longer pass through this filter. Returning true keeps the key from the box.
            m_picker->grid()->setFocus();
            return true;
        }
    }
    return kep1::eventFilter(watched, event);
}

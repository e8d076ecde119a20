/*
 * Builds the window for a foreign-currency invoice list and ties its controls to m_logic, which
 * opens, stores and prints the tables. The constructor opens the tables first and lays out the
 * widgets only when that worked. Typed cells go through m_model into the work area, and the total
 * boxes are refreshed from there. Changing the order means setting it on the work area and then
 * reloading the model, since the grid shows rows as last loaded. Leaving runs through done(),
 * which takes the grid off the table before the logic closes it, then starts a follow-up screen if
 * one is due.
 */
#include "ledger/invoices/atvevkul.h"

#include "ledger/invoices/atszakul.h"
#include "ledger/invoices/invoicescreen.h"
#include "platform/forms/buttons.h"
#include "platform/forms/controls.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/optiongroup.h"
#include "platform/forms/tablegrid.h"
#include "platform/table/workarea.h"
#include "platform/text/numberformat.h"
#include "shell/menu.h"
#include "shell/openscreen.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using ledger::ForeignSide;

namespace {

// Must stay equal to the place of `irany` in the column vector of buildGrid(): vsznev is 0, szamla
// 1, irany 2. The clearing of refused entries and the Down key rule both go by this number.
constexpr int kDirectionColumn = 2;
/// The amount columns whose typed change moves the totals.
const QStringList kTotalled{u"vegoft"_s, u"fizft"_s, u"arfnyer"_s};

} // namespace

// When open() fails the constructor returns early: no widgets, no menu lock, and m_opened stays
// false, which tells done() that there is nothing to tidy.
atvevkul::atvevkul(ForeignSide side, QWidget* parent) : kep1(runZoom(), parent), m_logic(side)
{
    const ledger::ForeignList& list = m_logic.list();
    setObjectName(list.screen);
    setWindowTitle(list.caption);
    // The window deletes itself once closed, so a pointer obtained from run() must not be used
    // after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    // A title bar without the system buttons: the user leaves by the screen's own buttons or by
    // Esc.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setKeyPreview(true);
    if (!m_logic.open())
        return;
    m_lock = std::make_unique<menu::MenuLock>();
    // done() takes a set patvalt as the sign to reopen the screen, so a value left from earlier
    // must not survive into this session.
    state().patvalt = false;

    auto* layout = new QVBoxLayout(this);
    auto* title = new vorlib::slabel(list.title, this);
    title->setObjectName(u"cim"_s);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    title->setFont(big);
    layout->addWidget(title);

    // Cut-off option, its digit box and the preparation date.
    auto* options = new QHBoxLayout;
    m_cutOff = new vorlib::radio(this);
    m_cutOff->setObjectName(u"opcio"_s);
    m_cutOff->setOptions({u"1.  December 31-én összes nyitott számla"_s,
                          u"2.  Mérlegkészítés időpontjában határidőn túli nyitott számlák"_s});
    options->addWidget(m_cutOff);
    m_cutOffBox = new DigitBox(this);
    m_cutOffBox->setObjectName(u"trad"_s);
    m_cutOffBox->setSelectOnEntry(true);
    m_cutOffBox->setMaximumWidth(30);
    options->addWidget(m_cutOffBox);
    // The pair is given the stored option before its signal is connected, so showing it does not
    // write it back through setCutOff().
    auto* pair = new AnswerPair(m_cutOff, m_cutOffBox, this);
    pair->setValue(m_logic.cutOff());
    connect(pair, &AnswerPair::answered, this, [this](int option) {
        m_logic.setCutOff(option);
        markCutOff();
    });
    // Only a choice in the group itself tells that the list no longer fits the option.
    connect(m_cutOff, &vorlib::radio::clicked, this,
            [this] { m_takeOver->setCaptionColour(FocusButton::red()); });
    options->addSpacing(24);
    options->addWidget(new vorlib::slabel(u"Mérlegkészítés időpontja:"_s, this));
    m_merldat = new DateBox(this);
    m_merldat->setObjectName(u"merldat"_s);
    m_merldat->setDate(m_logic.merldat());
    m_merldat->setMaximumWidth(100);
    // The date is stored when the box reports its entry as validated, not at every keystroke.
    connect(m_merldat, &InputBox::validated, this,
            [this] { m_logic.setMerldat(m_merldat->date()); });
    options->addWidget(m_merldat);
    options->addStretch();
    layout->addLayout(options);

    m_grid = new TableGrid(this);
    m_grid->setObjectName(u"grid"_s);
    m_grid->setRefusalHandler([](const QStringList& lines) { uzen1(lines.join(u' ')); });
    // Lets eventFilter() see the grid's key presses before the grid acts on them.
    m_grid->installEventFilter(this);
    layout->addWidget(m_grid, 1);

    auto* hints = new QGridLayout;
    hints->addWidget(
        new vorlib::slabel(u"Új sort a táblázatban lefelé mutató nyillal vehet fel!"_s, this), 0,
        0);
    hints->addWidget(new vorlib::slabel(u"A név nélküli sorok törlődnek!"_s, this), 1, 0);
    hints->addWidget(
        new vorlib::slabel(u"Ha mellékletként más program által nyomtatott listát"_s, this), 0, 1);
    hints->addWidget(new vorlib::slabel(u"szeretne csatolni, hagyja a táblázatot üresen!"_s, this),
                     1, 1);
    hints->addWidget(
        new vorlib::slabel(u"(X - belföld, E- Tagállam, I - Tagállamon kívül)"_s, this), 2, 0);
    layout->addLayout(hints);

    // Totals.
    auto* totals = new QHBoxLayout;
    totals->addWidget(new vorlib::slabel(u"Ö s s z e s e n (FT):"_s, this));
    // Makes one captioned total and returns its box. The boxes are read-only and skipped by the
    // focus, as showTotals() alone fills them.
    const auto total = [&](const QString& name, const QString& caption) {
        totals->addWidget(new vorlib::slabel(caption, this));
        auto* box = new QLineEdit(this);
        box->setObjectName(name);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setAlignment(Qt::AlignRight);
        box->setMaximumWidth(120);
        totals->addWidget(box);
        totals->addWidget(new vorlib::slabel(u"Ft"_s, this));
        return box;
    };
    m_vbrut = total(u"vbrut"_s, u"Végösszeg:"_s);
    m_vtelj = total(u"vtelj"_s, u"Pü. teljesítés:"_s);
    m_vegy = total(u"vegy"_s, u"Egyenleg:"_s);
    m_varf = total(u"varf"_s, u"Árf.nyereség:"_s);
    totals->addStretch();
    layout->addLayout(totals);

    // The slot may be a lambda or a member function pointer; both forms are used below.
    const auto button = [this](const QString& name, const QString& caption, auto slot) {
        auto* b = new FocusButton(caption, this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    auto* controls = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    m_takeOver = button(u"atvetel"_s, u"Átvétel a könyvelőprogramból"_s, [this] {
        ledger::afterTakeOver(m_logic.fromBookkeeping(), *this, *m_takeOver, *m_cutOffBox);
    });
    left->addWidget(m_takeOver);
    left->addWidget(button(u"excel"_s, u"Importálás Excelből"_s, &atvevkul::fromSpreadsheet));
    auto* printing = new QHBoxLayout;
    printing->addWidget(button(u"nyomtat"_s, u"Nyomtat"_s, [this] { print(false); }));
    printing->addWidget(button(u"nyomkep"_s, u"Nyom.kép"_s, [this] { print(true); }));
    left->addLayout(printing);
    controls->addLayout(left);

    auto* sorting = new QVBoxLayout;
    m_sort = new vorlib::radio(this);
    m_sort->setObjectName(u"vsorrend"_s);
    m_sort->setOptions(
        {u"Számlaszám szerint rendezve"_s, u"Teljesítés szerint rendezve"_s, list.byPartner});
    // Set before the connection below, so sortChosen() does not run while the grid and its model
    // do not exist yet.
    m_sort->setValue(ledger::SortByFulfilment);
    connect(m_sort, &vorlib::radio::clicked, this, &atvevkul::sortChosen);
    sorting->addWidget(m_sort);
    m_perPartner = new QCheckBox(list.perPartner, this);
    m_perPartner->setObjectName(u"vossz"_s);
    connect(m_perPartner, &QCheckBox::clicked, this, &atvevkul::perPartnerToggled);
    sorting->addWidget(m_perPartner);
    m_grouped = new QCheckBox(u"Irányonként csoportosítva"_s, this);
    m_grouped->setObjectName(u"vir"_s);
    // Starts ticked to agree with the opening order, which also puts the direction first.
    m_grouped->setChecked(true);
    connect(m_grouped, &QCheckBox::clicked, this, &atvevkul::groupingToggled);
    sorting->addWidget(m_grouped);
    sorting->addWidget(
        button(u"rendezesnelkul"_s, u"Rendezés nélkül (kézi rögzítéshez)"_s, &atvevkul::unordered));
    controls->addLayout(sorting);

    auto* leave = new QVBoxLayout;
    leave->addStretch();
    leave->addWidget(button(u"kilep"_s, u"Kilépés"_s, [this] { close(); }));
    // Only the customers' screen has a successor: next() leads from it to the suppliers' screen.
    if (side == ForeignSide::Customers)
        leave->addWidget(button(u"kovetkezo"_s, u"Következő képernyő"_s, &atvevkul::next));
    controls->addLayout(leave);
    layout->addLayout(controls);

    // The list opens by direction and invoice number, whatever the sort option shows.
    m_logic.invoices().setOrder(u"irany"_s);
    // Comes after the order is set, because the model loads the rows here in whatever order the
    // work area has.
    buildGrid();
    showTotals();
    markCutOff();
    m_grid->setFocus();
    resize(1100, 680);
    // Set last, so done() tidies and unlocks only for a window that was completely built.
    m_opened = true;
}

// Child widgets would otherwise go only in the base class destructor, after m_logic has been
// destroyed. After done() m_model is already null, and deleting null does nothing.
atvevkul::~atvevkul()
{
    // The grid reads the work area: it goes before the tables are closed.
    delete m_grid;
    delete m_model;
}

atvevkul* atvevkul::run()
{
    return shell::openScreen<atvevkul>();
}

// The caption colour is itself the stored state; there is no separate flag. Anything that
// recolours the button therefore also changes whether print() asks its question.
bool atvevkul::settingsChanged() const
{
    return m_takeOver->captionColour() == FocusButton::red();
}

// Sets up columns, row rules and reactions to edits, then loads the rows. The column order here is
// tied to kDirectionColumn, while the totals check goes by field name and does not depend on
// position.
void atvevkul::buildGrid()
{
    const ledger::ForeignList& list = m_logic.list();
    const auto field = [](const QString& name, const QString& caption, int width) {
        return GridColumn::ofField(name, caption, width).editing();
    };
    GridColumn direction = field(u"irany"_s, u"Irány"_s, 40);
    direction.upperCase = true;
    direction.alignment = Qt::AlignCenter;
    // An empty answer accepts the entry; any lines returned are the refusal shown to the user.
    // Blank is accepted here, although a row with a blank direction is not complete for appending.
    direction.validate = [](const tbl::Value& v, const GridRow&) -> QStringList {
        if (ledger::validDirection(v.toString()))
            return {};
        return {QString::fromUtf8(ledger::kDirectionChoices)};
    };
    GridColumn currency = field(u"penznem"_s, u"Dev."_s, 40);
    currency.upperCase = true;
    std::vector<GridColumn> columns{
        field(u"vsznev"_s, list.partner, 200),
        field(u"szamla"_s, u"Számlasz"_s, 100),
        direction,
        field(u"kibdat"_s, u"Kib.dat."_s, 80),
        field(u"teljdat"_s, u"Telj.dat."_s, 80),
        field(u"esedat"_s, u"Esedékes"_s, 80),
        currency,
        field(u"vegossz"_s, u"Végössz."_s, 100),
        field(u"vegoft"_s, list.grossHuf, 100),
        field(u"fizossz"_s, u"Telj.dev."_s, 100),
        field(u"fizft"_s, list.paidHuf, 100),
        field(u"arfnyer"_s, u"Árf.nyereség"_s, 90),
    };
    m_model = new TableGridModel(m_logic.invoices(), std::move(columns), this);
    GridRowPolicy policy;
    policy.appendOnCompleteLastRow = true;
    // Passes the row's fields to the shared rule as two readers, one for text and one for dates.
    // Partner name and amounts are not asked for.
    policy.complete = [](const GridRow& r) {
        return ledger::completeForeignRow([&r](const QString& f) { return r.text(f); },
                                          [&r](const QString& f) { return r.value(f).toDate(); });
    };
    m_model->setRowPolicy(std::move(policy));
    m_grid->setGridModel(m_model);
    // Past a complete last row Enter goes on to a new one.
    m_grid->setNewRowAtEnd(true);
    // Only the three forint columns feed the totals: a typed `fizft` refreshes the boxes, a typed
    // `fizossz` in foreign currency does not.
    connect(m_grid, &TableGrid::committed, this, [this](int, int column) {
        if (kTotalled.contains(m_model->column(column).field))
            showTotals();
    });
    // A refused direction is cleared, in the table and in its cell, which the grid keeps open.
    connect(m_model, &TableGridModel::refused, this, [this](int row, int column) {
        if (column != kDirectionColumn)
            return;
        const QModelIndex cell = m_model->index(row, column);
        m_model->setData(cell, QString());
        if (auto* box = qobject_cast<QLineEdit*>(m_grid->indexWidget(cell)))
            box->clear();
    });
    m_model->reload();
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 0));
}

// Sums the whole list afresh instead of adjusting by the edited amount, so it is right after an
// edit, an import or the first load alike.
void atvevkul::showTotals()
{
    const ledger::ForeignTotals t = m_logic.totals();
    const auto show = [](QLineEdit* box, const tbl::Decimal& v) {
        box->setText(text::formatNumber(v));
    };
    show(m_vbrut, t.brut);
    show(m_vtelj, t.telj);
    show(m_vegy, t.egy);
    show(m_varf, t.arf);
}

void atvevkul::markCutOff()
{
    vorlib::markChosen(m_cutOff);
}

// Reorders the list by the sort controls. With toFirstRow the grid goes to the top; otherwise it
// follows the current invoice: if record 17 stood in row 2 and now sorts to row 8, the grid goes
// to row 8.
void atvevkul::applyOrder(bool toFirstRow)
{
    tbl::WorkArea& list = m_logic.invoices();
    const int row = m_grid->currentIndex().row();
    // Taken before the order changes, because a row number means another record afterwards. Zero
    // stands for no record to return to.
    const qint64 at = toFirstRow ? 0 : m_model->recnoAt(row);
    list.setOrder(ledger::foreignOrder(m_sort->value(), m_grouped->isChecked()));
    list.goTop();
    m_model->reload();
    const int target = at > 0 ? m_model->rowOf(at) : 0;
    // Skips the move when the record is not found among the rows, and when the list is empty,
    // where even row 0 does not exist.
    if (target >= 0 && target < m_model->rowCount())
        m_grid->goToRow(target);
}

// Per-partner totals go only with the partner order, so any other sort unticks them. setChecked()
// does not emit clicked, so perPartnerToggled() is not triggered by it.
void atvevkul::sortChosen(int option)
{
    if (option != ledger::SortByPartner)
        m_perPartner->setChecked(false);
    applyOrder(true);
    m_grid->setFocus();
}

void atvevkul::groupingToggled()
{
    applyOrder(false);
}

// Ticking forces the partner order; unticking leaves the present order as it is. The order is
// applied explicitly here instead of counting on sortChosen().
void atvevkul::perPartnerToggled()
{
    if (!m_perPartner->isChecked())
        return;
    m_sort->setValue(ledger::SortByPartner);
    applyOrder(true);
}

// An empty order shows the rows as stored. The sort controls keep their values, so the next print
// without per-partner totals, or a click on the grouping box, sorts the list again.
void atvevkul::unordered()
{
    m_logic.invoices().setOrder({});
    m_logic.invoices().goTop();
    m_model->reload();
    if (m_model->rowCount() > 0)
        m_grid->goToRow(0);
    m_grid->setFocus();
}

// The new rows and their totals are on screen before importDone() shows its message. A false
// result only returns the focus, since the list was not replaced.
void atvevkul::fromSpreadsheet()
{
    if (!m_logic.fromSpreadsheet()) {
        m_grid->setFocus();
        return;
    }
    applyOrder(true);
    showTotals();
    m_logic.importDone();
    m_grid->setFocus();
}

// Stops when the user declines to go on with a list that no longer fits the option. Per-partner
// output leaves the grid alone, because its rows are sorted in a copy.
void atvevkul::print(bool preview)
{
    if (!m_logic.goOnUntaken(settingsChanged()))
        return;
    // The invoice list prints in the order of the sort controls, which the grid then shows.
    if (!m_perPartner->isChecked())
        applyOrder(false);
    m_logic.print(preview, m_perPartner->isChecked(), m_grouped->isChecked());
}

// Returning true swallows the key. With three rows, Down in the direction column is dropped on row
// 2 but still moves on from rows 0 and 1; an open cell keeps its own key handling.
bool atvevkul::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress && !m_grid->editing()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const QModelIndex at = m_grid->currentIndex();
        // The direction column never appends a row.
        if (key == Qt::Key_Down && at.isValid() && at.column() == kDirectionColumn &&
            at.row() == m_model->rowCount() - 1)
            return true;
    }
    return kep1::eventFilter(watched, event);
}

// The flag must be set before close(), as done() reads it while closing. A pending reopening after
// a take-over goes first, and the flag is then not looked at.
void atvevkul::next()
{
    m_next = true;
    close();
}

void atvevkul::done(int result)
{
    // However the window goes, the list is tidied and the menu unlocked once.
    if (m_opened) {
        // Cleared before anything else, so a second call goes straight to the base class and
        // nothing is tidied twice.
        m_opened = false;
        // Grid and model read the work area and must let go of it before m_logic.close() closes
        // the table.
        m_grid->setGridModel(nullptr);
        delete m_model;
        m_model = nullptr;
        const ForeignSide side = m_logic.list().side;
        if (state().patvalt) {
            // Fresh data from the bookkeeping program: the same screen opens on it.
            state().patvalt = false;
            // The list is held exclusively, so it has to be closed before the new screen can open
            // it. Passing true leaves rows without a name for that screen's own closing.
            m_logic.close(true);
            if (side == ForeignSide::Customers)
                atvevkul::run();
            else
                atszakul::run();
        } else {
            m_logic.close();
            if (m_next)
                atszakul::run();
        }
        // Released after any follow-up screen was started; one that opened has by then taken a
        // lock of its own.
        m_lock->release();
    }
    kep1::done(result);
}

// With no cell open, Esc leaves just as the exit button does, through close() and done(). Other
// keys are left alone.
bool atvevkul::previewKey(QKeyEvent* event)
{
    // Esc in an open cell reaches the grid first, which stores it and hands the Esc on.
    if (event->key() != Qt::Key_Escape || m_grid->editing())
        return false;
    close();
    return true;
}

/*
 * Shows and edits one side's domestic invoices in a grid, with totals, options, sorting, import
 * and printing. The screen holds only widgets and a few choices; m_logic owns the list, which the
 * grid reads through m_model, so whatever reorders or refills the list must be followed by a
 * reload of the model. The constructor opens the logic, then builds the controls, the grid and the
 * totals in that order. Closing runs through done(), which takes the grid off the list before the
 * logic closes and then opens a following screen if one is wanted.
 */
#include "ledger/invoices/atvevbel.h"

#include "ledger/invoices/atszabel.h"
#include "ledger/invoices/invoicescreen.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/controls.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/optiongroup.h"
#include "platform/forms/tablegrid.h"
#include "platform/table/workarea.h"
#include "shell/menu.h"
#include "shell/openscreen.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>

using namespace Qt::StringLiterals;
using ledger::InvoiceOrder;
using ledger::InvoiceSide;

namespace {

// Positions in the column list of buildGrid(), counted from 0: the partner is 0, vegossz 5,
// fizossz 6. A column put in before them must move these too.
constexpr int kGrossColumn = 5;
constexpr int kPaidColumn = 6;

// The radio's option numbers are used directly as InvoiceOrder values, so the captions of m_sort
// must stay in the enum's order.
ledger::InvoiceOrder orderOf(int option)
{
    return static_cast<InvoiceOrder>(option);
}

AmountBox* totalBox(const QString& name, QWidget* parent)
{
    auto* b = new AmountBox(11, 0, parent);
    b->setObjectName(name);
    b->setReadOnly(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumWidth(120);
    return b;
}

} // namespace

atvevbel::atvevbel(QWidget* parent) : atvevbel(InvoiceSide::Customers, parent) {}

// When the logic cannot open, the constructor stops before the menu lock and the widgets exist.
// m_opened then stays false, and done() skips its clean-up, which would use them.
atvevbel::atvevbel(InvoiceSide side, QWidget* parent) : kep1(runZoom(), parent), m_logic(side, this)
{
    setObjectName(m_logic.kind().screen);
    setWindowTitle(u"Belföldi bejövő számlák"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setKeyPreview(true);
    if (!m_logic.open())
        return;
    m_lock = std::make_unique<menu::MenuLock>();
    // Cleared at the start, so that a true value found in done() was set while this screen was
    // open.
    state().patvalt = false;
    build();
    buildGrid();
    recomputeTotals();
    m_grid->setFocus();
    resize(1000, 680);
    m_opened = true;
}

// Left to themselves, the children would be deleted by the QWidget base, which runs after the
// member m_logic is gone. Hence the explicit deletes.
atvevbel::~atvevbel()
{
    // The grid reads the work area: it goes before the tables are closed.
    delete m_grid;
    // The view goes before its model. After a normal close done() has already deleted the model
    // and set the pointer to null, so this does nothing.
    delete m_model;
}

atvevbel* atvevbel::run(InvoiceSide side)
{
    if (side == InvoiceSide::Customers)
        return shell::openScreen<atvevbel>();
    return shell::openScreen<atszabel>();
}

void atvevbel::build()
{
    const ledger::DomesticList& kind = m_logic.kind();
    auto* layout = new QVBoxLayout(this);
    auto* title = new keszlet::szov(this);
    title->setObjectName(u"cim"_s);
    title->setText(kind.title);
    layout->addWidget(title);

    m_grid = new TableGrid(this);
    m_grid->setObjectName(u"grid"_s);
    m_grid->setRefusalHandler([](const QStringList& lines) { badDataMessage(lines.join(u' ')); });
    layout->addWidget(m_grid, 1);

    auto* totals = new QHBoxLayout;
    totals->addWidget(new vorlib::slabel(u"Ö s s z e s e n:"_s, this));
    totals->addSpacing(16);
    totals->addWidget(new vorlib::slabel(u"Bruttó összeg:"_s, this));
    m_gross = totalBox(u"vbrut"_s, this);
    totals->addWidget(m_gross);
    totals->addWidget(new vorlib::slabel(u"Pü. teljesítés:"_s, this));
    m_paid = totalBox(u"vtelj"_s, this);
    totals->addWidget(m_paid);
    totals->addWidget(new vorlib::slabel(u"Egyenleg:"_s, this));
    m_balance = totalBox(u"vegy"_s, this);
    totals->addWidget(m_balance);
    totals->addStretch();
    layout->addLayout(totals);

    for (const QString& hint :
         {u"Új sort a táblázatban lefelé mutató nyillal vehet fel!"_s,
          u"A név nélküli sorok törlődnek!"_s,
          u"Ha mellékletként más program által nyomtatott listát szeretne csatolni, hagyja a "
          u"táblázatot üresen!"_s})
        layout->addWidget(new vorlib::slabel(hint, this));

    // The slot may be a member function or a lambda; with this as the context the connection ends
    // with the screen.
    const auto button = [this](const QString& name, const QString& caption, auto slot) {
        auto* b = new FocusButton(caption, this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    // Makes a radio group and a digit box that answer the same question, joined by an AnswerPair.
    // The group comes back through the reference, because the callers' answered handlers need it
    // to mark the chosen caption again.
    const auto optionPair = [this](const QString& name, const QStringList& captions, int value,
                                   vorlib::radio*& group) {
        group = new vorlib::radio(this);
        group->setObjectName(name);
        group->setOptions(captions);
        auto* box = new DigitBox(this);
        box->setObjectName(name + u"be"_s);
        box->setMask(u"9"_s);
        box->setSelectOnEntry(true);
        box->setMaximumWidth(30);
        auto* pair = new AnswerPair(group, box, this);
        // Only the first call finds this null, so the cut-off pair has to be built before the
        // overdue pair. fromBookkeeping() hands this box on.
        if (!m_cutOffBox)
            m_cutOffBox = box;
        // Set before the callers connect answered, so that showing the stored option does not
        // write it back to the logic.
        pair->setValue(value);
        vorlib::markChosen(group);
        // A click is a new choice of what to take over; a typed digit is not.
        connect(group, &vorlib::radio::clicked, this, &atvevbel::optionChosen);
        auto* row = new QHBoxLayout;
        row->addWidget(group);
        row->addWidget(box, 0, Qt::AlignTop);
        return std::pair{pair, row};
    };

    auto* options = new QGridLayout;
    auto [cutOff, cutOffRow] = optionPair(u"oet"_s,
                                          {u"1.  December 31-én nyitott számlák"_s,
                                           u"2.  Mérlegkészítés időpontjában nyitott számlák"_s},
                                          m_logic.cutOff(), m_cutOffGroup);
    m_cutOff = cutOff;
    // Each answer reaches the logic, clicked or typed; the red caption that unsynced() looks at
    // comes only from the click connected in optionPair.
    connect(m_cutOff, &AnswerPair::answered, this, [this](int n) {
        m_logic.setCutOff(n);
        vorlib::markChosen(m_cutOffGroup);
    });
    options->addLayout(cutOffRow, 0, 0);
    auto [overdue, overdueRow] = optionPair(
        u"ot"_s, {u"1.  Összes nyitott számla"_s, u"2.  Határidőn túli nyitott számlák"_s},
        m_logic.overdue(), m_overdueGroup);
    m_overdue = overdue;
    connect(m_overdue, &AnswerPair::answered, this, [this](int n) {
        m_logic.setOverdue(n);
        vorlib::markChosen(m_overdueGroup);
    });
    options->addLayout(overdueRow, 0, 1);

    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(new vorlib::slabel(u"Mérlegkészítés időpontja:"_s, this));
    m_merldat = new DateBox(this);
    m_merldat->setObjectName(u"merldat"_s);
    m_merldat->setDate(m_logic.merldat());
    connect(m_merldat, &InputBox::validated, this,
            [this] { m_logic.setMerldat(m_merldat->date()); });
    dateRow->addWidget(m_merldat);
    dateRow->addStretch();
    options->addLayout(dateRow, 1, 0);
    layout->addLayout(options);

    auto* buttons = new QGridLayout;
    m_takeOver =
        button(u"atvetel"_s, u"Átvétel a könyvelőprogramból"_s, &atvevbel::fromBookkeeping);
    buttons->addWidget(m_takeOver, 0, 0);
    buttons->addWidget(button(u"excel"_s, u"Importálás Excelből"_s, &atvevbel::fromSpreadsheet), 0,
                       1);
    FocusButton* print = button(u"nyomtat"_s, u"Nyomtat"_s, [this] { output(true); });
    print->setToolTip(u"Nyomtatás"_s);
    buttons->addWidget(print, 0, 2);
    FocusButton* preview = button(u"nyomkep"_s, u"Nyom.kép"_s, [this] { output(false); });
    preview->setToolTip(u"Nyomtatandó szöveg megtekintése"_s);
    buttons->addWidget(preview, 0, 3);

    m_sort = new vorlib::radio(this);
    m_sort->setObjectName(u"sorrend"_s);
    m_sort->setOptions(
        {u"Számlaszám szerint rendezve"_s, u"Teljesítés szerint rendezve"_s, kind.byPartner});
    m_sort->setValue(m_vsorrend);
    connect(m_sort, &vorlib::radio::clicked, this, &atvevbel::chooseOrder);
    buttons->addWidget(m_sort, 1, 0, 2, 1);
    m_perPartner = new QCheckBox(kind.totalsBox, this);
    m_perPartner->setObjectName(u"ossz"_s);
    connect(m_perPartner, &QCheckBox::clicked, this, &atvevbel::perPartnerToggled);
    buttons->addWidget(m_perPartner, 1, 1);
    buttons->addWidget(
        button(u"rendnelk"_s, u"Rendezés nélkül (kézi rögzítéshez)"_s, &atvevbel::unsorted), 2, 1);
    buttons->addWidget(button(u"kilep"_s, u"Kilépés"_s, [this] { leave(false); }), 1, 3);
    buttons->addWidget(button(u"kovetkezo"_s, u"Következő képernyő"_s, [this] { leave(true); }), 2,
                       3);
    layout->addLayout(buttons);
}

// Sets up the columns, the rule for new rows and the link from edited amounts to the totals.
// build() must have run, as m_grid and the total boxes are made there.
void atvevbel::buildGrid()
{
    const auto field = [](const QString& name, const QString& caption, int width) {
        return GridColumn::ofField(name, caption, width).editing();
    };
    std::vector<GridColumn> columns{
        field(u"vsznev"_s, m_logic.kind().partnerHeader, 230),
        field(u"szamla"_s, u"Számlasz"_s, 110),
        field(u"kibdat"_s, u"Kib.dat."_s, 80),
        field(u"teljdat"_s, u"Telj.dat."_s, 80),
        field(u"esedat"_s, u"Esedék."_s, 80),
        field(u"vegossz"_s, u"Bruttó  össz."_s, 110),
        field(u"fizossz"_s, u"Teljesített"_s, 110),
        GridColumn::computed(
            u"Egyenleg"_s,
            [](const GridRow& r) -> tbl::Value {
                // Computed from the row's two amounts and not stored: 100000 gross with 40000 paid
                // shows 60000.
                return r.number(u"vegossz"_s) - r.number(u"fizossz"_s);
            },
            110),
    };
    m_model = new TableGridModel(m_logic.list(), std::move(columns), this);
    GridRowPolicy policy;
    policy.appendOnCompleteLastRow = true;
    // Only the invoice number and the three dates are handed to the test; a missing partner name
    // or amount does not hold back a new row.
    policy.complete = [](const GridRow& r) {
        return ledger::completeInvoice(r.text(u"szamla"_s), r.value(u"kibdat"_s).toDate(),
                                       r.value(u"teljdat"_s).toDate(),
                                       r.value(u"esedat"_s).toDate());
    };
    m_model->setRowPolicy(std::move(policy));
    m_grid->setGridModel(m_model);
    // Past a complete last row Enter goes on to a new one.
    m_grid->setNewRowAtEnd(true);
    connect(m_grid, &TableGrid::committed, this, [this](int row, int column) {
        // Other columns change neither balance nor totals. The row test skips a commit whose row
        // is no longer in the model.
        if ((column != kGrossColumn && column != kPaidColumn) || row >= m_model->rowCount())
            return;
        // The balance cell has no field of its own, so the row is refreshed for it to follow the
        // edited amount.
        m_model->refreshRow(row);
        recomputeTotals();
    });
    // An empty list has no cell to make current.
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 0));
}

void atvevbel::recomputeTotals()
{
    m_totals = m_logic.totals();
    showTotals();
}

void atvevbel::showTotals()
{
    m_gross->setAmount(m_totals.gross);
    m_paid->setAmount(m_totals.paid);
    m_balance->setAmount(m_totals.balance());
}

// No separate flag is kept: the caption colour of the take-over button is the state itself, so
// recolouring that button changes what output() passes on.
bool atvevbel::unsynced() const
{
    return m_takeOver->captionColour() == FocusButton::red();
}

void atvevbel::optionChosen()
{
    m_takeOver->setCaptionColour(FocusButton::red());
}

// Totals per partner go only with the order by partner, so another order clears the box. The order
// is set before the reload, which would otherwise show the old sequence.
void atvevbel::chooseOrder(int option)
{
    m_vsorrend = option;
    if (option != int(InvoiceOrder::ByPartner))
        m_perPartner->setChecked(false);
    m_logic.setOrder(orderOf(option));
    m_model->reload();
    m_grid->goToRow(0);
}

// Ticking the box forces the order by partner; unticking leaves the order as it is. The radio is
// moved here because chooseOrder() does not touch it.
void atvevbel::perPartnerToggled(bool on)
{
    if (!on)
        return;
    m_sort->setValue(int(InvoiceOrder::ByPartner));
    chooseOrder(int(InvoiceOrder::ByPartner));
}

// m_vsorrend and the radio keep the last sorted choice, so a later output() goes back to that
// order.
void atvevbel::unsorted()
{
    m_logic.setOrder(InvoiceOrder::Unsorted);
    m_model->reload();
    m_grid->goToRow(0);
    m_grid->setFocus();
}

// The helper gets the outcome together with this screen, the button whose colour unsynced() reads
// and the first option box.
void atvevbel::fromBookkeeping()
{
    ledger::afterTakeOver(m_logic.fromBookkeeping(), *this, *m_takeOver, *m_cutOffBox);
}

void atvevbel::fromSpreadsheet()
{
    // The grid and totals are renewed only after a successful import; the focus returns to the
    // grid either way.
    if (m_logic.fromSpreadsheet()) {
        m_model->reload();
        recomputeTotals();
        m_grid->goToRow(0);
    }
    m_grid->setFocus();
}

void atvevbel::output(bool onPrinter)
{
    // Without a current cell the column is -1, which becomes 0. After the reload the cursor goes
    // to the first row, but stays in the column the user was in.
    const int column = std::max(0, m_grid->currentIndex().column());
    m_logic.output(onPrinter, unsynced(), m_perPartner->isChecked(), orderOf(m_vsorrend));
    // The order set for printing stays on the grid.
    m_model->reload();
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, column));
}

void atvevbel::leave(bool next)
{
    // Stored before close(), because closing leads to done(), which reads it.
    m_next = next;
    close();
}

void atvevbel::done(int result)
{
    // However the window goes, the list is tidied and the menu unlocked once.
    if (m_opened) {
        // Cleared first, so that a second call during the closing goes straight to the base class.
        m_opened = false;
        // Kept in a local and reset at once, so that the request is used up here and does not
        // carry over to a screen opened below.
        const bool reopening = state().patvalt;
        state().patvalt = false;
        // The order matters: the grid lets go of the model, the model is deleted, and only then
        // does the logic close the list they were reading.
        m_grid->setGridModel(nullptr);
        delete m_model;
        m_model = nullptr;
        m_logic.close(reopening);
        // The next screen takes the menu lock over before this one lets it go.
        if (reopening)
            atvevbel::run(m_logic.kind().side);
        else if (m_next)
            if (const auto open = menu::screen(m_logic.kind().next))
                open();
        m_lock->release();
    }
    kep1::done(result);
}

// Esc leaves without going on to the next screen. While a cell is being edited the key is not
// taken here.
bool atvevbel::previewKey(QKeyEvent* event)
{
    // Esc in an open cell reaches the grid first, which stores it and hands the Esc on.
    if (event->key() != Qt::Key_Escape || m_grid->editing())
        return false;
    leave(false);
    return true;
}

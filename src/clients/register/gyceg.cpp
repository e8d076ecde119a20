/*
 * Shows the client register in a modal list and lets the user choose, edit, add, delete or
 * renumber clients. The work area's own row pointer is the selection: the grid moves it, and the
 * commands act on the row it stands on. Keys from the picker and from the buttons meet in
 * command(). A form opened from the list may reopen the register; the list then closes itself, and
 * run() builds a new one at the same client.
 */
#include "clients/register/gyceg.h"

#include "clients/register/cegkarb.h"
#include "clients/register/torles.h"
#include "clients/runregister.h"
#include "platform/forms/buttons.h"
#include "platform/forms/controls.h"
#include "platform/forms/tablepicker.h"
#include "platform/table/workarea.h"
#include "shell/uzen.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

std::vector<GridColumn> cegColumns()
{
    return {GridColumn::ofField(u"vkod"_s, u"Kód"_s),
            GridColumn::ofField(u"vnev"_s, u"Ügyfél neve"_s),
            GridColumn::ofField(u"atkod"_s, u"Könyvkód"_s),
            GridColumn::ofField(u"irszam"_s, u"Irszám"_s),
            GridColumn::ofField(u"varos"_s, u"Helység"_s)};
}

} // namespace

// The register is ordered and positioned before the model is built on it, and m_order is read
// after open() because open() sets the order.
gyceg::gyceg(tbl::WorkArea& ceg, const QString& startCode, QWidget* parent)
    : kep1(runZoom(), parent), m_logic(ceg)
{
    setObjectName(u"gyceg"_s);
    setWindowTitle(u"Kiegészítő melléklet   -    Ügyfelek"_s);
    // Just a title bar is asked for, so the window has no close button; the user leaves with Esc
    // or the buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    TablePicker::Hooks hooks;
    hooks.search = [this](const QString& text) { return search(text); };
    // Keeps the work area on the row under the grid's cursor. A negative row means none and leaves
    // the pointer where it is.
    hooks.moved = [this](int row) {
        if (row >= 0)
            m_model->goToRow(row);
    };
    hooks.choose = [this] { choose(); };
    hooks.leave = [this] { leave(); };
    hooks.command = [this](int key) { return command(key); };
    m_picker = new TablePicker(this, u"keres"_s, u"grid"_s, std::move(hooks));

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_picker->box(), 0, 0, 1, 3);
    grid->addWidget(m_picker->grid(), 1, 0, 1, 3);

    grid->addWidget(new vorlib::slabel(u"Ügyfél választás:   ENTER-rel vagy dupla kattintással a "
                                       u"kijelölt ügyfelet kiválaszthatja"_s,
                                       this),
                    2, 0, 1, 3);
    grid->addWidget(new vorlib::slabel(u"Kilépés választás nélkül:  Esc"_s, this), 3, 0, 1, 3);

    // Besides its click, each button gets the event filter, which is what makes the command
    // letters work while a button has the focus.
    const auto button = [&](const QString& caption, const QString& name, int row, int col,
                            void (gyceg::*slot)()) {
        auto* b = new FocusButton(caption, this);
        b->setObjectName(name);
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, slot);
        grid->addWidget(b, row, col);
        return b;
    };
    button(u"&M - Módosítás"_s, u"modosit"_s, 4, 0, &gyceg::modify);
    button(u"&T - Ügyfél törlése"_s, u"torol"_s, 4, 1, &gyceg::remove);
    m_new = button(u"&F - Új ügyfél felvétele "_s, u"uj"_s, 4, 2, &gyceg::addNew);
    button(u"&A - Átsorszámozás"_s, u"atsor"_s, 5, 0, &gyceg::renumber);
    button(u"Kiválaszt  (Enter)"_s, u"valaszt"_s, 5, 1, &gyceg::choose);
    button(u"Kilép választás nélkül  (Esc)"_s, u"kilep"_s, 5, 2, &gyceg::leave);

    const bool any = m_logic.core().open(startCode);
    m_order = ceg.order();
    m_model = new TableGridModel(ceg, cegColumns(), this);
    m_picker->setModel(m_model, 1);
    refreshGrid();
    // With no client to select, the focus goes to the button that adds one.
    if (any) {
        m_picker->grid()->setFocus();
    } else {
        m_new->setFocus();
    }
    resize(720, 480);
}

// Each round asks runRegister() afresh, since the work area of the previous list may have been
// reopened. The loop ends at the first list that does not ask to be reopened, and the answer is
// the one that list stored.
int gyceg::run(const QString& startCode, QWidget* parent)
{
    QString start = startCode;
    for (;;) {
        gyceg list(clients::runRegister(), start, parent);
        list.exec();
        if (!list.reopen())
            return clients::gycegLogic::billkod();
        // The register was opened again under the list: a new list at its row.
        start = clients::gycegLogic::reopenCode();
    }
}

// QDialog's accept() and reject() both arrive here, so the answer is stored on either way out.
// finish() clears the reopening switch, so its result is kept in m_reopen for run().
void gyceg::done(int result)
{
    if (m_logic.finish(m_answer))
        m_reopen = true;
    kep1::done(result);
}

void gyceg::focusList()
{
    // The closed form leaves the activation to whatever the desktop picks.
    if (QApplication::activeWindow() != this)
        activateWindow();
    m_picker->grid()->setFocus(Qt::OtherFocusReason);
}

// The pointer is first brought to a valid row, then the rows are reloaded, and the grid's row is
// asked for last, because it depends on both.
void gyceg::refreshGrid()
{
    m_order = m_logic.ceg().order();
    m_logic.core().isEmpty(); // past the last row or on a deleted one: the first row
    m_model->reload();
    m_picker->setCurrentRow(m_model->pointerRow());
}

// The first search switches the register from code to name order, which changes the place of the
// rows, so the model is reloaded. Further searches in the same order just move the pointer.
int gyceg::search(const QString& text)
{
    m_logic.core().search(text);
    if (m_logic.ceg().order() != m_order) {
        m_order = m_logic.ceg().order();
        m_model->reload();
    }
    return m_model->pointerRow();
}

bool gyceg::refuseEmpty(const QString& line1)
{
    if (!m_logic.refuseEmpty(line1))
        return false;
    m_new->setFocus();
    return true;
}

// Clears the reopening switch before the form and tests it after. When it is set, the list closes
// with m_answer still 27 and leaves the grid alone, as the model was built on the register before
// its reopening; done() then marks the list for reopening.
void gyceg::modify()
{
    if (refuseEmpty(u"Nincs ügyfél, amit módosítani lehetne!"_s))
        return;
    m_logic.beforeClientForm();
    cegkarb::run(false, true, this);
    if (clients::gycegLogic::registerReopened()) {
        reject();
        return;
    }
    refreshGrid();
    focusList();
}

// The pointer may be left on the deleted row; refreshGrid() then moves it to the first one.
void gyceg::remove()
{
    if (refuseEmpty(u"Nincs ügyfél, amit törölni lehetne!"_s))
        return;
    torles::run(this);
    refreshGrid();
    focusList();
}

// Has no test for an empty register, since this is the way to fill one.
void gyceg::addNew()
{
    m_logic.beforeClientForm();
    cegkarb::run(true, true, this);
    if (clients::gycegLogic::registerReopened()) {
        reject();
        return;
    }
    refreshGrid();
    if (!m_logic.ceg().eof()) {
        focusList();
    } else {
        activateWindow(); // nothing saved into an empty register: "F" again
        m_new->setFocus(Qt::OtherFocusReason);
    }
}

void gyceg::renumber()
{
    if (refuseEmpty(u"Nincs ügyfél, amit átsorszámozhatna!"_s))
        return;
    atsor::run(this);
    // A name search may have left the register in name order; the list goes back to codes before
    // it is redrawn.
    m_logic.core().codeOrder();
    refreshGrid();
    focusList();
}

void gyceg::choose()
{
    if (refuseEmpty(u"Nincs ügyfél, amit kiválaszthatna!"_s))
        return;
    // Has to be set before accept(), because done() reads it while the dialog closes.
    m_answer = 13;
    accept();
}

void gyceg::leave()
{
    m_answer = 27;
    reject();
}

// True tells the caller that the key is used up; any other key goes on to its usual handling.
bool gyceg::command(int key)
{
    switch (key) {
    case Qt::Key_M:
        modify();
        return true;
    case Qt::Key_T:
        remove();
        return true;
    case Qt::Key_F:
        addNew();
        return true;
    case Qt::Key_A:
        renumber();
        return true;
    case Qt::Key_Escape:
        leave();
        return true;
    default:
        return false;
    }
}

bool gyceg::eventFilter(QObject* watched, QEvent* event)
{
    // The buttons know the grid's command keys (the picker handles its box and grid).
    if (event->type() == QEvent::KeyPress && qobject_cast<FocusButton*>(watched)) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Keys with Ctrl or Alt are passed on, so Alt+M still reaches Qt as the button's shortcut
        // and does not run the command from here.
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (plain && command(key->key()))
            return true;
    }
    return kep1::eventFilter(watched, event);
}

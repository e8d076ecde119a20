/*
 * Shows the client register as a grid with a search line, and starts modifying, deleting, adding,
 * renumbering or choosing a client. The register's current row is the shared state: search, arrow
 * keys and grid selection move it, the called forms work with the same register, and showCurrent
 * brings the grid back to it. `m_syncing` keeps these programmatic moves from being taken for the
 * user's. Closing runs through done(), which hands the answer to the caller in `billkod`; when a
 * form has set `patvalt`, run() builds a new list instead of returning.
 */
#include "clients/gyceg.h"

#include "clients/cegkarb.h"
#include "clients/torles.h"
#include "platform/forms/buttons.h"
#include "platform/forms/controls.h"
#include "platform/table/workarea.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

using namespace Qt::StringLiterals;

gyceg::gyceg(tbl::WorkArea& ceg, const QString& startCode, QWidget* parent)
    : kep1(runZoom(), parent), m_logic(ceg), m_grid(new QTableView(this)),
      m_search(new QLineEdit(this))
{
    setObjectName(u"gyceg"_s);
    setWindowTitle(u"Kiegészítő melléklet   -    Ügyfelek"_s);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    state().patvalt = false;

    auto* grid = new QGridLayout(this);
    m_search->setObjectName(u"keres"_s);
    m_search->installEventFilter(this);
    // textEdited fires only for the user's typing, so the setText calls here and elsewhere start
    // no search. The cursor is put back because setText moves it to the end.
    connect(m_search, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int at = m_search->cursorPosition();
        m_search->setText(text.toUpper());
        m_search->setCursorPosition(at);
        m_logic.search(text);
        afterSearch();
    });
    grid->addWidget(m_search, 0, 0, 1, 3);

    m_grid->setObjectName(u"grid"_s);
    m_grid->setModel(&m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setTabKeyNavigation(false);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->installEventFilter(this);
    grid->addWidget(m_grid, 1, 0, 1, 3);
    // Moving to a row by hand puts its name into the search text.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now) {
                // Without this check a refresh after each typed letter would overwrite the search
                // text with the full name of the row found.
                if (m_syncing || !now.isValid())
                    return;
                const qint64 recno = m_model.recnoAt(now.row());
                if (recno > 0) {
                    m_logic.ceg().goTo(recno);
                    m_search->setText(m_logic.currentName().toUpper());
                }
            });
    connect(m_grid, &QTableView::doubleClicked, this, [this](const QModelIndex&) { choose(); });

    grid->addWidget(new vorlib::slabel(u"Ügyfél választás:   ENTER-rel vagy dupla kattintással a "
                                       u"kijelölt ügyfelet kiválaszthatja"_s,
                                       this),
                    2, 0, 1, 3);
    grid->addWidget(new vorlib::slabel(u"Kilépés választás nélkül:  Esc"_s, this), 3, 0, 1, 3);

    // Each button gets the event filter too, so the command letters work while a button has the
    // focus.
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

    // `any` is false when the register has no client to stand on; the focus then goes to the
    // button for a new client, the one command that refuseEmpty does not stop.
    const bool any = m_logic.open(startCode);
    refreshGrid();
    if (any) {
        m_model.setHighlight(m_logic.ceg().recno(), false);
        m_grid->setFocus();
    } else {
        m_new->setFocus();
    }
    resize(720, 480);
}

// Returns the `billkod` that done() stored: 13 for a chosen client, 27 for leaving without one.
int gyceg::run(const QString& startCode, QWidget* parent)
{
    QString start = startCode;
    for (;;) {
        // The area is fetched anew for each list, since a reference from before the reopening must
        // not be reused.
        gyceg list(session().area(u"ceg"_s), start, parent);
        list.exec();
        if (!list.reopen())
            return state().billkod;
        // The register was opened again under the list: a new list at its row.
        auto& ceg = session().area(u"ceg"_s);
        start = ceg.eof() ? QString() : ceg.text(u"vkod"_s);
    }
}

// Puts the register back in code order for whoever uses it next, whichever way the list closes.
// `patvalt` is cleared once it has been turned into `m_reopen`, so the next list does not reopen
// for the same reason.
void gyceg::done(int result)
{
    m_logic.codeOrder();
    RunState& st = state();
    st.billkod = m_answer;
    if (st.patvalt) {
        st.patvalt = false;
        m_reopen = true;
    }
    kep1::done(result);
}

// Reloading the model can change the grid's current row, so it runs under `m_syncing`; showCurrent
// then selects the row again from the register's position.
void gyceg::refreshGrid()
{
    m_syncing = true;
    m_model.reload(m_logic.ceg());
    m_syncing = false;
    showCurrent();
}

void gyceg::showCurrent()
{
    auto& ceg = m_logic.ceg();
    // At the end of the register, or when its record is not in the model, the grid's selection is
    // left as it is.
    const int row = ceg.eof() ? -1 : m_model.rowOf(ceg.recno());
    m_syncing = true;
    if (row >= 0) {
        m_grid->setCurrentIndex(m_model.index(row, 0));
        m_grid->scrollTo(m_model.index(row, 0));
    }
    m_syncing = false;
}

// The highlight is set after the reload, and takes its active form only while the search line has
// the focus.
void gyceg::afterSearch()
{
    refreshGrid();
    m_model.setHighlight(m_logic.ceg().recno(), m_search->hasFocus());
}

// True means that the command was refused and the caller must stop; the user has then been told
// and the focus is on the button for a new client.
bool gyceg::refuseEmpty(const QString& line1)
{
    if (!m_logic.isEmpty())
        return false;
    uzen2(line1, u"Vegyen fel ügyfelet!"_s);
    m_new->setFocus();
    return true;
}

void gyceg::modify()
{
    if (refuseEmpty(u"Nincs ügyfél, amit módosítani lehetne!"_s))
        return;
    m_logic.codeOrder();
    // Cleared first, so that a true value afterwards can only come from this run of the form.
    state().patvalt = false;
    cegkarb::run(false, true, this);
    // The register was reopened under this list, so `m_logic` and the model must not be used for a
    // refresh; closing makes run() build a new list.
    if (state().patvalt) {
        reject();
        return;
    }
    refreshGrid();
    m_grid->setFocus();
}

void gyceg::remove()
{
    if (refuseEmpty(u"Nincs ügyfél, amit törölni lehetne!"_s))
        return;
    torles::run(this);
    refreshGrid();
    m_grid->setFocus();
}

void gyceg::addNew()
{
    m_logic.codeOrder();
    state().patvalt = false;
    cegkarb::run(true, true, this);
    if (state().patvalt) {
        reject();
        return;
    }
    refreshGrid();
    // If the form was left without adding anyone to an empty register, the grid has no row to
    // stand on and does not get the focus.
    if (!m_logic.ceg().eof())
        m_grid->setFocus();
}

void gyceg::renumber()
{
    if (refuseEmpty(u"Nincs ügyfél, amit átsorszámozhatna!"_s))
        return;
    atsor::run(this);
    // Code order is restored before the reload, so the rows are read in that order.
    m_logic.codeOrder();
    refreshGrid();
    m_grid->setFocus();
}

void gyceg::choose()
{
    if (refuseEmpty(u"Nincs ügyfél, amit kiválaszthatna!"_s))
        return;
    m_answer = 13;
    accept();
}

void gyceg::leave()
{
    m_answer = 27;
    reject();
}

// The commands common to the grid and the buttons. True means that the key was used up, so the
// caller must not pass it on.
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
    if (watched == m_search && event->type() == QEvent::FocusIn) {
        // Entering the search line starts an empty search, except when a letter typed in the grid
        // has just been put there. The flag serves for one entry only.
        if (!m_keepSearch)
            m_search->clear();
        m_keepSearch = false;
        m_model.setHighlight(m_logic.ceg().recno(), true);
    } else if (watched == m_search && event->type() == QEvent::FocusOut) {
        m_model.setHighlight(m_logic.ceg().recno(), false);
    }
    if (event->type() != QEvent::KeyPress)
        return kep1::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Ctrl and Alt combinations are not commands, which leaves Alt plus a letter to the buttons'
    // own mnemonics.
    const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));

    if (watched == m_search) {
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
            // The arrows move the register by one row without leaving the search line, whose text
            // becomes the name of that row.
            m_logic.step(key->key() == Qt::Key_Up ? -1 : 1);
            m_search->setText(m_logic.currentName().toUpper());
            afterSearch();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            choose();
            return true;
        case Qt::Key_Escape:
            leave();
            return true;
        default:
            break;
        }
        // Characters, Delete and Backspace edit the text as usual; textEdited searches.
        return kep1::eventFilter(watched, event);
    }

    if (watched == m_grid) {
        const int k = key->key();
        // Commands come before searching, so M, T, F and A typed in the grid never start a search,
        // while K does. Names with those initials are searched from the search line.
        if (plain && command(k))
            return true;
        if (k == Qt::Key_Tab || k == Qt::Key_Backtab) {
            m_search->setFocus(Qt::TabFocusReason);
            m_search->setCursorPosition(0);
            return true;
        }
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            choose();
            return true;
        }
        const QString t = key->text();
        // Keys without printable text, such as the arrows, stay with the grid, and so do "0" and
        // ".".
        const bool movement = t.isEmpty() || !t.at(0).isPrint() || t == u"0" || t == u".";
        if (!plain || movement)
            return kep1::eventFilter(watched, event);
        // The flag must be set before setFocus, whose focus event would otherwise clear the letter
        // just entered. The search is called directly because setText does not emit textEdited.
        m_keepSearch = true;
        m_search->setText(t.toUpper());
        m_search->setFocus(Qt::OtherFocusReason);
        m_logic.search(m_search->text());
        afterSearch();
        return true;
    }

    // The buttons know the grid's command keys.
    if (plain && command(key->key()))
        return true;
    return kep1::eventFilter(watched, event);
}

/*
 * Builds and runs the dialog that edits which ledger accounts feed one cell. The grid shows the
 * rows of `athoz` filtered to the cell's code; adding goes through the ledger functions on the
 * database, while deleting goes through the grid's model or its work area, and the total is read
 * again after each change. Taking over or switching off also closes the dialog. run() has to
 * create the rule before the dialog is constructed, because the constructor already reads its
 * state and total.
 */
#include "ledger/accounts/atfoksz.h"

#include "ledger/amount.h"
#include "ledger/accounts/atfokszcore.h"
#include "ledger/accounts/gyfoksz.h"
#include "ledger/rules.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/controls.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/tablegrid.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;
using tbl::OpenMode;

namespace {

/// The side of an account: "T" or "K", entered in upper case.
class SideBox : public InputBox
{
public:
    // The validator lets any single character in, so a wrong letter can be typed and is answered
    // with a message in acceptLeave(). textEdited fires for typing but not for setText(), so the
    // upper-casing does not call itself again.
    explicit SideBox(QWidget* parent) : InputBox(parent)
    {
        setMaxLength(1);
        setValidator(new QRegularExpressionValidator(QRegularExpression(u".?"_s), this));
        connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
            if (t != t.toUpper())
                setText(t.toUpper());
        });
    }

protected:
    // An empty box is refused just like a wrong letter. add() runs the same check through
    // checkLeave() before it uses the side.
    bool acceptLeave() override
    {
        const QString v = text().trimmed().toUpper();
        if (v == u"T" || v == u"K")
            return true;
        badDataMessage(u"Rossz adat!  Tartozik - T ; Követel - K"_s);
        return false;
    }
};

/// An account number: digits only, eight at most (numbers are never cut).
InputBox* accountBox(QWidget* parent, const QString& name)
{
    auto* box = new InputBox(parent);
    box->setObjectName(name);
    box->setMaxLength(8);
    // The pattern also accepts an empty text; add() reports that case through the EmptyField
    // outcome.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), box));
    box->setMaximumWidth(100);
    return box;
}

} // namespace

atfoksz::atfoksz(std::shared_ptr<tbl::Database> db, const QString& code, const QString& mode,
                 QWidget* parent)
    : kep1(runZoom(), parent), m_db(std::move(db)), m_code(code.trimmed())
{
    setObjectName(u"atfoksz"_s);
    setWindowTitle(u"Adatátvétel főkönyvi számlákról"_s);

    for (const ledger::Account& a : ledger::readAccounts(*m_db))
        if (!m_names.contains(a.fokszam))
            m_names.insert(a.fokszam, a.foknev);

    tbl::WorkArea& athoz = m_session.use(m_db, u"athoz"_s, {}, OpenMode::Shared);
    athoz.setOrder(u"atkod"_s);
    const QString code6 = m_code;
    // The filter holds its own copy of the code and compares it with the field text, which is why
    // m_code was trimmed beforehand. goTop() follows so that the area starts on a row that passes
    // the filter.
    athoz.setFilter([code6](const tbl::WorkArea& h) { return h.text(u"atkod"_s) == code6; });
    athoz.goTop();

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(ledger::headingOf(mode), this);
    heading->setObjectName(u"fejlec"_s);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);

    const auto names = m_names;
    std::vector<GridColumn> columns{
        GridColumn::ofField(u"sszam"_s, u"Fökönyvi szszám"_s, 100),
        GridColumn::computed(
            u"Név"_s,
            [names](const GridRow& r) {
                // The name is looked up by `mekod`, although the column beside it shows `sszam`. A
                // number missing from the hash gives an empty name.
                return tbl::Value(names.value(r.text(u"mekod"_s).trimmed()));
            },
            260),
        GridColumn::ofField(u"tk"_s, u"T / K"_s, 50),
        GridColumn::ofField(u"ossz"_s, u"Összeg"_s, 120),
    };
    // Index 2 is the T / K column; it has to follow when the columns are reordered.
    columns[2].alignment = Qt::AlignCenter;
    m_model = new TableGridModel(athoz, std::move(columns), this);
    m_list = new TableGrid(this);
    m_list->setObjectName(u"lista"_s);
    m_list->setGridModel(m_model);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(m_list, 1);

    layout->addWidget(new vorlib::slabel(u"Adja meg a megfelelő főkönyvi számokat:"_s, this));
    auto* entry = new QHBoxLayout;
    entry->addWidget(new vorlib::slabel(u"T/K"_s, this));
    m_side = new SideBox(this);
    m_side->setObjectName(u"tk"_s);
    m_side->setMaximumWidth(30);
    m_side->setValue(u"T"_s);
    entry->addWidget(m_side);
    entry->addWidget(new vorlib::slabel(u"Fk számlától"_s, this));
    m_from = accountBox(this, u"tol"_s);
    entry->addWidget(m_from);
    entry->addWidget(new vorlib::slabel(u"Fk számláig"_s, this));
    m_to = accountBox(this, u"ig"_s);
    entry->addWidget(m_to);
    m_hint = new QLabel(u"F1    -  Főkönyvi szám keresése"_s, this);
    m_hint->setObjectName(u"sugo"_s);
    m_hint->hide();
    entry->addWidget(m_hint);
    entry->addStretch();
    layout->addLayout(entry);
    // One account needs one entry: the to-account starts as the from-account.
    connect(m_from, &InputBox::validated, this, [this] { m_to->setText(m_from->text()); });
    // A filter sees the keys before the box does, so eventFilter() can turn them into commands.
    for (QWidget* w : {static_cast<QWidget*>(m_side), static_cast<QWidget*>(m_from),
                       static_cast<QWidget*>(m_to)})
        w->installEventFilter(this);

    const auto button = [this](const QString& name, const QString& caption, auto slot) {
        auto* b = new FocusButton(caption, this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    auto* rows = new QHBoxLayout;
    m_add = button(u"felvesz"_s, u"Felvesz"_s, &atfoksz::add);
    rows->addWidget(m_add);
    rows->addWidget(button(u"sortorol"_s, u"Aktuális sor törlése"_s, &atfoksz::removeCurrent));
    rows->addWidget(button(u"mindtorol"_s, u"Összes sor törlése"_s, &atfoksz::removeAll));
    rows->addStretch();
    rows->addWidget(new vorlib::slabel(u"Összesen:"_s, this));
    m_total = new QLabel(this);
    m_total->setObjectName(u"osszesen"_s);
    m_total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_total->setMinimumWidth(120);
    rows->addWidget(m_total);
    layout->addLayout(rows);

    layout->addWidget(new vorlib::slabel(
        u"Főkönyvi számlák egyenlegének változásakor frissítse az átvett adatot?"_s, this));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(
        button(u"atvesz"_s, u"&A - Értéket és kiszámolás módot  ÁTVESZ"_s, &atfoksz::takeOver));
    m_off = button(u"kikapcs"_s, u"Automatikus adatátvétel törlése"_s, &atfoksz::switchOff);
    bottom->addWidget(m_off);
    bottom->addStretch();
    bottom->addWidget(button(u"kilep"_s, u"Kilépés"_s, &QDialog::reject));
    layout->addLayout(bottom);

    // Reading the state once is enough: the two buttons that change it both close the dialog.
    m_off->setEnabled(ledger::ruleState(m_db, m_code).ath);
    showTotal();
    m_side->setFocus();
    resize(720, 460);
}

atfoksz::~atfoksz()
{
    // Both are children of the dialog and would otherwise be deleted by the base class, after
    // m_session is gone. The model works on an area of that session, so it must go first, and the
    // view goes before the model it displays.
    delete m_list;
    delete m_model;
}

bool atfoksz::run(const std::shared_ptr<tbl::Database>& db, const QString& code, bool modeFlag,
                  const QString& mode, QWidget* parent)
{
    // This check stands before ensureRule() so that a refusal leaves no new rule behind.
    if (!ledger::hasAccounts(db)) {
        uzen2(u"Nincsenek főkönyvi számok megadva!"_s,
              u"Az \"Előkészítés / Főkönyvi számlák\" menüpontban tud felvenni."_s);
        return false;
    }
    const QString te = modeFlag ? mode.trimmed() : u"E"_s;
    ledger::ensureRule(db, code, te);
    atfoksz dialog(db, code, te, parent);
    // The result of exec() is dropped: true means that the dialog was shown, not that anything was
    // taken over.
    dialog.exec();
    return true;
}

void atfoksz::showTotal()
{
    // The sum comes from the database and not from the grid, so a change must be written before
    // this is called.
    m_total->setText(groupedAmount(ledger::ruleTotal(m_db, m_code), 0));
}

void atfoksz::add()
{
    if (!m_side->checkLeave())
        return;
    // The accounts are read afresh for each entry, and selectAccounts() decides between a missing
    // number, no match and a usable selection. In the first two cases nothing is written and the
    // typed numbers stay for correction.
    const ledger::Selection s =
        ledger::selectAccounts(ledger::readAccounts(*m_db), m_from->text(), m_to->text());
    switch (s.outcome) {
    case ledger::Selection::Outcome::EmptyField:
        uzen2({}, u"Adja meg a főkönyvi számot!"_s);
        (s.emptyFrom ? m_from : m_to)->setFocus();
        return;
    case ledger::Selection::Outcome::NotFound:
        uzen2({}, u"Ilyen főkönyvi szám nincs!"_s);
        return;
    case ledger::Selection::Outcome::Accounts:
        break;
    }
    ledger::addAccounts(m_db, m_code, m_side->text().trimmed().toUpper(), s.accounts);
    // The rows were added through the database, past the model, so the grid shows them only after
    // a reload.
    m_model->reload();
    showTotal();
    m_from->clear();
    m_to->clear();
    m_side->setFocus();
}

void atfoksz::removeCurrent()
{
    const int row = m_list->currentIndex().row();
    if (m_model->rowCount() == 0) {
        uzen2(u"Álljon rá a táblázatban a törlendő sorra!"_s, {});
        return;
    }
    // Deleting through the model updates the grid as well, so no reload is needed here, unlike in
    // removeAll().
    m_model->removeRows(std::max(0, row), 1);
    showTotal();
}

void atfoksz::removeAll()
{
    m_model->area().deleteAll();
    m_model->reload();
    showTotal();
    m_side->setFocus();
}

void atfoksz::takeOver()
{
    ledger::takeOver(m_db, m_code);
    accept();
}

void atfoksz::switchOff()
{
    ledger::switchOff(m_db, m_code);
    accept();
}

void atfoksz::pick(InputBox* field)
{
    tbl::WorkArea& foksz = m_session.useIfNeeded(m_db, u"foksz"_s, {}, OpenMode::Shared);
    // Any result other than 13 leaves both boxes as they were. After 13, the chosen account is the
    // row on which the search left `foksz`.
    if (gyfoksz::run(foksz, field->text(), this) != 13)
        return;
    const QString chosen = foksz.text(u"fokszam"_s).trimmed();
    // Picking for the from-box fills both boxes and moves on to the to-box, where a range can
    // still be set. Picking for the to-box leaves the from-box alone and moves to the add button.
    if (field == m_from) {
        m_from->setText(chosen);
        m_to->setText(chosen);
        m_to->setFocus();
    } else {
        m_to->setText(chosen);
        m_add->setFocus();
    }
}

bool atfoksz::eventFilter(QObject* watched, QEvent* event)
{
    const bool account = watched == m_from || watched == m_to;
    if (account && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        m_hint->setVisible(event->type() == QEvent::FocusIn);
    if (event->type() == QEvent::KeyPress && (account || watched == m_side)) {
        auto* key = static_cast<QKeyEvent*>(event);
        // A plain A, with or without Shift, takes over from any of the three boxes; none of them
        // needs that letter, as they hold digits or T and K. Ctrl+A and Alt+A pass through, which
        // keeps select-all and the button's mnemonic working. Returning true stops the key from
        // reaching the box.
        if (key->key() == Qt::Key_A &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            takeOver();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        if (key->key() == Qt::Key_F1 && account) {
            pick(static_cast<InputBox*>(watched));
            return true;
        }
    }
    return kep1::eventFilter(watched, event);
}

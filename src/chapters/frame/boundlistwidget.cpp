/*
 * Presents the rows of a table as an editable grid with totals, hints and delete buttons, in two
 * modes: plain lists work on the work area alone, ledger-bound ones go through the ledger
 * functions and need a screen. A page calls entered() to ensure a first row and load the grid, and
 * left() to drop blank rows. In between, a committed cell runs through edited(), which applies the
 * derive step, recounts the totals and emits rowEdited. ListRows and ListTexts decide at
 * construction which parts exist, so several member pointers can stay null.
 */
#include "chapters/frame/boundlistwidget.h"

#include "chapters/frame/boundrows.h"
#include "chapters/frame/chapterscreen.h"
#include "chapters/frame/listrows.h"
#include "chapters/frame/pagelist.h"
#include "ledger/ledgercell.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/tablegrid.h"
#include "platform/table/error.h"
#include "platform/table/workarea.h"
#include "shell/routines.h"
#include "shell/uzen.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;
using tbl::Decimal;
using tbl::WorkArea;

namespace chapters {

// A row counts as blank by the fields in `blank`; if that is empty and no blankWhen is set, the
// widget takes its first column instead.
ListRows ListRows::plain(const QString& table, QStringList blank)
{
    ListRows r;
    r.list.table = table;
    r.blank = std::move(blank);
    return r;
}

// Sets the flag by which the widget later chooses the ledger functions for adding, deleting and
// closing rows.
ListRows ListRows::bound(ledger::BoundList list)
{
    ListRows r;
    r.list = std::move(list);
    r.ledgerBound = true;
    return r;
}

// A positive `digits` is what makes the widget number new rows; the blank test stays that of a
// plain list.
ListRows ListRows::numbered(const QString& table, const QString& field, int digits,
                            QStringList blank)
{
    ListRows r = plain(table, std::move(blank));
    r.numberField = field;
    r.digits = digits;
    return r;
}

// A movement schedule is identified by its prefix, any other list by its table. The result goes
// into the object names of the widget's parts, so changing it breaks lookups by name.
QString ListRows::id() const
{
    return ledgerBound && list.movement ? list.prefix : list.table;
}

namespace {

/// A read-only total under a column.
AmountBox* readOnlyTotal(QWidget* parent, int digits)
{
    auto* box = new AmountBox(digits, 0, parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    // The sum of a column can fall below zero, so the box has to accept that.
    box->setNegativesAllowed(true);
    return box;
}

/// A button under the list; unless `tab`, one that Tab passes by.
FocusButton* listButton(QWidget* parent, const QString& caption, const QString& name, bool tab)
{
    auto* b = new FocusButton(caption, parent);
    b->setObjectName(name);
    b->setFocusPolicy(tab ? Qt::StrongFocus : Qt::ClickFocus);
    return b;
}

} // namespace

// The table name is read from `rows` in the same call that passes std::move(rows). This works in
// any order of evaluation because the private constructor takes an rvalue reference and does the
// actual move later, in its initialiser list.
BoundListWidget::BoundListWidget(ChapterScreen& screen, ListRows rows,
                                 std::vector<GridColumn> columns, std::vector<ListTotal> totals,
                                 ListTexts texts, QWidget* parent)
    : BoundListWidget(&screen, screen.logic().area(rows.list.table), std::move(rows),
                      std::move(columns), std::move(totals), std::move(texts), parent)
{
}

// Leaves m_screen null, which restricts this form to lists that are not ledger-bound.
BoundListWidget::BoundListWidget(tbl::WorkArea& listArea, ListRows rows,
                                 std::vector<GridColumn> columns, std::vector<ListTotal> totals,
                                 ListTexts texts, QWidget* parent)
    : BoundListWidget(nullptr, listArea, std::move(rows), std::move(columns), std::move(totals),
                      std::move(texts), parent)
{
}

BoundListWidget::BoundListWidget(ChapterScreen* screen, tbl::WorkArea& listArea, ListRows&& rows,
                                 std::vector<GridColumn> columns, std::vector<ListTotal> totals,
                                 ListTexts texts, QWidget* parent)
    : QWidget(parent), m_screen(screen), m_area(listArea), m_rows(std::move(rows)),
      m_texts(std::move(texts)), m_totalled(std::move(totals))
{
    Q_ASSERT(m_screen || !m_rows.ledgerBound); // ledger cells and rules need the screen's logic
    // A list that names no blank test: a row is blank by its first column.
    if (!m_rows.ledgerBound && m_rows.blank.isEmpty() && !m_rows.blankWhen && !columns.empty())
        m_rows.blank = QStringList{columns.front().field};
    const QString id = m_rows.id();
    setObjectName(u"lista_"_s + id);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    if (m_texts.captionLine) {
        m_caption = new QLabel(this);
        m_caption->setObjectName(u"felirat_"_s + id);
        column->addWidget(m_caption);
    }
    // Moves `columns` away, so the default blank test above has to read the first column before
    // this line.
    m_list = new PageList(area(), std::move(columns), this);
    m_list->setObjectName(u"grid_"_s + id);
    m_list->setEnterAppends(m_texts.enterAppends && !m_texts.fixedRows);
    m_list->setLabelled(m_texts.labelledRows);
    if (m_texts.fixedRows)
        m_list->setAppendColumns({-1});
    // The key fields of a plain list are the fields of its blank test; a ledger-bound list is
    // keyed by its name field.
    if (m_rows.ledgerBound)
        m_list->setKeyField(m_rows.list.nameField);
    else
        m_list->setKeyFields(m_rows.blank);
    column->addWidget(m_list, 1);
    TableGrid* g = m_list->grid();

    // New rows: the next key or running number; past the last one the row is refused.
    if (m_rows.ledgerBound) {
        keyNewRows(m_list, m_rows.list);
    } else if (m_rows.digits > 0) {
        // The existing policy is fetched, given a new newRow and set back, so its other settings
        // survive.
        GridRowPolicy policy = m_list->model()->rowPolicy();
        policy.newRow = [this] {
            const std::optional<QString> number =
                nextNumber(area().database(), m_rows.list.table, m_rows.numberField, m_rows.digits);
            // The error carries the kListFull text, and the refusal handler below recognises a
            // full list by comparing with that same text. Change both together.
            if (!number)
                throw tbl::Error(tbl::Error::Kind::Invalid, QString::fromUtf8(ledger::kListFull));
            return tbl::Fields{{m_rows.numberField, *number}};
        };
        m_list->model()->setRowPolicy(policy);
    }
    // A full list is reported with uzen2; another refusal goes to badDataBox with its lines
    // joined, unless refusalsAsNotice sends it to uzen2 as well. The detail is then the refusal's
    // second line, or for a full list the ledger's own detail when the list is ledger-bound and
    // nothing otherwise.
    g->setRefusalHandler([this, g](const QStringList& lines) {
        const bool full = lines.value(0) == QString::fromUtf8(ledger::kListFull);
        if (!full && !m_texts.refusalsAsNotice) {
            badDataBox(g, lines.join(u' '));
            return;
        }
        const QString detail = !full                ? lines.value(1)
                               : m_rows.ledgerBound ? QString::fromUtf8(ledger::kListFullDetail)
                                                    : QString();
        uzen2(lines.value(0), detail);
    });

    if (m_rows.ledgerBound) {
        // Created only for ledger-bound lists; elsewhere m_cells stays null and has to be tested
        // before use.
        m_cells = new ledger::LedgerCells(g, database(), u"tkod"_s, this);
        for (const ledger::BoundColumn& c : m_rows.list.columns)
            m_cells->bind(c.field, c.suffix, c.te);
        m_list->model()->setRowStyle(m_cells->styled());
        // A value taken over does not come as a commit from the grid, so it is led into edited()
        // separately to refresh the totals.
        connect(m_cells, &ledger::LedgerCells::takenOver, this, &BoundListWidget::edited);
        // A movement schedule's closing follows its opening, increase, decrease and
        // reclassification.
        if (m_rows.list.movement)
            derive({u"bnyit"_s, u"bnov"_s, u"bcsok"_s, u"bat"_s},
                   [](WorkArea& row) { ledger::setClosing(row); });
        // The filter catches F1 in the first column; see eventFilter().
        if (m_texts.nameTakeOver)
            g->installEventFilter(this);
    }
    // Whatever committed the cell (a move, Enter, a page turn, a closing, a click elsewhere).
    connect(m_list, &PageList::committed, this, &BoundListWidget::edited);
    // A list the user types into deletes its current row with the key as with "Töröl".
    for (int c = 0; c < m_list->model()->columnCount() && !m_texts.fixedRows; ++c)
        if (m_list->model()->column(c).editable) {
            m_list->setRowsRemovable([this] { removeCurrent(); });
            break;
        }

    for (const QString& note : m_texts.notes)
        column->addWidget(chapters::caption(this, note));
    QHBoxLayout* totalsLine = nullptr;
    if (!m_totalled.empty()) {
        totalsLine = new QHBoxLayout;
        m_totalCaption = new QLabel(m_texts.totalCaption, this);
        totalsLine->addWidget(m_totalCaption, 1, Qt::AlignRight);
        for (const ListTotal& t : m_totalled) {
            AmountBox* box = readOnlyTotal(this, m_texts.totalWidth);
            // A total without a name of its own is named from the list and field: id "abc" and
            // field "x" give "total_abc_x".
            box->setObjectName(t.name.isEmpty() ? u"total_%1_%2"_s.arg(id, t.field) : t.name);
            totalsLine->addWidget(box);
            m_totalBoxes.push_back(box);
        }
        // Gives each total a default value at once, so total() can index m_totals before the first
        // recount.
        m_totals.resize(m_totalled.size());
    }
    QHBoxLayout* hints = nullptr;
    const bool nameHinted = m_texts.nameTakeOver && !m_texts.nameHint.isEmpty();
    if (m_rows.ledgerBound && (nameHinted || !m_texts.amountHint.isEmpty())) {
        hints = new QHBoxLayout;
        if (nameHinted) {
            m_nameHint = takeOverHint(this, u"atfok1_"_s + id, m_texts.nameHint);
            hints->addWidget(m_nameHint);
            // Two signals are needed: moving between cells changes the current index without
            // moving the focus out of the grid, and leaving the grid changes the focus while the
            // index stays.
            connect(g->selectionModel(), &QItemSelectionModel::currentChanged, this,
                    &BoundListWidget::showNameHint);
            connect(qApp, &QApplication::focusChanged, this, &BoundListWidget::showNameHint);
        }
        if (!m_texts.amountHint.isEmpty()) {
            QWidget* amountHint = takeOverHint(this, u"atfok2_"_s + id, m_texts.amountHint);
            hints->addWidget(amountHint);
            m_cells->setHint(amountHint);
        }
        hints->addStretch();
    }
    QHBoxLayout* buttons = nullptr;
    if (!m_texts.removeButton.isEmpty() || m_texts.clearButton) {
        // Beside the totals the buttons stand first on their line; else on a line of their own.
        const bool beside = m_texts.buttonsBesideTotals && totalsLine;
        QHBoxLayout* line = beside ? totalsLine : new QHBoxLayout;
        // Counts the inserted buttons, so that on a shared line they stand before the caption and
        // boxes already there, in the order remove, clear.
        int at = 0;
        if (!m_texts.removeButton.isEmpty()) {
            m_removeButton =
                listButton(this, m_texts.removeButton,
                           m_texts.removeName.isEmpty() ? u"torol_"_s + id : m_texts.removeName,
                           m_texts.buttonsTakeTab);
            m_removeButton->setToolTip(u"Aktuális sor törlése"_s);
            connect(m_removeButton, &QPushButton::clicked, this, &BoundListWidget::removeCurrent);
            line->insertWidget(at++, m_removeButton);
        }
        if (m_texts.clearButton) {
            FocusButton* clear =
                listButton(this, u"Összes sor törlése"_s, u"torol_"_s + id, m_texts.buttonsTakeTab);
            connect(clear, &QPushButton::clicked, this, &BoundListWidget::clearAll);
            line->insertWidget(at++, clear);
        }
        // On the totals' line the buttons are already placed, so `buttons` stays null and place()
        // does not add a line for them.
        if (!beside) {
            line->addStretch();
            buttons = line;
        }
    }

    // Under the grid: the totals, the new-row hint, the F1 hints, the buttons; the hints or
    // the buttons right under the grid where the list has always had them there.
    const auto place = [column](QHBoxLayout* line) {
        if (line)
            column->addLayout(line);
    };
    // Hints and buttons are each tested twice with opposite conditions, here and after the totals,
    // so each line is added exactly once.
    if (m_texts.hintsAboveTotals)
        place(hints);
    if (m_texts.buttonsAboveTotals)
        place(buttons);
    place(totalsLine);
    if (m_texts.newRowHint)
        column->addWidget(new QLabel(QString::fromUtf16(kNewRowHint), this));
    if (!m_texts.hintsAboveTotals)
        place(hints);
    if (!m_texts.buttonsAboveTotals)
        place(buttons);
}

BoundListWidget::~BoundListWidget()
{
    // Its buttons go after it: a focused one moves the focus as it goes, and the name hint
    // must not follow that change.
    disconnect(qApp, nullptr, this, nullptr);
}

// Dereferences m_screen, so it may be called only for a list built with a screen. The uses in this
// class are all on ledger-bound paths.
std::shared_ptr<tbl::Database> BoundListWidget::database() const
{
    return m_screen->logic().database();
}

TableGrid* BoundListWidget::grid() const
{
    return m_list->grid();
}

TableGridModel* BoundListWidget::model() const
{
    return m_list->model();
}

WorkArea& BoundListWidget::area() const
{
    return m_area;
}

// Returns the value of the last recount for the first total on that field, or a default Decimal
// when the field is not totalled.
Decimal BoundListWidget::total(const QString& field) const
{
    for (size_t i = 0; i < m_totalled.size(); ++i)
        if (m_totalled[i].field == field)
            return m_totals[i];
    return {};
}

AmountBox* BoundListWidget::totalBox(const QString& field) const
{
    for (size_t i = 0; i < m_totalled.size(); ++i)
        if (m_totalled[i].field == field)
            return m_totalBoxes[i];
    return nullptr;
}

AmountBox* BoundListWidget::totalBox() const
{
    return m_totalBoxes.empty() ? nullptr : m_totalBoxes.front();
}

// Finds the grid column of the first total; -1 means there are no totals or that the field has no
// column.
int BoundListWidget::totalColumn() const
{
    if (m_totalled.empty())
        return -1;
    for (int c = 0; c < m_list->model()->columnCount(); ++c)
        if (m_list->model()->column(c).field == m_totalled.front().field)
            return c;
    return -1;
}

// Both parts are optional: without a caption line or a totalled column the matching text is
// ignored.
void BoundListWidget::setCaptions(const QString& caption, const QString& amountHeader)
{
    if (m_caption)
        m_caption->setText(caption);
    if (const int c = totalColumn(); c >= 0)
        m_list->model()->setCaption(c, amountHeader);
}

QString BoundListWidget::amountHeader() const
{
    const int c = totalColumn();
    return c < 0 ? QString() : m_list->model()->headerData(c, Qt::Horizontal).toString();
}

void BoundListWidget::setTotalsShown(bool on)
{
    if (m_totalCaption)
        m_totalCaption->setVisible(on);
    for (AmountBox* box : m_totalBoxes)
        box->setVisible(on);
}

// A second call adds to the first instead of replacing it. The field lists merge and both steps
// run for an edit in any of them, so on a movement schedule a page step on field "x" also
// recomputes the closing first and can rely on it.
void BoundListWidget::derive(QStringList fields, std::function<void(WorkArea& row)> step)
{
    if (m_derive) {
        // A movement schedule's closing first, then the page's own step.
        m_derived += fields;
        // The old step is moved into the new closure before m_derive is overwritten, which keeps
        // it alive inside the chain.
        m_derive = [first = std::move(m_derive), second = std::move(step)](WorkArea& row) {
            first(row);
            second(row);
        };
        return;
    }
    m_derived = std::move(fields);
    m_derive = std::move(step);
}

void BoundListWidget::edited(int row, int column)
{
    const qint64 recno = m_list->model()->recnoAt(row);
    // Record number 0 and a column out of range skip the derive step; the bounds are tested before
    // column() is called with the index.
    if (recno && m_derive && column >= 0 && column < m_list->model()->columnCount() &&
        m_derived.contains(m_list->model()->column(column).field)) {
        nyithiba([&] {
            WorkArea& a = area();
            // The step works on the area's current record, so the area is first moved to the
            // record behind the grid row.
            a.goTo(recno);
            m_derive(a);
        });
        // The step changed the table behind the grid's back, so the row is read again to show the
        // derived values.
        m_list->model()->refreshRow(row);
    }
    // Runs even when no derived field was touched, since the edited cell may itself be totalled.
    // The signal follows last, so listeners find the new totals.
    recount();
    emit rowEdited(row, column);
}

// Sums the totalled fields over the stored rows, not over what the grid shows, then fills the
// boxes and emits totalled().
void BoundListWidget::recount()
{
    QStringList fields;
    for (const ListTotal& t : m_totalled)
        fields << t.field;
    // A list without totals still emits the signal, so a page can hang its own calculation on it.
    if (fields.isEmpty()) {
        emit totalled();
        return;
    }
    nyithiba([&] {
        tbl::Database& db = area().database();
        // When no total skips blank rows, the plain sums will do and the row-by-row pass is not
        // needed.
        if (std::none_of(m_totalled.begin(), m_totalled.end(),
                         [](const ListTotal& t) { return t.skipsBlankRows; })) {
            m_totals = ledger::listTotals(db, m_rows.list, fields);
            return;
        }
        // One read of the rows, the blank test's fields after the totalled ones: a total that
        // skips blank rows adds the named ones alone.
        const QStringList named =
            m_rows.ledgerBound ? QStringList{m_rows.list.nameField} : m_rows.blank;
        std::vector<Decimal> sums(m_totalled.size());
        for (const auto& r : ledger::listRows(db, m_rows.list, fields + named)) {
            // The fields of a row come first and the blank-test fields after them, hence the
            // offset. The empty test matters because all_of is true for an empty range: without it
            // a list that has just a blankWhen would count each row as blank.
            const bool blank =
                !named.isEmpty() &&
                std::all_of(r.begin() + fields.size(), r.end(),
                            [](const tbl::Value& v) { return v.toString().trimmed().isEmpty(); });
            // With rows ("A", 5) and ("", 3), a total that skips blank rows gives 5 and another
            // total in the same list gives 8.
            for (size_t i = 0; i < sums.size(); ++i)
                if (!blank || !m_totalled[i].skipsBlankRows)
                    sums[i] += r[i].toDecimal();
        }
        m_totals = std::move(sums);
    });
    // m_totalBoxes, m_totalled and m_totals run in parallel, so one index serves all three. A
    // total with a format function shows its result instead of the plain amount.
    for (size_t i = 0; i < m_totalBoxes.size(); ++i) {
        if (m_totalled[i].format)
            m_totalBoxes[i]->setValue(m_totalled[i].format(m_totals[i]));
        else
            m_totalBoxes[i]->setAmount(m_totals[i]);
    }
    emit totalled();
}

// Sees to it that the list has a row to stand on. A page's m_firstRows takes precedence over both
// standard ways, and it is called only when the table is empty. Lists with fixed rows are left as
// they are.
void BoundListWidget::firstRow()
{
    if (m_texts.fixedRows)
        return;
    nyithiba([&] {
        WorkArea& a = area();
        if (m_rows.ledgerBound && !m_firstRows) {
            ledger::ensureFirstRow(a, m_rows.list);
            return;
        }
        if (!m_firstRows) {
            ensureOneRow(a); // a numbered list's first row has no number
            a.goTop();
            return;
        }
        // goTop() has to come first: only from the top does eof() mean that there are no rows.
        a.goTop();
        if (!a.eof())
            return;
        m_firstRows(a);
        a.goTop();
    });
}

// The first row must exist before the grid is loaded, or the grid would show an empty list.
void BoundListWidget::entered()
{
    firstRow();
    reload();
}

// Removes the blank rows when the page is left, then shows the result. Fixed rows stay even when
// they are blank.
void BoundListWidget::left()
{
    if (m_texts.fixedRows)
        return;
    nyithiba([&] {
        WorkArea& a = area();
        if (!m_rows.ledgerBound) {
            // A predicate, where given, replaces the test by fields.
            if (m_rows.blankWhen)
                a.deleteAll(m_rows.blankWhen);
            else
                removeBlankRows(a, m_rows.blank);
            a.goTop();
        } else if (m_rows.list.movement) {
            // A schedule also loses the rules of rows gone before (the recompute writes
            // them, and a later row of the same key must not inherit them).
            ledger::closeList(database(), a, m_rows.list);
        } else {
            ledger::removeBlankRows(database(), a, m_rows.list, m_rows.blankWhen);
        }
    });
    refresh();
}

// Reloads the grid, then the ledger rules, then the totals, without choosing a current row;
// reload() does that on top.
void BoundListWidget::refresh()
{
    m_list->reload();
    if (m_cells)
        m_cells->reloadRules();
    recount();
}

// `current` is a record number, not a row. Without one, or when rowOf() gives a negative row, the
// grid goes to its first row.
void BoundListWidget::reload(qint64 current)
{
    refresh();
    const int row = current ? m_list->model()->rowOf(current) : 0;
    m_list->grid()->goToRow(std::max(row, 0));
}

// removeCurrentRow() does the work around the deletion and gets the deletion itself as a function.
// If it returns false, rules and totals are left alone.
void BoundListWidget::removeCurrent()
{
    if (!removeCurrentRow(*m_list, [&](WorkArea& a) {
            if (m_rows.ledgerBound) {
                ledger::deleteRow(database(), a, m_rows.list);
                return;
            }
            a.deleteRecord();
            // Runs after the deletion, so that a plain list which has lost its last row gets a new
            // first one. The ledger branch returns before this.
            firstRow();
        }))
        return;
    if (m_cells)
        m_cells->reloadRules();
    recount();
}

// Empties the table and, for a plain list, puts a first row back before the grid is reloaded. The
// focus returns to the grid, as the click had moved it to the button.
void BoundListWidget::clearAll()
{
    nyithiba([&] {
        WorkArea& a = area();
        if (m_rows.ledgerBound) {
            ledger::clearList(database(), a, m_rows.list);
            return;
        }
        a.deleteAll();
        firstRow();
    });
    reload();
    m_list->grid()->setFocus();
}

bool BoundListWidget::eventFilter(QObject* watched, QEvent* event)
{
    TableGrid* g = m_list->grid();
    // F1 is taken only in the first column and while no cell is being edited; returning true keeps
    // the key from the grid. Other events go on to the base class.
    if (watched == g && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 && !g->editing() &&
        g->currentIndex().isValid() && g->currentIndex().column() == 0) {
        takeName(g->currentIndex().row());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Lets the user pick a name for the row and, where a question text is set, asks whether to bind
// it. `bind` stays empty without a question. Nothing on the screen is updated unless a name was
// taken.
void BoundListWidget::takeName(int row)
{
    std::function<bool()> bind;
    if (!m_texts.bindQuestion.isEmpty())
        bind = [this, row] {
            // The name shows before the question is asked.
            m_list->model()->refreshRow(row);
            return m_texts.bindAsTakeOver ? uzen3m(m_texts.bindQuestion)
                                          : uzen3(m_texts.bindQuestion);
        };
    bool named = false;
    nyithiba([&] {
        named = chapters::takeName(*m_screen, *m_list, m_rows.list, row, m_texts.pickerStart, bind);
    });
    if (!named)
        return;
    // The key filter that leads here is installed only on ledger-bound lists, where m_cells is
    // set. The rules come first, since the row's style is then drawn from them.
    m_cells->reloadRules();
    m_list->model()->refreshRow(row);
    m_list->model()->restyleRow(row);
    recount();
    m_list->grid()->goToRow(row);
    m_list->grid()->setCurrentIndex(m_list->model()->index(row, 0));
    // Emitted here because this path does not pass through edited(); the derive step is therefore
    // not run for a taken name.
    emit rowEdited(row, 0);
}

void BoundListWidget::showNameHint()
{
    if (!m_nameHint)
        return;
    TableGrid* g = m_list->grid();
    QWidget* focus = QApplication::focusWidget();
    // With nameHintFollowsFocus the hint needs the focus on the grid or on a widget inside it,
    // such as an open cell editor. Otherwise the current cell alone decides.
    const bool inGrid =
        !m_texts.nameHintFollowsFocus || (focus && (focus == g || g->isAncestorOf(focus)));
    m_nameHint->setVisible(inGrid && g->currentIndex().isValid() &&
                           g->currentIndex().column() == 0);
}

} // namespace chapters

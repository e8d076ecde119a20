#include "statements/statementscreen.h"

#include "database/elavult.h"
#include "platform/forms/buttons.h"
#include "platform/forms/controls.h"
#include "platform/forms/editcommit.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/tablegrid.h"
#include "platform/forms/zoom.h"
#include "shell/hooks.h"
#include "shell/menu.h"
#include "shell/routines.h"
#include "shell/setall.h"
#include "shell/state.h"
#include "shell/uzen.h"
#include "statements/export/keszit_panel.h"
#include "statements/screencore.h"
#include "statements/statementlogic.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace statements {

namespace {

/// The name column as wide as its longest name (in bold, as totals show), so that no row's
/// name is cut, as far as the screen leaves room beside the other columns; never narrower
/// than it was made.
void widenNames(TableGrid* grid, int column)
{
    const QAbstractItemModel* model = grid->model();
    if (column < 0 || !model)
        return;
    QFont bold = grid->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int widest = 0;
    for (int r = 0; r < model->rowCount(); ++r)
        widest =
            std::max(widest, metrics.horizontalAdvance(model->index(r, column).data().toString()));
    QHeaderView* header = grid->horizontalHeader();
    // The cell's own margins either side of its text.
    const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 6;
    int want = widest + margins;
    const QRect screen = availableArea(grid);
    if (!screen.isEmpty()) {
        const int others = header->length() - header->sectionSize(column);
        // The window's frame and margins, the row header and the scroll bar.
        const int room = screen.width() - others - grid->verticalHeader()->width() -
                         grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 80;
        want = std::min(want, room);
    }
    if (want > header->sectionSize(column))
        header->resizeSection(column, want);
}

} // namespace

StatementScreen::StatementScreen(const QString& name, QWidget* parent)
    : kep1(runZoom(), parent), m_lock(std::make_unique<menu::MenuLock>())
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setKeyPreview(true);
    // The statement's rows take the whole height the screen gives the window.
    setFillsScreenHeight(true);
    m_layout = new QVBoxLayout(this);
}

StatementScreen::~StatementScreen()
{
    // The grid reads the work area: it goes before the session closes the tables.
    delete m_grid;
    delete m_model;
}

bool StatementScreen::openTables(const QStringList& statements, tbl::OpenMode mode)
{
    setall();
    const bool ok = nyithiba([&] {
        auto db = m_session.openDatabase(clientDatabasePath(state().pkonyv), tbl::OpenMode::Shared);
        m_session.use(db, u"bemutat"_s, {}, tbl::OpenMode::Shared).goTop();
        for (const QString& t : statements)
            m_session.use(db, t, {}, mode);
        m_session.use(db, u"obradat"_s, {}, tbl::OpenMode::Shared).goTop();
    });
    return ok && cegnyit();
}

std::optional<Kind> StatementScreen::openVersion(const QStringList& statements, tbl::OpenMode mode,
                                                 const QString& field,
                                                 std::optional<Kind> (*kindOf)(const QString&),
                                                 const QString& failed)
{
    if (!openTables(statements, mode))
        return std::nullopt;
    const std::optional<Kind> kind = kindOf(ceg().text(field));
    if (!kind) {
        uzen1(failed);
        return std::nullopt;
    }
    setWindowTitle(windowCaption(*kind, ceg().text(u"vnev"_s)));
    return kind;
}

tbl::WorkArea& StatementScreen::ceg()
{
    return session().area(u"ceg"_s);
}

void StatementScreen::setUp(Kind kind, QBoxLayout* host)
{
    m_kind = kind;
    const StatementDef& def = statementDef(kind);
    tbl::WorkArea& table = m_session.area(def.table);
    // Whatever the screen stores into the statement comes after this mark: the chapters
    // printed from it are rebuilt before the notes print even if it never gets to close.
    nyithiba([&] { markStale(table.database(), {def.table}); });
    table.setOrder(def.codeField);
    table.goTop();
    m_logic = std::make_unique<StatementLogic>(kind, table);

    tbl::WorkArea& bemutat = m_session.area(u"bemutat"_s);
    m_kdat = bemutat.date(u"kdat"_s);
    m_vdat = bemutat.date(u"vdat"_s);
    m_kellen = int(bemutat.number(u"beszell"_s).toInt64());

    auto* dates = new QHBoxLayout;
    // A date box as wide as a date, not as the window.
    const int dateWidth = fontMetrics().horizontalAdvance(u"0000.00.00"_s) + 16;
    dates->addWidget(new vorlib::slabel(u"Nyomtatás dátuma:"_s, this));
    m_nydat = new DateBox(this);
    m_nydat->setFixedWidth(dateWidth);
    m_nydat->setObjectName(u"nydat"_s);
    m_nydat->setFocusPolicy(Qt::ClickFocus); // skipped by Tab
    m_nydat->setDate(state().nydat);
    connect(m_nydat, &InputBox::validated, this, [this] {
        if (m_nydat->date().isValid())
            state().nydat = m_nydat->date();
    });
    dates->addWidget(m_nydat);
    dates->addSpacing(24);
    dates->addWidget(new vorlib::slabel(u"Dátum:"_s, this));
    const auto periodBox = [&](const QString& name) {
        auto* box = new DateBox(this);
        box->setObjectName(name);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setFixedWidth(dateWidth);
        dates->addWidget(box);
        return box;
    };
    m_periodFrom = periodBox(u"kdatkep"_s);
    dates->addWidget(new QLabel(u"-"_s, this));
    m_periodTo = periodBox(u"vdatkep"_s);
    dates->addStretch();
    m_layout->addLayout(dates);
    showPeriod();

    const auto inputRow = [def](const GridRow& r) {
        return def.isInputLevel(r.text(def.levelField));
    };
    const bool blank = blankZero(kind);
    const auto amount = [&](Column c, const QString& caption) {
        GridColumn col = GridColumn::ofField(fieldOf(c), caption, 110).editing();
        col.enabled = inputRow;
        col.format = [blank](const tbl::Value& v, const GridRow&) {
            return shownAmount(v.toDecimal(), blank);
        };
        return col;
    };
    std::vector<GridColumn> columns{GridColumn::ofField(u"szam"_s, {}, 50),
                                    GridColumn::ofField(nameField(kind), nameHeader(kind), 420)};
    if (kind == Kind::Cash)
        columns.push_back(GridColumn::ofField(u"elo"_s, {}, 20));
    columns.push_back(amount(Column::Elozo, u"Előző év"_s));
    if (std::find(def.columns.begin(), def.columns.end(), Column::Mod) != def.columns.end())
        columns.push_back(amount(Column::Mod, u"Módosítás"_s));
    columns.push_back(amount(Column::Targyev, u"Tárgyév"_s));

    // The whole and any full pass run before the grid reads the rows.
    m_logic->opening();

    m_model = new TableGridModel(table, std::move(columns), this);
    m_model->setRowStyle([kind, def](const GridRow& r, int, int role) -> QVariant {
        const RowLook look = rowLook(kind, r.text(def.levelField));
        switch (role) {
        case Qt::ForegroundRole:
            return look.darkRed ? QColor(128, 0, 0) : QColor(Qt::black);
        case Qt::BackgroundRole:
            return look.yellow ? QColor(255, 255, 128) : QColor(Qt::white);
        case Qt::FontRole:
            if (look.bold) {
                QFont f;
                f.setBold(true);
                return f;
            }
            return {};
        default:
            return {};
        }
    });
    m_model->fetchAll();
    m_grid = new TableGrid(this);
    m_grid->setObjectName(def.table);
    m_grid->setGridModel(m_model);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // scrolls vertically only
    widenNames(m_grid, m_model->columnOf(nameField(kind)));
    // Nothing scrolls sideways, so the grid is never narrower than its columns, also when a
    // column widens for its caption later.
    const auto columnsWhole = [grid = m_grid] {
        grid->setMinimumWidth(grid->horizontalHeader()->length() + grid->verticalHeader()->width() +
                              grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                              2 * grid->frameWidth());
    };
    columnsWhole();
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionResized, m_grid, columnsWhole);
    m_grid->setRefusalHandler([](const QStringList& lines) { badDataMessage(lines.join(u' ')); });
    (host ? host : m_layout)->addWidget(m_grid, 1);
    // An amount is recomputed however its cell was committed.
    connect(m_grid, &TableGrid::committed, this, &StatementScreen::amountLeft);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &StatementScreen::showTotalsBelow);

    // The print panel, and beside it the imports one below the other above the exit buttons:
    // side by side they would make the window wider than a 1280-pixel screen at a desktop
    // font; so the statement's columns set its width.
    auto* bottom = new QHBoxLayout;
    m_layout->addLayout(bottom);
    m_bottom = bottom;
    addPrintPanel();
    auto* right = new QVBoxLayout;
    bottom->addLayout(right);
    m_buttons = new QVBoxLayout;
    right->addLayout(m_buttons);
    m_exits = new QHBoxLayout;
    m_exits->addStretch();
    right->addLayout(m_exits);
    const int first = m_model->columnOf(fieldOf(Column::Elozo));
    for (int r = 0; r < m_model->rowCount(); ++r)
        if (m_model->flags(m_model->index(r, first)) & Qt::ItemIsEnabled) {
            m_grid->setCurrentIndex(m_model->index(r, first));
            break;
        }
    m_opened = true;
}

void StatementScreen::showTotalsBelow(const QModelIndex& current)
{
    // The keyboard moves only between the rows typed into: the totals below the current
    // row, down to the next row typed into (the last rows of a statement: to its end), come
    // into view with it, the current row staying in view.
    if (!current.isValid())
        return;
    const int column = current.column();
    int last = current.row();
    while (last + 1 < m_model->rowCount() &&
           !(m_model->flags(m_model->index(last + 1, column)) & Qt::ItemIsEnabled))
        ++last;
    if (last == current.row())
        return;
    m_grid->scrollTo(m_model->index(last, column));
    m_grid->scrollTo(current);
}

void StatementScreen::showPeriod()
{
    m_periodFrom->setDate(m_kdat);
    m_periodTo->setDate(m_vdat);
}

void StatementScreen::addPrintPanel()
{
    m_print = new keszitPanel(printedOf(m_kind), this);
    m_print->setDefaults(ceg().text(u"beszmod"_s));
    m_print->source = [this]() -> std::optional<keszitPanel::Source> {
        tbl::WorkArea& bemutat = m_session.area(u"bemutat"_s);
        keszitPanel::Source s;
        s.table = &m_logic->table();
        s.version = versionLetter(m_kind);
        s.client = pressClient(ceg(), m_session.area(u"obradat"_s), bemutat);
        // The screen's own copies of the period and the audit status; a print writes
        // those that differ into the chapter-1 record.
        s.client.kdat = m_kdat;
        s.client.vdat = m_vdat;
        s.client.beszell = m_kellen;
        s.client.bemutat = &bemutat;
        return s;
    };
    m_bottom->addWidget(m_print);
}

std::optional<Column> StatementScreen::amountColumn(int column) const
{
    const QString field = m_model->column(column).field;
    for (Column c : m_logic->def().columns)
        if (field == fieldOf(c))
            return c;
    return std::nullopt;
}

void StatementScreen::amountLeft(int row, int column)
{
    const std::optional<Column> c = amountColumn(column);
    if (!c || row < 0 || row >= m_model->rowCount())
        return;
    m_model->goToRow(row);
    const StatementDef& def = m_logic->def();
    if (!def.isInputLevel(m_logic->table().text(def.levelField)))
        return;
    m_logic->cellLeft(*c);
    m_model->refresh();
}

bool StatementScreen::previewKey(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape)
        return false;
    leave();
    return true;
}

void StatementScreen::closeEvent(QCloseEvent* event)
{
    // A screen that did not open closes as asked; any other only through its checks.
    if (m_leaving || !m_logic || !m_opened || readyToLeave())
        kep1::closeEvent(event);
    else
        event->ignore();
}

bool StatementScreen::exitCheck()
{
    return m_logic->tablaellenor();
}

FocusButton* screenButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new FocusButton(caption, parent);
    b->setObjectName(name);
    return b;
}

bool StatementScreen::readyToLeave()
{
    if (m_leaving)
        return true;
    // The amount still being typed counts in the check and the closing steps.
    if (!commitEdits(this))
        return false;
    if (m_logic && m_opened && !exitCheck())
        return false;
    m_leaving = true;
    if (m_opened) {
        closing();
        // The chapters printed from the statement get their text again, through the
        // screen's tables (which hold the statement exclusively).
        m_stored.prepend(statementDef(m_kind).table);
        storedInto(m_session, m_stored);
    }
    m_lock->release();
    return true;
}

bool StatementScreen::leave()
{
    if (!readyToLeave())
        return false;
    close();
    return true;
}

} // namespace statements

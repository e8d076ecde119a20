#include "shell/gykozt.h"

#include "platform/forms/zoom.h"
#include "shell/progtables.h"
#include "shell/routines.h"
#include "shell/setall.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QValidator>
#include <algorithm>

using namespace Qt::StringLiterals;
using tbl::OpenMode;

namespace {

// The client/year container's file name (the client database's own constant lives in a
// layer above this one).
constexpr char kClientContainer[] = "dbEbsz.db";
constexpr int kNameWidth = 15;

// The search text is entered in upper case.
class UpperCase : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

bool isNavigationOrEditingKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Insert:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
        return true;
    default:
        return false;
    }
}

} // namespace

// ---------------------------------------------------------------- entry points

QString kozterDatabase(const QString& folder)
{
    const QString program = progtables::databasePath(state().pakonyv);
    QString f = folder;
    if (!f.isEmpty() && !f.endsWith(u'/'))
        f += u'/';
    if (f.isEmpty() || QDir(f) == QDir(state().pakonyv))
        return program;
    const QString client = f + QString::fromLatin1(kClientContainer);
    if (!QFileInfo(client).isFile())
        return program;
    try {
        tbl::DataSession s;
        if (s.openDatabase(client, OpenMode::Shared)->hasTable(u"kozter"_s))
            return client;
    } catch (const tbl::Error&) {
        // A container that cannot be looked at now: the program folder's list serves.
    }
    return program;
}

QString gykozt(const QString& folder, QWidget* parent)
{
    state().billkod = 27;
    gykoztForm form(parent ? parent : state().foablak.data());
    if (!form.open(kozterDatabase(folder)) || form.rowCount() == 0)
        return {};
    form.exec();
    return form.currentName();
}

std::optional<QString> pickStreetType(const QString& folder, QWidget* parent)
{
    const QString name = gykozt(folder, parent);
    if (state().billkod != 13)
        return std::nullopt;
    return name.trimmed();
}

// ---------------------------------------------------------------- gykoztLogic

QString gykoztLogic::sortKey(const QString& name)
{
    // Accented letters sort with their plain ones ("állomás" among the a's), case aside.
    const QString decomposed = name.trimmed().toLower().normalized(QString::NormalizationForm_D);
    QString key;
    key.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            key += c;
    return key;
}

gykoztLogic::gykoztLogic(tbl::WorkArea& kozter)
{
    kozter.setOrder(QString());
    kozter.scan([this](tbl::WorkArea& a) {
        const QString name = a.text(u"kozternev"_s);
        m_rows.push_back({name, sortKey(name)});
        return true;
    });
}

QString gykoztLogic::name(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    return m_rows[size_t(row)].name;
}

void gykoztLogic::setCurrent(int row)
{
    m_current = std::clamp(row, 0, std::max(0, rowCount() - 1));
}

void gykoztLogic::move(int by)
{
    setCurrent(m_current + by);
}

void gykoztLogic::search(const QString& text)
{
    if (!m_tagOrder) {
        m_tagOrder = true;
        // Equal names keep their stored order.
        std::stable_sort(m_rows.begin(), m_rows.end(), [](const Row& a, const Row& b) {
            return a.key != b.key ? a.key < b.key : a.name < b.name;
        });
    }
    const QString key = sortKey(text);
    const auto at = std::lower_bound(m_rows.begin(), m_rows.end(), key,
                                     [](const Row& r, const QString& k) { return r.key < k; });
    setCurrent(at == m_rows.end() ? rowCount() - 1 : int(at - m_rows.begin()));
}

// ---------------------------------------------------------------- gykoztModel

gykoztModel::gykoztModel(gykoztLogic& logic, QObject* parent)
    : QAbstractTableModel(parent), m_logic(logic)
{
}

int gykoztModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_logic.rowCount();
}

int gykoztModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant gykoztModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const bool lit = m_highlight && index.row() == m_logic.current();
    switch (role) {
    case Qt::DisplayRole:
        return m_logic.name(index.row());
    case Qt::BackgroundRole:
        return lit ? QColor(0, 0, 128) : QColor(Qt::white);
    case Qt::ForegroundRole:
        return lit ? QColor(Qt::white) : QColor(Qt::black);
    default:
        return {};
    }
}

QVariant gykoztModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role == Qt::DisplayRole)
            return u"Közterület neve"_s;
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return {};
    }
    if (role == Qt::DisplayRole)
        return section == m_logic.current() ? u"\u25BA"_s : QString();
    return {};
}

void gykoztModel::setHighlight(bool on)
{
    if (on == m_highlight)
        return;
    m_highlight = on;
    const QModelIndex i = index(m_logic.current(), 0);
    emit dataChanged(i, i);
}

void gykoztModel::reordered()
{
    beginResetModel();
    endResetModel();
}

void gykoztModel::moved(int from)
{
    const int to = m_logic.current();
    for (int row : {from, to}) {
        if (row < 0 || row >= rowCount())
            continue;
        emit dataChanged(index(row, 0), index(row, 0));
        emit headerDataChanged(Qt::Vertical, row, row);
    }
}

// ---------------------------------------------------------------- gykoztForm

gykoztForm::gykoztForm(QWidget* parent) : kep1(runZoom(), parent)
{
    setObjectName(u"gykozt"_s);
    setWindowTitle(u"Közterület jellege"_s);
    setModal(true);
    resize(300, 380);

    m_search = new QLineEdit(this);
    m_search->setObjectName(u"kereso"_s);
    m_search->setValidator(new UpperCase(m_search));
    m_search->setMaxLength(kNameWidth);
    m_search->setGeometry(12, 12, 276, 24);
    m_search->installEventFilter(this);

    m_list = new QTableView(this);
    m_list->setObjectName(u"lista"_s);
    m_list->setGeometry(12, 44, 276, 324);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setTabKeyNavigation(false);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->verticalHeader()->setFixedWidth(18);
    m_list->installEventFilter(this);

    connect(m_search, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int from = m_logic ? m_logic->current() : -1;
        const bool first = m_logic && !m_logic->tagOrder();
        if (!m_logic)
            return;
        m_logic->search(text);
        if (first)
            m_model->reordered();
        showCurrent(first ? -1 : from);
    });
    connect(m_list, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        listMoved(index);
        choose();
    });
}

bool gykoztForm::open(const QString& path)
{
    setall();
    bool opened = false;
    nyithiba([&] {
        auto db = m_session.openDatabase(path, OpenMode::Shared);
        // Read only, so other users' pickers need not wait for this one.
        auto& kozter = m_session.use(db, u"kozter"_s, u"kozter"_s, OpenMode::Shared);
        m_logic = std::make_unique<gykoztLogic>(kozter);
        opened = true;
    });
    if (!opened)
        return false;
    m_model = new gykoztModel(*m_logic, this);
    m_list->setModel(m_model);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) { listMoved(index); });
    showCurrent(-1);
    m_search->setFocus();
    return true;
}

QString gykoztForm::currentName() const
{
    if (!m_logic || m_logic->rowCount() == 0)
        return {};
    return m_logic->name(m_logic->current()).leftJustified(kNameWidth, u' ', true);
}

void gykoztForm::showCurrent(int from)
{
    if (!m_logic || m_logic->rowCount() == 0)
        return;
    m_syncing = true;
    const QModelIndex index = m_model->index(m_logic->current(), 0);
    m_list->setCurrentIndex(index);
    m_list->scrollTo(index);
    m_syncing = false;
    if (from >= 0)
        m_model->moved(from);
    else
        emit m_model->headerDataChanged(Qt::Vertical, 0, m_logic->rowCount() - 1);
}

void gykoztForm::listMoved(const QModelIndex& index)
{
    if (m_syncing || !index.isValid() || !m_logic)
        return;
    const int from = m_logic->current();
    m_logic->setCurrent(index.row());
    m_model->moved(from);
    // The row reached stands in the search box (its search starts when the box is typed in).
    m_search->setText(m_logic->name(m_logic->current()).toUpper());
}

void gykoztForm::choose()
{
    state().billkod = 13;
    close();
}

bool gykoztForm::searchKey(QKeyEvent* key)
{
    const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (!plain || !m_logic)
            return false;
        const int from = m_logic->current();
        m_logic->move(key->key() == Qt::Key_Up ? -1 : 1);
        showCurrent(from);
        m_search->setText(m_logic->name(m_logic->current()).toUpper());
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        choose();
        return true;
    case Qt::Key_Escape:
        close();
        return true;
    default:
        return false; // the box edits its text; an edit searches
    }
}

bool gykoztForm::listKey(QKeyEvent* key)
{
    const int k = key->key();
    if (k == Qt::Key_Escape) {
        close();
        return true;
    }
    if (k == Qt::Key_Tab || k == Qt::Key_Backtab) {
        m_search->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (isNavigationOrEditingKey(k) || key->text() == u"0"_s || key->text() == u"."_s)
        return false; // the grid moves as usual
    if (key->text().isEmpty() && k != Qt::Key_Return && k != Qt::Key_Enter)
        return false;
    // Typing in the list starts a new search with that key.
    m_search->clear();
    m_keepOnFocus = true;
    m_search->setFocus(Qt::OtherFocusReason);
    QKeyEvent again(QEvent::KeyPress, k, key->modifiers(), key->text());
    QCoreApplication::sendEvent(m_search, &again);
    return true;
}

bool gykoztForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_search) {
        if (event->type() == QEvent::KeyPress)
            return searchKey(static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::FocusIn) {
            if (!m_keepOnFocus)
                m_search->clear();
            m_keepOnFocus = false;
            if (m_model)
                m_model->setHighlight(true);
        } else if (event->type() == QEvent::FocusOut) {
            if (m_model && m_list->hasFocus())
                m_model->setHighlight(false);
        }
    } else if (watched == m_list) {
        if (event->type() == QEvent::KeyPress)
            return listKey(static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::FocusIn && m_model)
            m_model->setHighlight(false);
    }
    return kep1::eventFilter(watched, event);
}

void gykoztForm::closeEvent(QCloseEvent* event)
{
    kep1::closeEvent(event);
    if (event->isAccepted()) {
        m_list->setModel(nullptr);
        m_session.closeTables();
    }
}

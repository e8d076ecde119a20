/*
 * Finds the database that holds the street-type list, shows the list in a modal picker and hands
 * back the name it stands on. The logic object copies the rows out of the table and owns their
 * order and the current row; the form joins it to the picker through hooks and gives the grid
 * model the same order as record numbers. Whether a row was chosen travels apart from the name, in
 * state().billkod, so a caller has to read that code after the picker returns. The form must be
 * opened before it is run.
 */
#include "shell/gykozt.h"

#include "platform/forms/tablepicker.h"
#include "platform/forms/zoom.h"
#include "shell/core/progtables.h"
#include "shell/routines.h"
#include "shell/setall.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <algorithm>

using namespace Qt::StringLiterals;
using tbl::OpenMode;

namespace {

// The client/year container's file name (the client database's own constant lives in a
// layer above this one).
constexpr char kClientContainer[] = "dbEbsz.db";
// Limits what can be typed in the search box and is also the exact length of the name handed back.
constexpr int kNameWidth = 15;

} // namespace

// ---------------------------------------------------------------- entry points

QString kozterDatabase(const QString& folder)
{
    const QString program = progtables::databasePath(state().pakonyv);
    QString f = folder;
    if (!f.isEmpty() && !f.endsWith(u'/'))
        f += u'/';
    // Comparing as QDir rather than as text lets two spellings of the same path, such as with and
    // without the final slash, count as the program folder.
    if (f.isEmpty() || QDir(f) == QDir(state().pakonyv))
        return program;
    const QString client = f + QString::fromLatin1(kClientContainer);
    if (!QFileInfo(client).isFile())
        return program;
    // The client container may exist without the list, so it is opened briefly just to ask for the
    // table. The session is local to this block and is gone before the picker opens its own.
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
    // Leaving is the preset result: an empty list, a failed open and a plain close all keep 27,
    // and only choose() turns it into 13.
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
    // The name comes back even when the user left the picker, so only the code tells a choice from
    // a cancel.
    if (state().billkod != 13)
        return std::nullopt;
    return name.trimmed();
}

// ---------------------------------------------------------------- gykoztLogic

QString gykoztLogic::sortKey(const QString& name)
{
    // Accented letters sort with their plain ones ("állomás" among the a's), case aside.
    const QString decomposed = name.trimmed().toLower().normalized(QString::NormalizationForm_D);
    // Decomposition splits an accented letter into its base letter and a combining mark, and the
    // loop drops the marks: "Állomás " is trimmed, lowered and ends as "allomas".
    QString key;
    key.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            key += c;
    return key;
}

gykoztLogic::gykoztLogic(tbl::WorkArea& kozter)
{
    // An empty order name reads the table in record order, which is the order shown until the
    // first search.
    kozter.setOrder(QString());
    kozter.scan([this](tbl::WorkArea& a) {
        const QString name = a.text(u"kozternev"_s);
        m_rows.push_back({name, sortKey(name), a.recno()});
        return true;
    });
}

QString gykoztLogic::name(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    return m_rows[size_t(row)].name;
}

std::vector<qint64> gykoztLogic::recnos() const
{
    std::vector<qint64> out;
    out.reserve(m_rows.size());
    for (const Row& r : m_rows)
        out.push_back(r.recno);
    return out;
}

void gykoztLogic::setCurrent(int row)
{
    // The inner max keeps the upper bound at 0 for an empty list, since clamp needs a range that
    // is not reversed; the position is then 0 and name() returns an empty string for it.
    m_current = std::clamp(row, 0, std::max(0, rowCount() - 1));
}

void gykoztLogic::move(int by)
{
    setCurrent(m_current + by);
}

void gykoztLogic::search(const QString& text)
{
    // The sort happens once, as later searches find the rows already in key order. The old
    // position is not carried over because the search sets a new one below.
    if (!m_tagOrder) {
        m_tagOrder = true;
        // Equal names keep their stored order.
        std::stable_sort(m_rows.begin(), m_rows.end(), [](const Row& a, const Row& b) {
            // Names that differ only in case or accents share a key, so the plain name decides
            // between them and keeps the order fixed.
            return a.key != b.key ? a.key < b.key : a.name < b.name;
        });
    }
    const QString key = sortKey(text);
    const auto at = std::lower_bound(m_rows.begin(), m_rows.end(), key,
                                     [](const Row& r, const QString& k) { return r.key < k; });
    // With keys "ter", "ut", "utca", the text "u" lands on "ut" and "z" passes the end and lands
    // on the last row. In an empty list the -1 is clamped to 0.
    setCurrent(at == m_rows.end() ? rowCount() - 1 : int(at - m_rows.begin()));
}

// ---------------------------------------------------------------- gykoztForm

gykoztForm::gykoztForm(QWidget* parent) : kep1(runZoom(), parent)
{
    setObjectName(u"gykozt"_s);
    setWindowTitle(u"Közterület jellege"_s);
    setModal(true);
    resize(300, 380);

    TablePicker::Hooks hooks;
    hooks.search = [this](const QString& text) {
        if (!m_logic || !m_model)
            return -1;
        // Only the first search reorders the rows. The model must then get the new record order,
        // or a row number would mean different names in the grid and in the logic.
        const bool first = !m_logic->tagOrder();
        m_logic->search(text);
        if (first)
            m_model->showRecords(m_logic->recnos());
        return m_logic->current();
    };
    hooks.moved = [this](int row) {
        if (m_logic && row >= 0)
            m_logic->setCurrent(row);
    };
    hooks.choose = [this] { choose(); };
    hooks.leave = [this] { close(); };
    m_picker = new TablePicker(this, u"kereso"_s, u"lista"_s, std::move(hooks));
    m_picker->setSearchLength(kNameWidth);
    m_picker->box()->setGeometry(12, 12, 276, 24);
    QTableView* list = m_picker->grid();
    list->setGeometry(12, 44, 276, 324);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->horizontalHeader()->setStretchLastSection(true);
}

gykoztForm::~gykoztForm() = default;

bool gykoztForm::open(const QString& path)
{
    setall();
    // Turned true only as the last step inside the guarded block, so a failure at any point before
    // it reads as not opened.
    bool opened = false;
    nyithiba([&] {
        auto db = m_session.openDatabase(path, OpenMode::Shared);
        // Read only, so other users' pickers need not wait for this one.
        auto& kozter = m_session.use(db, u"kozter"_s, u"kozter"_s, OpenMode::Shared);
        m_logic = std::make_unique<gykoztLogic>(kozter);
        m_model = new TableGridModel(
            kozter, {GridColumn::ofField(u"kozternev"_s, u"Közterület neve"_s)}, this);
        opened = true;
    });
    if (!opened)
        return false;
    m_model->showRecords(m_logic->recnos());
    m_picker->setModel(m_model, 0);
    if (m_logic->rowCount() > 0)
        m_picker->setCurrentRow(m_logic->current());
    m_picker->box()->setFocus();
    return true;
}

QLineEdit* gykoztForm::searchBox() const
{
    return m_picker->box();
}

QTableView* gykoztForm::list() const
{
    return m_picker->grid();
}

bool gykoztForm::highlighted() const
{
    return m_picker->highlighted();
}

QString gykoztForm::currentName() const
{
    if (!m_logic || m_logic->rowCount() == 0)
        return {};
    // The last argument also cuts a longer name, so the result has exactly 15 characters; "utca"
    // gets 11 blanks.
    return m_logic->name(m_logic->current()).leftJustified(kNameWidth, u' ', true);
}

void gykoztForm::choose()
{
    // Set before closing, because close() ends the modal loop and the caller reads the code next.
    state().billkod = 13;
    close();
}

void gykoztForm::closeEvent(QCloseEvent* event)
{
    kep1::closeEvent(event);
    if (event->isAccepted()) {
        // The grid lets go of the model before it is deleted, and the tables close last. The logic
        // stays, since gykozt() asks for the current name after the window has closed.
        m_picker->setModel(nullptr, 0);
        delete m_model; // it reads the table the session closes now
        m_model = nullptr;
        m_session.closeTables();
    }
}

/*
 * Runs a chapter's screen from opening its tables to closing them, and builds the contents of its
 * pages. On opening, the record bindings are made first, then the pages that use them, and closing
 * takes them down in the reverse order before the tables go. The page kit creates controls, places
 * them in the current layout and binds them to a record, and keeps the lists, range take-overs and
 * blocks it made so that entering, leaving or refreshing a page can reach them. Until the pages
 * exist, the page steps do nothing or fall back to the base form.
 */
#include "chapters/frame/chapterscreen.h"

#include "chapters/frame/answerpair.h"
#include "chapters/frame/boundlistwidget.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/pagelist.h"
#include "chapters/frame/rangetakeover.h"
#include "chapters/frame/recordfields.h"
#include "chapters/frame/tabcaptions.h"
#include "ledger/ledgercell.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/controls.h"
#include "platform/forms/tablegridmodel.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace chapters {

ChapterScreen::ChapterScreen(ChapterDef def, std::unique_ptr<ScreenLogic> logic, QWidget* parent)
    : lapform(std::move(def), parent), m_logic(std::move(logic))
{
    // Without a done caption m_captions stays null, which pageActivated() checks for.
    if (!chapter().doneCaption.isEmpty()) {
        m_captions = std::make_unique<TabCaptions>(this, chapter().doneCaption);
        for (const auto& [page, caption] : chapter().firstCaptions)
            m_captions->setFirstCaption(page, caption);
    }
}

ChapterScreen::~ChapterScreen()
{
    // Destroyed without closing (its window went with the main window): the controls go
    // before the record they show, then the tables go back unchanged.
    dropControls();
}

RecordFields& ChapterScreen::fields(const QString& record) const
{
    const QStringList& records = chapter().records;
    // Relies on m_fields having the order of chapter().records. With two records the second name
    // gives index 1; an empty name gives 0, and an unknown one gives -1, which max() turns into 0,
    // the first record. at() throws when no bindings exist, so this is usable only between opening
    // and closing.
    const qsizetype i = record.isEmpty() ? 0 : records.indexOf(record);
    return *m_fields.at(size_t(std::max<qsizetype>(i, 0)));
}

void ChapterScreen::refreshPages()
{
    for (RecordFields* f : m_fields)
        f->load();
    if (m_pages)
        m_pages->refresh();
}

MemoEditor* ChapterScreen::memo(const QString& field) const
{
    // Found by object name among the screen's children, so the result is null for a field that has
    // no such editor, as well as before the pages are built.
    return m_pages ? findChild<MemoEditor*>(field + u"_szoveg"_s) : nullptr;
}

Question* ChapterScreen::question(const QString& field) const
{
    return m_pages ? findChild<Question*>(field + u"_kerdes"_s) : nullptr;
}

bool ChapterScreen::opening()
{
    if (!m_logic->open())
        return false;
    // The bindings need the areas that open() provided and must stand before buildPages(), whose
    // controls bind to them.
    for (const QString& record : chapter().records)
        m_fields.push_back(new RecordFields(m_logic->area(record), this));
    // A refusal here comes after the tables are open, so closing() has to undo that; m_pages is
    // still null then.
    if (!prepare()) {
        closing();
        return false;
    }
    m_pages = std::make_unique<ScreenPages>(*this);
    buildPages();
    // The values are loaded before rules() runs, so the rules start from pages showing the stored
    // record.
    refreshPages();
    rules();
    return true;
}

void ChapterScreen::notNeededAtOpening(int n, const QString& caption)
{
    const QList<bool> flags =
        lapformLogic::readFlags(m_logic->area(u"kesz"_s), chapter().firstPage, pageCount());
    // Pages count from 1 and flags from 0: page 3 reads flag 2. value() gives false past the end
    // of the list, so a page without a flag gets the passed caption.
    setPageEnabled(n, false, flags.value(n - 1) ? chapter().doneCaptionOf(n) : caption);
}

void ChapterScreen::atlep()
{
    // The base form moves the focus only when the page has no input of its own to take it.
    if (!m_pages || !m_pages->focusFirstInput(aktlap()))
        lapform::atlep();
}

void ChapterScreen::pageActivated(int n)
{
    if (!m_pages)
        return;
    m_pages->activated(n);
    if (m_captions)
        m_captions->refresh(n);
}

void ChapterScreen::pageLeaving()
{
    if (m_pages)
        m_pages->leaving();
}

void ChapterScreen::saving()
{
    // The page in front is left first (a cell still being typed is stored), then every text
    // still being typed: the flags and the text are built from what both keep.
    if (m_pages)
        m_pages->closing();
    flush();
}

void ChapterScreen::flush()
{
    for (RecordFields* f : m_fields)
        f->flush();
}

void ChapterScreen::cleanUp()
{
    // m_pages is set only after prepare() has agreed, so an opening that was refused cleans
    // nothing up.
    if (m_pages)
        m_logic->cleanUp();
}

void ChapterScreen::closing()
{
    dropControls();
    m_logic->close();
    lapform::closing();
}

void ChapterScreen::dropControls()
{
    // The pages' grids and boxes hold the tables that now close: they go first, so that
    // nothing of them (a cell editor committing as it is destroyed) reaches a closed table.
    m_pages.reset();
    // Deleted after the pages, whose controls are bound to these objects.
    for (RecordFields* f : m_fields)
        delete f;
    // Emptied so that a second call, from the destructor after a normal closing, finds nothing to
    // delete.
    m_fields.clear();
}

PageKit::PageKit(ChapterScreen& screen, int number)
    : PageSteps(&screen, screen.content(number), number), m_base(screen)
{
}

void PageKit::entered()
{
    for (PageList* l : m_lists)
        l->entered();
    for (BoundListWidget* l : m_boundLists)
        l->entered();
    for (RangeTakeOver* r : m_ranges)
        r->shown();
}

void PageKit::left()
{
    for (PageList* l : m_lists)
        l->left();
    for (BoundListWidget* l : m_boundLists)
        l->left();
}

void PageKit::refresh()
{
    // The blocks are set first, so the lists refresh with their final visibility. Lists made with
    // list() are not reloaded here.
    showBlocks();
    for (BoundListWidget* l : m_boundLists)
        l->refresh();
}

QVBoxLayout* PageKit::column()
{
    // Made on first use, so a page that never asks for the column gets no layout from the kit.
    if (!m_column)
        m_column = new QVBoxLayout(widget());
    return m_column;
}

QVBoxLayout* PageKit::target()
{
    return m_target ? m_target : column();
}

QWidget* PageKit::targetWidget()
{
    // Has to match target(): a control made inside a block is a child of the block's widget, and
    // so is hidden and shown with it.
    return m_target ? m_target->parentWidget() : widget();
}

Question* PageKit::question(const QString& field, const QString& text, const QStringList& options)
{
    auto* q = new Question(field, text, options, targetWidget());
    target()->addWidget(q);
    fields().bind(q);
    return q;
}

MemoEditor* PageKit::memo(const QString& field, const QString& caption)
{
    if (!caption.isEmpty())
        target()->addWidget(label(caption));
    auto* m = new MemoEditor(field, targetWidget());
    target()->addWidget(m);
    fields().bind(m);
    return m;
}

QCheckBox* PageKit::check(const QString& field, const QString& caption)
{
    auto* box = new QCheckBox(caption, targetWidget());
    box->setObjectName(field);
    // The box answers to the mouse only: Tab passes it by, and a click leaves the focus where it
    // was.
    box->setFocusPolicy(Qt::NoFocus);
    fields().bindCheck(box, field);
    target()->addWidget(box);
    return box;
}

PageList* PageKit::list(const QString& area, std::vector<GridColumn> columns, const QString& key)
{
    auto* l = new PageList(m_base.logic().area(area), std::move(columns), targetWidget());
    l->setKeyField(key);
    // Enter in the last visible column goes on to the next row, appending one at the end.
    l->setEnterAppends(true);
    l->setRowsRemovable();
    target()->addWidget(l, 1);
    m_lists.push_back(l);
    return l;
}

BoundListWidget* PageKit::boundList(ListRows rows, std::vector<GridColumn> columns,
                                    std::vector<ListTotal> totals, ListTexts texts)
{
    auto* l = new BoundListWidget(m_base, std::move(rows), std::move(columns), std::move(totals),
                                  std::move(texts), targetWidget());
    target()->addWidget(l, 1);
    // Kept apart from the plain lists because refresh() reaches only these.
    m_boundLists.push_back(l);
    return l;
}

BoundListWidget* PageKit::boundList(ListRows rows, std::vector<GridColumn> columns,
                                    std::vector<ListTotal> totals)
{
    return boundList(std::move(rows), std::move(columns), std::move(totals), ListTexts{});
}

RangeTakeOver* PageKit::rangeTakeOver(RangeBounds& bounds, RangeOptions options)
{
    auto* r = new RangeTakeOver(m_base, bounds, std::move(options), target(), this);
    m_ranges.push_back(r);
    return r;
}

QWidget* PageKit::block(Question* question, QList<int> hideFor, const QString& name)
{
    // Ends the block before it, so blocks stand one after another in the page's column and do not
    // nest.
    m_target = nullptr;
    auto* b = new QWidget(widget());
    // A block without a question must be given a name, since the default one is made from the
    // question's field.
    b->setObjectName(name.isEmpty() ? question->field() + u"_blokk"_s : name);
    auto* inner = new QVBoxLayout(b);
    inner->setContentsMargins(0, 0, 0, 0);
    column()->addWidget(b, 1);
    m_blocks.push_back({question, b, std::move(hideFor)});
    m_target = inner;
    if (question)
        connect(question, &Question::answered, this, [this] { showBlocks(); });
    // Sets the visibility at once, without waiting for the first answer.
    showBlocks();
    return b;
}

Question* PageKit::governing(const QString& field, const QString& text, const QStringList& options,
                             QList<int> hideFor)
{
    // The new question must stand outside the previous block, or it would disappear whenever that
    // block is hidden.
    endBlock();
    Question* q = question(field, text, options);
    block(q, std::move(hideFor));
    // Only the first such question on a page becomes its first input; later ones leave it as it
    // is.
    if (!firstInput())
        setFirstInput(q->box());
    return q;
}

Question* PageKit::governing(const QString& field, const QString& text, const QStringList& options)
{
    Question* q = question(field, text, options);
    // No block is opened here: an answer refreshes the whole page instead, bound lists included.
    refreshOn(q);
    return q;
}

void PageKit::showBlocks()
{
    // The answer is read through fields(), not from the control, so it must be stored before this
    // runs. With hideFor holding 2, an answer of 2 hides the block and 1 shows it; a block without
    // a question stays visible.
    for (const Block& b : m_blocks)
        b.block->setVisible(!b.question ||
                            !b.hideFor.contains(fields().number(b.question->field())));
}

AmountBox* PageKit::amount(const QString& field, const QString& ledgerCode)
{
    // The box is not put into any layout here; the caller places it.
    auto* box = new AmountBox(10, 0, targetWidget());
    box->setObjectName(field);
    // Bound first: the typed value is stored before the ledger field judges it.
    fields().bindAmount(box, field);
    if (!ledgerCode.isEmpty()) {
        auto* bound = new ledger::LedgerField(
            box, m_base.logic().database(), ledgerCode,
            [this, field](tbl::Decimal v) { fields().store(field, v); }, u"E"_s, this);
        bound->setHint(amountHint());
    }
    return box;
}

QWidget* PageKit::amountHint()
{
    if (!m_amountHint)
        m_amountHint = takeOverHint(widget(), u"atfok_"_s + QString::number(number()));
    return m_amountHint;
}

QLabel* PageKit::reference(const QString& article)
{
    QLabel* l = articleLabel(targetWidget(), article);
    target()->addWidget(l);
    return l;
}

void PageKit::refreshOn(Question* question)
{
    connect(question, &Question::answered, this, [this] { refresh(); });
}

QLabel* PageKit::label(const QString& text, QWidget* parent)
{
    return caption(parent ? parent : targetWidget(), text);
}

QWidget* takeOverHint(QWidget* parent, const QString& name, const QString& text)
{
    auto* h = new vorlib::atfok(parent);
    h->setObjectName(name);
    if (!text.isEmpty())
        h->setCaption(text);
    // Starts hidden; whoever it is handed to shows it when it applies.
    h->hide();
    return h;
}

QLabel* caption(QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    return l;
}

namespace {

class LineCaption : public QLabel
{
public:
    LineCaption(const QString& text, QWidget* parent) : QLabel(text, parent) { setWordWrap(true); }

    // A wrapping label's own hint is a few lines of a balanced width: beside a stretch it
    // would wrap with the room there.
    QSize sizeHint() const override
    {
        // The text's width plus the margin on both sides and one spare pixel, so the line just
        // fits: 200 pixels of text with a margin of 4 ask for 209. The height is then taken for
        // that same width.
        const int oneLine = fontMetrics().horizontalAdvance(text()) + 2 * margin() + 1;
        return {oneLine, heightForWidth(oneLine)};
    }
};

} // namespace

QLabel* lineCaption(QWidget* parent, const QString& text)
{
    // Unlike caption(), this asks for the full width of its text, and still wraps when the layout
    // gives it less.
    return new LineCaption(text, parent);
}

QLabel* articleLabel(QWidget* parent, const QString& article)
{
    auto* l = new QLabel(article, parent);
    l->setAlignment(Qt::AlignRight);
    return l;
}

} // namespace chapters

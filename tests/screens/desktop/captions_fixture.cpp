#include "captions_fixture.h"

#include "platform/forms/flagtabs.h"
#include "platform/forms/tablegrid.h"
#include "platform/forms/tablegridmodel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

/// One caption as it shows: where its text (a button: the button) stands in window
/// coordinates, the part of that its parents let show, and the part that scrolling a page
/// could bring into view.
struct Caption
{
    QString text;
    const QWidget* owner = nullptr;
    QRect ink;             ///< where it is drawn, whole
    QRect shown;           ///< what of it is on the window now
    QRect reach;           ///< what of it is on the window with its page scrolled to it
    bool tooSmall = false; ///< its rect is smaller than its text
    bool overlaps = true;  ///< it takes part in the overlap check
};

QString oneLine(const QString& text)
{
    QString t = text;
    t.remove(u'&');
    return t.simplified();
}

/// The caption's ink clipped by `w` and its parents up to `window`: `shown` by each of them,
/// `reach` across by each of them but along only by those inside the first scrolling area:
/// what is below a page's or a grid's fold is there to scroll to, what is beside it is cut.
void clip(const QWidget* w, const QWidget* window, Caption& c)
{
    c.shown = c.reach = c.ink;
    bool along = true;
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
            area && area->viewport() == p && !qobject_cast<const QHeaderView*>(area))
            along = false;
        const QRect pr(p->mapTo(window, QPoint(0, 0)), p->size());
        c.shown &= pr;
        c.reach.setLeft(std::max(c.reach.left(), pr.left()));
        c.reach.setRight(std::min(c.reach.right(), pr.right()));
        if (along) {
            c.reach.setTop(std::max(c.reach.top(), pr.top()));
            c.reach.setBottom(std::min(c.reach.bottom(), pr.bottom()));
        }
        if (p == window)
            break;
    }
}

bool insideItemView(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p))
            return true;
    return false;
}

QRect inWindow(const QWidget* w, const QWidget* window, const QRect& r)
{
    return r.translated(w->mapTo(window, QPoint(0, 0)));
}

/// A grid's column beside its fold, as it shows with the grid scrolled across to it: a grid
/// that scrolls across has its columns there to scroll to, as its rows below the fold.
QRect scrolledTo(const QAbstractItemView* grid, QRect r)
{
    const int room = grid->viewport()->width();
    if (grid->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff || r.width() > room)
        return r;
    if (r.right() >= room)
        r.moveRight(room - 1);
    if (r.left() < 0)
        r.moveLeft(0);
    return r;
}

/// The width of a label's text on one line.
int naturalWidth(const QLabel* l)
{
    const bool rich = l->textFormat() == Qt::RichText ||
                      (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
    if (!rich)
        return l->fontMetrics()
            .boundingRect(QRect(0, 0, 100000, 100000), Qt::TextExpandTabs, l->text())
            .width();
    QTextDocument doc;
    doc.setDefaultFont(l->font());
    doc.setDocumentMargin(0);
    doc.setHtml(l->text());
    return int(std::ceil(doc.idealWidth()));
}

void addLabel(const QLabel* l, const QWidget* window, std::vector<Caption>& out)
{
    if (oneLine(l->text()).isEmpty())
        return;
    QRect cr = l->contentsRect();
    const int m = l->margin();
    cr.adjust(m, m, -m, -m);
    const QSize chrome = l->size() - cr.size();
    QSize need;
    if (l->wordWrap()) {
        const int longestWord = l->minimumSizeHint().width() - chrome.width();
        need = QSize(std::max(std::min(naturalWidth(l), cr.width()), longestWord),
                     l->heightForWidth(l->width()) - chrome.height());
    } else {
        need = l->sizeHint() - chrome;
    }
    Caption c;
    c.text = oneLine(l->text());
    c.owner = l;
    const Qt::Alignment align = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
    c.ink = inWindow(l, window, QStyle::alignedRect(l->layoutDirection(), align, need, cr));
    c.tooSmall = need.width() > cr.width() + 1 || need.height() > cr.height() + 1;
    clip(l, window, c);
    out.push_back(c);
}

void addButton(const QAbstractButton* b, const QWidget* window, std::vector<Caption>& out)
{
    if (oneLine(b->text()).isEmpty())
        return;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    QSize need = b->fontMetrics().size(Qt::TextShowMnemonic, b->text());
    if (!b->icon().isNull())
        need.rwidth() += b->iconSize().width() + 4;
    Caption c;
    c.text = oneLine(b->text());
    c.owner = b;
    if (b->hasHeightForWidth()) {
        // An option whose caption wraps: its lines, as many as its width leaves it, from
        // where a one-line caption stands.
        const int margins = b->sizeHint().height() - b->fontMetrics().height();
        const int lines = b->heightForWidth(b->width()) - margins;
        c.ink = inWindow(b, window, QRect(0, margins / 2, b->width(), lines));
        c.tooSmall = margins / 2 + lines > b->height() + 1;
    } else if (qobject_cast<const QRadioButton*>(b) || qobject_cast<const QCheckBox*>(b)) {
        const bool radio = qobject_cast<const QRadioButton*>(b);
        const QRect contents = b->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, b);
        const QRect text = QStyle::alignedRect(b->layoutDirection(),
                                               Qt::AlignLeft | Qt::AlignVCenter, need, contents);
        // The indicator and the text beside it.
        c.ink = inWindow(b, window, QRect(QPoint(0, text.top()), text.bottomRight()));
        c.tooSmall = need.width() > contents.width() + 1 || need.height() > contents.height() + 1;
    } else {
        const QRect contents = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        c.ink = inWindow(b, window, b->rect());
        c.tooSmall = need.width() > contents.width() + 1 || need.height() > contents.height() + 1;
    }
    clip(b, window, c);
    out.push_back(c);
}

void addGroupTitle(const QGroupBox* g, const QWidget* window, std::vector<Caption>& out)
{
    if (oneLine(g->title()).isEmpty())
        return;
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = Qt::Alignment(g->alignment());
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable())
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (g->isFlat())
        opt.features |= QStyleOptionFrame::Flat;
    const QRect label =
        g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    Caption c;
    c.text = oneLine(g->title());
    c.owner = g;
    c.ink = inWindow(g, window, label);
    c.tooSmall = g->fontMetrics().size(Qt::TextShowMnemonic, g->title()).width() > label.width();
    clip(g, window, c);
    out.push_back(c);
}

void addTabs(const QTabBar* bar, const QWidget* window, std::vector<Caption>& out)
{
    // Tabs the bar scrolls to are behind its scroll buttons now.
    int room = bar->width();
    for (const QToolButton* b : bar->findChildren<QToolButton*>())
        if (b->isVisible())
            room = std::min(room, b->x());
    const auto* flags = qobject_cast<const FlagTabBar*>(bar);
    const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i) || oneLine(bar->tabText(i)).isEmpty())
            continue;
        QFont f = bar->font();
        if (flags && flags->isTabBold(i))
            f.setBold(true);
        const QRect r = bar->tabRect(i);
        Caption c;
        c.text = oneLine(bar->tabText(i));
        c.owner = bar;
        c.ink = inWindow(bar, window, r);
        c.tooSmall = QFontMetrics(f).horizontalAdvance(bar->tabText(i)) + space > r.width();
        clip(bar, window, c);
        // A bar with more tabs than room scrolls them: one beside its fold is there to
        // scroll to, as the rows of a grid below its fold are.
        if (room < bar->width())
            c.reach = c.ink;
        out.push_back(c);
    }
}

void addHeader(const QHeaderView* h, const QWidget* window, std::vector<Caption>& out)
{
    if (h->orientation() != Qt::Horizontal || !h->model())
        return;
    // The current column's caption shows in bold.
    QFont bold = h->font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    const int margin = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    const QWidget* vp = h->viewport();
    for (int i = 0; i < h->count(); ++i) {
        if (h->isSectionHidden(i) || h->sectionSize(i) <= 0)
            continue;
        const QString text = h->model()->headerData(i, Qt::Horizontal).toString();
        if (oneLine(text).isEmpty())
            continue;
        QRect r(h->sectionViewportPosition(i), 0, h->sectionSize(i), vp->height());
        if (auto* grid = qobject_cast<const QAbstractItemView*>(h->parentWidget()))
            r = scrolledTo(grid, r);
        const QSize need = fm.size(0, text) + QSize(margin, 0);
        Caption c;
        c.text = oneLine(text);
        c.owner = h;
        c.ink = inWindow(vp, window, r);
        c.tooSmall = need.width() > r.width() || need.height() > r.height();
        clip(vp, window, c);
        out.push_back(c);
    }
}

/// The cells of a grid's columns that are shown and never typed (row names, codes, sums),
/// in the rows in view.
void addCells(const TableGrid* g, const QWidget* window, std::vector<Caption>& out)
{
    const TableGridModel* m = g->gridModel();
    if (!m || m->rowCount() == 0)
        return;
    const QWidget* vp = g->viewport();
    const int first = std::max(0, g->rowAt(0));
    int last = g->rowAt(vp->height() - 1);
    if (last < 0)
        last = m->rowCount() - 1;
    const int margin = g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1;
    for (int col = 0; col < m->columnCount(); ++col) {
        if (m->column(col).editable || g->isColumnHidden(col))
            continue;
        for (int row = first; row <= last; ++row) {
            const QModelIndex idx = m->index(row, col);
            const QString text = idx.data(Qt::DisplayRole).toString();
            if (oneLine(text).isEmpty())
                continue;
            const QVariant font = idx.data(Qt::FontRole);
            const QFontMetrics fm(font.isValid() ? font.value<QFont>() : g->font());
            const QRect r = scrolledTo(g, g->visualRect(idx));
            Caption c;
            c.text = oneLine(text);
            c.owner = g;
            c.ink = inWindow(vp, window, r);
            c.tooSmall = fm.horizontalAdvance(text) + 2 * margin > r.width();
            c.overlaps = false;
            clip(vp, window, c);
            out.push_back(c);
        }
    }
}

/// A read-only box that shows a value (a total, an amount from the statements): its text
/// is a caption of the window as a label's is.
void addShownValue(const QLineEdit* e, const QWidget* window, std::vector<Caption>& out)
{
    if (!e->isReadOnly() || oneLine(e->displayText()).isEmpty())
        return;
    QStyleOptionFrame opt;
    opt.initFrom(e);
    const QRect text = e->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &opt, e)
                           .marginsRemoved(e->textMargins());
    Caption c;
    c.text = oneLine(e->displayText());
    c.owner = e;
    c.ink = inWindow(e, window, e->rect());
    c.tooSmall = e->fontMetrics().horizontalAdvance(e->displayText()) + 4 > text.width();
    clip(e, window, c);
    out.push_back(c);
}

std::vector<Caption> captionsOf(QWidget* window)
{
    std::vector<Caption> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != window)
            continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            addLabel(l, window, out);
        else if (auto* b = qobject_cast<QAbstractButton*>(w);
                 b && !qobject_cast<const QToolButton*>(w))
            addButton(b, window, out);
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            addGroupTitle(g, window, out);
        else if (auto* t = qobject_cast<QTabBar*>(w))
            addTabs(t, window, out);
        else if (auto* h = qobject_cast<QHeaderView*>(w))
            addHeader(h, window, out);
        else if (auto* e = qobject_cast<QLineEdit*>(w); e && !insideItemView(e))
            addShownValue(e, window, out);
        if (auto* g = qobject_cast<TableGrid*>(w))
            addCells(g, window, out);
    }
    return out;
}

} // namespace

std::vector<CaptionFault> captionFaults(QWidget* window)
{
    const std::vector<Caption> all = captionsOf(window);
    std::vector<const Caption*> shown;
    std::vector<CaptionFault> faults;
    for (const Caption& c : all) {
        // One pixel of anti-aliasing either way is no cut.
        if (c.tooSmall)
            faults.push_back(
                {c.text,
                 u"cut: wider or taller than its %1x%2"_s.arg(c.ink.width()).arg(c.ink.height())});
        else if (c.reach.isEmpty() || !c.reach.adjusted(-1, -1, 1, 1).contains(c.ink))
            faults.push_back(
                {c.text, u"cut: %1x%2 of it show"_s.arg(c.reach.width()).arg(c.reach.height())});
        if (c.overlaps && !c.shown.isEmpty())
            shown.push_back(&c);
    }
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const Caption& a = *shown[i];
            const Caption& b = *shown[j];
            if (a.owner == b.owner)
                continue; // the tabs of a bar, the sections of a header
            const QRect both = a.shown & b.shown;
            if (both.width() > 1 && both.height() > 1)
                faults.push_back({a.text, u"over \"%1\""_s.arg(b.text)});
        }
    return faults;
}

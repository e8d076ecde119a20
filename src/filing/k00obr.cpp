/*
 * Runs the nine-page cover sheet: it loads the record into the inputs, writes edits back, checks
 * pages and does the closing work. An Entry ties one input to one record field; load() and store()
 * carry values between them, and the record is reached through m_logic. m_k (done) and m_flagged
 * (failed check) hold the page states at index page - 1, and refreshCaption() turns them into tab
 * texts. Pages must be built before the record is opened, and done() must finish with the record
 * before its tables close.
 */
#include "filing/k00obr.h"

#include "filing/k00obrkit.h"
#include "platform/forms/buttons.h"
#include "shell/openscreen.h"
#include "shell/pagedframe.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QCheckBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using filing::CoverRecord;
using namespace k00obrkit;

namespace {

/// The input that a page turn puts the focus on.
QString firstInput(int page)
{
    // Indexed by page - 1, so page 5 gives "a15". Page 1 has no entry of its own and gets an empty
    // name.
    static const char* fields[] = {nullptr, "l140300", "l140600", "l140900", "a15",
                                   "l3401", "a361",    "l381",    "a4002"};
    return page >= 2 && page <= 9 ? QString::fromLatin1(fields[page - 1]) : QString();
}

} // namespace

k00obr::k00obr(QWidget* parent) : ZoomForm(runZoom(), parent)
{
    setObjectName(u"k00obr"_s);
    setWindowTitle(u"OBR fedőlap"_s);
    setModal(false);
    setKeyPreview(true); // Esc leaves the cover sheet from whichever input has the focus
    // The nine slots must exist before a page is flagged or marked, since those places assign by
    // index.
    for (int n = 0; n < 9; ++n) {
        m_k << false;
        m_flagged << false;
    }
    buildPages();
    // Connected only after buildPages(), which creates m_frame; page changes during building
    // therefore do not reach frontChanged().
    connect(m_frame, &PagedFrame::frontChanged, this, &k00obr::frontChanged);
    // After a refusal the pages exist but hold no values, and opened() stays false.
    if (!m_logic.open())
        return;
    opening();
    m_opened = true;
}

k00obr::~k00obr() = default;

k00obr* k00obr::run()
{
    return shell::openScreen<k00obr>();
}

QTabWidget* k00obr::lp() const
{
    return m_frame->tabs();
}

int k00obr::aktlap() const
{
    return m_frame->front();
}

void k00obr::setAktlap(int n)
{
    m_frame->setFront(n);
}

bool k00obr::pageEnabled(int n) const
{
    return m_frame->pageEnabled(n);
}

k00obr::Entry* k00obr::entry(const QString& field) const
{
    const auto it = m_byField.find(field);
    return it == m_byField.end() ? nullptr : it->second;
}

QWidget* k00obr::input(const QString& field) const
{
    Entry* e = entry(field);
    return e ? e->w : nullptr;
}

// --- opening ---

void k00obr::opening()
{
    // The company data and the sync run before redrawAll(), so that the inputs show the record as
    // these steps leave it.
    m_k = m_logic.openingFlags();
    m_logic.companyOnOpening();
    m_logic.openingSync();
    redrawAll();
    for (int n = 1; n <= 9; ++n)
        refreshCaption(n);
    // refreshCaption() gives the page equal to m_front its own colour, so page 1 is drawn again
    // once m_front names it.
    m_front = 1;
    refreshCaption(1);
}

void k00obr::redrawAll()
{
    CoverRecord& r = m_logic.record();
    // The lists depend on the regulation in l17 and are filled before the loop below sets the
    // choices.
    fillSubmissionLists(r.number(u"l17"_s));
    // Whatever the regulation, the first two layouts keep their texts.
    if (auto* l21 = qobject_cast<vorlib::ocombo*>(input(u"l21"_s))) {
        m_loading = true;
        l21->setItemText(0, u"Sztv. szerinti"_s);
        l21->setItemText(1, u"Mikrogazdálkodó"_s);
        m_loading = false;
    }
    for (auto& e : m_entries)
        load(*e);
    // This covers signatories 2 to 10 and reloads their blocks; signatory 1 does not depend on the
    // count and gets its own call.
    applyCount(r.number(u"l1401"_s));
    signatoryView(1);
    regulationView(r.number(u"l17"_s));
    deliveryView();
    for (int b : {351, 371})
        organisationView(b);
    for (int b : {352, 372})
        personView(b);
    auditView(false);
}

// --- values ---

void k00obr::load(Entry& e)
{
    CoverRecord& r = m_logic.record();
    // m_loading marks changes made by the program rather than the user. It is a plain flag, not a
    // counter: calling load() inside another such section would end that section early.
    m_loading = true;
    // The casts are unchecked, so an entry's kind must match the class of its widget.
    switch (e.kind) {
    case Entry::Text:
        static_cast<InputBox*>(e.w)->setValue(r.text(e.field));
        break;
    case Entry::Date:
        static_cast<DateBox*>(e.w)->setDate(r.date(e.field));
        break;
    case Entry::Choice:
        static_cast<vorlib::ocombo*>(e.w)->setValue(r.number(e.field));
        break;
    case Entry::Tick:
        static_cast<QCheckBox*>(e.w)->setChecked(r.logical(e.field));
        break;
    }
    m_loading = false;
}

void k00obr::loadPage(int page)
{
    for (auto& e : m_entries)
        if (e->page == page)
            load(*e);
}

void k00obr::store(Entry& e)
{
    bool stored = false;
    switch (e.kind) {
    case Entry::Text:
        stored = m_logic.store(e.field, static_cast<InputBox*>(e.w)->value());
        break;
    case Entry::Date:
        stored = m_logic.store(e.field, tbl::Value(static_cast<DateBox*>(e.w)->date()));
        break;
    case Entry::Choice: {
        auto* c = static_cast<vorlib::ocombo*>(e.w);
        // A choice stores its number and its text together, under the field name without its first
        // letter: "l1401" is passed as "1401".
        stored = m_logic.change(
            [&](CoverRecord& r) { r.setChoice(e.field.mid(1), c->value(), c->valueText()); });
        break;
    }
    case Entry::Tick:
        stored = m_logic.store(e.field, tbl::Value(static_cast<QCheckBox*>(e.w)->isChecked()));
        break;
    }
    if (!stored)
        load(e); // the box shows what the record holds
}

// --- checks ---

bool k00obr::check(Entry& e)
{
    QWidget* pageWidget = m_frame->page(e.page);
    // isVisibleTo ignores that the page itself may be a hidden tab, so background pages can be
    // checked too. An input hidden within its page counts as correct and loses its marker.
    const bool visible = e.w->isVisibleTo(pageWidget);
    bool faulty = false;
    if (visible) {
        // An entry's own rule replaces the mandatory test; the two are not combined.
        if (e.faulty) {
            faulty = e.faulty();
        } else if (e.mandatory) {
            switch (e.kind) {
            case Entry::Text:
                faulty = filing::blankValue(static_cast<InputBox*>(e.w)->value());
                // A foreign address needs no street type.
                if (faulty && e.country && e.country->isEnabled())
                    faulty = false;
                break;
            case Entry::Date:
                faulty = !static_cast<DateBox*>(e.w)->date().isValid();
                break;
            case Entry::Choice:
                faulty = static_cast<vorlib::ocombo*>(e.w)->value() == 0;
                break;
            case Entry::Tick:
                faulty = !static_cast<QCheckBox*>(e.w)->isChecked();
                break;
            }
        }
    }
    // Set both ways, so a repeated check also removes the marker of a corrected input.
    if (e.marker)
        e.marker->setVisible(faulty);
    if (faulty)
        flagPage(e.page);
    if (e.taxMarker) {
        const QString v = static_cast<InputBox*>(e.w)->value();
        // A blank number is left to the rules above; this marker is for a filled one that fails
        // the test.
        const bool bad = visible && !filing::blankValue(v) && !filing::taxNumberValid(v);
        e.taxMarker->setVisible(bad);
        if (bad)
            flagPage(e.page);
        faulty = faulty || bad;
    }
    return !faulty;
}

void k00obr::flagPage(int page)
{
    // Tabs are flagged only while ellOldal() runs; at other times check() just sets the markers.
    // The first fault takes away the page's done mark, and later ones on the same page change
    // nothing.
    if (!m_ellenoriz || flagged(page))
        return;
    m_k[page - 1] = false;
    m_flagged[page - 1] = true;
    refreshCaption(page);
}

void k00obr::ellOldal(int page, bool all)
{
    m_ellenoriz = true;
    // With `all` the loop runs from 1 to 9, otherwise once for `page`.
    for (int n = all ? 1 : page; n <= (all ? 9 : page); ++n) {
        // The old flag goes first, so the stored flag reflects this run alone.
        if (flagged(n)) {
            m_flagged[n - 1] = false;
            refreshCaption(n);
        }
        for (auto& e : m_entries)
            if (e->page == n && (e->mandatory || e->faulty || e->taxMarker))
                check(*e);
        // This rule compares the sender with the first signatory, so no single entry carries it.
        // It runs after the loop because check() could hide the marker again.
        if (n == 6 && filing::senderIsFirstSignatory(m_logic.record())) {
            m_logic.senderKindMessage();
            if (Entry* kind = entry(u"l35201"_s)) {
                kind->marker->setToolTip(filing::kRequiredKind);
                kind->marker->show();
            }
            flagPage(6);
        }
    }
    m_ellenoriz = false;
}

// --- pages ---

bool k00obr::codeConflict() const
{
    // m_closed is tested first: once it is set, the record must not be read.
    return !m_closed && m_logic.hasRecord() &&
           !filing::codeConflict(m_logic.record(), state().pev).isEmpty();
}

bool k00obr::flagged(int n) const
{
    // The page 5 conflict is worked out on each call and not stored, so clearing m_flagged does
    // not remove it.
    return m_flagged.value(n - 1) || (n == 5 && codeConflict());
}

bool k00obr::captionBold(int n) const
{
    return m_frame->captionBold(n);
}

void k00obr::refreshCaption(int n)
{
    if (n < 1 || n > 9 || m_closed)
        return;
    // A flag outranks the done mark, and that outranks the plain text: page 6 shows "!  6.oldal",
    // "6.o K" or "6. oldal".
    const QString base = (n == 6 || n == 8) && !k(n) ? u"%1. oldal"_s.arg(n) : u"%1.oldal"_s.arg(n);
    QString caption = k(n) ? u"%1.o K"_s.arg(n) : base;
    QColor colour = Qt::black;
    if (flagged(n)) {
        caption = u"!  %1.oldal"_s.arg(n);
        colour = Qt::red;
    } else if (n == m_front) {
        colour = paging::navy();
    }
    m_frame->setCaption(n, caption, colour, flagged(n));
}

void k00obr::frontChanged(int n)
{
    const int previous = m_front;
    // m_front moves before the captions are drawn, so the page just left loses the front colour.
    m_front = n;
    if (previous >= 1) {
        // Leaving page 2 or 3 done also makes page 1 done.
        if ((previous == 2 || previous == 3) && k(previous))
            m_k[0] = true;
        // The flag of a check lasts until its page is left; the markers beside the inputs stay.
        m_flagged[previous - 1] = false;
        refreshCaption(previous);
        refreshCaption(1);
    }
    refreshCaption(m_front);
    setNavigationLabels();
    // However the page came to the front (its tab, paging), typing goes into its first field.
    if (isVisible())
        atlep();
}

void k00obr::setNavigationLabels()
{
    const bool last = m_front == 9;
    m_frame->command1()->setText(last ? u"Kész/Köv. képernyő"_s : u"Kész / Lapoz"_s);
    m_frame->command2()->setText(last ? u"Visszalép"_s : u"Nincs kész / Lapoz"_s);
}

void k00obr::atlep()
{
    if (QWidget* w = input(firstInput(aktlap())))
        w->setFocus();
}

void k00obr::lapoz(bool done)
{
    const int front = aktlap();
    if (done) {
        ellOldal(front, false);
        // A flagged page can still be marked done when the user agrees to go on; a refusal stays
        // on the page with its flag.
        if (flagged(front) && !m_logic.askGoOn())
            return;
        m_k[front - 1] = true;
        m_flagged[front - 1] = false;
    } else {
        m_k[front - 1] = false;
    }
    refreshCaption(front);
    if (front == 9) {
        if (done) {
            // Must be set before close(), because done() reads it to decide whether the next
            // screen opens.
            m_kovkep = true;
            close();
            return;
        }
        setAktlap(8);
        atlep();
        return;
    }
    setAktlap(m_frame->step(front).nextFront);
    atlep();
}

// --- the frame ---

void k00obr::buildPages()
{
    m_frame = new PagedFrame(this);
    // pageLayout() adds the next page, so the order of these calls fixes the page numbers:
    // signatories 2 to 4 land on page 2, 5 to 7 on page 3 and 8 to 10 on page 4.
    buildPage1(pageLayout());
    buildSignatoryPage(pageLayout(), 2);
    buildSignatoryPage(pageLayout(), 5);
    buildSignatoryPage(pageLayout(), 8);
    buildPage5(pageLayout());
    buildPage6(pageLayout());
    buildPage7(pageLayout());
    buildPage8(pageLayout());
    buildPage9(pageLayout());
    for (int n = 1; n <= m_frame->pageCount(); ++n)
        static_cast<QVBoxLayout*>(m_frame->page(n)->layout())->addStretch();

    // The buttons come after every page's inputs in the focus chain.
    m_frame->addButtons(u"Kilépés"_s);
    auto* ellenorzes = new FocusButton(u"Ellenőrzés"_s);
    ellenorzes->setObjectName(u"ellenorzes"_s);
    ellenorzes->setFocusPolicy(Qt::ClickFocus);
    m_frame->addLeading(ellenorzes);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_frame);
    resize(1100, 700);

    connect(ellenorzes, &QPushButton::clicked, this, [this] { ellOldal(1, true); });
    connect(m_frame, &PagedFrame::pagingAsked, this, &k00obr::lapoz);
    connect(m_frame, &PagedFrame::exitAsked, this, [this] {
        m_logic.exitButton();
        close();
    });
}

// --- closing ---

void k00obr::done(int r)
{
    // A second call goes straight to the base class, so the closing work runs once.
    if (m_closed) {
        ZoomForm::done(r);
        return;
    }
    // Never refused: what the closing could not settle it has shown, and the filing file
    // refuses until it is mended.
    m_logic.closing(m_k, m_frame->enabledPages());
    // Set after closing(), which still needs the record, and before the tables close, so that a
    // late caption refresh returns without reading it.
    m_closed = true;
    m_logic.closeTables();
    allbe();
    ZoomForm::done(r);
    if (m_kovkep) {
        // The next screen locks the menu before this one lets it go.
        if (const std::function<void()> next = menu::screen(u"keredmk"_s))
            next();
    }
    m_lock.release();
}

#include "filing/k00obr.h"

#include "filing/flagtabs.h"
#include "platform/forms/buttons.h"
#include "platform/forms/controls.h"
#include "platform/forms/coverinputs.h"
#include "shell/paging.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using filing::CoverRecord;

namespace {

QString two(int n)
{
    return u"%1"_s.arg(n, 2, 10, QChar(u'0'));
}

QString kindField(const QString& code)
{
    return code.startsWith(u"14"_s) ? u"l"_s + code + u"00"_s : u"l"_s + code + u"01"_s;
}

/// The input that a page turn puts the focus on.
QString firstInput(int page)
{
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
    for (int n = 0; n < 9; ++n) {
        m_k << false;
        m_flagged << false;
    }
    buildPages();
    connect(m_lp, &QTabWidget::currentChanged, this, &k00obr::frontChanged);
}

k00obr::~k00obr() = default;

k00obr* k00obr::run()
{
    auto screen = std::make_unique<k00obr>(state().foablak);
    if (!screen->m_logic.open())
        return nullptr;
    screen->opening();
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->show();
    return screen.release();
}

int k00obr::aktlap() const
{
    return m_lp->currentIndex() + 1;
}

void k00obr::setAktlap(int n)
{
    if (n >= 1 && n <= 9 && pageEnabled(n))
        m_lp->setCurrentIndex(n - 1);
}

bool k00obr::pageEnabled(int n) const
{
    return m_lp->isTabEnabled(n - 1);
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
    m_k = m_logic.openingFlags();
    m_logic.companyOnOpening();
    m_logic.openingSync();
    redrawAll();
    for (int n = 1; n <= 9; ++n)
        refreshCaption(n);
    m_front = 1;
    refreshCaption(1);
}

void k00obr::redrawAll()
{
    CoverRecord& r = m_logic.record();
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
    m_loading = true;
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
    QWidget* pageWidget = m_pages.value(e.page - 1);
    const bool visible = e.w->isVisibleTo(pageWidget);
    bool faulty = false;
    if (visible) {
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
    if (e.marker)
        e.marker->setVisible(faulty);
    if (faulty)
        flagPage(e.page);
    if (e.taxMarker) {
        const QString v = static_cast<InputBox*>(e.w)->value();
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
    if (!m_ellenoriz || flagged(page))
        return;
    m_k[page - 1] = false;
    m_flagged[page - 1] = true;
    refreshCaption(page);
}

void k00obr::ellOldal(int page, bool all)
{
    m_ellenoriz = true;
    for (int n = all ? 1 : page; n <= (all ? 9 : page); ++n) {
        if (flagged(n)) {
            m_flagged[n - 1] = false;
            refreshCaption(n);
        }
        for (auto& e : m_entries)
            if (e->page == n && (e->mandatory || e->faulty || e->taxMarker))
                check(*e);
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
    return !m_closed && m_logic.hasRecord() &&
           !filing::codeConflict(m_logic.record(), state().pev).isEmpty();
}

bool k00obr::flagged(int n) const
{
    return m_flagged.value(n - 1) || (n == 5 && codeConflict());
}

bool k00obr::captionBold(int n) const
{
    return m_tabBar->isTabBold(n - 1);
}

void k00obr::refreshCaption(int n)
{
    if (n < 1 || n > 9 || m_closed)
        return;
    const QString base = (n == 6 || n == 8) && !k(n) ? u"%1. oldal"_s.arg(n) : u"%1.oldal"_s.arg(n);
    QString caption = k(n) ? u"%1.o K"_s.arg(n) : base;
    QColor colour = Qt::black;
    if (flagged(n)) {
        caption = u"!  %1.oldal"_s.arg(n);
        colour = Qt::red;
    } else if (n == m_front) {
        colour = paging::navy();
    }
    m_lp->setTabText(n - 1, caption);
    m_tabBar->setTabTextColor(n - 1, colour);
    m_tabBar->setTabBold(n - 1, flagged(n));
}

void k00obr::frontChanged(int index)
{
    const int previous = m_front;
    m_front = index + 1;
    if (previous >= 1) {
        // Leaving page 2 or 3 done also makes page 1 done.
        if ((previous == 2 || previous == 3) && k(previous))
            m_k[0] = true;
        m_flagged[previous - 1] = false;
        refreshCaption(previous);
        refreshCaption(1);
    }
    refreshCaption(m_front);
    setNavigationLabels();
}

void k00obr::setNavigationLabels()
{
    const bool last = m_front == 9;
    m_command1->setText(last ? u"Kész/Köv. képernyő"_s : u"Kész / Lapoz"_s);
    m_command2->setText(last ? u"Visszalép"_s : u"Nincs kész / Lapoz"_s);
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
            m_kovkep = true;
            close();
            return;
        }
        setAktlap(8);
        atlep();
        return;
    }
    QList<bool> enabled;
    for (int n = 1; n <= 9; ++n)
        enabled << pageEnabled(n);
    const paging::PagingStep step = paging::lapozoStep(enabled, front);
    setAktlap(step.nextFront);
    atlep();
}

// --- signatories ---

void k00obr::applyCount(int count)
{
    m_lp->setTabEnabled(1, count >= 2);
    m_lp->setTabEnabled(2, count >= 5);
    m_lp->setTabEnabled(3, count >= 8);
    for (int ki = 2; ki <= 10; ++ki) {
        m_logic.change([&](CoverRecord& r) { filing::signatoryShown(r, ki, ki <= count); });
        signatoryView(ki);
    }
    for (int n = 2; n <= 4; ++n)
        refreshCaption(n);
}

void k00obr::signatoryView(int ki)
{
    const QString code = u"14"_s + two(ki + 1);
    Block& b = m_blocks[code];
    for (Entry* e : std::as_const(b.entries))
        load(*e);
    if (b.kind) {
        m_loading = true;
        b.kind->setValue(m_logic.record().number(kindField(code)));
        m_loading = false;
    }
    const bool shown = ki == 1 || ki <= m_logic.record().number(u"l1401"_s);
    showBlock(b, shown, m_logic.record().number(kindField(code)) == 1);
    if (b.kind && ki > 1)
        b.kind->setVisible(shown);
}

void k00obr::showBlock(Block& b, bool shown, bool countryLocked)
{
    b.frame->setVisible(shown);
    if (b.country)
        b.country->setEnabled(!countryLocked);
    if (!shown)
        for (Entry* e : std::as_const(b.entries)) {
            if (e->marker)
                e->marker->hide();
            if (e->taxMarker)
                e->taxMarker->hide();
        }
}

// --- organisation and person blocks ---

void k00obr::organisationView(int block, bool wholeHidden)
{
    Block& b = m_blocks[QString::number(block)];
    const int kind = m_logic.record().number(kindField(b.code));
    for (Entry* e : std::as_const(b.entries))
        load(*e);
    showBlock(b, filing::organisationShown(kind, wholeHidden), kind == 2);
}

void k00obr::personView(int block, bool wholeHidden)
{
    Block& b = m_blocks[QString::number(block)];
    const int kind = m_logic.record().number(kindField(b.code));
    for (Entry* e : std::as_const(b.entries))
        load(*e);
    showBlock(b, filing::personShown(kind, wholeHidden), kind == 1);
}

void k00obr::blockKindChanged(Block& b, int kind)
{
    const int block = b.code.toInt();
    if (b.code.startsWith(u"14"_s) && b.code.size() == 4) {
        const int ki = block - 1400 - 1;
        m_logic.change([&](CoverRecord& r) { filing::signatoryKind(r, ki, kind); });
        signatoryView(ki);
        return;
    }
    m_logic.change([&](CoverRecord& r) {
        if (b.organisation)
            filing::organisationData(r, block, kind);
        else
            filing::personData(r, block, kind);
    });
    if (b.organisation)
        organisationView(block);
    else
        personView(block);
    if (block == 3831)
        auditView(false);
}

// --- audit ---

void k00obr::auditView(bool changedByUser)
{
    CoverRecord& r = m_logic.record();
    const bool none = r.number(u"l381"_s) == 2;
    if (changedByUser && none) {
        m_logic.change([&](CoverRecord& rec) {
            filing::organisationData(rec, 3831, rec.number(u"l383101"_s));
            filing::personData(rec, 3832, rec.number(u"l383201"_s));
            rec.setChoice(u"3822"_s, 1, filing::auditClauses().at(0));
        });
    }
    m_logic.store(u"a382"_s, tbl::Value(none || r.number(u"l3822"_s) == 3));
    organisationView(3831, none);
    personView(3832, none);
    for (const QString& f : {u"l383101"_s, u"l383201"_s, u"a384"_s, u"l3822"_s})
        if (Entry* e = entry(f)) {
            e->w->setVisible(!none);
            if (none && e->marker)
                e->marker->hide();
            for (QWidget* c : m_captions[f])
                c->setVisible(!none);
        }
    load(*entry(u"a382"_s));
    load(*entry(u"l3822"_s));
}

// --- delivery ---

void k00obr::deliveryView()
{
    const bool office = m_logic.record().number(u"l3401"_s) == 2;
    if (!office)
        m_logic.store(u"a3402"_s, QString());
    Entry* e = entry(u"a3402"_s);
    load(*e);
    e->w->setVisible(office);
    if (!office)
        e->marker->hide();
    for (QWidget* c : m_captions[u"a3402"_s])
        c->setVisible(office);
}

// --- page 5 ---

void k00obr::fillSubmissionLists(int regulation)
{
    const std::optional<filing::SubmissionLists> l = filing::benyujtok(regulation);
    if (!l)
        return;
    m_loading = true;
    const auto refill = [&](const QString& field, const QStringList& entries) {
        auto* c = qobject_cast<vorlib::ocombo*>(input(field));
        const int value = c->value();
        c->setEntries(entries);
        c->setValue(value);
    };
    refill(u"l19"_s, l->reasons);
    refill(u"l20"_s, l->reportTypes);
    refill(u"l21"_s, l->layouts);
    m_loading = false;
}

void k00obr::regulationView(int regulation)
{
    // Enabled / shown per item by regulation.
    struct View
    {
        bool on19, on20, on21, show21, show22, on23, show23, show31;
    };
    View v{true, true, true, true, true, true, true, true};
    switch (regulation) {
    case 2:
        v = {true, false, false, true, false, false, true, false};
        break;
    case 3:
        v = {false, false, false, true, false, false, false, false};
        break;
    case 4:
        v = {false, false, false, false, false, false, false, false};
        break;
    default:
        break;
    }
    const auto show = [&](const QString& f, bool on) {
        input(f)->setVisible(on);
        for (QWidget* c : m_captions[f])
            c->setVisible(on);
        if (!on && entry(f)->marker)
            entry(f)->marker->hide();
    };
    input(u"l19"_s)->setEnabled(v.on19);
    input(u"l20"_s)->setEnabled(v.on20);
    input(u"l21"_s)->setEnabled(v.on21);
    input(u"l23"_s)->setEnabled(v.on23);
    show(u"l21"_s, v.show21);
    show(u"l22"_s, v.show22);
    show(u"l23"_s, v.show23);
    show(u"l31"_s, v.show31);
}

void k00obr::reportKindView(bool micro)
{
    for (const QString& f : {u"l20"_s, u"l21"_s, u"l23"_s})
        input(f)->setEnabled(!micro);
    for (const QString& f : {u"l22"_s, u"l31"_s}) {
        input(f)->setVisible(!micro);
        for (QWidget* c : m_captions[f])
            c->setVisible(!micro);
    }
}

void k00obr::microSwitch()
{
    m_logic.microSwitchMessage();
    m_logic.change([](CoverRecord& r) {
        filing::microValues(r);
        r.setChoice(u"22"_s, 0, QString());
    });
    reportKindView(true);
    input(u"l19"_s)->setEnabled(true);
    loadPage(5);
}

// --- page 1 buttons ---

void k00obr::companyButton()
{
    if (aktlap() != 1)
        return;
    m_logic.companyFill();
    reportKindView(m_logic.record().number(u"l17"_s) == 2);
    loadPage(1);
    loadPage(5);
    loadPage(9);
}

void k00obr::importButton(filing::ImportSource source)
{
    const filing::CoverImport import = filing::coverImport(source);
    if (!import)
        return;
    bool changed = false;
    m_logic.change([&](CoverRecord& r) { changed = import(r, this); });
    if (changed) {
        redrawAll();
        m_logic.mikrokonyvir();
    }
}

void k00obr::clientImport(int page)
{
    InputBox* code = m_importCode.value(page - 6);
    InputBox* year = m_importYear.value(page - 6);
    if (!code || !year)
        return;
    bool focusCode = false;
    const bool copied = m_logic.importFromClient(page, code->value().trimmed(),
                                                 year->value().trimmed().toInt(), &focusCode);
    if (focusCode)
        code->setFocus();
    if (!copied)
        return;
    switch (page) {
    case 6:
        organisationView(351);
        personView(352);
        break;
    case 7:
        organisationView(371);
        personView(372);
        m_logic.mikrokonyvir();
        break;
    case 8:
        auditView(false);
        break;
    }
    loadPage(page);
}

// --- closing ---

void k00obr::done(int r)
{
    if (m_closed) {
        ZoomForm::done(r);
        return;
    }
    QList<bool> enabled;
    for (int n = 1; n <= 9; ++n)
        enabled << pageEnabled(n);
    // Never refused: what the closing could not settle it has shown, and the filing file
    // refuses until it is mended.
    m_logic.closing(m_k, enabled);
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

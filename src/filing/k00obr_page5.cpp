// Page 5 of the cover sheet: the report data, whose lists follow the regulation.

#include "filing/k00obr.h"

#include "filing/k00obrkit.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using filing::CoverRecord;
using namespace k00obrkit;

// Items 19 to 21 start with empty lists, because their entries depend on item 17 and are put in by
// fillSubmissionLists. The captions kept in m_captions are the ones regulationView and
// reportKindView hide together with their inputs.
void k00obr::buildPage5(QVBoxLayout* p)
{
    const int page = 5;
    p->addWidget(heading(QString(), u"Beszámoló adatok"_s));
    Entry& start = dateEntry(u"a15"_s, page);
    start.marker->setToolTip(kRequiredHint);
    start.left = [this] { m_logic.setChapterDate(u"kdat"_s, m_logic.record().date(u"a15"_s)); };
    Entry& end = dateEntry(u"a16"_s, page);
    // The end date is derived: openingSync copies it from a060, so the user can neither edit it
    // here nor be required to fill it.
    end.mandatory = false;
    end.w->setEnabled(false);
    row(p, {caption(u"15.  Beszámolási időszak kezdete:"_s), cell(start),
            caption(u"16.  És vége:"_s), cell(end)});

    auto* act = new vorlib::ttext;
    act->setObjectName(u"sztv"_s);
    act->setValue(u"a számvitelről szóló 2000. évi C. törvény"_s);
    act->setEnabled(false);
    Entry& regulation = choiceEntry(u"17"_s, filing::regulations(), page);
    // The lists are refilled before the values are set, because applyRegulation may pick an entry
    // the old list left blank: regulation 3 selects reason 13. The page is loaded last, when the
    // lists, the record and the view agree.
    regulation.changed = [this](int v) {
        fillSubmissionLists(v);
        m_logic.change([&](CoverRecord& r) { filing::applyRegulation(r, v, m_logic.ceg()); });
        regulationView(v);
        loadPage(5);
    };
    row(p, {caption(u"17.  A beadvány"_s), act, caption(u"és"_s), cell(regulation),
            caption(u"alapján került összeállításra."_s)});

    Entry& enterprise = choiceEntry(u"18"_s, filing::enterpriseKinds(), page);
    enterprise.w->setEnabled(false);
    row(p, {caption(u"18.  Vállakozó típusa:"_s), cell(enterprise)});

    // The regulation is read from the record at each call. The handlers below take this lambda by
    // copy, since they outlive this method and a reference to it would dangle.
    const auto regulationOf = [this] { return m_logic.record().number(u"l17"_s); };
    Entry& reason = choiceEntry(u"19"_s, {}, page);
    reason.marker->setToolTip(kRequiredHint);
    reason.faulty = [=, this] {
        return !filing::reasonFits(regulationOf(), m_logic.record().number(u"l19"_s));
    };
    row(p, {caption(u"19.  Benyújtás oka:"_s), cell(reason)});
    Entry& type = choiceEntry(u"20"_s, {}, page);
    type.marker->setToolTip(kRequiredHint);
    type.faulty = [=, this] {
        return !filing::reportTypeFits(regulationOf(), m_logic.record().number(u"l20"_s));
    };
    row(p, {caption(u"20.  Beadvány típusa:"_s), cell(type)});
    Entry& layout = choiceEntry(u"21"_s, {}, page);
    layout.marker->setToolTip(kRequiredHint);
    layout.faulty = [=, this] {
        return !filing::layoutFits(regulationOf(), m_logic.record().number(u"l21"_s));
    };
    // Layout 2 exists only for micro-entities, so choosing it under another regulation turns the
    // whole report into a micro one. Under regulation 2 the switch has already been made and is
    // not repeated. Income layout 3 follows the same rule.
    layout.changed = [=, this](int v) {
        if (v == 2 && regulationOf() != 2)
            microSwitch();
    };
    QLabel* c21 = caption(u"21.  Mérleg tagolása:"_s);
    m_captions[u"l21"_s] << c21;
    row(p, {c21, cell(layout)});
    Entry& version = choiceEntry(u"22"_s, filing::balanceVersions(), page);
    QLabel* c22 = caption(u"22.  Mérleg változata:"_s);
    m_captions[u"l22"_s] << c22;
    row(p, {c22, cell(version)});
    Entry& income = choiceEntry(u"23"_s, filing::incomeLayouts(), page);
    income.changed = [=, this](int v) {
        if (v == 3 && regulationOf() != 2)
            microSwitch();
    };
    QLabel* c23 = caption(u"23.  Eredménykimutatás tagolása:"_s);
    m_captions[u"l23"_s] << c23;
    row(p, {c23, cell(income)});

    Entry& currency = textEntry(new requiredText(0, u"!!!"_s), u"a25"_s, page);
    row(p, {caption(u"25.  Pénznem:"_s), cell(currency)});
    Entry& unit = choiceEntry(u"26"_s, filing::amountUnits(), page);
    row(p, {caption(u"26.  Pénzegység:"_s), cell(unit)});
    Entry& accepted = dateEntry(u"a28"_s, page);
    accepted.marker->setToolTip(
        kRequiredHint + u"\n* A megadott dátum nem lehet korábbi a beszámolási időszak vége "
                        u"dátumnál."_s);
    // A missing acceptance date counts as faulty too, while a missing period end sets no limit.
    accepted.faulty = [this] {
        return !filing::notBefore(m_logic.record().date(u"a28"_s), m_logic.record().date(u"a16"_s));
    };
    // a4003, the date of the declaration on page 9, is locked there and gets its value from here.
    accepted.left = [this] {
        const QDate d = m_logic.record().date(u"a28"_s);
        if (m_logic.record().date(u"a4003"_s) != d) {
            m_logic.store(u"a4003"_s, tbl::Value(d));
            load(*entry(u"a4003"_s));
        }
    };
    row(p, {caption(u"28.  Elfogadásának időpontja:"_s), cell(accepted)});
    Entry& resolution = textEntry(new requiredText(20), u"a29"_s, page);
    row(p, {caption(u"29.  Határozat száma:"_s), cell(resolution)});
    Entry& comparable = choiceEntry(u"30"_s, filing::comparabilities(), page);
    row(p, {caption(u"30.  Előző üzleti év adatai:"_s), cell(comparable)});
    Entry& closed = choiceEntry(u"31"_s, filing::yesNo(), page);
    QLabel* c31 = caption(u"31.  Lezárt üzleti év(ek) módosítása:"_s);
    m_captions[u"l31"_s] << c31;
    row(p, {c31, cell(closed)});
}

// Refills the lists of items 19 to 21 for the regulation and keeps the numbers chosen in them. A
// regulation unknown to benyujtok leaves the lists as they are.
void k00obr::fillSubmissionLists(int regulation)
{
    const std::optional<filing::SubmissionLists> l = filing::benyujtok(regulation);
    if (!l)
        return;
    m_loading = true;
    const auto refill = [&](const QString& field, const QStringList& entries) {
        auto* c = qobject_cast<vorlib::ocombo*>(input(field));
        // The choice is read before the entries are replaced and set again afterwards, so that it
        // outlasts the exchange of the list.
        const int value = c->value();
        c->setEntries(entries);
        c->setValue(value);
    };
    refill(u"l19"_s, l->reasons);
    refill(u"l20"_s, l->reportTypes);
    refill(u"l21"_s, l->layouts);
    m_loading = false;
}

// Changes only the view; the matching values come from applyRegulation. Regulation 1, like a value
// outside 2 to 4, leaves everything enabled and visible.
void k00obr::regulationView(int regulation)
{
    // Enabled / shown per item by regulation.
    struct View
    {
        // The rows below fill these members by position, so a new member has to be added at the
        // same place in all four.
        bool on19, on20, on21, show21, show22, on23, show23, show31;
    };
    View v{true, true, true, true, true, true, true, true};
    switch (regulation) {
    case 2:
        // Micro-entity report: type, layout and income statement are fixed, so they stay visible
        // but locked, and only the reason is open.
        v = {true, false, false, true, false, false, true, false};
        break;
    case 3:
        // One reason, type and layout fit regulation 3 (13, 4 and 3), hence they are shown locked
        // and the rest is hidden.
        v = {false, false, false, true, false, false, false, false};
        break;
    case 4:
        // Regulation 4 has no layout either, so item 21 is hidden as well. Items 19 and 20 remain
        // visible, but locked.
        v = {false, false, false, false, false, false, false, false};
        break;
    default:
        break;
    }
    const auto show = [&](const QString& f, bool on) {
        input(f)->setVisible(on);
        for (QWidget* c : m_captions[f])
            c->setVisible(on);
        // The marker disappears with its field but is not switched on again here when the field
        // returns.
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

// Reached from items 21 and 23 when a micro layout is picked. The record is changed first, then
// the view, and the reload at the end shows the values the user did not set personally.
void k00obr::microSwitch()
{
    m_logic.microSwitchMessage();
    m_logic.change([](CoverRecord& r) {
        filing::microValues(r);
        // microValues does not touch item 22, which a micro report lacks, so its choice is cleared
        // here as applyRegulation does for regulation 2.
        r.setChoice(u"22"_s, 0, QString());
    });
    reportKindView(true);
    input(u"l19"_s)->setEnabled(true);
    loadPage(5);
}

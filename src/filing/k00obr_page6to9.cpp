// Pages 6 to 9 of the cover sheet: the sender, the bookkeeping and the audit, each with its
// import from another client, and the two declarations.

#include "filing/k00obr.h"

#include "filing/k00obrkit.h"
#include "shell/state.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using filing::CoverRecord;
using namespace k00obrkit;

// The sender entered here is also a source for later pages: organisationData and personData can
// copy blocks 351 and 352 into the bookkeeper's and the auditor's blocks.
void k00obr::buildPage6(QVBoxLayout* p)
{
    const int page = 6;
    p->addWidget(heading(u"34."_s, u"Beküldéssel kapcsolatos technikai adatok"_s));
    Entry& channel = choiceEntry(u"3401"_s, filing::deliveryChannels(), page);
    // Only channel 2 has an address, so each change of the channel decides anew whether a3402 is
    // shown.
    channel.changed = [this](int) { deliveryView(); };
    Entry& address = textEntry(new requiredText(10), u"a3402"_s, page);
    QLabel* c = caption(u"elektronikus elérhetősége:"_s);
    m_captions[u"a3402"_s] << c;
    row(p, {caption(u"A cég hivatalos"_s), cell(channel), c, cell(address)});

    p->addWidget(heading(u"35."_s, u"Beadványt megküldő"_s));
    p->addWidget(caption(u"Benyújtóval kapcsolatos adatok"_s));
    organisationBlock(351, filing::senderOrganisationKinds(), page, p);
    personBlock(352, filing::senderPersonKinds(), page, p);
    // The lookup works only after personBlock has created the field, so it has to follow that
    // call.
    Entry& senderKind = *entry(u"l35201"_s);
    senderKind.mandatory = true;
    senderKind.marker->setToolTip(filing::kRequiredKind);
    Entry& capacity = choiceEntry(u"35217"_s, filing::representationCapacities(), page);
    row(p, {caption(u"Képviselet minősége:"_s), cell(capacity)});
    importRow(p, page);
}

void k00obr::buildPage7(QVBoxLayout* p)
{
    const int page = 7;
    p->addWidget(heading(QString(), u"Beszámolóhoz kapcsolódó egyéb adatok / Beszámoló "
                                    u"készítéséhez kapcsolódó egyéb adatok"_s));
    p->addWidget(heading(u"36."_s, u"A számviteli törvényről szóló 2000. évi törvényben "
                                   u"meghatározott nagyságot jelző mutatóértékek"_s));
    p->addWidget(caption(u"Üzleti évben átlagosan foglalkoztatottak száma:"_s));
    QList<QWidget*> counts;
    const QStringList years{u"Tárgyévi üzleti évben"_s, u"Tárgyévet megelőző üzleti évben"_s,
                            u"Tárgyévet két évvel megelőző üzleti évben"_s};
    for (int i = 0; i < 3; ++i) {
        counts << caption(years.at(i));
        // The loop runs from 0 while the fields count from 1: i = 0 gives a361 and i = 2 gives
        // a363.
        counts << cell(textEntry(new requiredText(0, u"999999"_s), u"a36%1"_s.arg(i + 1), page));
    }
    row(p, counts);
    p->addWidget(heading(u"37."_s, u"Könyvvezetéssel kapcsolatos adatok"_s));
    auto* method = new vorlib::ttext;
    method->setObjectName(u"konyvmod"_s);
    method->setValue(u"Kettős könyvvitelt vezető"_s);
    method->setEnabled(false);
    row(p, {caption(u"37.1.  Könyvvezetés módja:"_s), method});
    p->addWidget(caption(u"37.2.  Könyvelő adatai:"_s));
    organisationBlock(371, filing::bookkeepingOrganisationKinds(), page, p);
    personBlock(372, filing::bookkeeperKinds(), page, p);
    entry(u"l37201"_s)->mandatory = true;
    Entry& registration = textEntry(shortText(0, u"999999"_s), u"a37216"_s, page);
    row(p, {caption(u"37.3.  Regisztrált mérlegképes könyvelő regisztrációs/nyilvántartásba-"
                    u"vételi száma:"_s),
            cell(registration)});
    // The bookkeeper's name is also the preparer of a micro-entity balance sheet.
    for (int n : {2, 3, 4, 5})
        entry(u"a372%1"_s.arg(n, 2, 10, QChar(u'0')))->left = [this] { m_logic.mikrokonyvir(); };
    // filing::mikrokonyvir copies the registration number together with the name, so leaving this
    // field starts the same update as leaving a part of the name.
    registration.left = [this] { m_logic.mikrokonyvir(); };
    importRow(p, page);
}

void k00obr::buildPage8(QVBoxLayout* p)
{
    const int page = 8;
    // Answer 1 is yes, 2 is no, and 3 is no although an audit was made. The checks below are
    // therefore skipped for 2 alone.
    const auto obligation = [this] { return m_logic.record().number(u"l381"_s); };
    p->addWidget(heading(u"38."_s, u"Könyvvizsgálattal kapcsolatos adatok"_s));
    Entry& audit = choiceEntry(u"381"_s, filing::auditObligations(), page);
    audit.changed = [this](int) { auditView(true); };
    row(p, {caption(u"38.1.  A cég könyvvizsgálatra kötelezett-e:"_s), cell(audit)});
    Entry& clause = choiceEntry(u"3822"_s, filing::auditClauses(), page);
    // Entry 1 of the clause list is a dash, which is no clause at all and is accepted only when
    // there is no audit.
    clause.faulty = [=, this] {
        return obligation() != 2 && m_logic.record().number(u"l3822"_s) == 1;
    };
    // Clause 3 is the refusal to give an opinion, so the data count as not supported by an audit.
    // The tick a382 is locked for the user and has to be stored and reloaded here.
    clause.changed = [this](int v) {
        m_logic.store(u"a382"_s, tbl::Value(v == 3));
        load(*entry(u"a382"_s));
    };
    QLabel* c382 = caption(u"38.2.  Független könyvvizsgálói jelentés záradéka"_s);
    m_captions[u"l3822"_s] << c382;
    row(p, {c382, cell(clause)});
    QLabel* c383 = caption(u"38.3.  A könyvvizsgálat elvégzéséért felelős adatai:"_s);
    p->addWidget(c383);
    organisationBlock(3831, filing::auditOrganisationKinds(), page, p);
    // The caption of 38.3 stands above both auditor blocks. Filed under the organisation's kind
    // field, it is hidden by auditView together with that field.
    m_captions[u"l383101"_s] << c383;
    personBlock(3832, filing::auditorKinds(), page, p);
    Entry& auditor = *entry(u"l383201"_s);
    auditor.faulty = [=, this] {
        return obligation() != 2 && m_logic.record().number(u"l383201"_s) == 0;
    };
    Entry& registration = textEntry(shortText(0, u"999999"_s), u"a384"_s, page);
    // Clauses 2, 4 and 5 are opinions an auditor has given, so they need a registration number.
    // The dash (1) and the refusal (3) do not.
    registration.faulty = [this] {
        const int c = m_logic.record().number(u"l3822"_s);
        return (c == 2 || c == 4 || c == 5) && m_logic.record().text(u"a384"_s).isEmpty();
    };
    QLabel* c384 = caption(u"38.4.  Könyvvizsgáló regisztrációs száma:"_s);
    m_captions[u"a384"_s] << c384;
    row(p, {c384, cell(registration)});
    Entry& unsupported = tickEntry(u"a382"_s, page);
    unsupported.w->setEnabled(false);
    row(p, {caption(u"38.5.  \"A közzétett adatok könyvvizsgálattal nincsenek "
                    u"alátámasztva.\""_s),
            cell(unsupported)});

    p->addWidget(heading(u"39."_s, u"Nyilvánosságra hozatallal kapcsolatos egyéb információk"_s));
    Entry& available = tickEntry(u"a3901"_s, page);
    available.mandatory = true;
    row(p, {caption(u"39.1.  A vállakozó, illetve az anyavállalat székhelyén minden érdekelt "
                    u"részére biztosításra került, továbbá lehetővé lett téve,\nhogy arról "
                    u"minden érdekelt teljes vagy részleges másolatot készíthessen."_s),
            cell(available)});
    Entry& place = textEntry(shortText(150), u"a3902"_s, page);
    row(p, {caption(u"39.2.  A cég saját döntése alapján az internetes honlapján vagy más "
                    u"egyéb módon is közzétett beszámoló elérési helye:"_s),
            cell(place)});
    importRow(p, page);
}

void k00obr::buildPage9(QVBoxLayout* p)
{
    const int page = 9;
    p->addWidget(heading(QString(), u"Nyilatkozatok"_s));
    // Builds a declaration from four consecutive fields: country, town, date and tick. With first
    // = 4001 these are a4001, a4002, a4003 and a4004.
    const auto declaration = [&](int first, const QString& tickCaption) {
        QList<QWidget*> place{caption(u"Kelt:"_s)};
        const QStringList captions{u"ország"_s, u"város"_s};
        for (int i = 0; i < 2; ++i) {
            place << caption(captions.at(i));
            place << cell(textEntry(new requiredText(50), u"a%1"_s.arg(first + i), page));
        }
        place << caption(u"dátum"_s);
        place << cell(dateEntry(u"a%1"_s.arg(first + 2), page));
        row(p, place);
        Entry& tick = tickEntry(u"a%1"_s.arg(first + 3), page);
        tick.mandatory = true;
        row(p, {cell(tick), caption(tickCaption)});
    };
    p->addWidget(heading(u"40."_s, u"Mint beszámoló elfogadására jogosult/jogosultak az alábbi "
                                   u"nyilatkozatot teszem/tesszük:"_s));
    p->addWidget(caption(
        u"A beszámoló a vonatkozó jogszabályi rendelkezéseknek megfelelően került "
        u"összeállításra, továbbá a beszámoló a gazdálkodó működéséről,\nvagyoni, pénzügyi és "
        u"jövedelmi helyzetéről megbízható és valós összképet ad a gazdálkodó vagyonáról, annak "
        u"összetételéről (eszközeiről és\nforrásairól), pénzügyi helyzetéről és tevékenysége "
        u"eredményéről."_s));
    declaration(4001, u"A nyilatkozatot a jogosult(ak) aláírásukkal lefogadták."_s);
    // This date repeats item 28 and is written by the handler on page 5, so here it is locked and
    // not asked for.
    Entry& signed_ = *entry(u"a4003"_s);
    signed_.mandatory = false;
    signed_.w->setEnabled(false);
    p->addWidget(heading(u"41."_s, u"A beszámolót beküldő nyilatkozata:"_s));
    p->addWidget(caption(
        u"Az elektronikus űrlapon megadott adatok a valóságnak megfelelnek, az elektronikus "
        u"űrlaphoz csatolt beszámolóban szereplő adatok az elfogadott\nbeszámoló "
        u"adattartalmával egyezőek."_s));
    declaration(4101, u"A nyilatkozatot, mint beküldő a beküldéssel elismerem."_s);
    Entry& sent = *entry(u"a4103"_s);
    sent.marker->setToolTip(kRequiredHint +
                            u"\n* A megadott dátum nem lehet korábbi a beszámoló elfogadására "
                            u"vonatkozó nyilatkozat keltezésénél."_s);
    // The limit is read from a28 itself, the source of the date in declaration 40. An empty
    // sending date is faulty, and an empty a28 sets no limit.
    sent.faulty = [this] {
        return !filing::notBefore(m_logic.record().date(u"a4103"_s),
                                  m_logic.record().date(u"a28"_s));
    };
}

// --- audit ---

void k00obr::auditView(bool changedByUser)
{
    CoverRecord& r = m_logic.record();
    // The change below does not touch l381, so this value holds to the end of the method.
    const bool none = r.number(u"l381"_s) == 2;
    // Only the user's own change clears data; clientImport passes false, so that what it has just
    // copied survives. The kinds stay, and the blocks are reset to what the kinds prescribe: kind
    // 2 of block 3831 keeps just the country, kind 4 takes the sender's data again.
    if (changedByUser && none) {
        m_logic.change([&](CoverRecord& rec) {
            filing::organisationData(rec, 3831, rec.number(u"l383101"_s));
            filing::personData(rec, 3832, rec.number(u"l383201"_s));
            rec.setChoice(u"3822"_s, 1, filing::auditClauses().at(0));
        });
    }
    // The tick has two causes, no audit or a refused clause. When the answer returns from 2 to 1,
    // the clause is still the dash set above, so the tick goes off.
    m_logic.store(u"a382"_s, tbl::Value(none || r.number(u"l3822"_s) == 3));
    organisationView(3831, none);
    personView(3832, none);
    // The kind fields, the registration number and the clause are hidden here; the views called
    // above deal with the blocks under the kinds.
    for (const QString& f : {u"l383101"_s, u"l383201"_s, u"a384"_s, u"l3822"_s})
        if (Entry* e = entry(f)) {
            e->w->setVisible(!none);
            if (none && e->marker)
                e->marker->hide();
            for (QWidget* c : m_captions[f])
                c->setVisible(!none);
        }
    // Both values may have been changed in the record above, so their inputs are loaded again.
    load(*entry(u"a382"_s));
    load(*entry(u"l3822"_s));
}

// --- delivery ---

void k00obr::deliveryView()
{
    // Channel 2 is the Hivatali kapu, the one delivery channel for which an address is stored.
    const bool office = m_logic.record().number(u"l3401"_s) == 2;
    // The address is emptied before it is hidden, so that no unseen value stays in the record.
    // openingSync applies the same rule on opening.
    if (!office)
        m_logic.store(u"a3402"_s, QString());
    Entry* e = entry(u"a3402"_s);
    load(*e);
    e->w->setVisible(office);
    // Hiding the marker after the load ensures that a hidden field does not keep one.
    if (!office)
        e->marker->hide();
    for (QWidget* c : m_captions[u"a3402"_s])
        c->setVisible(office);
}
// --- import from another client ---

void k00obr::clientImport(int page)
{
    // Pages 6, 7 and 8 use slots 0, 1 and 2. A page without import inputs ends here with nothing
    // changed.
    InputBox* code = m_importCode.value(page - 6);
    InputBox* year = m_importYear.value(page - 6);
    if (!code || !year)
        return;
    bool focusCode = false;
    // A year that is not a number becomes 0 through toInt, and otherClientRefusal turns down years
    // before 2016.
    const bool copied = m_logic.importFromClient(page, code->value().trimmed(),
                                                 year->value().trimmed().toInt(), &focusCode);
    // The focus is moved before the result is examined, so it also works when nothing was copied.
    if (focusCode)
        code->setFocus();
    if (!copied)
        return;
    // The copied kinds may differ from the earlier ones, so the parts shown are decided again
    // before the page is loaded.
    switch (page) {
    case 6:
        organisationView(351);
        personView(352);
        break;
    case 7:
        organisationView(371);
        personView(372);
        // The bookkeeper has been replaced without any field being left, so the preparer's data
        // need this call.
        m_logic.mikrokonyvir();
        break;
    case 8:
        // The clause is not among the copied fields. auditView therefore works out the tick a382
        // from the imported obligation and the clause already in this record.
        auditView(false);
        break;
    }
    loadPage(page);
}

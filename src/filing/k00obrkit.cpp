// How the cover sheet's inputs are made and bound to their record fields, and the
// blocks of a name and an address that several pages share.

#include "filing/k00obr.h"

#include "filing/k00obrkit.h"
#include "platform/forms/buttons.h"
#include "shell/gykozt.h"
#include "shell/pagedframe.h"
#include "shell/state.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using filing::CoverRecord;
using namespace k00obrkit;

// --- helpers ---

QLabel* k00obr::newMarker(const QString& name, const QString& tip)
{
    auto* m = new QLabel(u"!"_s);
    m->setObjectName(name);
    m->setStyleSheet(u"color: red; font-weight: bold;"_s);
    m->setToolTip(tip);
    m->hide();
    return m;
}

// Expects an entry whose widget and markers already exist, so it is called after textEntry,
// choiceEntry or tickEntry. The layout takes the widgets over as children of the holder, hence one
// call per entry.
QWidget* k00obr::cell(Entry& e)
{
    // A holder without margins: the box with its markers beside it. The street type's hint
    // is a sibling of the box, as the box expects it.
    auto* holder = new QWidget;
    auto* h = new QHBoxLayout(holder);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    h->addWidget(e.w, 1);
    if (e.marker)
        h->addWidget(e.marker);
    if (e.taxMarker)
        h->addWidget(e.taxMarker);
    if (qobject_cast<vorlib::okoztjell*>(e.w)) {
        // The hint has the holder as parent but is not added to the layout, so it takes no room
        // beside the box.
        auto* hint = new QLabel(u"F1   -   Keresés"_s, holder);
        hint->setObjectName(u"f3"_s);
        hint->hide();
    }
    return holder;
}

QWidget* k00obr::row(QBoxLayout* into, const QList<QWidget*>& widgets)
{
    auto* holder = new QWidget;
    auto* h = new QHBoxLayout(holder);
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : widgets)
        h->addWidget(w);
    // The stretch at the end takes the spare width and keeps the widgets together at the left.
    h->addStretch();
    into->addWidget(holder);
    return holder;
}

// The entry lives on the heap and m_entries owns it, so the raw pointers in m_byField, in the
// blocks and in the signal handler stay valid as the list grows.
k00obr::Entry& k00obr::textEntry(InputBox* box, const QString& field, int page)
{
    auto owned = std::make_unique<Entry>();
    Entry* e = owned.get();
    e->field = field;
    e->kind = Entry::Text;
    e->page = page;
    e->w = box;
    box->setObjectName(field);
    // Whether the field is required comes from the box's own checks; dateEntry overrides this
    // afterwards.
    e->mandatory = box->hostChecks() & InputBox::MandatoryCheck;
    e->marker = newMarker(u"p"_s + field, filing::kRequired);
    // Other boxes get no second marker, which is why cell and showBlock test the pointer before
    // using it.
    if (box->hostChecks() & InputBox::TaxNumberCheck)
        e->taxMarker = newMarker(u"p2"_s + field, filing::kBadTaxNumber);
    if (auto* street = qobject_cast<vorlib::okoztjell*>(box))
        street->setPicker([this] { return pickStreetType(state().pkonyv, this); });
    // The order matters: the value reaches the record first, so that a left hook reading the
    // record, such as the one on a35216, sees what was just typed. The hook is looked up when the
    // signal comes, so it may be set after this method returns.
    connect(box, &InputBox::validated, this, [this, e] {
        store(*e);
        check(*e);
        if (e->left)
            e->left();
    });
    m_byField[field] = e;
    m_entries.push_back(std::move(owned));
    return *e;
}

// Kind and required flag are set after textEntry has connected the box. That works because the
// handler holds a pointer to the entry, not a copy of it.
k00obr::Entry& k00obr::dateEntry(const QString& field, int page)
{
    auto* box = new vorlib::ouresd;
    Entry& e = textEntry(box, field, page);
    e.kind = Entry::Date;
    e.mandatory = true;
    return e;
}

// The field is the code with an "l" in front: code "35201" gives the field "l35201" and the marker
// name "pl35201".
k00obr::Entry& k00obr::choiceEntry(const QString& code, const QStringList& entries, int page)
{
    auto owned = std::make_unique<Entry>();
    Entry* e = owned.get();
    e->field = u"l"_s + code;
    e->kind = Entry::Choice;
    e->page = page;
    auto* combo = new vorlib::ocombo;
    combo->setObjectName(e->field);
    // The list is filled before the signal is connected, so the index change this may cause does
    // not store a choice.
    combo->setEntries(entries);
    e->w = combo;
    e->marker = newMarker(u"p"_s + e->field, filing::kRequired);
    // While m_loading is set the handler does nothing; otherwise showing a stored choice would
    // write it back and run the changed hook, which for a block kind alters other fields. The
    // store comes before the hook because the block views read the kind from the record.
    connect(combo, &QComboBox::currentIndexChanged, this, [this, e, combo] {
        if (m_loading)
            return;
        store(*e);
        if (e->changed)
            e->changed(combo->value());
        if (e->mandatory || e->faulty)
            check(*e);
        if (e->page == 5)
            refreshCaption(5); // the report data may have settled the form codes, or not
    });
    m_byField[e->field] = e;
    m_entries.push_back(std::move(owned));
    return *e;
}

k00obr::Entry& k00obr::tickEntry(const QString& field, int page)
{
    auto owned = std::make_unique<Entry>();
    Entry* e = owned.get();
    e->field = field;
    e->kind = Entry::Tick;
    e->page = page;
    auto* box = new vorlib::ocheck;
    box->setObjectName(field);
    box->setFocusPolicy(Qt::ClickFocus); // skipped by Tab
    e->w = box;
    e->marker = newMarker(u"p"_s + field, filing::kRequiredTick);
    // Same guard and order as for a choice: nothing during loading, then the record, then the
    // hook, and the check last so that it follows whatever the hook altered.
    connect(box, &QCheckBox::toggled, this, [this, e](bool on) {
        if (m_loading)
            return;
        store(*e);
        if (e->changed)
            e->changed(on);
        if (e->mandatory)
            check(*e);
    });
    m_byField[field] = e;
    m_entries.push_back(std::move(owned));
    return *e;
}

// Each call adds another page to the frame, so it is called once for a page and the layout is kept
// for everything placed on it.
QVBoxLayout* k00obr::pageLayout()
{
    return new QVBoxLayout(m_frame->addPage(PagedFrame::Scrolled));
}

void k00obr::importRow(QBoxLayout* into, int page)
{
    // The code and year boxes are not entries: they are missing from m_byField and m_entries and
    // have no store handler, so typing here does not touch the record.
    auto* code = new InputBox;
    code->setMask(u"999"_s);
    code->setObjectName(u"vkod%1"_s.arg(page));
    auto* year = new InputBox;
    year->setMask(u"9999"_s);
    year->setObjectName(u"vev%1"_s.arg(page));
    year->setValue(QString::number(state().pev));
    auto* go = new FocusButton(u"Adat- importálás"_s);
    go->setObjectName(u"import%1"_s.arg(page));
    for (QWidget* w : std::initializer_list<QWidget*>{code, year, go})
        w->setFocusPolicy(Qt::ClickFocus); // skipped by Tab
    // One code and year for the three pages.
    const auto share = [this](InputBox* from, QList<InputBox*>& all) {
        // The captured list is the member itself, so boxes added by later calls take part too. The
        // value test ends the echo: a code typed in one box sets the second, whose own signal sets
        // the third, and after that the boxes agree and no more setValue follows.
        connect(from, &QLineEdit::textChanged, this, [from, &all] {
            for (InputBox* other : std::as_const(all))
                if (other != from && other->value() != from->value())
                    other->setValue(from->value());
        });
    };
    m_importCode << code;
    m_importYear << year;
    share(code, m_importCode);
    share(year, m_importYear);
    connect(go, &QPushButton::clicked, this, [this, page] { clientImport(page); });
    row(into, {caption(u"Adatok importálása az alábbi ügyféltől:"_s), caption(u"ügyfélkód:"_s),
               code, caption(u"év:"_s), year, go});
}

// --- blocks ---

void k00obr::addName(Block& b, QGridLayout* g, int first, int page)
{
    const QList<InputBox*> name{new vorlib::oelo, new vorlib::ocsaladi, new vorlib::outo1,
                                new vorlib::outo2};
    const QStringList captions{u"előtag"_s, u"családi név"_s, u"első utónév"_s,
                               u"további utónevek"_s};
    g->addWidget(caption(u"Név:"_s), 0, 0);
    for (int i = 0; i < 4; ++i) {
        g->addWidget(caption(captions.at(i)), 0, i + 1);
        // Field numbers run on from first: a signatory passes 1 and gets parts 01-04, a person
        // block passes 2 and gets 02-05.
        Entry& e = textEntry(name.at(i), u"a"_s + b.code + two(first + i), page);
        g->addWidget(cell(e), 1, i + 1);
        b.entries << &e;
    }
}

void k00obr::addAddress(Block& b, QGridLayout* g, int first, int page)
{
    // Two rows of five from grid row 2; the street type is required only while the
    // block's country is locked (a domestic address).
    const QList<InputBox*> address = addressBoxes();
    for (int i = 0; i < 10; ++i) {
        // Captions go to rows 2 and 4 and boxes to the row below each. For i = 7 this gives r = 4
        // and column 3, with the box in row 5, which leaves row 6 free for a tax identification
        // number.
        const int r = 2 + (i / 5) * 2;
        g->addWidget(caption(kAddress.at(i)), r, i % 5 + 1);
        // The ten parts follow first: 5 gives 05-14 for a signatory, 3 gives 03-12 for an
        // organisation and 6 gives 06-15 for a person. The numbers the callers use for their other
        // fields fit around these ranges.
        Entry& e = textEntry(address.at(i), u"a"_s + b.code + two(first + i), page);
        g->addWidget(cell(e), r + 1, i % 5 + 1);
        b.entries << &e;
        if (i == 4)
            e.country = address.at(0);
    }
    b.country = address.at(0);
}

k00obr::Block& k00obr::signatoryBlock(int ki, int page, QBoxLayout* into)
{
    // The code is one ahead of the signatory's number: ki = 2 gives "1403" and the heading 14.3.
    // The same shift is undone in blockKindChanged, so the two must change together.
    const QString code = u"14"_s + two(ki + 1);
    Block& b = m_blocks[code];
    b.code = code;
    Entry& kind = choiceEntry(code + u"00"_s, filing::signatoryKinds(), page);
    b.kind = static_cast<vorlib::ocombo*>(kind.w);
    // The hook captures the code and looks the block up when the kind changes, so it does not
    // depend on the local reference.
    kind.changed = [this, code](int v) { blockKindChanged(m_blocks[code], v); };
    into->addWidget(heading(u"14.%1."_s.arg(ki + 1), QString()));
    // The kind stays outside the frame, so it can still be chosen while the rest of the block is
    // hidden.
    row(into, {cell(kind)});

    auto* frame = new QFrame;
    auto* g = new QGridLayout(frame);
    addName(b, g, 1, page);
    g->addWidget(caption(u"Lakhely:"_s), 2, 0);
    addAddress(b, g, 5, page);
    g->addWidget(caption(u"Adóazonosító jele:"_s), 6, 0);
    Entry& taxId = textEntry(new vorlib::oadoazon, u"a"_s + code + u"15"_s, page);
    taxId.marker->setToolTip(filing::kRequiredTaxId);
    g->addWidget(cell(taxId), 6, 1, 1, 2);
    b.entries << &taxId;
    b.frame = frame;
    into->addWidget(frame);
    return b;
}

k00obr::Block& k00obr::organisationBlock(int block, const QStringList& kinds, int page,
                                         QBoxLayout* into)
{
    const QString code = QString::number(block);
    Block& b = m_blocks[code];
    b.code = code;
    // This flag makes blockKindChanged pick the organisation rules and view instead of the person
    // ones.
    b.organisation = true;
    Entry& kind = choiceEntry(code + u"01"_s, kinds, page);
    b.kind = static_cast<vorlib::ocombo*>(kind.w);
    kind.changed = [this, code](int v) { blockKindChanged(m_blocks[code], v); };
    QLabel* title = caption(u"Szervezet"_s);
    m_captions[kind.field] << title;
    row(into, {title, cell(kind)});

    auto* frame = new QFrame;
    auto* g = new QGridLayout(frame);
    g->addWidget(caption(u"Alapadatok:"_s), 0, 0);
    g->addWidget(caption(u"Elnevezése:"_s), 0, 1);
    Entry& name = textEntry(new vorlib::ocegnev, u"a"_s + code + u"02"_s, page);
    g->addWidget(cell(name), 1, 1, 1, 3);
    g->addWidget(caption(u"Cégjegyzékszáma:"_s), 0, 4);
    Entry& number = textEntry(new vorlib::ocegjszam, u"a"_s + code + u"16"_s, page);
    g->addWidget(cell(number), 1, 4);
    g->addWidget(caption(u"Adószáma:"_s), 0, 5);
    Entry& tax = textEntry(new vorlib::oasz, u"a"_s + code + u"13"_s, page);
    g->addWidget(cell(tax), 1, 5);
    // The kind entry is left out of this list, so a view that reloads the block does not touch the
    // combo whose change may have started it.
    b.entries << &name << &number << &tax;
    g->addWidget(caption(u"Székhely:"_s), 2, 0);
    addAddress(b, g, 3, page);
    b.frame = frame;
    into->addWidget(frame);
    return b;
}

k00obr::Block& k00obr::personBlock(int block, const QStringList& kinds, int page, QBoxLayout* into)
{
    const QString code = QString::number(block);
    Block& b = m_blocks[code];
    b.code = code;
    Entry& kind = choiceEntry(code + u"01"_s, kinds, page);
    b.kind = static_cast<vorlib::ocombo*>(kind.w);
    kind.changed = [this, code](int v) { blockKindChanged(m_blocks[code], v); };
    QLabel* title = caption(u"Személy"_s);
    m_captions[kind.field] << title;
    row(into, {title, cell(kind)});

    auto* frame = new QFrame;
    auto* g = new QGridLayout(frame);
    addName(b, g, 2, page);
    g->addWidget(caption(u"Lakhely:"_s), 2, 0);
    addAddress(b, g, 6, page);
    // Only block 352 has this number here. Its part is 16 because the address ends at 15.
    if (block == 352) {
        g->addWidget(caption(u"Adóazonosító jele:"_s), 6, 0);
        Entry& taxId = textEntry(new vorlib::oadoazon, u"a35216"_s, page);
        taxId.marker->setToolTip(filing::kRequiredTaxId);
        // Runs once the number is stored and compares it with that of the first signatory. A blank
        // number is ruled out first, since two blank fields would otherwise count as the same
        // person.
        taxId.left = [this] {
            const QString id = m_logic.record().text(u"a35216"_s).trimmed();
            if (!id.isEmpty() && id == m_logic.record().text(u"a140215"_s).trimmed())
                m_logic.senderSameMessage();
        };
        g->addWidget(cell(taxId), 6, 1, 1, 2);
        b.entries << &taxId;
    }
    b.frame = frame;
    into->addWidget(frame);
    return b;
}

void k00obr::showBlock(Block& b, bool shown, bool countryLocked)
{
    b.frame->setVisible(shown);
    if (b.country)
        b.country->setEnabled(!countryLocked);
    // Hiding the frame hides the markers only along with it; hiding each one as well keeps old
    // warnings from coming back when the block is shown again. Markers of a shown block are left
    // as they are.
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
    // The block must have been built before, because a lookup with an unknown code would insert an
    // empty block without a frame.
    Block& b = m_blocks[QString::number(block)];
    // The kind is read from the record, not from the combo, so the record has to be up to date
    // before the view is called.
    const int kind = m_logic.record().number(kindField(b.code));
    for (Entry* e : std::as_const(b.entries))
        load(*e);
    // For an organisation kind 2 locks the country; personView does so for kind 1.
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
    // Signatory codes have four digits starting with 14, so 3831 and 3832 do not match despite
    // their length. Code "1403" gives ki = 1403 - 1400 - 1 = 2.
    if (b.code.startsWith(u"14"_s) && b.code.size() == 4) {
        const int ki = block - 1400 - 1;
        m_logic.change([&](CoverRecord& r) { filing::signatoryKind(r, ki, kind); });
        signatoryView(ki);
        return;
    }
    // The record is changed first and the view follows, since the kind change may blank or copy
    // fields that the view then loads into the boxes.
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
    // Block 3831 alone also refreshes the audit view, after its own fields have been reloaded.
    if (block == 3831)
        auditView(false);
}

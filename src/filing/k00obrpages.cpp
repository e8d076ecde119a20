// The nine pages of the cover sheet: their inputs, captions and the rules bound to them.

#include "filing/k00obr.h"

#include "filing/flagtabs.h"
#include "platform/forms/buttons.h"
#include "platform/forms/controls.h"
#include "platform/forms/coverinputs.h"
#include "shell/gykozt.h"
#include "shell/state.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using filing::CoverRecord;

namespace {

// Pads to two digits, 3 to "03" and 12 to "12". Field names are put together from such parts, so
// dropping the zero would address a different field.
QString two(int n)
{
    return u"%1"_s.arg(n, 2, 10, QChar(u'0'));
}

QLabel* caption(const QString& text, QWidget* parent = nullptr)
{
    auto* l = new vorlib::slabel(text, parent);
    l->setWordWrap(true);
    return l;
}

// Either part may be empty: page titles pass no number, and the signatory blocks pass a number
// such as "14.2." without text.
QLabel* heading(const QString& number, const QString& text)
{
    auto* l = new vorlib::slabel(number.isEmpty() ? text : number + u"  "_s + text);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setWordWrap(true);
    return l;
}

/// The hint of the markers that show more than one rule.
const QString kRequiredHint = u"Hibák:\n* A mező kitöltése kötelező."_s;

// Runs parallel to addressBoxes(): both are read with the same index, so an entry moved in one
// list must move in the other.
const QStringList kAddress = {u"ország"_s,
                              u"irányítószám"_s,
                              u"város/község"_s,
                              u"közterület neve"_s,
                              u"közterület jellege"_s,
                              u"házszám/helyrajzi szám"_s,
                              u"épület"_s,
                              u"lépcsőház"_s,
                              u"emelet"_s,
                              u"ajtó"_s};

/// The ten inputs of an address, from country to door.
QList<InputBox*> addressBoxes()
{
    // Each call makes new boxes without a parent; they get one when cell() puts them into a
    // layout. The position decides which field a box is bound to, and callers rely on index 0
    // being the country and index 4 the street type.
    return {new vorlib::oorszag,   new vorlib::oirszam, new vorlib::ovaros, new vorlib::okoztnev,
            new vorlib::okoztjell, new vorlib::ohsz,    new vorlib::oep,    new vorlib::olh,
            new vorlib::oem,       new vorlib::oajto};
}

// A mask wins over the length, so callers with a mask pass 0 for the length and it is not used.
// Unlike requiredText, this sets no mandatory check, which suits optional fields.
vorlib::ouresc* shortText(int length, const QString& mask = {})
{
    auto* b = new vorlib::ouresc;
    if (!mask.isEmpty())
        b->setMask(mask);
    else
        b->setMaxLength(length);
    return b;
}

/// Makes an ouresc box take part in the mandatory-field check.
class requiredText : public vorlib::ouresc
{
public:
    // The check is switched on in the constructor because textEntry() reads hostChecks() once,
    // when it makes the entry; setting it afterwards would not make the entry mandatory.
    requiredText(int length, const QString& mask = {})
    {
        if (!mask.isEmpty())
            setMask(mask);
        else
            setMaxLength(length);
        setHostChecks(MandatoryCheck);
    }
};

} // namespace

// --- helpers ---

QLabel* k00obr::newMarker(const QString& name, const QString& tip)
{
    // Has no parent until cell() lays it out, and starts hidden so that a fresh page shows no
    // errors. Its object name is the field's name with a prefix, "pa29" for a29.
    auto* m = new QLabel(u"!"_s);
    m->setObjectName(name);
    m->setStyleSheet(u"color: red; font-weight: bold;"_s);
    m->setToolTip(tip);
    m->hide();
    return m;
}

// The holder's layout takes over the box and its markers as children. Hidden markers take up no
// room, and the box has the stretch, so it gives up a little width when a marker is shown. An
// entry must be complete with its markers before it comes here.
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
    // The hint is a child of the holder but not part of its layout, so it does not take space from
    // the box.
    if (qobject_cast<vorlib::okoztjell*>(e.w)) {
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
    // The stretch takes the spare width, which keeps the widgets together at the left instead of
    // spreading them over the page.
    h->addStretch();
    into->addWidget(holder);
    return holder;
}

// Binds a box to a record field and returns the entry for the caller to refine. The entry lives on
// the heap and m_entries owns it, so the raw pointers in m_byField, in the blocks and in the
// handlers stay valid while the list grows.
k00obr::Entry& k00obr::textEntry(InputBox* box, const QString& field, int page)
{
    auto owned = std::make_unique<Entry>();
    Entry* e = owned.get();
    e->field = field;
    e->kind = Entry::Text;
    e->page = page;
    e->w = box;
    box->setObjectName(field);
    // Only the starting value: callers change it on the returned entry, as dateEntry() does by
    // setting it and page 5 by clearing it for a16.
    e->mandatory = box->hostChecks() & InputBox::MandatoryCheck;
    e->marker = newMarker(u"p"_s + field, filing::kRequired);
    // Just the boxes with a tax number check get this second marker, named "p2a010" for a010, so a
    // missing number and a wrong one can be told apart.
    if (box->hostChecks() & InputBox::TaxNumberCheck)
        e->taxMarker = newMarker(u"p2"_s + field, filing::kBadTaxNumber);
    if (auto* street = qobject_cast<vorlib::okoztjell*>(box))
        street->setPicker([this] { return pickStreetType(state().pkonyv, this); });
    // The order matters: the rules behind check() and the left handlers read the record and not
    // the box, so the value has to be stored first. The handler looks up e->left when it fires,
    // which is why callers can assign it after this method has returned.
    connect(box, &InputBox::validated, this, [this, e] {
        store(*e);
        check(*e);
        if (e->left)
            e->left();
    });
    // Field names have to be unique: a second entry of the same name would take over the lookup
    // here while the first one stayed in m_entries.
    m_byField[field] = e;
    m_entries.push_back(std::move(owned));
    return *e;
}

// Reuses the wiring of textEntry() and then corrects the entry. That works although the handler is
// already connected, because it reads the entry each time it fires. Dates are mandatory unless the
// caller clears the flag.
k00obr::Entry& k00obr::dateEntry(const QString& field, int page)
{
    auto* box = new vorlib::ouresd;
    Entry& e = textEntry(box, field, page);
    e.kind = Entry::Date;
    e.mandatory = true;
    return e;
}

// Takes the number without its letter: "1401" gives the field l1401 and the marker pl1401. The
// list may be empty at first, as for items 19 to 21, whose choices depend on the regulation.
k00obr::Entry& k00obr::choiceEntry(const QString& code, const QStringList& entries, int page)
{
    auto owned = std::make_unique<Entry>();
    Entry* e = owned.get();
    e->field = u"l"_s + code;
    e->kind = Entry::Choice;
    e->page = page;
    auto* combo = new vorlib::ocombo;
    combo->setObjectName(e->field);
    combo->setEntries(entries);
    e->w = combo;
    e->marker = newMarker(u"p"_s + e->field, filing::kRequired);
    connect(combo, &QComboBox::currentIndexChanged, this, [this, e, combo] {
        // Loading a record moves the index too; without this test the load would write values back
        // and set off the rules bound to them.
        if (m_loading)
            return;
        // Stored before the changed handler runs, because handlers such as those of items 21 and
        // 23 read other fields from the record and some store further ones. The check follows
        // last, so it judges the state the handler leaves behind.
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

// Works like choiceEntry(), except that its handler checks a mandatory tick only; a faulty rule
// set on a tick would not be run when it is toggled.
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
    connect(box, &QCheckBox::toggled, this, [this, e](bool on) {
        // As with the choices, a tick set while a record is being loaded must not be stored again.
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

// Tabs and m_pages are filled in the order of the calls, so page n has to be the n-th call and
// then stands at index n - 1. The caller puts the content into the returned layout.
QVBoxLayout* k00obr::pageLayout(int n)
{
    auto* area = new QScrollArea(m_lp);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget;
    inner->setObjectName(u"page%1"_s.arg(n));
    area->setWidget(inner);
    m_lp->addTab(area, u"%1.oldal"_s.arg(n));
    m_pages << inner;
    auto* v = new QVBoxLayout(inner);
    return v;
}

// Called for pages 6, 7 and 8. The boxes are not entries of the record: code and year stay on the
// screen and are used by clientImport() alone. The year starts as the year being worked on.
void k00obr::importRow(QBoxLayout* into, int page)
{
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
        // Setting the other boxes fires their own signals, but by then the values agree, so the
        // echo ends there. The list is captured by reference and is a member of the screen, so the
        // box of page 6, connected while it is alone in it, still reaches those of pages 7 and 8.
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
    // Binds four consecutive fields from first on. Signatory block 1402 starts at 1 and gets
    // a140201 to a140204; person block 352 starts at 2, as 01 is its kind, and gets a35202 to
    // a35205.
    const QList<InputBox*> name{new vorlib::oelo, new vorlib::ocsaladi, new vorlib::outo1,
                                new vorlib::outo2};
    const QStringList captions{u"előtag"_s, u"családi név"_s, u"első utónév"_s,
                               u"további utónevek"_s};
    g->addWidget(caption(u"Név:"_s), 0, 0);
    for (int i = 0; i < 4; ++i) {
        g->addWidget(caption(captions.at(i)), 0, i + 1);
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
    // Fields are numbered on from first: a signatory starts at 5 and ends at 14, an organisation
    // runs from 3 to 12 and a person from 6 to 15. The number that follows is free for the tax
    // field in the first two cases.
    for (int i = 0; i < 10; ++i) {
        // Captions go into rows 2 and 4 and the boxes one row below; column 0 is left for the row
        // title. For i = 7 the caption is in row 4, column 3, and its box in row 5.
        const int r = 2 + (i / 5) * 2;
        g->addWidget(caption(kAddress.at(i)), r, i % 5 + 1);
        Entry& e = textEntry(address.at(i), u"a"_s + b.code + two(first + i), page);
        g->addWidget(cell(e), r + 1, i % 5 + 1);
        b.entries << &e;
        // Only the street type, at index 4, gets the link to the country box, since its being
        // required depends on that box.
        if (i == 4)
            e.country = address.at(0);
    }
    b.country = address.at(0);
}

// Counts signatories from 1, while the numbering starts at 14.2 because 14.1 is their count: ki =
// 1 gives code "1402" and kind field l140200, and ki = 10 gives "1411".
k00obr::Block& k00obr::signatoryBlock(int ki, int page, QBoxLayout* into)
{
    const QString code = u"14"_s + two(ki + 1);
    // The lookup creates the block on first use, so each code may be built just once; a second
    // build would append its entries to the same block.
    Block& b = m_blocks[code];
    b.code = code;
    Entry& kind = choiceEntry(code + u"00"_s, filing::signatoryKinds(), page);
    b.kind = static_cast<vorlib::ocombo*>(kind.w);
    // Finds the block by its code when the choice changes instead of keeping a reference to it.
    kind.changed = [this, code](int v) { blockKindChanged(m_blocks[code], v); };
    into->addWidget(heading(u"14.%1."_s.arg(ki + 1), QString()));
    row(into, {cell(kind)});

    // The kind selector stays outside the frame, so what is done to the frame leaves the selector
    // usable and the kind can be chosen again.
    auto* frame = new QFrame;
    auto* g = new QGridLayout(frame);
    addName(b, g, 1, page);
    g->addWidget(caption(u"Lakhely:"_s), 2, 0);
    addAddress(b, g, 5, page);
    g->addWidget(caption(u"Adóazonosító jele:"_s), 6, 0);
    // Goes into row 6, below the two address rows, and spans two columns. The general hint set by
    // textEntry() is replaced because a foreign identifier is accepted here as well.
    Entry& taxId = textEntry(new vorlib::oadoazon, u"a"_s + code + u"15"_s, page);
    taxId.marker->setToolTip(filing::kRequiredTaxId);
    g->addWidget(cell(taxId), 6, 1, 1, 2);
    b.entries << &taxId;
    b.frame = frame;
    into->addWidget(frame);
    return b;
}

// Builds a block for a company: kind in 01, name in 02, address in 03 to 12, tax number in 13 and
// register number in 16. For block 351 that means l35101 and a35102 to a35113, then a35116.
k00obr::Block& k00obr::organisationBlock(int block, const QStringList& kinds, int page,
                                         QBoxLayout* into)
{
    const QString code = QString::number(block);
    Block& b = m_blocks[code];
    b.code = code;
    b.organisation = true;
    Entry& kind = choiceEntry(code + u"01"_s, kinds, page);
    b.kind = static_cast<vorlib::ocombo*>(kind.w);
    kind.changed = [this, code](int v) { blockKindChanged(m_blocks[code], v); };
    QLabel* title = caption(u"Szervezet"_s);
    // Filed under the field name of the kind, so code that changes the look of a field can find
    // the caption that belongs to it.
    m_captions[kind.field] << title;
    row(into, {title, cell(kind)});

    auto* frame = new QFrame;
    auto* g = new QGridLayout(frame);
    g->addWidget(caption(u"Alapadatok:"_s), 0, 0);
    g->addWidget(caption(u"Elnevezése:"_s), 0, 1);
    Entry& name = textEntry(new vorlib::ocegnev, u"a"_s + code + u"02"_s, page);
    // The name spans columns 1 to 3, and the two numbers take columns 4 and 5, which lines the row
    // up with the five address columns below.
    g->addWidget(cell(name), 1, 1, 1, 3);
    g->addWidget(caption(u"Cégjegyzékszáma:"_s), 0, 4);
    Entry& number = textEntry(new vorlib::ocegjszam, u"a"_s + code + u"16"_s, page);
    g->addWidget(cell(number), 1, 4);
    g->addWidget(caption(u"Adószáma:"_s), 0, 5);
    Entry& tax = textEntry(new vorlib::oasz, u"a"_s + code + u"13"_s, page);
    g->addWidget(cell(tax), 1, 5);
    b.entries << &name << &number << &tax;
    g->addWidget(caption(u"Székhely:"_s), 2, 0);
    addAddress(b, g, 3, page);
    b.frame = frame;
    into->addWidget(frame);
    return b;
}

// Builds a block for a private person: kind in 01, name in 02 to 05 and address in 06 to 15.
// Number 16 differs by block: for 352 it is the tax identifier added here, for 372 the
// registration number that page 7 adds.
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
    if (block == 352) {
        g->addWidget(caption(u"Adóazonosító jele:"_s), 6, 0);
        Entry& taxId = textEntry(new vorlib::oadoazon, u"a35216"_s, page);
        taxId.marker->setToolTip(filing::kRequiredTaxId);
        // Compares the stored identifier with that of the first signatory, both trimmed. Two empty
        // fields do not count as equal, so leaving the box blank gives no message. The value is
        // kept either way; the user is just told to pick the matching kind.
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

// --- the frame ---

void k00obr::buildPages()
{
    // The tab widget must exist before the first pageLayout() call, which adds its page to m_lp.
    // Handlers may refer to entries of pages built later, such as a16 from page 1, because they
    // run only once the user works with the finished screen.
    auto* tabs = new filing::FlagTabs(this);
    m_lp = tabs;
    m_tabBar = tabs->flagBar();
    m_lp->setObjectName(u"lp"_s);
    buildPage1(pageLayout(1));
    // The second argument is the first signatory of the page. Pages 2, 3 and 4 show 2 to 4, 5 to 7
    // and 8 to 10; with the one on page 1 that makes ten.
    buildSignatoryPage(pageLayout(2), 2);
    buildSignatoryPage(pageLayout(3), 5);
    buildSignatoryPage(pageLayout(4), 8);
    buildPage5(pageLayout(5));
    buildPage6(pageLayout(6));
    buildPage7(pageLayout(7));
    buildPage8(pageLayout(8));
    buildPage9(pageLayout(9));
    // Added after the content so that the spare height gathers at the bottom. The cast relies on
    // pageLayout() giving each page a vertical layout.
    for (QWidget* p : std::as_const(m_pages))
        static_cast<QVBoxLayout*>(p->layout())->addStretch();

    m_ellenorzes = new FocusButton(u"Ellenőrzés"_s, this);
    m_ellenorzes->setObjectName(u"ellenorzes"_s);
    m_ellenorzes->setFocusPolicy(Qt::ClickFocus);
    m_command2 = new FocusButton(u"Nincs kész / Lapoz"_s, this);
    m_command2->setObjectName(u"Command2"_s);
    m_command1 = new FocusButton(u"Kész / Lapoz"_s, this);
    m_command1->setObjectName(u"Command1"_s);
    m_ki = new FocusButton(u"Kilépés"_s, this);
    m_ki->setObjectName(u"ki"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_ellenorzes);
    buttons->addStretch();
    buttons->addWidget(m_command2);
    buttons->addWidget(m_command1);
    buttons->addWidget(m_ki);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lp, 1);
    layout->addLayout(buttons);
    resize(1100, 700);

    connect(m_ellenorzes, &QPushButton::clicked, this, [this] { ellOldal(1, true); });
    connect(m_command1, &QPushButton::clicked, this, [this] { lapoz(true); });
    connect(m_command2, &QPushButton::clicked, this, [this] { lapoz(false); });
    // The print date is taken over before close(), while the record it is read from is still open.
    connect(m_ki, &QPushButton::clicked, this, [this] {
        m_logic.exitButton();
        close();
    });
}

void k00obr::buildPage1(QVBoxLayout* p)
{
    p->addWidget(heading(QString(), u"A cég cégbíróságon bejegyzett hatályos adatai"_s));
    p->addWidget(caption(u" ( 1.2.3.4.5.7. pont: cég törzsadatából átvéve) "_s));
    auto* fill = new FocusButton(u"Cég törzs- adatából (1-7. pont) + 5. oldal"_s);
    fill->setObjectName(u"gceg"_s);
    auto* books = new FocusButton(u"Könyvelő programból"_s);
    books->setObjectName(u"gkonyvelo"_s);
    auto* previous = new FocusButton(u"Előző évből"_s);
    previous->setObjectName(u"gelozo"_s);
    for (FocusButton* b : {fill, books, previous})
        b->setFocusPolicy(Qt::ClickFocus);
    // Decided once, while the page is built: a source without an import gives an empty function,
    // which converts to false and leaves the button grey.
    books->setEnabled(bool(filing::coverImport(filing::ImportSource::Bookkeeping)));
    previous->setEnabled(bool(filing::coverImport(filing::ImportSource::PreviousYear)));
    connect(fill, &QPushButton::clicked, this, &k00obr::companyButton);
    connect(books, &QPushButton::clicked, this,
            [this] { importButton(filing::ImportSource::Bookkeeping); });
    connect(previous, &QPushButton::clicked, this,
            [this] { importButton(filing::ImportSource::PreviousYear); });
    row(p, {caption(u"Adatok\nimportálása"_s), fill, books, previous});

    // Makes a normal entry, so the value is loaded and marked like the others, and then disables
    // the box. These values come from the company's register and are refreshed by the import
    // button above.
    const auto readOnly = [&](InputBox* box, const QString& field) -> Entry& {
        Entry& e = textEntry(box, field, 1);
        box->setEnabled(false);
        return e;
    };
    auto* g = new QGridLayout;
    g->addWidget(caption(u"1. Adószám:"_s), 0, 0);
    g->addWidget(cell(readOnly(new vorlib::oasz, u"a010"_s)), 0, 1);
    g->addWidget(caption(u"2. Cégjegyzékszám:"_s), 0, 2);
    g->addWidget(cell(readOnly(new vorlib::ocegjszam, u"a020"_s)), 0, 3);
    g->addWidget(caption(u"3. Elnevezés:"_s), 1, 0);
    g->addWidget(cell(readOnly(new vorlib::ocegnev, u"a030"_s)), 1, 1, 1, 3);
    g->addWidget(caption(u"4. Statisztikai számjel:"_s), 2, 0);
    auto* ksh = new requiredText(0, u"99999999-9999-999-99"_s);
    g->addWidget(cell(readOnly(ksh, u"a040"_s)), 2, 1);
    g->addWidget(caption(u"5. Első létesítő okirat kelte:"_s), 3, 0);
    g->addWidget(cell(dateEntry(u"a050"_s, 1)), 3, 1);
    g->addWidget(caption(u"6. Üzleti év mérlegfordulónapja:"_s), 3, 2);
    Entry& balanceDate = dateEntry(u"a060"_s, 1);
    balanceDate.marker->setToolTip(kRequiredHint);
    // setChapterDate() returns false when the date is unchanged or could not be written, and item
    // 16 is then left alone. Otherwise the disabled a16 box on page 5 is reloaded, because storing
    // a value does not redraw it.
    balanceDate.left = [this] {
        // The balance-sheet date is the chapter-1 period end and item 16.
        const QDate d = m_logic.record().date(u"a060"_s);
        if (!m_logic.setChapterDate(u"vdat"_s, d))
            return;
        m_logic.store(u"a16"_s, tbl::Value(d));
        load(*entry(u"a16"_s));
    };
    g->addWidget(cell(balanceDate), 3, 3);
    p->addLayout(g);

    p->addWidget(caption(u"7. Székhely:"_s));
    auto* seat = new QGridLayout;
    // The seat is not a block: there is no kind or frame, and its boxes are read-only. Its grid
    // has no title column either, so the columns start at 0.
    const QList<InputBox*> address = addressBoxes();
    for (int i = 0; i < 10; ++i) {
        const int r = (i / 5) * 2;
        seat->addWidget(caption(kAddress.at(i)), r, i % 5);
        // Three digits are needed here: i = 0 gives a070, i = 4 the street type a074 and i = 9 the
        // door a079.
        Entry& e = readOnly(address.at(i), u"a%1"_s.arg(70 + i, 3, 10, QChar(u'0')));
        if (i == 4)
            e.country = address.at(0);
        seat->addWidget(cell(e), r + 1, i % 5);
    }
    p->addLayout(seat);

    p->addWidget(heading(u"14."_s, u"A cég beszámolójának aláírására jogosult tisztviselő(k) "
                                   u"adatai:"_s));
    // Shares the number range of the signatory blocks, which is why their codes begin at 1402.
    Entry& count = choiceEntry(u"1401"_s, filing::signatoryCounts(), 1);
    count.changed = [this](int v) { applyCount(v); };
    row(p, {caption(u"14.1.  Beszámoló aláírására"_s), cell(count), caption(u"jogosult."_s)});
    signatoryBlock(1, 1, p);
}

void k00obr::buildSignatoryPage(QVBoxLayout* p, int first)
{
    // Three consecutive signatories per page; the page number follows from first, 2 to page 2, 5
    // to page 3 and anything else to page 4.
    for (int ki = first; ki < first + 3; ++ki)
        signatoryBlock(ki, first == 2 ? 2 : first == 5 ? 3 : 4, p);
}

void k00obr::buildPage5(QVBoxLayout* p)
{
    const int page = 5;
    p->addWidget(heading(QString(), u"Beszámoló adatok"_s));
    Entry& start = dateEntry(u"a15"_s, page);
    start.marker->setToolTip(kRequiredHint);
    // Passes the start of the period on to the chapter-1 record. The result is ignored, as no
    // other box on the screen shows this date.
    start.left = [this] { m_logic.setChapterDate(u"kdat"_s, m_logic.record().date(u"a15"_s)); };
    // The end of the period is shown here but entered as item 6 on page 1, so it is locked, and
    // the mandatory flag that dateEntry() sets is taken back.
    Entry& end = dateEntry(u"a16"_s, page);
    end.mandatory = false;
    end.w->setEnabled(false);
    row(p, {caption(u"15.  Beszámolási időszak kezdete:"_s), cell(start),
            caption(u"16.  És vége:"_s), cell(end)});

    // A fixed text, not an entry: nothing of it is stored in the record.
    auto* act = new vorlib::ttext;
    act->setObjectName(u"sztv"_s);
    act->setValue(u"a számvitelről szóló 2000. évi C. törvény"_s);
    act->setEnabled(false);
    Entry& regulation = choiceEntry(u"17"_s, filing::regulations(), page);
    // The lists for items 19 to 21 are renewed first, then the rule changes the record, and the
    // page is loaded last, when both the new choices and the new values are there to be shown.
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

    // Reads the regulation from the record at each call, so the rules below follow a later change
    // of item 17. They capture this helper by value, since it goes out of scope when the page is
    // built.
    const auto regulationOf = [this] { return m_logic.record().number(u"l17"_s); };
    Entry& reason = choiceEntry(u"19"_s, {}, page);
    reason.marker->setToolTip(kRequiredHint);
    // True means that the marker must show: the stored reason does not belong to the chosen
    // regulation. The rules of items 20 and 21 work the same way.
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
    // Layout 2 belongs with regulation 2. Choosing it under regulation 1 calls microSwitch(),
    // while under regulation 2 nothing happens.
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
    // The same rule as for the balance layout, but here the value that calls for regulation 2 is
    // 3.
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
    // Both dates are read from the record when the check runs. With a period end of 31 December,
    // an acceptance date of 30 December is flagged.
    accepted.faulty = [this] {
        return !filing::notBefore(m_logic.record().date(u"a28"_s), m_logic.record().date(u"a16"_s));
    };
    // The declaration on page 9 carries the same date in a locked box, so it is stored and
    // reloaded from here. The comparison saves a write when the user merely passes through the
    // field.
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

void k00obr::buildPage6(QVBoxLayout* p)
{
    const int page = 6;
    p->addWidget(heading(u"34."_s, u"Beküldéssel kapcsolatos technikai adatok"_s));
    Entry& channel = choiceEntry(u"3401"_s, filing::deliveryChannels(), page);
    // The chosen value is not passed on; deliveryView() is called after the store, so it can take
    // the channel from the record.
    channel.changed = [this](int) { deliveryView(); };
    Entry& address = textEntry(new requiredText(10), u"a3402"_s, page);
    QLabel* c = caption(u"elektronikus elérhetősége:"_s);
    m_captions[u"a3402"_s] << c;
    row(p, {caption(u"A cég hivatalos"_s), cell(channel), c, cell(address)});

    p->addWidget(heading(u"35."_s, u"Beadványt megküldő"_s));
    p->addWidget(caption(u"Benyújtóval kapcsolatos adatok"_s));
    organisationBlock(351, filing::senderOrganisationKinds(), page, p);
    personBlock(352, filing::senderPersonKinds(), page, p);
    // The entry exists only after personBlock() has made it. The requirement is added here because
    // the blocks do not make their kind mandatory themselves.
    Entry& senderKind = *entry(u"l35201"_s);
    senderKind.mandatory = true;
    senderKind.marker->setToolTip(filing::kRequiredKind);
    // Belongs to the person in content but is not added to the block's entries, so a loop over
    // these does not reach it.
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
        // The three years go into a361, a362 and a363, from the current year backwards.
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
    // The bookkeeping person's kind has to be chosen, while that of organisation 371 above gets no
    // such flag here.
    entry(u"l37201"_s)->mandatory = true;
    // Built with shortText(), so an empty registration number is not marked.
    Entry& registration = textEntry(shortText(0, u"999999"_s), u"a37216"_s, page);
    row(p, {caption(u"37.3.  Regisztrált mérlegképes könyvelő regisztrációs/nyilvántartásba-"
                    u"vételi száma:"_s),
            cell(registration)});
    // The bookkeeper's name is also the preparer of a micro-entity balance sheet.
    for (int n : {2, 3, 4, 5})
        entry(u"a372%1"_s.arg(n, 2, 10, QChar(u'0')))->left = [this] { m_logic.mikrokonyvir(); };
    // The name and the number go over together: the handler passes no value, and mikrokonyvir()
    // reads the record again, so leaving either one brings both up to date.
    registration.left = [this] { m_logic.mikrokonyvir(); };
    importRow(p, page);
}

void k00obr::buildPage8(QVBoxLayout* p)
{
    const int page = 8;
    // Reads the stored audit obligation at each call, so the rules of this page follow item 38.1
    // without being told of a change.
    const auto obligation = [this] { return m_logic.record().number(u"l381"_s); };
    p->addWidget(heading(u"38."_s, u"Könyvvizsgálattal kapcsolatos adatok"_s));
    Entry& audit = choiceEntry(u"381"_s, filing::auditObligations(), page);
    audit.changed = [this](int) { auditView(true); };
    row(p, {caption(u"38.1.  A cég könyvvizsgálatra kötelezett-e:"_s), cell(audit)});
    Entry& clause = choiceEntry(u"3822"_s, filing::auditClauses(), page);
    // Clause 1 is refused unless the obligation is 2: with obligation 1 and clause 1 the marker
    // shows, with obligation 2 and clause 1 it does not. A clause not chosen yet, stored as 0, is
    // not flagged by this rule.
    clause.faulty = [=, this] {
        return obligation() != 2 && m_logic.record().number(u"l3822"_s) == 1;
    };
    // The tick of 38.5 is derived from the clause: set for 3, cleared for any other value. Its box
    // is locked, so it has to be stored and reloaded here. The entry is made further down, before
    // the user can trigger this handler.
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
    m_captions[u"l383101"_s] << c383;
    personBlock(3832, filing::auditorKinds(), page, p);
    Entry& auditor = *entry(u"l383201"_s);
    // A rule and not the mandatory flag, because the auditor is needed only while the obligation
    // is something other than 2; 0 stands for nothing chosen.
    auditor.faulty = [=, this] {
        return obligation() != 2 && m_logic.record().number(u"l383201"_s) == 0;
    };
    Entry& registration = textEntry(shortText(0, u"999999"_s), u"a384"_s, page);
    // The number is needed with clauses 2, 4 and 5. Clause 4 with an empty field is flagged;
    // clause 3 with an empty field is not.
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
    // Mandatory for a tick means that it must be set, which is also what its marker's hint says.
    Entry& available = tickEntry(u"a3901"_s, page);
    available.mandatory = true;
    row(p, {caption(u"39.1.  A vállakozó, illetve az anyavállalat székhelyén minden érdekelt "
                    u"részére biztosításra került, továbbá lehetővé lett téve,\nhogy arról "
                    u"minden érdekelt teljes vagy részleges másolatot készíthessen."_s),
            cell(available)});
    // An optional text of at most 150 characters; shortText() leaves out the mandatory check.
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
    // Both declarations have the same shape, with four consecutive fields: country, city, date and
    // tick. A first value of 4001 gives a4001 to a4004, and 4101 gives a4101 to a4104.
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
    // This date follows the acceptance date of page 5, whose handler fills it. It is therefore
    // locked, and the mandatory flag from dateEntry() is cleared because the user could not fill
    // it in here.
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
    // Measured against a28, the source of the date in the first declaration, so the rule does not
    // depend on the copy in a4003. If a28 is 20 May, a sending date of 19 May is flagged.
    sent.faulty = [this] {
        return !filing::notBefore(m_logic.record().date(u"a4103"_s),
                                  m_logic.record().date(u"a28"_s));
    };
}

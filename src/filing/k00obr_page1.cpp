// Pages 1 to 4 of the cover sheet: the company's registered data and its signatories.

#include "filing/k00obr.h"

#include "filing/k00obrkit.h"
#include "platform/forms/buttons.h"
#include "shell/pagedframe.h"

#include <QGridLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using filing::CoverRecord;
using namespace k00obrkit;

// Builds page 1 from top to bottom: the import buttons, items 1 to 7, then the signatory count and
// the first signatory. Each input becomes an Entry of page 1, which lets loadPage(1) refresh them
// together after an import from the company data.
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
    // Tab passes over these buttons; they take the focus only by a click.
    for (FocusButton* b : {fill, books, previous})
        b->setFocusPolicy(Qt::ClickFocus);
    // A source without a registered import yields an empty function, and its button stays
    // disabled.
    books->setEnabled(bool(filing::coverImport(filing::ImportSource::Bookkeeping)));
    previous->setEnabled(bool(filing::coverImport(filing::ImportSource::PreviousYear)));
    connect(fill, &QPushButton::clicked, this, &k00obr::companyButton);
    connect(books, &QPushButton::clicked, this,
            [this] { importButton(filing::ImportSource::Bookkeeping); });
    connect(previous, &QPushButton::clicked, this,
            [this] { importButton(filing::ImportSource::PreviousYear); });
    row(p, {caption(u"Adatok\nimportálása"_s), fill, books, previous});

    // A disabled box is still an ordinary entry, so load() fills it from the record although the
    // user cannot type in it.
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
    balanceDate.left = [this] {
        // The balance-sheet date is the chapter-1 period end and item 16.
        const QDate d = m_logic.record().date(u"a060"_s);
        // When the chapter refuses the date, item 16 keeps its old value.
        if (!m_logic.setChapterDate(u"vdat"_s, d))
            return;
        m_logic.store(u"a16"_s, tbl::Value(d));
        // a16 sits outside this handler's own input, so its box must be reloaded by hand. Its
        // entry has to exist, as the pointer is used untested.
        load(*entry(u"a16"_s));
    };
    g->addWidget(cell(balanceDate), 3, 3);
    p->addLayout(g);

    p->addWidget(caption(u"7. Székhely:"_s));
    auto* seat = new QGridLayout;
    const QList<InputBox*> address = addressBoxes();
    for (int i = 0; i < 10; ++i) {
        // Five columns, with a caption row above each row of boxes: i = 7 puts its caption in row
        // 2 and its box in row 3, column 2, under the field "a077".
        const int r = (i / 5) * 2;
        seat->addWidget(caption(kAddress.at(i)), r, i % 5);
        Entry& e = readOnly(address.at(i), u"a%1"_s.arg(70 + i, 3, 10, QChar(u'0')));
        // check() forgives a blank here only while box 0 is enabled, and readOnly has disabled
        // that box.
        if (i == 4)
            e.country = address.at(0);
        seat->addWidget(cell(e), r + 1, i % 5);
    }
    p->addLayout(seat);

    p->addWidget(heading(u"14."_s, u"A cég beszámolójának aláírására jogosult tisztviselő(k) "
                                   u"adatai:"_s));
    Entry& count = choiceEntry(u"1401"_s, filing::signatoryCounts(), 1);
    // Signatory pages and blocks follow the count as soon as the user changes it.
    count.changed = [this](int v) { applyCount(v); };
    row(p, {caption(u"14.1.  Beszámoló aláírására"_s), cell(count), caption(u"jogosult."_s)});
    signatoryBlock(1, 1, p);
}

void k00obr::buildSignatoryPage(QVBoxLayout* p, int first)
{
    // Three signatories to a page: `first` 5 puts numbers 5 to 7 on page 3.
    for (int ki = first; ki < first + 3; ++ki)
        signatoryBlock(ki, first == 2 ? 2 : first == 5 ? 3 : 4, p);
}

// --- signatories ---

void k00obr::applyCount(int count)
{
    // A count of 6 enables pages 2 and 3 but not 4, and shows signatories 2 to 6.
    m_frame->setPageEnabled(2, count >= 2);
    m_frame->setPageEnabled(3, count >= 5);
    m_frame->setPageEnabled(4, count >= 8);
    for (int ki = 2; ki <= 10; ++ki) {
        // The record is changed before the view, because signatoryView() reads its values back
        // from there.
        m_logic.change([&](CoverRecord& r) { filing::signatoryShown(r, ki, ki <= count); });
        signatoryView(ki);
    }
    for (int n = 2; n <= 4; ++n)
        refreshCaption(n);
}

void k00obr::signatoryView(int ki)
{
    // Block codes run one ahead of the signatory: number 1 is "1402" and number 10 is "1411". The
    // block must have been built already, since operator[] would otherwise insert an empty one.
    const QString code = u"14"_s + two(ki + 1);
    Block& b = m_blocks[code];
    for (Entry* e : std::as_const(b.entries))
        load(*e);
    if (b.kind) {
        m_loading = true;
        b.kind->setValue(m_logic.record().number(kindField(code)));
        m_loading = false;
    }
    // The count comes from the record, not from applyCount()'s argument, so l1401 must be stored
    // before this runs. Signatory 1 is shown whatever the count.
    const bool shown = ki == 1 || ki <= m_logic.record().number(u"l1401"_s);
    // Kind 1 locks the country box, and check() then requires the street type.
    showBlock(b, shown, m_logic.record().number(kindField(code)) == 1);
    if (b.kind && ki > 1)
        b.kind->setVisible(shown);
}
// --- page 1 buttons ---

void k00obr::companyButton()
{
    if (aktlap() != 1)
        return;
    // The record is filled first; the report kind view and the inputs of pages 1, 5 and 9 then
    // follow it.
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
    // The import reports through `changed` whether it altered the record.
    m_logic.change([&](CoverRecord& r) { changed = import(r, this); });
    if (changed) {
        // An import may touch fields on several pages, so the whole sheet is redrawn; if nothing
        // changed, the screen is left as it is.
        redrawAll();
        m_logic.mikrokonyvir();
    }
}

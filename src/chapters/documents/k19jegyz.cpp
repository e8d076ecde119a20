#include "chapters/documents/k19jegyz.h"

#include "chapters/documents/documenttext.h"
#include "chapters/frame/answerpair.h"
#include "chapters/frame/listrows.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/pagelist.h"
#include "chapters/frame/recordfields.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/tablegrid.h"
#include "platform/table/workarea.h"
#include "platform/text/numberformat.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace chapters::documents {

namespace {

const QString kKitolt = u"Kitölt"_s;

QLabel* label(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    return l;
}

InputBox* readOnlyBox(const QString& name, QWidget* parent)
{
    auto* b = new InputBox(parent);
    b->setObjectName(name);
    b->setReadOnly(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

bool widgetInside(const QWidget* w, const QWidget* container)
{
    return w && container && (w == container || container->isAncestorOf(w));
}

} // namespace

DocumentDef k19jegyz::definition()
{
    DocumentDef d;
    d.caption = u"Jegyzőkönyv"_s;
    d.inputPages = 3;
    d.firstPage = u"J01"_s;
    d.documentRow = u"J00"_s;
    d.nykod = u"91"_s;
    d.statements = true;
    d.shared = {u"bemutat"_s, u"jegyzk"_s, u"obradat"_s, u"tagok"_s};
    d.exclusive = {u"kepvis2"_s};
    return d;
}

k19jegyz::k19jegyz(QWidget* parent) : DocScreen(definition(), parent)
{
    setObjectName(u"k19jegyz"_s);
}

k19jegyz::~k19jegyz()
{
    // A screen destroyed without closing: its texts no longer reach the tables that go.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    delete m_fields;
    m_fields = nullptr;
}

k19jegyz* k19jegyz::run()
{
    return static_cast<k19jegyz*>(DocScreen::present(new k19jegyz(state().foablak.data())));
}

MinutesFacts k19jegyz::facts()
{
    MinutesFacts f;
    f.mform = m_mform;
    f.legal = m_legal;
    f.management = m_management;
    tbl::WorkArea& ceg = table(u"ceg"_s);
    f.company = ceg.text(u"vnev"_s);
    f.postcode = ceg.text(u"irszam"_s);
    f.town = ceg.text(u"varos"_s);
    f.address = ceg.text(u"cim"_s);
    tbl::WorkArea& j = table(u"jegyzk"_s);
    j.goTop();
    f.kelt = j.date(u"kelt"_s);
    f.year = state().pev;
    f.tobbv = answer(j, u"tobbv"_s);
    f.szavtip = answer(j, u"szavtip"_s);
    f.felm = answer(j, u"felm"_s);
    f.osztft = answer(j, u"osztft"_s);
    f.osztalek = j.number(u"osztalek"_s);
    f.szdb2 = j.number(u"szdb2"_s);
    f.vanugyv = j.logical(u"vanugyv"_s);
    tbl::WorkArea& o = table(u"obradat"_s);
    o.goTop();
    f.signatory = signatoryName(o);
    f.signatoryFamily = o.text(u"a140202"_s);
    tbl::WorkArea& k = table(u"kepvis2"_s);
    f.attendees = attendeeNames(k);
    f.vossz = attendeeTotal(k);
    f.aeredm = m_aeredm;
    f.merfo = m_merfo;
    f.ertart = m_ertart;
    return f;
}

QString k19jegyz::build(const QString& field)
{
    const MinutesFacts f = facts();
    if (field == u"sz1"_s)
        return minutesOpening(f);
    if (field == u"sz2"_s)
        return minutesQuorum(f);
    if (field == u"sz3"_s)
        return minutesAgenda(f);
    if (field == u"sz4"_s)
        return minutesResult(f);
    if (field == u"sz6"_s)
        return minutesDebate();
    if (field == u"sz7"_s)
        return minutesResolutions(f);
    return {};
}

void k19jegyz::rebuild(const QString& field)
{
    const QString t = build(field);
    if (m_fields->store(field, t))
        if (MemoEditor* m = memo(field))
            m->setText(t);
}

void k19jegyz::deriveWords()
{
    tbl::WorkArea& b = table(u"bemutat"_s);
    b.goTop();
    m_mform = answer(b, u"mform"_s);
    m_legal = legalFormWords(m_mform, b.text(u"mforme"_s));
    m_management = managementWords(m_mform, answer(b, u"vezetoseg"_s), b.text(u"vezetosege"_s),
                                   m_fields->number(u"tobbv"_s));
    if (m_discharge && m_mform != 7)
        m_discharge->setText(u"A "_s + m_legal.vtaggy + u" az "_s + m_management.vugyv2 +
                             u" a felmentvényt megadta."_s);
    if (m_book)
        m_book->setText(m_fields->number(u"tobbv"_s) == 2
                            ? u"A határozatot az ügyvezetők a cég székhelyén található "
                              u"határozatok könyvébe kötelesek bevezetni."_s
                            : u"A határozatot az ügyvezető a cég székhelyén található "
                              u"határozatok könyvébe köteles bevezetni."_s);
    if (m_ugyv0)
        m_ugyv0->setValue(m_management.vugyv0);
}

void k19jegyz::readAmounts()
{
    m_aeredm = statementAmount(table(u"eredm"_s), u"540"_s);
    m_merfo = statementAmount(table(u"merleg"_s), u"52"_s);
    m_ertart = statementAmount(table(u"merleg"_s), u"58"_s);
}

bool k19jegyz::opening()
{
    if (!DocScreen::opening())
        return false;
    return nyithiba([&] {
        tbl::WorkArea& j = table(u"jegyzk"_s);
        j.goTop();
        if (j.eof())
            j.appendBlank();
        m_fields = new RecordFields(j, this);
        deriveWords();
        if (m_mform == 7 && j.text(u"etaggy"_s).trimmed().isEmpty())
            m_fields->store(u"etaggy"_s, u"taggyűlés"_s);
        if (m_mform >= 6 && m_fields->number(u"tobbv"_s) != 1) {
            m_fields->store(u"tobbv"_s, 1);
            deriveWords();
        }
        tbl::WorkArea& o = table(u"obradat"_s);
        o.goTop();
        const CoverSheetCopy copied = copyCoverSheet(j, o);
        tbl::WorkArea& k = table(u"kepvis2"_s);
        k.goTop();
        if (k.eof()) {
            copyMembers(table(u"tagok"_s), k);
            rebuild(u"sz2"_s);
            tbl::WorkArea& b = table(u"bemutat"_s);
            b.goTop();
            m_fields->store(u"vankv"_s, answer(b, u"kotkonyv"_s) == 2);
            k.goTop();
            if (k.eof())
                k.appendBlank();
        }
        const bool nonMemberShown = m_mform == 1 || m_mform == 4 || m_mform == 5;
        if (!nonMemberShown && j.logical(u"vanugyv"_s))
            m_fields->store(u"vanugyv"_s, false);
        if (copied.dateChanged || blankText(j.text(u"sz1"_s)))
            rebuild(u"sz1"_s);
        if (blankText(j.text(u"sz3"_s)))
            rebuild(u"sz3"_s);
        readAmounts();
        if (blankText(j.text(u"sz4"_s)))
            rebuild(u"sz4"_s);
        if (m_aeredm >= tbl::Decimal() && !j.text(u"sz5"_s).isEmpty())
            m_fields->store(u"sz5"_s, QString());
        if (blankText(j.text(u"sz6"_s)))
            rebuild(u"sz6"_s);
        if (blankText(j.text(u"sz7"_s)))
            rebuild(u"sz7"_s);

        buildPage1();
        buildPage2();
        buildPage3();
        m_fields->load();
        for (auto it = m_questions.cbegin(); it != m_questions.cend(); ++it)
            m_answers[it.key()] = m_fields->number(it.key());
        deriveWords();
        applyVoteType();
        applyLegalForm();
        refreshTotals();
        connect(m_fields, &RecordFields::stored, this, &k19jegyz::onStored);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            if (m_gridEdited && widgetInside(old, m_attendees) && !widgetInside(now, m_attendees)) {
                m_gridEdited = false;
                refreshTotals();
                rebuild(u"sz2"_s);
            }
        });
    });
}

MemoEditor* k19jegyz::addMemo(QWidget* page, const QString& field)
{
    auto* m = new MemoEditor(field, page);
    FocusButton* b = m->addStandardButton([this, field] { return build(field); });
    b->setText(kKitolt);
    b->setFocusPolicy(Qt::NoFocus);
    m_fields->bind(m);
    m_memos.insert(field, m);
    return m;
}

void k19jegyz::buildPage1()
{
    QWidget* p = page(1);
    auto* l = new QVBoxLayout(p);
    l->addWidget(label(u"J E G Y Z Ő K Ö N Y V "_s, p));
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(label(u"Taggyűlés dátuma:"_s, p));
    m_kelt = readOnlyBox(u"kelt"_s, p);
    dateRow->addWidget(m_kelt);
    dateRow->addWidget(label(u"OBR fedőlap 5. oldal 28."_s, p));
    l->addLayout(dateRow);
    MemoEditor* sz1 = addMemo(p, u"sz1"_s);
    l->addWidget(sz1);

    l->addWidget(label(u"Jelen vannak:"_s, p));
    m_attendees = new PageList(table(u"kepvis2"_s),
                               {GridColumn::ofField(u"nev"_s, u"Név"_s, 320).editing(),
                                GridColumn::ofField(u"szarany"_s, u"Szavazati arány (%)"_s, 150)
                                    .editing()},
                               p);
    m_attendees->setObjectName(u"kepvis2"_s);
    m_attendees->setKeyField(u"nev"_s);
    m_attendees->setEnterAppends(true);
    l->addWidget(m_attendees);
    connect(m_attendees->model(), &QAbstractItemModel::dataChanged, this,
            [this] { m_gridEdited = true; });
    connect(m_attendees, &PageList::cellLeft, this, [this](int, int column) {
        if (column == 1)
            refreshTotals();
    });

    auto* totalRow = new QHBoxLayout;
    totalRow->addWidget(label(u"Jelenlévők összesen:"_s, p));
    m_vossz = readOnlyBox(u"vossz"_s, p);
    totalRow->addWidget(m_vossz);
    auto* refill = new FocusButton(u"Kitölt-  Ált.rész 1/4 alapján"_s, p);
    refill->setObjectName(u"kitoltTagok"_s);
    refill->setFocusPolicy(Qt::NoFocus);
    connect(refill, &QPushButton::clicked, this, &k19jegyz::refillFromMembers);
    totalRow->addWidget(refill);
    l->addLayout(totalRow);

    auto* szavtip = new Question(u"szavtip"_s, QString(),
                                 {u"1. szavazati arány (%)"_s, u"2. szavazatok számának"_s}, p);
    m_fields->bind(szavtip);
    m_questions.insert(u"szavtip"_s, szavtip);
    auto* voteRow = new QHBoxLayout;
    voteRow->addWidget(szavtip);
    voteRow->addWidget(label(u"megadása"_s, p));
    m_szdb2Label = label(u"A meg nem jelentek szavazatainak száma:"_s, p);
    voteRow->addWidget(m_szdb2Label);
    m_szdb2 = new AmountBox(3, 0, p);
    m_szdb2->setObjectName(u"szdb2"_s);
    m_fields->bindAmount(m_szdb2, u"szdb2"_s);
    voteRow->addWidget(m_szdb2);
    l->addLayout(voteRow);

    auto* presentRow = new QGridLayout;
    m_vankv = new QCheckBox(u"Könyvvizsgáló jelen van."_s, p);
    m_vankv->setObjectName(u"vankv"_s);
    m_vankv->setFocusPolicy(Qt::NoFocus);
    m_fields->bindCheck(m_vankv, u"vankv"_s);
    m_kvnev = readOnlyBox(u"kvnev"_s, p);
    tbl::WorkArea& b = table(u"bemutat"_s);
    b.goTop();
    m_kvnev->setValue(b.text(u"kvnev"_s));
    presentRow->addWidget(m_vankv, 0, 0);
    presentRow->addWidget(m_kvnev, 0, 1);
    m_vanugyv = new QCheckBox(u"Nem tag ügyvezető jelen van."_s, p);
    m_vanugyv->setObjectName(u"vanugyv"_s);
    m_vanugyv->setFocusPolicy(Qt::NoFocus);
    m_fields->bindCheck(m_vanugyv, u"vanugyv"_s);
    m_ugyvnev = readOnlyBox(u"vugyvnev"_s, p);
    tbl::WorkArea& o = table(u"obradat"_s);
    o.goTop();
    m_ugyvnev->setValue(signatoryName(o));
    presentRow->addWidget(m_vanugyv, 1, 0);
    presentRow->addWidget(m_ugyvnev, 1, 1);
    m_ugyvLabel = label(u"Jelen van"_s, p);
    m_ugyv0 = readOnlyBox(u"vugyv0"_s, p);
    auto* tobbv = new Question(u"tobbv"_s, QString(), {u"1. egy"_s, u"2. több"_s}, p);
    m_fields->bind(tobbv);
    m_questions.insert(u"tobbv"_s, tobbv);
    presentRow->addWidget(m_ugyvLabel, 2, 0);
    presentRow->addWidget(m_ugyv0, 2, 1);
    presentRow->addWidget(tobbv, 2, 2);
    l->addLayout(presentRow);

    MemoEditor* sz2 = addMemo(p, u"sz2"_s);
    l->addWidget(sz2);
    sz1->setMoves(nullptr, m_attendees->grid());
    m_attendees->setMoves(sz1->edit(), sz2->edit());
    sz2->setMoves(m_attendees->grid(), command1());
}

void k19jegyz::buildPage2()
{
    QWidget* p = page(2);
    auto* l = new QVBoxLayout(p);
    MemoEditor* sz3 = addMemo(p, u"sz3"_s);
    l->addWidget(sz3);
    m_discharge = label(u"A taggyűlés az ügyvezetőnek a felmentvényt megadta. "_s, p);
    l->addWidget(m_discharge);
    auto* felm = new Question(u"felm"_s, QString(),
                              {u"1. Igen"_s, u"2. Ne szerepeljen a mondat"_s}, p);
    m_fields->bind(felm);
    m_questions.insert(u"felm"_s, felm);
    l->addWidget(felm);
    auto* divRow = new QHBoxLayout;
    divRow->addWidget(label(u"Jóváhagyott osztalék:"_s, p));
    m_osztalek = new AmountBox(13, 0, p);
    m_osztalek->setObjectName(u"osztalek"_s);
    m_fields->bindAmount(m_osztalek, u"osztalek"_s);
    divRow->addWidget(m_osztalek);
    auto* osztft = new Question(u"osztft"_s, QString(), {u"1. ezer Ft."_s, u"2. Ft."_s}, p);
    m_fields->bind(osztft);
    m_questions.insert(u"osztft"_s, osztft);
    divRow->addWidget(osztft);
    l->addLayout(divRow);
    MemoEditor* sz4 = addMemo(p, u"sz4"_s);
    l->addWidget(sz4);
    l->addWidget(label(u"Ha az eredménykimutatás vagy mérleg változott, vegye át a \"Kitölt\" "
                       u"nyomógombbal az alapértelmezett szöveget újra!"_s,
                       p));
    m_lossLabel = label(u"A veszteség rendezésére az alábbi intézkedéseket tették meg:"_s, p);
    l->addWidget(m_lossLabel);
    auto* sz5 = new MemoEditor(u"sz5"_s, p);
    m_fields->bind(sz5);
    m_memos.insert(u"sz5"_s, sz5);
    l->addWidget(sz5);
    const bool loss = m_aeredm < tbl::Decimal();
    m_lossLabel->setVisible(loss);
    sz5->setVisible(loss);
    sz3->setMoves(felm->box(), m_osztalek);
    sz4->setMoves(m_osztalek, loss ? static_cast<QWidget*>(sz5->edit()) : command1());
    sz5->setMoves(sz4->edit(), command1());
}

void k19jegyz::buildPage3()
{
    QWidget* p = page(3);
    auto* l = new QVBoxLayout(p);
    MemoEditor* sz6 = addMemo(p, u"sz6"_s);
    l->addWidget(sz6);
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(
        label(u"A napirendi pontokat megtárgyalták a jelenlévők, és a következő,"_s, p));
    m_hsz = readOnlyBox(u"hsz"_s, p);
    numberRow->addWidget(m_hsz);
    numberRow->addWidget(label(u"számú határozatot hozták."_s, p));
    numberRow->addWidget(label(u"OBR fedőlap / 5. oldal / 29."_s, p));
    l->addLayout(numberRow);
    MemoEditor* sz7 = addMemo(p, u"sz7"_s);
    l->addWidget(sz7);
    auto* votes = new QHBoxLayout;
    m_subject = label(QString(), p);
    votes->addWidget(m_subject);
    m_etaggy = new InputBox(p);
    m_etaggy->setObjectName(u"etaggy"_s);
    m_etaggy->setMaxLength(25);
    m_fields->bind(m_etaggy, u"etaggy"_s);
    votes->addWidget(m_etaggy);
    m_subjectEnd = label(u" a határozatot"_s, p);
    votes->addWidget(m_subjectEnd);
    m_igen = new AmountBox(6, 2, p);
    m_igen->setObjectName(u"igen"_s);
    m_fields->bindAmount(m_igen, u"igen"_s);
    votes->addWidget(m_igen);
    votes->addWidget(label(u"igen szavazattal és "_s, p));
    m_nem = new AmountBox(6, 2, p);
    m_nem->setObjectName(u"nem"_s);
    m_fields->bindAmount(m_nem, u"nem"_s);
    votes->addWidget(m_nem);
    votes->addWidget(label(u"nem szavazattal fogadta el."_s, p));
    l->addLayout(votes);
    m_book = label(QString(), p);
    l->addWidget(m_book);
    l->addWidget(label(u"Ha a szövegdoboz feltöltése óta változott az eredménykimutatás vagy "
                       u"mérleg, vegye át a \"Kitölt\" nyomógombbal az alapértelmezett szöveget "
                       u"újra!"_s,
                       p));
    sz6->setMoves(nullptr, sz7->edit());
    sz7->setMoves(sz6->edit(), m_igen);
}

void k19jegyz::applyVoteType()
{
    const bool votes = m_fields->number(u"szavtip"_s) == 2;
    m_attendees->model()->setCaption(1, votes ? u"Szavazatok száma"_s
                                              : u"Szavazati arány (%)"_s);
    m_szdb2Label->setVisible(votes);
    m_szdb2->setVisible(votes);
}

void k19jegyz::applyLegalForm()
{
    const bool nonMember = m_mform == 1 || m_mform == 4 || m_mform == 5;
    m_vanugyv->setVisible(nonMember);
    m_ugyvnev->setVisible(nonMember && m_fields->value(u"vanugyv"_s).toBool());
    m_kvnev->setVisible(m_fields->value(u"vankv"_s).toBool());
    const bool managers = m_mform < 6;
    m_ugyvLabel->setVisible(managers);
    m_ugyv0->setVisible(managers);
    m_questions.value(u"tobbv"_s)->setVisible(managers);
    QString subject;
    switch (m_mform) {
    case 1:
        subject = u"A taggyűlés a határozatot "_s;
        break;
    case 2:
    case 3:
    case 6:
        subject = u"A közgyűlés a határozatot "_s;
        break;
    case 4:
        subject = u"A tagok gyűlése a határozatot "_s;
        break;
    case 7:
        subject = u"A"_s;
        break;
    default:
        break;
    }
    m_subject->setText(subject);
    m_etaggy->setVisible(m_mform == 7);
    m_subjectEnd->setVisible(m_mform == 7);
    m_book->setVisible(m_mform == 1);
    tbl::WorkArea& j = table(u"jegyzk"_s);
    j.goTop();
    m_kelt->setValue(dateText(j.date(u"kelt"_s)));
    m_hsz->setValue(j.text(u"hsz"_s));
}

void k19jegyz::refreshTotals()
{
    if (m_vossz)
        m_vossz->setValue(text::formatNumber(attendeeTotal(table(u"kepvis2"_s)), 2));
}

void k19jegyz::refillFromMembers()
{
    tbl::WorkArea& k = table(u"kepvis2"_s);
    const int copied = copyMembers(table(u"tagok"_s), k);
    if (copied == 0)
        k.appendBlank();
    m_attendees->reload();
    if (copied == 0)
        uzen1(u"Az általános rész 1. képernyő 4. oldalán nincsenek kitöltve a tagok adatai!"_s);
    refreshTotals();
    rebuild(u"sz2"_s);
}

void k19jegyz::onStored(const QString& field)
{
    if (m_questions.contains(field)) {
        const int now = m_fields->number(field);
        if (m_answers.value(field) == now)
            return;
        m_answers[field] = now;
    }
    if (field == u"szavtip"_s) {
        applyVoteType();
        rebuild(u"sz2"_s);
    } else if (field == u"szdb2"_s) {
        rebuild(u"sz2"_s);
    } else if (field == u"vankv"_s) {
        applyLegalForm();
    } else if (field == u"vanugyv"_s) {
        applyLegalForm();
        rebuild(u"sz2"_s);
        rebuild(u"sz4"_s);
    } else if (field == u"tobbv"_s) {
        deriveWords();
        for (const QString& t : {u"sz2"_s, u"sz3"_s, u"sz4"_s, u"sz7"_s})
            rebuild(t);
    } else if (field == u"felm"_s) {
        rebuild(u"sz3"_s);
        rebuild(u"sz7"_s);
    } else if (field == u"osztalek"_s || field == u"osztft"_s) {
        rebuild(u"sz4"_s);
        rebuild(u"sz7"_s);
    }
}

void k19jegyz::atlep()
{
    QWidget* first = nullptr;
    switch (aktlap()) {
    case 1:
        first = memo(u"sz1"_s)->edit();
        break;
    case 2:
        first = question(u"felm"_s)->box();
        break;
    case 3:
        first = memo(u"sz6"_s)->edit();
        break;
    default:
        break;
    }
    if (first)
        first->setFocus();
    else
        DocScreen::atlep();
}

void k19jegyz::pageActivated(int n)
{
    if (!m_attendees)
        return;
    if (n == 1) {
        m_attendees->entered();
    } else {
        m_attendees->left();
    }
    refreshTotals();
}

void k19jegyz::saving()
{
    if (m_fields)
        m_fields->flush();
}

void k19jegyz::closing()
{
    nyithiba([&] {
        tbl::WorkArea& k = table(u"kepvis2"_s);
        removeBlankRows(k, u"nev"_s);
        k.pack();
    });
}

void k19jegyz::releaseControls()
{
    // The grid and the boxes show the tables that now close. Closing may come from a key of
    // one of them (Esc in a text), so they go once that key has been handled; until then
    // they are hidden and the grid no longer reaches its table.
    if (m_attendees)
        m_attendees->grid()->setModel(nullptr);
    m_attendees = nullptr;
    for (QWidget* p : {page(1), page(2), page(3)}) {
        for (QWidget* w : p->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            w->hide();
            w->deleteLater();
        }
    }
    m_memos.clear();
    m_questions.clear();
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    delete m_fields;
    m_fields = nullptr;
}

} // namespace chapters::documents

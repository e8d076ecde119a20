/*
 * Runs the screen on which the minutes are filled in, keeping the editable texts sz1 to sz7 in
 * step with the answers, attendees and amounts they are built from. prepare() brings the record up
 * to date and fills blank texts, buildPages() creates the bound widgets, and rules() sets captions
 * and visibility before it starts listening for stored fields. From then on onStored() decides
 * which texts a changed field rebuilds. The facts and the words for the legal form and management
 * come from logic(), so those words must be derived before a text is built. A rebuild replaces the
 * whole text, including what the user typed, which is why several places first check that
 * something really changed.
 */
#include "chapters/documents/k19jegyz.h"

#include "chapters/documents/documenttext.h"
#include "chapters/frame/answerpair.h"
#include "chapters/frame/boundlistwidget.h"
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

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <utility>

using namespace Qt::StringLiterals;

namespace chapters::documents {

namespace {

/// The answers whose change rebuilds texts.
const QStringList kQuestions{u"szavtip"_s, u"tobbv"_s, u"felm"_s, u"osztft"_s};

QLabel* label(const QString& text, QWidget* parent)
{
    return caption(parent, text);
}

/// A page of the minutes: its first input, and the attendees entered and left with page 1.
class MinutesPage : public PageKit
{
public:
    MinutesPage(ChapterScreen& screen, int number, QWidget* first, BoundListWidget* list = nullptr)
        : PageKit(screen, number)
    {
        setFirstInput(first);
        if (list)
            adopt(list);
    }
};

} // namespace

ChapterDef k19jegyz::definition()
{
    ChapterDef d = screenDef(u"k19jegyz"_s, u"Jegyzőkönyv"_s, u"J01"_s, {u"91"_s}, {u"jegyzk"_s});
    // Counts the input pages that buildPages() adds; the two must change together.
    d.pageCount = 3;
    return d;
}

// The facts are fetched anew on each call, so a text reflects the record as it stands now. sz5 has
// no default text: the user writes the measures taken on a loss, so it falls through to the empty
// result like an unknown field.
QString k19jegyz::build(const QString& field)
{
    const MinutesFacts f = logic().facts();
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

// Replaces the text without asking. Callers that must keep the user's wording test for a blank
// text or a changed answer first.
void k19jegyz::rebuild(const QString& field)
{
    replaceText(field, build(field));
}

// Must run again whenever tobbv changes, and before the texts that use these words are rebuilt.
// The label checks are needed because prepare() calls this before the pages exist; rules() repeats
// the call once they do.
void k19jegyz::deriveWords()
{
    logic().deriveWords(fields().number(u"tobbv"_s));
    const LegalFormWords& legal = logic().legal();
    const ManagementWords& management = logic().management();
    const int mform = logic().mform();
    // For legal form 7 the label keeps the wording that buildPage2() gave it.
    if (m_discharge && mform != 7)
        m_discharge->setText(u"A "_s + legal.vtaggy + u" az "_s + management.vugyv2 +
                             u" a felmentvényt megadta."_s);
    if (m_book)
        m_book->setText(fields().number(u"tobbv"_s) == 2
                            ? u"A határozatot az ügyvezetők a cég székhelyén található "
                              u"határozatok könyvébe kötelesek bevezetni."_s
                            : u"A határozatot az ügyvezető a cég székhelyén található "
                              u"határozatok könyvébe köteles bevezetni."_s);
    if (m_ugyv0)
        m_ugyv0->setValue(management.vugyv0);
}

// Brings the stored record into a consistent state before any widget shows it. Stored fields are
// not yet listened to here, so each text that depends on a changed value is rebuilt explicitly.
// Most texts are filled just when blank, which keeps the user's edits when the screen is opened
// again.
bool k19jegyz::prepare()
{
    return nyithiba([&] {
        deriveWords();
        const int mform = logic().mform();
        if (mform == 7 && fields().text(u"etaggy"_s).trimmed().isEmpty())
            fields().store(u"etaggy"_s, u"taggyűlés"_s);
        // These forms have a single manager, and applyLegalForm() hides the question for them, so
        // a stored 2 could not be corrected on the screen. The words are derived a second time
        // because the first call used the old answer.
        if (mform >= 6 && fields().number(u"tobbv"_s) != 1) {
            fields().store(u"tobbv"_s, 1);
            deriveWords();
        }
        // Comes before the opening text is considered, since a changed meeting date forces that
        // text to be rebuilt below.
        const CoverSheetCopy copied = logic().copyCoverSheet();
        // An empty attendee list marks a record still to be filled, so the members are copied in
        // and the quorum text is built from them. If there are no members to copy, one row is
        // appended so that the list does not open empty.
        if (logic().noAttendees()) {
            logic().copyMembers();
            rebuild(u"sz2"_s);
            fields().store(u"vankv"_s, logic().resolutionBook());
            if (logic().noAttendees())
                logic().appendAttendee();
        }
        // The same forms for which applyLegalForm() shows the check box. Elsewhere a leftover tick
        // would be invisible yet still count in the texts, so it is cleared.
        const bool nonMemberShown = mform == 1 || mform == 4 || mform == 5;
        if (!nonMemberShown && fields().value(u"vanugyv"_s).toBool())
            fields().store(u"vanugyv"_s, false);
        // The opening is rebuilt on a new date even if it is already filled, so edits made to it
        // are lost in that case.
        if (copied.dateChanged || blankText(fields().text(u"sz1"_s)))
            rebuild(u"sz1"_s);
        if (blankText(fields().text(u"sz3"_s)))
            rebuild(u"sz3"_s);
        // The amounts must be read before the result text, the loss test and the resolutions, and
        // before buildPage2(), which also asks for the sign of the result.
        logic().readAmounts();
        if (blankText(fields().text(u"sz4"_s)))
            rebuild(u"sz4"_s);
        // A result of zero or more is no loss, so measures noted for an earlier loss are removed;
        // buildPage2() hides their editor on the same condition.
        if (logic().aeredm() >= tbl::Decimal() && !fields().text(u"sz5"_s).isEmpty())
            fields().store(u"sz5"_s, QString());
        if (blankText(fields().text(u"sz6"_s)))
            rebuild(u"sz6"_s);
        if (blankText(fields().text(u"sz7"_s)))
            rebuild(u"sz7"_s);
    });
}

// The contents come first because the page objects look up their first input among the editors and
// questions created there.
void k19jegyz::buildPages()
{
    buildPage1();
    buildPage2();
    buildPage3();
    add(new MinutesPage(*this, 1, memo(u"sz1"_s)->edit(), m_attendeeList));
    add(new MinutesPage(*this, 2, question(u"felm"_s)->box()));
    add(new MinutesPage(*this, 3, memo(u"sz6"_s)->edit()));
}

// The current answers are remembered before the signal is connected, so storing an unchanged
// answer later is recognised as no change. The captions and visibility are set here without
// rebuilding any text.
void k19jegyz::rules()
{
    for (const QString& q : kQuestions)
        m_answers[q] = fields().number(q);
    deriveWords();
    applyVoteType();
    applyLegalForm();
    connect(&fields(), &RecordFields::stored, this, &k19jegyz::onStored);
}

// The fill button and rebuild() share build(), so both give the same default text. Fields without
// a default, such as sz5, create their editor directly instead.
MemoEditor* k19jegyz::addMemo(QWidget* page, const QString& field)
{
    auto* m = new MemoEditor(field, page);
    addKitolt(m, [this, field] { return build(field); });
    fields().bind(m);
    return m;
}

void k19jegyz::buildPage1()
{
    QWidget* p = content(1);
    auto* l = new QVBoxLayout(p);
    l->addWidget(label(u"J E G Y Z Ő K Ö N Y V "_s, p));
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(label(u"Taggyűlés dátuma:"_s, p));
    m_kelt = shownBox(u"kelt"_s, QString(), p);
    dateRow->addWidget(m_kelt);
    dateRow->addWidget(label(u"OBR fedőlap 5. oldal 28."_s, p));
    l->addLayout(dateRow);
    MemoEditor* sz1 = addMemo(p, u"sz1"_s);
    l->addWidget(sz1);

    l->addWidget(label(u"Jelen vannak:"_s, p));
    // The weight of an attendee as the vote type gives it: a share of up to 99999,99 per
    // cent, or a whole number of up to 99.999 votes.
    GridColumn weight = editableColumn(u"szarany"_s, u"Szavazati arány (%)"_s, 150);
    // The vote type is read at each call rather than captured, so the column follows a changed
    // answer after a reload without being created again.
    weight.format = [this](const tbl::Value& v, const GridRow&) {
        return voteText(v.toDecimal(), fields().number(u"szavtip"_s) == 2);
    };
    weight.validate = [this](const tbl::Value& v, const GridRow&) {
        return voteRefused(v.toDecimal(), fields().number(u"szavtip"_s) == 2);
    };
    // The attendees' names come from the members: the keys go from share to share. Their
    // total counts the named ones, written as the weights are.
    ListTexts attendees;
    attendees.labelledRows = true;
    attendees.totalCaption = u"Jelenlévők összesen:"_s;
    ListTotal total(u"szarany"_s, u"vossz"_s);
    total.format = [this](const tbl::Decimal& sum) {
        return voteText(sum, fields().number(u"szavtip"_s) == 2);
    };
    // A row without a name is no attendee, so its weight stays out of the total of those present.
    total.skipsBlankRows = true;
    m_attendeeList = new BoundListWidget(*this, ListRows::plain(u"kepvis2"_s, {u"nev"_s}),
                                         {editableColumn(u"nev"_s, u"Név"_s, 320), weight}, {total},
                                         attendees, p);
    m_attendees = m_attendeeList->list();
    m_attendees->setObjectName(u"kepvis2"_s);
    l->addWidget(m_attendeeList);
    // The quorum text follows the attendees as a changed cell is committed, however it was
    // left (a closing with the cell still open among others).
    connect(m_attendees->model(), &QAbstractItemModel::dataChanged, this,
            [this] { m_gridEdited = true; });
    // A commit without a changed cell must leave the quorum text alone, as the user may have
    // edited it. The flag gathers several changed cells into one rebuild and is cleared before
    // that rebuild starts.
    connect(m_attendees, &PageList::committed, this, [this] {
        if (std::exchange(m_gridEdited, false))
            rebuild(u"sz2"_s);
    });

    auto* refillRow = new QHBoxLayout;
    auto* refill = new FocusButton(u"Kitölt-  Ált.rész 1/4 alapján"_s, p);
    refill->setObjectName(u"kitoltTagok"_s);
    // Without a focus policy the button can be clicked but does not take the keyboard focus, so
    // the user stays in the current input.
    refill->setFocusPolicy(Qt::NoFocus);
    connect(refill, &QPushButton::clicked, this, &k19jegyz::refillFromMembers);
    refillRow->addWidget(refill);
    auto* previous = new FocusButton(u"Kitölt - Előző   év alapján"_s, p);
    previous->setObjectName(u"kitoltElozo"_s);
    previous->setFocusPolicy(Qt::NoFocus);
    connect(previous, &QPushButton::clicked, this, &k19jegyz::takeOverPreviousYear);
    refillRow->addWidget(previous);
    refillRow->addStretch();
    l->addLayout(refillRow);

    auto* szavtip = new Question(u"szavtip"_s, QString(),
                                 {u"1. szavazati arány (%)"_s, u"2. szavazatok számának"_s}, p);
    fields().bind(szavtip);
    auto* voteRow = new QHBoxLayout;
    voteRow->addWidget(szavtip);
    voteRow->addWidget(label(u"megadása"_s, p));
    m_szdb2Label = label(u"A meg nem jelentek szavazatainak száma:"_s, p);
    voteRow->addWidget(m_szdb2Label);
    m_szdb2 = new AmountBox(3, 0, p);
    m_szdb2->setNegativesAllowed(false);
    m_szdb2->setObjectName(u"szdb2"_s);
    fields().bindAmount(m_szdb2, u"szdb2"_s);
    voteRow->addWidget(m_szdb2);
    l->addLayout(voteRow);

    auto* presentRow = new QGridLayout;
    m_vankv = new QCheckBox(u"Könyvvizsgáló jelen van."_s, p);
    m_vankv->setObjectName(u"vankv"_s);
    m_vankv->setFocusPolicy(Qt::NoFocus);
    fields().bindCheck(m_vankv, u"vankv"_s);
    // The auditor's and signatory's names are set once here; later ticks change just their
    // visibility. The management title below is different: deriveWords() sets it again when the
    // number of managers changes.
    m_kvnev = shownBox(u"kvnev"_s, QString(), p);
    m_kvnev->setValue(logic().auditor());
    presentRow->addWidget(m_vankv, 0, 0);
    presentRow->addWidget(m_kvnev, 0, 1);
    m_vanugyv = new QCheckBox(u"Nem tag ügyvezető jelen van."_s, p);
    m_vanugyv->setObjectName(u"vanugyv"_s);
    m_vanugyv->setFocusPolicy(Qt::NoFocus);
    fields().bindCheck(m_vanugyv, u"vanugyv"_s);
    m_ugyvnev = shownBox(u"vugyvnev"_s, QString(), p);
    m_ugyvnev->setValue(logic().signatory());
    presentRow->addWidget(m_vanugyv, 1, 0);
    presentRow->addWidget(m_ugyvnev, 1, 1);
    m_ugyvLabel = label(u"Jelen van"_s, p);
    m_ugyv0 = shownBox(u"vugyv0"_s, QString(), p);
    auto* tobbv = new Question(u"tobbv"_s, QString(), {u"1. egy"_s, u"2. több"_s}, p);
    fields().bind(tobbv);
    presentRow->addWidget(m_ugyvLabel, 2, 0);
    presentRow->addWidget(m_ugyv0, 2, 1);
    presentRow->addWidget(tobbv, 2, 2);
    l->addLayout(presentRow);

    MemoEditor* sz2 = addMemo(p, u"sz2"_s);
    l->addWidget(sz2);
    // The keyboard path runs from the opening through the attendee grid to the quorum text and
    // then to the first command button. It is set last because both neighbours of each input must
    // exist.
    sz1->setMoves(nullptr, m_attendees->grid());
    m_attendees->setMoves(sz1->edit(), sz2->edit());
    sz2->setMoves(m_attendees->grid(), command1());
}

void k19jegyz::buildPage2()
{
    QWidget* p = content(2);
    auto* l = new QVBoxLayout(p);
    MemoEditor* sz3 = addMemo(p, u"sz3"_s);
    l->addWidget(sz3);
    // A starting text; deriveWords() replaces it with the body and title that fit the company,
    // except for legal form 7.
    m_discharge = label(u"A taggyűlés az ügyvezetőnek a felmentvényt megadta. "_s, p);
    l->addWidget(m_discharge);
    auto* felm =
        new Question(u"felm"_s, QString(), {u"1. Igen"_s, u"2. Ne szerepeljen a mondat"_s}, p);
    fields().bind(felm);
    l->addWidget(felm);
    auto* divRow = new QHBoxLayout;
    divRow->addWidget(label(u"Jóváhagyott osztalék:"_s, p));
    m_osztalek = new AmountBox(13, 0, p);
    m_osztalek->setObjectName(u"osztalek"_s);
    fields().bindAmount(m_osztalek, u"osztalek"_s);
    divRow->addWidget(m_osztalek);
    auto* osztft = new Question(u"osztft"_s, QString(), {u"1. ezer Ft."_s, u"2. Ft."_s}, p);
    fields().bind(osztft);
    divRow->addWidget(osztft);
    l->addLayout(divRow);
    MemoEditor* sz4 = addMemo(p, u"sz4"_s);
    l->addWidget(sz4);
    l->addWidget(label(u"Ha az eredménykimutatás vagy mérleg változott, vegye át a \"Kitölt\" "
                       u"nyomógombbal az alapértelmezett szöveget újra!"_s,
                       p));
    m_lossLabel = label(u"A veszteség rendezésére az alábbi intézkedéseket tették meg:"_s, p);
    l->addWidget(m_lossLabel);
    // Bound without a fill button, since there is no default text to offer.
    auto* sz5 = new MemoEditor(u"sz5"_s, p);
    fields().bind(sz5);
    l->addWidget(sz5);
    // Decided once, when the page is built, from the amounts read in prepare(). A result of -1
    // shows the label and editor; 0 hides them.
    const bool loss = logic().aeredm() < tbl::Decimal();
    m_lossLabel->setVisible(loss);
    sz5->setVisible(loss);
    sz3->setMoves(felm->box(), m_osztalek);
    // Without a loss the path skips the hidden editor and goes straight to the command button.
    sz4->setMoves(m_osztalek, loss ? static_cast<QWidget*>(sz5->edit()) : command1());
    sz5->setMoves(sz4->edit(), command1());
}

void k19jegyz::buildPage3()
{
    QWidget* p = content(3);
    auto* l = new QVBoxLayout(p);
    MemoEditor* sz6 = addMemo(p, u"sz6"_s);
    l->addWidget(sz6);
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(
        label(u"A napirendi pontokat megtárgyalták a jelenlévők, és a következő,"_s, p));
    // Shown for information and not bound here: the number is kept on the cover sheet, and
    // applyLegalForm() fills the box from the logic.
    m_hsz = shownBox(u"hsz"_s, QString(), p);
    numberRow->addWidget(m_hsz);
    numberRow->addWidget(label(u"számú határozatot hozták."_s, p));
    numberRow->addWidget(label(u"OBR fedőlap / 5. oldal / 29."_s, p));
    l->addLayout(numberRow);
    MemoEditor* sz7 = addMemo(p, u"sz7"_s);
    l->addWidget(sz7);
    auto* votes = new QHBoxLayout;
    // The sentence is assembled from separate widgets around the inputs. The subject stays empty
    // until applyLegalForm() chooses it; for legal form 7 the editable etaggy supplies the body
    // between "A" and " a határozatot".
    m_subject = label(QString(), p);
    votes->addWidget(m_subject);
    m_etaggy = new InputBox(p);
    m_etaggy->setObjectName(u"etaggy"_s);
    m_etaggy->setMaxLength(25);
    fields().bind(m_etaggy, u"etaggy"_s);
    votes->addWidget(m_etaggy);
    m_subjectEnd = label(u" a határozatot"_s, p);
    votes->addWidget(m_subjectEnd);
    m_igen = new AmountBox(3, 0, p);
    m_igen->setNegativesAllowed(false);
    m_igen->setObjectName(u"igen"_s);
    fields().bindAmount(m_igen, u"igen"_s);
    votes->addWidget(m_igen);
    votes->addWidget(label(u"igen szavazattal és "_s, p));
    m_nem = new AmountBox(3, 0, p);
    m_nem->setNegativesAllowed(false);
    m_nem->setObjectName(u"nem"_s);
    fields().bindAmount(m_nem, u"nem"_s);
    votes->addWidget(m_nem);
    votes->addWidget(label(u"nem szavazattal fogadta el."_s, p));
    l->addLayout(votes);
    // Its text depends on the number of managers and comes from deriveWords(), its visibility from
    // applyLegalForm().
    m_book = label(QString(), p);
    l->addWidget(m_book);
    l->addWidget(label(u"Ha a szövegdoboz feltöltése óta változott az eredménykimutatás vagy "
                       u"mérleg, vegye át a \"Kitölt\" nyomógombbal az alapértelmezett szöveget "
                       u"újra!"_s,
                       p));
    sz6->setMoves(nullptr, sz7->edit());
    sz7->setMoves(sz6->edit(), m_igen);
}

// Changes the display alone; callers that react to a new vote type rebuild the quorum text
// themselves.
void k19jegyz::applyVoteType()
{
    const bool votes = fields().number(u"szavtip"_s) == 2;
    // Column 1 holds the weight, after the name in column 0.
    m_attendees->model()->setCaption(1, votes ? u"Szavazatok száma"_s : u"Szavazati arány (%)"_s);
    m_szdb2Label->setVisible(votes);
    m_szdb2->setVisible(votes);
    // The weights and their total are shown as the vote type writes them.
    m_attendees->reload();
    // The total is formatted separately from the cells, so it needs its own refresh after the
    // reload.
    m_attendeeList->recount();
}

// Also called when either presence check box changes, because the name boxes beside them are
// visible just while the box is ticked.
void k19jegyz::applyLegalForm()
{
    const int mform = logic().mform();
    const bool nonMember = mform == 1 || mform == 4 || mform == 5;
    m_vanugyv->setVisible(nonMember);
    m_ugyvnev->setVisible(nonMember && fields().value(u"vanugyv"_s).toBool());
    m_kvnev->setVisible(fields().value(u"vankv"_s).toBool());
    // Matches prepare(), which sets a single manager for forms 6 and above.
    const bool managers = mform < 6;
    m_ugyvLabel->setVisible(managers);
    m_ugyv0->setVisible(managers);
    question(u"tobbv"_s)->setVisible(managers);
    // Forms without a case leave the subject empty. Form 7 gets the bare article because the
    // etaggy box and the closing label complete the sentence.
    QString subject;
    switch (mform) {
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
    m_etaggy->setVisible(mform == 7);
    m_subjectEnd->setVisible(mform == 7);
    m_book->setVisible(mform == 1);
    // Neither box is bound to its field, so both are written from the logic each time.
    m_kelt->setValue(dateText(logic().meetingDate()));
    m_hsz->setValue(logic().resolutionNumber());
}

// The user can decline, and then nothing changes. Otherwise the quorum text is rebuilt even when
// no members were found, since the list it describes has changed.
void k19jegyz::refillFromMembers()
{
    if (!logic().goOnRefilling())
        return;
    const int copied = logic().copyMembers();
    // The row has to be added before the reload below so that the list shows it.
    if (copied == 0)
        logic().appendAttendee();
    m_attendees->reload();
    m_attendeeList->recount();
    // The message waits until the list behind it is up to date.
    if (copied == 0)
        uzen1(u"Az általános rész 1. képernyő 4. oldalán nincsenek kitöltve a tagok adatai!"_s);
    rebuild(u"sz2"_s);
}

void k19jegyz::takeOverPreviousYear()
{
    if (!logic().takeOverPreviousYear())
        return;
    // The copied vote type shows, with its captions and masks, and the quorum follows.
    fields().load();
    // The copied answer was not given through the question, so it is remembered by hand. With 1
    // remembered and 2 copied, a user switching back to 1 would otherwise be taken for no change,
    // and the captions and quorum would stay on votes.
    m_answers[u"szavtip"_s] = fields().number(u"szavtip"_s);
    applyVoteType();
    rebuild(u"sz2"_s);
}

// Holds the dependencies between the inputs and the texts: a new input that a builder uses needs a
// branch here. Fields without a branch, such as the texts themselves, cause no rebuild.
void k19jegyz::onStored(const QString& field)
{
    if (kQuestions.contains(field)) {
        const int now = fields().number(field);
        // A question can be stored again with the same answer; rebuilding then would throw away
        // the user's edits for nothing. Amounts and check boxes are not compared and act on every
        // store.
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
        // The auditor's presence changes just the visible name, so no text is rebuilt.
        applyLegalForm();
    } else if (field == u"vanugyv"_s) {
        applyLegalForm();
        rebuild(u"sz2"_s);
        rebuild(u"sz4"_s);
    } else if (field == u"tobbv"_s) {
        // The new words must be in place first, because the four texts below are built from them.
        deriveWords();
        for (const QString& t : {u"sz2"_s, u"sz3"_s, u"sz4"_s, u"sz7"_s})
            rebuild(t);
    } else if (field == u"felm"_s) {
        rebuild(u"sz3"_s);
        rebuild(u"sz7"_s);
    } else if (field == u"osztalek"_s || field == u"osztft"_s) {
        // The dividend and its unit appear in both the result and the resolutions, so the two
        // texts are rebuilt together to keep them in agreement.
        rebuild(u"sz4"_s);
        rebuild(u"sz7"_s);
    }
}

// The inputs chosen here are the first inputs given to the pages in buildPages() and must stay the
// same. On any page other than these three the base class decides where the focus goes.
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
        ChapterScreen::atlep();
}

void k19jegyz::pageActivated(int n)
{
    DocScreen::pageActivated(n);
    // The list does not exist until buildPage1() has run, so an earlier activation has no total to
    // refresh.
    if (m_attendeeList)
        m_attendeeList->recount();
}

} // namespace chapters::documents

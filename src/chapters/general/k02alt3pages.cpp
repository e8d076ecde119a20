// The nine pages of `k02alt3`: each builds its controls on its page of the frame and binds
// them to `bemutat`; controls are named by their fields.

#include "chapters/frame/answerpair.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/recordfields.h"
#include "chapters/general/k02alt3.h"
#include "chapters/general/k02alt3core.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace general {

namespace {

// Word wrap lets the long Hungarian captions and hints break within the page width instead of
// widening the page.
QLabel* label(QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    return l;
}

/// The article of the accounting act a page answers, at the page's foot.
void addReference(QVBoxLayout* layout, QWidget* page, const QString& reference)
{
    layout->addStretch();
    if (!reference.isEmpty())
        layout->addWidget(new QLabel(reference, page), 0, Qt::AlignRight);
}

// Named by its field and closed to negative amounts; buildProposalPage binds it to the field of
// the same name.
AmountBox* dividendBox(const QString& field, int width)
{
    auto* box = new AmountBox(width, 0);
    box->setObjectName(field);
    box->setNegativesAllowed(false);
    // The box takes the focus by a mouse click and is left out of the Tab order.
    box->setFocusPolicy(Qt::ClickFocus);
    // Room for three digits more than `width`, plus 16 pixels: nine digits for erfn1, twelve for
    // erfn2.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(width + 3, u'9')) + 16);
    return box;
}

/// The rest of a dividend option's sentence: the gap with its amount box, the unit and the
/// completion below.
QWidget* dividendSentence(AmountBox* box, const QString& unit)
{
    auto* w = new QWidget;
    auto* grid = new QGridLayout(w);
    grid->setContentsMargins(0, 0, 0, 0);
    // Hands the box to the sentence widget, which has no parent itself until the question takes
    // it.
    box->setParent(w);
    grid->addWidget(box, 0, 0);
    grid->addWidget(new QLabel(unit + u" osztalékként kerül jóváhagyásra, a fennmaradó összeg"_s, w),
                    0, 1);
    grid->addWidget(new QLabel(u"eredménytartalékba kerül átvezetésre."_s, w), 1, 0, 1, 2);
    // Spare width goes to an empty third column, so the box and the unit text are not pulled
    // apart.
    grid->setColumnStretch(2, 1);
    return w;
}

} // namespace

// Creates a text editor, binds it to its field and registers it under the field name. The caller
// still has to put it into a layout. Field names must be unique on the screen, since a second
// editor of the same name would take the first one's place in the register.
chapters::MemoEditor* k02alt3::addMemo(QWidget* parent, const QString& field)
{
    auto* m = new chapters::MemoEditor(field, parent);
    // Enter at the very start of the text pages on.
    m->setMoves(nullptr, command1());
    m_fields->bind(m);
    m_memos.insert(field, m);
    return m;
}

void k02alt3::buildPages()
{
    // Every page gets an empty slot first, because the build methods below assign by index n - 1.
    // Without the slots those writes would fall outside the list; the proposal page needs index 8,
    // so there must be at least nine pages.
    m_firstInputs.clear();
    for (int n = 1; n <= pageCount(); ++n)
        m_firstInputs << nullptr;

    // The question is created before its block, as buildAnswerPage needs both the question and the
    // editor ready made.
    telter = new chapters::Question(u"telter"_s, u"Volt-e eltérés a törvény előírásaitól?"_s,
                                    {u"1.  nem"_s, u"2.  igen"_s}, page(1));
    melterBlock = buildAnswerPage(
        1, telter, addMemo(page(1), u"melter"_s),
        u"A törvény előírásaitól való eltérést (csak könyvvizsgáló egyetértése és ilyen "
        u"tartalmú nyilatkozata mellett lehetséges) a kiegészítő mellékletben indokolni kell, "
        u"és be kell mutatni annak hatását a vállalkozó vagyonára, pénzügyi helyzetére és "
        u"eredményére."_s);
    teleg = new chapters::Question(
        u"teleg"_s,
        u"Sztv. előírásainak alkalmazása, a számviteli alapelvek érvényesítése elegendő a "
        u"megbízható és valós összkép bemutatásához?"_s,
        {u"1.  igen"_s, u"2.  nem"_s}, page(2));
    melegBlock = buildAnswerPage(
        2, teleg, addMemo(page(2), u"meleg"_s),
        u"Ha az Sztv. előírásainak alkalmazása, a számviteli alapelvek érvényesítése nem "
        u"elegendő a megbízható és valós összkép bemutatásához, akkor a kiegészítő mellékletben "
        u"a szükséges további információkat is meg kell adni."_s);

    // Both articles of page 3 go into one reference label, since buildTextPage takes a single
    // reference for the page however many texts it has.
    buildTextPage(3,
                  {{u"matter"_s, u"Ha volt áttérés a mérlegváltozatok között, írja le a "
                                 u"változtatást, s indokolja az áttérést."_s},
                   {u"mtagol"_s, u"Ha a mérleget tovább tagolta, írja le az új tételek "
                                 u"tartalmát és az elkülönítés indokait:"_s}},
                  u"22.§ (1)    22.§ (2)"_s);
    buildTextPage(4,
                  {{u"mossze"_s, u"Ha a mérlegtételeket vont össze, részletezze az "
                                 u"összevonást és az összevonás indokait:"_s}},
                  u"22.§ (3)"_s);
    buildTextPage(5,
                  {{u"mhas"_s, u"Ha a mérlegtételeket tárgyévi adatai nem hasonlíthatók össze "
                               u"az előző évi adatokkal, mutassa be és indokolja azt:"_s}},
                  u"19.§ (3)"_s);
    buildTextPage(6,
                  {{u"eatter"_s,
                    u"Ha az eredménykimutatás változatát az előző évihez képest megváltoztatta "
                    u"(például az összköltség eljárással készített eredménykimutatásról a "
                    u"forgalmi költség eljárással készítettre tért át), írja le a változtatást "
                    u"és indokolja azt:"_s}},
                  u"71.§ (2)"_s);
    buildTextPage(7,
                  {{u"eossze"_s, u"Ha az eredménykimutatásban vont össze tételeket, részletezze "
                                 u"az összevonást és írja le annak indokát:"_s}},
                  u"71.§ (5) c"_s);
    // The text pages set no hint of their own. This has to come after page 7 is built, when the
    // `eossze` editor exists.
    memo(u"eossze"_s)->setHint(QString::fromUtf16(chapters::kTabHint));
    buildTextPage(8,
                  {{u"ehas"_s, u"Ha a eredménykimutatás tárgyévi adatai nem hasonlíthatók össze "
                               u"az előző évi adatokkal, mutassa be és indokolja azt:"_s}},
                  u"19.§ (3)"_s);
    buildProposalPage();

    // Connected after both pages are built, so both explanation blocks exist when an answer
    // arrives.
    connect(telter, &chapters::Question::answered, this, [this] { showExplanations(); });
    connect(teleg, &chapters::Question::answered, this, [this] { showExplanations(); });
    // The signals come only with a new answer, so the method is also run once for the answers
    // already in the record.
    showExplanations();
}

// Lays out question, explanation block, hint and reference from top to bottom and returns the
// block, which the caller keeps so that it can be shown or hidden as a whole. The object names
// come from the editor's field, "melter_blokk" for `melter`.
QWidget* k02alt3::buildAnswerPage(int n, chapters::Question* question,
                                  chapters::MemoEditor* text, const QString& hint)
{
    QWidget* p = page(n);
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(question);
    m_fields->bind(question);

    auto* block = new QWidget(p);
    block->setObjectName(text->field() + u"_blokk"_s);
    auto* inner = new QVBoxLayout(block);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addWidget(label(block, u"Kifejtés:"_s));
    // addMemo made the editor a child of the page. It moves under the block here, so that hiding
    // the block hides the editor too.
    text->setParent(block);
    text->setHint(QString::fromUtf16(chapters::kTabHint));
    inner->addWidget(text);
    QLabel* why = label(block, hint);
    why->setObjectName(text->field() + u"_magyarazat"_s);
    inner->addWidget(why);
    layout->addWidget(block);
    // Up at the very start of the explanation goes back to the answer.
    text->setMoves(question->box(), command1());
    // Page 2 has no article: the empty string leaves out the label, and addReference adds just the
    // stretch that keeps the content at the top.
    addReference(layout, p, n == 1 ? u"4.§ (4)"_s : QString());
    // The question comes first even when the explanation is visible.
    m_firstInputs[n - 1] = question->box();
    return block;
}

// Adds a caption and an editor for each pair in list order, then the shared reference at the foot.
void k02alt3::buildTextPage(int n, const QList<std::pair<QString, QString>>& texts,
                            const QString& reference)
{
    QWidget* p = page(n);
    auto* layout = new QVBoxLayout(p);
    for (const auto& [field, caption] : texts) {
        layout->addWidget(label(p, caption));
        chapters::MemoEditor* m = addMemo(p, field);
        layout->addWidget(m);
        // The slot is still null for the first text only, so on page 3 `matter` receives the first
        // input and `mtagol` leaves it alone.
        if (!m_firstInputs[n - 1])
            m_firstInputs[n - 1] = m->edit();
    }
    addReference(layout, p, reference);
}

// Builds the question with its two amount boxes beside options 3 and 4, and the proposal text
// below. The controls are bound first, then the boxes are opened by the stored option, and the
// signals are connected last.
void k02alt3::buildProposalPage()
{
    QWidget* p = page(9);
    auto* layout = new QVBoxLayout(p);
    erfelhtip = new chapters::Question(
        u"erfelhtip"_s,
        u"Az adózott eredmény felhasználására (osztalék jóváhagyására) vonatkozó javaslat:"_s,
        {u"1. A tárgyévi adózott eredmény teljes összege osztalékként kerül jóváhagyásra."_s,
         u"2. A tárgyévi adózott eredmény és az eredménytartalék teljes összege osztalékként "
         u"kerül jóváhagyásra."_s,
         u"3. A tárgyévi adózott eredményből"_s, u"4. A tárgyévi adózott eredményből"_s,
         u"5. Osztalék jóváhagyására nem kerül sor, a tárgyévi adózott eredmény az "
         u"eredménytartalékba kerül átvezetésre."_s,
         u"6. Egyéb"_s},
        p);
    erfn1 = dividendBox(u"erfn1"_s, 6);
    erfn2 = dividendBox(u"erfn2"_s, 9);
    erfelhtip->setBesideOption(3, dividendSentence(erfn1, u"ezer Ft"_s));
    erfelhtip->setBesideOption(4, dividendSentence(erfn2, u"Ft"_s));
    layout->addWidget(erfelhtip);
    chapters::MemoEditor* text = addMemo(p, u"erfelh"_s);
    // Factor 1 gives the proposal text the spare height; the stretch that addReference puts below
    // it has factor 0.
    layout->addWidget(text, 1);
    addReference(layout, p, u"88.§ (7)"_s);
    m_firstInputs[8] = erfelhtip->box();

    m_fields->bind(erfelhtip);
    m_fields->bindAmount(erfn1, u"erfn1"_s);
    m_fields->bindAmount(erfn2, u"erfn2"_s);
    // Remembers the stored option as the one before the next answer. applyOption needs it to tell
    // a change to option 6, which empties the text, from option 6 answered again, which keeps it.
    m_option = m_fields->number(u"erfelhtip"_s);
    // With option 3 stored erfn1 is open and erfn2 closed, with 4 the reverse, and with any other
    // value both are closed.
    erfn1->setEnabled(dividendBoxOpen(3, m_option));
    erfn2->setEnabled(dividendBoxOpen(4, m_option));
    connect(erfelhtip, &chapters::Question::answered, this,
            [this](int option) { applyProposal(option); });
    // Each box passes the option it belongs to, so an amount is written into the sentence with the
    // right unit.
    connect(erfn1, &InputBox::validated, this, [this] { writeDividend(3); });
    connect(erfn2, &InputBox::validated, this, [this] { writeDividend(4); });
}

} // namespace general

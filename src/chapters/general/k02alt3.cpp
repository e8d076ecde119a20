#include "chapters/general/k02alt3.h"

#include "chapters/frame/answerpair.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/recordfields.h"
#include "chapters/frame/tabcaptions.h"
#include "chapters/general/k02alt3core.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "platform/table/workarea.h"
#include "shell/state.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace general {

namespace {

QLabel* label(QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    return l;
}

/// The article of the accounting act a text answers, right below it.
void addReference(QVBoxLayout* layout, QWidget* parent, const QString& reference)
{
    if (!reference.isEmpty())
        layout->addWidget(new QLabel(reference, parent), 0, Qt::AlignRight);
}

AmountBox* dividendBox(const QString& field, int width)
{
    auto* box = new AmountBox(width, 0);
    box->setObjectName(field);
    box->setNegativesAllowed(false);
    box->setFocusPolicy(Qt::ClickFocus);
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
    box->setParent(w);
    grid->addWidget(box, 0, 0);
    grid->addWidget(
        new QLabel(unit + u" osztalékként kerül jóváhagyásra, a fennmaradó összeg"_s, w), 0, 1);
    grid->addWidget(new QLabel(u"eredménytartalékba kerül átvezetésre."_s, w), 1, 0, 1, 2);
    grid->setColumnStretch(2, 1);
    return w;
}

} // namespace

ChapterDef k02alt3::definition()
{
    ChapterDef d;
    d.pageCount = 9;
    d.firstPage = u"221"_s;
    d.chapterRow = u"220"_s;
    d.texts.push_back(u"13"_s);
    d.nextScreen = u"k03taj"_s;
    return d;
}

k02alt3::k02alt3(QWidget* parent) : lapform(definition(), parent)
{
    setObjectName(u"k02alt3"_s);
    setWindowTitle(u"Általános rész   3. képernyő"_s);
    m_captions = std::make_unique<chapters::TabCaptions>(this, u"%1.oldal K"_s);
    const QStringList pageNames{u"lp1"_s,   u"lp2"_s,   u"lp3"_s,   u"Page4"_s, u"Page11"_s,
                                u"Page5"_s, u"Page6"_s, u"Page7"_s, u"Page14"_s};
    for (int n = 1; n <= pageCount(); ++n)
        page(n)->setObjectName(pageNames.at(n - 1));
}

k02alt3::~k02alt3()
{
    // A screen destroyed without closing (its window went with the main window): its boxes
    // go before the record they show.
    dropPages();
}

k02alt3* k02alt3::run()
{
    return static_cast<k02alt3*>(lapform::present(new k02alt3(state().foablak.data())));
}

bool k02alt3::opening()
{
    if (!m_logic.open())
        return false;
    m_fields = new chapters::RecordFields(m_logic.area(u"bemutat"_s), this);
    buildPages();
    return true;
}

chapters::MemoEditor* k02alt3::addMemo(QWidget* parent, const QString& field)
{
    auto* m = new chapters::MemoEditor(field, parent);
    // Enter at the very start of the text goes on to "Kész / Lapoz".
    m->setMoves(nullptr, command1());
    m_fields->bind(m);
    m_memos.insert(field, m);
    return m;
}

void k02alt3::buildPages()
{
    m_firstInputs.clear();
    for (int n = 1; n <= pageCount(); ++n)
        m_firstInputs << nullptr;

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

    buildTextPage(3, {{u"matter"_s,
                       u"Ha volt áttérés a mérlegváltozatok között, írja le a változtatást, s "
                       u"indokolja az áttérést."_s,
                       u"22.§ (1)"_s},
                      {u"mtagol"_s,
                       u"Ha a mérleget tovább tagolta, írja le az új tételek tartalmát és az "
                       u"elkülönítés indokait:"_s,
                       u"22.§ (2)"_s}});
    buildTextPage(4, {{u"mossze"_s,
                       u"Ha a mérlegtételeket vont össze, részletezze az összevonást és az "
                       u"összevonás indokait:"_s,
                       u"22.§ (3)"_s}});
    buildTextPage(5, {{u"mhas"_s,
                       u"Ha a mérlegtételeket tárgyévi adatai nem hasonlíthatók össze az előző "
                       u"évi adatokkal, mutassa be és indokolja azt:"_s,
                       u"19.§ (3)"_s}});
    buildTextPage(6, {{u"eatter"_s,
                       u"Ha az eredménykimutatás változatát az előző évihez képest "
                       u"megváltoztatta (például az összköltség eljárással készített "
                       u"eredménykimutatásról a forgalmi költség eljárással készítettre tért át), "
                       u"írja le a változtatást és indokolja azt:"_s,
                       u"71.§ (2)"_s}});
    buildTextPage(7, {{u"eossze"_s,
                       u"Ha az eredménykimutatásban vont össze tételeket, részletezze az "
                       u"összevonást és írja le annak indokát:"_s,
                       u"71.§ (5) c"_s}});
    memo(u"eossze"_s)->setHint(QString::fromUtf16(chapters::kTabHint));
    buildTextPage(8, {{u"ehas"_s,
                       u"Ha a eredménykimutatás tárgyévi adatai nem hasonlíthatók össze az előző "
                       u"évi adatokkal, mutassa be és indokolja azt:"_s,
                       u"19.§ (3)"_s}});
    buildProposalPage();

    connect(telter, &chapters::Question::answered, this, [this] { showExplanations(); });
    connect(teleg, &chapters::Question::answered, this, [this] { showExplanations(); });
    showExplanations();
}

QWidget* k02alt3::buildAnswerPage(int n, chapters::Question* question, chapters::MemoEditor* text,
                                  const QString& hint)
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
    text->setParent(block);
    text->setHint(QString::fromUtf16(chapters::kTabHint));
    inner->addWidget(text);
    QLabel* why = label(block, hint);
    why->setObjectName(text->field() + u"_magyarazat"_s);
    inner->addWidget(why);
    layout->addWidget(block);
    // Up at the very start of the explanation goes back to the answer.
    text->setMoves(question->box(), command1());
    layout->addStretch();
    addReference(layout, p, n == 1 ? u"4.§ (4)"_s : QString());
    m_firstInputs[n - 1] = question->box();
    return block;
}

void k02alt3::buildTextPage(int n, const QList<PageText>& texts)
{
    QWidget* p = page(n);
    auto* layout = new QVBoxLayout(p);
    for (const PageText& t : texts) {
        layout->addWidget(label(p, t.caption));
        chapters::MemoEditor* m = addMemo(p, t.field);
        layout->addWidget(m);
        addReference(layout, p, t.reference);
        if (!m_firstInputs[n - 1])
            m_firstInputs[n - 1] = m->edit();
    }
    layout->addStretch();
}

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
    layout->addWidget(text, 1);
    addReference(layout, p, u"88.§ (7)"_s);
    layout->addStretch();
    m_firstInputs[8] = erfelhtip->box();

    m_fields->bind(erfelhtip);
    m_fields->bindAmount(erfn1, u"erfn1"_s);
    m_fields->bindAmount(erfn2, u"erfn2"_s);
    m_option = m_fields->number(u"erfelhtip"_s);
    erfn1->setEnabled(dividendBoxOpen(3, m_option));
    erfn2->setEnabled(dividendBoxOpen(4, m_option));
    connect(erfelhtip, &chapters::Question::answered, this,
            [this](int option) { applyProposal(option); });
    connect(erfn1, &InputBox::validated, this, [this] { writeDividend(3); });
    connect(erfn2, &InputBox::validated, this, [this] { writeDividend(4); });
}

chapters::MemoEditor* k02alt3::memo(const QString& field) const
{
    return m_memos.value(field, nullptr);
}

void k02alt3::enged2()
{
    setPageEnabled(3, true);
    setPageEnabled(4, true);
}

void k02alt3::tilt2()
{
    setPageEnabled(3, false);
    setPageEnabled(4, false);
}

void k02alt3::atlep()
{
    QWidget* first = m_firstInputs.value(aktlap() - 1, nullptr);
    if (first && first->isVisibleTo(page(aktlap())) && first->isEnabled())
        first->setFocus(Qt::TabFocusReason);
    else
        lapform::atlep();
}

void k02alt3::pageActivated(int n)
{
    if (!m_fields)
        return;
    if (m_front != n) {
        leavePage(m_front);
        m_front = n;
    }
    m_captions->refresh(n);
}

void k02alt3::leavePage(int n)
{
    if (n == pageCount() && m_fields)
        commitDividends();
}

void k02alt3::commitDividends()
{
    // A dividend typed and not yet left goes into its proposal as leaving its box would.
    for (const auto& [box, option] : {std::pair{erfn1, 3}, std::pair{erfn2, 4}}) {
        const QString field = box->objectName();
        if (box->isEnabled() && !box->overflow() &&
            box->amount() != m_fields->value(field).toDecimal()) {
            if (m_fields->store(field, box->amount()))
                writeDividend(option);
        }
    }
}

void k02alt3::saving()
{
    // The page in front is left as the screen closes, then every text still being typed
    // is stored: both before the flags and the chapter text.
    leavePage(m_front);
    if (m_fields)
        m_fields->flush();
}

bool k02alt3::chapterDone() const
{
    QList<bool> done;
    QList<bool> enabled;
    for (int n = 1; n <= pageCount(); ++n) {
        done << k(n);
        enabled << pageEnabled(n);
    }
    return chapterComplete(done, enabled);
}

void k02alt3::closing()
{
    lapform::closing();
    dropPages();
    m_logic.close();
}

void k02alt3::dropPages()
{
    // The pages' boxes hold the record that now closes: they go first, so that nothing of
    // them (a box checked as it loses the focus) reaches a closed table.
    for (int n = 1; n <= pageCount(); ++n)
        qDeleteAll(page(n)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    m_memos.clear();
    m_firstInputs.clear();
    telter = teleg = erfelhtip = nullptr;
    melterBlock = melegBlock = nullptr;
    erfn1 = erfn2 = nullptr;
    delete m_fields;
    m_fields = nullptr;
}

void k02alt3::showExplanations()
{
    melterBlock->setVisible(m_fields->number(u"telter"_s) != 1);
    melegBlock->setVisible(m_fields->number(u"teleg"_s) != 1);
}

void k02alt3::applyProposal(int option)
{
    // The click on an option comes before the check of the dividend box it left.
    commitDividends();
    Proposal before;
    before.option = m_option;
    before.erfn1 = m_fields->value(u"erfn1"_s).toDecimal().toInt64();
    before.erfn2 = m_fields->value(u"erfn2"_s).toDecimal().toInt64();
    before.erfelh = m_fields->text(u"erfelh"_s);
    // What the user typed into the proposal and has not left yet counts as his.
    if (chapters::MemoEditor* m = memo(u"erfelh"_s))
        before.erfelh = m->text();
    const Proposal after = applyOption(before, option);
    m_option = option;
    if (after.erfn1 != before.erfn1)
        m_fields->store(u"erfn1"_s, after.erfn1);
    if (after.erfn2 != before.erfn2)
        m_fields->store(u"erfn2"_s, after.erfn2);
    m_fields->store(u"erfelh"_s, after.erfelh);
    erfn1->setEnabled(dividendBoxOpen(3, option));
    erfn2->setEnabled(dividendBoxOpen(4, option));
    m_fields->load();
}

void k02alt3::writeDividend(int option)
{
    // The box checked late, after another option closed it, writes nothing.
    if (m_option != option)
        return;
    const QString field = option == 3 ? u"erfn1"_s : u"erfn2"_s;
    m_fields->store(u"erfelh"_s,
                    proposalText(option, m_fields->value(field).toDecimal().toInt64()));
    m_fields->load();
}

} // namespace general

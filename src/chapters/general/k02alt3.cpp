/*
 * Puts together the nine pages of one notes screen, whose answers, amounts and free texts are
 * bound to record fields. buildPages creates the pages in number order and copies the pointers of
 * their questions and amount boxes into the screen's members. On pages 1 and 2 the stored answer
 * shows or hides an explanation. On page 9 the chosen option and its dividend become a sentence:
 * the k02alt3core functions work out the new values, the page stores them and reloads its
 * controls. chapterDone passes the page flags to chapterComplete, which decides.
 */
#include "chapters/general/k02alt3.h"

#include "chapters/frame/answerpair.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/recordfields.h"
#include "chapters/general/k02alt3core.h"
#include "chapters/general/k02alt3logic.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace general {

namespace {

using Page = chapters::ScreenPage<k02alt3>;

/// Pages 1 and 2: a question and, unless answered 1, its explanation.
class AnswerPage : public Page
{
public:
    // The explanation's widgets are named after `memoField`: "melter" gives "melter_blokk" for the
    // block and "melter_magyarazat" for the hint below the editor.
    AnswerPage(k02alt3& s, int n, const QString& field, const QString& text,
               const QStringList& options, const QString& memoField, const QString& hint)
        : Page(s, n)
    {
        m_question = question(field, text, options);
        // Caption, editor and hint share this parent, so the one setVisible in refresh() covers
        // all three.
        m_block = new QWidget(widget());
        m_block->setObjectName(memoField + u"_blokk"_s);
        auto* inner = new QVBoxLayout(m_block);
        inner->setContentsMargins(0, 0, 0, 0);
        inner->addWidget(label(u"Kifejtés:"_s, m_block));
        auto* explanation = new chapters::MemoEditor(memoField, m_block);
        explanation->setHint(QString::fromUtf16(chapters::kTabHint));
        inner->addWidget(explanation);
        // The editor is created directly inside the block, so it is bound to its field here by
        // hand.
        fields().bind(explanation);
        QLabel* why = label(hint, m_block);
        why->setObjectName(memoField + u"_magyarazat"_s);
        inner->addWidget(why);
        column()->addWidget(m_block);
        // Up at the very start of the explanation goes back to the answer, Enter to
        // "Kész / Lapoz".
        explanation->setMoves(m_question->box(), s.command1());
        column()->addStretch();
        if (n == 1)
            reference(u"4.§ (4)"_s);
        connect(m_question, &chapters::Question::answered, this, [this] { refresh(); });
        setFirstInput(m_question->box());
    }
    void refresh() override
    {
        // On both pages 1 is the answer that needs no explanation, though the wording is reversed:
        // "nem" on page 1, "igen" on page 2. Another value, such as 2, shows the block. Only the
        // visibility changes; text already typed is not cleared.
        m_block->setVisible(fields().number(m_question->box()->objectName()) != 1);
    }
    chapters::Question* m_question;
    QWidget* m_block;
};

/// A free text of a page: its field, the caption above it, the article of the act it answers.
struct PageText
{
    QString field;
    QString caption;
    QString reference;
};

/// Pages 3 to 8: free texts, each with its caption and article.
class TextPage : public Page
{
public:
    // The texts go down the page in list order, so the order in buildPages is the order on screen.
    TextPage(k02alt3& s, int n, const QList<PageText>& texts) : Page(s, n)
    {
        for (const PageText& t : texts) {
            chapters::MemoEditor* m = memo(t.field, t.caption);
            // Enter at the very start of the text goes on to "Kész / Lapoz".
            m->setMoves(nullptr, s.command1());
            if (!t.reference.isEmpty())
                reference(t.reference);
            // The first text of the list becomes the page's first input. On page 3 that is
            // `matter`; for `mtagol` the test already fails.
            if (!firstInput())
                setFirstInput(m->edit());
        }
        column()->addStretch();
    }
};

// The object name must stay the field name, because commitDividends reads it back to find where
// the amount is stored.
AmountBox* dividendBox(const QString& field, int width)
{
    auto* box = new AmountBox(width, 0);
    box->setObjectName(field);
    box->setNegativesAllowed(false);
    // The width is measured in the box's own font: for width 6 it is nine digits "9" plus 16
    // pixels, for width 9 twelve digits plus 16.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(width + 3, u'9')) + 16);
    return box;
}

/// The rest of a dividend option's sentence: the gap with its amount box, the unit and the
/// completion below.
QWidget* dividendSentence(AmountBox* box, const QString& unit)
{
    // Has no parent when it is returned; the caller hands it to the question through
    // setBesideOption.
    auto* w = new QWidget;
    auto* grid = new QGridLayout(w);
    grid->setContentsMargins(0, 0, 0, 0);
    // From here the sentence widget owns the box, so the box lives no longer than the sentence.
    box->setParent(w);
    grid->addWidget(box, 0, 0);
    grid->addWidget(
        new QLabel(unit + u" osztalékként kerül jóváhagyásra, a fennmaradó összeg"_s, w), 0, 1);
    grid->addWidget(new QLabel(u"eredménytartalékba kerül átvezetésre."_s, w), 1, 0, 1, 2);
    // The empty third column takes the spare width and keeps the box and its unit side by side at
    // the left.
    grid->setColumnStretch(2, 1);
    return w;
}

/// Page 9: the proposal for the use of the after-tax profit, with the dividends of options
/// 3 and 4.
class ProposalPage : public Page
{
public:
    explicit ProposalPage(k02alt3& s) : Page(s, 9)
    {
        erfelhtip = question(
            u"erfelhtip"_s,
            u"Az adózott eredmény felhasználására (osztalék jóváhagyására) vonatkozó javaslat:"_s,
            {u"1. A tárgyévi adózott eredmény teljes összege osztalékként kerül jóváhagyásra."_s,
             u"2. A tárgyévi adózott eredmény és az eredménytartalék teljes összege osztalékként "
             u"kerül jóváhagyásra."_s,
             u"3. A tárgyévi adózott eredményből"_s, u"4. A tárgyévi adózott eredményből"_s,
             u"5. Osztalék jóváhagyására nem kerül sor, a tárgyévi adózott eredmény az "
             u"eredménytartalékba kerül átvezetésre."_s,
             u"6. Egyéb"_s});
        erfn1 = dividendBox(u"erfn1"_s, 6);
        erfn2 = dividendBox(u"erfn2"_s, 9);
        erfelhtip->setBesideOption(3, dividendSentence(erfn1, u"ezer Ft"_s));
        erfelhtip->setBesideOption(4, dividendSentence(erfn2, u"Ft"_s));
        m_text = memo(u"erfelh"_s);
        m_text->setMoves(nullptr, s.command1());
        // The proposal text takes the spare height of the page; the stretch added below it has
        // factor 0.
        column()->setStretchFactor(m_text, 1);
        reference(u"88.§ (7)"_s);
        column()->addStretch();

        fields().bindAmount(erfn1, u"erfn1"_s);
        fields().bindAmount(erfn2, u"erfn2"_s);
        // The stored answer is the starting "previous option". If it stayed 0, answering 6 again
        // over a stored 6 would look like a change of option and applyOption would clear the
        // user's own text.
        m_option = fields().number(u"erfelhtip"_s);
        // The boxes are opened or closed here for the stored answer, since applyProposal does so
        // only after a new one.
        erfn1->setEnabled(dividendBoxOpen(3, m_option));
        erfn2->setEnabled(dividendBoxOpen(4, m_option));
        connect(erfelhtip, &chapters::Question::answered, this,
                [this](int option) { applyProposal(option); });
        connect(erfn1, &InputBox::validated, this, [this] { writeDividend(3); });
        connect(erfn2, &InputBox::validated, this, [this] { writeDividend(4); });
        setFirstInput(erfelhtip->box());
    }
    // Leaving the page brings no new answer, so an amount still being typed is committed here.
    void left() override { commitDividends(); }

    chapters::Question* erfelhtip;
    AmountBox* erfn1;
    AmountBox* erfn2;

private:
    /// The dividends typed into the open box and not yet left are stored with their proposal.
    void commitDividends()
    {
        // A dividend typed and not yet left goes into its proposal as leaving its box would.
        for (const auto& [box, option] : {std::pair{erfn1, 3}, std::pair{erfn2, 4}}) {
            const QString field = box->objectName();
            // Three cases are skipped: a box closed by the current option, an amount that
            // overflows, and one equal to the stored value. The last also spares the proposal text
            // from being rewritten when the dividend did not change.
            if (box->isEnabled() && !box->overflow() &&
                box->amount() != fields().value(field).toDecimal()) {
                // The sentence is rewritten only after the amount was stored, because
                // writeDividend reads the amount from the field.
                if (fields().store(field, box->amount()))
                    writeDividend(option);
            }
        }
    }
    /// Option `option` was answered: its dividend boxes and proposal.
    void applyProposal(int option)
    {
        // The click on an option comes before the check of the dividend box it left.
        commitDividends();
        // Filled after the commit above, so it holds the amount just typed, while m_option is
        // still the option being left.
        Proposal before;
        before.option = m_option;
        before.erfn1 = fields().value(u"erfn1"_s).toDecimal().toInt64();
        before.erfn2 = fields().value(u"erfn2"_s).toDecimal().toInt64();
        // What the user typed into the proposal and has not left yet counts as his.
        before.erfelh = m_text->text();
        // Going from option 3 with 500 to option 4 sets erfn1 to 0 and gives a sentence with erfn2
        // in Ft. Going from 3 to 6 sets erfn1 to 0 and empties the text.
        const Proposal after = applyOption(before, option);
        // Must change before the stores and the reload: a late validated signal from the box just
        // closed then finds another option in writeDividend and is ignored.
        m_option = option;
        if (after.erfn1 != before.erfn1)
            fields().store(u"erfn1"_s, after.erfn1);
        if (after.erfn2 != before.erfn2)
            fields().store(u"erfn2"_s, after.erfn2);
        // Stored even if the option left it as it was, because `before.erfelh` came from the
        // editor and may not be in the record yet.
        fields().store(u"erfelh"_s, after.erfelh);
        erfn1->setEnabled(dividendBoxOpen(3, option));
        erfn2->setEnabled(dividendBoxOpen(4, option));
        // Brings the stored amounts and sentence back into the controls.
        fields().load();
    }
    /// A dividend typed into the box of option 3 or 4 goes into its proposal.
    void writeDividend(int option)
    {
        // The box checked late, after another option closed it, writes nothing.
        if (m_option != option)
            return;
        const QString field = option == 3 ? u"erfn1"_s : u"erfn2"_s;
        // The amount comes from the field, not from the box, so it has to be stored before this
        // runs. The new sentence replaces whatever the text held, including changes made by hand.
        fields().store(u"erfelh"_s,
                       proposalText(option, fields().value(field).toDecimal().toInt64()));
        fields().load();
    }

    chapters::MemoEditor* m_text;
    int m_option = 0; ///< the proposal option before the last answer
};

} // namespace

ChapterDef k02alt3::definition()
{
    ChapterDef d = screenDef(u"k02alt3"_s, u"Általános rész   3. képernyő"_s, u"221"_s, {u"13"_s},
                             {u"bemutat"_s}, u"k03taj"_s);
    // Nine names for the nine pages that buildPages adds. chapterComplete counts to nine as well,
    // so a page added or removed changes all three places.
    d.pageNames = {u"lp1"_s,   u"lp2"_s,   u"lp3"_s,   u"Page4"_s, u"Page11"_s,
                   u"Page5"_s, u"Page6"_s, u"Page7"_s, u"Page14"_s};
    d.doneCaption = u"%1.oldal K"_s;
    return d;
}

void k02alt3::buildPages()
{
    auto* p1 = new AnswerPage(
        *this, 1, u"telter"_s, u"Volt-e eltérés a törvény előírásaitól?"_s,
        {u"1.  nem"_s, u"2.  igen"_s}, u"melter"_s,
        u"A törvény előírásaitól való eltérést (csak könyvvizsgáló egyetértése és ilyen "
        u"tartalmú nyilatkozata mellett lehetséges) a kiegészítő mellékletben indokolni kell, "
        u"és be kell mutatni annak hatását a vállalkozó vagyonára, pénzügyi helyzetére és "
        u"eredményére."_s);
    auto* p2 = new AnswerPage(
        *this, 2, u"teleg"_s,
        u"Sztv. előírásainak alkalmazása, a számviteli alapelvek érvényesítése elegendő a "
        u"megbízható és valós összkép bemutatásához?"_s,
        {u"1.  igen"_s, u"2.  nem"_s}, u"meleg"_s,
        u"Ha az Sztv. előírásainak alkalmazása, a számviteli alapelvek érvényesítése nem "
        u"elegendő a megbízható és valós összkép bemutatásához, akkor a kiegészítő mellékletben "
        u"a szükséges további információkat is meg kell adni."_s);
    // The screen only borrows these pointers; the controls belong to their pages.
    telter = p1->m_question;
    melterBlock = p1->m_block;
    teleg = p2->m_question;
    melegBlock = p2->m_block;
    add(p1);
    add(p2);
    add(new TextPage(*this, 3,
                     {{u"matter"_s,
                       u"Ha volt áttérés a mérlegváltozatok között, írja le a változtatást, s "
                       u"indokolja az áttérést."_s,
                       u"22.§ (1)"_s},
                      {u"mtagol"_s,
                       u"Ha a mérleget tovább tagolta, írja le az új tételek tartalmát és az "
                       u"elkülönítés indokait:"_s,
                       u"22.§ (2)"_s}}));
    add(new TextPage(*this, 4,
                     {{u"mossze"_s,
                       u"Ha a mérlegtételeket vont össze, részletezze az összevonást és az "
                       u"összevonás indokait:"_s,
                       u"22.§ (3)"_s}}));
    add(new TextPage(*this, 5,
                     {{u"mhas"_s,
                       u"Ha a mérlegtételeket tárgyévi adatai nem hasonlíthatók össze az előző "
                       u"évi adatokkal, mutassa be és indokolja azt:"_s,
                       u"19.§ (3)"_s}}));
    add(new TextPage(*this, 6,
                     {{u"eatter"_s,
                       u"Ha az eredménykimutatás változatát az előző évihez képest "
                       u"megváltoztatta (például az összköltség eljárással készített "
                       u"eredménykimutatásról a forgalmi költség eljárással készítettre tért át), "
                       u"írja le a változtatást és indokolja azt:"_s,
                       u"71.§ (2)"_s}}));
    add(new TextPage(*this, 7,
                     {{u"eossze"_s,
                       u"Ha az eredménykimutatásban vont össze tételeket, részletezze az "
                       u"összevonást és írja le annak indokát:"_s,
                       u"71.§ (5) c"_s}}));
    // TextPage sets no hint, so this one is added afterwards. It has to follow the creation of
    // page 7, which makes the `eossze` editor.
    memo(u"eossze"_s)->setHint(QString::fromUtf16(chapters::kTabHint));
    add(new TextPage(*this, 8,
                     {{u"ehas"_s,
                       u"Ha a eredménykimutatás tárgyévi adatai nem hasonlíthatók össze az előző "
                       u"évi adatokkal, mutassa be és indokolja azt:"_s,
                       u"19.§ (3)"_s}}));
    auto* p9 = new ProposalPage(*this);
    erfelhtip = p9->erfelhtip;
    erfn1 = p9->erfn1;
    erfn2 = p9->erfn2;
    add(p9);
}

// Undoes tilt2: both pages must be done again before the chapter can count as complete.
void k02alt3::enged2()
{
    setPageEnabled(3, true);
    setPageEnabled(4, true);
}

// The two pages are switched together. chapterComplete then ignores their done flags, so
// unfinished texts on them do not hold the chapter back.
void k02alt3::tilt2()
{
    setPageEnabled(3, false);
    setPageEnabled(4, false);
}

bool k02alt3::chapterDone() const
{
    // Both lists are filled from page 1 up, so page n is at index n - 1, the position
    // chapterComplete reads.
    QList<bool> done;
    QList<bool> enabled;
    for (int n = 1; n <= pageCount(); ++n) {
        done << k(n);
        enabled << pageEnabled(n);
    }
    return chapterComplete(done, enabled);
}

} // namespace general

// Pages 9, 10, 14 and 15 of `k02alt2`: classification, currency conversion, self-revision
// and audits, market position.

#include "chapters/frame/answerpair.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/recordfields.h"
#include "chapters/general/k01alt1pages.h"
#include "chapters/general/k02alt2pages.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace general {

namespace {

/// A block of controls shown and hidden together.
QWidget* block(QWidget* parent, QVBoxLayout*& layout)
{
    // The parent owns the widget and the widget owns its layout, so the caller deletes neither.
    // The layout comes back through the reference, overwriting whatever the caller's pointer held.
    auto* w = new QWidget(parent);
    layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    return w;
}

} // namespace

// --- page 9 ---

k02alt2Page9::k02alt2Page9(k02alt2& screen) : k02alt2Page(screen, 9)
{
    QWidget* p = widget();
    QVBoxLayout* layout = column();
    min = question(
        u"min"_s,
        u"Egy eszköz vagy kötelezettség a mérleg több tételében is elhelyezhető, vagy egy eszköz "
        "vagy kötelezettség minősítése az előző üzleti évhez képest megváltozott?"_s,
        {u"1.  igen."_s, u"2.  nem"_s});
    reference(u"19.§ (4)"_s);
    QVBoxLayout* inner = nullptr;
    // This call fills `inner`; until then it is null and nothing can be added to it.
    descriptions = general::block(p, inner);
    inner->addWidget(caption(descriptions,
                             u"Írja le a változást és adja meg az alkalmazott megoldást "
                             "számszerűsítve, az összetartozás, az összehasonlíthatóság "
                             "tételhivatkozásaival!"_s));
    inner->addWidget(caption(descriptions, u"Eszközök:"_s));
    // The parent is the block and not the page, which is what makes the text disappear together
    // with its caption.
    minsz = new chapters::MemoEditor(u"minsz"_s, descriptions);
    inner->addWidget(minsz);
    inner->addWidget(caption(descriptions, u"Kötelezettségek "_s));
    minsz2 = new chapters::MemoEditor(u"minsz2"_s, descriptions);
    inner->addWidget(minsz2);
    layout->addWidget(descriptions);
    layout->addStretch();

    // The keyboard path runs from the question through assets and liabilities to the button, and
    // Up goes back along the same stops.
    minsz->setMoves(min->box(), minsz2->edit());
    minsz2->setMoves(minsz->edit(), m_screen.command1());
    fields().bind(minsz);
    fields().bind(minsz2);
    refreshOn(min);
    setFirstInput(min->box());
}

// The test is for "not 2", so the descriptions show for answer 1 and also while the question is
// unanswered. Page 14 does the reverse and shows its details for 2 alone.
void k02alt2Page9::refresh()
{
    // Hidden descriptions keep their text.
    descriptions->setVisible(fields().number(u"min"_s) != 2);
}

// --- page 10 ---

k02alt2Page10::k02alt2Page10(k02alt2& screen) : k02alt2Page(screen, 10)
{
    QWidget* p = widget();
    QVBoxLayout* layout = column();
    // Leaving the sentence out is option 1 here, while other questions put it last. refresh()
    // compares with 4, so a new option placed among the first three would shift that limit.
    arf = new chapters::Question(
        u"arf"_s,
        u"Külföldi pénzértékre szóló eszközök és kötelezettségek forintra történő átszámítása"_s,
        {u"1.  Ne szerepeljen ez a mondat a szövegben."_s,
         u"2.  a Magyar Nemzeti Bank által közzétett, hivatalos devizaárfolyamon történt."_s,
         u"3.  a hitelintézet által meghirdetett devizavételi és devizaeladási árfolyam átlagán "
         "történt."_s,
         u"4.  devizavételi árfolyamon történt."_s, u"5.  devizaeladási árfolyamon történt."_s,
         u"6.  az Európai Központi Bank által közzétett, hivatalos devizaárfolyamon történt."_s,
         u"7.  egyéb árfolyamon történt."_s},
        p);
    // The range in this message repeats the number of options above and has to change with them.
    arf->setRefusalMessage(u"Válasszon a megadott pontok közül ( 1-7 ) !"_s);
    layout->addWidget(arf);
    reference(u"60.§"_s);
    arfsz = new chapters::MemoEditor(u"arfsz"_s, p);
    arfsz->setHint(u"Írja le az átszámítás módját! Írja le az eltérés okát! Mutassa be az "
                   "eltérésből adódó különbözeteket."_s);
    layout->addWidget(arfsz);
    layout->addStretch();

    arfsz->setMoves(arf->box(), m_screen.command1());
    fields().bind(arf);
    fields().bind(arfsz);
    refreshOn(arf);
    setFirstInput(arf->box());
}

void k02alt2Page10::entered()
{
    // Visibility is set from the record each time the page comes up, so it is right before the
    // user has answered anything in this visit.
    refresh();
}

void k02alt2Page10::refresh()
{
    // Answers 4 to 7 ask for an explanation. For example, 6 shows the text although it names an
    // official rate, while 2 and 3 hide it; so does an unanswered question, whose number is below
    // 4.
    arfsz->setVisible(fields().number(u"arf"_s) >= 4);
}

// --- page 14 ---

k02alt2Page14::k02alt2Page14(k02alt2& screen) : k02alt2Page(screen, 14)
{
    QWidget* p = widget();
    QVBoxLayout* layout = column();
    const QString effectsHint =
        u"Be kell mutatni a jelentős összegű hibák eredményre, az eszközök "
        "és a források állományára gyakorolt hatását, évenkénti bontásban."_s;
    // Added after the two options of each question, so it is number 3 in both and its text is kept
    // in one place.
    const QStringList leaveOut{u"3.  Ne szerepeljen a mondat a szövegben."_s};

    onell = new chapters::Question(
        u"onell"_s, u"A cégnél az év során jelentősebb hiba miatt önellenőrzés"_s,
        QStringList{u"1.  nem történt."_s, u"2.  történt."_s} + leaveOut, p);
    layout->addWidget(onell);
    reference(u"88.§  (5)"_s);
    QVBoxLayout* inner = nullptr;
    onellDetails = general::block(p, inner);
    inner->addWidget(caption(onellDetails, u"Kifejtés:"_s));
    onszov = new chapters::MemoEditor(u"onszov"_s, onellDetails);
    onszov->setHint(effectsHint);
    inner->addWidget(onszov);
    layout->addWidget(onellDetails);

    ellen = new chapters::Question(
        u"ellen"_s, u"A cégnél az év során történt ellenőrzések jelentősebb összegű eltéréseket "_s,
        QStringList{u"1.  nem állapítottak meg."_s, u"2.  állapítottak meg."_s} + leaveOut, p);
    layout->addWidget(ellen);
    reference(u"88.§  (5)"_s);
    // The same `inner` now points to the second block's layout. Anything meant for the first block
    // has to be added before this call, or it would land under the audit question.
    ellenDetails = general::block(p, inner);
    inner->addWidget(caption(ellenDetails, u"Ennek hatásai:"_s));
    ellszov = new chapters::MemoEditor(u"ellszov"_s, ellenDetails);
    ellszov->setHint(effectsHint);
    inner->addWidget(ellszov);
    layout->addWidget(ellenDetails);
    layout->addStretch();

    // Enter in the first explanation leads to the second question, and only the second explanation
    // leads to the button, so both questions are passed on the way.
    onszov->setMoves(onell->box(), ellen->box());
    ellszov->setMoves(ellen->box(), m_screen.command1());
    // Both questions behave alike and share this loop. The handler copies the pointer `q`, since
    // the loop variable is gone by the time an answer arrives.
    for (chapters::Question* q : {onell, ellen}) {
        fields().bind(q);
        // Each time a declared revision or difference is confirmed, by a click or by leaving
        // the box, the statements are looked at for its modifications.
        connect(q, &chapters::Question::answered, this, [this, q](int n) {
            // The details are shown or hidden before any warning appears. The field name passed on
            // selects the warning's text, and nothing is said when the opening found a
            // modification in the statements.
            refresh();
            if (n == 2)
                logic().warnUnmodified(q->field());
        });
    }
    fields().bind(onszov);
    fields().bind(ellszov);
    setFirstInput(onell->box());
}

void k02alt2Page14::refresh()
{
    // The two blocks do not depend on each other: with `onell` 2 and `ellen` 1 only the first
    // shows. Hiding a block leaves its text as it was.
    onellDetails->setVisible(fields().number(u"onell"_s) == 2);
    ellenDetails->setVisible(fields().number(u"ellen"_s) == 2);
}

// --- page 15 ---

k02alt2Page15::k02alt2Page15(k02alt2& screen) : k02alt2Page(screen, 15)
{
    QWidget* p = widget();
    QVBoxLayout* layout = column();
    layout->addWidget(caption(p, u"Nem szabályzott kiegészítések"_s));
    piaci_hely = new chapters::MemoEditor(u"piaci_hely"_s, p);
    piaci_hely->setHint(u"Illessze be a megfelelő szöveget a kész szövegbe! Végezze el a "
                        "szükséges módosításokat!"_s);
    // The sample code and the count of four appear again in entered() and must match there. The
    // call comes before button(2) is asked for as the Up target.
    addSamples(piaci_hely, logic(), u"0013"_s, 4);
    layout->addWidget(piaci_hely, 1);
    piaci_hely->setMoves(piaci_hely->button(2), m_screen.command1());
    fields().bind(piaci_hely);
    setFirstInput(piaci_hely->edit());
}

void k02alt2Page15::entered()
{
    // The samples are shown on each entry instead of once in the constructor, so they are brought
    // up again whenever the user returns to the page.
    showSamples(piaci_hely, logic(), u"0013"_s, 4);
}

} // namespace general

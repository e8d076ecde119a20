// Pages 8 to 15 of `k01alt1`: the schedule of tasks and the accounting-policy texts.

#include "chapters/frame/answerpair.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/pagelist.h"
#include "chapters/frame/recordfields.h"
#include "chapters/general/k01alt1pages.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace general {

// --- page 8 ---

k01alt1Page8::k01alt1Page8(k01alt1& screen) : k01alt1Page(screen, 8)
{
    QWidget* p = widget();
    QVBoxLayout* layout = column();
    layout->addWidget(caption(p, u"Számviteli politika"_s));
    layout->addWidget(caption(p, u"Célkitűzések:"_s));
    celk = new chapters::MemoEditor(u"celk"_s, p);
    // The sample is handed over as finished text; entered() replaces it with a fresh reading
    // whenever the page comes to the front.
    celk->addSampleButton(logic().standard(u"0001"_s, u'a'), u"( minta )"_s);
    celk->setHint(QString::fromUtf16(chapters::kTabHint));
    layout->addWidget(caption(p, u"( Szövegbe kerül )"_s));
    layout->addWidget(celk, 1);
    layout->addWidget(new QLabel(u"88.§ (3)   \"Éves beszámoló esetén kötelező\""_s, p), 0,
                      Qt::AlignRight);
    // The first argument is the step back, the second the step forward. Button 1 is the sample
    // button added above, so this has to follow addSampleButton().
    celk->setMoves(celk->button(1), m_screen.command1());
    fields().bind(celk);
    setFirstInput(celk->edit());
}

void k01alt1Page8::entered()
{
    // The 1 is the same button number that the constructor uses in setMoves().
    celk->setSample(1, logic().standard(u"0001"_s, u'a'));
}

// --- page 9 ---

k01alt1Page9::k01alt1Page9(k01alt1& screen) : k01alt1Page(screen, 9)
{
    QWidget* p = widget();
    QVBoxLayout* layout = column();
    layout->addWidget(caption(p, u"Az év folyamán előforduló számviteli teendők ütemezése"_s));
    utem = question(u"utem"_s, QString(),
                    {u"1.  A szövegbe ne szerepeljen"_s, u"2.  Adatok megadása"_s});
    // The chapter prints 33 characters of the timing, so no more is typed here.
    GridColumn timing = chapters::editableColumn(u"utemezes"_s, u"Ütemezés"_s, 280);
    timing.maxLength = 33;
    tasks = list(u"utemez"_s, {chapters::editableColumn(u"teendo"_s, u"Teendő"_s, 340), timing},
                 u"teendo"_s);
    tasks->setMoves(utem->box(), m_screen.command1());
    // Ties refresh() to the answer, so the task list appears or disappears as soon as `utem`
    // changes.
    refreshOn(utem);
    setFirstInput(utem->box());
}

void k01alt1Page9::refresh()
{
    // Only answer 1 hides the list; 0, with nothing chosen yet, shows it just as 2 does.
    tasks->setVisible(fields().number(u"utem"_s) != 1);
}

// --- page 10 ---

k01alt1Page10::k01alt1Page10(k01alt1& screen) : k01alt1Page(screen, 10)
{
    QWidget* p = widget();
    QVBoxLayout* layout = column();
    eva = new chapters::Question(
        u"eva"_s, QString(),
        {u"1. A szövegbe ne szerepeljen.   (KATA, KIVA)"_s,
         u"2. A vállalkozó az egyszerűsített vállalkozói adóról szóló törvény hatálya alól "
         "átkerülve (visszatérve) először készít beszámolót."_s,
         u"3. A vállalkozó a kisadózó vállalkozások tételes adójáról és a kisvállalati adóról "
         "szóló törvény szabályai szerint adózott a tárgyévben."_s,
         u"4. A vállalkozó a kisadózó vállalkozások tételes adójáról és a kisvállalati adóról "
         "szóló törvény hatálya alá a következő üzleti évtől"_s,
         u"5. A vállalkozó a kisadózó vállalkozások tételes adójáról és a kisvállalati adóról "
         "szóló törvény hatálya alól átkerülve (visszatérve)"_s},
        p);
    // The simplified entrepreneurial tax is gone: a stored 2 prints, a new one is refused.
    eva->setOptionEnabled(2, false);
    layout->addWidget(eva);
    // Options 4 and 5 above break off in mid-sentence, and these labels carry their endings.
    // Whoever rewords one of the options must reword its ending as well.
    auto* cont = new QGridLayout;
    cont->addWidget(new QLabel(u"4. ... átjelentkezett."_s, p), 0, 0);
    cont->addWidget(new QLabel(u"5. ... először készít beszámolót."_s, p), 1, 0);
    cont->addWidget(new QLabel(u"2/A. § (5)"_s, p), 0, 1, Qt::AlignRight);
    layout->addLayout(cont);
    evasz = new chapters::MemoEditor(u"evasz"_s, p);
    evasz->setMoves(eva->box(), m_screen.command1());
    layout->addWidget(evasz, 1);
    fields().bind(eva);
    fields().bind(evasz);
    refreshOn(eva);
    setFirstInput(eva->box());
}

void k01alt1Page10::refresh()
{
    // Only the visibility changes here: a text already in `evasz` is not emptied by answer 1 and
    // is there again when another option is chosen.
    evasz->setVisible(fields().number(u"eva"_s) != 1);
}

// --- page 11 ---

k01alt1Page11::k01alt1Page11(k01alt1& screen) : k01alt1Page(screen, 11)
{
    QWidget* p = widget();
    QVBoxLayout* layout = column();
    beszamol = new chapters::MemoEditor(u"beszamol"_s, p);
    beszamol->setHint(QString::fromUtf16(chapters::kEditHint));
    // Passed as a function, so the text is worked out when the editor asks for it and not while
    // the page is being built.
    beszamol->addStandardButton([this] { return logic().reportForm(); });
    layout->addWidget(beszamol, 1);
    kszoveg = new chapters::MemoEditor(u"kszoveg"_s, p);
    kszoveg->setHint(QString::fromUtf16(chapters::kEditHint));
    kszoveg->addStandardButton([this] { return logic().standard(u"0003"_s, u'a'); });
    layout->addWidget(kszoveg, 1);
    layout->addWidget(caption(p, QString::fromUtf16(chapters::kTabHint)));
    reference(u"88.§ (3)"_s);
    // Nothing on the page comes before `beszamol`, hence no step back. The two editors name each
    // other, so both must exist before either call.
    beszamol->setMoves(nullptr, kszoveg->edit());
    kszoveg->setMoves(beszamol->edit(), m_screen.command1());
    fields().bind(beszamol);
    fields().bind(kszoveg);
    setFirstInput(beszamol->edit());
}

// --- page 12 ---

k01alt1Page12::k01alt1Page12(k01alt1& screen) : k01alt1Page(screen, 12)
{
    QWidget* p = widget();
    QVBoxLayout* layout = column();
    kkonyv = new chapters::MemoEditor(u"kkonyv"_s, p);
    // The count of 3 returns in button(3) below and in entered(); the three must change together.
    chapters::addSamples(kkonyv, logic(), u"0004"_s, 3);
    layout->addWidget(kkonyv, 1);
    // The step back from the text leads to the last of the three sample buttons, which
    // addSamples() must have created by now.
    kkonyv->setMoves(kkonyv->button(3), m_screen.command1());
    fields().bind(kkonyv);
    setFirstInput(kkonyv->edit());
}

void k01alt1Page12::entered()
{
    // Renews the three samples on each entry, as the standard sentences may have changed since the
    // page was built.
    chapters::showSamples(kkonyv, logic(), u"0004"_s, 3);
}

// --- page 13 ---

k01alt1Page13::k01alt1Page13(k01alt1& screen) : k01alt1Page(screen, 13)
{
    QWidget* p = widget();
    QVBoxLayout* layout = column();
    rendk1 = new chapters::MemoEditor(u"rendk1"_s, p);
    rendk1->setHint(QString::fromUtf16(chapters::kEditHint));
    rendk1->addStandardButton([this] { return logic().standard(u"0005"_s, u'a'); });
    layout->addWidget(rendk1, 1);
    layout->addWidget(caption(p, QString::fromUtf16(chapters::kTabHint)));
    reference(u"88.§ (3)"_s);
    fields().bind(rendk1);
    setFirstInput(rendk1->edit());
}

// --- pages 14 and 15 ---

k01alt1Page14::k01alt1Page14(k01alt1& screen, int number) : k01alt1Page(screen, number)
{
    // The page number settles the fields and captions for the whole class: 14 takes the `imjav`
    // fields, any other number the `targyi` ones.
    const bool intangible = number == 14;
    // Set before the loop, which names and binds the controls by these fields; refresh() and the
    // digit handler use them later.
    m_fields[0] = intangible ? u"imjava"_s : u"targyia"_s;
    m_fields[1] = intangible ? u"imjavb"_s : u"targyib"_s;
    QWidget* p = widget();
    QVBoxLayout* layout = column();
    if (intangible)
        layout->addWidget(caption(p, u"A vállalkozás a beszámoló összeállításánál az alábbi "
                                     "értékelési eljárásokat alkalmazta:"_s));
    layout->addWidget(
        caption(p, intangible ? u"Az immateriális javak értékét "_s : u"A tárgyi eszközöket"_s));
    layout->addWidget(caption(p, u"Bekerüljön a sor a beszámolóba     1. Igen   /    2. Nem"_s));
    auto* grid = new QGridLayout;
    const QStringList captions{u"beszerzési áron, az amortizációval csökkentve mutatja ki."_s,
                               u"értékhelyesbítéssel korrigált piaci áron mutatja ki."_s};
    // Each row shows one yes/no value three times: as a digit (1 or 2), as a word and as a check
    // box. The handlers capture `i` by value because they run long after the loop has ended.
    for (int i = 0; i < 2; ++i) {
        auto* box = new DigitBox(p);
        box->setObjectName(m_fields[i] + u"_igen"_s);
        // Wide enough for two nines in the box's own font, plus 14 pixels for the frame and
        // margins.
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(u"99"_s) + 14);
        yesNo[i] = box;
        word[i] = new QLabel(p);
        word[i]->setObjectName(m_fields[i] + u"_szo"_s);
        check[i] = new QCheckBox(captions.at(i), p);
        check[i]->setObjectName(m_fields[i]);
        // Tab passes over the check box, so keyboard users answer in the digit box; a mouse click
        // can still focus it.
        check[i]->setFocusPolicy(Qt::ClickFocus);
        grid->addWidget(box, i, 0);
        grid->addWidget(word[i], i, 1);
        grid->addWidget(check[i], i, 2);
        fields().bindCheck(check[i], m_fields[i]);
        // clicked comes from the user only, not from setChecked(), so the digit handler below does
        // not set this one off.
        connect(check[i], &QCheckBox::clicked, this, [this, i](bool on) { show(i, on); });
        connect(box, &DigitBox::answered, this, [this, i](int digit) {
            // Since setChecked() sends no clicked signal, this handler stores the value and
            // updates the row itself. Typing 1 stores true, ticks the box and shows "Igen"; any
            // other digit stores false, clears the tick and shows 2 with "Nem".
            fields().store(m_fields[i], digit == 1);
            check[i]->setChecked(digit == 1);
            show(i, digit == 1);
        });
    }
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);
    layout->addWidget(caption(p, intangible
                                     ? u"Vagyon értékű jogok, szellemi termékek részletesen:"_s
                                     : u"Részletesen:"_s));
    details = new chapters::MemoEditor(intangible ? u"imjavr"_s : u"targyir"_s, p);
    details->setHint(QString::fromUtf16(chapters::kTabHint));
    // Has to follow the loop, since `yesNo[1]` is null until its second round.
    details->setMoves(yesNo[1], m_screen.command1());
    layout->addWidget(details, 1);
    reference(u"88.§ (4)"_s);
    fields().bind(details);
    setFirstInput(yesNo[0]);
}

void k01alt1Page14::show(int i, bool on)
{
    // Brings only the digit and the word into step. The check box is left alone: a click has
    // already changed it, and the digit handler sets it before calling this.
    yesNo[i]->setDigit(on ? 1 : 2);
    word[i]->setText(on ? u"Igen"_s : u"Nem"_s);
}

void k01alt1Page14::refresh()
{
    // Works from the record and not from the check boxes, so the result does not depend on which
    // is updated first. A field without a true value shows as 2 and "Nem".
    for (int i = 0; i < 2; ++i)
        show(i, fields().value(m_fields[i]).toBool());
}

} // namespace general

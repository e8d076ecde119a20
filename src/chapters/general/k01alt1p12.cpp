/*
 * Builds the first two pages: each constructor creates the inputs, binds them to fields of the
 * record and connects the answers that influence other inputs. Which dependent rows are visible is
 * worked out in refresh() from the stored fields, so it also comes out right after the take-over
 * has rewritten the record. textBox() at the top is the common maker of the single-line boxes, and
 * other pages call it too.
 */
#include "chapters/frame/answerpair.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/recordfields.h"
#include "chapters/general/k01alt1pages.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/optiongroup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace general {

// The field name becomes the object name only; binding the box to the record is left to the
// caller. `width` is the greatest number of characters and also drives the size on screen.
InputBox* textBox(QWidget* parent, const QString& field, int width, bool readOnly)
{
    auto* b = new InputBox(parent);
    b->setObjectName(field);
    b->setMaxLength(width);
    // The size is counted for at most 30 characters plus 16 pixels. A field of 4 gets a fixed
    // width of 4 letters + 16, while one of 80 gets a minimum of 30 letters + 16 and may grow.
    const int chars = b->fontMetrics().horizontalAdvance(u'x') * std::min(width, 30) + 16;
    // Short fields as wide as they hold; long ones at least so wide, and wider with the page.
    if (width <= 20)
        b->setFixedWidth(chars);
    else
        b->setMinimumWidth(chars);
    // Without focus a read-only box is also skipped by the Tab key, so typing moves straight on to
    // the next real input.
    if (readOnly) {
        b->setReadOnly(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    return b;
}

// --- page 1 ---

k01alt1Page1::k01alt1Page1(k01alt1& screen) : k01alt1Page(screen, 1)
{
    QWidget* p = widget();
    QVBoxLayout* layout = column();

    auto* founded = new QHBoxLayout;
    founded->addWidget(caption(p, u"Alapítás, alakulás időpontja  (év) :"_s));
    alakdat = textBox(p, u"alakdat"_s, 4);
    alakdat->setMask(u"9999"_s);
    founded->addWidget(alakdat);
    founded->addStretch();
    layout->addLayout(founded);

    layout->addWidget(caption(p, u"Alaptevékenysége:"_s));
    tevkor = new chapters::MemoEditor(u"tevkor"_s, p);
    tevkor->setHint(QString::fromUtf16(chapters::kTabHint));
    layout->addWidget(tevkor);

    mform = new chapters::Question(
        u"mform"_s, u"Működési forma:"_s,
        {u"1. Korlátolt felelősségű társaság"_s, u"2. Nyilvánosan működő részvénytársaság"_s,
         u"3. Zártkörűen működő részvénytársaság"_s, u"4. Betéti társaság"_s,
         u"5. Közkereseti társaság"_s, u"6. egyéb"_s, u"7. Egyéni cég"_s, u"8. Ügyvédi iroda"_s,
         u"9. szövetkezet"_s},
        p);
    mform->setRefusalMessage(u"Válasszon a megadott pontok közül ( 1,2,..9 ) !"_s);
    layout->addWidget(mform);

    // The label, box and label form one sentence around the typed word, so they share a parent
    // widget and are shown or hidden together.
    mformeRow = new QWidget(p);
    auto* other = new QHBoxLayout(mformeRow);
    other->setContentsMargins(0, 0, 0, 0);
    other->addWidget(new QLabel(u"A vállalkozás"_s, mformeRow));
    mforme = textBox(mformeRow, u"mforme"_s, 80);
    other->addWidget(mforme, 1);
    other->addWidget(new QLabel(u"ként működik."_s, mformeRow));
    layout->addWidget(mformeRow);

    vezetoseg = new chapters::Question(u"vezetoseg"_s, u"Vezetőség megnevezése"_s,
                                       {u"1. ügyvezető"_s, u"2. igazgató"_s, u"3. elnök"_s,
                                        u"4. irodavezető"_s, u"5. végelszámoló"_s, u"6. egyéb"_s},
                                       p);
    vezetoseg->setRefusalMessage(u"Válasszon a megadott pontok közül ( 1,2,..6 ) !"_s);
    layout->addWidget(vezetoseg);
    vezetosege = textBox(p, u"vezetosege"_s, 30);
    layout->addWidget(vezetosege);

    kmod = new chapters::Question(
        u"kmod"_s, u"Beszámoló készítésének módja:"_s,
        {u"1. Éves beszámolóhoz szükséges minden oldal megjelenik"_s,
         u"2. Csak az egyszerűsített éves beszámolóhoz szükséges oldalakat látja"_s,
         u"3. Minden oldal látszik, az egysz. éves besz.hoz nem szükséges oldalak színesek"_s},
        p);
    layout->addWidget(kmod);

    auto* button = new FocusButton(u"Első négy oldal adatainak átvétele az előző évből"_s, p);
    button->setObjectName(u"atvetel"_s);
    // Tab does not stop on the button; it takes focus by a click, so someone filling in the page
    // by keyboard does not land on the take-over.
    button->setFocusPolicy(Qt::ClickFocus);
    takeOver = button;
    layout->addWidget(button, 0, Qt::AlignLeft);
    layout->addStretch();

    // The memo is told which input comes before it and which after, so both must already exist at
    // this point.
    tevkor->setMoves(alakdat, mform->box());

    chapters::RecordFields& f = fields();
    f.bind(alakdat, u"alakdat"_s);
    f.bind(tevkor);
    f.bind(mform);
    f.bind(mforme, u"mforme"_s);
    f.bind(vezetoseg);
    f.bind(vezetosege, u"vezetosege"_s);
    f.bind(kmod);

    // The form held by the record is the starting point for the comparison below. It has to be set
    // before the first answer arrives, or that answer would count as a change and overwrite the
    // title.
    m_mform = fields().number(u"mform"_s);
    connect(mform, &chapters::Question::answered, this, [this](int n) {
        // A new legal form brings its management title, over one chosen before; passing
        // through the box without a change keeps the title.
        if (n != m_mform) {
            // With form 1 stored, answering 4 writes managementFor(4) over the title; answering 4
            // once more leaves the title alone, even if the user has picked another one meanwhile.
            const int title = managementFor(n);
            // The record is written as well as the box, because the refresh() that follows reads
            // the stored title to decide whether the free-text title is shown.
            fields().store(u"vezetoseg"_s, title);
            vezetoseg->setValue(title);
        }
        m_mform = n;
        refresh();
    });
    refreshOn(vezetoseg);
    connect(kmod, &chapters::Question::answered, this, [this] { szinez1(); });
    // The whole screen is refreshed, since the copied answers and lists belong to four pages.
    // After a refusal or a failure nothing was copied and the pages stay as they are.
    connect(button, &QPushButton::clicked, this, [this] {
        if (logic().takeOverPreviousYear())
            m_screen.refreshPages();
    });
    // Relies on the opening values having been derived before the page is built; for an annual
    // report the mode is fixed and the question only shows it.
    kmod->setEditable(!logic().opening().reportModeFixed);
}

// Decided at each call from the box's state: where the report mode is fixed its box is disabled
// and cannot take the focus, so the founding year comes first.
QWidget* k01alt1Page1::firstInput() const
{
    return kmod->box()->isEnabled() ? static_cast<QWidget*>(kmod->box()) : alakdat;
}

void k01alt1Page1::refresh()
{
    // Reading the form again keeps a value brought by the take-over from looking like a new
    // choice: if the copy turned 1 into 4, passing through the box with 4 must not replace the
    // copied title.
    m_mform = fields().number(u"mform"_s);
    // Option 6 is "egyéb" in both questions, and only that choice needs the free text. Renumbering
    // the options means changing these two tests as well.
    mformeRow->setVisible(fields().number(u"mform"_s) == 6);
    vezetosege->setVisible(fields().number(u"vezetoseg"_s) == 6);
    szinez1();
}

void k01alt1Page1::szinez1()
{
    const int mode = fields().number(u"kmod"_s);
    // Modes outside 1 to 3 match no option, so the marking is left untouched for them.
    if (mode >= 1 && mode <= 3)
        kmod->markOption(mode);
}

// --- page 2 ---

k01alt1Page2::k01alt1Page2(k01alt1& screen) : k01alt1Page(screen, 2)
{
    QWidget* p = widget();
    QVBoxLayout* layout = column();
    auto* top = new QGridLayout;
    top->addWidget(caption(p, u"A vállalkozás székhelyének címe:"_s), 0, 0);
    szekh = textBox(p, u"szekh"_s, 80);
    // The seat is derived from the client register at every opening, so it is shown here but not
    // typed.
    szekh->setEnabled(false);
    top->addWidget(szekh, 0, 1);
    top->addWidget(caption(p, u"Internetes honapja:"_s), 1, 0);
    internet = textBox(p, u"internet"_s, 80);
    top->addWidget(internet, 1, 1);
    top->addWidget(caption(p, u"A törzstőke nagysága:"_s), 2, 0);
    toke = textBox(p, u"toke"_s, 20);
    top->addWidget(toke, 2, 1, Qt::AlignLeft);
    layout->addLayout(top);

    leanyv = new chapters::Question(u"leanyv"_s, u"A társaság leányvállalatnak minősül-e?"_s,
                                    {u"1.  Igen"_s, u"2.  Nem"_s}, p);
    layout->addWidget(leanyv);

    parents = new QWidget(p);
    parents->setObjectName(u"anyavallalat"_s);
    auto* block = new QGridLayout(parents);
    block->setContentsMargins(0, 0, 0, 0);
    // Lays out one parent company in five grid rows, two for the caption and three for the fields,
    // which is why the second call starts at row 5. Field names are joined from prefix and suffix:
    // "lnagy" and "nev" give `lnagynev`, and the box is bound to it at once.
    const auto group = [&](int row, const QString& l1, const QString& l2, const QString& prefix) {
        block->addWidget(caption(parents, l1), row, 0, 1, 2);
        block->addWidget(caption(parents, l2), row + 1, 0, 1, 2);
        const QStringList labels{u"Név:"_s, u"Székhely:"_s, u"Beszámoló megtekintésének helye:"_s};
        const QStringList suffixes{u"nev"_s, u"hely"_s, u"nez"_s};
        for (int i = 0; i < 3; ++i) {
            block->addWidget(new QLabel(labels.at(i), parents), row + 2 + i, 0);
            InputBox* box = textBox(parents, prefix + suffixes.at(i), 80);
            block->addWidget(box, row + 2 + i, 1);
            fields().bind(box, prefix + suffixes.at(i));
        }
    };
    group(0,
          u"Annak a vállalkozónak adatai, amely összeállítja a vállalkozáscsoport azon legnagyobb "
          "egységének összevont (konszolidált) "_s,
          u"éves beszámolóját, amelybe a vállalkozót mint leányvállalatot bevonták:"_s, u"lnagy"_s);
    group(5,
          u"Annak a vállalkozónak adatai, amely összeállítja a vállalkozáscsoport azon legkisebb "
          "egységének összevont (konszolidált)"_s,
          u"éves beszámolóját, amelybe a vállalkozót mint leányvállalatot bevonták, és amely "
          "tagja a vállalkozáscsoportnak:"_s,
          u"lkis"_s);
    layout->addWidget(parents);
    layout->addStretch();

    chapters::RecordFields& f = fields();
    f.bind(szekh, u"szekh"_s);
    f.bind(internet, u"internet"_s);
    f.bind(toke, u"toke"_s);
    f.bind(leanyv);
    connect(leanyv, &chapters::Question::answered, this,
            [this](int n) { parents->setVisible(n == 1); });
    // The focus starts on the subsidiary question, although the web page and the capital stand
    // above it.
    setFirstInput(leanyv->box());
}

void k01alt1Page2::refresh()
{
    // Only a "no" hides the parents; an answer never given shows them.
    parents->setVisible(fields().number(u"leanyv"_s) != 2);
}

} // namespace general

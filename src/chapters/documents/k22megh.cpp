/*
 * Runs the two-page screen on which a power of attorney is filled in and its text edited. The
 * pages bind their controls to record fields, and build() makes the text from what those fields
 * and the cover sheet hold at that moment. prepare() therefore brings the fields up to date first
 * and writes the text last. Later, rules() listens for stored fields and rebuilds the text when
 * one that shapes it changes, while the fill button does so on request.
 */
#include "chapters/documents/k22megh.h"

#include "chapters/documents/docscreencore.h"
#include "chapters/frame/answerpair.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/recordfields.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "shell/routines.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace chapters::documents {

namespace {

/// What a witness needs to stand in the printed power of attorney.
const QString kWitnessesPrinted =
    u"A tanúk neve csak akkor kerül a meghatalmazásba, ha mindkét tanú neve ki van töltve, a "
    u"lakcímük csak akkor, ha mindkét tanú első címsora is ki van töltve; ami hiányzik, annak "
    u"a helyén kipontozott sor áll."_s;

/// The fields whose change writes the text again.
const QStringList kRebuiltBy{u"minosit"_s, u"targyrag"_s, u"nevelo"_s, u"cskozhasz"_s, u"cslogo"_s};

/// Page 1: date and place, the authorised person, the capacity, the suffix and article, the
/// witnesses.
class PrincipalsPage : public ScreenPage<k22megh>
{
public:
    explicit PrincipalsPage(k22megh& s) : ScreenPage(s, 1)
    {
        column()->addWidget(label(u"M E G H A T A L M A Z Á S "_s));
        auto* grid = new QGridLayout;
        grid->addWidget(label(u"Meghatalmazás dátuma:"_s), 0, 0);
        // The screen's pointers `kelt`, `targyrag` and `nevelo` stay null until this constructor
        // has run, so code in k22megh may use them only after buildPages().
        s.kelt = new DateBox(widget());
        s.kelt->setObjectName(u"kelt"_s);
        fields().bindDate(s.kelt, u"kelt"_s);
        grid->addWidget(s.kelt, 0, 1);
        grid->addWidget(label(u"Meghatalmazás keltezésének helye:"_s), 1, 0);
        grid->addWidget(textBox(u"kelthely"_s, 50), 1, 1);
        grid->addWidget(label(u"Meghatalmazott neve: (OBR fedőlap adata)"_s), 2, 0);
        grid->addWidget(shownBox(u"mnev"_s, logic().senderName(), widget()), 2, 1);
        grid->addWidget(label(u"A meghatalmazott szervezet (ha van)"_s), 3, 0);
        grid->addWidget(shownBox(u"a35102"_s, logic().organisation(), widget()), 3, 1);
        column()->addLayout(grid);

        Question* minosit = question(u"minosit"_s, u"Képviseleti minősége"_s, capacityOptions());
        // Eleven capacities: chosen in the group, the one-digit box has no room for them.
        minosit->box()->hide();

        auto* suffix = new QGridLayout;
        suffix->addWidget(label(u"Meghatalmazom"_s), 0, 0);
        s.targyrag = textBox(u"targyrag"_s, 2);
        s.nevelo = textBox(u"nevelo"_s, 2);
        suffix->addWidget(s.targyrag, 0, 1);
        suffix->addWidget(label(u"tárgyrag"_s), 1, 1);
        suffix->addWidget(s.nevelo, 0, 2);
        suffix->addWidget(label(u"névelő"_s), 1, 2);
        suffix->addWidget(label(u"Szervezettel: Meghatalmazom Kiss Annát, a Minta Kft. "
                                u"alkalmazottját ..."_s),
                          0, 3);
        suffix->addWidget(label(u"Szervezet nélkül: Meghatalmazom Kiss Anna könyvelőt ..."_s), 1,
                          3);
        suffix->setColumnStretch(3, 1);
        column()->addLayout(suffix);

        column()->addWidget(label(u"Tanúk: "_s));
        column()->addWidget(label(u"Csak akkor töltse ki, ha előre tudja a tanúk adatait!"_s));
        // The text prints the two witnesses side by side, a line of both or dots for both: a
        // witness filled alone is not printed, and the page says so.
        QLabel* needed = label(kWitnessesPrinted);
        needed->setObjectName(u"tanukFeltetele"_s);
        column()->addWidget(needed);
        auto* witnesses = new QGridLayout;
        // The first pass binds the `tanu1` fields in grid columns 0 and 1, the second the `tanu2`
        // fields in columns 2 and 3. The names put together here must match those in
        // witnessFields(), or the takeover would fill other fields than the page shows.
        for (int w = 0; w < 2; ++w) {
            const QString stem = u"tanu%1"_s.arg(w + 1);
            witnesses->addWidget(label(u"Név:"_s), 0, 2 * w);
            witnesses->addWidget(textBox(stem + u"nev"_s, 30), 0, 2 * w + 1);
            witnesses->addWidget(label(u"Cím:"_s), 1, 2 * w);
            InputBox* first = textBox(stem + u"cim1"_s, 30);
            InputBox* second = textBox(stem + u"cim2"_s, 30);
            // The address goes on in its second line with whole words.
            first->setContinuation(second);
            witnesses->addWidget(first, 1, 2 * w + 1);
            witnesses->addWidget(second, 2, 2 * w + 1);
        }
        column()->addLayout(witnesses);
        auto* previous = new FocusButton(u"Tanúk adatainak átvétele az előző évből"_s, widget());
        previous->setObjectName(u"tanukElozo"_s);
        // Without a focus policy a click leaves the keyboard focus in the input where the user was
        // working.
        previous->setFocusPolicy(Qt::NoFocus);
        connect(previous, &QPushButton::clicked, &s, &k22megh::takeOverWitnesses);
        column()->addWidget(previous, 0, Qt::AlignLeft);
        column()->addStretch();
        setFirstInput(s.kelt);
    }

private:
    // The control's object name and its bound record field are the same string. `width` limits the
    // number of characters that can be typed; it does not set the size of the box on the screen.
    InputBox* textBox(const QString& field, int width)
    {
        auto* b = new InputBox(widget());
        b->setObjectName(field);
        b->setMaxLength(width);
        fields().bind(b, field);
        return b;
    }
};

/// Page 2: the text and the attached documents.
class TextPage : public ScreenPage<k22megh>
{
public:
    explicit TextPage(k22megh& s) : ScreenPage(s, 2)
    {
        column()->addWidget(
            label(u"A szöveg feltöltése az OBR fedőlapon megadott adatokkal készült. Ha "
                  u"változtatott a fedőlapon vagy az előző oldalon, vegye át a \"Kitölt\" "
                  u"nyomógombbal az alapértelmezett szöveget újra!"_s));
        MemoEditor* sz1 = memo(u"sz1"_s);
        addKitolt(sz1, [&s] {
            return s.build();
        })->setText(u"Kitölt (Szöveg frissítése, ha az adatok változtak)"_s);
        sz1->setMoves(s.command1(), s.command1());
        column()->setStretchFactor(sz1, 1);
        column()->addWidget(label(u"Csatolt dokumentumok:"_s));
        const std::pair<const char16_t*, const char16_t*> boxes[] = {
            {u"csebsz", u"kiegészítő melléklet"},
            {u"csadozotte", u"adózott eredmény felhasználására vonatkozó határozat"},
            {u"cskonyvv", u"könyvvizsgálói jelentés"},
            {u"cskozhasz", u"közhasznúsági melléklet"},
            {u"cslogo", u"cég logója"},
        };
        // Counts the boxes by their place in the list: 0 to 2 are shown disabled, 3 and 4
        // (`cskozhasz`, `cslogo`) can be ticked. The order of the list thus decides which boxes
        // the user may change, and a new entry has to be placed accordingly.
        int i = 0;
        for (const auto& [field, caption] : boxes) {
            // The first three show what the screen sets by itself.
            check(QString::fromUtf16(field), QString::fromUtf16(caption))->setEnabled(i++ >= 3);
        }
        setFirstInput(sz1->edit());
    }
};

} // namespace

ChapterDef k22megh::definition()
{
    ChapterDef d =
        screenDef(u"k22megh"_s, u"MEGHATALMAZÁS a beszámoló elektronikus úton való benyújtására"_s,
                  u"K01"_s, {u"95"_s}, {u"megh"_s});
    d.pageCount = 2;
    return d;
}

QString k22megh::build() const
{
    // Reads the stored record, not the controls, so a value has to be stored before a call can see
    // it.
    return attorneyText(logic().facts());
}

bool k22megh::prepare()
{
    return nyithiba([&] {
        // The date and the place are filled in only while empty, so a value entered earlier is
        // kept. Neither occurs in the text of attorneyText(), which is why filling them does not
        // set `rebuilt`.
        if (fields().value(u"kelt"_s).toDate().isNull())
            fields().store(u"kelt"_s, logic().datingDate());
        if (fields().text(u"kelthely"_s).trimmed().isEmpty())
            fields().store(u"kelthely"_s, logic().datingTown());
        bool rebuilt = false;
        const int minosit = fields().number(u"minosit"_s);
        // With 1 stored and choice 5 on the cover sheet the capacity becomes 3 and the text is
        // rewritten. A stored 9 is returned unchanged whatever the choice, so nothing is stored
        // and the text stays.
        const int capacity = logic().coverSheetCapacity(minosit);
        if (capacity != minosit) {
            fields().store(u"minosit"_s, capacity);
            rebuilt = true;
        }
        const AutomaticAttachments a = logic().automaticAttachments();
        // Each flag is compared before it is stored, because a difference forces the text to be
        // rewritten. Storing without the comparison would cost the user's edits at every opening.
        for (const auto& [field, on] :
             {std::pair{u"csebsz"_s, a.csebsz}, std::pair{u"csadozotte"_s, a.csadozotte},
              std::pair{u"cskonyvv"_s, a.cskonyvv}}) {
            if (fields().value(field).toBool() != on) {
                fields().store(field, on);
                rebuilt = true;
            }
        }
        // This has to come last: build() reads the capacity and the attachment flags stored above.
        // An existing text is left alone when none of them changed.
        if (rebuilt || blankText(fields().text(u"sz1"_s)))
            fields().store(u"sz1"_s, build());
    });
}

void k22megh::buildPages()
{
    add(new PrincipalsPage(*this));
    add(new TextPage(*this));
}

void k22megh::rules()
{
    // `sz1` is not among the fields in kRebuiltBy, so storing the text does not start another
    // rebuild. The three automatic attachments are not there either: their boxes are disabled, and
    // prepare() deals with their changes.
    connect(&fields(), &RecordFields::stored, this, [this](const QString& field) {
        if (kRebuiltBy.contains(field))
            rebuild();
    });
}

void k22megh::rebuild()
{
    // The text is built anew as a whole, so wording edited by hand does not survive a change of
    // one of the fields in kRebuiltBy.
    replaceText(u"sz1"_s, build());
}

void k22megh::takeOverWitnesses()
{
    // The witnesses are no part of the text from build(), so after a successful takeover it is
    // enough to show the new field values again.
    if (logic().takeOverWitnesses())
        refreshPages();
}

} // namespace chapters::documents

/*
 * Runs the screen on which a company's only member resolves on the report and the dividend.
 * prepare() brings the stored record up to date and writes the texts that need it; the pages bind
 * their controls to that record and offer the default texts again through their fill buttons. Once
 * rules() has connected the record's signal, storing the member's name or the dividend rewrites
 * the resolution. The wording itself comes from soleMemberText() and soleMemberClause(), fed by
 * the logic object.
 */
#include "chapters/documents/k20jegyz.h"

#include "chapters/documents/documenttext.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/recordfields.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "shell/routines.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace chapters::documents {

namespace {

/// Page 1: date and number from the cover sheet, the member, the dividend in its unit, the
/// resolution.
class ResolutionPage : public ScreenPage<k20jegyz>
{
public:
    // Creates the controls and hands their pointers to the screen. The order matters at the end:
    // the text editor is told about s.osztalek, which is null until it has been created here.
    explicit ResolutionPage(k20jegyz& s) : ScreenPage(s, 1)
    {
        column()->addWidget(label(u"H A T Á R O Z A T  az osztalék-megállapításról és a "
                                  u"beszámoló elfogadásáról"_s));
        // The subtitle as the screen has always shown it; it prints nowhere.
        column()->addWidget(label(u"Egyszemélyes vállakozások esetén"_s));
        auto* grid = new QGridLayout;
        const int mform = logic().mform();
        grid->addWidget(label(u"Határozat dátuma:"_s), 0, 0);
        // Date and number are shown as they stand when the page is built and are not bound to the
        // record; prepare() copies them from the cover sheet.
        grid->addWidget(shownBox(u"kelt"_s, dateText(fields().value(u"kelt"_s).toDate()), widget()),
                        0, 1);
        grid->addWidget(label(u"OBR fedőlap / 5. oldal / 28."_s), 0, 2);
        grid->addWidget(label(u"Határozat száma:"_s), 1, 0);
        grid->addWidget(shownBox(u"hsz"_s, fields().text(u"hsz"_s), widget()), 1, 1);
        grid->addWidget(label(u"OBR fedőlap / 5. oldal / 29."_s), 1, 2);
        grid->addWidget(label(mform == 2 || mform == 3 ? u"Részvényes neve:"_s : u"Tag neve:"_s), 2,
                        0);
        s.tagnev = new InputBox(widget());
        s.tagnev->setObjectName(u"tagnev"_s);
        s.tagnev->setMaxLength(50);
        fields().bind(s.tagnev, u"tagnev"_s);
        grid->addWidget(s.tagnev, 2, 1, 1, 2);
        grid->addWidget(label(u"Jóváhagyott osztalék:"_s), 3, 0);
        // The dividend is shown and kept in the unit the minutes chose for it.
        const bool forints = fields().number(u"osztft"_s) == 2;
        // The same sum needs three more digits in forints than in thousands (2500 thousand is
        // 2500000), hence 13 against 10. The unit is read once, so box and label keep it as long
        // as the page exists.
        s.osztalek = new AmountBox(forints ? 13 : 10, 0, widget());
        s.osztalek->setObjectName(u"osztalek"_s);
        s.osztalek->setNegativesAllowed(false);
        fields().bindAmount(s.osztalek, u"osztalek"_s);
        grid->addWidget(s.osztalek, 3, 1);
        grid->addWidget(label(forints ? u"Ft."_s : u"ezer Ft."_s), 3, 2);
        column()->addLayout(grid);
        column()->addWidget(
            label(u"Ha a szövegdoboz feltöltése óta változott az eredménykimutatás vagy mérleg, "
                  u"vegye át a \"Kitölt\" nyomógombbal az alapértelmezett szöveget újra!"_s));
        MemoEditor* sz8 = memo(u"sz8"_s);
        // The button calls the builder when it is used, so it takes the data of that moment. The
        // lambda holds a reference to the screen, which must outlive the editor.
        addKitolt(sz8, [&s] { return s.buildResolution(); });
        sz8->setMoves(s.osztalek, s.command1());
        column()->setStretchFactor(sz8, 1);
        setFirstInput(s.tagnev);
    }
};

/// Page 2: the clause of a limited liability company.
class ClausePage : public ScreenPage<k20jegyz>
{
public:
    explicit ClausePage(k20jegyz& s) : ScreenPage(s, 2)
    {
        MemoEditor* sz9 = memo(u"sz9"_s, u"Záradék egyszemélyes kft. esetén:"_s);
        addKitolt(sz9, [&s] { return s.buildClause(); });
        // The text is the page's only input, so there is no earlier control to pass, and it is
        // also the first input below.
        sz9->setMoves(nullptr, s.command1());
        column()->setStretchFactor(sz9, 1);
        setFirstInput(sz9->edit());
    }
};

} // namespace

ChapterDef k20jegyz::definition()
{
    ChapterDef d = screenDef(u"k20jegyz"_s, u"Egyszemélyes cégek határozata"_s, u"J21"_s, {u"92"_s},
                             {u"jegyzk"_s});
    // Has to agree with the pages added in buildPages(), which number themselves 1 and 2.
    d.pageCount = 2;
    return d;
}

QString k20jegyz::buildResolution() const
{
    return soleMemberText(logic().soleMember());
}

QString k20jegyz::buildClause() const
{
    return soleMemberClause(logic().soleMember());
}

// The order counts: the resolution quotes the amounts, the date, the number and the member's name,
// so all of them are settled before it is built. Anything stored later would be absent from the
// text.
bool k20jegyz::prepare()
{
    return nyithiba([&] {
        logic().readAmounts();
        const CoverSheetCopy copied = logic().copyCoverSheet();
        // The stored resolution is rewritten only if the cover sheet brought another date or
        // number, or the name had to be filled in. Otherwise it is kept, along with whatever the
        // user typed into it.
        bool rebuild = copied.dateChanged || copied.numberChanged;
        if (fields().text(u"tagnev"_s).trimmed().isEmpty()) {
            fields().store(u"tagnev"_s, logic().signatory());
            rebuild = true;
        }
        if (rebuild)
            fields().store(u"sz8"_s, buildResolution());
        // Filled only while blank, so a clause already written stays. For forms other than 1
        // buildClause() returns nothing and the field remains blank.
        if (blankText(fields().text(u"sz9"_s)))
            fields().store(u"sz9"_s, buildClause());
    });
}

void k20jegyz::buildPages()
{
    add(new ResolutionPage(*this));
    add(new ClausePage(*this));
}

void k20jegyz::rules()
{
    // The same condition as in soleMemberClause(): where no clause is produced, its page cannot be
    // entered.
    if (logic().mform() != 1)
        setPageEnabled(2, false, u"Nem kell"_s);
    // These are the two fields of page 1 that the user can edit and the resolution quotes. The
    // test on the name also keeps the storing of sz8 itself from starting another rebuild. Text
    // typed into the resolution is replaced when either field is stored.
    connect(&fields(), &RecordFields::stored, this, [this](const QString& field) {
        if (field == u"tagnev"_s || field == u"osztalek"_s)
            rebuildResolution();
    });
}

void k20jegyz::rebuildResolution()
{
    replaceText(u"sz8"_s, buildResolution());
}

} // namespace chapters::documents

/*
 * Shows the resolution as one editable text on a single page and keeps it in the field `kiv`.
 * Before display, prepare() reads the amounts, copies the cover sheet, and only then decides
 * whether the text has to be written again. build() passes the logic's facts to profitUseText(),
 * and the fill button calls the same build(), so both routes give the same wording for the same
 * data.
 */
#include "chapters/documents/k21kiv.h"

#include "chapters/documents/documenttext.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/recordfields.h"
#include "platform/forms/buttons.h"
#include "shell/routines.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace chapters::documents {

namespace {

class ResolutionPage : public ScreenPage<k21kiv>
{
public:
    explicit ResolutionPage(k21kiv& s) : ScreenPage(s, 1)
    {
        column()->addWidget(label(u"Adózott eredmény felhasználására vonatkozó határozat"_s));
        column()->addWidget(
            label(u"A szöveg feltöltése az JEGYZŐKÖNYV-ben megadott adatok alapján készült. Ha "
                  u"változott a Jegyzőkönyv tartalma, vegye át a \"KITÖLT\" nyomógombbal az "
                  u"alapértelmezett szöveget újra!"_s));
        MemoEditor* kiv = memo(u"kiv"_s);
        addKitolt(kiv, [&s] { return s.build(); });
        kiv->setMoves(s.command1(), s.command1());
        column()->setStretchFactor(kiv, 1);
        setFirstInput(kiv->edit());
    }
};

} // namespace

ChapterDef k21kiv::definition()
{
    ChapterDef d = screenDef(u"k21kiv"_s, u"Adózott eredmény felhasználására vonatkozó határozat"_s,
                             u"J31"_s, {u"93"_s}, {u"jegyzk"_s});
    d.pageCount = 1;
    return d;
}

QString k21kiv::build() const
{
    return profitUseText(logic().profitUse());
}

bool k21kiv::prepare()
{
    return nyithiba([&] {
        logic().readAmounts();
        const CoverSheetCopy copied = logic().copyCoverSheet();
        // Text edited by hand survives a reopening while the copied date and number stay the same;
        // a change in the amounts alone does not rewrite it.
        if (copied.dateChanged || copied.numberChanged || blankText(fields().text(u"kiv"_s)))
            fields().store(u"kiv"_s, build());
    });
}

void k21kiv::buildPages()
{
    add(new ResolutionPage(*this));
}

} // namespace chapters::documents

#include "printing/screens.h"

#include "platform/report/pdfkit.h"
#include "platform/report/printdialogs.h"
#include "printing/chapters.h"
#include "printing/elektron.h"
#include "printing/justify.h"
#include "printing/notesdoc.h"
#include "printing/nyomtat.h"
#include "printing/nyomtatlogic.h"
#include "shell/hooks.h"
#include "shell/menu.h"
#include "shell/state.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

/// A chapter screen's print lines (its tables are open) in the chapter layout.
bool chapterLines(const QString& prefix, const QString& pdf, const QString& author)
{
    tbl::WorkArea& nyom = session().area(u"nyom"_s);
    tbl::WorkArea& csopfej = session().area(u"csopfej"_s);
    nyom.setOrder(u"cskod"_s);
    const printing::PrintClient client = printing::runPrintClient();
    const rpt::Document doc = printing::linesDocument(printing::nyom1(client), nyom, csopfej,
                                                      printing::linesOf(prefix), client);
    if (pdf.isEmpty()) {
        rpt::preview(doc, state().foablak.data());
        return true;
    }
    rpt::PdfKit kit;
    if (!kit.start(pdf))
        return false;
    kit.setInfo({u"Ebsz"_s, author});
    kit.add(doc);
    return kit.finish();
}

} // namespace

namespace printing {

ChapterText chapterText(const QString& nykod, bool masikablak)
{
    ChapterText text;
    text.nykod = nykod;
    text.masikablak = masikablak;
    text.program = [nykod](bool ablakbol) {
        const std::optional<ChapterProgram> program = chapterProgram(nykod);
        if (!program)
            throw std::logic_error("no text program for this print code");
        const auto db =
            session().openDatabase(clientDatabasePath(state().pkonyv), tbl::OpenMode::Shared);
        runTextProgram(session(), db, session().area(u"csopfej"_s), *program, ablakbol);
    };
    return text;
}

} // namespace printing

void registerPrintingScreens()
{
    hooks().sorkizar = [](const QString& text) { return printing::sorkizar(text); };
    hooks().nyom1 = chapterLines;
    menu::registerScreen(u"nyomtat"_s, [] { nyomtat::run(); });
    menu::registerScreen(u"elektron"_s, [] { elektron::run(); });
}

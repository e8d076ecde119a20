/*
 * Builds one document from the rows of two work areas the session already holds open, then shows
 * it in the preview or writes it out as a PDF.
 */
#include "printing/chapterprint.h"

#include "platform/report/pdfkit.h"
#include "platform/report/printdialogs.h"
#include "printing/notesdoc.h"
#include "printing/nyomtatlogic.h"
#include "shell/mainwindow.h"
#include "shell/state.h"

using namespace Qt::StringLiterals;

namespace printing {

bool printChapterLines(const QString& prefix, const QString& pdf, const QString& author)
{
    tbl::WorkArea& nyom = session().area(u"nyom"_s);
    tbl::WorkArea& csopfej = session().area(u"csopfej"_s);
    // The area is left in this order afterwards, so a screen that relies on another must set it
    // again.
    nyom.setOrder(u"cskod"_s);
    const PrintClient client = runPrintClient();
    const rpt::Document doc = linesDocument(nyom1(client), nyom, csopfej, linesOf(prefix), client);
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

} // namespace printing

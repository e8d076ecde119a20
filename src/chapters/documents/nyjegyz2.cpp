/*
 * Composes the printed texts of two documents, each as one string of centred titles, memo text
 * from the record and signature lines. Both writers start the section, read their records, build
 * the string in print order, put it in kim and then call szakaszirAs with the section's name. The
 * numeric answer mform steers the wording: nyjegyz3 takes its phrases from meeting() and its
 * signer from extractSigner(), while nyjegyz2 tests the number directly. The two Program functions
 * pair each writer with its document number and the tables it reads.
 */
#include "chapters/documents/nyjegyz2.h"

#include "chapters/documents/documenttext.h"
#include "printing/justify.h"

using namespace Qt::StringLiterals;
using printing::kozep;

namespace chapters {

using namespace documents;

namespace {

/// The meeting of the members in the genitive, and what its resolution is called.
struct Meeting
{
    QString genitive;
    QString resolution;
};

// Forms 2, 3 and 9 share one wording and 4 and 5 another; any other number, so 1, 6, 7 and 8 too,
// gets the default.
Meeting meeting(int mform)
{
    switch (mform) {
    case 2:
    case 3:
    case 9:
        return {u"közgyűlésének"_s, u"közgyűlési határozat:"_s};
    case 4:
    case 5:
        return {u"tagok gyűlésének"_s, u"tagok gyűlésének határozata:"_s};
    default:
        return {u"taggyűlésének"_s, u"taggyűlési határozat:"_s};
    }
}

/// Who signs the extract; empty when its text carries its own signature line.
QString extractSigner(const WorkArea& bemutat, const QString& kiv)
{
    switch (answer(bemutat, u"mform"_s)) {
    case 2:
    case 3:
        return u"igazgató"_s;
    case 6:
        // The chairman's line the screen writes for this form is nine dots or more.
        return kiv.contains(u"........."_s) ? QString() : u"elnök"_s;
    case 7:
        return u"egyedüli tag"_s;
    case 8:
    case 9:
        // A law firm and a cooperative sign by the title of their management.
        return managementTitle(bemutat);
    default:
        return u"ügyvezető"_s;
    }
}

} // namespace

void nyjegyz2(printing::TextRun& run)
{
    printing::SectionWriter& out = startSection(run);
    const WorkArea& jegyzk = record(run, u"jegyzk"_s);
    const WorkArea& bemutat = record(run, u"bemutat"_s);
    const int mform = answer(bemutat, u"mform"_s);

    QString t = lineEnds(2) + kozep(u"H A T Á R O Z A T"_s) + crlf;
    t += kozep(
             u"a %1. évi osztalék megállapításról és a beszámoló elfogadásáról"_s.arg(run.year())) +
         crlf + lineEnds(2);
    t += memoBlock(jegyzk, u"sz8"_s, 1) + crlf;
    t += signatureBlock(mform == 2 || mform == 3 ? u"egyedüli részvényes"_s : u"egyedüli tag"_s);
    // Form 1 alone carries a second part, the memo sz9 over a signature of its own; for the other
    // forms the text ends with the first signature.
    if (mform == 1) {
        t += lineEnds(3) + memoBlock(jegyzk, u"sz9"_s, 1) + crlf;
        t += signatureBlock(u"ügyvezető"_s);
    }
    out.kim = t;
    out.szakaszirAs(u"9201"_s);
}

void nyjegyz3(printing::TextRun& run)
{
    printing::SectionWriter& out = startSection(run);
    const WorkArea& jegyzk = record(run, u"jegyzk"_s);
    const WorkArea& bemutat = record(run, u"bemutat"_s);
    const WorkArea& ceg = run.table(u"ceg"_s);
    const Meeting m = meeting(answer(bemutat, u"mform"_s));
    const QString kiv = memo(jegyzk, u"kiv"_s);

    QString t = lineEnds(2) + kozep(u"K I V O N A T"_s) + crlf;
    t += kozep(u"a "_s + ceg.text(u"vnev"_s).trimmed() + u' ' + m.genitive) + crlf;
    t += kozep(dateText(jegyzk.date(u"kelt"_s)) + u". napján hozott határozataiból"_s) + crlf +
         lineEnds(2);
    t += resolutionNumber(jegyzk) + u" számú "_s + m.resolution + lineEnds(2);
    if (!kiv.isEmpty())
        t += kiv + crlf;
    t += lineEnds(2);
    // The signer is judged from the same kiv text that was appended above, so a form 6 memo with
    // its own dotted line yields an empty signer and no second signature block.
    const QString signer = extractSigner(bemutat, kiv);
    if (!signer.isEmpty())
        t += signatureBlock(signer);
    out.kim = t;
    out.szakaszirAs(u"9301"_s);
}

printing::ChapterProgram nyjegyz2Program()
{
    return {u"92"_s, u"nyjegyz2"_s, nyjegyz2, {}, {u"jegyzk"_s, u"bemutat"_s}};
}

printing::ChapterProgram nyjegyz3Program()
{
    // Names ceg as well, because the extract prints the company's name from it in the title.
    return {u"93"_s, u"nyjegyz3"_s, nyjegyz3, {}, {u"jegyzk"_s, u"bemutat"_s, u"ceg"_s}};
}

} // namespace chapters

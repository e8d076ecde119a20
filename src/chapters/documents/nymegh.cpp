/*
 * Builds the text of one document top to bottom as a single string: title, memo body, place and
 * date, signature lines, then the witnesses' part. The witnesses' part has four shapes, depending
 * on whether both names and both addresses are filled in. The small helpers return whole lines
 * laid out by counted blanks, so their widths have to change together.
 */
#include "chapters/documents/nymegh.h"

#include "chapters/documents/documenttext.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace chapters {

using namespace documents;

namespace {

const QString kDots26 = QString(26, u'.');
const QString kDots28 = QString(28, u'.');

/// A witness line of two centred fields.
QString witnessPair(const WorkArea& megh, const QString& first, const QString& second)
{
    // The fields cover columns 11-40 and 43-72, counted from 0, which puts each text under the 28
    // dots that start at columns 11 and 44.
    return blanks(11) + centred(megh.text(first).trimmed(), 30) + blanks(2) +
           centred(megh.text(second).trimmed(), 30) + crlf;
}

QString dottedPair(const QString& label)
{
    // Padding the label to 11 characters starts the dots at the same column for each label: "
    // Név:" is 6 long and gets 5 blanks, "  Lakcím:" is 9 and gets 2.
    return (u"  "_s + label).leftJustified(11) + kDots28 + blanks(5) + kDots28 + lineEnds(3);
}

QString principal()
{
    return blanks(5) + kDots26 + crlf + blanks(12) + u"meghatalmazó"_s + crlf;
}

} // namespace

void nymegh(printing::TextRun& run)
{
    printing::SectionWriter& out = startSection(run);
    const WorkArea& megh = record(run, u"megh"_s);
    const WorkArea& obradat = record(run, u"obradat"_s);

    QString t = lineEnds(3) + blanks(25) + u"M E G H A T A L M A Z Á S"_s + lineEnds(4);
    t += memoBlock(megh, u"sz1"_s, 1) + lineEnds(4);
    t += u"  "_s + megh.text(u"kelthely"_s).trimmed() + u", "_s + dateText(megh.date(u"kelt"_s)) +
         u'.' + lineEnds(3);
    t += blanks(5) + kDots26 + blanks(14) + kDots26 + crlf;
    t += blanks(12) + u"meghatalmazó"_s + blanks(27) + u"meghatalmazott"_s + crlf;
    // Every further signatory of the report signs as a principal too.
    const int signatories = std::clamp(int(obradat.number(u"l1401"_s).toInt64()), 1, 10);
    // Starts at 1 because the first principal already signed beside the agent. A count of 3 adds
    // two blocks; 0 is raised to 1 and adds none, and 25 is cut to 10 and adds nine.
    for (int i = 1; i < signatories; ++i)
        t += lineEnds(3) + principal();
    t += lineEnds(3) + u"  Előttünk, mint tanúk előtt:"_s + lineEnds(3);

    // Both witnesses must be filled in: a single name is not printed, and the pair gets dotted
    // lines instead.
    const bool names = !megh.text(u"tanu1nev"_s).trimmed().isEmpty() &&
                       !megh.text(u"tanu2nev"_s).trimmed().isEmpty();
    const bool addresses = !megh.text(u"tanu1cim1"_s).trimmed().isEmpty() &&
                           !megh.text(u"tanu2cim1"_s).trimmed().isEmpty();
    if (names)
        t += crlf + blanks(11) + kDots28 + blanks(5) + kDots28 + crlf +
             witnessPair(megh, u"tanu1nev"_s, u"tanu2nev"_s);
    else
        t += dottedPair(u"Név:"_s);
    if (addresses) {
        t += witnessPair(megh, u"tanu1cim1"_s, u"tanu2cim1"_s);
        t += witnessPair(megh, u"tanu1cim2"_s, u"tanu2cim2"_s) + lineEnds(3);
    } else {
        // The printed names end with one line break where dottedPair ends with three, so two more
        // keep the spacing equal.
        if (names)
            t += lineEnds(2);
        t += dottedPair(u"Lakcím:"_s);
    }
    // With printed names the dots above them take the signatures, so a separate signature line is
    // needed only without them.
    if (!names)
        t += dottedPair(u"Aláírás:"_s);
    out.kim = t;
    out.szakaszirAs(u"9501"_s);
}

printing::ChapterProgram nymeghProgram()
{
    return {u"95"_s, u"nymegh"_s, nymegh, {}, {u"megh"_s, u"obradat"_s}};
}

} // namespace chapters

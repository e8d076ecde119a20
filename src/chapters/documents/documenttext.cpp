/*
 * Turns record fields, dates and numbers into the fixed text pieces that document builders join
 * together. The record readers trim what they take from the work areas; the layout helpers pad
 * with blanks to fixed columns, so their output lines up in a fixed-pitch print. Nothing is kept
 * between calls.
 */
#include "chapters/documents/documenttext.h"

#include "platform/text/numberformat.h"
#include "printing/justify.h"

using namespace Qt::StringLiterals;

namespace chapters::documents {

QString memoBlock(const tbl::WorkArea& a, const QString& field, int ends)
{
    // An unfilled memo must not leave its line ends behind as blank lines in the document.
    const QString m = memo(a, field);
    return m.isEmpty() ? QString() : m + lineEnds(ends);
}

QString dateText(const QDate& d)
{
    return d.isValid() ? d.toString(u"yyyy.MM.dd"_s) : u"    .  .  "_s;
}

QString resolutionNumber(const tbl::WorkArea& jegyzk)
{
    const QString hsz = jegyzk.text(u"hsz"_s).trimmed();
    return hsz.endsWith(u'.') ? hsz : hsz + u'.';
}

QString signatoryName(const tbl::WorkArea& obradat)
{
    const QString family = obradat.text(u"a140202"_s).trimmed();
    if (family.isEmpty())
        return QString();
    const QString prefix = obradat.text(u"a140201"_s).trimmed();
    const QString further = obradat.text(u"a140204"_s).trimmed();
    QString name = prefix.isEmpty() ? QString() : prefix + u' ';
    name += family + u' ' + obradat.text(u"a140203"_s).trimmed();
    if (!further.isEmpty())
        name += u' ' + further;
    return name;
}

QString managementTitle(const tbl::WorkArea& bemutat)
{
    // Answer 1 and a question not yet answered both end in the default title.
    switch (answer(bemutat, u"vezetoseg"_s)) {
    case 2:
        return u"igazgató"_s;
    case 3:
        return u"elnök"_s;
    case 4:
        return u"irodavezető"_s;
    case 5:
        return u"végelszámoló"_s;
    case 6:
        return bemutat.text(u"vezetosege"_s).trimmed();
    default:
        return u"ügyvezető"_s;
    }
}

QString signatureBlock(const QString& title)
{
    constexpr int kIndent = 41;
    constexpr int kDots = 26;
    // The added 1 rounds the half up: a title of 9 characters gives (27 - 9) / 2 = 9 more blanks,
    // 50 in all. A title of 26 characters or more starts under the first dot.
    const int before = kIndent + std::max(0, kDots + 1 - int(title.size())) / 2;
    return blanks(kIndent) + QString(kDots, u'.') + crlf + blanks(before) + title + crlf;
}

QString voteColumn(tbl::Decimal v, bool shares)
{
    constexpr int kWidth = 5;
    if (v.isZero())
        return blanks(kWidth);
    QString s;
    // Decimals are dropped one at a time until the text fits: 1000 as a share goes from "1000,00"
    // through "1000,0" to "1000".
    for (int decimals = shares ? 2 : 0; decimals >= 0; --decimals) {
        s = text::formatNumber(v, decimals, text::Grouping::None);
        if (s.size() <= kWidth)
            break;
    }
    return s.rightJustified(kWidth);
}

QString previewText(const std::vector<printing::Section>& sections)
{
    QString out;
    for (const QString& line : printing::printedLines(sections))
        out += line + crlf;
    return out;
}

} // namespace chapters::documents

/*
 * Turns a document or a chapter code into a default file name and a sequence of writer calls, and
 * puts the result on disk in one piece. writeRtfFile() owns the frame, prolog and closing brace,
 * so a body built on writeBody() or writeChapter() adds only content. No message is shown from
 * here: a failure comes back as a WriteOutcome, and an exception from a body passes through to the
 * caller.
 */
#include "rtf/rtfnyomcore.h"

#include "platform/files/savefile.h"
#include "platform/text/conversions.h"
#include "rtf/docwriters.h"

using namespace Qt::StringLiterals;

namespace rtf {

QString fileNameWords(Document d)
{
    // Each text begins with a blank because alapnev() appends it directly to the year.
    switch (d) {
    case Document::Notes:
        return u" kiegeszito melleklet"_s;
    case Document::CoverSheet:
        return u" fedolap beszamolo"_s;
    case Document::BalanceSheet:
        return u" merleg"_s;
    case Document::IncomeStatement:
        return u" eredmenykimutatas"_s;
    case Document::Minutes:
        return u" jegyzokonyv"_s;
    case Document::SoleMember:
        // Its own words: the two resolutions must not overwrite each other.
        return u" egyszemelyes ceg hatarozat"_s;
    case Document::ProfitUse:
        return u" adozott eredmenyfelhasznalas hatarozat"_s;
    case Document::PowerOfAttorney:
        return u" meghatalmazas"_s;
    case Document::BusinessReport:
        return u" uzleti jelentes"_s;
    }
    return {};
}

QString alapnev(const QString& vnev, int pev, Document d)
{
    return text::outputStem(vnev, pev) + fileNameWords(d);
}

WriteOutcome writeRtfFile(const QString& path, const std::function<void(RtfWriter&)>& body)
{
    // Until commit() the target keeps its old content, so an early return or an exception from
    // body leaves it untouched.
    files::SaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return WriteOutcome::CannotCreate;
    RtfWriter w(&file);
    w.beall();
    body(w);
    w.zar();
    // After a failed write ok() is false and the commit is skipped.
    if (!w.ok() || !file.commit())
        return WriteOutcome::CannotCreate;
    return WriteOutcome::Done;
}

void writeBody(Document d, DocContext& c)
{
    switch (d) {
    case Document::CoverSheet:
        fedolap2(c);
        break;
    case Document::IncomeStatement:
        eredmk(c);
        break;
    case Document::BalanceSheet:
        merlegk(c);
        break;
    case Document::Notes:
        fejlab(c, u"Kiegészítő melléklet"_s);
        fedolap(c);
        dalt(c);
        dtaj(c);
        dmerl(c);
        dered(c);
        dmut(c);
        // Only report kind 2 gets the cash flow. The page break is made here because cash()
        // doesn't start a page itself.
        if (c.ceg.text(u"beszmod"_s).trimmed() == u"2"_s) {
            c.w.oldaltores();
            cash(c);
        }
        break;
    case Document::Minutes:
        djegyz(c);
        break;
    case Document::SoleMember:
        djegyz2(c);
        break;
    case Document::ProfitUse:
        djegyz3(c);
        break;
    case Document::PowerOfAttorney:
        dmegh(c);
        break;
    case Document::BusinessReport:
        fedolapu(c);
        fejlab(c, u"Üzleti jelentés"_s);
        duzl(c);
        break;
    }
}

bool hasChapterWriter(const QString& nykod)
{
    // Keep this in step with the tests in writeChapter(): a code added here that none of them
    // matches would be written by dmut().
    static const QStringList codes{u"11"_s, u"12"_s, u"13"_s, u"21"_s, u"31"_s, u"32"_s,
                                   u"33"_s, u"34"_s, u"41"_s, u"42"_s, u"51"_s, u"52"_s};
    return codes.contains(nykod);
}

void writeChapter(const QString& nykod, DocContext& c)
{
    if (!hasChapterWriter(nykod))
        return;
    fejlab(c, u"Kiegészítő melléklet"_s);
    if (nykod.startsWith(u'1'))
        dalt(c);
    else if (nykod == u"21"_s)
        dtaj(c);
    else if (nykod.startsWith(u'3'))
        dmerl(c);
    else if (nykod.startsWith(u'4'))
        dered(c);
    else
        dmut(c);
}

QStringList reportLines(const QString& fullPath)
{
    const qsizetype cut = std::max(fullPath.lastIndexOf(u'\\'), fullPath.lastIndexOf(u'/')) + 1;
    return {u"Az RTF fájl elkészül!"_s, u"Fájlnév: "_s + fullPath.mid(cut),
            u"Mappa: "_s + fullPath.left(cut)};
}

} // namespace rtf

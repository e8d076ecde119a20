#include "rtf/rtfnyomcore.h"

#include "platform/text/conversions.h"

#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace rtf {

QString fileNameWords(Document d)
{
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return WriteOutcome::CannotCreate;
    RtfWriter w(&file);
    w.beall();
    body(w);
    w.zar();
    if (!w.ok() || !file.commit())
        return WriteOutcome::CannotCreate;
    return WriteOutcome::Done;
}

QStringList reportLines(const QString& fullPath)
{
    const qsizetype cut = std::max(fullPath.lastIndexOf(u'\\'), fullPath.lastIndexOf(u'/')) + 1;
    return {u"Az RTF fájl elkészül!"_s, u"Fájlnév: "_s + fullPath.mid(cut),
            u"Mappa: "_s + fullPath.left(cut)};
}

} // namespace rtf

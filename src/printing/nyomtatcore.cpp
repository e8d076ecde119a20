/*
 * Holds the fixed table of outputs and the rules for PDF names and the PDF folder, without any
 * dialog or table access. The table is the common source: its order gives the dialog's rows, its
 * words end the file names, and its prefix picks a document's lines.
 */
#include "printing/nyomtatcore.h"

#include "platform/text/conversions.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace printing {

// The list is built on the first call and lives until the program ends, so references to its
// entries stay valid.
const std::vector<OutputDef>& outputs()
{
    static const std::vector<OutputDef> all{
        {Output::Notes, u"KIEGÉSZÍTŐ MELLÉKLET"_s, u"kiegeszito melleklet"_s, QString()},
        {Output::Balance, u"MÉRLEG"_s, u"merleg"_s, QString()},
        {Output::Income, u"EREDMÉNYKIMUTATÁS"_s, u"eredmenykimutatas"_s, QString()},
        {Output::Cover, u"Fedőlap beszámolóhoz"_s, u"fedolap beszamolo"_s, QString()},
        {Output::Minutes, u"Jegyzőkönyv"_s, u"jegyzokonyv"_s, u"91"_s},
        // 92 and 93 are two documents: each keeps its own file.
        {Output::SoleMember, u"Egyszemélyes cégek határozata"_s, u"egyszemelyes cegek hatarozata"_s,
         u"92"_s},
        {Output::ProfitUse, u"Adózott eredm. felh. vonatkozó hat."_s,
         u"adozott eredmenyfelhasznalas hatarozat"_s, u"93"_s},
        {Output::Attorney, u"Meghatalmazás"_s, u"meghatalmazas"_s, u"95"_s},
        {Output::Business, u"Üzleti jelentés"_s, u"uzleti jelentes"_s, u"96"_s},
    };
    return all;
}

// Each `Output` value must have its entry in `outputs()`: the search result is used without a test
// for the end.
const OutputDef& outputDef(Output output)
{
    const auto& all = outputs();
    return *std::find_if(all.begin(), all.end(),
                         [&](const OutputDef& d) { return d.output == output; });
}

bool isStatement(Output output)
{
    return output == Output::Balance || output == Output::Income;
}

QString pdfFileName(const QString& vnev, int pev, Output output)
{
    return text::outputStem(vnev, pev) + u' ' + outputDef(output).words;
}

// The separator follows the style of the path: `C:\pdf` becomes `C:\pdf\`, and `/home/pdf` becomes
// `/home/pdf/`. A blank value stays empty, as a separator alone would mean the root folder.
QString completedFolder(const QString& folder)
{
    const QString f = folder.trimmed();
    if (f.isEmpty() || f.endsWith(u'/') || f.endsWith(u'\\'))
        return f;
    return f + (f.contains(u'\\') ? u'\\' : u'/');
}

// Blanks around the path give no warning, only those inside it. More than one warning can come
// back for the same folder.
QStringList folderWarnings(const QString& folder)
{
    QStringList out;
    if (folder.trimmed().contains(u' '))
        out << QString::fromUtf16(kPathBlank);
    if (folder.contains(u'"'))
        out << QString::fromUtf16(kPathQuote);
    if (folder.contains(u"\\\\"_s))
        out << QString::fromUtf16(kPathBackslashes);
    return out;
}

} // namespace printing

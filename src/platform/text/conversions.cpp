/*
 * Reshapes text for file names, RTF memos and paragraphs, and decodes DOS bytes. Nothing is stored
 * between calls; each function returns new text. File names go through safeFileName: torol is that
 * step alone, ek_karcs wraps it around the folding, and outputStem applies both to a name and a
 * year. doskodol decodes through the code page first and then lets its own letter table override
 * the result.
 */
#include "conversions.h"

#include "codepage.h"

#include <algorithm>

namespace text {

namespace {

// What no safe file name keeps: removed, or replaced by "_".
bool isRemovedFromFileName(QChar c)
{
    return c == u'"' || c == u'<' || c == u'>' || c.category() == QChar::Other_Control;
}

bool isReplacedInFileName(QChar c)
{
    return c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?' || c == u'|';
}

QString safeFileName(const QString& name)
{
    QString out;
    out.reserve(name.size());
    for (QChar c : name) {
        if (isRemovedFromFileName(c))
            continue;
        // The test looks at the output, not the input position, so a removed character does not
        // shield a dot: "<..a" gives "a". A replaced one does count as the start: "/..a" gives
        // "_..a".
        if (out.isEmpty() && (c == u'.' || c.isSpace()))
            continue; // no hidden files, no ".." at the front
        out += isReplacedInFileName(c) ? QChar(u'_') : c;
    }
    return out;
}

// The characters ek_karcs folds, each with what it becomes.
struct Fold
{
    char16_t from;
    char16_t to;
};

constexpr Fold kFolds[] = {
    {u'á', u'a'}, {u'Á', u'A'}, {u'é', u'e'}, {u'É', u'E'}, {u'í', u'i'}, {u'Í', u'I'},
    {u'ó', u'o'}, {u'Ó', u'O'}, {u'ö', u'o'}, {u'Ö', u'O'}, {u'ő', u'o'}, {u'Ő', u'O'},
    {u'ú', u'u'}, {u'Ú', u'U'}, {u'ü', u'u'}, {u'Ü', u'U'}, {u'ű', u'u'}, {u'Ű', u'U'},
    {u'ä', u'a'}, {u'Ä', u'A'}, {u'%', u'_'}, {u'&', u'_'}, {u'§', u'_'}, {u'-', u'_'},
    {u'(', u'_'}, {u')', u'_'}, {u'#', u'_'}, {u'+', u'_'},
};

QChar folded(QChar c)
{
    for (const Fold& f : kFolds) {
        if (c == QChar(f.from))
            return QChar(f.to);
    }
    return c;
}

// DOS bytes of the bookkeeping program and the letters they stand for.
struct DosLetter
{
    unsigned char byte;
    char16_t letter;
};

// Bytes 181 and 199 both give "Á", so the table can be read only from byte to letter.
constexpr DosLetter kDosLetters[] = {
    {160, u'á'}, {181, u'Á'}, {199, u'Á'}, {130, u'é'}, {144, u'É'}, {161, u'í'}, {214, u'Í'},
    {162, u'ó'}, {224, u'Ó'}, {148, u'ö'}, {153, u'Ö'}, {139, u'ő'}, {138, u'Ő'}, {163, u'ú'},
    {233, u'Ú'}, {129, u'ü'}, {154, u'Ü'}, {251, u'ű'}, {235, u'Ű'}, {132, u'ä'}, {142, u'Ä'},
};

bool isMemoEndChar(QChar c)
{
    return c == u' ' || c == u'\r' || c == u'\n';
}

} // namespace

QString torol(const QString& nev)
{
    return safeFileName(nev);
}

// Unsafe characters must go before composing: "<" followed by U+0338 would compose into a single
// character that is not removed, while a torol call beforehand would have dropped the "<".
QString ek_karcs(const QString& szoveg)
{
    // Names read from a disk may hold decomposed accents (e + U+0301); compose
    // them so that they fold too. Made safe first, so that torol before or
    // after gives the same.
    QString out = safeFileName(szoveg).normalized(QString::NormalizationForm_C);
    for (QChar& c : out)
        c = folded(c);
    return safeFileName(out);
}

QString outputStem(const QString& vnev, int year)
{
    // Trimming comes first so that a full stop followed by blanks is still found at the end.
    QString name = vnev.trimmed();
    if (name.endsWith(u'.'))
        name.chop(1);
    return ek_karcs(torol(name + u' ' + QString::number(year).rightJustified(4, u'0')));
}

// Comparing whole results also catches a leading blank, a leading dot and decomposed accents.
bool ek_kark(const QString& szoveg)
{
    return ek_karcs(szoveg) != szoveg;
}

QString doskodol(const QByteArray& szoveg)
{
    QString out = fromCodePage(szoveg, CodePage::Cp852);
    // One index serves both texts, which relies on fromCodePage giving exactly one QChar per byte.
    // The table's letters come out right even when the page is unavailable and they were decoded
    // as U+FFFD.
    for (qsizetype i = 0; i < szoveg.size(); ++i) {
        const auto byte = static_cast<unsigned char>(szoveg[i]);
        for (const DosLetter& d : kDosLetters) {
            if (d.byte == byte) {
                out[i] = QChar(d.letter);
                break;
            }
        }
    }
    return out;
}

QString memtor2(const QString& memszov)
{
    qsizetype end = memszov.size();
    // Only the part before `end` is converted, so "A\r\nB\r\n" becomes "A", one kRtfLineBreak and
    // "B".
    while (end > 0 && isMemoEndChar(memszov[end - 1]))
        --end;
    QString out;
    out.reserve(end);
    for (qsizetype i = 0; i < end; ++i) {
        const QChar c = memszov[i];
        if (c == u'\r' && i + 1 < end && memszov[i + 1] == u'\n')
            continue; // the pair is one line end, written at its LF
        out += (c == u'\r' || c == u'\n') ? QChar(kRtfLineBreak) : c;
    }
    return out;
}

QString withPdfSuffix(const QString& path)
{
    if (path.trimmed().isEmpty() || path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return path;
    return path + QLatin1String(".pdf");
}

QString nevkeres(const QString& filenev)
{
    const QString path = filenev.trimmed();
    if (path.isEmpty())
        return QString();
    const qsizetype sep = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    // Without a separator `sep` is -1, which cannot match here because the path is not empty, and
    // mid(0) below then takes the whole text.
    if (sep == path.size() - 1)
        return QString();
    const QString name = path.mid(sep + 1);
    // Searched in the name alone, so a dot in a folder is not taken for an extension: "a.b/c"
    // gives "c", and "x/ceg.2023.dbf" gives "ceg.2023".
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

QString normalizeLineEnds(const QString& memo)
{
    QString out = memo;
    // The pairs must go first; replacing lone CRs before them would turn one CR LF into two line
    // ends.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(u'\r', u'\n');
    return out;
}

QStringList splitParagraphs(const QString& memo)
{
    // A closing line end yields a last empty paragraph: "a\r\n" gives "a" and "".
    return normalizeLineEnds(memo).split(u'\n');
}

} // namespace text

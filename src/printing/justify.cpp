#include "printing/justify.h"

namespace printing {

namespace {

bool isBlank(QChar c)
{
    return c == u' ';
}

/// The text with blanks removed at both ends (blanks only, not line ends).
QStringView trimBlanks(QStringView s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && isBlank(s[a]))
        ++a;
    while (b > a && isBlank(s[b - 1]))
        --b;
    return s.mid(a, b - a);
}

QStringView trimRightBlanks(QStringView s)
{
    qsizetype b = s.size();
    while (b > 0 && isBlank(s[b - 1]))
        --b;
    return s.left(b);
}

/// One line that is not its paragraph's last: trimmed, inner runs of blanks reduced to one,
/// then the missing columns spread over the gaps, the leftmost gaps one more each.
QString widen(QStringView line)
{
    const QStringList words = trimBlanks(line).toString().split(u' ', Qt::SkipEmptyParts);
    const qsizetype gaps = words.size() - 1;
    if (gaps <= 0)
        return words.value(0);
    qsizetype length = gaps;
    for (const QString& w : words)
        length += w.size();
    const qsizetype missing = std::max<qsizetype>(0, lapsz - length);
    const qsizetype each = missing / gaps;
    const qsizetype extra = missing % gaps;
    QString out;
    out.reserve(lapsz);
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (i > 0)
            out += QString(1 + each + (i - 1 < extra ? 1 : 0), u' ');
        out += words.at(i);
    }
    return out;
}

/// Wraps one paragraph, each line continuing where the previous one ended.
void wrapParagraph(QStringView p, QStringList& out)
{
    if (trimBlanks(p).isEmpty()) {
        out << QString();
        return;
    }
    qsizetype start = 0; // the paragraph's own leading blanks stay on its first line
    for (;;) {
        const QStringView rest = p.mid(start);
        if (rest.size() <= lapsz) {
            out << trimRightBlanks(rest).toString();
            return;
        }
        qsizetype cut = -1;  // end of this line
        qsizetype next = -1; // start of the next one
        if (isBlank(rest[lapsz])) {
            cut = lapsz; // a word ending in column 76 fits
            next = lapsz;
        } else {
            qsizetype b = lapsz - 1;
            while (b >= 0 && !isBlank(rest[b]))
                --b;
            // Blanks that only lead the line are no place to break.
            if (b >= 0 && !trimBlanks(rest.left(b)).isEmpty()) {
                cut = b;
                next = b;
            } else {
                cut = lapsz; // a word longer than the line is cut
                next = lapsz;
            }
        }
        while (start + next < p.size() && isBlank(p[start + next]))
            ++next;
        const QStringView line = rest.left(cut);
        if (start + next >= p.size()) {
            out << trimRightBlanks(line).toString();
            return;
        }
        out << widen(line);
        start += next;
    }
}

} // namespace

QString memtor(const QString& memszov)
{
    const QStringView trimmed = trimBlanks(memszov);
    if (trimmed.size() == 1 && memszov.startsWith(u'\n'))
        return memszov;
    qsizetype end = memszov.size();
    while (end > 0 && isBlank(memszov[end - 1]))
        --end;
    while (end > 0) {
        const QChar c = memszov[end - 1];
        if (c != u'\r' && c != u'\n' && !isBlank(c))
            break;
        --end;
        while (end > 0 && isBlank(memszov[end - 1]))
            --end;
    }
    return memszov.left(end);
}

QStringList sorkizar(const QString& mem)
{
    const QString text = memtor(mem);
    QStringList lines;
    if (text.isEmpty())
        return lines;
    if (trimBlanks(text) == u"\n") {
        lines << QString(); // the section of one empty line
        return lines;
    }
    qsizetype from = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'\r' && text[i] != u'\n')
            continue;
        wrapParagraph(QStringView(text).mid(from, i - from), lines);
        if (i + 1 < text.size() && text[i] == u'\r' && text[i + 1] == u'\n')
            ++i; // CR LF is one break
        from = i + 1;
    }
    return lines;
}

QString sorkizarText(const QString& mem)
{
    QString out;
    for (const QString& line : sorkizar(mem))
        out += line + QStringLiteral("\r\n");
    return out;
}

int deciWidth(int fieldWidth)
{
    return fieldWidth <= 0 ? 0 : fieldWidth + (fieldWidth - 1) / 3;
}

QString kozep(const QString& szov)
{
    const QString t = trimBlanks(szov).toString();
    if (t.size() >= lapsz)
        return t;
    return QString((lapsz - t.size()) / 2, u' ') + t;
}

QStringList sortores(const QString& beszoveg, int behossz)
{
    behossz = std::max(behossz, 1);
    QStringList lines;
    QString rest = trimBlanks(beszoveg).toString();
    while (lines.size() < 4) {
        if (rest.size() <= behossz) {
            lines << rest;
            break;
        }
        qsizetype p = behossz;
        if (!isBlank(rest[behossz])) {
            const qsizetype b = rest.lastIndexOf(u' ', behossz - 1);
            if (b > 0)
                p = b;
        }
        lines << trimBlanks(QStringView(rest).left(p)).toString();
        rest = trimBlanks(QStringView(rest).mid(p)).toString();
    }
    return lines;
}

} // namespace printing

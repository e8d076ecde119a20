#include "filing/obrtext.h"

using namespace Qt::StringLiterals;

namespace filing {

namespace {

/// Only characters XML 1.0 allows, on one line: a tab or a line break (LF, CR, CR LF) becomes
/// a blank; other control characters, the non-characters U+FFFE and U+FFFF and half a
/// surrogate pair are dropped (damaged data, never typed text).
QString oneLine(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s.at(i).unicode();
        if (c == u'\r' || c == u'\n' || c == u'\t') {
            out += u' ';
            if (c == u'\r' && i + 1 < s.size() && s.at(i + 1) == u'\n')
                ++i;
        } else if (QChar::isHighSurrogate(c)) {
            if (i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
                out += s.at(i);
                out += s.at(++i);
            }
        } else if (c >= 0x20 && !(c >= 0x7F && c <= 0x9F) && c != 0xFFFE && c != 0xFFFF &&
                   !QChar::isLowSurrogate(c)) {
            out += s.at(i);
        }
    }
    return out;
}

} // namespace

QByteArray utf8kod(const QString& szoveg)
{
    return karcsere(szoveg).toUtf8();
}

QString karcsere(const QString& szoveg)
{
    const QString t = oneLine(szoveg).trimmed();
    QString out;
    out.reserve(t.size());
    for (const QChar c : t) {
        switch (c.unicode()) {
        case u'&':
            out += u"&amp;"_s;
            break;
        case u'<':
            out += u"&lt;"_s;
            break;
        case u'>':
            out += u"&gt;"_s;
            break;
        case u'"':
            out += u"&quot;"_s;
            break;
        case u'\'':
            out += u"&apos;"_s;
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString szokozcs(const QString& szoveg)
{
    QString t = szoveg.trimmed();
    t.replace(u' ', u'_');
    return t;
}

} // namespace filing

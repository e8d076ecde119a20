#include "filing/obrtext.h"

using namespace Qt::StringLiterals;

namespace filing {

QByteArray utf8kod(const QString& szoveg)
{
    return karcsere(szoveg).toUtf8();
}

QString karcsere(const QString& szoveg)
{
    const QString t = szoveg.trimmed();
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

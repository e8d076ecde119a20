#include "platform/http/httpget.h"

#include "platform/module/module.h"

#include <QDebug>
#include <QStringList>

namespace http {

namespace {

/// A decimal number 0-255 as an address part is written: digits only, no leading zero.
bool isAddressByte(const QString& part)
{
    if (part.isEmpty() || part.size() > 3 || (part.size() > 1 && part.front() == u'0'))
        return false;
    for (const QChar c : part)
        if (c < u'0' || c > u'9')
            return false;
    return part.toInt() <= 255;
}

} // namespace

bool isLoopbackHost(const QUrl& url)
{
    // QUrl keeps an address host in its normal form: IPv4 as four decimal numbers (also
    // when it was written as "127.1" or in hexadecimal), IPv6 in lower case and shortened.
    QString host = url.host();
    if (host == QLatin1String("::1"))
        return true;
    if (host.startsWith(QLatin1String("::ffff:")))
        host.remove(0, 7);
    const QStringList parts = host.split(QLatin1Char('.'));
    if (parts.size() != 4 || parts.front() != QLatin1String("127"))
        return false;
    for (const QString& p : parts)
        if (!isAddressByte(p))
            return false;
    return true;
}

bool isAllowed(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && isLoopbackHost(url);
}

QUrl joinUrl(const QString& server, const QString& path)
{
    QString base = server.trimmed();
    if (base.isEmpty())
        return {};
    if (!base.contains(QLatin1String("://")))
        base.prepend(QLatin1String("https://"));
    QUrl url(base, QUrl::StrictMode);
    if (!url.isValid() || url.hasQuery() || url.hasFragment())
        return {};
    QString prefix = url.path();
    while (prefix.endsWith(QLatin1Char('/')))
        prefix.chop(1);
    url.setPath(prefix + (path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path));
    return isAllowed(url) ? url : QUrl();
}

QString get(const QUrl& url, std::chrono::milliseconds timeout, qint64 maxBytes)
{
    if (!isAllowed(url))
        return {};
    // The network libraries are loaded with the module, on the first request of the run.
    using Fetch = void (*)(const QUrl*, qint64, qint64, QString*);
    QString why;
    const auto fetch = module::entry<Fetch>("http", "bsz_http_get", &why);
    if (!fetch) {
        qWarning().noquote() << why;
        return {};
    }
    QString body;
    fetch(&url, qint64(timeout.count()), maxBytes, &body);
    return body;
}

} // namespace http

#include "platform/http/httpget.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>

// The network part of http::get, in a module of its own so that the network libraries are
// loaded only when the program first fetches something.

namespace {

QString fetch(const QUrl& url, std::chrono::milliseconds timeout, qint64 maxBytes)
{
    if (!http::isAllowed(url))
        return {};
    QNetworkAccessManager manager;
    // The machine's own server is reached directly, never through a proxy.
    if (http::isLoopbackHost(url))
        manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(url);
    request.setTransferTimeout(int(timeout.count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(3);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);

    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    bool tooLarge = false;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&deadline, &QTimer::timeout, reply.get(), &QNetworkReply::abort);
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(),
                     [&](qint64 received, qint64 total) {
                         if (received > maxBytes || total > maxBytes) {
                             tooLarge = true;
                             reply->abort();
                         }
                     });
    // A redirect is followed only to an address the program may fetch.
    QObject::connect(reply.get(), &QNetworkReply::redirected, reply.get(), [&](const QUrl& to) {
        if (!http::isAllowed(to))
            reply->abort();
        else
            emit reply->redirectAllowed();
    });
    deadline.start(timeout);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (tooLarge || reply->error() != QNetworkReply::NoError || !http::isAllowed(reply->url()))
        return {};
    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
        return {};
    const QByteArray body = reply->readAll();
    if (body.size() > maxBytes)
        return {};
    return QString::fromUtf8(body);
}

} // namespace

/// The module's entry point: `*body` becomes what http::get returns for the request.
extern "C" Q_DECL_EXPORT void bsz_http_get(const QUrl* url, qint64 timeoutMs, qint64 maxBytes,
                                           QString* body)
{
    *body = fetch(*url, std::chrono::milliseconds(timeoutMs), maxBytes);
}

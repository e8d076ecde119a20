#pragma once

#include <QString>
#include <QUrl>
#include <chrono>

namespace http {

/// How long a request may take before it counts as failed: short, since start-up waits for it.
inline constexpr std::chrono::milliseconds kDefaultTimeout{3000};
/// The largest body accepted; the files fetched are one line long.
inline constexpr qint64 kDefaultMaxBytes = 4096;

/// May the program fetch or open `url`: HTTPS to any host, plain HTTP only to the loopback
/// address (a server the machine runs itself, as tests do). A URL with a user name or
/// password in it is refused, so no secret travels in a link.
bool isAllowed(const QUrl& url);

/// Is the host of `url` an address of the loopback network (127.0.0.0/8, ::1, or the
/// former written as an IPv6 address).
bool isLoopbackHost(const QUrl& url);

/// The address `server` (a setting: "https://host[:port][/prefix]", or a bare host, which
/// means HTTPS) with `path` appended. An invalid QUrl when the server is blank, malformed
/// or not allowed (see isAllowed), so that no request is made.
QUrl joinUrl(const QString& server, const QString& path);

/// One GET of `url`, returning the body as UTF-8 text. Any failure gives an empty text: a
/// URL that is not allowed (no connection is tried), no answer within `timeout` (connecting
/// included), a status other than 200, a body larger than `maxBytes`, a redirect to a less
/// safe or not allowed address. Waits in a local event loop that takes no user input.
QString get(const QUrl& url, std::chrono::milliseconds timeout = kDefaultTimeout,
            qint64 maxBytes = kDefaultMaxBytes);

} // namespace http

#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>
#include <vector>

/// A real HTTP server on 127.0.0.1 that the test runs itself, in its own thread's event
/// loop (the client's wait runs that loop). It answers every GET with one fixed response, or
/// stalls: accepts the connection and never answers.
class LocalHttpServer
{
public:
    enum class Mode
    {
        Answer,
        Stall,
    };

    explicit LocalHttpServer(QByteArray body = {}, int status = 200, Mode mode = Mode::Answer)
        : m_body(std::move(body)), m_status(status), m_mode(mode)
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] { accept(); });
    }

    bool isListening() const { return m_server.isListening(); }
    quint16 port() const { return m_server.serverPort(); }
    /// The address to put in the server setting.
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }
    int connections() const { return m_connections; }
    /// The request line of the last request ("GET /path HTTP/1.1").
    QByteArray lastRequestLine() const { return m_lastRequestLine; }

    void setBody(QByteArray body) { m_body = std::move(body); }

    /// A port on 127.0.0.1 where nothing listens (a connection is refused).
    static quint16 closedPort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const quint16 port = probe.serverPort();
        probe.close();
        return port;
    }

private:
    void accept()
    {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            ++m_connections;
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                buffer->append(socket->readAll());
                const qsizetype end = buffer->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                m_lastRequestLine = buffer->left(buffer->indexOf("\r\n"));
                if (m_mode == Mode::Stall)
                    return;
                QByteArray reply = "HTTP/1.1 " + QByteArray::number(m_status) +
                                   (m_status == 200 ? " OK" : " Error") +
                                   "\r\nContent-Type: text/plain\r\nContent-Length: " +
                                   QByteArray::number(m_body.size()) +
                                   "\r\nConnection: close\r\n\r\n" + m_body;
                socket->write(reply);
                socket->disconnectFromHost();
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    QTcpServer m_server;
    QByteArray m_body;
    int m_status;
    Mode m_mode;
    int m_connections = 0;
    QByteArray m_lastRequestLine;
};

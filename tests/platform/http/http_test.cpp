#include "localserver.h"
#include "platform/http/desktop.h"
#include "platform/http/httpget.h"
#include "platform/module/module.h"
#include "tempfolder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QTest>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

TEST(HttpUrls, OnlyHttpsOrTheLoopbackAddressIsAllowed)
{
    struct Case
    {
        const char* server;
        const char* expected; // "" for no address
    };
    const Case cases[] = {
        {"", ""},
        {"   ", ""},
        {"https://example.hu", "https://example.hu/static/x.txt"},
        {"https://example.hu/", "https://example.hu/static/x.txt"},
        {"https://example.hu/sub//", "https://example.hu/sub/static/x.txt"},
        {"example.hu", "https://example.hu/static/x.txt"},
        {"https://example.hu:8443", "https://example.hu:8443/static/x.txt"},
        {"http://example.hu", ""},              // plain HTTP over the network
        {"ftp://example.hu", ""},               // another protocol
        {"https://user:secret@example.hu", ""}, // credentials in the link
        {"https://example.hu/?a=1", ""},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/static/x.txt"},
        {"http://[::1]:8080", "http://[::1]:8080/static/x.txt"},
        {"http://localhost:8080", ""}, // a name, not the address
        {"https://", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.server);
        const QUrl url = http::joinUrl(QString::fromUtf8(c.server), u"/static/x.txt"_s);
        EXPECT_EQ(url.toString(), QString::fromUtf8(c.expected));
    }
}

// The loopback rule is decided without the network library: it must agree with the
// network library's own reading of the address, however the address is written.
TEST(HttpUrls, TheLoopbackRuleAgreesWithTheNetworkLibrary)
{
    const char* hosts[] = {
        "127.0.0.1",
        "127.255.3.4",
        "127.1",
        "0x7f.0.0.1",
        "2130706433",
        "0177.0.0.1",
        "128.0.0.1",
        "126.0.0.1",
        "10.0.0.1",
        "127.0.0.256",
        "[::1]",
        "[0:0:0:0:0:0:0:1]",
        "[::ffff:127.0.0.1]",
        "[::ffff:7f00:1]",
        "[::ffff:10.0.0.1]",
        "[::2]",
        "[::]",
        "localhost",
        "127.0.0.1.example.hu",
        "0.0.0.0",
    };
    for (const char* host : hosts) {
        SCOPED_TRACE(host);
        const QUrl url(u"http://%1:8080/x"_s.arg(QLatin1String(host)));
        const QHostAddress address(url.host());
        const bool loopback = !address.isNull() && address.isLoopback();
        EXPECT_EQ(http::isLoopbackHost(url), loopback) << qPrintable(url.host());
        EXPECT_EQ(http::isAllowed(url), loopback && url.isValid());
    }
}

// The request is made by a module loaded on first use; one that is missing, or lacks its
// entry point, is said in words for the user and nothing is called.
TEST(Modules, AMissingModuleOrEntryPointIsReportedNotCalled)
{
    QString why;
    EXPECT_NE(module::resolve("http", "bsz_http_get", &why), nullptr) << qPrintable(why);
    EXPECT_TRUE(QFileInfo::exists(module::modulePath("http")));

    why.clear();
    EXPECT_EQ(module::resolve("nincsilyen", "bsz_x", &why), nullptr);
    EXPECT_EQ(why, u"A(z) libbsz_nincsilyen.so programrész hiányzik vagy sérült."_s);

    why.clear();
    EXPECT_EQ(module::resolve("http", "bsz_nincs_ilyen", &why), nullptr);
    EXPECT_EQ(why, u"A(z) libbsz_http.so programrész hiányzik vagy sérült."_s);
    // The module stays usable after a failed look-up.
    EXPECT_NE(module::resolve("http", "bsz_http_get"), nullptr);
}

TEST(HttpGet, ReturnsTheBodyOfOneGet)
{
    LocalHttpServer server("EBSZ     840 23DAV.09 (2024.09.01.)\r\n");
    ASSERT_TRUE(server.isListening());
    const QString body = http::get(http::joinUrl(server.address(), u"/static/win2verz/a.txt"_s));
    EXPECT_EQ(body, u"EBSZ     840 23DAV.09 (2024.09.01.)\r\n"_s);
    EXPECT_EQ(server.connections(), 1);
    EXPECT_EQ(server.lastRequestLine(), "GET /static/win2verz/a.txt HTTP/1.1");
}

TEST(HttpGet, AnythingButASmallOkBodyIsEmpty)
{
    {
        LocalHttpServer notFound("missing", 404);
        EXPECT_EQ(http::get(QUrl(notFound.address() + u"/x"_s)), QString());
        EXPECT_EQ(notFound.connections(), 1);
    }
    {
        LocalHttpServer large(QByteArray(5000, 'E'));
        EXPECT_EQ(http::get(QUrl(large.address() + u"/x"_s)), QString());
        EXPECT_EQ(http::get(QUrl(large.address() + u"/x"_s), 2s, 10000).size(), 5000);
    }
    {
        // Not allowed: no connection is even tried.
        LocalHttpServer server("EBSZ");
        QUrl url(server.address() + u"/x"_s);
        url.setUserName(u"u"_s);
        EXPECT_EQ(http::get(url), QString());
        EXPECT_EQ(http::get(QUrl()), QString());
        EXPECT_EQ(server.connections(), 0);
    }
}

TEST(HttpGet, AServerThatDoesNotAnswerFailsWithinTheTimeout)
{
    LocalHttpServer stall({}, 200, LocalHttpServer::Mode::Stall);
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(http::get(QUrl(stall.address() + u"/x"_s), 300ms), QString());
    EXPECT_LT(t.elapsed(), 2000);
    EXPECT_EQ(stall.connections(), 1);

    t.restart();
    const QUrl refused(u"http://127.0.0.1:%1/x"_s.arg(LocalHttpServer::closedPort()));
    EXPECT_EQ(http::get(refused, 300ms), QString());
    EXPECT_LT(t.elapsed(), 2000);
}

TEST(Desktop, LinksAndProgramsGoThroughReplaceableFunctions)
{
    QList<QUrl> opened;
    const auto previous = desktop::setLinkOpener([&](const QUrl& u) {
        opened << u;
        return true;
    });
    EXPECT_TRUE(desktop::openLink(QUrl(u"https://example.hu/a.pdf"_s)));
    EXPECT_FALSE(desktop::openLink(QUrl())); // nothing to open
    // A file written by the program opens through the same opener; a missing one does not.
    TempFolder folder;
    const QString written = folder.file(u"jegyzokonyv.rtf"_s);
    {
        QFile f(written);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(desktop::openFile(written));
    EXPECT_FALSE(desktop::openFile(folder.file(u"nincs.rtf"_s)));
    desktop::setLinkOpener(previous);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].toString(), u"https://example.hu/a.pdf"_s);
    EXPECT_EQ(opened[1], QUrl::fromLocalFile(written));
}

// The real starter runs the program with its argument list and working folder, without a
// shell: an argument full of shell characters arrives as one argument.
TEST(Desktop, StartsAProgramDetachedInItsWorkingFolder)
{
    TempFolder folder;
    const QString script = folder.file(u"prog.sh"_s);
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nprintf '%s|%s' \"$1\" \"$(pwd)\" > out.txt\n");
    }
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString odd = u"a; touch hacked $(id)"_s;
    ASSERT_TRUE(desktop::startProgram(script, {odd}, folder.path()));
    const QString out = folder.file(u"out.txt"_s);
    for (int i = 0; i < 200 && QFileInfo(out).size() == 0; ++i)
        QTest::qWait(20);
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString dir = QFileInfo(folder.path()).canonicalFilePath();
    EXPECT_EQ(QString::fromUtf8(f.readAll()), odd + u'|' + dir);
    EXPECT_FALSE(QFileInfo::exists(folder.file(u"hacked"_s)));
    EXPECT_FALSE(desktop::startProgram(folder.file(u"missing"_s), {}, folder.path()));
}

} // namespace

/*
 * Breaks connections at different moments and checks what the client concludes: before the server
 * is reached, after it took the request, in the middle of an answer, or while it stays silent. The
 * difference matters most for writes, since one that may have arrived must neither be sent twice
 * nor be reported as not done. Faults are set on the office, time-outs run on the fake clock, and
 * the request count reveals a hidden repeat. Further tests cover giving up on a request, redirects
 * and certificates.
 */
#include "core/network/error_mapper.h"
#include "core/network/http_transport.h"
#include "core/network/network_fixture.h"

#include <QNetworkReply>
#include <QProcess>
#include <QScopeGuard>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace vantrel::test {
namespace {

constexpr char noReply[] = "لم يصل رد من الخادم — قد تكون العملية سُجِّلت بالفعل. راجع قائمة الطلبات قبل إعادة المحاولة.";

using Transport = NetworkFixture;

/// Qt is most willing to send again on a connection that it has used before.
class KeptAliveTransport : public NetworkFixture {
protected:
    KeptAliveTransport() : NetworkFixture({.keepAlive = true}) {}
};

QByteArray selfSignedPem()
{
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "-", "-subj", "/CN=localhost",
                              "-addext", "subjectAltName=IP:127.0.0.1"});
    openssl.waitForFinished();
    return openssl.readAllStandardOutput();
}

TEST_F(Transport, AClosedPortIsNeverReached)
{
    office.stop();
    const auto failure = failureOf<NetworkException>(sell());
    EXPECT_TRUE(ErrorMapper::neverReachedServer(failure));
    EXPECT_EQ(ErrorMapper::friendlyWrite(failure), "لا يوجد اتصال بالإنترنت. تحقّق من الشبكة وحاول مجدداً.");
    // A write without a body and a read must get the same verdict as the sale.
    EXPECT_TRUE(ErrorMapper::neverReachedServer(failureOf<NetworkException>(api.post("/empty"))));
    EXPECT_TRUE(ErrorMapper::neverReachedServer(failureOf<NetworkException>(api.get(branches))));

    office.start();
    await(sell());
    // One request in total: none of the three failed calls was queued and sent once the office
    // came back.
    EXPECT_EQ(office.count(), 1);
}

TEST_F(KeptAliveTransport, AWriteThatIsTakenAndDroppedWasSentOnce)
{
    // Functions rather than tasks, so that each round starts a fresh request. A write with a body,
    // one without and a PUT are tried separately.
    const std::function<Task<Json>()> writes[] = {
        [&] { return sell(); },
        [&] { return api.post("/without-body"); },
        [&] { return api.put("/a", {{"status", "done"}}); },
    };
    // In the second round a read comes first and leaves an open connection for the write to reuse.
    for (const bool reusesConnection : {false, true}) {
        for (const auto& write : writes) {
            if (reusesConnection)
                await(api.get(branches));
            // Forgets that read, so the count below is of the write alone; a second sending would
            // make it 2.
            office.clearRequests();
            office.failOnce("*", Fault::commitThenDrop());
            EXPECT_EQ(ErrorMapper::friendlyWrite(failureOf<NetworkException>(write())), noReply);
            EXPECT_EQ(office.count(), 1);
        }
    }
}

TEST_F(Transport, AServerThatDiesHoldingAWriteMayHaveBookedIt)
{
    office.failAlways("*", Fault::commitThenHang());
    auto sale = sell();
    auto withoutBody = api.post("/a");
    // Both writes must have arrived before the office stops, or they could fail as never sent and
    // get another sentence.
    waitForHeld(2);
    office.stop();
    EXPECT_EQ(ErrorMapper::friendlyWrite(failureOf<NetworkException>(std::move(sale))), noReply);
    EXPECT_EQ(ErrorMapper::friendlyWrite(failureOf<NetworkException>(std::move(withoutBody))), noReply);
}

TEST_F(Transport, AnAnswerCutShortIsNoAnswer)
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* const socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [socket] {
            socket->readAll();
            // The header promises 100 bytes, but two follow before the connection closes. A status
            // of 200 is no proof of a complete answer.
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{}");
            socket->disconnectFromHost();
        });
    });
    pointAt("http://127.0.0.1:" + QString::number(server.serverPort()));
    EXPECT_EQ(ErrorMapper::friendlyWrite(failureOf<NetworkException>(api.post("/a"))), noReply);
}

TEST_F(Transport, StuckRequestsTimeOutAndHoldNobodyBack)
{
    constexpr int stuckReads = 14;
    // The fault covers the 14 reads and the sale, 15 requests in all, so the next one is answered
    // normally.
    office.failOnce("*", Fault::hang(), stuckReads + 1);
    std::vector<Task<Json>> reads;
    for (int index = 0; index < stuckReads; ++index)
        reads.push_back(api.get(branches));
    auto sale = sell();
    waitForHeld(stuckReads + 1);
    // Qt opens at most six connections to one host per access manager by default, so with 15
    // requests stuck this read would wait behind them if all shared one queue.
    await(api.get(branches));

    // Reads get 20s. The sale began at the same time and must outlive them.
    clock.advance(20s - 1ms);
    EXPECT_FALSE(reads.front().isReady());
    clock.advance(1ms);
    for (auto& read : reads)
        failureOf<TimeoutException>(std::move(read));
    EXPECT_TRUE(health.isSlow());
    await(api.get(branches));

    // Together with the 20s already gone this makes 60s, the limit for a write; 1ms earlier it is
    // still pending.
    clock.advance(40s - 1ms);
    EXPECT_FALSE(sale.isReady());
    clock.advance(1ms);
    EXPECT_EQ(ErrorMapper::friendlyWrite(failureOf<TimeoutException>(std::move(sale))), noReply);
}

/// Qt takes one error per reply: giving up on a request just as its error answer is reported, as a time-out or the
/// end of its caller may, must not report a second one, nor tell the caller anything.
TEST_F(Transport, ARequestGivenUpAsItsErrorAnswerArrivesEndsOnce)
{
    // Static, because Qt takes the message handler as a plain function pointer, which a lambda
    // with captures cannot become.
    static int repeatedErrors = 0;
    static QtMessageHandler previous = nullptr;
    repeatedErrors = 0;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.contains("must only be called once"))
            ++repeatedErrors;
        else if (previous)
            previous(type, context, text);
    });
    // Puts the old handler back even when a failed assertion leaves the test early.
    const auto restore = qScopeGuard([] { qInstallMessageHandler(previous); });

    for (const int status : {401, 403, 404, 500}) {
        repeatedErrors = 0;
        office.failOnce("*", Fault::error(status));
        HttpTransport transport;
        bool told = false;
        transport.start(1, {.url = QUrl{office.baseUrl() + branches}},
                        {.connected = [] {}, .finished = [&](const HttpTransport::Outcome&) { told = true; }});
        // The reply is a child of the transport, so it can be found there right after the start,
        // before the event loop has delivered an answer.
        QNetworkReply* const reply = transport.findChild<QNetworkReply*>();
        ASSERT_NE(reply, nullptr);
        bool reported = false;
        // Gives up from inside the reply's own error signal, the very moment at which Qt is
        // already reporting an error.
        QObject::connect(reply, &QNetworkReply::errorOccurred, [&] {
            reported = true;
            transport.abandon(1);
        });
        ASSERT_EVENTUALLY(reported);
        // Leaves time for a late second error or a call to `finished` before both are ruled out.
        settle();
        EXPECT_FALSE(told) << status;
        EXPECT_EQ(repeatedErrors, 0) << status;
    }
}

TEST_F(Transport, OnlyReadsAreRedirectedAndTheTokenStaysInItsOrigin)
{
    // A second office listens on another port, which makes it a different origin.
    BackOffice elsewhere;
    elsewhere.failAlways("*", Fault::answer(200, {{"from", "elsewhere"}}));
    office.failAlways("/near", Fault::raw(302, {}, {{"Location", branches}}));
    office.failAlways("/far", Fault::raw(307, {}, {{"Location", elsewhere.baseUrl() + "/file"}}));
    office.failAlways("/loop", Fault::raw(302, {}, {{"Location", "/loop"}}));

    await(api.get("/near"));
    EXPECT_EQ(office.lastRequest(branches).header("Authorization"), api.authToken);
    EXPECT_EQ(await(api.get("/far"))["from"], "elsewhere");
    EXPECT_TRUE(elsewhere.lastRequest().header("Authorization").isNull());

    // A 307 asks for the same method and body to be sent again, which for a write could book it
    // twice. The caller gets the 307 as a failure instead, and the other office still counts only
    // the read before it.
    EXPECT_EQ(failureOf<ApiException>(api.post("/far", {.body = {{"a", 1}}})).statusCode(), 307);
    EXPECT_EQ(elsewhere.count(), 1);
    EXPECT_EQ(failureOf<ApiException>(api.get("/loop")).statusCode(), 302);
}

TEST_F(Transport, RefusesAnUntrustedCertificate)
{
    const QByteArray pem = selfSignedPem();
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate{pem});
    tls.setPrivateKey(QSslKey{pem, QSsl::Rsa});
    // Concerns only what this server asks of its clients. The client's own check of the server
    // stays as it is, and that check is under test.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    ASSERT_FALSE(tls.privateKey().isNull());
    QSslServer server;
    server.setSslConfiguration(tls);
    server.listen(QHostAddress::LocalHost);

    pointAt("https://127.0.0.1:" + QString::number(server.serverPort()));
    const auto failure = failureOf<NetworkException>(sell());
    // This kind does not count as a transport failure, so the user is not told that the sale may
    // have been booked.
    EXPECT_EQ(failure.kind(), NetworkException::Kind::Unusable);
    EXPECT_THAT(failure.what(), testing::HasSubstr("handshake"));
}

} // namespace
} // namespace vantrel::test

/*
 * Drives the back office over real loopback sockets, to check what a client sees on the wire:
 * tokens, caching, injected faults, held requests, stopping and the feed. Caller sends one raw
 * request and reads until the connection ends, and the Server fixture wraps it with a cashier's
 * token that tests may replace. Faults are set up before the request that is to meet them. Tests
 * that hold a request wait for heldCount() first, since the request arrives only while events are
 * being processed.
 */
#include "back_office/back_office.h"
#include "support/async.h"

#include <QTcpSocket>
#include <QUrl>
#include <QWebSocket>

#include <gtest/gtest.h>

namespace vantrel::back_office {
namespace {

constexpr char makeOrder[] = "POST /dashboard/cashier/make-order";

/// One request on a bare socket, which never resends and never tidies what it sends.
class Caller {
public:
    // The line is method and target without the HTTP version, and each extra header has to bring
    // its own line end. A null body is sent as length 0. The request is captured by value because
    // it is written once the connection stands, after the constructor has returned.
    Caller(BackOffice& office, const QByteArray& line, const QString& token = {}, const Json& body = {},
           const QByteArray& extraHeaders = {})
    {
        const QByteArray bytes = body.is_null() ? "" : QByteArray::fromStdString(body.dump());
        const QByteArray request = line + " HTTP/1.1\r\nHost: office\r\nAuthorization: " + token.toUtf8() + "\r\n" +
                                   extraHeaders + "Content-Length: " + QByteArray::number(bytes.size()) + "\r\n\r\n" +
                                   bytes;
        QObject::connect(&socket_, &QTcpSocket::connected, [this, request] { socket_.write(request); });
        socket_.connectToHost(QHostAddress::LocalHost, office.port());
    }

    /// Status 0 when the connection ended without an answer.
    Reply reply()
    {
        // The end of the connection marks the end of the answer, so this relies on the office
        // closing it after each reply. Content-Length is not looked at.
        test::waitUntil([&] { return socket_.state() == QAbstractSocket::UnconnectedState; });
        const QByteArray bytes = socket_.isOpen() ? socket_.readAll() : "";
        const qsizetype split = bytes.indexOf("\r\n\r\n");
        // "HTTP/1.1 " is 9 characters long, so the next three are the status: "HTTP/1.1 201
        // Created" gives 201. Without bytes, toInt() gives the 0 promised above.
        Reply reply{bytes.mid(9, 3).toInt(), bytes.mid(split + 4)};
        // The status line goes through here too and becomes an entry with an empty value. A value
        // that itself contains ": " is kept whole.
        for (const QString& line : QString::fromUtf8(bytes.left(split)).split("\r\n"))
            reply.headers.append({line.section(": ", 0, 0), line.section(": ", 1)});
        return reply;
    }

    QAbstractSocket::SocketError error() const { return socket_.error(); }

private:
    QTcpSocket socket_;
};

class Server : public testing::Test {
protected:
    Reply get(const QByteArray& target, const QByteArray& headers = {})
    {
        return Caller(office, "GET " + target, token, {}, headers).reply();
    }

    Reply sell(const QByteArray& key)
    {
        return Caller(office, makeOrder, token, sample::cashSale(), "Idempotency-Key: " + key + "\r\n").reply();
    }

    void connectFeed(QWebSocket& client)
    {
        // The token goes out as the first message once the handshake is done, so a held handshake
        // also holds back the authorization.
        QObject::connect(&client, &QWebSocket::connected, [this, &client] {
            client.sendTextMessage(R"({"type": "authorize", "token": ")" + token + "\"}");
        });
        client.open(QUrl(office.socketUrl() + BackOffice::feedPath));
    }

    BackOffice office;
    // Declared after the office, because its initial value is asked from it.
    QString token = office.tokenFor(sample::cashier);
};

TEST_F(Server, RecordsTheTargetAsSent)
{
    EXPECT_EQ(get("/dashboard/clients/find?phone=%2B966501234567").json()["client"]["points"], 200);
    // The escapes have to arrive untouched: %2F must not split the path, and %7e must become
    // neither "~" nor "%7E". The 404 only says that there is no such order.
    EXPECT_EQ(get("/dashboard/cashier/orders/a%2Fb%7e?x=1").status, 404);

    EXPECT_EQ(office.lastRequest("GET /dashboard/cashier/orders/*").target, "/dashboard/cashier/orders/a%2Fb%7e?x=1");
    EXPECT_EQ(office.requests().front().header("authorization"), token);
}

TEST_F(Server, ExchangesAnExpiredTokenButNotARefusedOne)
{
    office.expireTokens();
    EXPECT_EQ(get("/dashboard/menu").status, 401);
    // The expired token still works on this one route, which gives a new one for it. After
    // refuseTokens() even this route says 401.
    token = QString::fromStdString(get("/dashboard/users/auth").json()["accessToken"]);
    EXPECT_EQ(get("/dashboard/menu").status, 200);

    office.refuseTokens();
    EXPECT_EQ(get("/dashboard/users/auth").status, 401);
}

TEST_F(Server, EveryRoleHasASampleUser)
{
    const std::pair<const char*, const char*> users[] = {
        {sample::owner, "owner"}, {sample::superAdmin, "superadmin"}, {sample::branchesAdmin, "branches-admin"},
        {sample::admin, "admin"}, {sample::cashier, "cashier"},       {sample::waiter, "waiter"},
        {sample::chef, "chef"},   {sample::driver, "driver"},
    };
    for (const auto& [email, role] : users) {
        const Json reply =
            Caller(office, "POST /dashboard/users/login", "", {{"email", email}, {"password", sample::password}})
                .reply()
                .json();
        EXPECT_EQ(reply["userData"]["role"], role) << email;
    }
}

TEST_F(Server, ANewcomerConfirmsTheOneTimeCode)
{
    // Reads the token at the time of each call, so the steps below can swap it: login gives an
    // activation token, and activating with that gives the access token.
    const auto post = [&](const QByteArray& path, const Json& body) {
        return Caller(office, "POST /dashboard/users/" + path, token, body).reply().json();
    };
    EXPECT_EQ(post("login", {{"email", sample::newcomer}, {"password", "wrong"}})["success"], false);
    token = QString::fromStdString(
        post("login", {{"email", sample::newcomer}, {"password", sample::password}})["activateToken"]);
    // A wrong code does not use up the activation token; the next call succeeds with the same one.
    EXPECT_EQ(post("activate", {{"otp", "0000"}})["success"], false);
    token = QString::fromStdString(post("activate", {{"otp", sample::oneTimeCode}})["accessToken"]);
    EXPECT_EQ(get("/dashboard/users/auth").json()["userData"]["email"], sample::newcomer);
}

TEST_F(Server, AnswersNotModifiedUntilTheMenuChanges)
{
    // The reply's headers are put into a Request for the sake of its header() lookup.
    const Request answer{.headers = get("/dashboard/menu").headers};
    const QByteArray condition = "If-None-Match: " + answer.header("ETag").toUtf8() + "\r\n";
    EXPECT_EQ(get("/dashboard/menu", condition).status, 304);

    // The condition still carries the old tag, so a full answer with the new price shows that the
    // tag follows the content.
    office.state().product(sample::hummus)["price"] = 15;
    EXPECT_EQ(get("/dashboard/menu", condition).json()["menu"][0]["products"][0]["price"], 15);
}

TEST_F(Server, FaultsRunInOrderAndAKeyBooksOnce)
{
    // Each request uses up one fault, in the order given. The first two book nothing. The third
    // books the sale and then drops the connection, so the client sees status 0 both times and
    // cannot tell the cases apart.
    for (const Fault& fault : {Fault::close(), Fault::error(503), Fault::commitThenDrop()})
        office.failOnce(makeOrder, fault);

    EXPECT_EQ(sell("a").status, 0);
    EXPECT_EQ(sell("a").status, 503);
    EXPECT_TRUE(office.state().orders.empty());
    EXPECT_EQ(sell("a").status, 0);
    ASSERT_EQ(office.state().orders.size(), 1U);
    // The fourth request meets no fault. Its key is known by now, so it gets the booked order back
    // instead of a second one.
    EXPECT_EQ(sell("a").json()["order"], office.state().orders[0]);
    // Whatever else the request now holds: the key's order is booked.
    const Reply other = Caller(office, makeOrder, token, sample::tableRound(), "Idempotency-Key: a\r\n").reply();
    EXPECT_EQ(other.json()["order"], office.state().orders[0]);
    EXPECT_EQ(sell("b").status, 201);
    EXPECT_EQ(office.state().orders.size(), 2U);
}

TEST_F(Server, AHeldRequestTakesEffectWhenReleased)
{
    office.failOnce(makeOrder, Fault::hang());
    Caller caller(office, makeOrder, token, sample::cashSale());
    // Without this wait the next check would pass simply because the request had not arrived yet.
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    EXPECT_TRUE(office.state().orders.empty());

    office.release();
    EXPECT_EQ(caller.reply().status, 201);
}

TEST_F(Server, RefusesConnectionsWhileStoppedAndKeepsItsState)
{
    sell("a");
    office.stop();
    Caller refused(office, "GET /dashboard/menu");
    // Called only to wait until the connection attempt has ended; the error is read after that.
    refused.reply();
    EXPECT_EQ(refused.error(), QAbstractSocket::ConnectionRefusedError);

    office.start();
    EXPECT_EQ(get("/dashboard/cashier/orders").json()["pagination"]["totalItems"], 1);
}

TEST_F(Server, TheFeedCarriesOnlineOrdersAndItsHandshakeCanHang)
{
    QStringList frames;
    QWebSocket client;
    QObject::connect(&client, &QWebSocket::textMessageReceived, [&](const QString& frame) { frames.append(frame); });
    office.failOnce(BackOffice::feedPath, Fault::hang());
    connectFeed(client);
    // The handshake itself is held, so the client is not connected until release().
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    office.release();
    ASSERT_EVENTUALLY(office.authorizedFeedClientCount() == 1);

    const Json order = Caller(office, "POST /control/online-order").reply().json()["order"];
    // The order comes in the second frame; one other frame precedes it.
    ASSERT_EVENTUALLY(frames.size() == 2);
    EXPECT_EQ(Json::parse(frames[1].toStdString())["order"], order);

    office.stop();
    ASSERT_EVENTUALLY(client.state() == QAbstractSocket::UnconnectedState);
    EXPECT_EQ(office.feedClientCount(), 0);
}

TEST_F(Server, AnotherProcessCanHaveARouteGiveAnAnswerOfItsChoosing)
{
    const Json answer{{"success", true}, {"groupPaymentSessionId", "session-7"}};
    const Json fault{{"route", "POST /dashboard/cashier/grouped-orders/*/pay"},
                     {"kind", "answer"},
                     {"status", 202},
                     {"body", answer}};
    // The control route takes the fault without a token. The * in the fault's route stands for any
    // group, so the made-up "nobill" gets the chosen answer.
    EXPECT_EQ(Caller(office, "POST /control/fault", {}, fault).reply().status, 200);

    const Reply paid =
        Caller(office, "POST /dashboard/cashier/grouped-orders/nobill/pay", office.tokenFor(sample::cashier)).reply();
    EXPECT_EQ(paid.status, 202);
    EXPECT_EQ(paid.json(), answer);
}

TEST(ServerEnd, CutsItsFeedClientsAndHeldRequests)
{
    // An optional instead of the fixture, so that the office can be destroyed in the middle of the
    // test while its clients live on.
    std::optional<BackOffice> office(std::in_place);
    office->failOnce("/dashboard/menu", Fault::hang());
    Caller caller(*office, "GET /dashboard/menu");
    QWebSocket client;
    client.open(QUrl(office->socketUrl() + BackOffice::feedPath));
    ASSERT_EVENTUALLY(office->heldCount() == 1 && office->feedClientCount() == 1);

    office.reset();
    // The caller used the office only while it was being constructed, so it can still be asked for
    // its reply here.
    EXPECT_EQ(caller.reply().status, 0);
    ASSERT_EVENTUALLY(client.state() == QAbstractSocket::UnconnectedState);
}

TEST_F(Server, EveryDishHasAPicture)
{
    for (const Json& product : office.state().products) {
        // Only the path of the image's address is used, since call() goes to the office directly.
        const QString path = QUrl(QString::fromStdString(product.at("image"))).path();
        EXPECT_TRUE(office.call("owner", "GET", path).body.startsWith("\x89PNG")) << product.at("_id");
    }
}

} // namespace
} // namespace vantrel::back_office

#include "back_office/back_office.h"

#include "back_office/routes/routes.h"
#include "back_office/rules/orders.h"
#include "back_office/sample/day.h"
#include "back_office/sample/restaurant.h"
#include "back_office/sample/weeks.h"
#include "back_office/server/feed.h"
#include "back_office/server/listener.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

namespace vantrel::back_office {
namespace {

struct PlannedFault {
    QString route;
    Fault fault;
};

/// A request on its way to an answer.
struct Exchange {
    Request request;
    // The client may hang up while its request is delayed or held; the pointer then turns null and
    // `finish` notices.
    QPointer<QTcpSocket> socket;
    Fault fault;
    // Empty until the request has been handled, which is how `commit` knows not to handle it
    // twice.
    std::optional<Reply> answer = {};
};

// The path alone is not enough: a plain request to it has no Upgrade header and goes to the router
// like any other.
bool isHandshake(const Request& request)
{
    return request.path == BackOffice::feedPath && !request.header("Upgrade").isEmpty();
}

} // namespace

// The order of the members matters. `options` comes before `listener`, whose constructor reads the
// port from it, and `guard` comes last, so that it is destroyed first and takes the pending timers
// with it before the state and the feed go.
struct BackOffice::Parts {
    explicit Parts(Options given)
        : options(std::move(given)),
          listener(options.port, [this](const Request& request, QTcpSocket* socket) { receive(request, socket); }),
          feed([this](const std::string& token) { return confirms(token); },
               [this](const Json& message) { return driverOf(message); })
    {}

    QDateTime now() const { return options.now ? options.now() : QDateTime::currentDateTime(); }

    // Gives nothing while confirmations are switched off, a default admission for an unknown or
    // expired token, and the user's id otherwise. A token is already expired in the second named
    // by `expiresAt`.
    std::optional<Feed::Admission> confirms(const std::string& token) const
    {
        if (!state.feedConfirms)
            return std::nullopt;
        const auto found = state.tokens.find(token);
        if (found == state.tokens.end() || found->second.expiresAt <= now().toSecsSinceEpoch())
            return Feed::Admission{};
        return Feed::Admission{.accepted = true, .userId = found->second.userId};
    }

    /// A message about an order is for its driver only; others are for everyone.
    std::optional<std::string> driverOf(const Json& message)
    {
        // The order in the message itself comes first. An order update without one is looked up by
        // its id, and an id that is not found gives an empty driver, not the missing value that
        // marks a message for everyone.
        if (const Json& order = field(message, "order"); order.is_object())
            return textAt(order, "assignedDriver");
        if (textAt(message, "messageType") != "order-update")
            return std::nullopt;
        try {
            return textAt(state.order(textAt(message, "_id")), "assignedDriver");
        } catch (const std::out_of_range&) {
            return std::string{};
        }
    }

    // Answers from the router without touching the log or the faults. Handlers announce their
    // changes through the feed with `reaches` as a filter, which `pushFeed` does not apply.
    Reply handle(const Request& request)
    {
        const auto announce = [this](const Json& message) {
            feed.push(message, [this, &message](const std::string& token) { return reaches(token, message); });
        };
        return router.handle({state, request, now().toSecsSinceEpoch(), announce});
    }

    /// A chef hears only of the orders of the chef's branch.
    bool reaches(const std::string& token, const Json& message)
    {
        // Holds a message back only when a chef's branch and the order's branch are both known and
        // differ. An unknown token, another role, a chef without a branch or an order that is not
        // found lets it through.
        const auto found = state.tokens.find(token);
        if (found == state.tokens.end())
            return true;
        const User& user = state.user(found->second.userId);
        if (user.role != "chef" || user.branchId.empty())
            return true;
        const Json& order = field(message, "order");
        if (order.is_object())
            return branchIdOf(order) == user.branchId;
        try {
            return branchIdOf(state.order(textAt(message, "_id"))) == user.branchId;
        } catch (const std::out_of_range&) {
            return true;
        }
    }

    // One-shot faults go first, oldest first, and are used up. After them the standing ones are
    // searched from the newest, so a later `failAlways` for a route overrides an earlier one
    // without removing it.
    Fault takeFault(const Request& request)
    {
        const auto matches = [&](const PlannedFault& planned) { return request.matches(planned.route); };
        if (const auto next = std::ranges::find_if(oneShotFaults, matches); next != oneShotFaults.end()) {
            const Fault fault = next->fault;
            oneShotFaults.erase(next);
            return fault;
        }
        const auto standing = std::find_if(standingFaults.rbegin(), standingFaults.rend(), matches);
        return standing != standingFaults.rend() ? standing->fault : Fault::pass();
    }

    void receive(const Request& request, QTcpSocket* socket)
    {
        // Control requests are neither logged nor failed, so a fault planned for every route
        // cannot lock a test out, and the counts show the program's requests only.
        if (request.path.startsWith("/control/")) {
            finish({request, socket, Fault::pass()});
            return;
        }
        requests.push_back(request);
        Exchange exchange{request, socket, takeFault(request)};
        switch (exchange.fault.timing) {
        case Fault::Timing::Now: finish(std::move(exchange)); break;
        case Fault::Timing::Delayed:
            // The exchange is copied into the timer, as this call returns long before it fires.
            // The request takes effect only then, so the state stays unchanged during the wait.
            QTimer::singleShot(exchange.fault.wait, &guard, [this, exchange] { finish(exchange); });
            break;
        // A held answer has already changed the state and only its reply is kept back; a held
        // request changes nothing until it is released. Both wait in the same list.
        case Fault::Timing::HeldAnswer: commit(exchange); [[fallthrough]];
        case Fault::Timing::HeldRequest: held.push_back(std::move(exchange)); break;
        }
    }

    // Runs the handler at most once, and not at all for a fault that does not commit or for a
    // handshake, which the feed answers. A held answer comes through here twice, first when held
    // and again in `finish`.
    void commit(Exchange& exchange)
    {
        if (exchange.fault.commits && !exchange.answer && !isHandshake(exchange.request))
            exchange.answer = handle(exchange.request);
    }

    void finish(Exchange exchange)
    {
        // Comes before the socket is checked, so a request takes effect even if its client has
        // gone by now.
        commit(exchange);
        QTcpSocket* socket = exchange.socket;
        if (!socket || socket->state() != QAbstractSocket::ConnectedState)
            return;
        // The fault's reply wins over the real one: with a fault that also commits, the client
        // reads a failure although the state has changed.
        const std::optional<Reply>& reply = exchange.fault.reply ? exchange.fault.reply : exchange.answer;
        if (exchange.fault.drops)
            socket->disconnectFromHost();
        else if (reply)
            Listener::write(*socket, *reply, options.keepAlive && !isHandshake(exchange.request));
        else
            feed.accept(socket);
    }

    Options options;
    State state;
    Router router;
    std::vector<Request> requests;
    std::vector<PlannedFault> oneShotFaults;
    std::vector<PlannedFault> standingFaults;
    std::vector<Exchange> held;
    Listener listener;
    Feed feed;
    QObject guard;
};

BackOffice::BackOffice() : BackOffice(Options{}) {}

BackOffice::BackOffice(Options options) : parts_(std::make_unique<Parts>(std::move(options)))
{
    // Filled in only after `Parts` is built, because the sample data takes the base address and
    // that needs the listener's port.
    parts_->state = sample::restaurant(baseUrl().toStdString(), parts_->options.menuSize);
    for (const auto addRoutes : {addSessionRoutes, addBranchRoutes, addMenuRoutes, addCustomerRoutes, addSaleRoutes,
                                 addHistoryRoutes, addTableRoutes, addDrawerRoutes, addKitchenRoutes, addDriverRoutes,
                                 addOnlineOrderRoutes, addPictureRoutes, addReportRoutes})
        addRoutes(parts_->router);
    addControlRoutes(parts_->router, *this, parts_->guard);
}

BackOffice::~BackOffice() = default;

void BackOffice::stop()
{
    // The held exchanges and the feed's clients are closed before the listener stops. The state,
    // the log and the planned faults remain, so `start` goes on with the same data.
    dropHeld();
    dropFeedClients();
    parts_->listener.stop();
}

void BackOffice::start()
{
    parts_->listener.start();
}

void BackOffice::restart()
{
    stop();
    start();
}

bool BackOffice::isRunning() const
{
    return parts_->listener.isListening();
}

quint16 BackOffice::port() const
{
    return parts_->listener.port();
}

QString BackOffice::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

QString BackOffice::socketUrl() const
{
    return QStringLiteral("ws://127.0.0.1:%1").arg(port());
}

QByteArray BackOffice::envFile() const
{
    // The same HTTP address fills both places marked %1, the API and the origin; the feed has the
    // ws address on the same port.
    return QStringLiteral("API_PROD_BASE_URL=%1\nWS_PROD_URL=%2\nAPP_ORIGIN_URL=%1\n")
        .arg(baseUrl(), socketUrl())
        .toUtf8();
}

State& BackOffice::state()
{
    return parts_->state;
}

void BackOffice::drawPictures()
{
    drawDishPictures(parts_->state);
}

void BackOffice::setNow(std::function<QDateTime()> now)
{
    // An empty function brings back the system's clock, as `Parts::now` falls back to it.
    parts_->options.now = std::move(now);
}

QDateTime BackOffice::now() const
{
    return parts_->now();
}

QString BackOffice::tokenFor(const std::string& emailOrRole)
{
    // A role is tried first and gives the first user who has it; anything else is looked up as a
    // user. Each call issues a token.
    const auto byRole = std::ranges::find(state().users, emailOrRole, &User::role);
    const User& user = byRole != state().users.end() ? *byRole : state().user(emailOrRole);
    return QString::fromStdString(state().issueToken(user.id, now().toSecsSinceEpoch()));
}

void BackOffice::expireTokens()
{
    // The tokens stay known but are past their time, unlike after `refuseTokens`, which forgets
    // them.
    for (auto& [text, token] : state().tokens)
        token.expiresAt = 0;
}

void BackOffice::refuseTokens()
{
    state().tokens.clear();
}

std::vector<Request> BackOffice::requests(const QString& route) const
{
    std::vector<Request> matching;
    std::ranges::copy_if(parts_->requests, std::back_inserter(matching),
                         [&](const Request& request) { return request.matches(route); });
    return matching;
}

int BackOffice::count(const QString& route) const
{
    return static_cast<int>(
        std::ranges::count_if(parts_->requests, [&](const Request& request) { return request.matches(route); }));
}

Request BackOffice::lastRequest(const QString& route) const
{
    // The last match in order of arrival. Asking for a route that was never requested throws,
    // naming the route.
    const std::vector<Request> matching = requests(route);
    if (matching.empty())
        throw std::out_of_range("The back office received no " + route.toStdString());
    return matching.back();
}

void BackOffice::clearRequests()
{
    parts_->requests.clear();
}

void BackOffice::failOnce(const QString& route, Fault fault, int times)
{
    // One entry for each failure: with `times` at 3, the first three matching requests meet the
    // fault and the fourth does not. Zero or less plans nothing.
    for (int i = 0; i < times; ++i)
        parts_->oneShotFaults.push_back({route, fault});
}

void BackOffice::failAlways(const QString& route, Fault fault)
{
    // Goes to the end of the list, which `takeFault` searches first.
    parts_->standingFaults.push_back({route, std::move(fault)});
}

void BackOffice::clearFaults()
{
    parts_->oneShotFaults.clear();
    parts_->standingFaults.clear();
}

int BackOffice::heldCount() const
{
    return static_cast<int>(parts_->held.size());
}

void BackOffice::release()
{
    // The list is emptied before the first exchange is finished, so whatever happens meanwhile
    // cannot disturb the loop. They are finished in the order in which they were held.
    for (Exchange& exchange : std::exchange(parts_->held, {}))
        parts_->finish(std::move(exchange));
}

void BackOffice::releaseAt(int index)
{
    // Counts from 0 in the order of holding, and `at` throws for an index out of range before
    // anything is removed. The later ones move up: after `releaseAt(0)`, the former second is at
    // 0.
    Exchange exchange = std::move(parts_->held.at(static_cast<std::size_t>(index)));
    parts_->held.erase(parts_->held.begin() + index);
    parts_->finish(std::move(exchange));
}

void BackOffice::dropHeld()
{
    // Replacing the fault turns the release into a closed connection, even for an exchange whose
    // answer was ready.
    for (Exchange& exchange : parts_->held)
        exchange.fault = Fault::close();
    release();
}

int BackOffice::feedClientCount() const
{
    return static_cast<int>(parts_->feed.clients().size());
}

int BackOffice::authorizedFeedClientCount() const
{
    return static_cast<int>(parts_->feed.authorizedClients().size());
}

std::vector<Json> BackOffice::feedMessages() const
{
    return parts_->feed.received();
}

void BackOffice::pushFeed(const Json& message)
{
    parts_->feed.push(message);
}

void BackOffice::pushFeedText(const QString& frame)
{
    // Loops over a copy, since a client may leave the feed's own list while messages are being
    // sent. The frame goes out as it stands, so it need not be valid JSON.
    for (QWebSocket* client : QList(parts_->feed.authorizedClients()))
        client->sendTextMessage(frame);
}

void BackOffice::pushFeedBinary(const QByteArray& frame)
{
    for (QWebSocket* client : QList(parts_->feed.authorizedClients()))
        client->sendBinaryMessage(frame);
}

void BackOffice::dropFeedClients()
{
    parts_->feed.dropClients();
}

Reply BackOffice::call(const std::string& emailOrRole, const QString& method, const QString& target, const Json& body)
{
    // The token lives for this call only and is erased below, so it does not stay among the
    // state's sessions. The request skips the socket, the log and the faults, but what its handler
    // announces still reaches the feed.
    const QString token = tokenFor(emailOrRole);
    const QByteArray bytes = body.is_null() ? QByteArray() : QByteArray::fromStdString(body.dump());
    const Reply reply = parts_->handle(Request::from(method, target, {{"Authorization", token}}, bytes));
    state().tokens.erase(token.toStdString());
    return reply;
}

Reply BackOffice::replay(const Request& request)
{
    return parts_->handle(request);
}

std::string BackOffice::openDrawer(const std::string& emailOrRole, double initialBalance)
{
    // Goes through the same route as the till does, so the drawer is opened under the back
    // office's own rules for that user.
    const Reply reply = call(emailOrRole, "POST", "/dashboard/cashier/cash-drawer",
                             {{"initialBalance", initialBalance}, {"branchId", sample::mainBranch}});
    return reply.json().at("cashDrawer").at("_id");
}

Json BackOffice::placeOnlineOrder(const OnlineOrder& order)
{
    Json placed;
    try {
        placed = addOnlineOrder(state(), order, now().toSecsSinceEpoch());
    } catch (const Refusal& refusal) {
        // A refusal would be a reply to a client; here it means that the test asked for an
        // impossible order, so it is thrown with its English text.
        throw std::invalid_argument(refusal.english);
    }
    if (order.announce)
        pushFeed({{"order", placed}});
    return placed;
}

void BackOffice::assignDriver(const std::string& orderId, const std::string& driverEmailOrId)
{
    // A reference into the state, so the assignment is stored at once. It is made before the push
    // because `driverOf` reads the driver from the message.
    Json& order = state().order(orderId);
    order["assignedDriver"] = state().user(driverEmailOrId).id;
    pushFeed({{"order", order}});
}

void BackOffice::addDriverDay()
{
    sample::addDriverDay(*this);
}

void BackOffice::addSampleWeeks()
{
    // A copy of the clock, so a `setNow` during the filling would not change the one handed over.
    const auto clock = parts_->options.now;
    sample::addWeeks(*this, clock);
}

void BackOffice::addSampleTables()
{
    const auto clock = parts_->options.now;
    sample::seatTables(*this, clock);
}

void BackOffice::addSampleDay()
{
    const auto clock = parts_->options.now;
    sample::addDay(*this, clock);
}

void BackOffice::addKitchenDay()
{
    const auto clock = parts_->options.now;
    sample::addKitchenDay(*this, clock);
}

} // namespace vantrel::back_office

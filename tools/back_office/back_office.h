#pragma once

#include "back_office/fault.h"
#include "back_office/request.h"
#include "back_office/sample.h"
#include "back_office/state.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace vantrel::back_office {

/// An order as a customer places it on the online menu.
struct OnlineOrder {
    std::string branchId = sample::mainBranch;
    /// "cash" and "network" are paid on receipt; "creditcard" and "applepay" are paid already.
    std::string paymentMethod = "cash";
    std::string deliveryType = "delivery"; ///< Or "receiving", or "dine-in".
    std::string status = "new";
    std::string progress = {};       ///< Empty leaves it null.
    std::string assignedDriver = {}; ///< A user's id or e-mail.
    Json items = {};                 ///< As in a make-order body; null picks a few dishes.
    std::string customer = {};       ///< A known customer's phone; empty takes each in turn.
    std::string notes = {};
    int minutesAgo = 0;
    bool announce = true; ///< Pushes it on the feed.
};

/// A stand-in back office on a loopback port: real HTTP and WebSocket, on the event loop of the thread that
/// makes it. It listens from construction, and holds the sample restaurant with no orders and no drawers.
///
///     BackOffice office;
///     client.authToken = office.tokenFor(sample::cashier);
///     office.failOnce("POST /dashboard/cashier/make-order", Fault::commitThenDrop());
///     ...
///     EXPECT_EQ(office.count("POST /dashboard/cashier/make-order"), 1);
///     EXPECT_EQ(office.state().orders.size(), 1);
///
/// A `route` is written as `Request::matches` describes.
class BackOffice {
public:
    struct Options {
        quint16 port = 0; ///< 0 takes a free one.
        int menuSize = 0; ///< 0 is the sample menu; else exactly that many products, the sample ones first.
        /// Off, every answer closes its connection, so that the very next request after `stop` is refused.
        bool keepAlive = false;
        std::function<QDateTime()> now = {}; ///< The system clock when empty.
    };

    /// The feed's path. Its handshake is recorded, and can be failed, like any request.
    static constexpr char feedPath[] = "/socket/dashboard/orders";

    BackOffice();
    /// Throws `std::runtime_error` when the port is taken.
    explicit BackOffice(Options options);
    ~BackOffice();

    /// Cuts every connection and refuses new ones. The state and the port are kept.
    void stop();
    /// Listens again after `stop`.
    void start();
    void restart();
    bool isRunning() const;

    quint16 port() const;
    QString baseUrl() const;   ///< "http://127.0.0.1:<port>"
    QString socketUrl() const; ///< "ws://127.0.0.1:<port>"
    /// The text of a `.env` file that points the program here.
    QByteArray envFile() const;

    State& state();
    /// Draws the menu's pictures now. A real back office serves stored files; this one draws each when it is first
    /// asked for, on the thread it runs on, which a measure of the program's own work must not count.
    void drawPictures();
    void setNow(std::function<QDateTime()> now);
    QDateTime now() const;

    // Tokens

    /// A valid token of the user with this e-mail, or of the first user with this role.
    QString tokenFor(const std::string& emailOrRole = sample::cashier);
    /// Tokens issued so far get 401 everywhere but on "/dashboard/users/auth", which exchanges them for new ones.
    void expireTokens();
    /// Tokens issued so far get 401 everywhere.
    void refuseTokens();

    // What arrived

    /// Every request, oldest first, the faulted ones too. Control requests are left out.
    std::vector<Request> requests(const QString& route = "*") const;
    int count(const QString& route = "*") const;
    /// Throws `std::out_of_range` when there was none.
    Request lastRequest(const QString& route = "*") const;
    void clearRequests();

    // Faults

    /// For the next `times` matching requests. One-shot faults queue up in order, and go before standing ones.
    void failOnce(const QString& route, Fault fault, int times = 1);
    /// Until `clearFaults`. The latest standing fault that matches holds.
    void failAlways(const QString& route, Fault fault);
    /// Requests that already hang stay held.
    void clearFaults();

    int heldCount() const;
    /// Lets every held request go on, oldest first. It takes effect even when its sender has given up.
    void release();
    /// Lets one held request go on; 0 is the oldest.
    void releaseAt(int index);
    /// Closes the held requests' connections without handling them further.
    void dropHeld();

    // The live feed

    /// Open connections, authorised or not.
    int feedClientCount() const;
    int authorizedFeedClientCount() const;
    /// What clients sent, oldest first.
    std::vector<Json> feedMessages() const;
    /// To every authorised client.
    void pushFeed(const Json& message);
    void pushFeedText(const QString& frame);
    void pushFeedBinary(const QByteArray& frame);
    void dropFeedClients();

    // Setting the scene

    /// Handles a request as that user without a socket; it is neither recorded nor faulted.
    Reply call(const std::string& emailOrRole, const QString& method, const QString& target, const Json& body = {});
    /// Handles a request that arrived once more, with the headers it came with; it is neither recorded nor faulted.
    Reply replay(const Request& request);
    /// Opens a drawer in the main branch and returns its id.
    std::string openDrawer(const std::string& emailOrRole = sample::cashier, double initialBalance = 500);
    /// Returns the order as stored.
    Json placeOnlineOrder(const OnlineOrder& order = {});
    /// Gives a placed order to a driver, and tells that driver's feed.
    void assignDriver(const std::string& orderId, const std::string& driverEmailOrId);
    /// Fills in a working day: yesterday's closed drawer with its sales, and online orders in every state.
    void addSampleDay();
    /// Adds the kitchen's day to it: today's till orders in every lane and age, and those handed over.
    void addKitchenDay();
    /// Gives `sample::driver` a board of delivery orders and a history of delivered ones.
    void addDriverDay();
    /// Seats tables of the main branch, one of each kind that a table card shows.
    void addSampleTables();
    /// Fills in what the reports read: dish costs, raw materials, three weeks of till sales in both branches and
    /// two paid online orders of today that nobody has marked.
    void addSampleWeeks();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace vantrel::back_office

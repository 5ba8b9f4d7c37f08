/*
 * Runs the order history against a simulated back office: typed text becomes a query, the
 * repository fetches, exports, cancels and returns orders, and the bloc's state holds the outcome.
 * The tests compare the requests the office received, the resulting state and the refund events.
 * Faults that fail or hold back an answer produce the error and race cases, and they have to be
 * set before the call they affect. The last tests cover the lookup of staff names.
 */
#include "core/database/database_helper.h"
#include "core/events/app_event_bus.h"
#include "core/network/api_exception.h"
#include "features/order_history/presentation/orders_bloc.h"
#include "features/orders/domain/order_staff_names.h"
#include "support/orders_fixture.h"

#include <QFileInfo>

namespace vantrel::order_history {
namespace {

using namespace orders;

using namespace test;

const QString listOrders = "GET /dashboard/cashier/orders";
const QString updateOrder = "PUT /dashboard/cashier/orders/*/update";

TEST(OrdersSearch, TellsNumbersFromPhonesFromNames)
{
    // Up to four digits are an order number, without leading zeros except for a lone 0; five or
    // more, or a leading +, mean a phone. Arabic and Persian digits count too. The prefixes +966
    // and 00966 are cut off, with a 0 after them, but 966123456 stays whole. Two letters, or two
    // digits after a +, give no search.
    const std::pair<QString, QString> cases[]{
        {"٠١٢٣", "orderId=123"},
        {"#۱۲", "orderId=12"},
        {"0", "orderId=0"},
        {"1234", "orderId=1234"},
        {"12345", "customerPhone=12345"},
        {"+123", "customerPhone=123"},
        {"+966 50 123 4567", "customerPhone=501234567"},
        {"00966(050)123-4567", "customerPhone=501234567"},
        {"966123456", "customerPhone=966123456"},
        {" Sara  Ali ", "customerName=Sara Ali"},
        {"+12", ""},
        {"ab", ""},
    };
    for (const auto& [typed, sent] : cases) {
        const auto search = order_history::OrdersSearch::parse(typed);
        EXPECT_EQ(search ? search->key + '=' + search->value : QString{}, sent);
    }
}

class History : public OrdersFixture {
protected:
    static order_history::OrdersRepository& repository() { return sl.get<order_history::OrdersRepository>(); }
    static const order_history::OrdersState& state() { return sl.get<order_history::OrdersBloc>().state(); }

    static void awaitLoaded()
    {
        // The flag is the repository's, while many tests go on to read the bloc's state(), so
        // settle() lets the last change get there first.
        waitUntil([] { return !repository().history().isLoading; });
        settle();
    }

    static QStringList shownIds()
    {
        QStringList ids;
        for (const OrderModel& order : state().orders)
            ids.append(order.id);
        return ids;
    }

    QString sell()
    {
        // A second between sales gives each its own time, so newest first is a definite order.
        clock.advance(1s);
        return book(sample::cashSale());
    }

    // Cuts off everything through locale=ar&, so the expected strings start after it. What remains
    // is still percent-encoded.
    QString lastQuery() { return office.lastRequest(listOrders).target.section("locale=ar&", 1); }

    Subscription countRefunds()
    {
        return sl.get<AppEventBus>().on<OrderRefunded>().listen([this](OrderRefunded) { ++refunds; });
    }

    int refunds = 0;
};

TEST_F(History, PagesThroughTheBranchsOrders)
{
    const QString oldest = sell();
    for (int count = 0; count < 10; ++count)
        sell();

    await(repository().fetchOrders(2));
    EXPECT_EQ(lastQuery(), "page=2&length=10&branch=branch-olaya");
    EXPECT_EQ(shownIds(), QStringList{oldest});
    EXPECT_EQ(std::tuple(state().page, state().totalPages, state().totalItems), std::tuple(2, 2, 11));

    for (const int size : {20, 20, 0}) {
        repository().setPageSize(size);
        awaitLoaded();
    }
    // The second 20 and the 0 send nothing, which leaves the first fetch and one for the new size.
    // That one starts again at page 1, or the eleven orders would not show.
    EXPECT_EQ(office.count(listOrders), 2);
    EXPECT_EQ(state().orders.size(), 11);
}

TEST_F(History, FiltersBecomeTheQuery)
{
    const order_history::OrdersHistoryFilters none;
    // Chosen branches go out as branches[], but as a single branch when marked as the default, and
    // a default without a branch sends none. With neither, the selected branch applies.
    const std::pair<order_history::OrdersHistoryFilters, QString> cases[]{
        {none.withDateRange(QDate{2026, 3, 1}, QDate{2026, 3, 9})
             .withPayment(order_history::HistoryPaymentFilter::cashCard),
         "&startTime=01/03/2026&endTime=09/03/2026&paymentType=cash-card&branch=branch-olaya"},
        {none.withBranches({"a", "b"}), "&branches[]=a&branches[]=b"},
        {none.withBranchDefault(true).withBranches({"a"}), "&branch=a"},
        {none.withBranchDefault(true), ""},
    };
    for (const auto& [filters, query] : cases) {
        sl.get<order_history::OrdersBloc>().add(OrdersHistoryFiltersChanged{filters});
        // Right after add() isLoading may still be false, and awaitLoaded() alone could then
        // return before the fetch has begun.
        settle();
        awaitLoaded();
        EXPECT_EQ(QUrl::fromPercentEncoding(lastQuery().toUtf8()), "page=1&length=10" + query);
    }

    await(branches().selectAllBranches());
    repository().setHistoryFilters(none, false);
    repository().setStatusFilter("refunded");
    awaitLoaded();
    EXPECT_EQ(lastQuery(), "page=1&length=10&status=refunded");
}

TEST_F(History, ASearchReachesTheServerAsTyped)
{
    repository().setSearch(order_history::OrdersSearch::parse("٠١٢٣"));
    awaitLoaded();
    EXPECT_TRUE(lastQuery().endsWith("&orderId=123"));

    // Unescaped, the & would end the name early and set a status of its own, and # would cut off
    // the rest of the query.
    const QString name = "سارة &status=x #1 %41+";
    repository().setSearch(order_history::OrdersSearch::parse(name));
    awaitLoaded();
    await(repository().exportOrders());
    const auto requests = office.requests(listOrders);
    ASSERT_EQ(requests.size(), 3);
    // These two are the name search and the export, which has to carry the same search.
    for (const auto& request : {requests[1], requests[2]}) {
        EXPECT_EQ(request.param("customerName"), name);
        EXPECT_TRUE(request.param("status").isNull());
    }
}

TEST_F(History, OfflineTheCachedOrdersShowButNotForASearch)
{
    const QString first = sell();
    const QString second = sell();
    await(repository().fetchOrders());
    await(sl.get<DatabaseHelper>().insert("orders_cache",
                                          {{"id", "menu_1"}, {"order_data", "{}"}, {"branch_id", sample::mainBranch}}));

    setOnline(false);
    restart();
    restoreSession();
    await(branches().restoreFromCache());
    await(repository().fetchOrders());
    EXPECT_EQ(shownIds(), (QStringList{second, first}));
    EXPECT_TRUE(state().error.has_value());
    EXPECT_FALSE(state().isLoading);

    // The status filter applies to the cached orders too, and neither sale is refunded. Clearing
    // it lets both match again, so the empty list after that is due to the search.
    repository().setStatusFilter("refunded");
    awaitLoaded();
    EXPECT_EQ(shownIds(), QStringList{});

    repository().setStatusFilter(std::nullopt);
    repository().setSearch(order_history::OrdersSearch::parse("101"));
    awaitLoaded();
    EXPECT_EQ(shownIds(), QStringList{});
}

TEST_F(History, AnAnswerOfAnotherShapeIsAFailedFetch)
{
    const QString id = sell();
    await(repository().fetchOrders());

    // Status 200 is not enough: an answer without the expected shape sets the error and leaves the
    // earlier orders and total in place.
    office.failOnce(listOrders, Fault::answer(200, {{"orders", Json::array()}}));
    await(repository().fetchOrders());

    EXPECT_TRUE(state().error.has_value());
    EXPECT_EQ(shownIds(), QStringList{id});
    EXPECT_EQ(state().totalItems, 1);
}

TEST_F(History, TheAnswerToAnOlderRequestIsDropped)
{
    sell();
    office.failOnce(listOrders, Fault::hang(), 2);
    auto older = repository().fetchOrders();
    // Waiting for one held request before sending the next fixes their order, so releaseAt(0)
    // answers the older one.
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    repository().setHistoryFilters({.payment = order_history::HistoryPaymentFilter::card});
    ASSERT_EVENTUALLY(office.heldCount() == 2);

    office.releaseAt(0);
    await(std::move(older));
    // The late answer neither fills the list nor ends the loading, which now belongs to the newer
    // request.
    EXPECT_TRUE(state().isLoading);
    EXPECT_TRUE(repository().history().orders.isEmpty());

    office.release();
    awaitLoaded();
    EXPECT_EQ(state().paymentFilter(), "card");
}

TEST_F(History, ABranchChangeRefetchesOnlyForAnOpenScreen)
{
    await(branches().selectBranch(sample::secondBranch));
    EXPECT_FALSE(repository().history().isLoading);

    EXPECT_EQ(repository().attachListView(), 0);
    await(branches().selectBranch(sample::mainBranch));
    awaitLoaded();
    // The change made before a view was attached sent nothing; the one request belongs to the
    // change after it.
    EXPECT_EQ(office.count(listOrders), 1);
}

TEST_F(History, ReturningAPaidOrderAnnouncesARefundAndCancellingAnUnpaidOneDoesNot)
{
    const auto watch = countRefunds();
    const QString paid = sell();
    await(repository().fetchOrders());
    // Booked after the fetch, so the list does not hold it. As the lookup below fails too, the
    // result has just the id, the new status and the type.
    const QString unlisted = book(sample::tableRound());

    EXPECT_EQ(await(repository().cancelOrder(paid, true)).value().status, "returned");
    EXPECT_EQ(state().orders.first().status, "returned");

    office.failOnce("GET /dashboard/cashier/orders/*", Fault::error(500));
    EXPECT_EQ(await(repository().cancelOrder(unlisted, false)),
              (OrderModel{.id = unlisted, .status = "cancelled", .type = "receiving"}));
    EXPECT_EQ(refunds, 1);
}

TEST_F(History, AReturnMarksItsOwnOrderWhenTheListChangedMeanwhile)
{
    const QString returned = sell();
    await(repository().fetchOrders());
    office.failOnce(updateOrder, Fault::hang());
    auto returning = repository().cancelOrder(returned, true);
    ASSERT_EVENTUALLY(office.heldCount() == 1);

    // The new sale pushes the returned order from first to last place, so marking by position
    // would hit the wrong one.
    sell();
    await(repository().fetchOrders());
    office.release();
    await(std::move(returning));

    EXPECT_EQ(state().orders.first().status, "accepted");
    EXPECT_EQ(state().orders.last().status, "returned");
}

TEST_F(History, ARefusalWithStatus200ChangesNothing)
{
    const auto watch = countRefunds();
    book(sample::tableRound());
    await(repository().fetchOrders());
    const OrderModel bill = state().orders.first();
    // Set after the fetch, because the pattern matches the list request as well. Each call reports
    // the refusal in its own way: cancelling gives nullopt, returning a bill throws and moving it
    // gives false.
    office.failAlways("*", quietRefusal());

    EXPECT_EQ(await(repository().cancelOrder(bill.id, false)), std::nullopt);
    EXPECT_EQ(await(repository().cancelOrder(bill.id, true)), std::nullopt);
    EXPECT_THROW(await(repository().returnTableBill(bill)), ApiException);
    EXPECT_FALSE(await(repository().updateBillProgress(bill, "ready")));

    EXPECT_EQ(repository().history().orders.first(), bill);
    EXPECT_EQ(refunds, 0);
}

TEST_F(History, ATablesBillMovesAndIsReturnedAsAWhole)
{
    const auto watch = countRefunds();
    for (int round = 0; round < 3; ++round)
        book(sample::tableRound());
    await(repository().fetchOrders());
    const OrderModel bill = state().orders.first();

    // A bill of three rounds takes one update per round. The first failure stops the rest, hence 1
    // request, and the second attempt sends all three, hence 4.
    office.failOnce(updateOrder, Fault::error(500));
    EXPECT_FALSE(await(repository().updateBillProgress(bill, "ready")));
    EXPECT_EQ(office.count(updateOrder), 1);
    EXPECT_EQ(state().orders.first().progress, bill.progress);

    EXPECT_TRUE(await(repository().updateBillProgress(bill, "ready")));
    EXPECT_EQ(office.count(updateOrder), 4);
    EXPECT_EQ(state().orders.first().progress, "ready");

    office.call(sample::owner, "POST", "/dashboard/cashier/grouped-orders/" + *bill.groupId + "/pay",
                {{"paymentData", {{"type", "cash"}, {"cashPaid", 500}}}});
    // bill was read before its progress changed, yet the listed order ends up both paid and ready,
    // so the payment has to be merged into that order and not replace it.
    repository().markOrderPaid(bill.copyWith({.cashPaid = 500, .paymentType = "cash"}));
    // A blank groupId counts as none, and the call throws before a request is sent.
    for (const std::optional<QString>& noBill : {std::optional<QString>{}, std::optional<QString>{" "}}) {
        OrderModel single = bill;
        single.groupId = noBill;
        EXPECT_THROW(await(repository().returnTableBill(single)), Error);
    }
    EXPECT_EQ(office.count("PUT /dashboard/cashier/grouped-orders/*/return"), 0);
    EXPECT_EQ(await(repository().returnTableBill(bill)).status, "returned");
    EXPECT_EQ(state().orders.first(),
              bill.copyWith(
                  {.cashPaid = 500, .paid = true, .paymentType = "cash", .progress = "ready", .status = "returned"}));
    EXPECT_EQ(refunds, 1);
}

TEST_F(History, AnExportIsSavedUnderItsDaysAndTime)
{
    const QString folder = folders().documents + "/reports/";
    // Without dates the name has the current day and time; with them it has both days and the
    // time. The export query carries no page or length.
    EXPECT_EQ(await(repository().exportOrders()).path, folder + "orders_20260310_120000.xlsx");
    EXPECT_EQ(lastQuery(), "branch=branch-olaya&export=xlsx");

    repository().setHistoryFilters({.from = QDate{2026, 2, 1}, .to = QDate{2026, 2, 28}}, false);
    await(repository().exportOrders());
    EXPECT_GT(QFileInfo{folder + "orders_20260201_20260228_120000.xlsx"}.size(), 0);

    // An empty body with status 200 is reported in the result and not thrown.
    office.failOnce(listOrders, Fault::raw(200, {}));
    EXPECT_EQ(await(repository().exportOrders()), OrdersExportResult{.error = "الملف المُستلم فارغ"});
}

TEST_F(History, AColleaguesNameComesFromTheBackOffice)
{
    const auto& cashier = office.state().user(sample::cashier);

    EXPECT_EQ(await(sl.get<OrderStaffNames>().nameOf(QString::fromStdString(cashier.id), "me", "Omar")),
              QString::fromStdString(cashier.name));
}

TEST(OrderStaffNames, LoadsTheStaffOncePerUserAndAgainAfterAFailure)
{
    QList<StaffMember> staff;
    int loads = 0;
    OrderStaffNames names;
    names.setStaffLoader([&] {
        ++loads;
        const Completer<QList<StaffMember>> load;
        // The list is copied when the load starts and delivered later, so calls can overlap and a
        // change to staff reaches only the next load.
        post([load, staff] { load.complete(staff); });
        return asTask(load.future());
    });

    EXPECT_EQ(await(names.nameOf("me", "me", "Omar")), "Omar");
    // An empty list is not kept as the answer, so the next lookup loads again.
    EXPECT_EQ(await(names.nameOf("u1", "me", "Omar")), std::nullopt);
    EXPECT_EQ(loads, 1);

    staff = {{"u1", "Sara"}, {"u2", " "}};
    // This call and the next share one load, which brings the count to 2, and a blank name counts
    // as no name.
    auto blank = names.nameOf("u2", "me", "Omar");
    EXPECT_EQ(await(names.nameOf("u1", "me", "Omar")), "Sara");
    EXPECT_EQ(await(std::move(blank)), std::nullopt);
    EXPECT_EQ(loads, 2);

    // A different current user causes a new load, although u1 was already known.
    await(names.nameOf("u1", "someone else", "Huda"));
    EXPECT_EQ(loads, 3);
}

} // namespace
} // namespace vantrel::order_history

/*
 * Checks the chef's routes of the back office: the board of accepted orders, the stage updates and
 * the history. Orders come in as till sales or online orders, and asChef() then reads or moves
 * them through the office's call() without a socket. An update names the order by id in the path
 * and its kind by "type" in the body, and both have to fit.
 */
#include "back_office/back_office.h"

#include <gtest/gtest.h>

namespace vantrel::back_office {
namespace {

class KitchenRoutes : public testing::Test {
protected:
    Reply asChef(const QString& method, const QString& path, const Json& body = {})
    {
        return office.call(sample::chef, method, "/dashboard/orders/chef" + path, body);
    }

    // Keeps the order of the answer, so comparing the lists checks the sequence as well as the
    // members.
    static QStringList idsOf(const Json& answer)
    {
        QStringList ids;
        for (const Json& order : answer.at("orders"))
            ids.append(QString::fromStdString(order.at("_id").get<std::string>()));
        return ids;
    }

    BackOffice office;
};

TEST_F(KitchenRoutes, ListsTheBranchsAcceptedOrdersUntilTheyAreHandedOver)
{
    const Json sale =
        office.call(sample::cashier, "POST", "/dashboard/cashier/make-order", sample::cashSale()).json().at("order");
    Json elsewhere = sample::cashSale();
    elsewhere["branch"] = sample::secondBranch;
    office.call(sample::owner, "POST", "/dashboard/cashier/make-order", elsewhere);
    office.placeOnlineOrder({.minutesAgo = 2});
    const Json accepted = office.placeOnlineOrder({.status = "accepted"});

    const Json board = asChef("GET", "").json();
    // Four orders exist by now. The one of the second branch and the online one that was not
    // placed as accepted must be missing.
    ASSERT_EQ(board.at("orders").size(), 2);
    EXPECT_EQ(board["orders"][0]["_id"], sale["_id"]);
    EXPECT_EQ(board["orders"][0]["orderType"], "cashier-order");
    EXPECT_EQ(board["orders"][1]["_id"], accepted["_id"]);
    EXPECT_EQ(board["orders"][1]["orderType"], "order");

    const QString saleId = QString::fromStdString(sale.at("_id"));
    // "received" takes the sale off the board and into the history, while "finished" below leaves
    // the online order on the board.
    EXPECT_EQ(asChef("PUT", "/" + saleId + "/update", {{"type", "cashier-order"}, {"progress", "received"}}).status,
              200);
    const QString onlineId = QString::fromStdString(accepted.at("_id"));
    EXPECT_EQ(asChef("PUT", "/" + onlineId + "/update", {{"type", "order"}, {"progress", "finished"}}).status, 200);
    EXPECT_EQ(office.state().order(accepted.at("_id")).at("progress"), "finished");
    EXPECT_EQ(idsOf(asChef("GET", "").json()), QStringList{onlineId});
    EXPECT_EQ(idsOf(asChef("GET", "/history?page=1&length=20").json()), QStringList{saleId});
}

TEST_F(KitchenRoutes, RefusesAnUnknownStageAndAnEndedOrder)
{
    const Json sale =
        office.call(sample::cashier, "POST", "/dashboard/cashier/make-order", sample::cashSale()).json().at("order");
    const QString path = "/" + QString::fromStdString(sale.at("_id")) + "/update";
    EXPECT_EQ(asChef("PUT", path, {{"type", "cashier-order"}, {"progress", "delivering"}}).status, 422);
    // The id exists, but the type names the other kind of order, so nothing is found.
    EXPECT_EQ(asChef("PUT", path, {{"type", "order"}, {"progress", "preparing"}}).status, 404);
    // Changed directly in the state, so that the cancelled status alone is the reason for the last
    // refusal: type and stage are both valid.
    office.state().order(sale.at("_id"))["status"] = "cancelled";
    EXPECT_EQ(asChef("PUT", path, {{"type", "cashier-order"}, {"progress", "preparing"}}).status, 422);
}

TEST_F(KitchenRoutes, TheKitchenDayFillsEveryLaneAndTheHistory)
{
    office.addSampleDay();
    office.addKitchenDay();

    const Json board = asChef("GET", "").json();
    QStringList progress;

    // An order nobody has started has a null progress, and reading null as a string would throw,
    // so it is counted under a name of its own.
    for (const Json& order : board.at("orders"))
        progress.append(order.at("progress").is_null() ? "new" : QString::fromStdString(order.at("progress")));
    EXPECT_EQ(progress.count("new"), 3);
    EXPECT_EQ(progress.count("preparing"), 4);
    EXPECT_EQ(progress.count("finished"), 2);
    EXPECT_GE(asChef("GET", "/history?page=1&length=20").json().at("orders").size(), 16);
}

} // namespace
} // namespace vantrel::back_office

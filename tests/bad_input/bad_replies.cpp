/*
 * Reads each listed reply in its damaged forms and checks what the till keeps. A reader's request
 * is first refused, which leaves it on record for the back office to answer properly, and the
 * damage is then done to that answer. Unreadable forms must leave the menu, the branches and the
 * drawer as they were; forms with one wrong key only have to pass the reader's own checks. The
 * functions at the end set the scene for the readers of writes, through the office, the till or
 * both.
 */
#include "bad_input/bad_replies.h"

namespace vantrel::test {
namespace {

auto whatTheTillSellsWith()
{
    return std::tuple{sl.get<menu::MenuRepository>().products(), Day::branches().branches(),
                      drawer().hasActiveDrawer()};
}

bool isWrite(const QString& route)
{
    return !route.startsWith("GET ");
}

} // namespace

void BadReplies::run(const std::vector<ReplyReader>& readers)
{
    for (const ReplyReader& reader : readers) {
        SCOPED_TRACE(reader.route);
        reader.prepare(*this);
        // Set for the refusal and the unreadable forms, which no reader may count as a success. It
        // is cleared for the key mutations, since many of those can still be read as one.
        answerFails_ = true;
        readWith(reader, Fault::error(400));
        // Must follow the refused read, whose recorded request is the one answered here.
        const Json good = reader.good(office, reader.route);

        const auto before = whatTheTillSellsWith();
        forEach(unreadableForms(good), [&](const QByteArray& body) {
            readWith(reader, jsonAnswer(200, body));
            EXPECT_TRUE(whatTheTillSellsWith() == before);
        });
        answerFails_ = false;
        forEach(keyMutations(good), [&](const QByteArray& body) { readWith(reader, jsonAnswer(200, body)); });
        // The fault stays in force until it is cleared, so it would also meet the next reader's
        // preparation.
        office.clearFaults();
    }
    expectGoodDataAfterRestart();
}

void BadReplies::readWith(const ReplyReader& reader, const Fault& answer)
{
    // The counts below are then of this one read, without the requests of the preparation or of
    // earlier forms.
    office.clearRequests();
    office.failAlways(reader.route, answer);
    reader.read(*this);
    if (isWrite(reader.route))
        EXPECT_EQ(office.count(reader.route), reader.sends) << "the write left the device more or less often";
    else
        EXPECT_GT(office.count(reader.route), 0) << "the reply was never asked for";
}

QString lastOrderId(Day& day)
{
    return json::required<QString>(day.office.state().orders.back(), "_id");
}

QString lastOnlineOrderId(Day& day)
{
    return json::required<QString>(day.office.state().onlineOrders.back(), "_id");
}

void holdOpenDrawer(Day& day)
{
    auto& state = day.office.state();
    if (!state.openDrawerOf(state.user(sample::owner).id, sample::mainBranch))
        day.office.openDrawer(sample::owner);
    await(drawer().loadActiveDrawer({.branchId = sample::mainBranch}));
    ASSERT_TRUE(drawer().hasActiveDrawer());
}

void bookUnassignedSale(Day& day)
{
    auto& state = day.office.state();
    // Closed first, so that the sale below is booked while the owner has no drawer open.
    if (const auto* open = state.openDrawerOf(state.user(sample::owner).id)) {
        day.office.call(sample::owner, "POST",
                        QString::fromStdString("/dashboard/cashier/cash-drawer/" + open->id + "/close"),
                        {{"balance", 0}});
    }
    day.office.call(sample::owner, "POST", "/dashboard/cashier/make-order", sample::cashSale());
    holdOpenDrawer(day);
}

void bookRound(Day& day)
{
    day.office.call(sample::owner, "POST", "/dashboard/cashier/make-order", sample::tableRound());
}

void placeOnlineOrder(Day& day)
{
    // Not announced on the feed, so the order reaches the board through the refresh below.
    day.office.placeOnlineOrder({.announce = false});
    online().showPage(online_orders::MenuOrdersTab::waiting);
    await(online().refresh());
}

} // namespace vantrel::test

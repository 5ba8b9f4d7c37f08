/*
 * Gives the bad input tests a shop that already holds good data, and the means to sell, fill the
 * cart and fetch genuine replies to distort. SetUp() leaves one parked cart and one queued sale
 * behind, and expectGoodDataAfterRestart() checks at the end that both survived. The tests in
 * between may feed the program whatever they like.
 */
#include "bad_input/bad_input_fixture.h"

#include "features/checkout/presentation/checkout_bloc.h"
#include "features/sync/domain/sync_repository.h"

namespace vantrel::test {

void BadInputFixture::SetUp()
{
    CartFixture::SetUp();
    add(sample::hummus);
    parkedId_ = park().id;

    // It waits for a person, so that no run of the queue sends it.
    queueSale(keptSale);
    // The statement has no condition and marks every queued sale, so it runs before a test adds
    // its own.
    runSql("UPDATE pending_orders SET status = 'needs_review'");
}

// An empty method leaves the payment method as checkout starts with it.
checkout::CheckoutState BadInputFixture::sellHummus(const QString& method)
{
    auto& bloc = sl.get<checkout::CheckoutBloc>();
    cart().clearCart();
    add(sample::hummus);
    bloc.add(checkout::CheckoutStarted{});
    if (!method.isEmpty())
        bloc.add(checkout::CheckoutPaymentMethodChanged{method});
    bloc.add(checkout::CheckoutSubmitted{.authState = sl.get<auth::AuthBloc>().state(), .languageCode = "en"});
    settle();
    waitUntil([&] { return !bloc.state().submitInFlight; }, "the sale");
    settle();

    // Copied before the dialog is closed, so the caller gets the state that the sale ended in.
    const checkout::CheckoutState outcome = bloc.state();
    bloc.add(checkout::CheckoutDialogClosed{});
    return outcome;
}

void BadInputFixture::queueSale(const QString& localId)
{
    await(sl.get<sync::SyncRepository>().enqueuePendingOrder(
        {.idempotencyKey = localId, .localId = localId, .body = sample::cashSale(), .receiptNo = 1000, .total = 14}));
}

void BadInputFixture::fillCart()
{
    cart().addItem({.product = product(sample::shawarma),
                    .quantity = 3,
                    .selectedOptions = {{0}},
                    .selectedAddons = {0},
                    .notes = "No pickles"});
    add(sample::water);
    applyCoupon();
    findCustomer();
}

namespace {

Json sampleFrom(const back_office::Reply& reply)
{
    // Without this, an error reply would pass for a sample of good data.
    if (reply.status >= 300)
        throw std::logic_error("The back office refused the sample request: " + reply.body.toStdString());
    return shortened(reply.json());
}

} // namespace

// Sends the last request on the route again as the owner, while replyAsSent() replays it as it
// was.
Json realReplyTo(BackOffice& office, const QString& route)
{
    const back_office::Request request = office.lastRequest(route);
    return sampleFrom(office.call(sample::owner, request.method, request.target, request.json));
}

Json replyAsSent(BackOffice& office, const QString& route)
{
    return sampleFrom(office.replay(office.lastRequest(route)));
}

void BadInputFixture::expectGoodDataAfterRestart()
{
    // Lets work in progress finish before the restart.
    settle();
    restart();
    EXPECT_TRUE(held().findById(parkedId_));

    auto& queue = sl.get<sync::SyncRepository>();
    await(queue.loadPendingOrders());
    const auto kept = std::ranges::find(queue.pendingOrders(), keptSale, &sync::PendingOrderInfo::localId);
    // Stops here if the sale is gone, as the next line reads through the iterator.
    ASSERT_NE(kept, queue.pendingOrders().end());
    EXPECT_EQ(kept->total, 14);
}

} // namespace vantrel::test

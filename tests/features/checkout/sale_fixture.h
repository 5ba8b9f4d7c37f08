/*
 * Provides the steps with which the checkout tests make a sale, on top of the cart fixture. Events
 * go to the shared CheckoutBloc, which reads the cart and talks to the simulated office. A test
 * opens the checkout, may choose a table, then submits and reads the final state.
 */
#pragma once

#include "features/cart/cart_fixture.h"
#include "features/checkout/presentation/checkout_bloc.h"
#include "features/sync/domain/sync_repository.h"
#include "support/printing.h"

namespace vantrel::checkout {

using namespace test;
using testing::HasSubstr;

inline const QString makeOrder = "POST /dashboard/cashier/make-order";

/// Sells through the state holder, as the dialog does.
class SaleFixture : public CartFixture {
protected:
    static CheckoutBloc& checkout() { return sl.get<CheckoutBloc>(); }
    static sync::SyncRepository& queue() { return sl.get<sync::SyncRepository>(); }

    // Settling after each event lets its handler run before the next one is sent.
    static void send(CheckoutEvent event)
    {
        checkout().add(std::move(event));
        settle();
    }

    static void open(const QString& method)
    {
        send(CheckoutStarted{});
        send(CheckoutPaymentMethodChanged{method});
    }

    static void chooseTable()
    {
        send(CheckoutOrderTypeChanged{"internal"});
        // The floors load in the background, so the choice of floor and table waits until they
        // have arrived.
        waitUntil([] { return !checkout().state().floorsLoading; }, "the floors");
        send(CheckoutFloorChanged{sample::groundFloor});
        send(CheckoutTableChanged{sample::firstTable});
    }

    // Does not wait for the sale to finish, which lets a test step in halfway; pay() is the
    // variant that waits.
    static void submit(const QString& cash = {}, const QString& card = {})
    {
        send(CheckoutSubmitted{
            .authState = sl.get<auth::AuthBloc>().state(), .languageCode = "en", .cashText = cash, .cardText = card});
    }

    static CheckoutState outcome()
    {
        waitUntil([] { return !checkout().state().submitInFlight; }, "the sale");
        // Further events may still be queued when the sale ends, so they run before the state is
        // copied.
        settle();
        return checkout().state();
    }

    static CheckoutState pay(const QString& cash = {}, const QString& card = {})
    {
        submit(cash, card);
        return outcome();
    }

    static std::string errorOf(const CheckoutState& state) { return state.error.value_or("no error").toStdString(); }
    Json sent() const { return office.lastRequest(makeOrder).json; }
};

} // namespace vantrel::checkout

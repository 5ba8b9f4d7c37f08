#pragma once

#include "bad_input/mutations.h"
#include "features/cart/cart_fixture.h"
#include "features/checkout/presentation/checkout_state.h"

namespace vantrel::test {

/// A till in the middle of a day. It holds what no bad input may cost: a parked order, and a sale in the queue.
class BadInputFixture : public CartFixture {
public:
    using CartFixture::add;
    using CartFixture::applyCoupon;
    using CartFixture::branches;
    using CartFixture::cart;
    using CartFixture::findCustomer;
    using CartFixture::product;
    using CartFixture::readMenu;
    using CartFixture::runSql;

    /// Pays for a cart of one hummus, as the checkout dialog does; by card unless another method is named.
    static checkout::CheckoutState sellHummus(const QString& method = {});
    static void queueSale(const QString& localId);
    /// Fills the cart with everything that a parked order can hold.
    static void fillCart();

protected:
    static constexpr char keptSale[] = "kept-sale";

    void SetUp() override;

    void expectGoodDataAfterRestart();

private:
    QString parkedId_;
};

/// Runs a call that is documented to fail with one of the program's own errors. Whether it succeeded.
template <typename T>
bool succeeds(Task<T> task)
{
    try {
        await(std::move(task));
        return true;
    } catch (const Error&) {
        return false;
    }
}

inline Fault jsonAnswer(int status, const QByteArray& body)
{
    return Fault::raw(status, body, {{"Content-Type", "application/json"}});
}

/// The back office's own answer to the last request on that route, which a fault had kept from it, as the owner.
Json realReplyTo(BackOffice& office, const QString& route);
/// The same, for a request whose own headers decide who asks.
Json replyAsSent(BackOffice& office, const QString& route);

} // namespace vantrel::test

#pragma once

#include "features/checkout/domain/sale.h"

namespace vantrel::checkout {

class CheckoutRepository {
public:
    virtual ~CheckoutRepository() = default;

    /// Sends the sale once, under its idempotency key. The client's failures pass through.
    virtual Task<orders::OrderModel> createOrder(Sale sale) = 0;
};

struct CreateOrderUseCase {
    CheckoutRepository& repository;

    Task<orders::OrderModel> call(Sale sale) const { return repository.createOrder(std::move(sale)); }
};

} // namespace vantrel::checkout

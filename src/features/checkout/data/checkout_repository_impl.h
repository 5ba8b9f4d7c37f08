/*
 * Splits order creation in two: the data source makes the HTTP call, while the repository builds
 * the body, restores line notes and announces refusals. Both hold plain references, so the client,
 * data source and bus must outlive them.
 */
#pragma once

#include "core/events/app_event_bus.h"
#include "core/network/api_client.h"
#include "features/checkout/domain/checkout_repository.h"

namespace vantrel::checkout {

class CheckoutRemoteDataSource {
public:
    explicit CheckoutRemoteDataSource(ApiClient& api) : api_(api) {}

    Task<orders::OrderModel> makeOrder(Json body, QString idempotencyKey);

private:
    ApiClient& api_;
};

class CheckoutRepositoryImpl : public CheckoutRepository {
public:
    CheckoutRepositoryImpl(CheckoutRemoteDataSource& remote, AppEventBus& bus) : remote_(remote), bus_(bus) {}

    Task<orders::OrderModel> createOrder(Sale sale) override;

private:
    CheckoutRemoteDataSource& remote_;
    AppEventBus& bus_;
};

} // namespace vantrel::checkout

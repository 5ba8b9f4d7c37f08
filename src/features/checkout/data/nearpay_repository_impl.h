/*
 * Implements the card terminal's repository over a data source it owns, and holds the busy flag,
 * last error and terminal list for observers. The terminal, client and preferences are borrowed
 * and must outlive it.
 */
#pragma once

#include "features/checkout/data/nearpay_data_source.h"
#include "features/checkout/domain/nearpay_repository.h"
#include "platform/preferences.h"

namespace vantrel::checkout {

class NearpayRepositoryImpl : public NearpayRepository {
public:
    NearpayRepositoryImpl(CardTerminal& terminal, ApiClient& api, Preferences& preferences)
        : source_(terminal, api), preferences_(preferences)
    {}

    bool isReady() const override;
    const NearpayState& status() const override { return status_; }
    const Stream<>& changes() const override { return changes_; }

    Task<NearpayChargeResult> chargeNearpay(double amount, QString logTag) override;
    Task<> confirmOrder(QString orderId, QString transactionId) override
    {
        // Hands on the data source's task as it is, so a failure reaches the caller and status_
        // stays untouched.
        return source_.confirmOrder(orderId, transactionId);
    }
    Task<> fetchTerminals() override;
    Task<> fullLogout() override;
    void clearError() override;

private:
    void setBusy(bool busy);

    NearpayDataSource source_;
    Preferences& preferences_;
    NearpayState status_;
    Stream<> changes_;
};

} // namespace vantrel::checkout

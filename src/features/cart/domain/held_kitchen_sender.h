#pragma once

#include "features/cart/domain/held_orders_repository.h"
#include "runtime/task.h"

namespace vantrel {
class AppSettingsRepository;
class SettingsRepository;
} // namespace vantrel

namespace vantrel::menu {
class MenuRepository;
}

namespace vantrel::printer {
class PrinterRepository;
}

namespace vantrel::cart {

/// Prints what the kitchen has not yet seen of a parked order.
class HeldKitchenSender {
public:
    /// Shows the cashier why the ticket did not come out.
    using FailureNotice = std::function<void(const QString& message)>;

    HeldKitchenSender(HeldOrdersRepository& held, printer::PrinterRepository& printers,
                      const menu::MenuRepository& menu, const AppSettingsRepository& appSettings,
                      const SettingsRepository& settings, FailureNotice showFailure);

    /// Never fails.
    Task<> sendHeldOrderToKitchen(HeldOrder order, KitchenSent sentBefore);

private:
    Task<> send(HeldOrder order, KitchenSent sentBefore);
    bool kitchenReplaysFailedJobs() const;

    HeldOrdersRepository& held_;
    printer::PrinterRepository& printers_;
    const menu::MenuRepository& menu_;
    const AppSettingsRepository& appSettings_;
    const SettingsRepository& settings_;
    FailureNotice showFailure_;
};

} // namespace vantrel::cart

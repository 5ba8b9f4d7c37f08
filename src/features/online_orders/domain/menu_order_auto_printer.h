#pragma once

#include "core/events/app_event_bus.h"
#include "features/online_orders/domain/recent_ids.h"
#include "features/orders/domain/order_model.h"
#include "features/printer/domain/printer_repository.h"

namespace vantrel {
class AppSettingsRepository;
class Preferences;
class SettingsRepository;
namespace auth {
class AuthBloc;
}
namespace menu {
class BranchRepository;
class MenuRepository;
} // namespace menu
} // namespace vantrel

namespace vantrel::online_orders {

/// Prints the receipt and the kitchen ticket of each accepted online order: once, also across restarts. Takes the
/// order off the list of those that this till is accepting once it has heard of the acceptance.
class MenuOrderAutoPrinter {
public:
    /// `retry` is empty when the printers keep the failed jobs and send them later by themselves.
    using ShowFailure = std::function<void(const QString& message, Callback retry)>;

    MenuOrderAutoPrinter(AppSettingsRepository& appSettings, auth::AuthBloc& auth, menu::BranchRepository& branches,
                         AppEventBus& bus, menu::MenuRepository& menu, printer::PrinterRepository& printers,
                         SettingsRepository& settings, Preferences& preferences, ShowFailure showFailure);

    Task<> handleOrderAccepted(orders::OrderModel order);

private:
    QStringList rolesToPrintOn() const;
    printer::ReceiptData receiptOf(const orders::OrderModel& order) const;
    Task<bool> printOn(const QString& role, const orders::OrderModel& order);
    Task<> print(orders::OrderModel order, QStringList roles);
    void reportFailure(const orders::OrderModel& order, const QStringList& roles);
    bool replaysFailedJobs(const QString& role) const;

    AppSettingsRepository& appSettings_;
    auth::AuthBloc& auth_;
    menu::BranchRepository& branches_;
    menu::MenuRepository& menu_;
    printer::PrinterRepository& printers_;
    SettingsRepository& settings_;
    Preferences& preferences_;
    ShowFailure showFailure_;
    RecentIds printed_;
    Subscription accepted_;
};

} // namespace vantrel::online_orders

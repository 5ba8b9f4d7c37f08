#pragma once

#include "features/tables/domain/tables_repository.h"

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

namespace vantrel::tables {

/// Prints the kitchen ticket of one round: only the round's order as the server booked it, never the whole bill. It
/// lives in the locator, so a ticket started for a round the server took prints whether or not its screen is shown.
class RoundKitchenTicket {
public:
    /// Shows the cashier why the ticket did not come out.
    using FailureNotice = std::function<void(const QString& message)>;

    RoundKitchenTicket(printer::PrinterRepository& printers, const menu::MenuRepository& menu,
                       const SettingsRepository& settings, FailureNotice showFailure);

    /// Nothing without a kitchen printer. Never fails.
    Task<> printRoundKitchenTicket(QString languageCode, orders::OrderModel order);

private:
    Task<> print(QString languageCode, orders::OrderModel order);

    printer::PrinterRepository& printers_;
    const menu::MenuRepository& menu_;
    const SettingsRepository& settings_;
    FailureNotice showFailure_;
};

/// Sends a round to the table's bill. Once the server has taken it, the kitchen ticket is started (unless the kitchen
/// display prints) and the round's coupon is kept for the table's payment, whether or not anyone still waits for the
/// answer: a round on the bill is cooked even when its screen was closed meanwhile.
class SendTableRoundUseCase {
public:
    SendTableRoundUseCase(TablesRepository& tables, RoundKitchenTicket& ticket, const AppSettingsRepository& settings);

    /// The order booked; nothing, with the repository's `actionError`, when it failed.
    Task<std::optional<orders::OrderModel>> call(TableRound round, QString languageCode, QString couponCode);
    TablesRepository& tables() const { return tables_; }

private:
    TablesRepository& tables_;
    RoundKitchenTicket& ticket_;
    const AppSettingsRepository& settings_;
};

} // namespace vantrel::tables

#pragma once

#include "features/kitchen/data/kitchen_repository_impl.h"
#include "runtime/clock.h"

namespace vantrel {
class AppSettingsRepository;
class Preferences;
class SettingsRepository;
namespace auth {
class AuthBloc;
}
namespace menu {
class MenuRepository;
}
namespace printer {
class PrinterRepository;
}
} // namespace vantrel

namespace vantrel::kitchen {

/// Prints each order that arrives on a chef's open board once on the kitchen printers, also across restarts, while
/// print-on-arrival is on.
class KitchenAutoPrinter {
public:
    static inline const QString printedKey = QStringLiteral("kds_printed_order_ids");
    /// Marks kept beyond those of the orders on the board.
    static constexpr qsizetype keptIds = 200;
    static constexpr Duration warnEvery = 120s;

    using Warn = std::function<void()>;

    KitchenAutoPrinter(AppSettingsRepository& appSettings, auth::AuthBloc& auth, KitchenRepository& board,
                       menu::MenuRepository& menu, printer::PrinterRepository& printers, SettingsRepository& settings,
                       Preferences& preferences, Warn warn);

    void start();
    void stop() { watch_.cancel(); }
    /// Counts the orders on the board now as printed, so that switching print-on-arrival on prints none of them.
    Task<> adoptCurrentBoard();

    const QStringList& printedIds() const { return printed_.all(); }
    bool isPrinting() const { return printing_; }

private:
    bool enabled() const;
    void load();
    Task<> persist();
    void onBoardChanged();
    Task<> printAll(QList<orders::OrderModel> due, bool unmarkFailed);
    void warnChef();

    AppSettingsRepository& appSettings_;
    auth::AuthBloc& auth_;
    KitchenRepository& board_;
    menu::MenuRepository& menu_;
    printer::PrinterRepository& printers_;
    SettingsRepository& settings_;
    Preferences& preferences_;
    Warn warn_;

    OrderedIds printed_;
    bool loaded_ = false;
    bool printing_ = false;
    std::optional<Duration> lastWarnAt_;
    Subscription watch_;
};

} // namespace vantrel::kitchen

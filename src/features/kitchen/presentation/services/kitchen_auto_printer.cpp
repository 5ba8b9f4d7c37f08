#include "features/kitchen/presentation/services/kitchen_auto_printer.h"

#include "core/auth/roles.h"
#include "core/config/feature_flags.h"
#include "core/settings/app_settings_repository.h"
#include "core/settings/settings_repository.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/menu/domain/menu_repository.h"
#include "features/printer/domain/kitchen_print_policy.h"
#include "features/printer/domain/printer_repository.h"
#include "platform/preferences.h"
#include "runtime/best_effort.h"

namespace vantrel::kitchen {

using namespace printer;

KitchenAutoPrinter::KitchenAutoPrinter(AppSettingsRepository& appSettings, auth::AuthBloc& auth,
                                       KitchenRepository& board, menu::MenuRepository& menu,
                                       PrinterRepository& printers, SettingsRepository& settings,
                                       Preferences& preferences, Warn warn)
    : appSettings_(appSettings),
      auth_(auth),
      board_(board),
      menu_(menu),
      printers_(printers),
      settings_(settings),
      preferences_(preferences),
      warn_(std::move(warn))
{}

void KitchenAutoPrinter::start()
{
    load();
    watch_ = board_.changes().listen([this] { onBoardChanged(); });
    onBoardChanged();
}

Task<> KitchenAutoPrinter::adoptCurrentBoard()
{
    load();
    for (const orders::OrderModel& order : board_.orders())
        printed_.add(order.id);
    co_await persist();
}

bool KitchenAutoPrinter::enabled() const
{
    return Roles::isChef(auth_.state().role()) && FeatureFlags::kdsPrinterSettings() &&
           appSettings_.values().kdsPrintOnArrival;
}

void KitchenAutoPrinter::load()
{
    if (std::exchange(loaded_, true))
        return;
    for (const QString& id : preferences_.getStringList(printedKey).value_or(QStringList{}))
        printed_.add(id);
}

Task<> KitchenAutoPrinter::persist()
{
    QStringList ids = printed_.all();
    // An order still on the board keeps its mark, however full the board, or it would print again at its next change.
    // Of the others the newest `keptIds` stay, also beside a full board: an order that leaves the board for a while
    // must not print again when it is back.
    QSet<QString> onBoard;
    for (const orders::OrderModel& order : board_.orders())
        onBoard.insert(order.id);
    qsizetype surplus = std::ranges::count_if(ids, [&](const QString& id) { return !onBoard.contains(id); }) - keptIds;
    if (surplus > 0) {
        ids.removeIf([&](const QString& id) { return surplus > 0 && !onBoard.contains(id) && surplus-- > 0; });
        printed_ = OrderedIds(ids);
    }
    co_await bestEffort("Noting the kitchen's printed orders", preferences_.setStringList(printedKey, ids));
}

void KitchenAutoPrinter::onBoardChanged()
{
    if (!enabled() || printing_)
        return;
    QList<PrinterDeviceEntity> kitchenPrinters = printers_.savedPrinters();
    kitchenPrinters.removeIf([](const PrinterDeviceEntity& saved) { return saved.role != PrinterRole::kitchen; });
    if (kitchenPrinters.isEmpty())
        return;

    QList<orders::OrderModel> due;
    for (const orders::OrderModel& order : board_.orders()) {
        if (!printed_.contains(order.id) && KitchenPrintPolicy::isRecentEnoughToPrint(order.time, now()))
            due.append(order);
    }
    if (due.isEmpty())
        return;
    // A printer that keeps failed jobs sends them later by itself; with none of those, a failed ticket is tried again.
    const bool unmarkFailed = std::ranges::none_of(
        kitchenPrinters, [](const PrinterDeviceEntity& saved) { return printerTypeReplaysFailedJobs(saved.type); });
    spawn(printAll(std::move(due), unmarkFailed));
}

Task<> KitchenAutoPrinter::printAll(QList<orders::OrderModel> due, bool unmarkFailed)
{
    printing_ = true;
    try {
        for (const orders::OrderModel& order : due) {
            // Marked and stored first, so that neither a board change meanwhile nor a restart prints it twice.
            printed_.add(order.id);
            co_await persist();
            const bool printed = co_await printers_.printKitchenTicket(
                menu_.categoryModels(), settings_.kitchenPrinterSettings(), appSettings_.values().locale, order, true);
            if (!printed) {
                if (unmarkFailed)
                    printed_.remove(order.id);
                warnChef();
            }
        }
        co_await persist();
    } catch (const std::exception&) {
        printing_ = false;
        throw;
    }
    printing_ = false;
}

void KitchenAutoPrinter::warnChef()
{
    const Duration at = monotonicNow();
    if (lastWarnAt_ && at - *lastWarnAt_ < warnEvery)
        return;
    lastWarnAt_ = at;
    if (warn_)
        warn_();
}

} // namespace vantrel::kitchen

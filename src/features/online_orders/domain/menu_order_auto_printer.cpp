/*
 * Turns each acceptance heard on the event bus into printed paper. The handler settles which
 * printer roles take part, records the order id, and only then starts one job for each role.
 * Failed jobs end in a single message, whose retry goes straight back to `print`. The recorded ids
 * live in `printed_`, read from the preferences at the start and written back whenever an order is
 * added, which is what makes a repeated event harmless after a restart too.
 */
#include "features/online_orders/domain/menu_order_auto_printer.h"

#include "core/auth/roles.h"
#include "core/settings/app_settings_repository.h"
#include "core/settings/settings_repository.h"
#include "core/settings/stored_keys.h"
#include "core/utils/dates.h"
#include "core/utils/zatca_qr.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/menu/domain/branch_repository.h"
#include "features/menu/domain/menu_repository.h"
#include "features/orders/domain/order_values.h"
#include "features/printer/domain/kitchen_print_policy.h"
#include "features/printer/domain/print_paid_order_use_case.h"
#include "features/printer/domain/printer_failure_message.h"
#include "platform/preferences.h"
#include "runtime/best_effort.h"

namespace vantrel::online_orders {

using namespace printer;

// `accepted_` is declared last and so initialised last: by the time the subscription exists,
// `printed_` and the references that the handler uses are set.
MenuOrderAutoPrinter::MenuOrderAutoPrinter(AppSettingsRepository& appSettings, auth::AuthBloc& auth,
                                           menu::BranchRepository& branches, AppEventBus& bus,
                                           menu::MenuRepository& menu, PrinterRepository& printers,
                                           SettingsRepository& settings, Preferences& preferences,
                                           ShowFailure showFailure)
    : appSettings_(appSettings),
      auth_(auth),
      branches_(branches),
      menu_(menu),
      printers_(printers),
      settings_(settings),
      preferences_(preferences),
      showFailure_(std::move(showFailure)),
      printed_(keys::read(preferences, keys::autoPrintedOrders)),
      accepted_(bus.on<OrderAccepted>().listen(
          [this](const OrderAccepted& event) { spawn(handleOrderAccepted(*event.order)); }))
{}

// Takes the order by value, so that the coroutine holds its own copy once the event is gone.
Task<> MenuOrderAutoPrinter::handleOrderAccepted(orders::OrderModel order)
{
    if (!appSettings_.values().autoPrintOnAccept || Roles::isChef(auth_.state().role()))
        co_return;
    const QStringList roles = rolesToPrintOn();
    // The order of the two conditions matters: with no printer saved, the id is not recorded, and
    // a later event for the same order can still print. `add` returns false for an id it knows, so
    // a repeated event prints nothing.
    const bool prints = !roles.isEmpty() && printed_.add(order.id);
    QStringList accepting = keys::read(preferences_, keys::acceptingOrders);
    // The count is 0 for an order that is not in this till's list, and then that list is not
    // written again.
    const bool wasAccepting = accepting.removeAll(order.id) > 0;
    if (!prints && !wasAccepting)
        co_return;

    // On disk before any paper moves: a second ticket would have the kitchen cook the order twice. One write for
    // both lists, so that a till killed in between neither prints the order again nor forgets it.
    std::vector<std::pair<QString, Json>> changes;
    if (prints)
        changes.emplace_back(keys::autoPrintedOrders.name, Json(printed_.all()));
    if (wasAccepting)
        changes.emplace_back(keys::acceptingOrders.name, Json(accepting));
    co_await bestEffort("Noting a printed order", preferences_.setAll(std::move(changes)));
    if (prints)
        co_await print(order, roles);
}

// An empty result means that nothing is printed. With kitchen printing switched on but only a
// cashier printer saved, the result is just the cashier role.
QStringList MenuOrderAutoPrinter::rolesToPrintOn() const
{
    QStringList roles{PrinterRole::cashier};
    if (KitchenPrintPolicy::cashierPrintsKitchen(appSettings_.values().kitchenPrintSource))
        roles.append(PrinterRole::kitchen);
    roles.removeIf([this](const QString& role) { return !printers_.hasSavedPrinter(role); });
    return roles;
}

// An order without a branch, or with one that the raw list does not hold, gets the details of the
// selected branch. Missing texts become empty strings, so a receipt can be made without a
// signed-in user or a restaurant.
ReceiptData MenuOrderAutoPrinter::receiptOf(const orders::OrderModel& order) const
{
    // With all branches shown, the order's own branch need not be the selected one.
    const Json own = order.branch ? menu::rawBranchById(branches_.rawBranches(), order.branch->id) : Json();
    const Json branch = own.is_null() ? branches_.selectedRawBranch() : own;
    const auth::AuthState& session = auth_.state();
    const RestaurantEntity restaurant = session.restaurant.value_or(RestaurantEntity{});
    // Used twice below: an order without taxes has an empty VAT number both on the receipt and in
    // the QR data.
    const QString vatNumber = order.hasTaxes ? restaurant.vatNumberAt(branch) : QString{};
    return {
        .branchAddress = receiptAddressOf(branch),
        .branchName = orders::textAt(branch, "nameAR").value_or(QString{}),
        .branchPhone = orders::textAt(branch, "phone").value_or(QString{}),
        .cashierName = session.user ? session.user->username : QString{},
        .languageCode = appSettings_.values().locale,
        .logo = session.logoBytes.value_or(QByteArray{}),
        .order = order,
        .qrData = ZatcaQr::forReceipt(AppDateUtils::fromUnix(order.time), restaurant.sellerNameAt(branch),
                                      order.zatcaQrData, vatNumber, order.total, order.taxesAmount),
        .footerText = settings_.receiptFooterText(),
        .restaurantNameAR = restaurant.nameAR,
        .restaurantNameEN = restaurant.nameEN,
        .vatNumber = vatNumber,
    };
}

// Not a coroutine itself: it hands on the task of the printer repository. Any role other than the
// cashier's gets the kitchen ticket, so a new role needs its own branch here.
Task<bool> MenuOrderAutoPrinter::printOn(const QString& role, const orders::OrderModel& order)
{
    if (role == PrinterRole::cashier)
        return printers_.printReceipt(receiptOf(order));
    return printers_.printKitchenTicket(menu_.categoryModels(), settings_.kitchenPrinterSettings(),
                                        appSettings_.values().locale, order);
}

// Both parameters are copies because `spawn` lets this run on after the retry callback that
// started it has returned.
Task<> MenuOrderAutoPrinter::print(orders::OrderModel order, QStringList roles)
{
    // Started together, so that a receipt printer that is off does not keep the kitchen waiting.
    std::vector<Task<bool>> jobs;
    for (const QString& role : roles)
        jobs.push_back(printOn(role, order));

    QStringList failed;
    // `jobs[i]` belongs to `roles[i]`, as both were filled in the same order. Every job is
    // awaited, also after a failure, so that one message can name them all.
    for (qsizetype i = 0; i < roles.size(); ++i) {
        if (!co_await jobs[i])
            failed.append(roles[i]);
    }
    if (!failed.isEmpty())
        reportFailure(order, failed);
}

// The message names every failed job, but the retry covers only those that the printers will not
// send again themselves. If both jobs fail and only the cashier's printer replays, the message
// names the receipt and the ticket while the retry prints the ticket alone; a second receipt would
// come out otherwise.
void MenuOrderAutoPrinter::reportFailure(const orders::OrderModel& order, const QStringList& roles)
{
    QStringList jobNames;
    QStringList lost;
    for (const QString& role : roles) {
        jobNames.append(role == PrinterRole::cashier ? PrintJobName::receipt : PrintJobName::kitchenTicket);
        if (!replaysFailedJobs(role))
            lost.append(role);
    }
    // Goes to `print` and not to `handleOrderAccepted`, which would find the id in `printed_` and
    // do nothing.
    const Callback retry = [this, order, lost] { spawn(print(order, lost)); };
    showFailure_(printerFailureMessage(jobNames, printers_.savedPrinters(), roles), lost.isEmpty() ? nullptr : retry);
}

// One saved printer of a replaying type is enough for the role to count as replayed.
bool MenuOrderAutoPrinter::replaysFailedJobs(const QString& role) const
{
    return std::ranges::any_of(printers_.savedPrinters(), [&](const PrinterDeviceEntity& saved) {
        return saved.role == role && printerTypeReplaysFailedJobs(saved.type);
    });
}

} // namespace vantrel::online_orders

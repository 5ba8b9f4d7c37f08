/*
 * Runs the order actions as coroutines. handleOrderAction picks a flow, which confirms where
 * needed, sends the request to the online or the till repository, and reports by toast. A request
 * that was turned down leads to a second read that looks for the reason. Successful and explained
 * results pass through `answered`, which puts them in the shared AnsweredOrders store. Because the
 * flows suspend, they hold the widget by QPointer and test it again after a wait before they use
 * it.
 */
#include "features/order_history/presentation/actions/order_actions.h"

#include "core/auth/restaurant.h"
#include "core/network/error_mapper.h"
#include "core/settings/settings_repository.h"
#include "core/utils/dates.h"
#include "core/utils/zatca_qr.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/menu/domain/branch_repository.h"
#include "features/menu/domain/menu_repository.h"
#include "features/online_orders/domain/menu_orders_repository.h"
#include "features/order_history/domain/answered_orders.h"
#include "features/order_history/domain/orders_repository.h"
#include "features/orders/domain/order_staff_names.h"
#include "features/orders/domain/order_texts.h"
#include "features/orders/domain/order_values.h"
#include "features/printer/domain/print_paid_order_use_case.h"
#include "shared/ui.h"
#include "shared/widgets/phone_sheet.h"

namespace vantrel::order_history {
namespace {

using orders::OrderModel;

constexpr auto staffNameBudget = std::chrono::seconds{3};

bool isOnline(const OrderModel& order)
{
    return order.orderSource == "menu";
}

/// Every list shows what the server answered, also for an order it read before the change.
std::optional<OrderModel> answered(std::optional<OrderModel> order)
{
    // Stamped after the reply has come, so the answer outlasts pages read before it; see
    // AnsweredOrders::supersede.
    if (order)
        BlocScope::of<AnsweredOrders>().record(*order, now());
    return order;
}

void orderWriteFailed(QWidget* context, const std::exception& error)
{
    AppToast::error(context, ErrorMapper::friendlyWrite(error));
}

Task<std::optional<OrderModel>> reread(OrderModel order)
{
    if (isOnline(order))
        return BlocScope::of<online_orders::MenuOrdersRepository>().fetchOrderDetails(order.id);
    return BlocScope::of<OrdersRepository>().fetchOrderDetails(order.id);
}

/// Re-reads a refused order to tell the user why.
Task<std::optional<OrderModel>> afterRefusal(QPointer<QWidget> context, OrderModel order, QString action)
{
    const std::optional<OrderModel> fresh = co_await reread(order);
    // The widget may have been destroyed during the read; QPointer is then null and there is
    // nobody to explain to.
    if (!context)
        co_return std::nullopt;
    QString explanation;
    if (fresh) {
        // A changed status is tested first and wins over a step already reached. `cancellable` has
        // to be exactly false: an unset value does not count as a closed window. If no test fits,
        // the explanation stays empty and a general error is shown.
        if (fresh->status != order.status)
            explanation = "orderAlreadyClosed";
        else if (action != "cancel" && fresh->progress == action)
            explanation = "orderAlreadyOnStep";
        else if (action == "cancel" && fresh->cancellable == false)
            explanation = "orderCancelWindowClosed";
    }
    if (explanation.isEmpty()) {
        AppToast::error(context, tr("error"));
        co_return std::nullopt;
    }
    AppToast::info(context, tr(explanation));
    // The fresh copy is recorded although the action was refused, so that the lists catch up with
    // what the user was just told.
    co_return answered(fresh);
}

// Returns a whole table bill. The repository throws on refusal here, so there is no `done` flag
// and no second read; the error mapper supplies the sentence.
Task<std::optional<OrderModel>> cancelTableBill(QPointer<QWidget> context, OrderModel order,
                                                std::function<void()> onSending)
{
    // An unpaid bill stops here with a hint, before a question is asked or a request sent.
    if (!order.paid) {
        AppToast::info(context, tr("tableBillCancelOnTable"));
        co_return std::nullopt;
    }
    const auto confirmed = co_await AppDialog::confirm(context, {.title = tr("returnTableBill"),
                                                                 .message = tr("returnTableBillConfirm"),
                                                                 .icon = Icons::undo,
                                                                 .confirmLabel = tr("yes"),
                                                                 .cancelLabel = tr("no"),
                                                                 .isDestructive = true});
    // Anything but true stops the flow; so does a widget that went away while the dialog was open.
    if (confirmed != true || !context)
        co_return std::nullopt;
    if (onSending)
        onSending();
    try {
        const OrderModel returned = co_await BlocScope::of<OrdersRepository>().returnTableBill(order);
        if (context)
            AppToast::success(context, tr("tableBillReturned"));
        // Recorded even if the widget is gone, because the bill has been returned on the server by
        // now.
        co_return answered(returned);
    } catch (const std::exception& error) {
        if (context)
            orderWriteFailed(context, error);
    }
    co_return std::nullopt;
}

// Cancels an unpaid order or refunds a paid one. `paid` settles the wording, the flag sent for
// till orders and the resulting status, so the three agree: paid gives "returned", unpaid gives
// "cancelled".
Task<std::optional<OrderModel>> cancelFlow(QPointer<QWidget> context, OrderModel order, std::function<void()> onSending)
{
    const auto confirmed =
        co_await AppDialog::confirm(context, {.title = tr(order.paid ? "refundOrder" : "cancelOrder"),
                                              .message = tr(order.paid ? "refundOrderConfirm" : "cancelOrderConfirm"),
                                              .icon = Icons::cancelOutlined,
                                              .confirmLabel = tr("yes"),
                                              .cancelLabel = tr("no"),
                                              .isDestructive = true});
    if (confirmed != true || !context)
        co_return std::nullopt;
    if (onSending)
        onSending();
    bool done = false;
    try {
        // The online repository answers with a flag and the till repository with an order;
        // `has_value` brings both down to the same yes or no.
        if (isOnline(order))
            done = co_await BlocScope::of<online_orders::MenuOrdersRepository>().cancelOrder(order.id);
        else
            done = (co_await BlocScope::of<OrdersRepository>().cancelOrder(order.id, order.paid)).has_value();
    } catch (const std::exception& error) {
        if (context)
            orderWriteFailed(context, error);
        // An exception has had its toast, so it does not go on to afterRefusal; that is for a
        // request that came back with a no.
        co_return std::nullopt;
    }
    if (!done)
        co_return co_await afterRefusal(context, order, "cancel");
    if (context)
        AppToast::success(context, tr(order.paid ? "orderReturned" : "orderCancelled"));
    // The new status is set on a copy of the order passed in, not read back from the server; its
    // other fields stay as the caller had them.
    co_return answered(order.copyWith({.status = QString{order.paid ? "returned" : "cancelled"}}));
}

// Moves the order to a stage without asking first, so onSending runs at once. For a till order the
// whole order is passed, since its bill may have several rounds; an online order needs just its
// id.
Task<std::optional<OrderModel>> stageFlow(QPointer<QWidget> context, OrderModel order, QString stage,
                                          std::function<void()> onSending)
{
    if (onSending)
        onSending();
    bool done = false;
    try {
        if (isOnline(order))
            done = co_await BlocScope::of<online_orders::MenuOrdersRepository>().updateProgress(order.id, stage);
        else
            done = co_await BlocScope::of<OrdersRepository>().updateBillProgress(order, stage);
    } catch (const std::exception& error) {
        if (context)
            orderWriteFailed(context, error);
        co_return std::nullopt;
    }
    if (!done)
        co_return co_await afterRefusal(context, order, stage);
    if (context)
        AppToast::success(context, tr("success"));
    // A delivered online order is a paid sale on the server and on the board.
    const bool paidNow = isOnline(order) && stage == "delivered";
    // Paid is given a value just for an online order that reached "delivered"; for a till order it
    // is left unset here, delivered or not.
    co_return answered(order.copyWith({.paid = paidNow ? std::optional{true} : std::nullopt, .progress = stage}));
}

QString inLanguage(const QString& arabic, const QString& english)
{
    return languageCode() == "ar" ? arabic : english;
}

// Turns a timeout or a failed lookup into nothing, so that the caller falls back to the signed-in
// user's name and the print goes on.
Task<std::optional<QString>> staffName(OrderModel order, std::optional<UserEntity> user)
{
    try {
        co_return co_await withTimeout(BlocScope::of<orders::OrderStaffNames>().nameOf(
                                           order.createdBy, user ? std::optional{user->id} : std::nullopt,
                                           user ? std::optional{user->username} : std::nullopt),
                                       staffNameBudget);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

// Gathers the receipt from the order, its branch and the signed-in restaurant. Without a
// restaurant the seller, the names and the VAT number are empty texts; without a logo its bytes
// are empty.
printer::ReceiptData receiptOf(const OrderModel& order, const Json& branch, const QString& staff,
                               const QString& language)
{
    const auth::AuthState& session = BlocScope::of<auth::AuthBloc>().state();
    const std::optional<RestaurantEntity>& restaurant = session.restaurant;
    // Empty for an order without taxes; the QR code and the receipt's own field take the same
    // value, so they cannot disagree.
    const QString vatNumber = order.hasTaxes && restaurant ? restaurant->vatNumberAt(branch) : QString{};
    const QString seller = restaurant ? restaurant->sellerNameAt(branch) : QString{};
    return {
        .branchAddress = printer::receiptAddressOf(branch),
        .branchName = orders::textAt(branch, "nameAR").value_or(QString{}),
        .branchPhone = orders::textAt(branch, "phone").value_or(QString{}),
        .cashierName = staff,
        .languageCode = language,
        .logo = session.logoBytes.value_or(QByteArray{}),
        .order = order,
        .qrData = ZatcaQr::forReceipt(AppDateUtils::fromUnix(order.time), seller, order.zatcaQrData, vatNumber,
                                      order.total, order.taxesAmount),
        .footerText = BlocScope::of<SettingsRepository>().receiptFooterText(),
        .restaurantNameAR = restaurant ? restaurant->nameAR : QString{},
        .restaurantNameEN = restaurant ? restaurant->nameEN : QString{},
        .vatNumber = vatNumber,
    };
}

Node printerOption(const Text& label, Icons icon, Color ink, Color fill, const Callback& pick, const QString& name)
{
    return Tappable{{.label = label, .decoration = {.radius = 12}, .onTap = pick},
                    Row{Center{Icon{icon, 22_sp, ink}}.size(44).decorated({.fill = fill, .radius = 12}),
                        Label{label, {.size = 15_sp, .weight = 600, .maxLines = 1}}.expanded(),
                        Icon{Icons::chevronRight, 20_sp, AppColors::placeholder}}
                        .spacing(12)
                        .padding(12, 10)}
        .named(name);
}

} // namespace

Task<std::optional<OrderModel>> handleOrderAction(QPointer<QWidget> context, OrderModel order, QString action,
                                                  std::function<void()> onSending)
{
    // An online order goes to cancelFlow even with a groupId; a till order with one belongs to a
    // table bill and is returned as a whole.
    if (action == "cancel" && !isOnline(order) && order.groupId)
        return cancelTableBill(context, std::move(order), std::move(onSending));
    if (action == "cancel")
        return cancelFlow(context, std::move(order), std::move(onSending));
    return stageFlow(context, std::move(order), std::move(action), std::move(onSending));
}

Json receiptBranchFor(const OrderModel& order, const QList<Json>& branches, const std::optional<QString>& selectedId)
{
    if (branches.isEmpty())
        return Json::object();
    // The ids are tried in this order over the whole list, so the order's own branch wins even if
    // the selected one stands earlier.
    for (const std::optional<QString>& id :
         {order.branch ? std::optional{order.branch->id} : std::nullopt, selectedId}) {
        if (!id || id->isEmpty())
            continue;
        for (const Json& branch : branches) {
            if (orders::textAt(branch, "_id") == *id)
                return branch;
        }
    }
    return branches.first();
}

// The texts handed to `close.with` are the ones printOrderReceipt compares, so change both
// together.
Task<std::optional<QString>> showPrinterSelectSheet(QWidget* context)
{
    return showSheet<QString>(context, PhoneSheetFrame("printerSelectSheet"), [](Closer<QString> close) {
        return Column{Label{tr("selectPrinter"), {.size = 17_sp, .weight = 700}}.padding(8, 4),
                      printerOption(tr("cashierPrinter"), Icons::receiptLong, AppColors::iconColor, AppColors::accentBg,
                                    close.with("cashier"), "printCashier"),
                      printerOption(tr("kitchenPrinter"), Icons::restaurant, AppColors::warning, AppColors::warningBg,
                                    close.with("kitchen"), "printKitchen"),
                      printerOption(tr("allPrinters"), Icons::print, AppColors::success, AppColors::successBg,
                                    close.with("all"), "printAll")}
            .spacing(4)
            .padding({.start = 16, .top = 8, .end = 16, .bottom = 20});
    });
}

Task<> printOrderReceipt(QPointer<QWidget> context, OrderModel order)
{
    const QString language = languageCode();
    auto& printers = BlocScope::of<printer::PrinterRepository>();
    const bool receiptReady = printers.hasSavedPrinter(printer::PrinterRole::cashier) &&
                              printers.isRoleConnected(printer::PrinterRole::cashier);
    const bool kitchenReady = printers.hasSavedPrinter(printer::PrinterRole::kitchen) &&
                              printers.isRoleConnected(printer::PrinterRole::kitchen);
    if (!receiptReady && !kitchenReady) {
        AppToast::error(context, inLanguage("لا توجد طابعة متصلة", "No printer connected"));
        co_return;
    }
    QString target = receiptReady ? "cashier" : "kitchen";
    if (receiptReady && kitchenReady) {
        const std::optional<QString> picked = co_await showPrinterSelectSheet(context);
        if (!picked)
            co_return;
        target = *picked;
    }
    if (!context)
        co_return;

    const auth::AuthState& session = BlocScope::of<auth::AuthBloc>().state();
    // Copied, since the session may change during the lookup below and the name is used after it.
    const std::optional<UserEntity> user = session.user;
    auto& branches = BlocScope::of<menu::BranchRepository>();
    const Json branch = receiptBranchFor(order, branches.rawBranches(), branches.selectedBranchId());
    const std::optional<QString> found = co_await staffName(order, user);
    if (!context)
        co_return;
    const QString staff = found.value_or(user ? user->username : QString{});

    std::vector<Task<bool>> jobs;
    // "all" passes this test and the kitchen one below, so it makes two jobs.
    if (target != "kitchen")
        jobs.push_back(printers.printReceipt(receiptOf(order, branch, staff, language),
                                             {.openDrawer = false, .queueOnFailure = false}));
    if (target != "cashier") {
        auto& settings = BlocScope::of<SettingsRepository>();
        jobs.push_back(printers.printKitchenTicket(BlocScope::of<menu::MenuRepository>().categoryModels(),
                                                   settings.kitchenPrinterSettings(), language, order, false));
    }
    bool allPrinted = true;
    // The await stands left of `&&`, so a job is still awaited after an earlier one failed. With
    // results false and true both are awaited and allPrinted ends false; the other way round, the
    // second would be skipped.
    for (Task<bool>& job : jobs)
        allPrinted = co_await std::move(job) && allPrinted;
    if (!context)
        co_return;
    if (allPrinted)
        AppToast::success(context, inLanguage("تم الطباعة بنجاح", "Printed successfully"));
    else
        AppToast::error(context, inLanguage("فشل الطباعة", "Print failed"));
}

} // namespace vantrel::order_history

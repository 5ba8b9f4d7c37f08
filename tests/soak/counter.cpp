#include "soak/counter.h"

#include "app/start_up.h"
#include "app/vantrel_app.h"
#include "back_office/sample.h"
#include "core/localization/text.h"
#include "core/settings/app_settings_repository.h"
#include "features/cart/domain/cart_repository.h"
#include "features/cart/domain/held_orders_repository.h"
#include "features/checkout/presentation/checkout_bloc.h"
#include "features/driver/domain/driver_repository.h"
#include "features/driver/presentation/driver_orders_board.h"
#include "features/kitchen/domain/kitchen_repository.h"
#include "features/menu/presentation/products/tile_grid.h"
#include "features/online_orders/domain/menu_orders_repository.h"
#include "features/printer/domain/printer_repository.h"
#include "features/sync/domain/sync_repository.h"
#include "features/tables/domain/tables_repository.h"
#include "runtime/service_locator.h"
#include "shared/kit/motion.h"
#include "shared/navigation/routes.h"
#include "soak/desk.h"
#include "soak/wire.h"
#include "support/cart_driver.h"
#include "support/checkout_driver.h"
#include "support/driver_cards.h"
#include "support/fake_clock.h"
#include "support/fake_platform.h"
#include "support/pos_driver.h"
#include "support/shell_driver.h"
#include "support/ui.h"

#include <QAbstractItemView>
#include <QListView>
#include <QRegularExpression>
#include <QSettings>

#include <csignal>

namespace vantrel::soak {
namespace {

using namespace test;
namespace sample = back_office::sample;
namespace dialog = test::checkout;
using vantrel::checkout::CheckoutBloc;
using vantrel::checkout::CheckoutState;
using vantrel::checkout::CheckoutSuccessKind;

/// Stands in for the system's keyring, which also outlives the program.
class LastingSecrets : public SecureStorage {
public:
    explicit LastingSecrets(const QString& path) : file_(path, QSettings::IniFormat) {}

    Task<std::optional<QString>> read(QString key) override
    {
        co_return file_.contains(key) ? std::optional{file_.value(key).toString()} : std::nullopt;
    }

    Task<> write(QString key, QString value) override
    {
        file_.setValue(key, value);
        file_.sync();
        co_return;
    }

    Task<> remove(QString key) override
    {
        file_.remove(key);
        file_.sync();
        co_return;
    }

private:
    QSettings file_;
};

QString textIn(const Json& message, const char* key)
{
    return json::required<QString>(message, key);
}

const cart::HeldOrdersRepository& held()
{
    return sl.get<cart::HeldOrdersRepository>();
}

sync::SyncRepository& queue()
{
    return sl.get<sync::SyncRepository>();
}

tables::TablesRepository& tablesOf()
{
    return sl.get<tables::TablesRepository>();
}

bool isShown(const QString& path)
{
    const QWidget* widget = find(path);
    return widget && widget->isVisible();
}

/// The dish's cell in the table's menu, which paints its tiles itself.
void tapDish(const QString& productId)
{
    auto& grid = dynamic_cast<QAbstractItemView&>(waitFor("sessionProducts"));
    waitUntil([&] { return grid.model()->rowCount() > 0; }, "the table's menu");
    const QAbstractItemModel& cells = *grid.model();
    for (int row = 0; row < cells.rowCount(); ++row) {
        for (int column = 0; column < cells.columnCount(); ++column) {
            const QModelIndex cell = cells.index(row, column);
            if (cell.data(menu::TileGrid::idRole).toString() == productId) {
                grid.scrollTo(cell);
                return tapAt(*grid.viewport(), grid.visualRect(cell).center());
            }
        }
    }
    throw std::runtime_error("The table's menu has no " + productId.toStdString());
}

QList<QWidget*> linesOfRound()
{
    static const QRegularExpression line{"^sessionLine_[^/]+$"};
    QList<QWidget*> lines = window().findChildren<QWidget*>(line);
    lines.removeIf([](const QWidget* widget) { return !widget->isVisible(); });
    return lines;
}

/// The lines of the round on screen; none while the cart says it is empty, and -1 while neither shows.
int linesInRound()
{
    if (isShown("sessionCartLines"))
        return static_cast<int>(linesOfRound().size());
    return isShown("sessionCartEmpty") ? 0 : -1;
}

void seatAtAFreeTable()
{
    tap("orderType:internal");
    tap("floorField");
    tap(QString{"pick:"} + sample::groundFloor);
    tap("tableField");
    for (int number = 1;; ++number) {
        const QString id = "table-1-" + QString::number(number);
        if (!held().tabFor(id) && waitFor("pick:" + id).isEnabled())
            return tap("pick:" + id);
    }
}

/// A driver on the road: each position asked for is the next point of a route, a hundredth of a degree from the last,
/// as far as the two places that the till sends can tell. The last known position, which a delivery's start carries, is
/// the next point of a route of its own, a degree further north, so that the audit tells starts from reports.
class WalkingGeolocation : public Geolocation {
public:
    Task<bool> isServiceEnabled() override { co_return true; }
    Task<LocationPermission> checkPermission() override { co_return LocationPermission::whileInUse; }
    Task<LocationPermission> requestPermission() override { co_return LocationPermission::whileInUse; }
    Task<GeoPosition> currentPosition() override
    {
        const int step = steps_++;
        co_return GeoPosition{.latitude = 24 + (step % 100) * 0.01, .longitude = 46 + (step / 100 % 100) * 0.01};
    }
    Task<std::optional<GeoPosition>> lastKnownPosition() override
    {
        const int step = starts_++;
        co_return GeoPosition{.latitude = 25 + (step % 100) * 0.01, .longitude = 46 + (step / 100 % 100) * 0.01};
    }
    bool openAppSettings() override { return false; }

private:
    int steps_ = 0;
    int starts_ = 0;
};

class Counter {
public:
    explicit Counter(QString folder) : folder_(std::move(folder)) {}

    Json perform(const Json& command)
    {
        using Step = void (Counter::*)(const Json&);
        static const QMap<QString, Step> steps{
            {"start", &Counter::start},
            {"look", &Counter::look},
            {"wait", &Counter::wait},
            {"network", &Counter::reportNetwork},
            {"ringUp", &Counter::ringUp},
            {"park", &Counter::park},
            {"recall", &Counter::recall},
            {"checkOut", &Counter::checkOut},
            {"closeCheckout", &Counter::closeCheckout},
            {"pay", &Counter::pay},
            {"visitDrawer", &Counter::visitDrawer},
            {"move", &Counter::move},
            {"leaveDrawer", &Counter::leaveDrawer},
            {"sendQueue", &Counter::sendQueue},
            {"openTable", &Counter::openTable},
            {"sendRound", &Counter::sendRound},
            {"cancelOrder", &Counter::cancelOrder},
            {"cancelAll", &Counter::cancelAll},
            {"payBill", &Counter::payBill},
            {"payIntoAKill", &Counter::payIntoAKill},
            {"leaveTable", &Counter::leaveTable},
            {"freeTable", &Counter::freeTable},
            {"occupyTable", &Counter::occupyTable},
            {"freeEmptyBill", &Counter::freeEmptyBill},
            {"refreshTables", &Counter::refreshTables},
            {"bump", &Counter::bump},
            {"setAutoAccept", &Counter::setAutoAccept},
            {"deliver", &Counter::deliver},
            {"acceptOnline", &Counter::acceptOnline},
        };
        if (const QString step = textIn(command, "do"); desk_.performs(step))
            desk_.perform(step, json::at(command, "with"));
        else
            (this->*steps[step])(json::at(command, "with"));
        settle();
        return screen();
    }

private:
    void start(const Json& with)
    {
        clock_.setNow(QDateTime::fromMSecsSinceEpoch(with.at("now").get<qint64>()));
        machine_.hasNetwork = with.at("hasNetwork");
        Motion::setEnabled(false);
        await(startUp(Configuration::parse(textIn(with, "env").toUtf8()), platformLayers()));
        await(sl.get<AppSettingsRepository>().setLocale("en"));
        user_ = textIn(with, "user");
        if (user_ == sample::owner)
            Desk::beforeSignIn();
        sales_ = sl.get<CheckoutBloc>().stream().listen([this](const CheckoutState& state) { notice(state); });

        window_ = std::make_unique<VantrelApp>();
        // The waiter sees every table of a floor at once.
        window_->resize(1280, user_ == sample::cashier || user_ == sample::owner ? 720 : 1400);
        window_->show();
        window_->activateWindow();
        waitUntil([] { return find("loginButton") || isHome() || isPickingABranch(); }, "the first page");
        if (find("loginButton"))
            signIn(with);
        pickTheBranch();
        if (user_ == sample::chef)
            openTheBoard();
        else if (user_ == sample::driver)
            waitUntil([] { return sl.get<driver::DriverRepository>().hasLoaded(); }, "the deliveries");
        else if (user_ != sample::cashier)
            waitForPage(Routes::pos);
        else
            waitFor("drawerCash");
    }

    // The chef's steps.

    /// In columns and with print-on-arrival on, which the till keeps across restarts.
    static void openTheBoard()
    {
        waitForPage(Routes::kitchen);
        waitUntil([] { return !sl.get<kitchen::KitchenRepository>().isLoading(); }, "the board");
        if (sl.get<AppSettingsRepository>().values().kdsPrintOnArrival)
            return;
        tap("kitchenMenu");
        tap("menu_settings");
        // Every lane in sight.
        tap("layout_columns");
        tap("printOnArrival");
        tap("dialogConfirm");
        waitUntil([] { return sl.get<AppSettingsRepository>().values().kdsPrintOnArrival; }, "print-on-arrival");
        // Each change is stored at once.
        press(Qt::Key_Escape);
        settle();
    }

    /// The cards on the board, each as its number and the word on its button.
    static std::vector<std::tuple<QListView*, QModelIndex, QString>> cards()
    {
        std::vector<std::tuple<QListView*, QModelIndex, QString>> found;
        for (auto* view : window().findChildren<QListView*>()) {
            if (!view->objectName().startsWith("cards_") || !view->isVisible())
                continue;
            for (int row = 0; row < view->model()->rowCount(); ++row) {
                const QModelIndex card = view->model()->index(row, 0);
                found.emplace_back(view, card, card.data(Qt::DisplayRole).toString());
            }
        }
        return found;
    }

    /// Taps the button along the foot of the card of order `number`, and tells which button it was.
    void bump(const Json& number)
    {
        bumped_ = nullptr;
        waitOutNotices();
        const QString tag = "#" + json::expect<QString>(number, "card") + ",";
        for (const auto& [view, card, spoken] : cards()) {
            if (!spoken.startsWith(tag))
                continue;
            for (const char* button : {"startPreparing", "markReady", "clearBoard"}) {
                if (spoken.endsWith(tr(button)()))
                    bumped_ = button;
            }
            view->scrollTo(card);
            const QRect row = view->visualRect(card);
            return tapAt(*view->viewport(), {row.center().x(), row.bottom() - 40});
        }
    }

    Json boardScreen() const
    {
        Json shown = Json::array();
        for (const auto& [view, card, spoken] : cards())
            shown.push_back(spoken.section(',', 0, 0).mid(1));
        return {{"now", nowMillis()}, {"cards", shown}, {"bumped", bumped_}};
    }

    PlatformLayers platformLayers()
    {
        return {
            .folders = {.data = folder_ + "/data", .documents = folder_ + "/documents", .cache = folder_ + "/cache"},
            .secureStorage = std::make_unique<LastingSecrets>(folder_ + "/secrets.ini"),
            .reachability = std::make_unique<ScriptedReachability>(machine_),
            .fileOpener = std::make_unique<RecordingFileOpener>(machine_),
            .localNetwork = std::make_unique<ScriptedLocalNetwork>(machine_.lan),
            .builtInPrinter = std::make_unique<ScriptedBuiltInPrinter>(machine_.builtInPrinter),
            .audio = std::make_unique<RecordingAudio>(machine_.speakers),
            .geolocation = std::make_unique<WalkingGeolocation>(),
        };
    }

    static bool isPickingABranch() { return pageNames().endsWith(Routes::branchSelection); }

    /// A manager sees every branch, and works in the main one.
    static void pickTheBranch()
    {
        if (!isPickingABranch())
            return;
        tap(QString{"branch_"} + sample::mainBranch);
        waitUntil(isHome, "the home page");
    }

    static bool isHome()
    {
        const QString page = pageNames().value(pageNames().size() - 1);
        return page == Routes::pos || page == Routes::cashDrawer || page == Routes::kitchen || page == Routes::driver;
    }

    static void signIn(const Json& with)
    {
        for (const auto& [role, port] : with.at("printers").items()) {
            const bool isKitchen = role == "kitchen";
            await(sl.get<printer::PrinterRepository>().connectDevice(
                {.id = QString::fromStdString(role),
                 .name = QString::fromStdString(role),
                 .type = printer::PrinterType::tcp,
                 .address = "127.0.0.1",
                 .port = port.get<quint16>(),
                 .role = isKitchen ? printer::PrinterRole::kitchen : printer::PrinterRole::cashier}));
        }
        type("email", textIn(with, "user"));
        type("password", sample::password);
        tap("loginButton");
        waitUntil([] { return isHome() || isPickingABranch(); }, "the home page");
    }

    // The driver's steps.

    /// Starts the delivery of order `id` or hands it over, as its card offers, and tells which.
    void deliver(const Json& id)
    {
        delivered_ = nullptr;
        waitOutNotices();
        const QString order = json::expect<QString>(id, "order");
        settle();
        if (!driverCards::shows(order))
            return;
        const bool starts = driverCards::labelOf(order).endsWith(tr("startDelivering")());
        // The board may read the orders again under the finger, and lose the card.
        auto* board = dynamic_cast<driver::DriverOrdersBoard*>(find("driverBoard/driverCards"));
        const auto where = board ? board->buttonOf(order, driver::CardButton::primary) : std::nullopt;
        if (!where)
            return;
        tapAt(*where->first->viewport(), where->second.center());
        delivered_ = starts ? "delivering" : "delivered";
        if (!starts && find("dialogConfirm"))
            tap("dialogConfirm");
    }

    Json roadScreen() const
    {
        Json cards = Json::array();
        // An empty board has no list of cards.
        for (const QString& id : find("driverBoard/driverCards") ? driverCards::ids() : QStringList{})
            cards.push_back(id);
        return {{"now", nowMillis()}, {"cards", cards}, {"tapped", delivered_}};
    }

    // The cashier's online orders.

    /// Also prints what is accepted.
    void setAutoAccept(const Json& on)
    {
        waitOutNotices();
        navigation::goTo("settings");
        waitFor("autoAccept");
        const AppSettings& values = sl.get<AppSettingsRepository>().values();
        if (values.autoAcceptMenuOrders != on.get<bool>())
            tap("autoAccept");
        if (!values.autoPrintOnAccept)
            tap("autoPrint");
        settle();
        backToSelling();
    }

    void acceptOnline(const Json& number)
    {
        waitOutNotices();
        tap("nav_menuOrders");
        waitUntil([] { return !sl.get<online_orders::MenuOrdersRepository>().board().isLoading; }, "the online orders");
        settle();
        const QString accept = "order_" + json::expect<QString>(number, "order") + "/accept";
        // Its button waits while an acceptance is on its way.
        const QWidget* button = find(accept);
        tapped_ = button && button->isEnabled();
        if (tapped_)
            tap(accept);
        settle();
        backToSelling();
    }

    void backToSelling()
    {
        waitOutNotices();
        if (!find("productGrid") && find("back"))
            tap("back");
        if (!find("productGrid"))
            navigation::goTo("pos");
        waitFor("productGrid");
    }

    // The waiter's steps. Each leaves the table's screen as it is; the screen tells when the table is busy.

    void openTable(const Json& with)
    {
        waitOutNotices();
        goToTables();
        tap("floor_" + textIn(with, "floor"));
        tap("table_" + textIn(with, "table") + "/tableOpen");
        waitFor("tableSessionScreen");
        waitUntil([] { return !tablesOf().isBillLoading(); }, "the table's bill");
        cancelledAll_ = false;
    }

    void sendRound(const Json& with)
    {
        if (isShown("sessionCustomerPhone") && textOf("sessionCustomerPhone").isEmpty())
            type("sessionCustomerPhone", textIn(with, "phone"));
        // A round given up on is taken out of the cart before the next one goes in.
        if (with.at("isNew")) {
            for (int lines = 0; lines < 20 && linesInRound() > 0; ++lines) {
                tap(linesOfRound().first()->objectName() + "/remove");
                settle();
            }
        }
        if (linesInRound() == 0) {
            QSet<QString> dishes;
            for (const Json& id : with.at("products")) {
                tapDish(json::expect<QString>(id, "product"));
                dishes.insert(json::expect<QString>(id, "product"));
            }
            settle();
            QSet<QString> shown;
            for (const QWidget* line : linesOfRound())
                shown.insert(line->objectName().mid(QString{"sessionLine_"}.size()));
            if (shown != dishes)
                throw std::runtime_error("The round holds other dishes than were tapped");
        } else if (with.contains("add")) {
            tapDish(json::expect<QString>(with.at("add"), "product"));
            settle();
        }
        waitOutNotices();
        tap("addToOrder");
    }

    /// The order's id, or nothing when the bill has no order at that place.
    void cancelOrder(const Json& row)
    {
        cancelled_ = nullptr;
        const auto session = tablesOf().currentSession();
        const int index = row.get<int>();
        if (!session || index >= session->orders.size())
            return;
        waitOutNotices();
        tap("sessionOrders");
        auto& list = dynamic_cast<QAbstractItemView&>(waitFor("sessionOrdersList"));
        const QRect tile = list.visualRect(list.model()->index(index, 0));
        cancelled_ = session->orders.at(index).id;
        // The remove key sits at the top end of the order's tile.
        tapAt(*list.viewport(), {tile.right() - 12 - 14, tile.top() + 12 + 14});
        tap("dialogConfirm");
    }

    /// Cancels every order of the bill, for a party that leaves unserved. The screen closes once all went.
    void cancelAll(const Json&)
    {
        waitOutNotices();
        tap("sessionCancel");
        tap("dialogConfirm");
        cancelledAll_ = true;
    }

    void payBill(const Json& with)
    {
        waitOutNotices();
        tap("sessionPay");
        waitFor("payTableDialog");
        settle();
        if (const QString coupon = textIn(with, "coupon"); !coupon.isEmpty()) {
            type("tableCouponCode", coupon);
            tap("applyCoupon");
            waitUntil([] { return !tablesOf().isActing(); }, "the coupon's outcome");
        }
        // A coupon kept from a round, or from a payment that failed, is checked as the dialog opens.
        if (!textOf("tableCouponCode").isEmpty())
            waitUntil([] { return !textOf("tableCouponStatus").isEmpty(); }, "the kept coupon's outcome");
        const QString method = textIn(with, "method");
        tap("method:" + method);
        if (method == "cash")
            type("cashPaid", "2000");
        else if (method == "cash-card")
            type("cashPaid", "1");
        due_ = textOf("payTableDue");
        // Its press is a step of its own, so that the screen is told before the till dies.
        if (json::at(with, "dieAtOutcome") != true)
            tap("payTableButton");
    }

    /// Pays, and dies in the instant the payment's request ends, before what follows it: the receipt, the free of the
    /// table.
    void payIntoAKill(const Json&)
    {
        payment_ = tablesOf().changes().listen([wasActing = false]() mutable {
            const bool acting = tablesOf().isActing();
            if (std::exchange(wasActing, acting) && !acting)
                std::raise(SIGKILL);
        });
        tap("payTableButton");
    }

    /// Back to the floor plan, past whatever is open over the table.
    void leaveTable(const Json&)
    {
        waitOutNotices();
        const auto isOver = [] {
            return find("tableSessionScreen") || find("payTableDialog") || find("appDialog") ||
                   find("sessionOrdersSheet");
        };
        for (int tries = 0; tries < 6 && isOver(); ++tries) {
            if (find("appDialog"))
                tap("dialogCancel");
            else if (find("payTableDialog"))
                tap("payTableDialog/close");
            else if (find("sessionOrdersSheet"))
                tries % 2 == 0 ? tapOutside() : press(Qt::Key_Escape);
            else
                tap("sessionTopBar/back");
            settle();
        }
        goToTables();
    }

    static void goToTables()
    {
        if (pageNames().endsWith(Routes::tables))
            return;
        navigation::goTo("tables");
        waitForPage(Routes::tables);
    }

    /// Reading the floors sends the frees kept on the till.
    void refreshTables(const Json&)
    {
        leaveTable({});
        tap("refresh");
        waitUntil([] { return !tablesOf().isLoading(); }, "the floors");
    }

    /// Frees the table of an open bill that has no orders left, from the notice on the table's screen.
    void freeEmptyBill(const Json&)
    {
        waitOutNotices();
        const auto session = tablesOf().currentSession();
        if (!session || !find("tableFreeIt")) {
            freeing_ = "has a bill";
            return;
        }
        freeing_ = "freed";
        freed_ = {session->floorId, session->id};
        tap("tableFreeIt");
        tap("dialogConfirm");
    }

    /// Marks a table taken from its card, as a waiter does who seats a party before it orders. The floors are as last
    /// read.
    void occupyTable(const Json& with)
    {
        goToTables();
        const QString floorId = textIn(with, "floor");
        const QString tableId = textIn(with, "table");
        tap("floor_" + floorId);
        const tables::Table* table = findTable(tablesOf().floors(), floorId, tableId);
        if (table && !tablesOf().isTableOccupied(*table))
            tap("table_" + tableId + "/tableSwitch");
    }

    /// Frees the table as its card shows it after the floors are read again, or says why not.
    void freeTable(const Json& with)
    {
        if (json::at(with, "refresh") != false)
            refreshTables({});
        else
            goToTables();
        const QString floorId = textIn(with, "floor");
        const QString tableId = textIn(with, "table");
        tap("floor_" + floorId);
        const tables::Table* table = findTable(tablesOf().floors(), floorId, tableId);
        if (!table || !tablesOf().isTableOccupied(*table)) {
            freeing_ = "free already";
            return;
        }
        if (table->hasOpenBill()) {
            freeing_ = "has a bill";
            return;
        }
        freeing_ = "freed";
        freed_ = {floorId, tableId};
        tap("table_" + tableId + "/tableSwitch");
        tap("dialogConfirm");
    }

    void look(const Json&)
    {
        // The queue pauses after a row that failed; part of that pause may have passed already.
        for (Duration rest = 500ms; queue().isSyncing() && rest >= 0ms; --rest) {
            if (clock_.hasTimerIn(rest))
                return clock_.advance(rest);
        }
    }

    void wait(const Json& seconds) { clock_.advance(std::chrono::seconds{seconds.get<int>()}); }

    void reportNetwork(const Json& isUp)
    {
        machine_.hasNetwork = isUp;
        dynamic_cast<ScriptedReachability&>(sl.get<Reachability>()).notify();
    }

    void ringUp(const Json& products)
    {
        for (const Json& id : products)
            pos::addProduct(json::expect<QString>(id, "product"));
    }

    void park(const Json&)
    {
        QSet<QString> before;
        for (const cart::HeldOrder& order : held().orders())
            before.insert(order.id);
        cart_panel::hold();
        // Held under a new id, also in a recalled order's place. Its toast may have made way at once for another
        // notice, such as an online order accepted automatically.
        waitUntil(
            [&] {
                return shows(tr("orderHeld")) ||
                       std::ranges::any_of(held().orders(),
                                           [&](const cart::HeldOrder& order) { return !before.contains(order.id); });
            },
            "the order on hold");
    }

    void recall(const Json& number)
    {
        tapUnderNotices("heldOrders");
        tap("held:" + QString::number(number.get<int>()));
        waitUntilGone("heldOrdersSheet");
    }

    void checkOut(const Json& with)
    {
        const QString method = textIn(with, "method");
        cart_panel::pay();
        type("orderNotes", textIn(with, "tag"));
        if (method == "pay-later")
            seatAtAFreeTable();
        if (method == "keeta")
            dialog::choosePlatform(method);
        else
            dialog::chooseMethod(method);
        if (method == "cash" || method == "cash-card")
            type("cashPaid", method == "cash" ? "500" : "1");
    }

    void closeCheckout(const Json&) { dialog::close(); }

    void pay(const Json& with)
    {
        outcome_ = nullptr;
        diesAtOutcome_ = with.at("dieAtOutcome");
        lastParked_ = held().orders().isEmpty() ? QString{} : held().orders().first().id;
        dialog::submit();
    }

    void notice(const CheckoutState& state)
    {
        if (!std::exchange(wasSubmitting_, state.isSubmitting) || state.isSubmitting)
            return;
        if (diesAtOutcome_)
            std::raise(SIGKILL);
        outcome_ = state.success ? describe(*state.success) : Json{{"error", state.error}};
    }

    Json describe(const vantrel::checkout::CheckoutSuccess& success) const
    {
        if (success.kind == CheckoutSuccessKind::offline)
            return {{"receipt", "offline " + QString::number(queue().pendingOrders().first().receiptNo.value())}};
        const auto& parked = held().orders();
        if (success.kind == CheckoutSuccessKind::paidLater && !parked.isEmpty() && parked.first().id > lastParked_)
            return {{"parkedAs", parked.first().number}};
        return {{"receipt", "order " + success.orderNumber.value()}};
    }

    void visitDrawer(const Json&)
    {
        waitOutNotices();
        navigation::goTo("settings");
        tap("openDrawer");
        waitFor("newTransaction");
    }

    void move(const Json& with)
    {
        tapUnderNotices("newTransaction");
        tap(with.at("isDeposit") ? "deposit" : "withdrawal");
        type("notes", textIn(with, "tag"));
        type("amount", textIn(with, "amount"));
        press(Qt::Key_Return);
        // An earlier movement of this amount had no verdict; this one is another.
        if (find("dialogConfirm"))
            tap("dialogConfirm");
    }

    void leaveDrawer(const Json&)
    {
        if (find("drawerDialog"))
            tap("cancel");
        tapUnderNotices("back");
        if (!find("productGrid") && find("back"))
            tap("back");
        if (!find("productGrid"))
            navigation::goTo("pos");
        waitFor("productGrid");
    }

    void sendQueue(const Json&)
    {
        waitOutNotices();
        for (const sync::PendingOrderInfo& row : QList{queue().pendingOrders()}) {
            if (row.isStuck())
                await(queue().retryOrder(row.localId));
        }
        if (!queue().isSyncing() && find("unsyncedSales"))
            tap("unsyncedSales");
    }

    /// A notice lies over the top bar for some seconds.
    void waitOutNotices()
    {
        while (find("toast"))
            clock_.advance(1s);
    }

    void tapUnderNotices(const QString& name)
    {
        waitOutNotices();
        tap(name);
    }

    static Json drawerAnswer()
    {
        if (!find("drawerDialog"))
            return "saved";
        const QString error = find("drawerError") ? textOf("drawerError") : QString{};
        if (error.isEmpty())
            return nullptr;
        return error == tr("drawerMovementOutcomeUnknown")() ? "unknown" : "refused";
    }

    /// The pay dialog does not close while its payment or its receipt is on its way.
    static bool isPaying()
    {
        const QWidget* close = find("payTableDialog/close");
        return close && !close->isEnabled();
    }

    /// A free that the server refused leaves the table taken on the floor plan.
    QString freeingShown() const
    {
        if (freeing_ != "freed" || tablesOf().isActing())
            return freeing_;
        const tables::Table* table = findTable(tablesOf().floors(), freed_.first, freed_.second);
        return table && tablesOf().isTableOccupied(*table) ? "refused" : "freed";
    }

    Json tableScreen() const
    {
        const tables::TablesRepository& tables = tablesOf();
        const auto session = tables.currentSession();
        Json bill = nullptr;
        if (session && find("tableSessionScreen")) {
            bill = Json::object({{"orders", session->orders.size()}, {"table", session->id}});
        }
        return {{"now", nowMillis()},
                {"busy", tables.isActing() || tables.isBillLoading() || isPaying()},
                {"onTable", find("tableSessionScreen") != nullptr},
                {"paying", find("payTableDialog") != nullptr},
                {"roundLines", find("tableSessionScreen") ? linesInRound() : 0},
                {"bill", bill},
                {"billUnknown", tables.billUnknown()},
                {"cancelled", cancelled_},
                {"due", due_},
                {"freeing", freeingShown()},
                {"allCancelled", cancelledAll_ && !tables.isActing() && !pageNames().endsWith("tableSession")},
                {"toast", toastText()},
                {"earlierRoundBooked", toastText().contains(earlierRoundNotice())}};
    }

    /// What the table's screen says after the number, when the bill holds an earlier version of the round sent.
    static QString earlierRoundNotice()
    {
        return tr("roundBookedEarlierVersion").with("number", QStringLiteral("\x1f"))().section(u'\x1f', 1);
    }

    Json screen() const
    {
        if (user_ == sample::chef)
            return boardScreen();
        if (user_ == sample::driver)
            return roadScreen();
        if (user_ == sample::owner)
            return desk_.screen();
        if (user_ != sample::cashier)
            return tableScreen();
        Json parked = Json::array();
        for (const cart::HeldOrder& order : held().orders())
            parked.push_back(order.number);
        return {{"now", nowMillis()},
                {"outcome", outcome_},
                {"total", sl.get<cart::CartRepository>().total()},
                {"parked", parked},
                {"movement", drawerAnswer()},
                {"syncing", queue().isSyncing()},
                {"unsynced", queue().unsyncedCount()},
                {"tapped", tapped_},
                {"stuck", queue().stuckCount()}};
    }

    const QString folder_;
    QString user_;
    Json cancelled_;
    QString due_;
    QString freeing_;
    /// The floor and table of the last free tapped.
    std::pair<QString, QString> freed_;
    bool cancelledAll_ = false;
    Json bumped_;
    bool tapped_ = false;
    Json delivered_;
    FakeClock clock_;
    Machine machine_;
    Desk desk_{clock_, machine_};
    std::unique_ptr<QWidget> window_;
    Subscription sales_;
    Subscription payment_;
    Json outcome_;
    QString lastParked_;
    bool wasSubmitting_ = false;
    bool diesAtOutcome_ = false;
};

} // namespace

void serveCounter(const QString& folder, const QString& socketName)
{
    QLocalSocket cashier;
    cashier.connectToServer(socketName);
    Counter counter{folder};
    setUnhandledHook([&](const std::exception& error) { sendMessage(cashier, {{"failure", error.what()}}); });
    const auto isAlone = [&] { return cashier.state() == QLocalSocket::UnconnectedState; };

    while (!isAlone()) {
        if (!eventually([&] { return cashier.canReadLine() || isAlone(); }) || isAlone())
            continue;
        try {
            sendMessage(cashier, counter.perform(readMessage(cashier)));
        } catch (const std::exception& error) {
            const QString shown = visibleTexts().join(" | ");
            sendMessage(cashier, {{"failure", QString{"%1; the screen shows: %2"}.arg(error.what(), shown)}});
        }
    }
    std::_Exit(EXIT_FAILURE);
}

} // namespace vantrel::soak

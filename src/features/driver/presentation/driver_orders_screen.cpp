/*
 * Builds the delivery orders page in one of two layouts, picked once from the role at
 * construction: a driver's four-tab shell, or a single board that opens its map and history as
 * pushed screens. What the board shows comes from the bloc's state through callbacks, while taps
 * go back as bloc events or as coroutines that await the repository and report a failure. tab_ and
 * focus_ tie the shell together: the first picks the visible page, the second tells the map which
 * order to show. The feed is connected, where a token allows it, before DriverStarted is sent, and
 * the destructor pairs that with DriverStopped.
 */
#include "features/driver/presentation/driver_orders_screen.h"

#include "core/auth/roles.h"
#include "core/network/web_socket_client.h"
#include "core/settings/app_settings_bloc.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/driver/data/driver_location_service.h"
#include "features/driver/presentation/driver_actions.h"
#include "features/driver/presentation/driver_history_screen.h"
#include "features/driver/presentation/driver_invoice_sheet.h"
#include "features/driver/presentation/driver_map_screen.h"
#include "features/driver/presentation/driver_orders_board.h"
#include "features/driver/presentation/driver_profile_screen.h"
#include "features/driver/presentation/loading_shine.h"
#include "shared/widgets/banners.h"

#include <QApplication>

namespace vantrel::driver {
namespace {

// The board gets now_ and not the live time, so what it derives from the clock can be up to a
// minute behind.
constexpr Duration clockStep = 60s;

// Read once, when the screen is constructed: a role that changes later does not switch the layout
// of a screen that already stands.
bool signedInAsDriver()
{
    return Roles::isDriver(BlocScope::of<auth::AuthBloc>().state().role());
}

struct Destination {
    Icons icon;
    const char* key;
    QString name;
};

// The position is the tab number. It has to match the order of the pages in driverShell, and the
// map must stay at 1, which selectTab and the board's onViewOnMap use as a literal.
const Destination destinations[] = {
    {Icons::deliveryDining, "orders", "tab_orders"},
    {Icons::map, "mapView", "tab_map"},
    {Icons::history, "records", "tab_records"},
    {Icons::person, "profile", "tab_profile"},
};

Node emptyBoard()
{
    return Center{
        Column{IconTile{{.icon = Icons::deliveryDining, .size = 84_r, .iconSize = 40_sp, .radius = fullyRounded}}
                   .alignSelf(Align::center),
               Label{tr("noDriverOrders"), {.size = 18_sp, .weight = 700, .align = Align::center}},
               Label{tr("noDriverOrdersHint"), {.color = AppColors::secondaryText, .align = Align::center}}}
            .spacing(12)
            .padding(24)
            .upTo(420)}
        .named("driverEmptyBoard");
}

// The label is used twice, as the row's visible text and as the label of the control around it.
Node menuRow(const QString& name, const Text& label, Icons icon, Color tint, Callback onTap)
{
    return Tappable{
        {.label = label, .decoration = {.radius = 12}, .onTap = std::move(onTap)},
        Row{IconTile{{.icon = icon, .size = 34_r, .iconSize = 18_sp, .color = tint, .fill = tint.withAlpha(0.12, 0.2)}},
            Label{label, {.weight = 500, .maxLines = 1}}.expanded()}
            .spacing(12)
            .padding(10, 6)}
        .minHeight(44)
        .named(name);
}

} // namespace

QList<DriverOrder> DriverOrdersScreen::skeletonOrders(int count)
{
    DriverOrder sample;
    sample.id = "skeleton";
    sample.orderId = "0000";
    orders::OrderItemModel item;
    item.nameAR = "صنف";
    item.nameEN = "Item";
    sample.items = {item};
    sample.branch = orders::OrderBranch{.nameAR = "الفرع", .nameEN = "Branch"};
    sample.customer = orders::OrderCustomer{.name = "اسم العميل", .phone = "05xxxxxxxx"};
    sample.address = DriverAddress{.lat = 0, .lng = 0, .description = "العنوان قيد التحميل"};
    sample.progress = "finished";
    QList<DriverOrder> placeholders;
    for (int i = 0; i < count; ++i) {
        placeholders.append(sample);
        // The copies differ in their id alone: a count of 4 gives skeleton0 to skeleton3, and a
        // count of 0 an empty list.
        placeholders.back().id = "skeleton" + QString::number(i);
    }
    return placeholders;
}

std::optional<DriverOrder> DriverOrdersScreen::activeDelivery(const QList<DriverOrder>& board)
{
    // The order of the list decides between several matches. The result is a copy, so it stays
    // valid when the board's list is replaced.
    const auto found = std::ranges::find_if(
        board, [](const DriverOrder& order) { return order.isDelivering() && order.hasCoordinates(); });
    return found == board.end() ? std::nullopt : std::optional{*found};
}

DriverOrdersScreen::DriverOrdersScreen() : isDriverView_(signedInAsDriver())
{
    setObjectName("driverOrdersScreen");
    clock_.repeat(clockStep, [this] { now_.set(now()); });
    // The board listens to the same feed as the online orders; a driver's sign-in may not have bound it yet.
    const auth::AuthState& session = BlocScope::of<auth::AuthBloc>().state();
    auto& feed = BlocScope::of<WebSocketClient>();
    // A feed that is already connected is left as it is, and without an access token no connection
    // is tried. DriverStarted is sent in both cases.
    if (!feed.isConnected() && session.accessToken)
        feed.connectMenuOrders(*session.accessToken, BlocScope::of<AppSettingsBloc>().state().locale);
    bloc_.add(DriverStarted{.isDriverView = isDriverView_});

    (isDriverView_ ? driverShell() : boardPage()).attachTo(this);
}

DriverOrdersScreen::~DriverOrdersScreen()
{
    // The clock's callback writes to now_ through this, so it is stopped before the members are
    // destroyed. The bloc is only referenced by the screen and has to be told that the screen
    // goes.
    clock_.stop();
    bloc_.add(DriverStopped{});
}

// All four pages are built at once and stacked, and a tab change only switches which one is
// visible. The map page therefore gets a function that reads focus_, not an order, because focus_
// changes after the page is built.
Node DriverOrdersScreen::driverShell()
{
    // Gives each page its own condition, with the tab number captured by value since the condition
    // outlives the loop.
    const auto shown = [this](int tab) { return [this, tab] { return tab_() == tab; }; };
    const std::array<Node, 4> pages{boardPage(), Node{new DriverMapScreen([this] { return focus_(); })},
                                    Node{new DriverHistoryScreen}, Node{new DriverProfileScreen}};
    const Stack stack;
    for (int tab = 0; tab < 4; ++tab) {
        const Node& page = pages.at(static_cast<std::size_t>(tab));
        // Kept for selectTab, which needs the widgets themselves to see where the keyboard focus
        // is and to move it.
        pages_.at(static_cast<std::size_t>(tab)) = page.widget();
        stack.add(page.visible(shown(tab)));
    }
    return Column{stack.expanded(), navigationBar()};
}

Node DriverOrdersScreen::navigationBar()
{
    Row bar;
    for (int tab = 0; tab < 4; ++tab) {
        const Destination& destination = destinations[tab];
        const auto selected = [this, tab] { return tab_() == tab; };
        // A function and not a colour, so that the icon and the label follow tab_ after the bar is
        // built.
        const auto ink = [selected] { return selected() ? AppColors::accent : AppColors::mutedText; };
        const Node button =
            Tappable{{.label = tr(destination.key),
                      .selected = Prop<bool>{selected},
                      .decoration = {.radius = 14},
                      .onTap = [this, tab] { selectTab(tab); }},
                     Column{Icon{destination.icon, 24_sp, ink}.alignSelf(Align::center),
                            Label{tr(destination.key),
                                  {.size = 12_sp, .weight = 600, .color = ink, .align = Align::center, .maxLines = 1}}}
                         .spacing(2)
                         .padding(4, 6)}
                .expanded()
                .named(destination.name);
        tabButtons_.at(static_cast<std::size_t>(tab)) = button.widget();
        bar.add(button);
    }
    return Column{ChoiceGroup{tr("driverSections"), bar.spacing(4).upTo(640)}}
        .padding({8, 6, 8, 8})
        .decorated({.fill = AppColors::cardColor, .border = AppColors::borderColor, .borderSides = Sides::top})
        .named("driverNavigation");
}

void DriverOrdersScreen::selectTab(int tab)
{
    // Choosing the map tab replaces the order it was focused on by the delivery under way now, or
    // by none. An order picked on the board with onViewOnMap lasts until then.
    if (tab == 1)
        focus_.set(activeDelivery(repository_.orders()));
    // The focus on the page that goes moves to the first control of the one shown, or to its button when it has none.
    const QWidget* focused = QApplication::focusWidget();
    // Has to be read before tab_ is set below, while tab_ still names the page that goes.
    QWidget* left = pages_.at(static_cast<std::size_t>(tab_()));
    // No focus at all counts as focus on the page that goes. Focus that stands elsewhere, such as
    // on a button of the bar, is left where it is.
    const bool onPageLeft = !focused || (left && left->isAncestorOf(focused));
    tab_.set(tab);
    if (QWidget* page = pages_.at(static_cast<std::size_t>(tab)); page && onPageLeft) {
        // A result equal to the page itself is taken as "no control found". The page then gets the
        // focus only if no button was recorded for the tab.
        QWidget* first = firstFocusIn(page);
        QWidget* button = tabButtons_.at(static_cast<std::size_t>(tab));
        (first != page || !button ? first : button)->setFocus(Qt::OtherFocusReason);
    }
}

Node DriverOrdersScreen::boardPage()
{
    // The body depends on the phase alone. Orders that change while the phase stays listed reach
    // the board through its orders callback.
    const auto phaseNow = [this] { return phase(); };
    return Column{
        appBar(),
        BoardFeedBanner{select(bloc_, &DriverState::feedStatus)},
        Keyed{phaseNow, [this](Phase now) { return boardBody(now); }}.expanded(),
    };
}

Node DriverOrdersScreen::appBar()
{
    const Node refresh = AppIconButton{
        {.icon = Icons::refresh, .tooltip = tr("refresh"), .tone = AppIconTone::accent, .onPressed = [this] {
             bloc_.add(DriverRefreshRequested{});
         }}}.named("refresh");
    const Node title = IconTile{{.icon = Icons::deliveryDining, .size = 32_r, .iconSize = 20_sp}};
    if (isDriverView_)
        return AppScreenBar{{.title = tr("driverTitle"), .titleTrailing = title, .actions = {statusChips(), refresh}}};

    // The anchor holds the menu button and is also the widget the menu opens from, so it is made
    // first and captured by the button's handler.
    auto* anchor = new View;
    AppIconButton{{.icon = Icons::moreVert,
                   .tooltip = tr("more"),
                   .tone =
                       [this] {
                           // Any status but Live turns the button to the danger tone. On a phone
                           // this stands in for the feed chip, which is hidden there with the rest
                           // of the wide row.
                           return bloc_.state().feedStatus == BoardFeedStatus::Live ? AppIconTone::accent
                                                                                    : AppIconTone::danger;
                       },
                   .onPressed = [this, anchor] { openMenu(anchor, isPhone()); }}}
        .named("boardMenu")
        .attachTo(anchor);
    // The counterpart of openMenu's withAll: on a phone this row is hidden and the menu offers the
    // map, history and refresh entries instead.
    const Node wide =
        Row{
            statusChips(),
            AppIconButton{{.icon = Icons::map,
                           .tooltip = tr("mapView"),
                           .onPressed = [this] { openMap(activeDelivery(repository_.orders())); }}}
                .named("openMap"),
            AppIconButton{
                {.icon = Icons::history, .tooltip = tr("driverHistory"), .onPressed = [this] { openHistory(); }}}
                .named("openHistory"),
            refresh,
        }
            .spacing(8)
            .visible([] { return !isPhone(); });
    return AppScreenBar{{.title = tr("driverTitle"), .titleTrailing = title, .actions = {wide, Node{anchor}}}};
}

Node DriverOrdersScreen::statusChips()
{
    const Node tracking = Pill{tr("trackingOn"), AppColors::teal, AppColors::teal.withAlpha(0.12, 0.2)}
                              .tooltip(tr("liveTrackingHint"))
                              .visible(select(bloc_, &DriverState::isTracking))
                              .named("trackingChip");
    return Row{tracking, BoardFeedChip{select(bloc_, &DriverState::feedStatus)}}.spacing(6);
}

DriverOrdersScreen::Phase DriverOrdersScreen::phase() const
{
    // Orders win over the loaded flag: two orders with hasLoaded still false give listed. Only an
    // empty list asks the flag, which tells a board with nothing on it from one still waiting for
    // its first fetch.
    const DriverState& state = bloc_.state();
    if (!state.orders.isEmpty())
        return Phase::listed;
    return state.hasLoaded ? Phase::empty : Phase::skeleton;
}

Node DriverOrdersScreen::boardBody(Phase phase)
{
    switch (phase) {
    case Phase::empty: return emptyBoard();
    case Phase::skeleton: {
        const int count = isDriverView_ ? 4 : 8;
        // The placeholder board gets neither a clock nor actions. The count is captured by value
        // because the callback is kept after this call returns.
        const Node cards = new DriverOrdersBoard{
            {.orders = [count] { return skeletonOrders(count); }, .isDriverView = isDriverView_, .placeholders = true}};
        return underShine(Scroll{cards}).named("driverSkeleton");
    }
    case Phase::listed: break;
    }
    // The pull's spinner does not wait for the fetch.
    const auto pull = [this]() -> Task<> {
        bloc_.add(DriverRefreshRequested{});
        co_return;
    };
    // The board keeps a pointer to now_ and callbacks that capture this, so it must not outlive
    // the screen.
    auto* board = new DriverOrdersBoard{{
        .orders = [this] { return bloc_.state().orders; },
        .isDriverView = isDriverView_,
        .now = &now_,
        .actions = {
            .onStartDelivering = [this](const DriverOrder& tapped) { startDelivering(tapped); },
            .onMarkDelivered = [this](const DriverOrder& tapped) { markDelivered(tapped); },
            .onDetails = [this](const DriverOrder& tapped) { spawn(DriverInvoiceSheet::show(this, tapped)); },
            .onCall =
                [](const DriverOrder& tapped) {
                    dialPhone(normalizeDriverPhone(tapped.customer ? tapped.customer->phone : std::nullopt));
                },
            .onNavigate = [](const DriverOrder& tapped) { openDirections(tapped); },
            .onViewOnMap =
                [this](const DriverOrder& tapped) {
                    // A driver's map is already in the shell, so the order goes into focus_ and
                    // the tab is set directly. Going through selectTab would replace the tapped
                    // order with the active delivery.
                    if (isDriverView_) {
                        focus_.set(tapped);
                        tab_.set(1);
                    } else {
                        openMap(tapped);
                    }
                },
        },
    }};
    return Scroll{{.onRefresh = pull}, Node{board}}.named("driverBoard");
}

void DriverOrdersScreen::openMap(std::optional<DriverOrder> focus)
{
    // This map gets a fixed order when it is pushed, unlike the shell's map, which follows focus_.
    Navigator::of(this).push(new DriverMapScreen(focus), "driverMap");
}

void DriverOrdersScreen::openHistory()
{
    Navigator::of(this).push(new DriverHistoryScreen, "driverHistory");
}

void DriverOrdersScreen::switchLanguage()
{
    auto& settings = BlocScope::of<AppSettingsBloc>();
    // A toggle between two languages: Arabic goes to "en", and whatever else is set goes to "ar".
    settings.add(AppLocaleChanged{settings.state().isArabic() ? "en" : "ar"});
}

Action DriverOrdersScreen::openMenu(QWidget* anchor, bool withAll)
{
    // The menu answers with the word its row was closed with, and the chain below acts on it after
    // the menu has ended. A new row needs its word in both places, since an unmatched one does
    // nothing.
    const auto picked =
        co_await showMenu<QString>(anchor, {.name = "driverBoardMenu"}, [withAll](const Closer<QString>& close) {
            Column entries;
            if (withAll) {
                entries.add(menuRow("menu_map", tr("mapView"), Icons::map, AppColors::accent, close.with("map")));
                entries.add(menuRow("menu_history", tr("driverHistory"), Icons::history, AppColors::accent,
                                    close.with("history")));
                entries.add(
                    menuRow("menu_refresh", tr("refresh"), Icons::refresh, AppColors::accent, close.with("refresh")));
            }
            entries.add(menuRow("menu_lang", tr("language"), Icons::language, AppColors::info, close.with("lang")));
            return entries.spacing(2).padding(6).minWidth(220);
        });
    // No value means that the menu ended without a choice.
    if (!picked)
        co_return;
    if (*picked == "map")
        openMap(activeDelivery(repository_.orders()));
    else if (*picked == "history")
        openHistory();
    else if (*picked == "refresh")
        bloc_.add(DriverRefreshRequested{});
    else if (*picked == "lang")
        switchLanguage();
}

// The order is taken by value because the coroutine still uses it after its first suspension, when
// the reference held by the board's callback may be gone.
Action DriverOrdersScreen::startDelivering(DriverOrder order)
{
    // The guard is per order id, so the starts of two different orders can run side by side.
    if (busy_.contains(order.id))
        co_return;
    busy_.insert(order.id);
    // The repository's task runs on when the screen goes.
    const LocationResult result = co_await repository_.startDelivering(order);
    // Released before any message is shown, so the driver can try again while the toast or dialog
    // is still up.
    busy_.remove(order.id);
    if (result.status == LocationStatus::ok && !result.updateFailed)
        co_return;
    // A failed update is reported before the location status is looked at. With status ok and
    // updateFailed set the toast appears; with deniedForever and no failed update the dialog does.
    if (result.updateFailed)
        AppToast::error(this, tr("actionFailed")());
    else
        explain(result.status);
}

Action DriverOrdersScreen::explain(LocationStatus status)
{
    const bool forGood = status == LocationStatus::deniedForever;
    const bool failed = status == LocationStatus::error;
    const Text title = failed ? tr("error") : tr("locationRequiredTitle");
    // The message for a missing permission is the fallback, so both a refusal for good and any
    // status not named here end up with it.
    const Text message = failed                                      ? tr("locationCheckFailed")
                         : status == LocationStatus::serviceDisabled ? tr("locationServiceOff")
                                                                     : tr("locationRequiredBody");
    // Only a refusal for good gets the second dialog, with its way to the settings. The others get
    // one button that closes the message.
    if (!forGood) {
        co_await AppDialog::info(this, {.title = title,
                                        .message = message,
                                        .icon = Icons::locationOff,
                                        .buttonLabel = tr("cancel"),
                                        .accentColor = AppColors::danger});
        co_return;
    }
    const auto answer = co_await AppDialog::confirm(this, {.title = title,
                                                           .message = message,
                                                           .icon = Icons::locationOff,
                                                           .confirmLabel = tr("openSettings"),
                                                           .cancelLabel = tr("cancel"),
                                                           .accentColor = AppColors::danger});
    if (answer == true)
        BlocScope::of<DriverLocationService>().openSettings();
}

Action DriverOrdersScreen::markDelivered(DriverOrder order)
{
    // Nothing is sent before the driver confirms. An order whose cash is still to be collected
    // changes the question, not the steps that follow.
    const auto answer = co_await AppDialog::confirm(
        this, {.title = tr("markDelivered"),
               .message = order.needsCashCollection() ? tr("confirmDeliveredCash") : tr("confirmDelivered"),
               .icon = Icons::checkCircle,
               .confirmLabel = tr("confirm"),
               .cancelLabel = tr("cancel")});
    if (answer != true)
        co_return;
    const bool taken = co_await repository_.markDelivered(order);
    // Only a refusal is announced here; a success ends without a message.
    if (!taken)
        AppToast::error(this, tr("actionFailed")());
}

} // namespace vantrel::driver

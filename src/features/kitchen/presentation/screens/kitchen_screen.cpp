/*
 * Builds the kitchen screen and connects it to the state holder, the settings and the printer.
 * Each new board is copied into watched values, filtered by order type and split into three lanes,
 * which the tabs, counts and cards read. Taps go the other way: a bump calls the repository
 * directly, a refresh adds an event, and the result comes back as a new board. Lane numbers serve
 * as tab values, array indexes and stage values alike, so their order must agree everywhere. The
 * grid and list layouts keep all three lanes built and show one at a time.
 */
#include "features/kitchen/presentation/screens/kitchen_screen.h"

#include "core/auth/roles.h"
#include "core/network/web_socket_client.h"
#include "core/settings/app_settings_bloc.h"
#include "core/settings/app_settings_repository.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/kitchen/presentation/screens/kitchen_history_screen.h"
#include "features/kitchen/presentation/services/kitchen_auto_printer.h"
#include "features/kitchen/presentation/widgets/kitchen_settings_sheet.h"
#include "features/menu/domain/branch_repository.h"
#include "features/online_orders/domain/menu_orders_repository.h"
#include "features/shell/presentation/logout_confirm_dialog.h"
#include "shared/widgets/banners.h"
#include "shared/widgets/phone_segmented.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace vantrel::kitchen {
namespace {

// The value is what the menu returns when the row is tapped. It also names the row, so it must be
// unique within the menu.
struct MenuEntry {
    QString value;
    Icons icon;
    const char* labelKey;
    Prop<Color> color = AppColors::iconColor;
};

Node menuRow(const MenuEntry& entry, const Closer<QString>& close)
{
    // Decides only the label's colour. The icon takes its colour from the entry.
    const bool danger = entry.value == "logout";
    return Tappable{{.label = tr(entry.labelKey), .decoration = {.radius = 10}, .onTap = close.with(entry.value)},
                    Row{IconTile{{.icon = entry.icon,
                                  .size = 32_r,
                                  .iconSize = 18_sp,
                                  .color = entry.color,
                                  .fill = [color = entry.color] { return color().withAlpha(0.12); }}},
                        Label{tr(entry.labelKey),
                              {.role = TextRole::label,
                               .weight = 600,
                               .color = danger ? AppColors::danger : AppColors::titleColor,
                               .maxLines = 1}}
                            .expanded()}
                        .spacing(12)
                        .padding(12, 0)}
        .height(48)
        .minWidth(220)
        .named("menu_" + entry.value);
}

/// Paints each other lane once out of sight, at the open lane's size, after the open lane's first paint that finds
/// orders in it: the first tap on its tab then finds its cards laid out and painted, where laying out a screenful of
/// cards took three frames. Later orders are laid out when their lane is shown, a few at a time.
class HiddenLanes : public QObject {
public:
    /// Lives as long as `owner`, which holds the lanes.
    HiddenLanes(std::array<QWidget*, 3> lanes, std::function<bool(int lane)> hasOrders, QObject* owner)
        : QObject(owner), lanes_(lanes), hasOrders_(std::move(hasOrders))
    {
        // The lanes are the only widgets watched, which is why eventFilter may cast the watched
        // object back to QWidget.
        for (QWidget* lane : lanes_)
            lane->installEventFilter(this);
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // One request at a time: waiting_ holds further paints back until prepare has run. Once
        // all three lanes are prepared, paints cost only this check.
        if (event->type() == QEvent::Paint && !waiting_ && std::ranges::find(prepared_, false) != prepared_.end()) {
            waiting_ = true;
            // Queued, so that the other lanes are laid out after the current paint is over and not
            // in the middle of it.
            QMetaObject::invokeMethod(
                this, [this, open = static_cast<QWidget*>(watched)] { prepare(open); }, Qt::QueuedConnection);
        }
        // The event is only observed, and the lane still paints itself.
        return false;
    }

    void prepare(QWidget* open)
    {
        waiting_ = false;
        // The tab may have changed between the paint and this call. The lane shown now asks again
        // with its own paint.
        if (!open->isVisible())
            return;
        const double ratio = open->devicePixelRatioF();
        // The image is sized in device pixels: a lane of 400 by 300 at ratio 2 needs 800 by 600.
        // With the ratio set on it, painting goes on in the lane's own units. The picture itself
        // is thrown away.
        QImage scratch{(QSizeF{open->size()} * ratio).toSize(), QImage::Format_ARGB32_Premultiplied};
        scratch.setDevicePixelRatio(ratio);
        for (std::size_t lane = 0; lane < lanes_.size(); ++lane) {
            QWidget* body = lanes_.at(lane);
            if (body == open) {
                // The open lane has just painted itself, so nothing is left to do for it.
                prepared_.at(lane) = true;
                continue;
            }
            // A lane without orders is passed over but not marked, so a later paint tries it again
            // once it has some.
            if (prepared_.at(lane) || body->isVisible() || !hasOrders_(static_cast<int>(lane)))
                continue;
            prepared_.at(lane) = true;
            // A hidden lane may still have another size. It gets the open lane's geometry first,
            // so that its cards are laid out for the width they will be shown at.
            body->setGeometry(open->geometry());
            body->render(&scratch);
        }
    }

    std::array<QWidget*, 3> lanes_;
    std::function<bool(int lane)> hasOrders_;
    std::array<bool, 3> prepared_{};
    bool waiting_ = false;
};

} // namespace

QList<orders::OrderModel> KitchenScreen::applyTypeFilter(const QList<orders::OrderModel>& orders, const QString& filter)
{
    // Any other filter value lets everything through.
    if (filter != "dinein" && filter != "online")
        return orders;
    QList<orders::OrderModel> kept;
    for (const orders::OrderModel& order : orders) {
        // The two filters are not opposites. A "menu" order with dine-in data passes both, and an
        // order that has neither dine-in data nor one of the two sources passes neither.
        const bool keep =
            filter == "online" ? order.orderSource == "menu" : order.hasDineInData() || order.orderSource == "cashier";
        if (keep)
            kept.append(order);
    }
    return kept;
}

KitchenScreen::KitchenScreen()
{
    clockTimer_.repeat(1s, [this] { clock_.set(nowSeconds()); });
    const auth::AuthState& session = BlocScope::of<auth::AuthBloc>().state();
    chef_ = Roles::isChef(session.role());
    // Settings and repository learn the role before the board is started, as the alarm depends on
    // the chef scope.
    settings_.setKitchenScope(chef_);
    repository_.setChefScope(chef_);
    auto& feed = BlocScope::of<WebSocketClient>();
    // An open connection is left as it is, and without an access token none is tried.
    if (!feed.isConnected() && session.accessToken)
        feed.connectMenuOrders(*session.accessToken, settings_.values().locale);
    // Shows the present state at once. The listener takes over for later ones, and is in place
    // before KitchenStarted below brings the first snapshot.
    follow(bloc_.state());
    bloc_.stream().listen(this, [this](const KitchenState& state) { follow(state); });
    // The lanes follow the board and the filter, and nothing else: the clock reaches only the cards' timers.
    bind(this, [this] {
        std::array<QList<orders::OrderModel>, 3> lanes = lanesOf(board_(), settings_.values().kitchenTypeFilter);
        // Each lane is a value of its own, so a tab or grid reads just the lane it needs.
        for (std::size_t lane = 0; lane < lanes.size(); ++lane)
            lanes_.at(lane).set(std::move(lanes.at(lane)));
    });
    bloc_.add(KitchenStarted{});
    printer_.start();

    Column{
        appBar(),
        BoardFeedBanner{feedStatus_},
        When{[] { return !isPhone(); }, waitLegend([this] { return settings_.values().kitchenAmberMins; },
                                                   [this] { return settings_.values().kitchenRedMins; })},
        body().expanded(),
    }
        .attachTo(this);
}

KitchenScreen::~KitchenScreen()
{
    // Undoes the constructor's starts. KitchenStopped ends the polling, the tick and the alarm.
    clockTimer_.stop();
    bloc_.add(KitchenStopped{});
    printer_.stop();
}

void KitchenScreen::follow(const KitchenState& state)
{
    // A tick alone changes nothing here: the cards' timers follow the screen's own clock.
    if (!state.orders.isSharedWith(board_.get()) || board_.get().isEmpty() != state.orders.isEmpty()) {
        // The numbers follow the orders' places on the board, which a change of stage leaves as they were.
        const QList<orders::OrderModel>& before = board_.get();
        // Compares ids place by place. When an order only changes stage, the ids match and the
        // numbers stay. When the first of three leaves, the other two move up and all are numbered
        // anew. This has to run before the update below, because before refers to the list that is
        // overwritten there.
        const bool samePlaces =
            before.size() == state.orders.size() &&
            std::ranges::equal(before, state.orders, std::equal_to{}, &orders::OrderModel::id, &orders::OrderModel::id);
        if (!samePlaces) {
            // Numbers start at 1 with the oldest order and count over the whole board, before the
            // type filter. A filtered lane may therefore show 2 and 5 with nothing between.
            QHash<QString, int> numbers;
            for (qsizetype i = 0; i < state.orders.size(); ++i)
                numbers.insert(state.orders[i].id, static_cast<int>(i + 1));
            boardNumbers_.set(numbers);
        }
        // Another list than the one shown holds other orders all but always: compared whole, order by order, each
        // change cost as much again as showing it.
        board_.update([&](QList<orders::OrderModel>& shown) { shown = state.orders; });
    }
    loading_.set(state.isLoading);
    feedStatus_.set(state.feedStatus);
}

bool KitchenScreen::isColumns() const
{
    return settings_.values().kitchenLayout == "columns";
}

// Splits the filtered board by stage and turns each lane round to newest first. A board of A new,
// B preparing, C new gives the lanes C A, then B, then an empty one.
std::array<QList<orders::OrderModel>, 3> KitchenScreen::lanesOf(const QList<orders::OrderModel>& board,
                                                                const QString& filter)
{
    // Counted first and filled from the newest: growing and turning the lists moved every order twice more.
    const QList<orders::OrderModel> kept = applyTypeFilter(board, filter);
    // Holds one stage for each kept order at the same index, so the stage is worked out once and
    // serves both the counting and the filling.
    std::vector<std::size_t> stages;
    stages.reserve(static_cast<std::size_t>(kept.size()));
    std::array<qsizetype, 3> counts{};
    for (const orders::OrderModel& order : kept) {
        // The enum value is used as the lane index: new is 0, preparing 1, ready 2. Another order
        // of the enum would move the lanes.
        stages.push_back(static_cast<std::size_t>(kitchenStageOf(order)));
        ++counts.at(stages.back());
    }
    std::array<QList<orders::OrderModel>, 3> lanes;
    for (std::size_t lane = 0; lane < lanes.size(); ++lane)
        lanes.at(lane).reserve(counts.at(lane));
    for (qsizetype i = kept.size() - 1; i >= 0; --i)
        lanes.at(stages[static_cast<std::size_t>(i)]).append(kept[i]);
    return lanes;
}

BoardInputs KitchenScreen::inputs()
{
    // Without this right onBump stays an empty function, so the cards are given no action to call.
    const bool mayBump = Roles::canOperateDrawer(BlocScope::of<auth::AuthBloc>().state().role());
    std::function<void(const orders::OrderModel&)> onBump;
    if (mayBump)
        onBump = [this](const orders::OrderModel& order) { bump(order); };
    return {
        .laneOrders = [this](int lane) -> const QList<orders::OrderModel>& {
            // Calling the value, instead of using get, makes the reader follow this lane.
            return lanes_.at(static_cast<std::size_t>(lane))();
        },
        .boardNumber = [this](const QString& id) { return boardNumbers_().value(id); },
        .clock = clock_,
        .amberSeconds = [this] { return settings_.values().kitchenAmberMins * 60; },
        .redSeconds = [this] { return settings_.values().kitchenRedMins * 60; },
        .isLoading = loading_,
        // Read for every card each time a lane changes: the repository is found once.
        .showBranch =
            [&branches = BlocScope::of<menu::BranchRepository>()] {
                branches.changes().track();
                return branches.allBranches();
            },
        .onBump = onBump,
        .onRefresh = [this]() -> Task<> {
            // Only adds the event, so this task ends before the fetch does.
            refresh();
            co_return;
        },
        .cards = cards_,
    };
}

Node KitchenScreen::body()
{
    const auto layout = [this] {
        const QString chosen = settings_.values().kitchenLayout;
        // An unknown stored layout falls back to the grid, so one of the three is always built.
        return chosen == "list" || chosen == "columns" ? chosen : QString{"grid"};
    };
    return Keyed{layout, [this](const QString& shown) -> Node {
                     if (shown == "columns")
                         return kitchenColumnsBody(inputs());
                     // Each lane is built once for the layout, and a tab only shows it: building a lane anew on
                     // every tap took longer than a frame.
                     const Stack lanes;
                     std::array<QWidget*, 3> bodies{};
                     for (int lane = 0; lane < 3; ++lane) {
                         const Node grid = kitchenGrid(inputs(), lane, shown == "list");
                         // Every visit starts at the top of the lane, as when the lane was built anew.
                         auto* area = static_cast<QAbstractScrollArea*>(grid.widget());
                         bind(area, [this, lane, area] {
                             if (tab_() == lane)
                                 area->verticalScrollBar()->setValue(0);
                         });
                         // Hidden and not removed, so that a lane keeps its built cards between
                         // visits.
                         lanes.add(grid.visible([this, lane] { return tab_() == lane; }));
                         bodies.at(static_cast<std::size_t>(lane)) = area;
                     }
                     // Owned by the lanes' widget, so it goes with them when the layout changes.
                     new HiddenLanes{
                         bodies,
                         [this](int lane) { return !lanes_.at(static_cast<std::size_t>(lane)).get().isEmpty(); },
                         lanes.widget()};
                     return lanes;
                 }};
}

Node KitchenScreen::appBar()
{
    // On a phone the bar keeps only the menu button. History and refresh move into that menu, and
    // the button's colour stands in for the feed chip.
    const auto phone = [] { return isPhone(); };
    std::vector<Node> actions{
        When{[phone] { return !phone(); }, BoardFeedChip{feedStatus_}},
        When{[phone] { return !phone(); },
             AppIconButton{
                 {.icon = Icons::history, .tooltip = tr("kitchenHistory"), .onPressed = [this] { openHistory(); }}}
                 .named("history")},
        When{[phone] { return !phone(); }, AppIconButton{{.icon = Icons::refresh,
                                                          .tooltip = tr("refresh"),
                                                          .tone = AppIconTone::accent,
                                                          .onPressed = [this] { refresh(); }}}
                                               .named("refresh")},
        menuButton(),
    };
    return AppScreenBar{{
        .title = tr("kitchen"),
        .titleLeading = IconTile{{.icon = Icons::kitchen,
                                  .size = 36_r,
                                  .iconSize = 20_sp,
                                  .fill = [] { return AppColors::iconColor.withAlpha(0.12); }}}
                            .named("titleIcon"),
        .actions = actions,
        .bottom = When{[this] { return !isColumns(); }, tabs()},
    }};
}

Node KitchenScreen::tabs()
{
    return When{[] { return isPhone(); }, [this] { return phoneTabs(); }, [this] { return desktopTabs(); }};
}

Node KitchenScreen::phoneTabs()
{
    std::vector<PhoneSegment<int>> segments;
    for (int lane = 0; lane < 3; ++lane) {
        const LaneLook& look = laneLooks().at(static_cast<std::size_t>(lane));
        // A function and not a number, so the count on the tab follows its lane.
        const auto count = [this, lane] {
            return static_cast<int>(lanes_.at(static_cast<std::size_t>(lane))().size());
        };
        segments.push_back(
            {.value = lane, .label = tr(look.titleKey), .count = count, .name = "tab_" + QString::number(lane)});
    }
    return PhoneSegmented<int>{tab_, segments, [this](int lane) { tab_.set(lane); }, tr("kitchenLanes")}.padding(
        {12, 0, 12, 10});
}

Node KitchenScreen::desktopTabs()
{
    std::vector<AppScreenTabs::Tab> tabs;
    for (int lane = 0; lane < 3; ++lane) {
        const LaneLook& look = laneLooks().at(static_cast<std::size_t>(lane));
        const auto count = [this, lane] {
            return static_cast<int>(lanes_.at(static_cast<std::size_t>(lane))().size());
        };
        // The count is read with the lane's name, as it is seen beside it.
        const Text spoken = [key = look.titleKey, count] {
            return tr("kitchenLaneTab").with("lane", tr(key)).with("count", count())();
        };
        tabs.push_back({.label = tr(look.titleKey),
                        .leading = Box{{.fill = look.color, .radius = fullyRounded}}.size(8),
                        .trailing = laneCount(count, look.color),
                        .spoken = spoken});
    }
    // The tabs were added in lane order, so the index handed to onSelected is the lane itself.
    return ChoiceGroup{
        tr("kitchenLanes"),
        AppScreenTabs{{.tabs = tabs, .selected = tab_, .isScrollable = false, .onSelected = [this](int index) {
                           tab_.set(index);
                       }}}};
}

Node KitchenScreen::menuButton()
{
    // The button is placed inside a plain view, which gives the menu a widget to open from.
    auto* anchor = new View;
    const auto tone = [this] {
        // The feed chip is hidden on phones, so a feed that is not live shows here.
        return isPhone() && feedStatus_() != BoardFeedStatus::Live ? AppIconTone::danger : AppIconTone::accent;
    };
    AppIconButton{{.icon = Icons::moreVert,
                   .tooltip = tr("moreOptions"),
                   .tone = tone,
                   .style = AppIconButtonStyle::tinted,
                   .onPressed = [this, anchor] { openMenu(anchor); }}}
        .named("kitchenMenu")
        .attachTo(anchor);
    return anchor;
}

Action KitchenScreen::openMenu(QWidget* anchor)
{
    // Collected anew at each opening, so the rows fit the window as it is now.
    std::vector<MenuEntry> entries;
    if (isPhone()) {
        entries.push_back({"refresh", Icons::refresh, "refresh"});
        entries.push_back({"history", Icons::history, "kitchenHistory"});
    }
    entries.push_back({"settings", Icons::settings, "kitchenSettings"});
    entries.push_back({"lang", Icons::language, "language", AppColors::info});
    if (chef_)
        entries.push_back({"logout", Icons::logout, "logout", AppColors::danger});
    const auto build = [entries](const Closer<QString>& close) {
        const Group rows = Column{}.spacing(2);
        for (const MenuEntry& entry : entries)
            rows.add(menuRow(entry, close));
        return Node{rows}.padding(6);
    };
    const auto chosen = co_await showMenu<QString>(anchor, {.name = "kitchenMenuList"}, build);
    // The menu was closed without a choice.
    if (!chosen)
        co_return;
    if (*chosen == "refresh")
        refresh();
    else if (*chosen == "history")
        openHistory();
    else
        onMenu(*chosen);
}

// Takes its value by copy: openMenu does not wait for it, and its own string is gone while the
// settings sheet is still open.
Action KitchenScreen::onMenu(QString value)
{
    if (value == "settings") {
        co_await KitchenSettingsSheet::show(this, chef_);
    } else if (value == "lang") {
        auto& appSettings = BlocScope::of<AppSettingsBloc>();
        // Switches between the two languages: Arabic goes to English, anything else to Arabic.
        appSettings.add(AppLocaleChanged{appSettings.state().isArabic() ? "en" : "ar"});
    } else if (value == "logout") {
        shell::confirmAndSignOut(this);
    }
}

// Moves an order on by one step, or takes a finished one off the board. The order is a copy, as
// the board may be replaced while the dialog is open or the call is running.
Action KitchenScreen::bump(orders::OrderModel order)
{
    if (!chef_) {
        const auto answer = co_await AppDialog::confirm(this, {.title = tr("chefOnlyActionTitle"),
                                                               .message = tr("chefOnlyActionMessage"),
                                                               .icon = Icons::kitchen,
                                                               .confirmLabel = tr("continueAction"),
                                                               .cancelLabel = tr("cancel")});
        // Anything but a clear yes leaves the order and the sound as they are.
        if (answer != true)
            co_return;
    }
    BlocScope::of<online_orders::MenuOrdersRepository>().stopNewOrderSound();
    // A finished order has no further stage on the board, so it is cleared and not advanced.
    if (order.progress == "finished") {
        repository_.clearFromBoard(order.id);
        co_return;
    }
    // A refusal is shown as a message, and the lanes are not touched here. They change only when
    // the repository reports a new board.
    if (!co_await repository_.advance(order))
        AppToast::error(this, tr("actionFailed")());
}

void KitchenScreen::openHistory()
{
    Navigator::of(this).push(new KitchenHistoryScreen, "kitchenHistory");
}

void KitchenScreen::refresh()
{
    // Goes through the state holder, which waits for the repository's refresh. New orders then
    // arrive by the usual change event.
    bloc_.add(KitchenRefreshRequested{});
}

} // namespace vantrel::kitchen

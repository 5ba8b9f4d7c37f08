/*
 * Shows the board's orders as markers on a map and keeps the camera on one target order. The
 * constructor picks that target from the focus and the repository's orders, places the camera and
 * markers, and registers the ready callback and the focus binding. Both of these lead to
 * goToTarget, which works the target out afresh and animates there once the map is ready. When no
 * map is supplied, a notice takes its place behind the same interface.
 */
#include "features/driver/presentation/driver_map_screen.h"

#include "features/driver/domain/driver_repository.h"

namespace vantrel::driver {
namespace {

// Stands in for a map so that the screen needs no null checks. It never calls the ready callback,
// so the throwing methods are not reached through goToTarget.
class NoticeMapView : public MapView {
public:
    Node node() override
    {
        return Center{Column{Icon{Icons::mapOutlined, 40_sp, AppColors::mutedText},
                             Label{tr("mapNotSupported"), {.color = AppColors::secondaryText, .align = Align::center}}}
                          .spacing(10)
                          .align(Align::center)
                          .padding(24)}
            .named("mapNotice");
    }
    void setInitialCamera(MapPoint, double) override {}
    void setMarkers(QList<MapMarker>) override {}
    void onReady(Callback) override {}
    Task<> animateTo(MapPoint, double) override { throw Error("No map"); }
    Task<> showInfoWindow(QString) override { throw Error("No map"); }
};

MapPoint pointOf(const DriverOrder& order)
{
    // Both coordinates are dereferenced unchecked, so the order must have passed hasCoordinates
    // first.
    return {*order.address->lat, *order.address->lng};
}

} // namespace

std::unique_ptr<MapView> noticeMapView()
{
    return std::make_unique<NoticeMapView>();
}

QList<DriverOrder> DriverMapScreen::shownOrders(const QList<DriverOrder>& board)
{
    QList<DriverOrder> shown;
    std::ranges::copy_if(board, std::back_inserter(shown), &DriverOrder::hasCoordinates);
    return shown;
}

std::optional<DriverOrder> DriverMapScreen::targetOf(const std::optional<DriverOrder>& focus,
                                                     const QList<DriverOrder>& shown)
{
    // A focus without coordinates is passed over, and the choice falls to a delivering order, then
    // to the first shown.
    if (focus && focus->hasCoordinates())
        return focus;
    if (const auto out = std::ranges::find_if(shown, &DriverOrder::isDelivering); out != shown.end())
        return *out;
    if (!shown.isEmpty())
        return shown.first();
    return std::nullopt;
}

bool DriverMapScreen::isFocused(const std::optional<DriverOrder>& focus, const QList<DriverOrder>& shown)
{
    // When this is false the target is merely the first shown order or the default point, and the
    // constructor opens at zoom 13 instead of 15.
    return focus || std::ranges::any_of(shown, &DriverOrder::isDelivering);
}

DriverMapScreen::DriverMapScreen(Prop<std::optional<DriverOrder>> focus, std::unique_ptr<MapView> map)
    : focus_(std::move(focus)), map_(map ? std::move(map) : noticeMapView())
{
    const QList<DriverOrder> shown = shownOrders(BlocScope::of<DriverRepository>().orders());
    const auto target = targetOf(focus_(), shown);
    map_->setInitialCamera(target ? pointOf(*target) : defaultPoint, isFocused(focus_(), shown) ? 15 : 13);
    QList<MapMarker> markers;
    for (const DriverOrder& order : shown) {
        markers.append({.id = order.id,
                        .position = pointOf(order),
                        .title = tr("customerLocation")() + " #" + order.number(),
                        .snippet = order.address->place()});
    }
    map_->setMarkers(markers);
    map_->onReady([this] {
        ready_ = true;
        goToTarget();
    });
    // Recorded before the binding below, which compares against it.
    lastFocusId_ = focus_() ? std::optional{focus_()->id} : std::nullopt;

    // A new focus with another id moves the camera; the same order again does not.
    bind(this, [this] {
        const auto focus = focus_();
        const std::optional<QString> id = focus ? std::optional{focus->id} : std::nullopt;
        if (id == lastFocusId_)
            return;
        lastFocusId_ = id;
        goToTarget();
    });

    Column{
        AppScreenBar{{.title = tr("mapView")}},
        Stack{
            map_->node(),
            Row{Icon{Icons::pinDrop, 18_sp, AppColors::accent},
                Label{tr("mapCustomersNote"), {.size = 13_sp, .color = AppColors::secondaryText}}.expanded()}
                .spacing(8)
                .padding(12, 10)
                .decorated(AppDecor::card())
                .padding(12)
                .pinned(Align::stretch, Align::start)
                .named("mapNote"),
        }
            .expanded(),
    }
        .attachTo(this);
}

Action DriverMapScreen::goToTarget()
{
    // A focus change that comes too early is not lost: the ready callback calls this again and
    // reads the focus then.
    if (!ready_)
        co_return;
    const auto target = targetOf(focus_(), shownOrders(BlocScope::of<DriverRepository>().orders()));
    if (!target)
        co_return;
    try {
        co_await map_->animateTo(pointOf(*target), 15);
    } catch (const Error&) {
        co_return;
    }
    try {
        // The target is a copy held by the coroutine, so the window opens for the order the camera
        // went to, even if the focus changed during the animation.
        co_await map_->showInfoWindow(target->id);
    } catch (const Error&) {
    }
}

} // namespace vantrel::driver

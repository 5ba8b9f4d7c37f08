#include "shared/widgets/banners.h"

#include "core/network/connectivity_monitor.h"
#include "core/network/server_health_monitor.h"
#include "shared/ui.h"

namespace vantrel {
namespace {

Node bar(Prop<bool> visible, Icons icon, const Text& text, Color ink, Color fill)
{
    const TextStyle style{.role = TextRole::label, .color = ink, .align = Align::center};
    return Reveal{std::move(visible),
                  iconAndLabel(icon, 18_sp, 8, text, style).padding(14_w, 8).decorated({.fill = fill}), 220};
}

bool isOnline()
{
    return BlocScope::of<ConnectivityMonitor>().isOnline();
}

struct FeedLook {
    Icons icon;
    Color color;
    Color fill;
    Text title;
    Text hint;
};

FeedLook lookOf(BoardFeedStatus status)
{
    using namespace AppColors;
    switch (status) {
    case BoardFeedStatus::Live: return {Icons::wifi, success, successBg, tr("online")};
    case BoardFeedStatus::Offline: return {Icons::wifiOff, danger, dangerBg, tr("offline")};
    case BoardFeedStatus::Unauthorized:
        return {Icons::lockOutlined, danger, dangerBg, tr("boardUnauthorized"), tr("boardUnauthorizedHint")};
    case BoardFeedStatus::ServerError: break;
    }
    return {Icons::cloudOff, warning, warningBg, tr("boardServerError"), tr("boardServerErrorHint")};
}

Node feedChip(BoardFeedStatus status)
{
    const FeedLook look = lookOf(status);
    const Node title = Label{look.title, {.size = 12.5_sp, .weight = 700, .color = look.color, .maxLines = 1}};
    return Row{Icon{look.icon, 18_sp, look.color}, status == BoardFeedStatus::Unauthorized ? title : Node{}}
        .spacing(4_w)
        .padding(9_w, 5_h)
        .decorated({.fill = look.fill, .radius = fullyRounded})
        .tooltip(look.title)
        .padding(2_w, 0);
}

Node feedBanner(BoardFeedStatus status)
{
    if (status == BoardFeedStatus::Live || status == BoardFeedStatus::Offline)
        return {};
    const FeedLook look = lookOf(status);
    return Row{Icon{look.icon, 20_sp, look.color},
               Column{Label{look.title, {.weight = 800, .color = look.color}}, Label{look.hint, {.size = 12.5_sp}}}
                   .spacing(2_h)
                   .expanded()}
        .spacing(8_w)
        .align(Align::start)
        .padding(12, 8_h)
        .decorated({.fill = look.fill, .border = look.color.withAlpha(0.35), .radius = 12_r})
        .padding({12, 8, 12, 0});
}

} // namespace

OfflineBanner::OfflineBanner(const Node& child)
    : Node(Column{
          bar([] { return !isOnline(); }, Icons::cloudOff, tr("offlineBanner"), AppColors::white, AppColors::error)
              .named("offlineBanner"),
          child.expanded()})
{}

ServerSlowBanner::ServerSlowBanner(const Node& child)
    : Node(Column{bar([] { return isOnline() && BlocScope::of<ServerHealthMonitor>().isSlow(); },
                      Icons::hourglassTopRounded, tr("serverSlowBanner"), AppColors::warning, AppColors::warningBg)
                      .named("serverSlowBanner"),
                  child.expanded()})
{}

BoardFeedChip::BoardFeedChip(Prop<BoardFeedStatus> status) : Node(Keyed{std::move(status), feedChip}.named("feedChip"))
{}

BoardFeedBanner::BoardFeedBanner(Prop<BoardFeedStatus> status)
    : Node(Keyed{std::move(status), feedBanner}.named("feedBanner"))
{}

} // namespace vantrel

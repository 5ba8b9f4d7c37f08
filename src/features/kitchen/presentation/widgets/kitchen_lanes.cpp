#include "features/kitchen/presentation/widgets/kitchen_lanes.h"

#include "features/kitchen/presentation/widgets/kitchen_ticket_card.h"
#include "shared/ui.h"

namespace vantrel::kitchen {
namespace {

constexpr int gridCellWidth = 340;
constexpr int gridCellHeight = 300;
constexpr int laneGap = 16;
constexpr int narrowestColumn = 240;

Node card(const BoardInputs& inputs, const Prop<orders::OrderModel>& order, bool fitContent)
{
    const auto number = [boardNumber = inputs.boardNumber, order] { return boardNumber(order().id); };
    return new KitchenTicketCard({.order = order,
                                  .clock = inputs.clock,
                                  .amberSeconds = inputs.amberSeconds,
                                  .redSeconds = inputs.redSeconds,
                                  .fitContent = fitContent,
                                  .boardNumber = number,
                                  .showBranch = inputs.showBranch,
                                  .onAction = inputs.onBump});
}

Node cards(const BoardInputs& inputs, int lane, const Group& group, bool fitContent)
{
    const auto orders = [laneOrders = inputs.laneOrders, lane] { return laneOrders(lane); };
    return group.each(orders, &orders::OrderModel::id, [inputs, fitContent](const Prop<orders::OrderModel>& order) {
        const Node one = card(inputs, order, fitContent);
        return fitContent ? one : one.height(gridCellHeight);
    });
}

Node laneHeader(int lane, const Prop<int>& count)
{
    const LaneLook& look = laneLooks().at(static_cast<std::size_t>(lane));
    return Row{Box{{.fill = look.color, .radius = 5}}.size(10),
               Label{tr(look.titleKey), {.size = 17_sp, .weight = 700, .maxLines = 1}}.expanded(),
               laneCount(count, look.color)}
        .spacing(10)
        .padding(16, 12);
}

Node column(const BoardInputs& inputs, int lane)
{
    const auto count = [laneOrders = inputs.laneOrders, lane] { return static_cast<int>(laneOrders(lane).size()); };
    const Node list = Scroll{Column{cards(inputs, lane, Column{}.spacing(12), true)}.padding(12, 4)};
    return Column{laneHeader(lane, count), Divider{AppColors::divider},
                  When{[count] { return count() == 0; }, kitchenEmptyLane(inputs.isLoading)}.expanded(),
                  list.visible([count] { return count() > 0; }).expanded()}
        .decorated({.fill = AppColors::subtleBg, .border = AppColors::borderColor, .radius = 18})
        .named("lane_" + QString::number(lane));
}

} // namespace

const std::array<LaneLook, 3>& laneLooks()
{
    static const std::array<LaneLook, 3> looks{{
        {"newOrders", AppColors::info},
        {"preparing", AppColors::warning},
        {"finished", AppColors::success},
    }};
    return looks;
}

Node laneCount(Prop<int> count, Prop<Color> color)
{
    const auto fill = [color] { return color().withAlpha(AppColors::isDark() ? 0.16 : 0.12); };
    return Label{[count] { return QString::number(count()); },
                 {.size = 14_sp, .weight = 700, .color = color, .align = Align::center, .ltr = true}}
        .padding(9, 2)
        .minWidth(28)
        .decorated({.fill = fill, .radius = 12});
}

Node kitchenGrid(const BoardInputs& inputs, int lane, bool listMode)
{
    const auto count = [laneOrders = inputs.laneOrders, lane] { return laneOrders(lane).size(); };
    const Node content = listMode
                             ? Node{cards(inputs, lane, Column{}.spacing(12), true)}.upTo(720)
                             : Node{cards(inputs, lane, Grid{[](int width) {
                                                            const int cell = gridCellWidth + laneGap;
                                                            return std::max(1, (width + laneGap + cell - 1) / cell);
                                                        }}.spacing(laneGap),
                                          false)};
    const auto padding = [] { return isPhone() ? Insets::symmetric(12, 12) : Insets::symmetric(24, 16); };
    return Stack{
        Scroll{{.onRefresh = inputs.onRefresh}, Column{content}.paddingBy(padding)}.visible(
            [count] { return count() > 0; }),
        When{[count] { return count() == 0; }, kitchenEmptyLane(inputs.isLoading)},
    }
        .named("laneBody_" + QString::number(lane));
}

Node kitchenColumnsBody(const BoardInputs& inputs)
{
    const auto margin = [] { return isPhone() ? 16 : 24; };
    const auto sideBySide = [margin] {
        const int room = screenWidth() - 2 * margin() - 2 * laneGap;
        return room / 3 >= Length(narrowestColumn, Length::Unit::width).px();
    };
    return Keyed{sideBySide, [inputs, margin](bool together) -> Node {
                     if (together) {
                         return Row{column(inputs, 0).expanded(), column(inputs, 1).expanded(),
                                    column(inputs, 2).expanded()}
                             .spacing(laneGap)
                             .align(Align::stretch)
                             .paddingBy([margin] { return Insets::symmetric(margin(), 16); });
                     }
                     const auto width = [margin] {
                         const double room = screenWidth() - 2 * margin() - 2 * laneGap;
                         return Length(std::min(Length(320, Length::Unit::width).px(), room));
                     };
                     return Scroll::horizontal(Row{column(inputs, 0).width(width), column(inputs, 1).width(width),
                                                   column(inputs, 2).width(width)}
                                                   .spacing(laneGap)
                                                   .align(Align::stretch)
                                                   .paddingBy([margin] { return Insets::symmetric(margin(), 16); }));
                 }};
}

Node kitchenEmptyLane(Prop<bool> isLoading)
{
    return Keyed{isLoading,
                 [](bool loading) -> Node {
                     if (loading)
                         return EmptyState{{.icon = Icons::hourglassEmpty, .title = tr("loading")}};
                     return EmptyState{{.icon = Icons::restaurant, .title = tr("kitchenEmpty")}};
                 }}
        .named("emptyLane");
}

Node waitLegend(Prop<int> amberMinutes, Prop<int> redMinutes)
{
    const auto pill = [](const Text& text, Prop<Color> color, Prop<Color> fill) {
        return Label{text, {.size = 13_sp, .weight = 600, .color = color, .maxLines = 1}}.padding(10, 4).decorated(
            {.fill = fill, .radius = 12});
    };
    const Text under = [amberMinutes] { return tr("kitchenWaitUnder").with("n", amberMinutes())(); };
    const Text between = [amberMinutes, redMinutes] {
        return tr("kitchenWaitBetween").with("a", amberMinutes()).with("b", redMinutes())();
    };
    const Text over = [redMinutes] { return tr("kitchenWaitOver").with("n", redMinutes())(); };
    return Wrap{
        Row{Icon{Icons::infoOutlined, 18_sp, AppColors::secondaryText},
            Label{tr("kitchenAcceptedOnlyHint"), {.size = 13_sp, .color = AppColors::secondaryText}}}
            .spacing(6),
        Spacer{},
        Row{Label{tr("kitchenWaitLegend"), {.size = 13_sp, .weight = 600, .color = AppColors::labelColor}},
            pill(under, AppColors::secondaryText, AppColors::divider),
            pill(between, AppColors::warning, AppColors::warningBg), pill(over, AppColors::danger, AppColors::dangerBg)}
            .spacing(8),
    }
        .spacing(12, 8)
        .padding(24, 8)
        .named("waitLegend");
}

} // namespace vantrel::kitchen

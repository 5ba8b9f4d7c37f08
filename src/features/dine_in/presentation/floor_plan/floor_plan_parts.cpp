/*
 * Builds the controls around the floor plan's tables: the floor choice, the counts that filter the
 * tables, the legend, the retry strip and the loading placeholders. Floors and counts are read
 * from the TablesBloc state through functions that run when a value is needed, so that bloc must
 * be in scope. A tap on a floor goes to the bloc as an event, and the control shows the choice
 * once the state names that floor. The filter lives with the caller instead: it comes in as a
 * Prop, and a tap on a count reports the new one through a callback.
 */
#include "features/dine_in/presentation/floor_plan/floor_plan_parts.h"

#include "features/dine_in/presentation/floor_plan/floor_plan_look.h"
#include "features/dine_in/presentation/floor_plan/table_card.h"
#include "features/tables/presentation/tables_bloc.h"
#include "shared/widgets/phone_segmented.h"

namespace vantrel::dine_in {
namespace {

using tables::Floor;
using tables::TablesBloc;
using tables::TablesState;

// Looked up afresh on each call, so the callbacks below need not capture a bloc.
TablesBloc& bloc()
{
    return BlocScope::of<TablesBloc>();
}

/// What a floor's tab shows: light to copy, unlike the floor with its tables.
struct FloorTab {
    QString id;
    QString number;

    // The id and not the number, so a floor given another number keeps its key.
    QString key() const { return id; }
    bool operator==(const FloorTab&) const = default;
};

// Copies only what the tabs show, so a state that changes nothing but tables gives an equal list
// and the phone selector is not rebuilt.
QList<FloorTab> floorTabs()
{
    QList<FloorTab> tabs;
    for (const Floor& floor : bloc().state().floors)
        tabs.append({floor.id, floor.number});
    return tabs;
}

QString floorLabel(const QString& number)
{
    return tr("floor")() + " " + (number.isEmpty() ? QStringLiteral("?") : number);
}

// With no floor selected the comparison is with an empty id, which matches no floor that has one.
bool isSelected(const QString& floorId)
{
    return bloc().state().selectedFloorId.value_or(QString{}) == floorId;
}

// Changes nothing by itself: the highlight moves only when `selectedFloorId` in the bloc's state
// does.
void select(const QString& floorId)
{
    bloc().add(tables::TablesFloorSelected{floorId});
}

/// One of the counts: what it shows, and the filter it toggles (none for the total).
struct Count {
    Icons icon;
    Prop<int> value;
    Text label;
    Color color;
    // Empty means the count is shown but cannot be tapped.
    std::optional<TablesFilter> filter;
    QString name;
};

// The total must stay last and the order as it is: TablesPhoneSummary rearranges the list by
// position.
std::vector<Count> counts()
{
    const auto taken = [] { return bloc().state().occupiedCount; };
    const auto total = [] { return bloc().state().totalTablesCount; };
    // Free tables are derived, not stored: 12 in total with 5 taken gives 7.
    const auto free = [] { return bloc().state().totalTablesCount - bloc().state().occupiedCount; };
    return {
        {Icons::eventSeatOutlined, taken, tr("occupied"), AppColors::warning, TablesFilter::occupied, "statOccupied"},
        {Icons::checkCircleOutline, free, tr("available"), AppColors::success, TablesFilter::available,
         "statAvailable"},
        {Icons::gridViewRounded, total, tr("tables"), AppColors::accent, std::nullopt, "statTables"},
    };
}

/// A tap on the active count shows all tables again.
Callback toggling(const Count& count, Prop<TablesFilter> filter, const std::function<void(TablesFilter)>& changed)
{
    // Needs a count with a filter, as `*count.filter` is read here without a check. The current
    // filter is read at the tap, not when the control is built: with `occupied` on, a tap on the
    // occupied count gives `all` and one on the available count gives `available`.
    return [filter, changed, own = *count.filter] { changed(filter() == own ? TablesFilter::all : own); };
}

/// Whether the count's filter is the one on. Read from the filter itself: kept apart, a tap repaints only the counts it
/// turns on or off, and `keeper` is to end with the count.
Prop<bool> isActive(QObject* keeper, const Count& count, Prop<TablesFilter> filter)
{
    // A count without a filter stops at `own`, so it is never active and never reads the filter.
    return distinct<bool>(keeper, [filter = std::move(filter), own = count.filter] { return own && filter() == *own; });
}

/// The count as shown, tapped to filter by it where it filters; `keeper` ends with it.
Node countControl(const Count& count, Prop<TablesFilter> filter, const std::function<void(TablesFilter)>& changed,
                  QObject* keeper, const Prop<bool>& active, const Decoration& look, const Node& content)
{
    // `toggling` runs only in the first branch, where the filter is known to be set; the total
    // gets the same look without a tap.
    const Node control = count.filter ? Node{Tappable{{.selected = active,
                                                       .decoration = look,
                                                       .ink = count.color,
                                                       .onTap = toggling(count, filter, changed)},
                                                      content}}
                                      : content.decorated(look);
    // Hands the keeper to the finished widget, which deletes it along with itself. Without this
    // line nothing would own it.
    keeper->setParent(control.widget());
    return control.named(count.name);
}

Node statPill(const Count& count, Prop<TablesFilter> filter, const std::function<void(TablesFilter)>& changed)
{
    // Made without a parent because the content needs `active` before the control's widget exists;
    // `countControl` gives it one.
    auto* const keeper = new QObject;
    const Prop<bool> active = isActive(keeper, count, filter);
    const Color color = count.color;
    // An active pill is filled with the count's colour, so its icon and texts switch to the colour
    // that goes on that fill.
    const auto ink = [active, color] { return active() ? AppColors::onFill(color) : color; };
    const Node content = Row{Icon{count.icon, 16_sp, ink},
                             Label{[value = count.value] { return QString::number(value()); },
                                   {.role = TextRole::label, .weight = 800, .color = ink, .ltr = true}},
                             Label{count.label, {.role = TextRole::label, .color = ink, .maxLines = 1}}}
                             .spacing(6)
                             .padding(14, 7);
    const Decoration look{.fill = [active, color] { return active() ? color : color.withAlpha(0.12, 0.16); },
                          .radius = fullyRounded};
    return countControl(count, filter, changed, keeper, active, look, content);
}

// The pill's content stacked in a column. Its texts shrink to fit, since three boxes share a
// phone's width.
Node statBox(const Count& count, Prop<TablesFilter> filter, const std::function<void(TablesFilter)>& changed)
{
    auto* const keeper = new QObject;
    const Prop<bool> active = isActive(keeper, count, filter);
    const Color color = count.color;
    const auto ink = [active, color] { return active() ? AppColors::onFill(color) : color; };
    const Node content =
        Column{Icon{count.icon, 18_psp, ink},
               Label{[value = count.value] { return QString::number(value()); },
                     {.size = 20_psp,
                      .weight = 800,
                      .color = ink,
                      .align = Align::center,
                      .ltr = true,
                      .shrinkToFit = true}},
               Label{count.label,
                     {.size = 12_psp, .weight = 700, .color = ink, .align = Align::center, .shrinkToFit = true}}}
            .spacing(2_pd)
            .align(Align::center)
            .padding(6_pd, 9_pd);
    const Decoration look{.fill = [active, color] { return active() ? color : color.withAlpha(0.10, 0.16); },
                          .radius = 12_pd};
    return countControl(count, filter, changed, keeper, active, look, content);
}

Node legendItem(const Node& mark, const Text& label)
{
    return Row{mark, Label{label, {.role = TextRole::caption, .color = AppColors::secondaryText, .maxLines = 1}}}
        .spacing(6);
}

Node legendDot(Color color, const Text& label)
{
    return Row{Box{{.fill = color, .radius = fullyRounded}}.size(8_pd),
               Label{label, {.size = 12_psp, .color = AppColors::secondaryText, .maxLines = 1}}}
        .spacing(4_pd);
}

/// An icon, a line and two lines to come, in the card's shape.
Node placeholderCard(bool phone)
{
    const double scale = phone ? 0.7 : 1;
    return Column{Shimmer{8}.size(32 * scale), Shimmer{6}.height(12 * scale).width(80 * scale),
                  Shimmer{6}.height(10 * scale), Shimmer{6}.height(10 * scale).width(120 * scale)}
        .spacing(10 * scale)
        .align(Align::center)
        .padding(16 * scale)
        .decorated({.fill = AppColors::cardColor, .border = AppColors::borderColor, .radius = phone ? 14_pd : 16});
}

} // namespace

int tablesColumns(int windowWidth)
{
    if (windowWidth >= 1200)
        return 6;
    return windowWidth >= 900 ? 4 : 3;
}

FloorTabs::FloorTabs()
{
    // Label, selection and tap each read `floor()` when they run, while the name is taken once,
    // when the pill is built. That name stays right for as long as the pill keeps its key, since
    // both come from the id.
    const Group pills = Row{}.spacing(8).each(floorTabs, &FloorTab::key, [](const Prop<FloorTab>& floor) {
        return AppChoicePill{{.label = [floor] { return floorLabel(floor().number); },
                              .selected = [floor] { return isSelected(floor().id); },
                              .icon = Icons::layersOutlined,
                              .onTap = [floor] { select(floor().id); }}}
            .named("floor_" + floor().id);
    });
    Node::operator=(Scroll::horizontal(ChoiceGroup{tr("floors"), Row{pills, Spacer{}}}).named("floorTabs"));
}

PhoneFloorSelector::PhoneFloorSelector()
{
    // Built again only when the floors themselves change, not on every new state.
    Node::operator=(Keyed{
        floorTabs, [](const QList<FloorTab>& shown) -> Node {
            // Three floors still get segments, four get the tabs. An empty list also goes on to
            // the segmented control, with no segments.
            if (shown.size() > 3)
                return FloorTabs{};
            std::vector<PhoneSegment<QString>> segments;
            for (const FloorTab& floor : shown) {
                // The label copies the number because it runs after the loop, when `floor` is
                // gone. The copy cannot go stale: a new number makes the list differ, and the
                // segments are built again.
                segments.push_back({.value = floor.id,
                                    .label = [number = floor.number] { return floorLabel(number); },
                                    .icon = Icons::layersOutlined,
                                    .name = "floor_" + floor.id});
            }
            // The selection is read through a function and is not part of `floorTabs`, so choosing
            // a floor does not rebuild the control.
            return PhoneSegmented<QString>{[] { return bloc().state().selectedFloorId.value_or(QString{}); }, segments,
                                           [](const QString& id) { select(id); }, tr("floors")};
        }}.named("floorSelector"));
}

TablesStatsBar::TablesStatsBar(Prop<TablesFilter> filter, std::function<void(TablesFilter)> onFilterChanged)
{
    const Group pills = Row{}.spacing(8);
    // The list lasts only as long as this loop, so the pills' callbacks copy what they need from
    // `count` and keep no reference to it.
    for (const Count& count : counts())
        pills.add(statPill(count, filter, onFilterChanged));
    Node::operator=(
        Wrap{ChoiceGroup{tr("tablesShown"), pills}, Spacer{},
             Label{tr("tablesAllFloors"), {.role = TextRole::caption, .color = AppColors::mutedText, .maxLines = 1}}}
            .spacing(12, 8)
            .align(Align::center)
            .padding(14, 12)
            .decorated(AppDecor::card())
            .named("tablesStats"));
}

TablesPhoneSummary::TablesPhoneSummary(Prop<TablesFilter> filter, std::function<void(TablesFilter)> onFilterChanged)
{
    // The phone puts the total first.
    std::vector<Count> shown = counts();
    // Taken, free, total becomes total, taken, free here, and the swap below makes it total, free,
    // taken. Both steps count on exactly the three entries of `counts()`.
    std::ranges::rotate(shown, shown.end() - 1);
    std::swap(shown[1], shown[2]);
    const Group boxes = Row{}.spacing(8_pd);
    for (const Count& count : shown)
        boxes.add(statBox(count, filter, onFilterChanged).expanded());
    const Node caption =
        Row{Icon{Icons::layersOutlined, 14_psp, AppColors::mutedText},
            Label{tr("inAllFloors"), {.size = 12_psp, .color = AppColors::mutedText, .maxLines = 1}}.expanded(),
            legendDot(AppColors::success, tr("available")), legendDot(AppColors::warning, tr("occupied"))}
            .spacing(8_pd)
            .padding({0, 10_pd, 0, 0})
            .decorated({.border = AppColors::divider, .borderSides = Sides::top});
    Node::operator=(Column{ChoiceGroup{tr("tablesShown"), boxes}, caption}
                        .spacing(10_pd)
                        .padding(12_pd)
                        .decorated(AppDecor::card(16_pd))
                        .named("tablesSummary"));
}

Node tablesLegend()
{
    const Node free = Box{{.fill = AppColors::cardColor, .border = AppColors::inputBorder, .radius = 4}}.size(14);
    // The same blend as `tableFill(true)`, written out again: a change to the taken card's fill
    // has to be made here too.
    const Node taken =
        Box{{.fill = laidOver(AppColors::warningBg, AppColors::cardColor), .border = AppColors::warning, .radius = 4}}
            .size(14);
    // Repeats the icon and colour that the cards use for an open bill, so the mark can be
    // recognised there.
    const Node bill = IconTile{{.icon = Icons::receiptLongOutlined,
                                .size = 20,
                                .iconSize = 12,
                                .color = AppColors::info,
                                .fill = AppColors::infoBg,
                                .radius = fullyRounded}};
    return Row{legendItem(free, tr("available")), legendItem(taken, tr("occupied")),
               legendItem(bill, tr("tableOpenBill"))}
        .spacing(16)
        .named("tablesLegend");
}

// The strip only watches `isLoading`; the reading itself is left to `onRetry`.
Node notUpToDateStrip(Callback onRetry)
{
    return Tappable{
        {.label = tr("tablesNotUpToDate"),
         .enabled = [] { return !bloc().state().isLoading; },
         .decoration = {.fill = AppColors::warningBg},
         .ink = AppColors::warning,
         .onTap = std::move(onRetry)},
        Row{Icon{Icons::cloudOffOutlined, 18_sp, AppColors::warning},
            Label{tr("tablesNotUpToDate"), {.role = TextRole::label, .color = AppColors::warning}}.expanded(),
            Label{tr("tryAgain"), {.role = TextRole::label, .weight = 800, .color = AppColors::warning, .maxLines = 1}}}
            .spacing(10)
            .padding(16, 9)}
        .named("tablesNotUpToDate");
}

Node tablesSkeleton()
{
    const auto columns = [] {
        // Takes off the 16 inset on both sides and passes the grid's own spacing, so the columns
        // match the space the cards get. Where 10_pd is 10 pixels and 100_pd is 100, a width of
        // 360 leaves cells of about 102.7 and gives 3 columns; 350 leaves about 99.3 and gives 2.
        if (isMobile())
            return PhoneTableTile::columnsFor(screenWidth() - 2 * 16, (10_pd).px());
        return tablesColumns(screenWidth());
    };
    // Keyed by the column count, so a resize that leaves the count as it was does not by itself
    // rebuild the cards.
    return Keyed{columns,
                 [](int across) {
                     const bool phone = isMobile();
                     const Group grid = Grid{across}.spacing(phone ? Length((10_pd).px()) : Length(16));
                     // Three full rows at any width: 18 cards in 6 columns, 9 in 3. On a phone the
                     // height is that of PhoneTableTile's `extent` with no table taken.
                     for (int cell = 0; cell < across * 3; ++cell)
                         grid.add(placeholderCard(phone).height(phone ? 134_pd : 236_h));
                     // The phone's 16 is the inset that `columns` subtracts above; the two must
                     // change together.
                     const Length inset = phone ? 16 : 24;
                     return Column{grid, Spacer{}}.padding({inset, 16, inset, 24});
                 }}
        .named("tablesSkeleton");
}

} // namespace vantrel::dine_in

/*
 * Lets the cashier pick a floor and then a table, or shows why that is not possible yet. `phase`
 * reduces the loading flag, the floors and the stale flag to one state, and `bodyFor` turns that
 * state into a spinner, a notice or the two fields. Picks and retries go out through the callbacks
 * in `options_`, and the chosen ids come back in as properties. `seatLabels` stands apart from the
 * view and turns chosen ids into text.
 */
#include "features/checkout/presentation/dialog/dine_in_selector.h"

#include "features/checkout/presentation/dialog/checkout_labels.h"
#include "features/checkout/presentation/dialog/picker_field.h"
#include "shared/ui.h"

namespace vantrel::checkout {
namespace {

QString numbered(const Text& noun, const QString& number)
{
    return noun() + ' ' + number;
}

QList<PickOption> floorOptions(const tables::Floors& floors)
{
    QList<PickOption> options;
    for (const tables::Floor& floor : floors)
        options.append({.id = floor.id, .label = numbered(tr("floor"), floor.number), .icon = Icons::layersOutlined});
    return options;
}

// Keeps occupied tables in the list but disables them, with a lock icon and the reason after the
// label, so that the list still shows the whole floor. With no floor chosen, or an id that
// `findFloor` does not find, the list is empty.
QList<PickOption> tableOptions(const tables::Floors& floors, const std::optional<QString>& floorId)
{
    QList<PickOption> options;
    const tables::Floor* const floor = tables::findFloor(floors, floorId);
    if (!floor)
        return options;
    for (const tables::Table& table : floor->tables) {
        const bool occupied = table.occupied;
        const QString label = numbered(tr("table"), table.number);
        options.append({.id = table.id,
                        .label = occupied ? label + " (" + tr("unavailable")() + ')' : label,
                        .icon = occupied ? Icons::lockOutlined : Icons::tableRestaurantOutlined,
                        .enabled = !occupied});
    }
    return options;
}

Node noFloors()
{
    return NoticeBox{{.message = tr("noFloorsAvailable"),
                      .icon = Icons::layersClearOutlined,
                      .color = AppColors::mutedText,
                      .fill = AppColors::subtleBg}};
}

} // namespace

CheckoutDineInSelector::CheckoutDineInSelector(Options options) : options_(std::move(options))
{
    Keyed{[this] { return phase(); }, [this](Phase now) { return bodyFor(now); }}.attachTo(this);
}

// The order of the tests decides. Loading wins even when floors from an earlier fetch are there.
// After that, floors that exist count as ready even if stale, and `bodyFor` adds a notice below
// them. An empty list means `notLoaded` if the last fetch failed and `noFloors` if it did not.
CheckoutDineInSelector::Phase CheckoutDineInSelector::phase() const
{
    if (options_.floorsLoading())
        return Phase::loading;
    if (!options_.floors().isEmpty())
        return Phase::ready;
    return options_.floorsStale() ? Phase::notLoaded : Phase::noFloors;
}

Node CheckoutDineInSelector::bodyFor(Phase phase) const
{
    switch (phase) {
    // As high as the fields that follow it, so that the methods do not move under a finger.
    case Phase::loading: return Center{Spinner{22_r}}.height(70_h).named("floorsLoading");
    case Phase::notLoaded: return notRefreshed(tr("tablesNotLoaded"));
    case Phase::noFloors: return noFloors();
    case Phase::ready: break;
    }
    return Column{fields(), When{options_.floorsStale, [this] { return notRefreshed(tr("tablesNotRefreshed")); }}}
        .spacing(8);
}

Node CheckoutDineInSelector::fields() const
{
    // Reads the floors and the selected floor when called, so the table list follows the floor
    // field.
    const auto tables = [this] { return tableOptions(options_.floors(), options_.selectedFloorId()); };
    // A width of 360 puts the fields side by side, 359 stacks them. Picking another floor does not
    // clear the table here: that is up to the owner. A table id that is not on the new floor makes
    // the field show its placeholder.
    return Grid{[](int width) { return width >= 360 ? 2 : 1; }}
        .add(new PickerField({.name = "floorField",
                              .label = tr("floor"),
                              .icon = Icons::layersOutlined,
                              .placeholder = tr("selectFloor"),
                              .options = [this] { return floorOptions(options_.floors()); },
                              .chosenId = options_.selectedFloorId,
                              .onPicked = options_.onFloorChanged}))
        .add(new PickerField({.name = "tableField",
                              .label = tr("table"),
                              .icon = Icons::tableRestaurantOutlined,
                              .placeholder = tr("selectTable"),
                              .options = tables,
                              .chosenId = options_.selectedTableId,
                              .enabled = [this] { return options_.selectedFloorId().has_value(); },
                              .onPicked = options_.onTableChanged}))
        .spacing(12);
}

// Serves both phases with a failed fetch: alone when there are no floors, and under the fields
// when older ones are still usable.
Node CheckoutDineInSelector::notRefreshed(const Text& message) const
{
    const Node retry = AppTextButton{
        {.label = tr("tryAgain"), .color = AppColors::warning, .height = 32_h, .onPressed = options_.onRetry}};
    return liveRegion(NoticeBox{{.message = message,
                                 .icon = Icons::syncProblem,
                                 .color = AppColors::warning,
                                 .fill = AppColors::warningBg,
                                 .trailing = retry.named("retryFloors")}},
                      message);
}

QStringList seatLabels(const tables::Floors& floors, const std::optional<QString>& floorId,
                       const std::optional<QString>& tableId)
{
    const tables::Floor* const floor = tables::findFloor(floors, floorId);
    if (!floor)
        return {};
    QStringList labels{numbered(tr("floor"), floor->number)};
    // `floorId` is dereferenced because a floor was found above, which relies on `findFloor`
    // returning null for an empty id. An empty `tableId` or an unknown table leaves just the
    // floor's label.
    if (const tables::Table* table = tableId ? tables::findTable(floors, *floorId, *tableId) : nullptr)
        labels.append(numbered(tr("table"), table->number));
    return labels;
}

} // namespace vantrel::checkout

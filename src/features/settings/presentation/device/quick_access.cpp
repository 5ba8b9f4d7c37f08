/*
 * Lays out the quick tiles of the settings in a grid that adapts its columns to the width. The
 * constructor hands Keyed a builder: tiles makes the list for the current user and gridOf arranges
 * it, with tilesPerRow choosing the columns. A change of userSeesDrawer rebuilds the whole grid,
 * as the number of tiles goes into that choice.
 */
#include "features/settings/presentation/device/quick_access.h"

#include "features/settings/presentation/device/device_settings.h"

namespace vantrel::settings {
namespace {

constexpr Length minTileWidth = 112_w;
constexpr int tileGap = 12;

// Integer division rounded up: 5 by 4 gives (5 + 3) / 4 = 2. The divisor must not be 0.
int dividedUp(int count, int by)
{
    return (count + by - 1) / by;
}

/// As few rows as the width allows, filled as evenly as possible.
int tilesPerRow(int tiles, int width)
{
    // A row of n tiles has n - 1 gaps, so adding one gap to the width lets every tile count as
    // tile plus gap. If the minimum comes to 112 pixels, a width of 500 gives 512 / 124, cut to 4,
    // and these need 4 * 112 + 3 * 12 = 484. The lower bound of 1 keeps a very narrow width from
    // yielding 0, which is divided by next.
    const int room = std::max(static_cast<int>((width + tileGap) / (minTileWidth.px() + tileGap)), 1);
    // The inner call gives the rows, the outer one spreads the tiles over them: 5 tiles with room
    // for 4 need 2 rows and get 3 columns, so 3 + 2 instead of 4 + 1. It needs at least one tile,
    // or there would be 0 rows to divide by.
    return dividedUp(tiles, dividedUp(tiles, room));
}

Node gridOf(const std::vector<Node>& tiles)
{
    // Captures the count alone, since the grid may ask again for another width after the vector is
    // gone.
    const Grid grid{[count = static_cast<int>(tiles.size())](int width) { return tilesPerRow(count, width); }};
    for (const Node& tile : tiles)
        grid.add(tile);
    return grid.spacing(tileGap);
}

Node tile(const QString& name, SettingsQuickTile::Options options)
{
    return SettingsQuickTile{std::move(options)}.named(name);
}

} // namespace

SettingsQuickAccess::SettingsQuickAccess(Prop<bool> anyPrinterConnected)
    : anyPrinterConnected_(std::move(anyPrinterConnected))
{
    Keyed{userSeesDrawer, [this](bool withDrawer) { return gridOf(tiles(withDrawer)); }}.attachTo(this);
}

std::vector<Node> SettingsQuickAccess::tiles(bool withDrawer)
{
    std::vector<Node> tiles;
    // Four tiles are added in any case; the drawer makes a fifth and goes first.
    if (withDrawer) {
        tiles.push_back(tile("openDrawer", {.icon = Icons::pointOfSale,
                                            .title = tr("cashDrawer"),
                                            .subtitle = tr("settingsQuickDrawerHint"),
                                            .onTap = opening(Routes::cashDrawer)}));
    }
    tiles.push_back(
        tile("sync",
             {.icon = Icons::sync, .title = tr("sync"), .subtitle = tr("settingsQuickSyncHint"), .onTap = startSync}));
    // Subtitle and status color come from the same prop, so wording and color agree.
    tiles.push_back(tile("openPrinters", {.icon = Icons::printOutlined,
                                          .title = tr("printer"),
                                          .subtitle = connectionLabel(anyPrinterConnected_),
                                          .statusColor = connectionColor(anyPrinterConnected_),
                                          .onTap = opening(Routes::printerSettings)}));
    tiles.push_back(tile("openNearpay", {.icon = Icons::contactlessOutlined,
                                         .title = "NearPay",
                                         .subtitle = tr("settingsQuickNearpayHint"),
                                         .onTap = opening(Routes::nearpaySettings)}));
    tiles.push_back(tile("language", {.icon = Icons::language,
                                      .title = tr("language"),
                                      .subtitle = tr("languageCurrentName"),
                                      .onTap = switchLanguage}));
    return tiles;
}

// Keeps the pointer and not a copy of the characters, so the route's text must live as long as the
// tile. The navigator is looked up on the tap.
Callback SettingsQuickAccess::opening(const char* route)
{
    return [this, route] { Navigator::of(this).pushNamed(route); };
}

} // namespace vantrel::settings

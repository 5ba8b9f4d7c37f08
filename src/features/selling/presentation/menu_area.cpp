/*
 * Shows the menu on the selling screen and turns taps on dishes into cart items. phase() derives
 * one of three bodies from the menu, branch and settings state, and a Keyed node rebuilds the body
 * when that phase changes. Category choices go to the menu bloc as events and come back through
 * its state, which the tabs and the grid read. Taps pass through a queue that calls sell() for one
 * product per turn, so each stock check can count the items added before it.
 */
#include "features/selling/presentation/menu_area.h"

#include "core/settings/app_settings_bloc.h"
#include "features/cart/presentation/cart_bloc.h"
#include "features/cart/presentation/panel/cart_lock.h"
#include "features/menu/presentation/branch_bloc.h"
#include "features/menu/presentation/products/category_menu_view.h"
#include "features/menu/presentation/products/category_tabs.h"
#include "features/menu/presentation/products/product_grid.h"
#include "features/menu/presentation/products/product_options_sheet.h"
#include "features/menu/presentation/products/product_stock.h"
#include "features/menu/presentation/products/tile_grid.h"
#include "shared/ui.h"

namespace vantrel::selling {
namespace {

// The tiles bring a margin of their own, so it is taken off here to bring the visible inset to 12.
constexpr int gridSide = 12 - menu::TileGrid::tileMargin;

} // namespace

MenuArea::MenuArea(Callback onClearSearch) : onClearSearch_(std::move(onClearSearch))
{
    // The first call of phase() already finds readQueued_ true, as its initializer runs before
    // this body.
    Keyed{[this] { return phase(); }, [this](Phase phase) { return bodyFor(phase); }}.attachTo(this);
    endQueuedRead();
}

// After one turn the queued jobs have had their chance to start the read. Either the menu state
// now reports loading itself, or nothing is coming and the grid may show that it is empty.
Action MenuArea::endQueuedRead()
{
    co_await nextTurn();
    readQueued_.set(false);
}

MenuArea::Phase MenuArea::phase() const
{
    const menu::MenuState& state = menu_.state();
    // Loading is shown only while no products have ever been read. A later refresh keeps the
    // present grid on screen, even though isLoading is true again.
    if (!state.hasLoadedProducts &&
        (state.isLoading || readQueued_() || BlocScope::of<menu::BranchBloc>().state().isLoading))
        return Phase::loading;
    // The category grid needs room: on a compact window the classic body is used even when the
    // settings ask for categories.
    const bool byCategory = BlocScope::of<AppSettingsBloc>().state().menuLayoutStyle == MenuLayoutStyle::categoryGrid;
    return byCategory && !isCompact() ? Phase::categoryGrid : Phase::classic;
}

Node MenuArea::bodyFor(Phase phase)
{
    switch (phase) {
    case Phase::loading: return AppLoading{}.named("menuLoading");
    case Phase::categoryGrid:
        return Node{new menu::CategoryMenuView(menu_, products())}.padding({gridSide, 5, gridSide, 0});
    case Phase::classic: break;
    }
    return Column{Gap{10}, tabs(), Gap{5}, products().padding(gridSide, 0).expanded()};
}

Node MenuArea::tabs()
{
    return menu::CategoryTabs{{
        .categories = select(menu_, &menu::MenuState::shownCategories),
        .selectedId = select(menu_, &menu::MenuState::selectedCategoryId),
        .onSelected = [this](std::optional<QString> id) { menu_.add(menu::MenuCategorySelected{std::move(id)}); },
    }};
}

Node MenuArea::products()
{
    // The line break keeps the two parts apart. Without it, category "a" with search "bc" and
    // category "ab" with search "c" would both give "abc".
    const auto filter = [](const menu::MenuState& state) {
        return state.selectedCategoryId.value_or(QString{}) + u'\n' + state.searchQuery;
    };
    return new menu::ProductGrid({
        .products = [this] { return shown_.of(menu_.state()); },
        .branchId = select(menu_, &menu::MenuState::currentBranchId),
        .filter = select(menu_, filter),
        .onTap = [this](const menu::ProductEntity& product) { onProductTap(product); },
        .empty = [this] { return nothingToShow(); },
    });
}

Node MenuArea::nothingToShow()
{
    const auto noMatch = [this] {
        const Node clear = AppButton{{.label = tr("clearSearch"),
                                      .icon = Icons::close,
                                      .fullWidth = false,
                                      .backgroundColor = AppColors::accent,
                                      .isOutlined = true,
                                      .onPressed = onClearSearch_}};
        return EmptyState{{.icon = Icons::searchOff,
                           .title = tr("noSearchResults"),
                           .message = tr("noSearchResultsHint"),
                           .action = clear.named("showAllProducts")}};
    };
    const auto noProducts = [] { return EmptyState{{.icon = Icons::restaurantMenu, .title = tr("noProducts")}}; };
    // A query of nothing but spaces counts as no search, so it gets the plain message without the
    // button to clear it.
    return When{[this] { return !menu_.state().searchQuery.trimmed().isEmpty(); }, noMatch, noProducts};
}

// The product is taken by value because the coroutine may go on after the caller's reference has
// ended.
Action MenuArea::onProductTap(menu::ProductEntity product)
{
    // Taps can arrive in a burst. Each waits until the cart has taken the one before, so that it sees the stock left.
    tapped_.append(std::move(product));
    // More than one entry means that an earlier call is already working through the list and will
    // reach this tap too.
    if (tapped_.size() > 1)
        co_return;
    // The entry stays in the list during the wait and is removed only afterwards. Removed earlier,
    // it could leave the list empty, and a tap arriving in that turn would start a second loop.
    // With three quick taps, the first call sells all three, one per turn, and the other two
    // return at once.
    while (!tapped_.isEmpty()) {
        runGuarded([this] { sell(tapped_.first()); });
        co_await nextTurn();
        tapped_.removeFirst();
    }
}

void MenuArea::sell(const menu::ProductEntity& product)
{
    const QString name = product.getName(languageCode());
    if (!product.isAvailable(menu_.state().currentBranchId))
        return AppToast::warning(this, name + " — " + tr("outOfStock")());
    // An empty optional is not equal to 0, so a product without a stock figure passes this check.
    // Otherwise the number is what remains after the items in the cart.
    const std::optional<qint64> left = remainingStock(product, BlocScope::of<cart::CartRepository>().items());
    if (left == 0)
        return AppToast::warning(this, tr("maxQuantityReached"));
    if (cart::refusedForPayment(this))
        return;
    // A product with options is not added here. The sheet takes over and receives the remaining
    // stock as its cap.
    if (product.hasCustomizations())
        return menu::ProductOptionsSheet::open(this, {.product = product, .asDialog = !isPhone(), .stockCap = left});

    BlocScope::of<cart::CartBloc>().add(cart::CartItemAdded{.product = product});
    AppToast::show(this, name + " ✓", {.background = AppColors::teal});
}

} // namespace vantrel::selling

/*
 * Pictures the selling screen with an empty cart, product options, a filled cart, a search without
 * matches and, on the desktop, the category layout.
 */
#include "screenshots/walk.h"

#include "core/settings/app_settings_repository.h"
#include "shared/widgets/image_cache.h"
#include "support/pos_driver.h"

namespace vantrel::test {

TEST_P(Walk, SellingScreen)
{
    // Grabbing the window once makes it paint, and so ask for the pictures it needs; only then
    // does waiting for the cache mean anything. The real shot follows when they have arrived.
    const auto shotWithPictures = [this](const QString& screen) {
        clock.advance(3s);
        window().grab();
        waitUntil([] { return !sl.get<ImageCache>().isLoading(); }, "the pictures");
        shot(screen);
    };
    office.openDrawer();
    open();
    signInAs();
    waitFor("productGrid");
    shotWithPictures("pos-empty-cart");

    pos::tapProduct(sample::shawarma);
    for (const char* control : {"option:0:0", "option:1:1", "addon:0", "productOptions/increase"})
        tap(control);
    shotWithPictures("pos-options");
    tap("addToCart");
    pos::addProduct(sample::hummus);
    waitFor("toast");
    shot("pos-added");
    // Water is added twice to show how the cart treats a repeated product.
    for (const char* id : {sample::lambKebab, sample::water, sample::water})
        pos::addProduct(id);
    pos::chooseCategory("grills");
    shotWithPictures("pos");

    pos::search("xyz");
    // Only one request fails, so the tap on retryMenu below succeeds and its button goes away.
    office.failOnce("GET /dashboard/menu", Fault::error(500));
    tap("refreshMenu");
    waitFor("retryMenu");
    shotWithPictures("pos-no-match");
    tap("showAllProducts");
    tap("retryMenu");
    waitUntilGone("retryMenu");

    if (GetParam().form != "desktop")
        return;
    await(sl.get<AppSettingsRepository>().setMenuLayoutStyle(MenuLayoutStyle::categoryGrid));
    shotWithPictures("pos-category");
    tap("backToCategories");
    shotWithPictures("pos-category-grid");
}

} // namespace vantrel::test

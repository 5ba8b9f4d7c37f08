/*
 * Shows the delivery apps as a two-column grid of selectable tiles, with notes below on what the
 * selected one means for the price. A tap hands the app's key to `onMethodSelected`. Nothing is
 * stored here, so a tile looks selected once the owner has changed `selectedMethod` to that key.
 * The same property supplies the app name and the markup in the notes.
 */
#include "features/checkout/presentation/dialog/delivery_app_picker.h"

#include "features/checkout/presentation/dialog/checkout_chip.h"
#include "features/checkout/presentation/dialog/checkout_labels.h"
#include "shared/ui.h"
#include "shared/widgets/delivery_app_logo.h"

namespace vantrel::checkout {
namespace {

using Options = CheckoutDeliveryAppPicker::Options;

Text platformName(const Prop<QString>& key)
{
    return [key] { return DeliveryApps::nameOf(key(), languageCode()); };
}

Node tile(const Options& o, const QString& key, bool wide)
{
    // Captures copies of the property and the key, since `o` is a reference that need not live as
    // long as the tile. The text weight, its colour, the check mark and the surface share this
    // test, so they change together.
    const auto selected = [method = o.selectedMethod, key] { return method() == key; };
    const TextStyle style{.size = wide ? 14_sp : 12_sp,
                          .weight = [=] { return selected() ? 700 : 500; },
                          .color = [=] { return selected() ? AppColors::accent : AppColors::titleColor; },
                          .maxLines = 1};
    const Node content = Row{DeliveryAppLogo{key, wide ? 34_r : 28_r}, Label{platformName(key), style}.expanded(),
                             Icon{Icons::checkCircle, wide ? 20_sp : 17_sp}.visible(selected)}
                             .spacing(10)
                             .padding(10, 0);
    return Tappable{{.label = platformName(key),
                     .selected = selected,
                     .decoration = choiceSurface(selected, AppColors::accent),
                     .onTap = [pick = o.onMethodSelected, key] { pick(key); }},
                    content}
        .height(wide ? 56_h : 52_h)
        .named("platform:" + key);
}

Node tiles(const Options& o)
{
    return ChoiceGroup{tr("deliveryAppPick"),
                       Keyed{isTabletUp, [o](bool wide) {
                                 // `wide` is a plain bool because `Keyed` supplies it from
                                 // `isTabletUp`. The key is read once per tile, which matches
                                 // `each` telling the tiles apart by `DeliveryApp::key`.
                                 const auto build = [=](const Prop<DeliveryApp>& app) {
                                     return tile(o, app().key, wide);
                                 };
                                 return Grid{2}.each(o.deliveryApps, &DeliveryApp::key, build).spacing(8);
                             }}};
}

Node note(Icons icon, Text text, Color color = AppColors::info)
{
    return Row{Icon{icon, 16_sp, color},
               Label{std::move(text), {.role = TextRole::caption, .weight = 600, .color = color}}.expanded()}
        .spacing(6)
        .align(Align::start);
}

Node notes(const Options& o)
{
    const Text name = platformName(o.selectedMethod);
    const auto markup = [method = o.selectedMethod] { return DeliveryApps::markupOf(method()); };
    const Text markupText = [=] { return DeliveryApps::markupText(markup()); };
    return Column{
        note(Icons::infoOutlined, tr("deliveryAppPaidInfo")),
        note(Icons::trendingUp, tr("deliveryAppMarkupInfo").with("markup", markupText).with("app", name)).visible([=] {
            // A markup of 0 leaves nothing to announce, so the note goes away instead of stating
            // it.
            return markup() > 0;
        }),
        note(Icons::sellOutlined, tr("deliveryAppOwnPricesInfo").with("app", name)).visible([o] {
            // The text names an app, so own prices alone are not enough: the selected method must
            // also be one.
            return o.hasOwnPrices() && DeliveryApps::isApp(o.selectedMethod());
        }),
        note(Icons::moneyOff, tr("deliveryAppNoDiscount"), AppColors::warning).visible(o.hasDiscount),
    }
        .spacing(4)
        .named("platformNotes");
}

} // namespace

CheckoutDeliveryAppPicker::CheckoutDeliveryAppPicker(const Options& options)
    : Node(revealed(Column{labelled(tr("deliveryAppPick"), tiles(options)), notes(options)}.spacing(8)))
{}

} // namespace vantrel::checkout

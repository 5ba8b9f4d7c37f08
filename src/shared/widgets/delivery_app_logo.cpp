/*
 * Paints a platform's logo as a monogram on a coloured tile, or as a rider icon when the key has
 * no monogram. The logo node and direct painting share one function, so both look the same, and
 * the badge puts that node beside the platform's name.
 */
#include "shared/widgets/delivery_app_logo.h"

#include "core/utils/delivery_apps.h"
#include "shared/kit/canvas.h"
#include "shared/kit/label.h"
#include "shared/kit/painting.h"

namespace vantrel {
namespace {

// The table is built once, at first use. A key with a monogram but no entry here gets the teal
// tile.
Color tileOf(const QString& appKey)
{
    static const QHash<QString, Color> tiles{{"hungerstation", Color{0xFF6D4C41}},
                                             {"keeta", Color{0xFF3949AB}},
                                             {"jahez", Color{0xFF8E24AA}},
                                             {"mrsool", Color{0xFF546E7A}}};
    return tiles.value(appKey, AppColors::teal);
}

Node buildLogo(const QString& appKey, Length size)
{
    // The app's name beside it is read instead.
    return Canvas{[appKey](QPainter& painter, const QRectF& area) { paintDeliveryAppLogo(painter, area, appKey); }}
        .size(size)
        .unannounced();
}

// A key that is not a known platform gives an empty node, so a caller need not test it first. The
// logo is 1.4 times the font size: 16.1 for a font of 11.5.
Node buildBadge(const QString& appKey, Length fontSize)
{
    if (!DeliveryApps::isApp(appKey))
        return {};
    return Row{DeliveryAppLogo{appKey, fontSize * 1.4},
               Label{[appKey] { return DeliveryApps::nameOf(appKey, languageCode()); },
                     {.size = fontSize, .weight = 700, .maxLines = 1}}}
        .spacing(4)
        .padding(8, 3_h)
        .decorated({.fill = AppColors::subtleBg, .radius = 8});
}

} // namespace

void paintDeliveryAppLogo(QPainter& painter, const QRectF& square, const QString& appKey)
{
    // The height stands for both sides, so the area should be square. All parts scale with it: at
    // 40 the corner radius is 8.8, the monogram 23.2 and the rider icon 27.2.
    const Length size = square.height();
    const std::optional<QString> monogram = DeliveryApps::monogram(appKey);
    if (!monogram) {
        paintDecoration(painter, square, {.fill = AppColors::accentBg, .radius = size * 0.22});
        paintIcon(painter, square, Icons::deliveryDining, size * 0.68, AppColors::iconColor);
        return;
    }
    paintDecoration(painter, square, {.fill = tileOf(appKey), .radius = size * 0.22});
    paintText(painter, square, *monogram,
              {.size = size * 0.58, .weight = 700, .color = AppColors::white, .align = Align::center});
}

DeliveryAppLogo::DeliveryAppLogo(const QString& appKey, Length size) : Node(buildLogo(appKey, size)) {}

DeliveryAppBadge::DeliveryAppBadge(const QString& appKey, Length fontSize) : Node(buildBadge(appKey, fontSize)) {}

} // namespace vantrel

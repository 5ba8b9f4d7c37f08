#pragma once

#include "shared/kit/node.h"

class QPainter;
class QRectF;

namespace vantrel {

/// A built-in platform's monogram, or a rider for any other key.
struct DeliveryAppLogo : Node {
    DeliveryAppLogo(const QString& appKey, Length size);
};

/// The logo, painted into a square, for rows that are painted rather than built.
void paintDeliveryAppLogo(QPainter& painter, const QRectF& square, const QString& appKey);

/// The logo and the name of a platform; empty for a key that is none.
struct DeliveryAppBadge : Node {
    explicit DeliveryAppBadge(const QString& appKey, Length fontSize = 11.5_sp);
};

} // namespace vantrel

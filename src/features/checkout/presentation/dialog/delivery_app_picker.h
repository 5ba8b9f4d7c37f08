#pragma once

#include "core/utils/delivery_apps.h"
#include "shared/kit/node.h"

namespace vantrel::checkout {

/// Asks through which platform a sale is paid, and says what that means for the price.
struct CheckoutDeliveryAppPicker : Node {
    struct Options {
        Prop<QList<DeliveryApp>> deliveryApps;
        Prop<QString> selectedMethod;
        std::function<void(const QString&)> onMethodSelected;
        /// The cart carries a discount that such a sale drops.
        Prop<bool> hasDiscount;
        /// Some line has its own price on the selected platform.
        Prop<bool> hasOwnPrices;
    };
    explicit CheckoutDeliveryAppPicker(const Options& options);
};

} // namespace vantrel::checkout

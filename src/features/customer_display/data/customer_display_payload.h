#pragma once

#include "core/settings/app_settings_repository.h"
#include "features/cart/presentation/cart_bloc.h"

/// The messages to the customer's window. Each holds the whole picture.
namespace vantrel::customer_display::CustomerDisplayPayload {

Json cartUpdate(const AppSettings& settings, const Json& brand, const cart::CartState& cart);
Json idle(const AppSettings& settings, const Json& brand);
Json paymentSuccess(const AppSettings& settings, double total);

/// The message as JSON text. A cart's promotion image, which `cartUpdate` leaves empty, is set in here: megabytes of
/// Base64 need no escaping, and escaping them would take the UI thread longer than a frame.
QString encode(const Json& payload, const QString& promoImage);

} // namespace vantrel::customer_display::CustomerDisplayPayload

/*
 * Declares the service that shows the cart on a second display. It holds its collaborators by
 * reference, so the cart, session, settings and display must outlive it.
 */
#pragma once

#include "core/settings/app_settings_repository.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/cart/presentation/cart_bloc.h"
#include "features/customer_display/domain/customer_display_service.h"
#include "platform/second_display.h"

namespace vantrel::customer_display {

class CustomerDisplayServiceImpl : public CustomerDisplayService {
public:
    CustomerDisplayServiceImpl(const cart::CartBloc& cart, const auth::AuthBloc& auth,
                               const AppSettingsRepository& settings, SecondDisplay& display)
        : cart_(cart), auth_(auth), settings_(settings), display_(display)
    {}

    Task<> start() override;
    void notifyPaymentSuccess() override;
    bool isAttached() const override { return attached_; }

private:
    Task<> attach();
    void show(const cart::CartState& cart);
    void push(const Json& payload);
    Json brand();

    const cart::CartBloc& cart_;
    const auth::AuthBloc& auth_;
    const AppSettingsRepository& settings_;
    SecondDisplay& display_;
    bool attached_ = false;
    // Total of the last cart seen, 0 for an empty one; the paid view shows it.
    double lastTotal_ = 0;
    /// Runs while the paid view is on show.
    Timer hold_;
    // The logo bytes that logoBase64_ was made from, held to tell whether they changed.
    QByteArray encodedLogo_;
    QString logoBase64_;
    std::vector<Subscription> subscriptions_;
    // Set once the window is first open, and kept through disconnections.
    Subscription cartStates_;
};

} // namespace vantrel::customer_display

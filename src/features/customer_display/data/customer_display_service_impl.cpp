/*
 * Keeps a second display in step with the cart. Changes of the cart, the settings and the session
 * all end in show, which picks the idle or the cart picture and hands it to push. attach opens the
 * window and runs again whenever a display is connected. A payment puts up the paid view and
 * starts hold_, during which show sends nothing.
 */
#include "features/customer_display/data/customer_display_service_impl.h"

#include "features/customer_display/data/customer_display_payload.h"

namespace vantrel::customer_display {
namespace {

constexpr auto windowStartTime = 800ms;
constexpr auto paidViewTime = 4s;

} // namespace

Task<> CustomerDisplayServiceImpl::start()
{
    // Listens before the first attempt, so a screen plugged in meanwhile is not missed.
    subscriptions_.push_back(display_.displayChanges().listen([this](int change) {
        if (change == SecondDisplay::connected)
            spawn(attach());
        else if (change == SecondDisplay::disconnected)
            attached_ = false;
    }));
    subscriptions_.push_back(settings_.changes().listen([this] { show(cart_.state()); }));
    subscriptions_.push_back(auth_.stream().listen([this](const auth::AuthState&) { show(cart_.state()); }));
    return attach();
}

Task<> CustomerDisplayServiceImpl::attach()
{
    if (attached_)
        co_return;
    // A throw leaves attached_ false, so the task ends below and a later connection tries again.
    try {
        QList<int> candidates = display_.displays();
        candidates.removeAll(SecondDisplay::mainDisplay);
        attached_ = !candidates.isEmpty() && display_.showSecondaryWindow(candidates.first(), "customer_display");
    } catch (const std::exception& error) {
        debugPrint(QString{"The customer display did not open: "} + error.what());
    }
    if (!attached_)
        co_return;

    co_await delay(windowStartTime);
    // This subscription outlives a disconnection, so a screen that comes back does not get each
    // cart twice.
    if (!cartStates_.isActive())
        cartStates_ = cart_.stream().listen([this](const cart::CartState& cart) { show(cart); });
    show(cart_.state());
}

void CustomerDisplayServiceImpl::notifyPaymentSuccess()
{
    if (!attached_)
        return;
    // lastTotal_ is the paid cart's total only until show sees the emptied cart, which sets it to
    // 0.
    push(CustomerDisplayPayload::paymentSuccess(settings_.values(), lastTotal_));
    hold_.start(paidViewTime, [this] { show(cart_.state()); });
}

void CustomerDisplayServiceImpl::show(const cart::CartState& cart)
{
    // Also during the hold: the next sale may be paid before it ends.
    lastTotal_ = cart.items.isEmpty() ? 0 : cart.total;
    // A cart that comes during the hold is not pushed; when the hold ends, the cart's state of
    // that moment is.
    if (!attached_ || hold_.isActive())
        return;
    push(cart.items.isEmpty() ? CustomerDisplayPayload::idle(settings_.values(), brand())
                              : CustomerDisplayPayload::cartUpdate(settings_.values(), brand(), cart));
}

void CustomerDisplayServiceImpl::push(const Json& payload)
{
    try {
        display_.transferData(CustomerDisplayPayload::encode(payload, settings_.values().cdPromoImage));
    } catch (const std::exception& error) {
        // The next change sends the whole picture again.
        debugPrint(QString{"The customer display missed a message: "} + error.what());
    }
}

Json CustomerDisplayServiceImpl::brand()
{
    const auth::AuthState& session = auth_.state();
    // Encodes the logo only when the session holds another buffer than last time. The copy in
    // encodedLogo_ keeps the old buffer alive, so its address cannot come back with other bytes.
    if (session.logoBytes && !session.logoBytes->isSharedWith(encodedLogo_)) {
        encodedLogo_ = *session.logoBytes;
        logoBase64_ = encodedLogo_.toBase64();
    }
    const auto& restaurant = session.restaurant;
    return {{"nameAr", restaurant ? Json(restaurant->nameAR) : Json()},
            {"nameEn", restaurant ? Json(restaurant->nameEN) : Json()},
            {"logoBase64", session.logoBytes ? Json(logoBase64_) : Json()}};
}

} // namespace vantrel::customer_display

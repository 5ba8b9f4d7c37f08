#pragma once

#include "runtime/stream.h"

#include <QString>

#include <optional>
#include <variant>

namespace vantrel {

namespace orders {
struct OrderModel;
}

struct BusinessDayEnded {};
struct OrderRefunded {};
struct OrderPaymentTypeChanged {};
struct CashierSaleRefused {};
struct CashierSaleCompleted {};

/// An online order became a paid sale.
struct OrderSaleRecorded {
    QString orderId;
    std::optional<QString> paymentType;
    double cashPaid = 0;
    std::optional<QString> menuPaymentMethod;

    bool operator==(const OrderSaleRecorded&) const = default;
};

struct MenuOrderAutoAccepted {};
struct UserSignedOut {};

struct OrderAccepted {
    std::shared_ptr<const orders::OrderModel> order;
};

using AppEvent =
    std::variant<BusinessDayEnded, OrderRefunded, OrderPaymentTypeChanged, CashierSaleRefused, CashierSaleCompleted,
                 OrderSaleRecorded, MenuOrderAutoAccepted, UserSignedOut, OrderAccepted>;

/// Carries the few facts that one feature tells others without knowing them.
///
///     signedOut_ = bus.on<UserSignedOut>().listen([this](const UserSignedOut&) { clear(); });
class AppEventBus {
public:
    /// The events of one type, or all of them for `AppEvent`.
    template <typename Event>
    class View {
    public:
        using Listener = std::function<void(const Event&)>;

        explicit View(const Stream<AppEvent>& events) : events_(events) {}

        Subscription listen(Listener listener) const
        {
            return events_.listen([listener = std::move(listener)](const AppEvent& event) {
                if constexpr (std::is_same_v<Event, AppEvent>)
                    listener(event);
                else if (const auto* wanted = std::get_if<Event>(&event))
                    listener(*wanted);
            });
        }

        void listen(QObject* guard, Listener listener) const { listen(std::move(listener)).endWith(guard); }

    private:
        const Stream<AppEvent>& events_;
    };

    void emit(AppEvent event) { events_.emit(std::move(event)); }

    template <typename Event>
    View<Event> on() const
    {
        return View<Event>{events_};
    }

private:
    Stream<AppEvent> events_;
};

} // namespace vantrel

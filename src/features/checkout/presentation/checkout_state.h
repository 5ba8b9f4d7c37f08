#pragma once

#include "core/settings/settings_bloc.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/tables/domain/floors.h"

namespace vantrel::checkout {

enum class CheckoutSuccessKind { normal, paidLater, offline, confirmPending };

struct CheckoutSuccess {
    CheckoutSuccessKind kind = CheckoutSuccessKind::normal;
    /// Nothing for an offline sale.
    std::optional<QString> orderNumber;
    /// Empty when there is nothing to reprint, or no printer for it.
    Callback onReprint;
    /// Set when the server answered a repeat with an order that is not this cart: the total of that order.
    std::optional<double> bookedOtherwise = {};

    bool operator==(const CheckoutSuccess& other) const
    {
        return kind == other.kind && orderNumber == other.orderNumber && bookedOtherwise == other.bookedOtherwise;
    }
};

struct CheckoutState {
    /// "pickup" or "internal" (dine-in).
    QString orderType = "pickup";
    /// "cash", "card", "cash-card", "pay-later", "nearpay", "delivery-app" or a delivery platform's key.
    QString paymentMethod = "card";
    tables::Floors floors;
    bool floorsLoading = false;
    bool floorsStale = false;
    std::optional<QString> selectedFloorId;
    std::optional<QString> selectedTableId;
    bool isSubmitting = false;
    bool nearpayProcessing = false;
    /// Also for a sale that an earlier dialog started.
    bool submitInFlight = false;
    std::optional<QString> error;
    std::optional<CheckoutSuccess> success;

    bool isDineIn() const { return orderType == "internal"; }
    bool operator==(const CheckoutState&) const = default;
};

struct CheckoutStarted {};
struct CheckoutDialogClosed {};
struct CheckoutOrderTypeChanged {
    QString orderType;
};
struct CheckoutPaymentMethodChanged {
    QString method;
};
struct CheckoutFloorChanged {
    QString floorId;
};
struct CheckoutTableChanged {
    QString tableId;
};
struct CheckoutFloorsRetried {};
struct CheckoutSubmitted {
    auth::AuthState authState;
    QString languageCode;
    SettingsState settings;
    bool localPrint = false;
    QString cashText;
    QString cardText;
};

using CheckoutEvent =
    std::variant<CheckoutStarted, CheckoutDialogClosed, CheckoutOrderTypeChanged, CheckoutPaymentMethodChanged,
                 CheckoutFloorChanged, CheckoutTableChanged, CheckoutFloorsRetried, CheckoutSubmitted>;

} // namespace vantrel::checkout

#pragma once

#include "core/utils/delivery_apps.h"
#include "features/checkout/presentation/dialog/amount_entry.h"

namespace vantrel::checkout {

struct MethodChoice;

/// The payment section of a dialog: the methods, and under them what the chosen one needs. It keeps no state.
class PaymentMethodTabs : public View {
public:
    struct Options {
        Prop<double> total;
        Prop<QString> selectedMethod;
        /// Both belong to the dialog.
        Var<QString>& cashController;
        Var<QString>& cardController;
        std::function<void(const QString& method)> onMethodSelected;
        TextChanged onCashChanged;
        TextChanged onCardChanged;
        Prop<bool> showShortWarning = false;
        Prop<bool> allowPayLater = false;
        Prop<QList<DeliveryApp>> deliveryApps;
        Prop<bool> hasDiscount = false;
        Prop<bool> hasOwnPrices = false;
        /// Fits the columns of chips to the width; otherwise there are two.
        bool adaptiveGrid = false;
        /// Takes the phone form on a narrow screen.
        bool phoneLayout = false;
    };
    explicit PaymentMethodTabs(Options options);

private:
    Node desktopForm() const;
    Node phoneForm() const;

    QList<MethodChoice> choices() const;
    void chooseDeliveryApps() const;
    Prop<bool> chosen(const QStringList& methods) const;
    Node methodDetails() const;
    Node shortWarning() const;
    Node phoneCardPart() const;
    Prop<double> change() const;
    AmountInput cashInput() const;
    AmountInput cardInput() const;

    Options options_;
};

} // namespace vantrel::checkout

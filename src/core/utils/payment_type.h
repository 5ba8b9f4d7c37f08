#pragma once

#include <QString>

#include <optional>

namespace vantrel {

enum class PaymentType { cash, card, cashCard, nearpay, payLater };

/// The server's code, such as "cash-card".
QString apiCode(PaymentType type);
std::optional<PaymentType> paymentTypeFromApi(const QString& code);

/// The type to record: a "cash-card" tender with only one of its two amounts becomes "cash" or "card".
QString tenderedPaymentType(const QString& type, double cardAmount, double cashAmount);

} // namespace vantrel

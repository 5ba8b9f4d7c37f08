#pragma once

#include <QString>

namespace vantrel::cart {

/// A coupon code as it leaves the program: trimmed, with ASCII digits.
QString couponCodeToSend(const QString& code);

} // namespace vantrel::cart

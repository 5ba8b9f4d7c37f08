#pragma once

#include "features/printer/layouts/cashier_receipt.h"

namespace vantrel::test {

/// A taxed cash sale of an invented restaurant, with options, add-ons, notes, a customer and its e-invoice QR text.
printer::ReceiptData sampleReceipt(const QString& language, int lines = 3);

/// A PNG with transparent surroundings.
QByteArray sampleLogo();

} // namespace vantrel::test

#pragma once

#include "features/printer/layouts/cashier_receipt.h"
#include "features/printer/layouts/sticker_label.h"

// What the test prints of the printer settings show. Every value is made up.

namespace vantrel::printer {

orders::OrderModel buildTestOrder();
ReceiptData testReceiptOf(orders::OrderModel order);
StickerLabel testSticker();

} // namespace vantrel::printer

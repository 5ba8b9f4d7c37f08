#pragma once

#include "features/orders/domain/order_model.h"
#include "features/printer/layouts/print_block.h"

#include <QByteArray>

namespace vantrel::printer {

/// What a receipt is made of. An empty text or logo is left off the paper.
struct ReceiptData {
    QString branchAddress;
    QString branchName;
    QString branchPhone;
    QString cashierName;
    QString languageCode;
    QByteArray logo;
    orders::OrderModel order;
    QString qrData;
    QString footerText;
    QString restaurantNameAR;
    QString restaurantNameEN;
    QString vatNumber;
};

/// The customer's receipt; a simplified tax invoice when the order is taxed. `embedLogo` is for printers that take a
/// picture: for the others the encoder puts the logo on top.
PrintBlock buildReceiptTemplate(const ReceiptData& data, bool embedLogo);

} // namespace vantrel::printer

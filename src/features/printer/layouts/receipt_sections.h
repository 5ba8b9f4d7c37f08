/*
 * Declares the builders of the cashier receipt's sections, which take order data and a language
 * and return blocks not yet measured, so the caller still decides their spacing and the width of
 * the paper.
 */
#pragma once

#include "features/printer/layouts/cashier_receipt.h"

/// The sections of the cashier receipt, top to bottom.
namespace vantrel::printer {

PrintBlock receiptBusinessHeader(const ReceiptData& data);
PrintBlock receiptOrderBanner(const orders::OrderModel& order, const QString& language, const QString& vatNumber);
PrintBlock receiptOrderMeta(const orders::OrderModel& order, const QString& language, const QString& cashierName);
PrintBlock receiptItemsTable(const orders::OrderModel& order, const QString& language);
PrintBlock receiptTotals(const orders::OrderModel& order, const QString& language);
PrintBlock receiptPaymentSummary(const orders::OrderModel& order, const QString& language);

} // namespace vantrel::printer

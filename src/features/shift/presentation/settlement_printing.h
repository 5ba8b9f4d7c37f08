#pragma once

#include "features/shift/presentation/shift_receipt_template.h"
#include "runtime/task.h"

/// What printing a shift's settlement and a drawer's have in common.
namespace vantrel::shift {

/// A receipt with the till's language, currency, restaurant and logo as they are now. Without a `branchName` it
/// names the selected branch.
ShiftReceiptTemplate settlementLetterhead(const std::optional<QString>& branchName);

/// On every cashier printer, and on the device's own where that is switched on. Whether any of them took it.
Task<bool> printSettlementReceipt(ShiftReceiptTemplate receipt);

} // namespace vantrel::shift

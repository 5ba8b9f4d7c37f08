#pragma once

#include "features/cash_drawer/presentation/home/ledger_rows.h"

#include <QRectF>

class QPainter;

namespace vantrel::cash_drawer {

/// How a ledger row is set out: the phone's, or the desktop's, with the payment method written out when wide.
enum class LedgerForm { phone, desktop, wideDesktop };

/// The form that suits the window now.
LedgerForm ledgerForm();

/// One row of the ledger, painted for the kit's list; `height` is what it needs at `width`.
int ledgerRowHeight(const LedgerRow& row, bool amountsHidden, LedgerForm form, int width);
void paintLedgerRow(QPainter& painter, const QRectF& area, const LedgerRow& row, bool amountsHidden, LedgerForm form);
/// What a screen reader says of it.
QString describeLedgerRow(const LedgerRow& row, bool amountsHidden);

} // namespace vantrel::cash_drawer

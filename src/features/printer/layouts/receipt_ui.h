#pragma once

#include "features/printer/layouts/blocks.h"

namespace vantrel::printer {

/// The page of receipts, tickets and reports: margins around one column, right to left for "ar". It is as wide as
/// the capture, so a narrow printer gets the same page wrapped more tightly.
PrintBlock receiptPaper(const QString& language, QList<PrintBlock> sections, int spacing = 0);

struct StatCell {
    QString label;
    QString value;
};

namespace ReceiptUi {

PrintBlock outlinePill(const QString& text);
PrintBlock ruledBox(const PrintBlock& child, blocks::Padding padding = {14, 10});
PrintBlock qtyBadge(int quantity);
PrintBlock sectionLabel(const QString& text);
PrintBlock statusPill(bool filled, const QString& text);
PrintBlock statRow(const QList<StatCell>& cells);

} // namespace ReceiptUi

namespace KitchenUi {

PrintBlock qtyChip(int quantity);
PrintBlock banner(const QString& text);
PrintBlock solidBanner(const QString& text);
PrintBlock tag(const QString& text);

} // namespace KitchenUi
} // namespace vantrel::printer

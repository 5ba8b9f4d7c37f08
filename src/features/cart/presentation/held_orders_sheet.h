#pragma once

#include "core/localization/text.h"

class QWidget;

namespace vantrel::cart {

/// Lists the parked orders, to bring one back into the cart or delete it.
void showHeldOrdersSheet(QWidget* context, Text currencySymbol);

} // namespace vantrel::cart

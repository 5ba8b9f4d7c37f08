#pragma once

#include "core/utils/currency.h"
#include "shared/ui.h"

namespace vantrel::settings {

Text currencyLabel(AppCurrency currency);

/// The desktop's three buttons.
struct SettingsCurrencyPicker : Node {
    SettingsCurrencyPicker();
};

/// The phone's menu, under `anchor`.
Action pickCurrency(QWidget* anchor);

} // namespace vantrel::settings

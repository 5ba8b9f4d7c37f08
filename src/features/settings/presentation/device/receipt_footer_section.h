#pragma once

#include "core/settings/settings_bloc.h"
#include "shared/ui.h"

namespace vantrel::settings {

/// Edits the free text at the end of receipts. Leaving without saving drops the edit.
class ReceiptFooterSection : public View {
public:
    ReceiptFooterSection();

private:
    Action save();

    SettingsBloc& bloc_ = BlocScope::of<SettingsBloc>();
    Var<QString> text_{bloc_.state().receiptFooterText};
    Var<bool> edited_;
};

} // namespace vantrel::settings

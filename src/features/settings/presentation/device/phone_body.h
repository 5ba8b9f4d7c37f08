#pragma once

#include "core/settings/app_settings_repository.h"
#include "shared/ui.h"

namespace vantrel::settings {

/// The settings as grouped rows; the larger ones open pages of their own.
class SettingsPhoneBody : public View {
public:
    explicit SettingsPhoneBody(const Prop<bool>& anyPrinterConnected);

private:
    Node devicesGroup(const Prop<bool>& anyPrinterConnected);
    Node workGroup(bool withDrawer);
    Node menuLayoutCard();
    Node appGroup();

    void push(Text title, const Node& content, std::optional<Text> description = {});

    AppSettingsRepository& settings_ = BlocScope::of<AppSettingsRepository>();
    QWidget* currencyRow_ = nullptr;
};

} // namespace vantrel::settings

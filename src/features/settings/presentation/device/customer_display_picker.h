#pragma once

#include "core/settings/app_settings_repository.h"
#include "shared/ui.h"

class QImage;

namespace vantrel {
class ImagePicker;
}

namespace vantrel::settings {

/// The twelve accents offered, as stored.
inline constexpr std::array<const char*, 12> cdPalette{"#0E8A94", "#2F6FED", "#1E3A8A", "#0EA5E9",
                                                       "#12B76A", "#047857", "#7C3AED", "#C026D3",
                                                       "#E23744", "#F97316", "#D97706", "#334155"};

/// The promotion image: a drop zone to pick one, or its preview with a button to remove it.
class SettingsPromoImage : public View {
public:
    SettingsPromoImage(AppSettingsRepository& settings, ImagePicker& picker);

private:
    Action pick();
    void remove();
    Action preview(QString base64);

    AppSettingsRepository& settings_;
    ImagePicker& picker_;
    Var<QString> image_;
    Var<bool> busy_;
    Var<std::shared_ptr<const QImage>> decoded_;
};

/// What the promotion panel shows, and its texts.
class SettingsCdPromo : public View {
public:
    SettingsCdPromo(AppSettingsRepository& settings, ImagePicker& picker);

private:
    void choose(CdPromoMode mode);

    AppSettingsRepository& settings_;
    Var<CdPromoMode> mode_;
    Var<QString> title_;
    Var<QString> subtitle_;
};

/// The customer display's promotion, the layout of its order list and its accent. It reads the settings once, when
/// built; from then on only its own controls change what it shows.
class SettingsCustomerDisplayPicker : public View {
public:
    SettingsCustomerDisplayPicker(AppSettingsRepository& settings, ImagePicker& picker);

private:
    void chooseLayout(CdItemLayout layout);
    void chooseAccent(const QString& accent);

    AppSettingsRepository& settings_;
    Var<CdItemLayout> layout_;
    Var<QString> accent_;
};

} // namespace vantrel::settings

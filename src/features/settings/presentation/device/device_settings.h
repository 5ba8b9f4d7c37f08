#pragma once

#include "core/settings/app_settings_repository.h"
#include "features/settings/presentation/building_blocks.h"

namespace vantrel::settings {

// What the desktop and the phone layout both show and do.

ToggleSetting darkModeSetting();
/// Local printing, printing and accepting online orders, and the two sounds.
std::vector<ToggleSetting> printAndSoundSettings();

void switchLanguage();
void startSync();
/// A binding that reads this follows the signed-in user.
bool userSeesDrawer();

Text connectionLabel(const Prop<bool>& connected);
Prop<Color> connectionColor(const Prop<bool>& connected);

} // namespace vantrel::settings

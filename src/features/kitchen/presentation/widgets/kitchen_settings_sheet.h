#pragma once

#include "runtime/task.h"

class QWidget;

namespace vantrel::kitchen {

/// The kitchen board's settings: layout, late thresholds, automatic clearing and the type filter of the current
/// kitchen scope, and, for a chef, the kitchen printers, print-on-arrival and the sound. Each change is stored at once.
struct KitchenSettingsSheet {
    static Task<> show(QWidget* context, bool chefScope);
};

/// Reads the custom thresholds as the dialog stores them: a field that is no number keeps the current value, amber
/// is at least 1 and red at least amber.
std::pair<int, int> customThresholds(const QString& amber, const QString& red, int currentAmber, int currentRed);

} // namespace vantrel::kitchen

#pragma once

#include <QWidget>

namespace vantrel::settings {

/// The printer log as it stands now, with its newest lines in view.
void showLogDialog(QWidget* context);

} // namespace vantrel::settings

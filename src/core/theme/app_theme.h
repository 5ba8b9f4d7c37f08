#pragma once

#include <QPalette>

/// The two themes as Qt's own controls (text selection, tool tips, scroll bars) need them.
namespace vantrel::AppTheme {

QPalette lightTheme();
QPalette darkTheme();

} // namespace vantrel::AppTheme

#pragma once

#include <QString>

namespace vantrel::soak {

/// The till process: the whole program with its window, on the files in `folder`. It presses what the cashier at the
/// other end of `socketName` asks for and tells what the screen shows, until it is killed.
void serveCounter(const QString& folder, const QString& socketName);

} // namespace vantrel::soak

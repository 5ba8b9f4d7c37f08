#pragma once

#include <functional>

namespace vantrel::shift {

/// Whether the active drawer hides its amounts from staff; local shifts then hide theirs too. The drawer comes
/// after the shifts, so the program hands over where the flag is read.
bool blindCashCountOn();
void setBlindCashCountSource(std::function<bool()> source);

} // namespace vantrel::shift

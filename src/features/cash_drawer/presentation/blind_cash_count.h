#pragma once

namespace vantrel::cash_drawer {

/// Whether the active drawer hides its amounts from staff; local shifts then hide theirs too.
bool blindCashCountOn();

} // namespace vantrel::cash_drawer

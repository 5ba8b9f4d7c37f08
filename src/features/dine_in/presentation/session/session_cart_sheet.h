#pragma once

#include "features/dine_in/presentation/session/session_parts.h"
#include "runtime/action.h"
#include "shared/kit/node.h"

namespace vantrel::dine_in {

/// On a phone, the round's count and subtotal; a press opens the round in a sheet.
struct SessionCartFab : Node {
    SessionCartFab(RoundDraft draft, Callback openSheet);
};

/// The round in a sheet that can be dragged between 0.4 and 0.95 of the window. Its send button closes the sheet
/// before the round is sent.
void showSessionCartSheet(QWidget* context, RoundDraft draft, Callback addRound);

} // namespace vantrel::dine_in

#pragma once

#include "back_office/back_office.h"

/// The kitchen's board as the tests drive it.
namespace vantrel::test::kitchen_board {

/// What the board sends when an order moves on to its next stage.
inline const QString update = "PUT /dashboard/orders/chef/*/update";

/// Once the change sent last is answered: a tap or a key meanwhile changes nothing.
void waitForTheAnswer();
/// Once `count` changes have been sent and the last is answered.
void waitForChanges(const back_office::BackOffice& office, int count);

} // namespace vantrel::test::kitchen_board

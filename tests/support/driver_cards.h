#pragma once

#include "features/driver/presentation/driver_order_card.h"

#include <QString>

/// The cards of the delivery board in sight, which are painted rows: found by their order's id.
namespace vantrel::test::driverCards {

/// Scrolls the card into sight and taps one of its buttons.
void tap(const QString& orderId, driver::CardButton button);
/// What the card says to a screen reader; empty while the board shows no such card.
QString labelOf(const QString& orderId);
bool shows(const QString& orderId);
/// The ids of the cards, in board order.
QStringList ids();

} // namespace vantrel::test::driverCards

#pragma once

#include <QString>

#include <optional>

/// Works the checkout dialog as a cashier does. All but `open` expect it on screen.
namespace vantrel::test::checkout {

/// Opens it over the current page, as the cart's pay button does.
void open();
bool isOpen();
void close();

/// "cash", "card", "cash-card", "pay-later" or "delivery-app".
void chooseMethod(const QString& method);
void choosePlatform(const QString& key);
void chooseDineIn(const QString& floorId, const QString& tableId);

/// Presses the pay button without waiting for the outcome.
void submit();
/// Presses the pay button and waits until the dialog has closed.
void confirm();

/// Without an amount, the exact one.
void payCash(std::optional<double> tendered = {});
void payCard();

} // namespace vantrel::test::checkout

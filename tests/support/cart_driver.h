#pragma once

#include <QString>

/// The cart of the selling screen. Where it is a sheet, each of these opens that first and leaves it open.
namespace vantrel::test::cart_panel {

void open();
/// Closes the sheet; a panel stays.
void close();

/// These two wait for the server's answer.
void applyCoupon(const QString& code);
void findCustomer(const QString& phone);

int quantityOf(const QString& productId);
/// "12.50 SAR"
QString total();

void clear();
void hold();
/// Opens the checkout.
void pay();

} // namespace vantrel::test::cart_panel

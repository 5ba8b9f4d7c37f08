#pragma once

#include <QStringList>

/// The rail of the selling screen, or its drawer, which each of these opens first.
namespace vantrel::test::navigation {

void open();
/// What it offers, top to bottom: "pos", "menuOrders", "settings", "logout" and so on.
QStringList items();
void goTo(const QString& item);
/// Confirms, and waits for the login screen.
void signOut();

/// Spares a manager the welcome card. Call it before signing in.
void skipOnboarding();

} // namespace vantrel::test::navigation

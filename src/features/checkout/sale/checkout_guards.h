#pragma once

#include "features/cart/domain/cart_repository.h"

/// What keeps a cart from being sold yet. None of these changes it.
namespace vantrel::checkout {

/// The sentence that names the lines which the menu no longer offers as they were chosen.
std::optional<QString> linesOffMenu(const cart::CartData& cart, const QList<menu::ProductEntity>& products);
bool customerPhoneIncomplete(const cart::CartData& cart, const Json& branch);
bool pointsCodeExpired(const cart::CartRepository& cart, const QString& method);
std::optional<QString> couponBlock(const cart::CartData& cart, const QString& method);

} // namespace vantrel::checkout

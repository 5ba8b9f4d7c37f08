#pragma once

#include <QStringList>

class QAbstractItemView;

/// Drives the selling screen's menu. Whatever acts first waits for its tile.
namespace vantrel::test::pos {

QAbstractItemView& productGrid();
/// The ids in the product grid, also those scrolled out of sight; empty while it does not show.
QStringList shownProducts();
/// What a product's card says.
QString cardText(const QString& productId);

/// Scrolls to the product's card and taps it.
void tapProduct(const QString& productId);
/// Puts one in the cart. `choices` are the controls to tap in its options sheet, such as "option:0:1" or "addon:2".
void addProduct(const QString& productId, const QStringList& choices = {});
/// By its tab, or by its tile in the category grid.
void chooseCategory(const QString& categoryId);
void search(const QString& text);

} // namespace vantrel::test::pos

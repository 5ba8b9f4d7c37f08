#pragma once

#include "features/menu/domain/category_model.h"
#include "features/orders/domain/order_model.h"

#include <QHash>

namespace vantrel::printer {

/// Finds the menu's product behind an order line, to tell which kitchen station makes it.
class KitchenLineProducts {
public:
    explicit KitchenLineProducts(const QList<menu::CategoryModel>& categories);

    /// By id, else by Arabic name, else by English name. Null when the menu has no such product.
    const menu::ProductEntity* of(const orders::OrderItemModel& line) const;

    /// The lines for a station that makes these categories, or everything when it names none. A line that the menu
    /// does not know goes to every station, so that it is never lost.
    QList<orders::OrderItemModel> linesFor(QList<orders::OrderItemModel> lines, const QStringList& categoryIds) const;

private:
    using Index = QHash<QString, const menu::ProductEntity*>;

    /// Keeps the products that the indexes point to.
    const QList<menu::CategoryModel> categories_;
    Index byId_;
    Index byNameAR_;
    Index byNameEN_;
};

} // namespace vantrel::printer

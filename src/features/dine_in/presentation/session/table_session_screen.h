#pragma once

#include "shared/ui.h"

#include <optional>

namespace vantrel::dine_in {

/// The table whose bill a session screen opens on, as its card shows it.
struct TableSessionTarget {
    QString floorId;
    QString tableId;
    QString tableNumber;
    std::optional<QString> floorNumber;
};

/// Pushes the bill screen of one table, over the shared menu, cart and tables state holders, and completes when it
/// is closed.
Future<> openTableSession(QWidget* context, TableSessionTarget target);

} // namespace vantrel::dine_in

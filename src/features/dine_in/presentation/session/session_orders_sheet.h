#pragma once

#include "features/tables/domain/table_session.h"

class QWidget;

namespace vantrel::dine_in {

/// The orders on a table's bill, each with its lines and discount, in a sheet that follows the bill as it changes. A
/// user who may cancel a table's orders removes one from here.
void showSessionOrdersSheet(QWidget* context, tables::TableSessionEntity session);

} // namespace vantrel::dine_in

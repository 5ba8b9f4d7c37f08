#pragma once

namespace vantrel {

class SqlConnection;

/// Creates the tables of a new file, or upgrades an older one, in one transaction.
void applySchema(SqlConnection& db);

} // namespace vantrel

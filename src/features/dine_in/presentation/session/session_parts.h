#pragma once

#include "features/tables/domain/tables_repository.h"
#include "features/tables/presentation/table_round_draft.h"
#include "runtime/event_queue.h"

namespace vantrel::dine_in {

/// What the parts of a table's screen ask the screen to do; none of them sends anything itself.
struct SessionActions {
    Callback showOrders;
    /// Sends the round.
    Callback addRound;
    /// Cancels the table's orders, or tells a user without the right that they may not.
    Callback cancelOrders;
    Callback pay;
};

using RoundDraft = std::shared_ptr<tables::TableRoundDraft>;

/// The one tables repository. A binding that calls this follows its changes.
tables::TablesRepository& watchedTables();
/// The round as it is put together. A binding that calls this follows its lines, its phone and its sending.
tables::TableRoundDraft& watched(const RoundDraft& draft);

/// The bill the repository holds for this table; nothing while it holds another table's or none.
std::optional<tables::TableSessionEntity> sessionOf(const QString& tableId);
int orderCount(const std::optional<tables::TableSessionEntity>& session);

} // namespace vantrel::dine_in

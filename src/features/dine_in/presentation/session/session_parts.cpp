/*
 * Gives the parts of a table's screen tracked access to the tables repository and the round draft,
 * and hands out a bill only when its id matches the table asked for.
 */
#include "features/dine_in/presentation/session/session_parts.h"

#include "shared/navigation/bloc_scope.h"

namespace vantrel::dine_in {

tables::TablesRepository& watchedTables()
{
    auto& tables = BlocScope::of<tables::TablesRepository>();
    tables.changes().track();
    return tables;
}

tables::TableRoundDraft& watched(const RoundDraft& draft)
{
    // The draft and its cart report changes separately, so a binding has to track both.
    draft->changes().track();
    draft->cart().changes().track();
    return *draft;
}

std::optional<tables::TableSessionEntity> sessionOf(const QString& tableId)
{
    std::optional<tables::TableSessionEntity> session = watchedTables().currentSession();
    if (session && session->id != tableId)
        return std::nullopt;
    return session;
}

int orderCount(const std::optional<tables::TableSessionEntity>& session)
{
    return session ? static_cast<int>(session->orders.size()) : 0;
}

} // namespace vantrel::dine_in

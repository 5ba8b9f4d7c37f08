#pragma once

#include "runtime/json.h"

/// The closing notes of shifts and of cash drawers: what the closer typed, then lines for the program.
///
///     Till short
///     [DENOMINATION]{"total":0.0,"breakdown":{...}}
///     [EMPTY_CONFIRMED]
///     [CLOSED_BY]Sami
namespace vantrel::shift {

struct ClosingNotes {
    QString typed;
    /// The cash count's JSON object.
    Json count;
    bool emptyConfirmed = false;
    QString closedBy;
};

// Both take the markers out of what was typed, so that nobody can forge a count, a confirmation or the closer.
QString composeClosingNotes(const ClosingNotes& notes);
/// For a drawer settled from the history: no count, and a closer's line without a name.
QString composeSettleNotes(const QString& typed);

/// The closer's own part.
QString cleanUserNotes(const std::optional<QString>& notes);
/// The cash count, when it is a readable JSON object.
std::optional<Json> extractDenominationData(const std::optional<QString>& notes);
bool confirmsEmptyCount(const std::optional<QString>& notes);
std::optional<QString> closerNamedIn(const std::optional<QString>& notes);

} // namespace vantrel::shift

#pragma once

#include "core/database/sql.h"
#include "features/shift/domain/shift_entities.h"

namespace vantrel::shift {

/// A row of "shifts": the entity, and the columns that no screen reads.
struct ShiftModel : ShiftEntity {
    std::optional<QString> branchId = {};
    std::optional<QString> openingNotes = {};

    /// Throws `DatabaseException` for a value of the wrong type.
    static ShiftModel fromMap(const SqlRow& row);
    SqlRecord toMap() const;
    ShiftEntity toEntity() const { return *this; }
};

/// A row of "shift_transactions", in the same way.
struct ShiftTransactionModel : ShiftTransactionEntity {
    std::optional<QString> orderId = {};
    double cashAmount = 0;
    double cardAmount = 0;
    std::optional<QString> paymentType = {};
    std::optional<QString> createdBy = {};

    static ShiftTransactionModel fromMap(const SqlRow& row);
    SqlRecord toMap() const;
    ShiftTransactionEntity toEntity() const { return *this; }
};

} // namespace vantrel::shift

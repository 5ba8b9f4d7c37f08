#pragma once

#include "features/tables/domain/table_session.h"

namespace vantrel::tables {

struct TableRef {
    QString floorId;
    QString tableId;
};

/// The bill of the table on screen, and the order of its reads. Answers arrive in any order and screens change tables,
/// so only the newest read of the table still shown is applied. After a write the bill is behind until a read that
/// started later has landed.
class BillOnScreen {
public:
    using ReadNumber = qint64;

    const std::optional<TableRef>& table() const { return table_; }
    const std::optional<TableSessionModel>& bill() const { return bill_; }
    bool shows(const QString& tableId) const { return table_ && table_->tableId == tableId; }
    bool isLoading() const { return openingRead_.has_value(); }
    bool isUnknown() const { return unknown_; }
    bool isBehind() const { return behindRead_ > 0; }

    /// Makes every older read stale, and gives the number of the opening read.
    ReadNumber open(const TableRef& table);
    /// False when another opening, or a clearing, came after this one.
    bool endOpening(ReadNumber read);
    void clear();

    ReadNumber startRead() { return ++latestRead_; }
    /// Each of these two tells whether the read was applied.
    bool apply(ReadNumber read, const QString& tableId, std::optional<TableSessionModel> bill);
    bool applyFailure(ReadNumber read, const QString& tableId);

    void markBehind(const QString& tableId);

private:
    bool claim(ReadNumber read, const QString& tableId);

    std::optional<TableRef> table_;
    std::optional<TableSessionModel> bill_;
    bool unknown_ = false;
    std::optional<ReadNumber> openingRead_;
    ReadNumber latestRead_ = 0;
    ReadNumber appliedRead_ = 0;
    /// The latest read at the last write; 0 when the bill is not behind.
    ReadNumber behindRead_ = 0;
};

} // namespace vantrel::tables

/*
 * Numbers the reads of the shown table's bill and lets an answer in only if it belongs to that
 * table and is newer than the last one applied. Answers and failures pass the same gate, `claim`,
 * which also settles when the bill has caught up with a write.
 */
#include "features/tables/data/bill_on_screen.h"

namespace vantrel::tables {

BillOnScreen::ReadNumber BillOnScreen::open(const TableRef& table)
{
    table_ = table;
    bill_.reset();
    unknown_ = false;
    // With 7 reads started so far, 7 now counts as applied and the opening read gets 8, so late
    // answers up to 7 are refused even for the same table.
    appliedRead_ = latestRead_;
    openingRead_ = startRead();
    return *openingRead_;
}

bool BillOnScreen::endOpening(ReadNumber read)
{
    if (openingRead_ != read)
        return false;
    openingRead_.reset();
    return true;
}

void BillOnScreen::clear()
{
    table_.reset();
    bill_.reset();
    unknown_ = false;
    openingRead_.reset();
    behindRead_ = 0;
}

bool BillOnScreen::apply(ReadNumber read, const QString& tableId, std::optional<TableSessionModel> bill)
{
    if (!claim(read, tableId))
        return false;
    bill_ = std::move(bill);
    unknown_ = false;
    return true;
}

bool BillOnScreen::applyFailure(ReadNumber read, const QString& tableId)
{
    if (!claim(read, tableId))
        return false;
    unknown_ = true;
    return true;
}

void BillOnScreen::markBehind(const QString& tableId)
{
    if (shows(tableId))
        behindRead_ = latestRead_;
}

bool BillOnScreen::claim(ReadNumber read, const QString& tableId)
{
    if (!shows(tableId) || read <= appliedRead_)
        return false;
    appliedRead_ = read;
    // After a write marked at read 8, the answer to 8 may be older than the write; 9 lifts the
    // mark.
    if (behindRead_ < read)
        behindRead_ = 0;
    return true;
}

} // namespace vantrel::tables

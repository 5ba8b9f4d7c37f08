#pragma once

#include "features/shift/domain/shift_entities.h"
#include "runtime/action.h"
#include "shared/kit/node.h"
#include "shared/kit/view.h"

namespace vantrel::shift {

/// One stored shift: its header, money, count and entries, read once when the page opens. While the open drawer
/// counts blind, nothing on it tells the cash that was expected.
class ShiftDetailScreen : public View {
public:
    explicit ShiftDetailScreen(QString shiftId);

private:
    enum class Phase { loading, failed, missing, shown };

    Action load();
    Node body(Phase phase);

    const QString shiftId_;
    Var<Phase> phase_{Phase::loading};
    std::optional<ShiftEntity> shift_;
    QList<ShiftTransactionEntity> transactions_;
};

/// The parts of the page, each given what it shows.
struct ShiftDetailHeader : Node {
    explicit ShiftDetailHeader(const ShiftEntity& shift);
};
struct ShiftDetailSummary : Node {
    explicit ShiftDetailSummary(const ShiftEntity& shift);
};
struct ShiftReconciliationCard : Node {
    ShiftReconciliationCard(const ShiftEntity& shift, Prop<bool> blind);
};
/// Takes no room when the notes hold no count.
struct ShiftDenominationBreakdownCard : Node {
    explicit ShiftDenominationBreakdownCard(const ShiftEntity& shift);
};
struct ShiftTransactionsSection : Node {
    explicit ShiftTransactionsSection(const QList<ShiftTransactionEntity>& transactions);
};

/// A banknote or coin of a stored count, and how many were counted.
struct CountedPiece {
    double denomination = 0;
    qint64 count = 0;

    bool operator==(const CountedPiece&) const = default;
};
/// The pieces counted at least once, largest first, and the count's total.
struct CountedCash {
    QList<CountedPiece> pieces;
    double total = 0;
};
std::optional<CountedCash> countedCashOf(const std::optional<QString>& closingNotes);

} // namespace vantrel::shift

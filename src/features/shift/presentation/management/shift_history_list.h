#pragma once

#include "features/shift/domain/shift_entities.h"
#include "shared/kit/node.h"

#include <QRectF>

namespace vantrel::shift {

/// The device's shifts, newest first, one painted tile each on the kit's list.
///
/// A tap opens the shift; a closed one has a print button, and a delete button where `canDelete` allows. Keys:
/// Enter opens, Ctrl+P prints and Delete deletes.
struct ShiftHistoryList : Node {
    struct Options {
        Prop<QList<ShiftEntity>> shifts;
        Prop<bool> canDelete;
        std::function<void(const ShiftEntity&)> onOpen;
        std::function<void(const ShiftEntity&)> onPrint;
        std::function<void(const ShiftEntity&)> onDelete;
    };
    explicit ShiftHistoryList(Options options);
};

/// Where a tile's buttons lie in its row, in the window's direction; empty for one that the tile has not.
struct ShiftTileButtons {
    QRectF print;
    QRectF remove;
};
ShiftTileButtons shiftTileButtons(const QRectF& row, const ShiftEntity& shift, bool canDelete);

} // namespace vantrel::shift

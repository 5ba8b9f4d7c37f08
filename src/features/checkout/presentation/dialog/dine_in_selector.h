#pragma once

#include "features/tables/domain/floors.h"
#include "shared/kit/node.h"

namespace vantrel::checkout {

/// Picks the floor and the table of a dine-in sale. The choices are its owner's to keep.
class CheckoutDineInSelector : public View {
public:
    struct Options {
        Prop<tables::Floors> floors;
        Prop<bool> floorsLoading;
        /// The last fetch failed.
        Prop<bool> floorsStale;
        Prop<std::optional<QString>> selectedFloorId;
        Prop<std::optional<QString>> selectedTableId;
        Callback onRetry;
        std::function<void(const QString& id)> onFloorChanged;
        std::function<void(const QString& id)> onTableChanged;
    };
    explicit CheckoutDineInSelector(Options options);

private:
    enum class Phase { loading, notLoaded, noFloors, ready };

    Phase phase() const;
    Node bodyFor(Phase phase) const;
    Node fields() const;
    Node notRefreshed(const Text& message) const;

    Options options_;
};

/// "Floor 1" and "Table 4", as far as they are among `floors`.
QStringList seatLabels(const tables::Floors& floors, const std::optional<QString>& floorId,
                       const std::optional<QString>& tableId);

} // namespace vantrel::checkout

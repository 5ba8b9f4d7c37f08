#pragma once

#include "features/cash_drawer/domain/cash_drawer_entities.h"
#include "shared/kit/node.h"

namespace vantrel::cash_drawer {

struct DrawerHistoryCard : Node {
    struct Options {
        CashDrawerEntity drawer;
        /// The drawer whose settlement is being reprinted.
        Prop<std::optional<QString>> reprintingId;
        /// Only for the user's own drawer.
        Callback onSettle;
        Callback onReprint;
    };
    explicit DrawerHistoryCard(const Options& options);
};

} // namespace vantrel::cash_drawer

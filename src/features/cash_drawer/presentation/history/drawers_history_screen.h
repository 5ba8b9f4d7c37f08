/*
 * Declares a screen whose view follows its Vars, while the loaded drawers sit in a plain member
 * next to them.
 */
#pragma once

#include "features/cash_drawer/domain/cash_drawer_entities.h"
#include "runtime/action.h"
#include "runtime/clock.h"
#include "shared/kit/node.h"

namespace vantrel::cash_drawer {

/// The drawers of one business date.
class DrawersHistoryScreen : public View {
public:
    DrawersHistoryScreen();

private:
    Node summaryHeader();
    Node body();
    double closedTotal() const;

    void setDate(QDate date);
    Action load();
    Action pickDate();
    Action settle(CashDrawerEntity drawer);
    Action reprint(CashDrawerEntity drawer);

    Var<QDate> date_{now().date()};
    // Not observed by the view, so it must be assigned before loading_ turns false.
    LoadedList<CashDrawerEntity> drawers_;
    Var<bool> loading_;
    Var<std::optional<QString>> reprintingId_;
    // Number of the latest load(); answers to earlier ones are ignored.
    int loadSeq_ = 0;
};

} // namespace vantrel::cash_drawer

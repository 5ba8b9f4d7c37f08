#pragma once

#include "features/tables/domain/table_session.h"
#include "shared/kit/node.h"

namespace vantrel::dine_in {

/// The table, how many orders its bill holds, and what is due after the coupon.
struct PayTableTotalCard : Node {
    PayTableTotalCard(const tables::TableSessionEntity& session, Prop<double> discount);
};

/// Who the bill is for and the discounts already booked on its orders; takes no room when it has neither.
struct PayTableCustomerCard : Node {
    explicit PayTableCustomerCard(const tables::TableSessionEntity& session);
};

/// One row for each order of the bill.
struct PayTableOrdersSummary : Node {
    explicit PayTableOrdersSummary(const tables::TableSessionEntity& session);
};

/// The one button that pays the bill.
struct PayTableButton : Node {
    struct Options {
        Prop<double> amount;
        Prop<bool> busy = false;
        Prop<bool> terminalRunning = false;
        Prop<bool> insufficient = false;
        Callback onPressed;
    };
    explicit PayTableButton(Options options);
};

/// The discounts the server already took off the bill's orders: each order's coupon discount, else its whole discount.
double bookedDiscount(const tables::TableSessionEntity& session);

} // namespace vantrel::dine_in

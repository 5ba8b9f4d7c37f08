#pragma once

#include "features/dine_in/session/session_driver.h"
#include "support/shell_driver.h"

namespace vantrel::test::session {

inline const QString makeOrder = "POST /dashboard/cashier/make-order";
inline const QString readBill = "GET /dashboard/floors/*/tables/*/current-orders";
inline const QString cancelOrder = "POST /dashboard/cashier/orders/*/cancel";

/// Taps the remove key painted at the top end of an order's tile in the orders sheet.
inline void tapRemove(int row)
{
    auto& list = dynamic_cast<QAbstractItemView&>(waitFor("sessionOrdersList"));
    const QRect tile = list.visualRect(list.model()->index(row, 0));
    tapAt(*list.viewport(), {tile.right() - 12 - 14, tile.top() + 12 + 14});
}

/// The sample day's tables are seated, and the till sells from the main branch's menu.
class SessionTest : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        office.addSampleTables();
    }

    void openTill(const char* email = sample::cashier, QSize size = desktopWindow)
    {
        office.openDrawer(email);
        navigation::skipOnboarding();
        openWindow(size);
        signInAs(email);
        waitFor("productGrid");
    }

    static tables::TablesRepository& tables() { return sl.get<tables::TablesRepository>(); }
    static bool onScreen() { return find("tableSessionScreen") != nullptr; }
    static bool shown(const QString& path)
    {
        const QWidget* widget = find(path);
        return widget && widget->isVisible();
    }
    void roundOn(const char* tableId, const char* dish = sample::hummus)
    {
        office.call(sample::cashier, "POST", "/dashboard/cashier/make-order", sample::tableRound(dish, 1, tableId));
    }
};

} // namespace vantrel::test::session

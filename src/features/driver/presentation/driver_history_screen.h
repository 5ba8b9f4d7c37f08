#pragma once

#include "features/driver/domain/driver_order.h"
#include "shared/ui.h"

namespace vantrel::driver {

class DriverRepository;

/// The delivered orders, ten a page as the back office pages them, with a button for the next page.
class DriverHistoryScreen : public View {
public:
    static constexpr int pageLength = 10;

    DriverHistoryScreen();

private:
    /// Loads `page`; the page number moves on only when it came, so a failed page is asked for again.
    Action loadPage(int page);
    void loadMore();
    Node body();
    Node row(const Prop<DriverOrder>& order);

    DriverRepository& repository_ = BlocScope::of<DriverRepository>();
    Var<QList<DriverOrder>> orders_;
    /// The last page received.
    Var<int> page_{0};
    Var<int> pageCount_{1};
    Var<bool> loading_{false};
    Var<bool> failed_{false};
};

} // namespace vantrel::driver

#pragma once

#include "bad_input/bad_input_fixture.h"
#include "core/events/app_event_bus.h"
#include "features/auth/domain/auth_repository.h"
#include "features/cash_drawer/domain/cash_drawer_repository.h"
#include "features/online_orders/domain/menu_orders_repository.h"
#include "features/order_history/domain/orders_repository.h"
#include "features/tables/domain/tables_repository.h"

namespace vantrel::test {

using Day = BadInputFixture;

/// One reader of the back office's replies.
struct ReplyReader {
    const char* route;
    /// Makes the request and checks what is documented for any answer. It must not throw.
    void (*read)(Day&);
    void (*prepare)(Day&) = [](Day&) {};
    /// How often one read sends a write to the route. A write that leaves the device more often is booked twice.
    int sends = 1;
    /// The answer whose damaged forms are fed to the reader.
    Json (*good)(BackOffice&, const QString& route) = realReplyTo;
};

/// Feeds each reader an error, then every damaged form of the back office's own answer.
class BadReplies : public BadInputFixture {
public:
    /// Whether the answer being read is one that no reader may take for a success: a refusal, or no document at all.
    static bool answerFails() { return answerFails_; }

protected:
    void run(const std::vector<ReplyReader>& readers);
    void readWith(const ReplyReader& reader, const Fault& answer);

private:
    static inline bool answerFails_ = false;
};

inline bool answerFails()
{
    return BadReplies::answerFails();
}

inline auth::AuthRepository& session()
{
    return sl.get<auth::AuthRepository>();
}

inline cash_drawer::CashDrawerRepository& drawer()
{
    return sl.get<cash_drawer::CashDrawerRepository>();
}

inline order_history::OrdersRepository& history()
{
    return sl.get<order_history::OrdersRepository>();
}

inline tables::TablesRepository& tables()
{
    return sl.get<tables::TablesRepository>();
}

inline online_orders::MenuOrdersRepository& online()
{
    return sl.get<online_orders::MenuOrdersRepository>();
}

// The scene that the answers to writes are read in.

/// How often the till announced `Event` while `act` ran.
template <typename Event>
int announced(const std::function<void()>& act)
{
    int count = 0;
    const Subscription watch = sl.get<AppEventBus>().on<Event>().listen([&](const Event&) { ++count; });
    act();
    settle();
    return count;
}

QString lastOrderId(Day& day);
QString lastOnlineOrderId(Day& day);
/// The owner's drawer is open on the server, whatever the last close did there, and the till has read it.
void holdOpenDrawer(Day& day);
/// A sale from before the drawer opened, which waits to be attached to it.
void bookUnassignedSale(Day& day);
/// A pay-later round on the first table.
void bookRound(Day& day);
/// A new online order, and the board's first page of waiting orders read again.
void placeOnlineOrder(Day& day);

} // namespace vantrel::test

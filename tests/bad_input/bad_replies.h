#pragma once

#include "bad_input/bad_input_fixture.h"
#include "features/auth/domain/auth_repository.h"
#include "features/cash_drawer/domain/cash_drawer_repository.h"
#include "features/orders/domain/menu_orders_repository.h"
#include "features/orders/domain/orders_repository.h"
#include "features/orders/domain/tables_repository.h"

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

inline orders::OrdersRepository& history()
{
    return sl.get<orders::OrdersRepository>();
}

inline orders::TablesRepository& tables()
{
    return sl.get<orders::TablesRepository>();
}

inline orders::MenuOrdersRepository& online()
{
    return sl.get<orders::MenuOrdersRepository>();
}

} // namespace vantrel::test

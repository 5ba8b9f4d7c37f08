/*
 * Answers from the signed-in user's own name where that is enough, and otherwise searches a staff
 * list that is loaded on first need and kept for later calls with the same user id.
 */
#include "features/orders/domain/order_staff_names.h"

namespace vantrel::orders {

Task<std::optional<QString>> OrderStaffNames::nameOf(std::optional<QString> createdBy, std::optional<QString> userId,
                                                     std::optional<QString> userName)
{
    if (!createdBy || createdBy->isEmpty())
        co_return std::nullopt;
    // An absent creator has already returned, so two missing ids cannot match here, and no staff
    // list is loaded for the user's own orders.
    if (createdBy == userId && userName && !userName->isEmpty())
        co_return userName;

    const QList<StaffMember> staff = co_await staffFor(userId);
    const auto member = std::ranges::find(staff, *createdBy, &StaffMember::id);
    if (member == staff.end() || member->username.trimmed().isEmpty())
        co_return std::nullopt;
    co_return member->username;
}

Task<QList<StaffMember>> OrderStaffNames::staffFor(std::optional<QString> userId)
{
    if (!loader_)
        co_return {};
    if (!load_ || loadedFor_ != userId) {
        loadedFor_ = userId;
        load_ = std::make_shared<Future<QList<StaffMember>>>(share(loader_()));
    }
    // The copy keeps this future alive while waiting, as another call may replace load_ meanwhile;
    // the comparison below then leaves that newer load in place.
    const auto load = load_;
    const QList<StaffMember> staff = co_await *load;
    // An empty list stands for a failed load: the next call tries again.
    if (staff.isEmpty() && load_ == load)
        load_.reset();
    co_return staff;
}

} // namespace vantrel::orders

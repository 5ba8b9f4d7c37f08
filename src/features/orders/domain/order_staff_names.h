#pragma once

#include "runtime/task.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace vantrel::orders {

struct StaffMember {
    QString id;
    QString username;
};

/// Turns an order's `createdBy` into a name.
class OrderStaffNames {
public:
    /// Gives an empty list when the staff cannot be loaded.
    using StaffLoader = std::function<Task<QList<StaffMember>>()>;

    /// The staff list belongs to the cash drawer; without a loader only the signed-in user has a name.
    void setStaffLoader(StaffLoader loader) { loader_ = std::move(loader); }

    Task<std::optional<QString>> nameOf(std::optional<QString> createdBy, std::optional<QString> userId,
                                        std::optional<QString> userName);

private:
    Task<QList<StaffMember>> staffFor(std::optional<QString> userId);

    StaffLoader loader_;
    std::optional<QString> loadedFor_;
    std::shared_ptr<Future<QList<StaffMember>>> load_;
};

} // namespace vantrel::orders

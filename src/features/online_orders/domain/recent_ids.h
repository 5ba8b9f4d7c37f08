#pragma once

#include <QStringList>

namespace vantrel::online_orders {

/// Remembers which orders something was done for. A till runs for weeks, so it lets the oldest go.
class RecentIds {
public:
    RecentIds() = default;
    explicit RecentIds(QStringList ids) : ids_(std::move(ids)) {}

    /// False when it was there already.
    bool add(const QString& id)
    {
        if (contains(id))
            return false;
        ids_.append(id);
        if (ids_.size() > capacity)
            ids_.removeFirst();
        return true;
    }

    bool contains(const QString& id) const { return ids_.contains(id); }
    /// The oldest first.
    const QStringList& all() const { return ids_; }

private:
    static constexpr qsizetype capacity = 500;

    QStringList ids_;
};

} // namespace vantrel::online_orders

#pragma once

#include "features/menu/domain/category_model.h"
#include "runtime/clock.h"
#include "runtime/stream.h"
#include "runtime/task.h"

namespace vantrel::menu {

/// When the menu hours next change, as one read of the menu learnt it.
struct MenuHoursChange {
    Duration delay{};
    QDateTime readAt;
    std::optional<QString> branch;

    QDateTime due() const { return readAt.addMSecs(delay.count()); }
};

/// The menu of the current branch. A read that finds a list unchanged keeps the very same list, so comparing it with
/// a copy taken earlier costs nothing.
class MenuRepository {
public:
    virtual ~MenuRepository() = default;

    virtual const QList<CategoryModel>& categoryModels() const = 0;
    virtual const QList<CategoryEntity>& categories() const = 0;
    /// Every product once, in the order of the categories.
    virtual const QList<ProductEntity>& products() const = 0;
    /// `searchTextOf` each of `products`.
    virtual const QStringList& searchTexts() const = 0;
    virtual bool taxActivated() const = 0;
    /// A new object for every read, also when the delay is the same; null when the server announced no change.
    virtual std::shared_ptr<const MenuHoursChange> hoursChange() const = 0;
    virtual const Stream<>& changes() const = 0;

    /// Shows the cached menu while none is held, then reads the branch's menu; without a branch only the former.
    /// A failed read falls back to the cache and is then thrown.
    virtual Task<> fetchMenu(std::optional<QString> branchId) = 0;
    /// A refresh that gives way to any later read. A failure changes nothing and is thrown.
    virtual Task<> fetchMenuSilently(std::optional<QString> branchId) = 0;
    /// Starts reading the cached menu while none is held, before the branch is known: the first `fetchMenu` takes it
    /// if it is for that call's branch, and reads the cache again if not. Nothing is shown before that.
    virtual void warmUp() = 0;
    /// Drops a read begun by `warmUp` that no screen is going to take.
    virtual void cancelWarmUp() = 0;
};

/// Both names folded for searching, a line each.
QString searchTextOf(const ProductEntity& product);

} // namespace vantrel::menu

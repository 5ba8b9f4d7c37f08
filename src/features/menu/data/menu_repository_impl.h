#pragma once

#include "features/menu/data/menu_catalog.h"
#include "features/menu/data/menu_local_data_source.h"
#include "features/menu/data/menu_remote_data_source.h"
#include "features/menu/domain/menu_repository.h"

namespace vantrel::menu {

class MenuRepositoryImpl : public MenuRepository {
public:
    using BranchId = std::optional<QString>;

    MenuRepositoryImpl(MenuRemoteDataSource& remote, MenuLocalDataSource& local,
                       std::function<BranchId()> selectedBranch);

    const QList<CategoryModel>& categoryModels() const override { return catalog_.categoryModels; }
    const QList<CategoryEntity>& categories() const override { return catalog_.categories; }
    const QList<ProductEntity>& products() const override { return catalog_.products; }
    const QStringList& searchTexts() const override { return catalog_.searchTexts; }
    bool taxActivated() const override { return taxActivated_; }
    std::shared_ptr<const MenuHoursChange> hoursChange() const override { return hoursChange_; }
    const Stream<>& changes() const override { return changes_; }

    Task<> fetchMenu(BranchId branchId) override;
    Task<> fetchMenuSilently(BranchId branchId) override;
    void warmUp() override;

    void cancelWarmUp() override;

private:
    static Task<> freeOnceRead(Future<CachedCatalog> read);
    Task<CachedCatalog> warmOrCachedCatalog(BranchId branchId);
    Task<> preloadFromCache(BranchId branchId);
    Task<> readFromServer(BranchId branchId);
    Task<> fallBackToCache(BranchId branchId);
    Task<CachedCatalog> cachedCatalog(BranchId branchId);
    Task<MenuCatalog> catalogOf(Json reply);

    void setMenu(MenuCatalog catalog);
    void publishServerMenu(MenuCatalog catalog, std::optional<Duration> nextChangeIn, const BranchId& branchId);
    Task<> cacheWholeMenu(BranchId branchId);
    void restoreHoursChange(const BranchId& branchId, const std::optional<MenuHoursMarks>& marks);
    Task<> saveHoursMarks(BranchId branchId);

    MenuRemoteDataSource& remote_;
    MenuLocalDataSource& local_;
    std::function<BranchId()> selectedBranch_;

    MenuCatalog catalog_;
    /// Outlives the states and views that still show it, so that a worker, not the last of them, frees it.
    MenuCatalog replacedCatalog_;
    bool taxActivated_ = false;
    std::shared_ptr<const MenuHoursChange> hoursChange_;
    quint64 readSeq_ = 0;
    /// The branch of the latest full read. A slower read of a branch that was left must not replace its menu.
    BranchId wantedBranch_;
    /// The branch whose whole menu was last written to the cache.
    BranchId lastCachedBranch_;
    std::optional<Future<CachedCatalog>> warmRead_;
    bool savedMarksKnown_ = false;
    std::optional<MenuHoursMarks> savedMarks_;
    Stream<> changes_;
};

} // namespace vantrel::menu

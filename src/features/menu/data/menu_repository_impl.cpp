#include "features/menu/data/menu_repository_impl.h"

#include "runtime/best_effort.h"

namespace vantrel::menu {
namespace {

/// How soon the menu is read again when the saved hours change has already passed.
constexpr Duration overdueChangeDelay = 30s;

/// Freeing a large menu takes longer than a frame.
template <typename Large>
void freeOnWorker(Large value)
{
    spawn(runOnWorker([value = std::move(value)] {}));
}

QList<CategoryModel> parseMenuList(const Json& reply)
{
    json::expectList(json::at(reply, "menu"), "menu");
    return json::objects(reply, "menu", CategoryModel::fromJson);
}

} // namespace

MenuRepositoryImpl::MenuRepositoryImpl(MenuRemoteDataSource& remote, MenuLocalDataSource& local,
                                       std::function<BranchId()> selectedBranch)
    : remote_(remote), local_(local), selectedBranch_(std::move(selectedBranch))
{}

Task<> MenuRepositoryImpl::fetchMenu(BranchId branchId)
{
    ++readSeq_;
    if (branchId)
        wantedBranch_ = branchId;
    if (catalog_.categoryModels.isEmpty())
        co_await preloadFromCache(branchId ? branchId : selectedBranch_());
    if (!branchId)
        co_return;

    std::exception_ptr failure;
    try {
        co_return co_await readFromServer(branchId);
    } catch (const std::exception& error) {
        debugPrint(QString{"📋 Menu fetch failed: %1 — loading from cache"}.arg(error.what()));
        failure = std::current_exception();
    }
    co_await fallBackToCache(branchId);
    std::rethrow_exception(failure);
}

Task<> MenuRepositoryImpl::fetchMenuSilently(BranchId branchId)
{
    const quint64 seq = ++readSeq_;
    try {
        MenuAnswer answer = co_await remote_.fetchMenu(branchId);
        if (seq != readSeq_)
            co_return freeOnWorker(std::move(answer));
        MenuCatalog catalog = co_await catalogOf(std::move(answer.body));
        if (seq != readSeq_)
            co_return freeOnWorker(std::move(catalog));
        publishServerMenu(std::move(catalog), answer.nextChangeIn, branchId);
    } catch (const std::exception& error) {
        debugPrint(QString{"⚠️ Silent menu refresh failed: "} + error.what());
        throw;
    }

    if (branchId == lastCachedBranch_)
        co_await bestEffort("Caching the refreshed menu", local_.cacheStock(catalog_.categoryModels, branchId));
    else
        co_await cacheWholeMenu(branchId);
}

void MenuRepositoryImpl::warmUp()
{
    if (!warmRead_ && catalog_.categoryModels.isEmpty())
        warmRead_ = share(readAhead());
}

Task<MenuRepositoryImpl::WarmCatalog> MenuRepositoryImpl::readAhead()
{
    // The branches' own read, queued before this one, settles which branch is selected.
    co_await local_.afterQueuedWork();
    const BranchId branchId = selectedBranch_();
    co_return WarmCatalog{branchId, co_await cachedCatalog(branchId)};
}

Task<MenuCatalog> MenuRepositoryImpl::warmOrCachedCatalog(BranchId branchId)
{
    if (auto warm = std::exchange(warmRead_, std::nullopt)) {
        try {
            // Stock and hours read for another branch say nothing about this one.
            if (WarmCatalog read = co_await *warm; read.branch == branchId)
                co_return std::move(read.catalog);
        } catch (const std::exception& error) {
            debugPrint(QString{"📋 Reading the menu ahead failed: "} + error.what());
        }
    }
    co_return co_await cachedCatalog(branchId);
}

Task<> MenuRepositoryImpl::preloadFromCache(BranchId branchId)
{
    try {
        MenuCatalog cached = co_await warmOrCachedCatalog(branchId);
        // The server may have answered another read meanwhile, and its menu is the newer one.
        if (cached.categoryModels.isEmpty() || !catalog_.categoryModels.isEmpty())
            co_return freeOnWorker(std::move(cached));
        setMenu(std::move(cached));
        co_await restoreHoursChange(branchId);
        changes_.emit();
    } catch (const std::exception& error) {
        debugPrint(QString{"📋 Menu cache preload failed: "} + error.what());
    }
}

Task<> MenuRepositoryImpl::readFromServer(BranchId branchId)
{
    MenuAnswer answer = co_await remote_.fetchMenu(branchId);
    const bool taxActivated = json::valueOr<bool>(answer.body, "taxActivated");
    MenuCatalog catalog = co_await catalogOf(std::move(answer.body));
    if (branchId != wantedBranch_)
        co_return freeOnWorker(std::move(catalog));
    taxActivated_ = taxActivated;
    publishServerMenu(std::move(catalog), answer.nextChangeIn, branchId);
    co_await cacheWholeMenu(branchId);
}

Task<> MenuRepositoryImpl::fallBackToCache(BranchId branchId)
{
    MenuCatalog cached = co_await cachedCatalog(branchId);
    if (branchId != wantedBranch_)
        co_return freeOnWorker(std::move(cached));
    if (!cached.categoryModels.isEmpty()) {
        setMenu(std::move(cached));
        co_await restoreHoursChange(branchId);
    }
    changes_.emit();
}

Task<MenuCatalog> MenuRepositoryImpl::cachedCatalog(BranchId branchId)
{
    auto rows = std::make_shared<const CachedMenuRows>(co_await local_.loadCachedRows(branchId));
    // Decoded elsewhere, so that the database is free for a sale meanwhile; and in one trip, so that a busy screen
    // does not hold the menu between two.
    MenuCatalog catalog = co_await runOnWorker([rows, previous = catalog_] {
        QList<CategoryModel> models = rows->categories.isEmpty() ? QList<CategoryModel>{} : assembleCachedMenu(*rows);
        return MenuCatalog::of(std::move(models), previous);
    });
    // Freeing the rows takes a tenth of the read; the menu need not wait for it.
    freeOnWorker(std::move(rows));
    co_return catalog;
}

Task<MenuCatalog> MenuRepositoryImpl::catalogOf(Json reply)
{
    return runOnWorker(
        [reply = std::move(reply), previous = catalog_] { return MenuCatalog::of(parseMenuList(reply), previous); });
}

void MenuRepositoryImpl::setMenu(MenuCatalog catalog)
{
    // Only a menu that is not held yet is read ahead.
    warmRead_.reset();
    freeOnWorker(std::move(replacedCatalog_));
    replacedCatalog_ = std::exchange(catalog_, std::move(catalog));
}

void MenuRepositoryImpl::publishServerMenu(MenuCatalog catalog, std::optional<Duration> nextChangeIn,
                                           const BranchId& branchId)
{
    setMenu(std::move(catalog));
    hoursChange_ = nextChangeIn ? std::make_shared<MenuHoursChange>(*nextChangeIn, now(), branchId) : nullptr;
    changes_.emit();
    spawn(saveHoursMarks(branchId));
}

Task<> MenuRepositoryImpl::cacheWholeMenu(BranchId branchId)
{
    // The database works in order, so a later write already finds this menu. After a failure the next quiet read
    // writes the whole menu again.
    lastCachedBranch_ = branchId;
    if (!co_await bestEffort("Caching the refreshed menu", local_.cacheMenu(catalog_.categoryModels, branchId)))
        lastCachedBranch_.reset();
}

Task<> MenuRepositoryImpl::restoreHoursChange(BranchId branchId)
{
    const auto known = hoursChange_;
    if (!branchId || (known && known->branch == branchId))
        co_return;
    try {
        const auto marks = co_await local_.loadHoursMarks(*branchId);
        if (!marks || hoursChange_ != known)
            co_return;
        const MenuHoursChange saved{marks->delay, marks->readAt, branchId};
        const MenuHoursChange soon{overdueChangeDelay, now(), branchId};
        hoursChange_ = std::make_shared<MenuHoursChange>(saved.due() > now() ? saved : soon);
    } catch (const std::exception& error) {
        debugPrint(QString{"Reading the saved product hours marks failed (ignored): "} + error.what());
    }
}

Task<> MenuRepositoryImpl::saveHoursMarks(BranchId branchId)
{
    std::optional<MenuHoursMarks> marks;
    if (hoursChange_ && branchId)
        marks = MenuHoursMarks{*branchId, catalog_.outOfHoursIds, hoursChange_->readAt, hoursChange_->delay};
    if (savedMarksKnown_ && marks == savedMarks_)
        co_return;
    savedMarks_ = marks;
    savedMarksKnown_ = true;
    if (!co_await bestEffort("Saving the product hours marks", local_.saveHoursMarks(marks)))
        savedMarksKnown_ = false;
}

} // namespace vantrel::menu

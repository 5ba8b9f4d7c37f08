/*
 * Holds the current menu and replaces it from the server or the cache. A full read first shows a
 * cached menu when none is held, then asks the server, and on failure falls back to the cache and
 * still throws. A silent read asks only the server. Replies are parsed on a worker, published, and
 * then written to the cache. Other reads can run during a wait, so a result is checked against the
 * wanted branch, the read number or the held menu before it replaces anything.
 */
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
    // Outdates the silent reads still under way, even if this call has no branch and reads only
    // the cache.
    ++readSeq_;
    if (branchId)
        wantedBranch_ = branchId;
    if (catalog_.categoryModels.isEmpty())
        co_await preloadFromCache(branchId ? branchId : selectedBranch_());
    if (!branchId)
        co_return;

    // A handler can't contain co_await, so the error is kept until the cache has been read, and
    // rethrown after it.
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
        // With silent reads numbered 4 and 5, the reply to 4 is dropped once 5 has started. The
        // test is repeated after the parse, as a newer read can start during that too.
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

    // Stock alone is enough only if the last whole write was for this branch; after a switch the
    // cached rows belong to another branch's menu.
    if (branchId == lastCachedBranch_)
        co_await bestEffort("Caching the refreshed menu", local_.cacheStock(catalog_.categoryModels, branchId));
    else
        co_await cacheWholeMenu(branchId);
}

void MenuRepositoryImpl::warmUp()
{
    if (!warmRead_ && catalog_.categoryModels.isEmpty())
        warmRead_ = share(local_.loadStoredCatalog(catalog_));
}

void MenuRepositoryImpl::cancelWarmUp()
{
    // The read itself isn't stopped. Clearing the member first keeps a later preload from taking
    // it, and its result is freed once it arrives.
    if (auto warm = std::exchange(warmRead_, std::nullopt))
        spawn(freeOnceRead(*std::move(warm)));
}

Task<> MenuRepositoryImpl::freeOnceRead(Future<CachedCatalog> read)
{
    try {
        freeOnWorker(co_await read);
    } catch (const std::exception&) {
        // Nobody asked for it.
    }
}

Task<CachedCatalog> MenuRepositoryImpl::warmOrCachedCatalog(BranchId branchId)
{
    // Taken out of the member, the read serves one preload only. If it fails or was for another
    // branch, an ordinary cache read follows.
    if (auto warm = std::exchange(warmRead_, std::nullopt)) {
        try {
            // Stock and hours read for another branch say nothing about this one.
            CachedCatalog read = co_await *warm;
            if (read.branchId == branchId)
                co_return read;
            freeOnWorker(std::move(read));
        } catch (const std::exception& error) {
            debugPrint(QString{"📋 Reading the menu ahead failed: "} + error.what());
        }
    }
    co_return co_await cachedCatalog(branchId);
}

Task<> MenuRepositoryImpl::preloadFromCache(BranchId branchId)
{
    try {
        CachedCatalog cached = co_await warmOrCachedCatalog(branchId);
        // The server may have answered another read meanwhile, and its menu is the newer one.
        if (cached.catalog.categoryModels.isEmpty() || !catalog_.categoryModels.isEmpty())
            co_return freeOnWorker(std::move(cached));
        setMenu(std::move(cached.catalog));
        restoreHoursChange(branchId, cached.hoursMarks);
        changes_.emit();
    } catch (const std::exception& error) {
        // Not rethrown: a failed preload mustn't keep fetchMenu from asking the server.
        debugPrint(QString{"📋 Menu cache preload failed: "} + error.what());
    }
}

Task<> MenuRepositoryImpl::readFromServer(BranchId branchId)
{
    MenuAnswer answer = co_await remote_.fetchMenu(branchId);
    // Read now, because the next statement moves the body away. It is stored only after the branch
    // check, so a late reply for A leaves the flag alone once B is wanted.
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
    CachedCatalog cached = co_await cachedCatalog(branchId);
    if (branchId != wantedBranch_)
        co_return freeOnWorker(std::move(cached));
    if (!cached.catalog.categoryModels.isEmpty()) {
        setMenu(std::move(cached.catalog));
        restoreHoursChange(branchId, cached.hoursMarks);
    }
    changes_.emit();
}

Task<CachedCatalog> MenuRepositoryImpl::cachedCatalog(BranchId branchId)
{
    return local_.loadCachedCatalog(branchId, catalog_);
}

Task<MenuCatalog> MenuRepositoryImpl::catalogOf(Json reply)
{
    // The worker gets its own copy of the held catalog, as setMenu may replace the member during
    // the parse.
    return runOnWorker(
        [reply = std::move(reply), previous = catalog_] { return MenuCatalog::of(parseMenuList(reply), previous); });
}

void MenuRepositoryImpl::setMenu(MenuCatalog catalog)
{
    // Only a menu that is not held yet is read ahead.
    cancelWarmUp();
    // Must come before the exchange, which would otherwise destroy the older menu on this thread.
    // With A replaced and B held, setting C frees A on a worker and keeps B.
    freeOnWorker(std::move(replacedCatalog_));
    replacedCatalog_ = std::exchange(catalog_, std::move(catalog));
}

void MenuRepositoryImpl::publishServerMenu(MenuCatalog catalog, std::optional<Duration> nextChangeIn,
                                           const BranchId& branchId)
{
    setMenu(std::move(catalog));
    // Set before the signal, so listeners find the new menu and its hours together. A reply
    // without a delay clears the earlier change.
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

void MenuRepositoryImpl::restoreHoursChange(const BranchId& branchId, const std::optional<MenuHoursMarks>& marks)
{
    if (!branchId || !marks || (hoursChange_ && hoursChange_->branch == branchId))
        return;
    const MenuHoursChange saved{marks->delay, marks->readAt, branchId};
    const MenuHoursChange soon{overdueChangeDelay, now(), branchId};
    // A change due at 12:10 and restored at 12:04 keeps its time; restored at 12:30, it becomes a
    // change 30 seconds from then.
    hoursChange_ = std::make_shared<MenuHoursChange>(saved.due() > now() ? saved : soon);
}

Task<> MenuRepositoryImpl::saveHoursMarks(BranchId branchId)
{
    std::optional<MenuHoursMarks> marks;
    if (hoursChange_ && branchId)
        marks = MenuHoursMarks{*branchId, catalog_.outOfHoursIds, hoursChange_->readAt, hoursChange_->delay};
    // Empty marks alone could also mean that nothing has been saved yet. The flag tells the two
    // apart, so a first save of no marks still reaches the database.
    if (savedMarksKnown_ && marks == savedMarks_)
        co_return;
    // Recorded before the wait, so a call with the same marks meanwhile doesn't write them again.
    // A failure clears the flag, and the next call writes.
    savedMarks_ = marks;
    savedMarksKnown_ = true;
    if (!co_await bestEffort("Saving the product hours marks", local_.saveHoursMarks(marks)))
        savedMarksKnown_ = false;
}

} // namespace vantrel::menu

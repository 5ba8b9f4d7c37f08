#pragma once

#include "features/cash_drawer/data/cash_drawer_local_store.h"
#include "features/cash_drawer/data/cash_drawer_remote_data_source.h"
#include "features/cash_drawer/domain/cash_drawer_repository.h"

#include <map>

namespace vantrel {
class AppEventBus;
}

namespace vantrel::cash_drawer {

/// Who works the till, and where. Each is asked anew every time.
struct DrawerSession {
    /// Empty while nobody is signed in.
    std::function<QString()> userId;
    std::function<std::optional<QString>()> selectedBranchId;
    std::function<bool()> reachesDrawer;
};

/// Reads and writes overlap freely. What keeps them in order is the write generation: every write that may have
/// changed the drawer raises it, and a read from an earlier generation is neither joined nor applied.
class CashDrawerRepositoryImpl : public CashDrawerRepository {
public:
    CashDrawerRepositoryImpl(CashDrawerRemoteDataSource& remote, CashDrawerLocalStore& store,
                             const Stream<>& branchChanges, AppEventBus& bus, DrawerSession session);

    const std::optional<CashDrawerEntity>& activeDrawer() const override { return activeDrawer_; }
    const std::optional<QString>& lastError() const override { return lastError_; }
    const std::optional<QDateTime>& cachedAt() const override { return cachedAt_; }
    const Stream<>& changes() const override { return changes_; }

    Task<> loadActiveDrawer(DrawerLoad load = {}) override;
    bool canTakePayment(const std::optional<QString>& branchId, const QString& userId) const override;

    Task<bool> openDrawer(std::optional<QString> branchId, double initialBalance) override;
    Task<DrawerWriteOutcome> addManualMovement(ManualMovement movement) override;
    Task<bool> attachOrders(QList<AttachableOrderEntity> orders) override;
    Task<std::optional<CashDrawerEntity>> closeActiveDrawer(QString notes, double countedBalance) override;
    Task<bool> closeDrawerById(QString drawerId, QString notes, double countedBalance) override;

    Task<std::optional<CashDrawerLedgerPage>> loadTransactions(int page) override;
    Task<LoadedList<CashDrawerEntity>> loadDrawers(QString date) override;
    Task<LoadedList<AttachableOrderEntity>> loadAvailableOrders() override;
    Task<QList<DrawerStaffEntity>> loadAvailableUsers() override;
    Task<std::optional<QString>> closeNotesFor(QString drawerId) override;

private:
    using Scope = std::optional<QString>;

    struct DrawerRead {
        int generation = 0;
        Duration startedAt{};
        Completer<> done;
        /// The one read that follows this one, for all callers who need something newer.
        std::optional<Future<>> followUp;
        bool cancelled = false;
    };

    /// A server read that found the drawer open.
    struct LiveConfirmation {
        QDateTime at;
        Scope scope;
        int generation = 0;
    };

    enum class Errors { reported, silent };

    // Reading the active drawer: active_drawer_reads.cpp
    Scope scopeTo(const std::optional<QString>& branchId);
    Task<> awaitWithinBudget(Future<> read, Duration budget);
    std::shared_ptr<DrawerRead> pendingRead(const Scope& scope) const;
    Future<> joinRead(const Scope& scope, std::optional<Duration> maxAge = {});
    Future<> freshRead(const Scope& scope);
    Task<> followUp(std::shared_ptr<DrawerRead> read, Scope scope);
    Future<> startRead(const Scope& scope, Errors errors = Errors::reported);
    Task<> runRead(std::shared_ptr<DrawerRead> read, Scope scope, Errors errors);
    Task<> fetchAndApply(Scope scope, Errors errors);
    Task<std::optional<CachedDrawerSnapshot>> usableSnapshot();
    void applyCached(const std::optional<CachedDrawerSnapshot>& snapshot);
    bool confirmedOpenWithin(const Scope& scope, Duration window) const;

    // Writing: drawer_writes.cpp
    Task<std::optional<CashDrawerEntity>> findExistingDrawer(std::optional<QString> branchId);
    Task<std::optional<QList<AttachableOrderEntity>>> stillWaiting(QList<AttachableOrderEntity> orders, Scope branchId);
    Task<bool> sendClose(QString drawerId, QString notes, double countedBalance);

    template <typename Item>
    Task<LoadedList<Item>> loadList(Task<QList<Item>> request);
    bool isActive(const QString& drawerId) const { return activeDrawer_ && activeDrawer_->id == drawerId; }
    void setLive(std::optional<CashDrawerEntity> drawer);
    Task<> storeSnapshot();
    QString failureText(const std::exception& error) const;
    void announceFailure(QString text);
    void onSignedOut();
    void onBranchChanged();

    CashDrawerRemoteDataSource& remote_;
    CashDrawerLocalStore& store_;
    DrawerSession session_;

    std::optional<CashDrawerEntity> activeDrawer_;
    std::optional<QString> lastError_;
    std::optional<QDateTime> cachedAt_;
    Stream<> changes_;

    Scope scope_;
    int generation_ = 0;
    /// A write that is answered after a sign-out must not hand its drawer to the next user.
    int signOuts_ = 0;
    int lastReadStarted_ = 0;
    int lastReadApplied_ = 0;
    std::map<Scope, std::shared_ptr<DrawerRead>> reads_;
    std::optional<LiveConfirmation> confirmation_;

    Subscription branchChanges_;
    Subscription signedOut_;
};

} // namespace vantrel::cash_drawer

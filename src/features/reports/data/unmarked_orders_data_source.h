#pragma once

#include "features/reports/domain/unmarked_order.h"
#include "runtime/future.h"
#include "runtime/task.h"

#include <QDateTime>
#include <QList>

namespace vantrel {
class ApiClient;
}
namespace vantrel::menu {
class BranchRepository;
}

namespace vantrel::reports {

class UnmarkedOrdersDataSource {
public:
    virtual ~UnmarkedOrdersDataSource() = default;

    /// Today's unmarked paid online orders of the selling branch, placed at `cutOff` or earlier, newest first.
    /// Throws when the orders cannot be read.
    virtual Task<QList<UnmarkedOrder>> fetchUnmarked(QDateTime cutOff, QDateTime midnight) = 0;
    /// The next call scans again.
    virtual void forget() = 0;
};

/// Scans the online orders list newest first, page by page, until it reaches yesterday. Calls within two minutes
/// for the same branch and day share one scan, also while it runs, and its cut-off.
class UnmarkedOrdersDataSourceImpl : public UnmarkedOrdersDataSource {
public:
    static constexpr int pageLength = 50;
    static constexpr int maxPages = 10;
    static constexpr qint64 reuseSeconds = 120;

    UnmarkedOrdersDataSourceImpl(ApiClient& api, const menu::BranchRepository& branches);

    Task<QList<UnmarkedOrder>> fetchUnmarked(QDateTime cutOff, QDateTime midnight) override;
    void forget() override;

private:
    struct Memo {
        QString key;
        qint64 startedAt = 0;
        int generation = 0;
        Future<QList<UnmarkedOrder>> scan;
    };

    Task<QList<UnmarkedOrder>> scan(std::optional<QString> branchId, qint64 cutOff, qint64 midnight);
    Task<QList<UnmarkedOrder>> scanAndForgetOnFailure(Task<QList<UnmarkedOrder>> scan, int generation);

    ApiClient& api_;
    const menu::BranchRepository& branches_;
    std::optional<Memo> memo_;
    int generation_ = 0;
};

} // namespace vantrel::reports

#pragma once

#include "features/menu/domain/use_cases.h"
#include "runtime/bloc.h"

namespace vantrel::menu {

struct BranchState {
    QList<BranchEntity> branches;
    std::optional<QString> selectedBranchId;
    bool allBranches = false;
    bool isLoading = false;

    std::optional<BranchEntity> selectedBranch() const;
    /// Empty when there is no such branch.
    QString getSelectedBranchName(const QString& languageCode) const;
    QString getBranchName(const QString& id, const QString& languageCode) const;

    bool operator==(const BranchState&) const = default;
};

struct BranchFetchRequested {};
struct BranchSelected {
    QString id;
};
/// Added by the state holder itself.
struct BranchRepoChanged {};

using BranchEvent = std::variant<BranchFetchRequested, BranchSelected, BranchRepoChanged>;

class BranchBloc : public Bloc<BranchEvent, BranchState> {
public:
    BranchBloc(FetchBranchesUseCase fetchBranches, BranchRepository& repository, SelectBranchUseCase selectBranch);

private:
    void handle(BranchEvent event) override;
    Task<> on(BranchFetchRequested);
    Task<> on(BranchSelected event);
    void on(BranchRepoChanged);
    void emitFromRepository(bool isLoading);

    FetchBranchesUseCase fetchBranches_;
    BranchRepository& repository_;
    SelectBranchUseCase selectBranch_;
    Subscription repositoryChanges_;
};

/// Calls `onBranch` with the selected branch, now and whenever it changes, until the first fetch has finished.
Subscription followBranchFetch(const BranchBloc& bloc, std::function<void(const QString& branchId)> onBranch);

} // namespace vantrel::menu

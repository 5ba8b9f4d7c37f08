/*
 * Wraps single repository calls as small callable objects; each holds only a reference, so the
 * repository must outlive it.
 */
#pragma once

#include "features/menu/domain/branch_repository.h"
#include "features/menu/domain/menu_repository.h"

namespace vantrel::menu {

struct FetchMenuUseCase {
    MenuRepository& repository;
    Task<> call(std::optional<QString> branchId) const { return repository.fetchMenu(std::move(branchId)); }
};

struct FetchMenuSilentlyUseCase {
    MenuRepository& repository;
    Task<> call(std::optional<QString> branchId) const { return repository.fetchMenuSilently(std::move(branchId)); }
};

struct FetchBranchesUseCase {
    BranchRepository& repository;
    // Passes no argument, so the fetch may seed from the cache; a sign-in, which must not, needs
    // the repository itself.
    Task<> call() const { return repository.fetchBranches(); }
};

struct SelectBranchUseCase {
    BranchRepository& repository;
    Task<> call(QString id) const { return repository.selectBranch(std::move(id)); }
};

} // namespace vantrel::menu

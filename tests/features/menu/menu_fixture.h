#pragma once

#include "core/database/database_helper.h"
#include "features/menu/presentation/menu_bloc.h"
#include "support/sign_in.h"
#include "support/till_fixture.h"

namespace vantrel::test {

/// A till that the owner is signed in to, with the main branch picked and no menu read yet.
class MenuFixture : public TillFixture {
protected:
    static constexpr auto menuRoute = "GET /dashboard/menu";

    void SetUp() override
    {
        start();
        signIn("owner");
        enterBranch();
    }

    static menu::BranchRepository& branches() { return sl.get<menu::BranchRepository>(); }
    static menu::MenuRepository& repository() { return sl.get<menu::MenuRepository>(); }
    static void readMenu(const QString& branch = sample::mainBranch) { await(repository().fetchMenu(branch)); }
    static void runSql(const QString& sql) { await(sl.get<DatabaseHelper>().execute(sql)); }

    static menu::ProductEntity product(const QString& id)
    {
        const auto& products = repository().products();
        return products.value(std::ranges::find(products, id, &menu::ProductEntity::id) - products.begin());
    }
};

} // namespace vantrel::test

#pragma once

#include "features/menu/domain/branch_repository.h"
#include "support/sign_in.h"
#include "support/till_fixture.h"

namespace vantrel::test {

/// A till on which the owner works in the main branch.
class OrdersFixture : public TillFixture {
protected:
    void SetUp() override
    {
        start();
        signIn("owner");
        enterBranch();
    }

    static menu::BranchRepository& branches() { return sl.get<menu::BranchRepository>(); }

    /// Books a make-order body behind the till's back, and gives the order's id.
    QString book(const Json& body)
    {
        const Json answer = office.call(sample::owner, "POST", "/dashboard/cashier/make-order", body).json();
        return json::required<QString>(json::at(answer, "order"), "_id");
    }

    /// The back office's way of saying no with status 200.
    static Fault quietRefusal() { return Fault::answer(200, {{"success", false}}); }
};

} // namespace vantrel::test

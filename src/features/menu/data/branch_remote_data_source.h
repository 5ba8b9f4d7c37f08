/*
 * Fetches the raw branch list through an API client that must outlive it.
 */
#pragma once

#include "core/network/api_client.h"

namespace vantrel::menu {

class BranchRemoteDataSource {
public:
    explicit BranchRemoteDataSource(ApiClient& api) : api_(api) {}

    Task<QList<Json>> fetchBranches();

private:
    ApiClient& api_;
};

} // namespace vantrel::menu

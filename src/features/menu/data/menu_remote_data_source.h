#pragma once

#include "core/network/api_client.h"

namespace vantrel::menu {

struct MenuAnswer {
    /// Large: move it, and let a worker read and free it.
    Json body;
    /// How long until the menu hours next change.
    std::optional<Duration> nextChangeIn;
};

/// One to fifteen digits, as milliseconds.
std::optional<Duration> parseNextChangeIn(const std::optional<QString>& header);

class MenuRemoteDataSource {
public:
    explicit MenuRemoteDataSource(ApiClient& api) : api_(api) {}

    Task<MenuAnswer> fetchMenu(std::optional<QString> branchId);

private:
    ApiClient& api_;
};

} // namespace vantrel::menu

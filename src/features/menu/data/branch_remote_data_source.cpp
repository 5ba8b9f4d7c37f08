#include "features/menu/data/branch_remote_data_source.h"

namespace vantrel::menu {
namespace {

/// A reply without the list is a failure, not an empty list: it must not wipe the local copy.
QList<Json> objectsUnder(const Json& reply, std::string_view key)
{
    json::expectList(json::at(reply, key), key);
    return json::objects(reply, key, [](const Json& object) { return object; });
}

} // namespace

Task<QList<Json>> BranchRemoteDataSource::fetchBranches()
{
    co_return objectsUnder(co_await api_.get("/dashboard/branches/list"), "branches");
}

} // namespace vantrel::menu

#pragma once

#include "runtime/action.h"
#include "shared/kit/node.h"

namespace vantrel::tables {
class TablesRepository;
}

namespace vantrel::dine_in {

/// The table still has an open bill on the server with nothing on it; it offers to free the table, and closes the
/// table's screen once that is done.
class EmptyBillNotice : public View {
public:
    EmptyBillNotice();

    static bool shows(const tables::TablesRepository& tables);

private:
    Action freeTable();
};

/// The table's bill is being read, or its read failed and can be tried again.
class SessionLoadStatus : public View {
public:
    SessionLoadStatus();

    /// No bill is held yet and one is on its way or unknown.
    static bool pending(const tables::TablesRepository& tables);
};

} // namespace vantrel::dine_in

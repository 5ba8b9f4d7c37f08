#pragma once

#include "features/cash_drawer/domain/cash_drawer_entities.h"
#include "runtime/json.h"

/// The server's records. Each reader throws `JsonError` for a value of the wrong type, also under a key that is not
/// kept: half an answer about money is worth less than none.
namespace vantrel::cash_drawer {

struct CashDrawerBranchData {
    std::optional<QString> nameAR;
    std::optional<QString> nameEN;

    static CashDrawerBranchData fromJson(const Json& object);
    /// The Arabic name, else the English one.
    std::optional<QString> nameFor() const;
};

struct CashDrawerUserData {
    std::optional<QString> username;
    std::optional<QString> role;

    static CashDrawerUserData fromJson(const Json& object);
};

// These records hold nothing that their entities do not, so they are read straight into them.

namespace CashDrawerModel {
CashDrawerEntity toEntity(const Json& record);
}

namespace CashDrawerTransactionModel {
CashDrawerTransactionEntity toEntity(const Json& record);
}

namespace CashDrawerTransactionPage {
CashDrawerLedgerPage toEntity(const Json& reply);
}

namespace DrawerUserModel {
DrawerStaffEntity toEntity(const Json& record);
}

namespace AttachableOrderModel {
AttachableOrderEntity toEntity(const Json& record);
Json toAttachJson(const AttachableOrderEntity& order);
} // namespace AttachableOrderModel

/// The objects of the list under `key`, through `read`. Other items are skipped, and any other value is no list.
template <typename Entity>
QList<Entity> recordsUnder(const Json& reply, std::string_view key, Entity (*read)(const Json&))
{
    QList<Entity> records;
    for (const Json& item : json::elements(json::at(reply, key))) {
        if (item.is_object())
            records.append(read(item));
    }
    return records;
}

} // namespace vantrel::cash_drawer

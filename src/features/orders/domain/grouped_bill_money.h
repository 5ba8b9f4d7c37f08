#pragma once

#include "runtime/json.h"

namespace vantrel::orders {

/// The figures that every screen and receipt of a table's bill shows.
struct GroupedBillMoney {
    double subtotal = 0;
    double total = 0;
    bool hasTaxes = false;
    double taxesAmount = 0;
    double couponDiscount = 0;
    double totalDiscount = 0;
    double itemsDiscount = 0;

    /// A recorded payment counts first, then a grand total that a recomputation confirms, then our own computation.
    static GroupedBillMoney of(const Json& group, const Json& firstOrder);
};

} // namespace vantrel::orders

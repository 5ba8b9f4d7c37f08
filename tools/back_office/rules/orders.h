#pragma once

#include "back_office/rules/pricing.h"
#include "back_office/server/router.h"

// What the tills' orders, table bills and online orders have in common.
namespace vantrel::back_office {

/// An accepted, unpaid order with the next number.
Json newOrder(State& state, const Json& branch, Json lines, Halalas total, std::int64_t time);

/// Checks a request's "paymentData" against the total, and returns the order fields that record it.
Json tenderFor(const State& state, const Json& paymentData, Halalas total);

/// The invoice's QR text.
std::string signedQr(const State& state, std::int64_t time, Halalas total, Halalas vat);

std::string branchIdOf(const Json& order);
bool isOnline(const Json& order);
/// Neither cancelled, rejected nor returned.
bool isLive(const Json& order);

/// Whether the cancel window still lets a till's order be cancelled or returned.
bool isWithinCancelWindow(const State& state, const Json& order, std::int64_t now);
/// The order as it is read: past the cancel window it is no longer "cancellable".
Json asRead(const State& state, Json order, std::int64_t now);
/// Refuses a cancel or return past the cancel window.
void checkCancelWindow(const Call& call, const Json& order);
/// The till's (or the online) order that the path names.
Json& orderInPath(const Call& call, bool online);

/// Ends a live order with this status: its stock comes back, and a paid one is refunded.
void endOrder(const Call& call, Json& order, const std::string& status);
void announceChange(const Call& call, const Json& order);

/// The bill's live rounds; all of them when `includeEnded`.
std::vector<Json*> roundsOf(State& state, const std::string& billId, bool includeEnded = false);
Halalas totalOf(const std::vector<Json*>& rounds);

/// Books what was paid for the order into the drawer, the change as an entry of its own.
void bookOrder(const Call& call, Drawer& drawer, Json& order);
/// Books the order into the caller's open drawer. Without one it waits to be attached.
void bookInOwnDrawer(const Call& call, Json& order);
bool awaitsDrawer(const Json& order);
/// Adds the entry to the ledger, with an id and the time, and moves the drawer's balance.
void addEntry(const Call& call, Drawer& drawer, LedgerEntry entry);

} // namespace vantrel::back_office

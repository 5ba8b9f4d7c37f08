#include "features/orders/domain/booked_otherwise.h"

namespace vantrel::orders {
namespace {

/// The server rounds each line on its own.
constexpr double roundingSlack = 0.05;

} // namespace

std::optional<double> totalIfBookedOtherwise(const AskedSale& asked, const OrderModel& booked)
{
    const bool sameTotal = std::abs(booked.total - asked.total) <= roundingSlack;
    const bool sameTerms = (booked.paymentType == "pay-later") == asked.payLater;
    return sameTotal && sameTerms ? std::nullopt : std::optional{booked.total};
}

} // namespace vantrel::orders

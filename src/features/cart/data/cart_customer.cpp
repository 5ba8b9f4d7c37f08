/*
 * Looks up the customer behind the phone number entered in the cart. Setting a phone replaces the
 * whole customer group and resets the points, which belonged to the previous customer.
 * findCustomer() then sends the number in its international form, and takeCustomerAnswer() fills
 * in the group. customerSeq_ ties an answer to the phone it was asked for, so a reply for a
 * replaced number is dropped.
 */
#include "features/cart/data/cart_repository_impl.h"

#include "core/network/error_mapper.h"
#include "core/utils/phone.h"

#include <cmath>

namespace vantrel::cart {
namespace {

constexpr Duration lookUpLimit = 8s;

/// The server may answer with a near match; only the very number counts as this customer.
bool isSearchedPhone(const Json& answered, const QString& searched)
{
    const QString phone = json::textOf(answered).value_or("").trimmed();
    // With no phone in the answer, or no country recognised in the searched number, there is
    // nothing to compare, and the server's match is accepted.
    if (phone.isEmpty() || !PhoneHelper::detectCountryFromPhone(searched))
        return true;
    const QString digits =
        QString{phone}.removeIf([](QChar character) { return character < u'0' || character > u'9'; });
    return digits == PhoneHelper::toLocal(searched) ||
           PhoneHelper::toDisplayLocal(phone) == PhoneHelper::toDisplayLocal(searched);
}

double taxMultiplierOf(const Json& value)
{
    const double multiplier = json::as<double>(value).value_or(0);
    // A missing, zero, negative or non-finite value becomes 1, which leaves a multiplied amount
    // unchanged.
    return std::isfinite(multiplier) && multiplier > 0 ? multiplier : 1;
}

} // namespace

void CartRepositoryImpl::setCustomerPhone(std::optional<QString> phone)
{
    ++customerSeq_;
    resetPoints();
    if (phone)
        phone->remove(u' ');
    set(cart_.customer(), {.customerPhone = std::move(phone)});
}

Task<> CartRepositoryImpl::findCustomer(QString countryCode)
{
    if (!hasCustomerPhone())
        co_return;

    cart_.customerError.reset();
    const QString phone = PhoneHelper::toE164(*cart_.customerPhone, countryCode);
    const auto showFailure = [this](const std::exception& failure) {
        cart_.customerError = ErrorMapper::friendly(failure);
        // After a transport failure the name can still be entered by hand; other failures keep it
        // closed.
        cart_.isNameEnabled = ErrorMapper::isTransportFailure(failure);
    };
    const Outcome outcome{
        .isCurrent = [this, seq = customerSeq_] { return seq == customerSeq_; },
        .onAnswer = [this, phone](const Json& answer) { takeCustomerAnswer(answer, phone); },
        .onFailure = showFailure,
    };
    auto call = withTimeout(remote_.findCustomer(phone, branchId_()), lookUpLimit);
    co_await runCall(&CartData::isSearchingCustomer, std::move(call), outcome);
}

bool CartRepositoryImpl::hasCustomerPhone() const
{
    return cart_.customerPhone && !cart_.customerPhone->isEmpty();
}

void CartRepositoryImpl::takeCustomerAnswer(const Json& answer, const QString& searchedPhone)
{
    const Json& client = json::at(answer, "client");
    const bool found = json::at(answer, "success") == true && json::at(answer, "exists") == true &&
                       client.is_object() && isSearchedPhone(json::at(client, "phone"), searchedPhone);
    if (!found) {
        // Replacing the group also drops the id and points of a customer found earlier. An answer
        // for a different phone ends here too.
        cart_.customer() = {.customerPhone = cart_.customerPhone, .isNameEnabled = true};
        return;
    }
    // The phone stays as entered, not as the server spells it.
    cart_.customer() = {
        .customerName = json::valueOr<QString>(client, "name"),
        .customerPhone = cart_.customerPhone,
        .customerId = json::optional<QString>(client, "_id"),
        .customerPoints = json::valueOr<double>(client, "points"),
        .pointsValue = json::valueOr<double>(client, "pointsValue"),
        .taxMultiplier = taxMultiplierOf(json::at(answer, "taxMultiplier")),
        .customerFound = true,
    };
}

} // namespace vantrel::cart

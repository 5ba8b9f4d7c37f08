/*
 * Runs the use of a customer's points, which the server may guard with a one-time code.
 * requestPointsOTP() either enables the points directly or stores a token, and verifying or
 * resending returns at once without that token. Answers are checked against pointsSeq_, and those
 * for a token also against the token they were sent with, so a late one is dropped. An error that
 * means the token is dead clears it and asks for a new code; others leave it for another try.
 * Enabling the points drops the coupon.
 */
#include "features/cart/data/cart_repository_impl.h"

#include "core/network/api_exception.h"
#include "core/utils/phone.h"

#include <algorithm>

namespace vantrel::cart {
namespace {

constexpr int resendAfterSeconds = 30;

constexpr auto requestRefused = "تعذّر إرسال الرمز";
constexpr auto requestFailed = "تعذّر إرسال الرمز — حاول مرة أخرى";
constexpr auto wrongCode = "رمز التحقق غير صحيح";
constexpr auto verificationFailed = "تعذّر التحقق — حاول مرة أخرى";
constexpr auto resendRefused = "فشل إعادة الإرسال";
constexpr auto resendFailed = "تعذّر إعادة الإرسال — حاول مرة أخرى";
constexpr auto codeExpired = "انتهت صلاحية الرمز — اطلب رمزاً جديداً";
constexpr auto serverSlow = "الخادم بطيء حالياً — حاول مرة أخرى بعد قليل";

bool succeeded(const Json& answer)
{
    return json::at(answer, "success") == true;
}

std::optional<QString> errorOf(const Json& answer)
{
    return json::textOf(json::at(answer, "error"));
}

// Judges by the wording, in Arabic or English and in either case: "Token Expired" counts, "wrong
// code" does not.
bool isDeadTokenError(const QString& error)
{
    const auto isSaid = [&](const char* words) { return error.contains(words, Qt::CaseInsensitive); };
    return std::ranges::any_of(std::array{"غير صالح", "انتهت", "invalid", "expired"}, isSaid);
}

} // namespace

Task<> CartRepositoryImpl::requestPointsOTP(QString countryCode)
{
    if (!hasCustomerPhone())
        co_return;

    const auto takeAnswer = [this](const Json& answer) {
        if (!succeeded(answer))
            cart_.pointsError = errorOf(answer).value_or(requestRefused);
        else if (json::at(answer, "verficationRequired") != true) // The server's spelling.
            enablePoints();
        else {
            keepPointsToken(json::textOf(json::at(answer, "token")));
            startResendCooldown(resendAfterSeconds);
        }
    };
    const auto showFailure = [this](const std::exception& failure) {
        // An ApiException brings a message of its own to show; a failure of another kind gets the
        // general text.
        const auto* refusal = dynamic_cast<const ApiException*>(&failure);
        cart_.pointsError = refusal ? refusal->message() : requestFailed;
    };
    co_await runPointsCall(remote_.requestPointsOtp(PhoneHelper::toE164(*cart_.customerPhone, countryCode)),
                           {[this, seq = pointsSeq_] { return seq == pointsSeq_; }, takeAnswer, showFailure});
}

Task<> CartRepositoryImpl::verifyPointsOTP(QString code)
{
    if (!cart_.pointsToken)
        co_return;
    // A 422 ends the token here, while on a resend it only shows the message.
    const Outcome outcome{
        .isCurrent = whileTokenIsCurrent(),
        .onAnswer = [this, code](const Json& answer) { takeVerification(answer, code); },
        .onFailure = [this](const std::exception& failure) { failCode(failure, {401, 403, 422}, verificationFailed); },
    };
    co_await runPointsCall(remote_.verifyPointsOtp(*cart_.pointsToken, code), outcome);
}

Task<> CartRepositoryImpl::resendPointsOTP()
{
    if (!cart_.pointsToken)
        co_return;
    const Outcome outcome{
        .isCurrent = whileTokenIsCurrent(),
        .onAnswer = [this](const Json& answer) { takeResend(answer); },
        .onFailure = [this](const std::exception& failure) { failCode(failure, {401, 403}, resendFailed); },
    };
    co_await runPointsCall(remote_.resendPointsOtp(*cart_.pointsToken), outcome);
}

void CartRepositoryImpl::setUsePoints(bool /*use*/)
{
    // Either argument ends the use of points: the group returns to its defaults, token included.
    // Raising the number first overtakes a call still under way.
    ++pointsSeq_;
    set(cart_.points(), {});
}

Task<> CartRepositoryImpl::runPointsCall(Task<Json> call, Outcome outcome)
{
    // Cleared before runCall() announces the start, so an old error does not show beside the busy
    // flag.
    cart_.pointsError.reset();
    return runCall(&CartData::pointsBusy, std::move(call), std::move(outcome));
}

std::function<bool()> CartRepositoryImpl::whileTokenIsCurrent() const
{
    // The token is compared as well because a resend can replace it without raising pointsSeq_.
    return
        [this, seq = pointsSeq_, token = cart_.pointsToken] { return seq == pointsSeq_ && token == cart_.pointsToken; };
}

void CartRepositoryImpl::takeVerification(const Json& answer, const QString& code)
{
    if (!succeeded(answer))
        return refuseCode(answer, wrongCode);
    cart_.pointsCode = code;
    enablePoints();
}

void CartRepositoryImpl::takeResend(const Json& answer)
{
    if (succeeded(answer)) {
        // An answer without a token leaves the current one in place; storing nothing would make
        // verifyPointsOTP() return at once.
        if (const auto token = json::textOf(json::at(answer, "token")))
            keepPointsToken(token);
        startResendCooldown(resendAfterSeconds);
    } else if (const auto remaining = json::optionalTruncated(answer, "remainingTime")) {
        // A refusal that names a waiting time shows as a countdown, not as an error. A value of -5
        // becomes 0, and one beyond the range of int is capped so that the cast keeps its meaning.
        startResendCooldown(static_cast<int>(std::clamp<qint64>(*remaining, 0, std::numeric_limits<int>::max())));
    } else {
        refuseCode(answer, resendRefused);
    }
}

void CartRepositoryImpl::refuseCode(const Json& answer, const QString& fallback)
{
    const auto error = errorOf(answer);
    if (error && isDeadTokenError(*error))
        expirePointsToken();
    else
        cart_.pointsError = error.value_or(fallback);
}

void CartRepositoryImpl::failCode(const std::exception& failure, const QList<int>& deadTokenStatuses,
                                  const QString& fallback)
{
    const auto* refusal = dynamic_cast<const ApiException*>(&failure);
    // Three cases: no ApiException gives the fallback, a listed status ends the token, and the
    // rest show an error. There a 409 keeps its own message, while a 503 reads as a slow server.
    if (!refusal)
        cart_.pointsError = fallback;
    else if (deadTokenStatuses.contains(refusal->statusCode()))
        expirePointsToken();
    else
        cart_.pointsError = refusal->statusCode() < 500 ? refusal->message() : serverSlow;
}

void CartRepositoryImpl::keepPointsToken(std::optional<QString> token)
{
    cart_.pointsToken = std::move(token);
    cart_.pointsTokenAt = now();
}

void CartRepositoryImpl::expirePointsToken()
{
    // usePoints keeps its value, while the token, the code and the verified flag go.
    cart_.points() = {.usePoints = cart_.usePoints, .pointsError = codeExpired};
    cancelResendCooldown();
}

void CartRepositoryImpl::enablePoints()
{
    // The flags go up before the coupon goes: dropping it announces a change, and listeners then
    // already find the points enabled.
    cart_.usePoints = true;
    cart_.pointsVerified = true;
    dropCouponForPoints();
}

void CartRepositoryImpl::resetPoints()
{
    cancelResendCooldown();
    setUsePoints(false);
}

void CartRepositoryImpl::startResendCooldown(int seconds)
{
    cancelResendCooldown();
    set(cart_.resendRemaining, seconds);
    // A timer started at 0 would step to -1 and miss the stop below. From 30 it ticks thirty times
    // and stops.
    if (seconds == 0)
        return;
    resendTimer_.repeat(1s, [this] {
        set(cart_.resendRemaining, cart_.resendRemaining - 1);
        if (cart_.resendRemaining == 0)
            resendTimer_.stop();
    });
}

void CartRepositoryImpl::cancelResendCooldown()
{
    resendTimer_.stop();
    cart_.resendRemaining = 0;
}

} // namespace vantrel::cart

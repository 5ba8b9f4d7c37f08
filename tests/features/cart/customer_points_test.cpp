/*
 * Runs the cart against a simulated back office and checks the customer look-up and the spending
 * of points that builds on it. A look-up fills the cart state; a points request then either grants
 * the discount at once or leaves a token that a code has to confirm. The tests plant a fault on
 * one route with failOnce, await the cart call and read the shared state afterwards, so a fault
 * must be planted before its call starts.
 */
#include "cart_fixture.h"

#include "features/cart/presentation/cart_bloc.h"

namespace vantrel::cart {
namespace {

using namespace test;
using CustomerTest = CartFixture;

constexpr auto findRoute = "GET /dashboard/clients/find";
constexpr auto requestRoute = "POST /dashboard/cashier/acquire-points-usage";
constexpr auto verifyRoute = "POST /dashboard/cashier/acquire-points-usage/verify";
constexpr auto resendRoute = "POST /dashboard/cashier/acquire-points-usage/resend";

TEST_F(CustomerTest, ALocalNumberIsLookedUpInItsInternationalForm)
{
    findCustomer("050 123 4567");
    // The number loses its spaces and its leading zero and gains 966; %2B is the encoded plus
    // sign. The state below keeps the local form with the zero.
    EXPECT_THAT(office.lastRequest(findRoute).target.toStdString(),
                testing::HasSubstr("phone=%2B966501234567&branchId=branch-olaya"));
    const CartState& state = sl.get<CartBloc>().state();
    EXPECT_EQ(state.customerPhone, "0501234567");
    EXPECT_TRUE(state.customerFound);
    EXPECT_FALSE(state.isNameEnabled);
    EXPECT_EQ(state.pointsValueDisplay(), "23.00");
}

TEST_F(CustomerTest, OnlyTheSearchedNumberCountsAsFound)
{
    // Spelling does not matter, since the first three are the same number, and an answer without a
    // phone is accepted too. The last one differs in its final digit and must be treated as
    // somebody else.
    const std::pair<const char*, bool> cases[] = {
        {"966501234567", true}, {"0501234567", true}, {"50 123 4567", true}, {"", true}, {"+966501234568", false}};
    for (const auto& [phone, found] : cases) {
        const Json client = {{"_id", "c"}, {"phone", phone}};
        office.failOnce(
            findRoute,
            Fault::answer(200, {{"success", true}, {"exists", true}, {"client", client}, {"taxMultiplier", "1.15"}}));
        findCustomer();
        EXPECT_EQ(data().customerFound, found) << phone;
        EXPECT_EQ(data().isNameEnabled, !found) << phone;
        // The answers above carry the multiplier as text, and the state stays at 1 in spite of it.
        EXPECT_EQ(data().taxMultiplier, 1);
    }
}

TEST_F(CustomerTest, ANameMayBeTypedAfterATimeOutButNotAfterARefusal)
{
    office.failOnce(findRoute, Fault::error(400));
    findCustomer();
    EXPECT_TRUE(data().customerError);
    EXPECT_FALSE(data().isNameEnabled);

    office.failOnce(findRoute, Fault::hang());
    // Spawned rather than awaited because the reply hangs: the look-up ends when the clock has
    // moved eight seconds, and awaiting it first would block the test.
    spawn(cart().findCustomer("SA"));
    clock.advance(8s);
    EXPECT_TRUE(data().isNameEnabled);
    EXPECT_FALSE(data().isSearchingCustomer);
}

TEST_F(CustomerTest, AnswersForAnEarlierPhoneChangeNothing)
{
    // Both calls are started for the first phone and awaited after the phone has changed, so their
    // answers arrive for a number that is no longer in the cart.
    cart().setCustomerPhone(sample::trustedCustomerPhone);
    auto lookUp = cart().findCustomer("SA");
    auto request = cart().requestPointsOTP("SA");
    cart().setCustomerPhone("0500000000");
    await(std::move(lookUp));
    await(std::move(request));
    // Comparing the whole struct catches any customer or points field that a late answer might
    // have filled in. The busy flag must still be cleared, although the answer itself is dropped.
    EXPECT_EQ(cart().captureHeldDetails(), HeldCartDetails{.customerPhone = "0500000000"});
    EXPECT_FALSE(data().pointsBusy);
}

TEST_F(CustomerTest, PointsNeedNoCodeWhenTheServerSaysSo)
{
    add(sample::grillPlatter);
    findCustomer(sample::trustedCustomerPhone);
    office.failOnce(requestRoute, Fault::answer(200, {{"success", false}}));
    await(cart().requestPointsOTP("SA"));
    EXPECT_EQ(data().pointsError, "تعذّر إرسال الرمز");

    // The planted refusal is used up, so this request gets the regular answer. It clears the
    // earlier error and grants the discount without a call to verifyPointsOTP.
    await(cart().requestPointsOTP("SA"));
    EXPECT_EQ(data().pointsError, std::nullopt);
    EXPECT_NEAR(cart().pointsDiscountAmount(), 46, 1e-6);
}

TEST_F(CustomerTest, TheCodeIsSentAgainAfterItsCountdown)
{
    findCustomer();
    await(cart().requestPointsOTP("SA"));
    const auto firstToken = data().pointsToken;
    EXPECT_FALSE(data().usePoints);
    clock.advance(10s);
    EXPECT_EQ(sl.get<CartBloc>().state().resendRemaining, 20);

    // The countdown started at 30 and stands at 20 here. The refusal replaces it with the server's
    // remaining time, cut to whole seconds (25.9 becomes 25), and is not shown as an error.
    office.failOnce(resendRoute, Fault::answer(200, {{"success", false}, {"remainingTime", 25.9}}));
    await(cart().resendPointsOTP());
    EXPECT_EQ(data().resendRemaining, 25);
    EXPECT_EQ(data().pointsError, std::nullopt);
    clock.advance(40s);
    EXPECT_EQ(data().resendRemaining, 0);
    // 10 s and 40 s add up to 50 s because a refused resend leaves the old token and its age
    // alone. The successful one below brings a new token, with age 0 and a full countdown.
    EXPECT_EQ(cart().pointsTokenAge(), 50s);

    await(cart().resendPointsOTP());
    EXPECT_NE(data().pointsToken, firstToken);
    EXPECT_EQ(data().resendRemaining, 30);
    EXPECT_EQ(cart().pointsTokenAge(), 0s);
}

TEST_F(CustomerTest, ARefusedCodeKeepsItsTokenUnlessThatIsDead)
{
    const QString expired = "انتهت صلاحية الرمز — اطلب رمزاً جديداً";
    // The same status can mean different things: a 422 without a message ends the token on verify,
    // while a 422 with a message on resend is just shown. A 200 whose message says the token
    // expired ends it as well, whatever its letter case.
    const std::tuple<const char*, Fault, QString> cases[] = {
        {verifyRoute, Fault::answer(200, {{"success", false}}), "رمز التحقق غير صحيح"},
        {verifyRoute, Fault::error(200, "Token EXPIRED"), expired},
        {verifyRoute, Fault::error(422), expired},
        {verifyRoute, Fault::error(429, "Slow down"), "Slow down"},
        {verifyRoute, Fault::error(500), "الخادم بطيء حالياً — حاول مرة أخرى بعد قليل"},
        {verifyRoute, Fault::close(), "تعذّر التحقق — حاول مرة أخرى"},
        {resendRoute, Fault::answer(200, {{"success", false}}), "فشل إعادة الإرسال"},
        {resendRoute, Fault::error(422, "Too soon"), "Too soon"},
        {resendRoute, Fault::error(403), expired},
        {resendRoute, Fault::close(), "تعذّر إعادة الإرسال — حاول مرة أخرى"},
    };
    findCustomer();
    for (const auto& [route, fault, text] : cases) {
        // Requested anew in each round, because the round before may have dropped the token.
        await(cart().requestPointsOTP("SA"));
        office.failOnce(route, fault);
        await(route == verifyRoute ? cart().verifyPointsOTP("0000") : cart().resendPointsOTP());
        EXPECT_EQ(data().pointsError, text);
        EXPECT_EQ(data().pointsToken.has_value(), text != expired) << qPrintable(text);
        EXPECT_FALSE(data().pointsVerified || data().pointsBusy);
    }
}

} // namespace
} // namespace vantrel::cart

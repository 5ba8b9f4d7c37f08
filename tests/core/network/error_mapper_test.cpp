/*
 * Feeds hand-made exceptions to the functions that turn an error into the sentence a user reads,
 * and compares the result word for word. No server takes part: the exception's type, status and
 * text are the whole input. Tables hold the cases where the status changes what becomes of a text,
 * and single expectations hold the rest. One test also ties the wording for writes to the two
 * transport predicates and to the feed status, so that they agree about the same error.
 */
#include "core/network/error_mapper.h"

#include "core/database/sql.h"
#include "runtime/clock.h"
#include "runtime/json.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using enum NetworkException::Kind;

constexpr char wrongCredentials[] = "البريد الإلكتروني أو كلمة المرور غير صحيحة.";
constexpr char operationFailed[] = "تعذّر إتمام العملية. حاول مرة أخرى.";
constexpr char unexpected[] = "حدث خطأ غير متوقع. حاول مرة أخرى.";
constexpr char serverDown[] = "تعذّر الوصول إلى الخادم حالياً. حاول بعد قليل.";
constexpr char notInstalled[] = "تطبيق كاشير المبيعات غير مثبت. يُثبَّت من صفحة التطبيقات في لوحة التحكم.";

TEST(ErrorMapper, ShowsWhatTheServerSaidUnlessItHasABetterSentence)
{
    // The status decides what becomes of a text: "Module not installed" is replaced at 404 but
    // shown as it came at 400, and at 503 the server's words give way to a fixed sentence. The
    // padded first text comes back trimmed, and a text of one space counts as empty and gets the
    // general sentence.
    const std::tuple<int, const char*, const char*> cases[] = {
        {422, " Out of stock (code 7) ", "Out of stock (code 7)"},
        {404, "Module not installed", notInstalled},
        {400, "Module not installed", "Module not installed"},
        {503, "Back soon", serverDown},
        {422, " ", operationFailed},
    };
    for (const auto& [status, message, sentence] : cases)
        EXPECT_EQ(ErrorMapper::friendlyWrite(ApiException{message, status}), sentence);

    // An English text and an empty one both end as the credentials sentence, while an Arabic text
    // from the server is kept.
    EXPECT_EQ(ErrorMapper::friendly(UnauthorizedException{"Invalid password"}), wrongCredentials);
    EXPECT_EQ(ErrorMapper::friendly(UnauthorizedException{""}), wrongCredentials);
    EXPECT_EQ(ErrorMapper::friendly(UnauthorizedException{"الحساب موقوف"}), "الحساب موقوف");
}

TEST(ErrorMapper, HidesTechnicalTexts)
{
    // Only the type name and colon in front are cut off; the readable rest is shown.
    EXPECT_EQ(ErrorMapper::friendly(Error{"PrinterException: Out of paper"}), "Out of paper");
    // The length limit is inclusive: 160 characters still pass, 161 are replaced.
    EXPECT_EQ(ErrorMapper::friendly(Error{QString(160, 'x')}), QString(160, 'x'));
    EXPECT_EQ(ErrorMapper::friendly(Error{QString(161, 'x')}), unexpected);
    // For these types a short, readable text is no excuse to show it: the type alone leads to the
    // general sentence.
    EXPECT_EQ(ErrorMapper::friendly(DatabaseException{"disk is full"}), unexpected);
    EXPECT_EQ(ErrorMapper::friendly(JsonError{"price is text"}), unexpected);
    EXPECT_EQ(ErrorMapper::friendly(std::bad_optional_access{}), unexpected);
    EXPECT_EQ(ErrorMapper::friendly(Error{"BLUETOOTH_OFF"}), "البلوتوث مغلق. فعّل البلوتوث ثم أعد البحث عن الطابعات.");
    EXPECT_EQ(ErrorMapper::friendly(Error{"The job timed out"}), "انتهت مهلة الاتصال. حاول مرة أخرى.");
}

TEST(ErrorMapper, OnlyTheTypeDecidesWhetherARequestMayHaveArrived)
{
    const auto check = [](const std::exception& error, bool transport, bool neverReached, BoardFeedStatus status) {
        SCOPED_TRACE(error.what());
        EXPECT_EQ(ErrorMapper::isTransportFailure(error), transport);
        EXPECT_EQ(ErrorMapper::neverReachedServer(error), neverReached);
        // The warning that no reply came is due exactly when the transport failed after the
        // request may have left. For `SocketFailed` that is true && !false, so it must appear; for
        // `NeverReached` it is true && !true, so it must not.
        EXPECT_EQ(ErrorMapper::friendlyWrite(error).startsWith("لم يصل رد"), transport && !neverReached);
        EXPECT_EQ(boardFeedStatusFromError(error), status);
    };
    using enum BoardFeedStatus;
    check(NetworkException{NeverReached}, true, true, Offline);
    check(NetworkException{SocketFailed, "Connection refused"}, true, false, Offline);
    check(NetworkException{BrokenAnswer}, true, false, Offline);
    check(TimeoutException{}, true, false, Offline);
    check(NetworkException{Unusable}, false, false, ServerError);
    // The texts of the remaining rows imitate a lost connection or a time-out on purpose. A mapper
    // that searched the text would call them transport failures, although a status such as 502 or
    // 403 proves that an answer came.
    check(ApiException{"connection refused", 502}, false, false, ServerError);
    check(ApiException{"timeout", 403}, false, false, Unauthorized);
    check(Error{"connection refused"}, false, false, ServerError);
}

TEST(ErrorMapper, FeaturesHaveTheirOwnWording)
{
    constexpr char couponFailed[] = "تعذّر تطبيق الكوبون — تحقّق من الرمز وحاول مرة أخرى.";
    // Function pointers let one loop run all the mappers. Several rows differ in one detail:
    // "branch" picks the filter sentence at 422 whatever its case, but at 500 the status wins.
    // "Already" picks a sentence by the word that follows it at 422, while at 400 only the Arabic
    // word for the drawer is exchanged and the rest of the text stays.
    const std::tuple<QString (*)(const std::exception&), int, const char*, const char*> cases[] = {
        {ErrorMapper::cashDrawer, 404, "No branch is assigned", "لم يتم تعيين فرع لحسابك. تواصل مع الإدارة."},
        {ErrorMapper::cashDrawer, 404, "The branch is closed", "الفرع مغلق اليوم، لا يمكن فتح العهدة."},
        {ErrorMapper::cashDrawer, 422, "Already opened", "لديك عهدة مفتوحة بالفعل في هذا الفرع."},
        {ErrorMapper::cashDrawer, 422, "Already closed", "العهدة مغلقة بالفعل."},
        {ErrorMapper::cashDrawer, 422, "Already attached", "هذا الطلب مرتبط بعهدة مسبقاً."},
        {ErrorMapper::cashDrawer, 400, "الخزينة already", "العهدة already"},
        {ErrorMapper::reports, 403, "No", "لا تملك صلاحية عرض التقارير."},
        {ErrorMapper::reports, 422, "One Branch only", "تصفية الشِفت متاحة عند اختيار فرع واحد فقط."},
        {ErrorMapper::reports, 500, "branch", serverDown},
        {ErrorMapper::coupon, 422, " Expired ", "Expired"},
        {ErrorMapper::coupon, 422, "Unknown error (422)", couponFailed},
        {ErrorMapper::coupon, 400, "constraint failed", couponFailed},
        {ErrorMapper::coupon, 404, "غير مثبت", notInstalled},
        {ErrorMapper::nearpay, 400, "PurchaseFailure(message=x)", operationFailed},
        {ErrorMapper::nearpay, 400, "Declined", "Declined"},
    };
    for (const auto& [map, status, message, sentence] : cases)
        EXPECT_EQ(map(ApiException{message, status}), sentence) << message;
}

} // namespace
} // namespace vantrel

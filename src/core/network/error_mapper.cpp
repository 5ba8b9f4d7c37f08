/*
 * Picks a sentence for a failure by its type first, and by its text only when the type says
 * nothing. The mappers for single screens catch their own cases and hand the rest to `friendly`,
 * which tells network failures, time-outs and server answers apart. The same type tests decide
 * whether a request may have arrived, which `friendlyWrite` needs for its warning. Nothing here
 * keeps state between calls.
 */
#include "core/network/error_mapper.h"

#include "runtime/clock.h"
#include "runtime/json.h"

#include <QRegularExpression>

namespace vantrel {
namespace {

// Each of these constants also stands in the table below, by which `translationKey` recognises it.
// The table refers to the constant itself, so a reworded sentence still finds its key; a new one
// needs its own row there.
constexpr char noInternet[] = "لا يوجد اتصال بالإنترنت. تحقّق من الشبكة وحاول مجدداً.";
constexpr char wrongCredentials[] = "البريد الإلكتروني أو كلمة المرور غير صحيحة.";
constexpr char operationFailed[] = "تعذّر إتمام العملية. حاول مرة أخرى.";
constexpr char noConnection[] = "تعذّر الاتصال بالخادم. تحقّق من الشبكة وحاول مجدداً.";
constexpr char unexpected[] = "حدث خطأ غير متوقع. حاول مرة أخرى.";
constexpr char serverUnavailable[] = "تعذّر الوصول إلى الخادم حالياً. حاول بعد قليل.";
constexpr char moduleNotInstalled[] = "تطبيق كاشير المبيعات غير مثبت. يُثبَّت من صفحة التطبيقات في لوحة التحكم.";
constexpr char timedOut[] = "انتهت مهلة الاتصال. حاول مرة أخرى.";
constexpr char timedOutCheckNetwork[] = "انتهت مهلة الاتصال. تحقّق من الشبكة وحاول مرة أخرى.";
constexpr char noAnswerMayBeRecorded[] =
    "لم يصل رد من الخادم — قد تكون العملية سُجِّلت بالفعل. راجع قائمة الطلبات قبل إعادة المحاولة.";
constexpr char couponNotApplied[] = "تعذّر تطبيق الكوبون — تحقّق من الرمز وحاول مرة أخرى.";

/// The sentences that a screen in another language shows in its own, by their translation keys.
constexpr std::pair<const char*, const char*> translatedSentences[] = {
    {noInternet, "errorNoInternet"},
    {wrongCredentials, "errorWrongCredentials"},
    {operationFailed, "errorOperationFailed"},
    {noConnection, "errorNoConnection"},
    {unexpected, "errorUnexpected"},
    {serverUnavailable, "errorServerUnavailable"},
    {moduleNotInstalled, "errorModuleNotInstalled"},
    {timedOut, "errorTimedOut"},
    {timedOutCheckNetwork, "errorTimedOutCheckNetwork"},
    {noAnswerMayBeRecorded, "errorNoAnswerMayBeRecorded"},
    {couponNotApplied, "errorCouponNotApplied"},
};

// Null when the failure has another type. Derived types match too: asking for `ApiException` also
// finds an `UnauthorizedException`, so the narrower type has to be tested first.
template <typename Failure>
const Failure* as(const std::exception& error)
{
    return dynamic_cast<const Failure*>(&error);
}

QString textOf(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}

bool mentions(const QString& text, std::initializer_list<const char*> markers)
{
    return std::ranges::any_of(markers, [&](const char* marker) { return text.contains(marker, Qt::CaseInsensitive); });
}

/// A fault of the program itself, or data of the wrong form.
bool isProgramError(const std::exception& error)
{
    // Whatever is not a `std::runtime_error`, such as `std::logic_error` or `std::bad_alloc`,
    // counts as the program's own fault, and `sentenceForText` then withholds its text.
    return as<JsonError>(error) || !as<std::runtime_error>(error);
}

bool looksTechnical(const QString& text)
{
    constexpr qsizetype longestSentence = 160;
    // A text of exactly 160 UTF-16 units still passes; from 161 on it is technical whatever it
    // says.
    return text.size() > longestSentence || mentions(text, {"exception",     "sqlite",
                                                            "sql ",          "sql'",
                                                            "constraint",    "(code ",
                                                            "insert into",   "delete from",
                                                            "create table",  "preparing statement",
                                                            "bad parameter", "os error",
                                                            "errno",         "is not a subtype",
                                                            "type '",        "null check operator",
                                                            "nosuchmethod",  "stack trace",
                                                            "stacktrace",    "#0 "});
}

QString withoutExceptionName(const std::exception& error)
{
    // Takes off one leading name with its optional brackets: "ApiException(422): Name is taken"
    // becomes "Name is taken". Without a match the captured length is 0, and the whole text stays.
    static const QRegularExpression name{R"(^[A-Za-z_]*(Exception|Error)(\([^)]*\))?:\s*)"};
    const QString text = textOf(error).trimmed();
    return text.mid(name.match(text).capturedLength()).trimmed();
}

// Runs on the finished sentence, so it changes the term in the server's own words as well.
QString useDrawerTerm(QString sentence)
{
    return sentence.replace("الخزينة", "العهدة");
}

QString sentenceForAnswer(const ApiException& error)
{
    const QString message = withoutExceptionName(error);
    // The status is gone from `message` by now. A 401 with no words, or with "Invalid token",
    // gives the credentials sentence; other words are shown as they came.
    if (as<UnauthorizedException>(error))
        return message.isEmpty() || mentions(message, {"unauthorized", "invalid"}) ? wrongCredentials : message;
    // Tested before the text is used, so the words of a 5xx answer do not reach the screen through
    // here.
    if (error.statusCode() >= 500)
        return serverUnavailable;
    if (ErrorMapper::isModuleNotInstalled(error))
        return moduleNotInstalled;
    return ErrorMapper::clean(error);
}

/// For failures without a type of their own, such as a device's. The text only picks the wording.
QString sentenceForText(const std::exception& error)
{
    const QString text = textOf(error);
    if (mentions(text, {"bluetooth_off"}))
        return "البلوتوث مغلق. فعّل البلوتوث ثم أعد البحث عن الطابعات.";
    // Comes before the time-out test: a text such as "connection reset, timed out" fits both and
    // gives the connection sentence.
    if (mentions(text, {"failed host lookup", "network is unreachable", "connection refused", "connection closed",
                        "connection reset", "software caused connection abort", "clientexception"}))
        return noConnection;
    if (mentions(text, {"timeout", "timed out"}))
        return timedOut;

    // The leading name has to go first, because "exception" is itself a technical marker.
    // "PrinterException: paper is out" is judged, and shown, as "paper is out".
    const QString cleaned = ErrorMapper::clean(error);
    return isProgramError(error) || looksTechnical(cleaned) ? unexpected : cleaned;
}

std::optional<QString> drawerRefusal(const ApiException& error)
{
    struct Refusal {
        int status;
        const char* marker;
        const char* sentence;
    };
    // The first row that fits wins, so the bare "already" must stay last. A 422 with "already
    // closed" stops at the fourth row; placed earlier, the bare marker would take it and give the
    // sentence about a linked order.
    static constexpr Refusal refusals[] = {
        {404, "no branch is assigned", "لم يتم تعيين فرع لحسابك. تواصل مع الإدارة."},
        {404, "branch is closed", "الفرع مغلق اليوم، لا يمكن فتح العهدة."},
        {422, "already opened", "لديك عهدة مفتوحة بالفعل في هذا الفرع."},
        {422, "already closed", "العهدة مغلقة بالفعل."},
        {422, "already", "هذا الطلب مرتبط بعهدة مسبقاً."},
    };
    for (const Refusal& refusal : refusals) {
        if (error.statusCode() == refusal.status && mentions(error.message(), {refusal.marker}))
            return refusal.sentence;
    }
    return std::nullopt;
}

} // namespace

QString ErrorMapper::friendly(const std::exception& error)
{
    if (const auto* const network = as<NetworkException>(error)) {
        if (network->isSocketError())
            return noInternet;
        // Two kinds are left here: `BrokenAnswer`, worded as a lost connection, and `Unusable`,
        // for which checking the network is not suggested.
        return network->kind() == NetworkException::Kind::BrokenAnswer ? noConnection : unexpected;
    }
    if (as<TimeoutException>(error))
        return timedOutCheckNetwork;
    if (const auto* const answer = as<ApiException>(error))
        return sentenceForAnswer(*answer);
    return sentenceForText(error);
}

QString ErrorMapper::friendlyWrite(const std::exception& error)
{
    // A time-out, a failed socket and a broken answer all leave open whether the write took
    // effect. Only `NeverReached` rules it out, and so gets the plain sentence that invites
    // another try.
    if (isTransportFailure(error) && !neverReachedServer(error))
        return noAnswerMayBeRecorded;
    return friendly(error);
}

QString ErrorMapper::cashDrawer(const std::exception& error)
{
    if (const auto* const answer = as<ApiException>(error)) {
        // Without a fitting row the answer goes on to the general wording below.
        if (const auto sentence = drawerRefusal(*answer))
            return *sentence;
    }
    return useDrawerTerm(friendly(error));
}

QString ErrorMapper::reports(const std::exception& error)
{
    const auto* const answer = as<ApiException>(error);
    if (answer && answer->statusCode() == 403)
        return "لا تملك صلاحية عرض التقارير.";
    if (answer && answer->statusCode() == 422 && mentions(answer->message(), {"branch"}))
        return "تصفية الشِفت متاحة عند اختيار فرع واحد فقط.";
    return friendly(error);
}

QString ErrorMapper::coupon(const std::exception& error)
{
    const auto* const answer = as<ApiException>(error);
    // What says nothing about the coupon itself leaves here: failures without an answer, 5xx
    // answers and a missing module. A 401 stays, and is treated like any other refusal.
    if (!answer || answer->statusCode() >= 500 || isModuleNotInstalled(*answer))
        return friendly(error);

    // `message()` carries no exception name, unlike `what()`, whose "ApiException(…)" would make
    // `looksTechnical` reject every reason.
    const QString reason = answer->message().trimmed();
    if (reason.isEmpty() || reason.startsWith("Unknown error") || looksTechnical(reason))
        return couponNotApplied;
    return reason;
}

QString ErrorMapper::nearpay(const std::exception& error)
{
    // The text is searched before the type is looked at, so a server answer or network failure
    // that mentions one of these markers also gets the general sentence.
    return mentions(textOf(error), {"failure", "message=", "nearpay", "terminalsdk"}) ? operationFailed
                                                                                      : friendly(error);
}

bool ErrorMapper::isTransportFailure(const std::exception& error)
{
    // `Unusable` is left out: a bad address or certificate is not a passing loss of connection,
    // and `boardFeedStatusFromError` reports it as `ServerError`, not `Offline`.
    if (const auto* const network = as<NetworkException>(error))
        return network->kind() != NetworkException::Kind::Unusable;
    return as<TimeoutException>(error) != nullptr;
}

bool ErrorMapper::neverReachedServer(const std::exception& error)
{
    const auto* const network = as<NetworkException>(error);
    return network && network->kind() == NetworkException::Kind::NeverReached;
}

bool ErrorMapper::isModuleNotInstalled(const ApiException& error)
{
    // The status alone is not enough, since a 404 may also mean a missing record or, for the cash
    // drawer, a closed branch. The marker may be in either language.
    return error.statusCode() == 404 && mentions(error.message(), {"غير مثبت", "not installed"});
}

QString ErrorMapper::translationKey(const QString& sentence)
{
    // Only a whole, equal sentence is found; a text that merely contains one comes back unchanged.
    const auto found = std::ranges::find(translatedSentences, sentence,
                                         [](const auto& entry) { return QString::fromUtf8(entry.first); });
    return found == std::end(translatedSentences) ? sentence : QString{found->second};
}

QString ErrorMapper::clean(const std::exception& error)
{
    const QString text = withoutExceptionName(error);
    // "ApiException(400): " with nothing after it leaves an empty text, so the general sentence
    // stands in and the result is never empty.
    return text.isEmpty() ? operationFailed : text;
}

BoardFeedStatus boardFeedStatusFromError(const std::exception& error)
{
    if (ErrorMapper::isTransportFailure(error))
        return BoardFeedStatus::Offline;
    const auto* const answer = as<ApiException>(error);
    const bool refused = answer && (answer->statusCode() == 401 || answer->statusCode() == 403);
    // Everything that is neither a transport failure nor a 401 or 403 ends as `ServerError`, also
    // a failure that is no server answer at all.
    return refused ? BoardFeedStatus::Unauthorized : BoardFeedStatus::ServerError;
}

} // namespace vantrel

/*
 * Checks how a failed replay decides the state of its queue row. Exceptions of the network layer
 * are thrown, caught and handed to outcomeOfFailure, once as a sale and once as a confirmation,
 * and to saysAlreadyConfirmed. One table rewords the exceptions' own sentences and expects
 * unchanged decisions; the other shows which words from the server finish a confirmation.
 */
#include "core/network/api_exception.h"
#include "features/sync/data/replay.h"
#include "runtime/clock.h"

#include <gmock/gmock.h>

namespace vantrel::sync {
namespace {

using Kind = NetworkException::Kind;

/// How a row ends, for a sale and for a confirmation, without the sentence it shows.
struct Decision {
    // Both texts read "status/retries" for a row with one retry behind it: "failed/2" counts this
    // attempt, "failed/1" does not, and "failed/5" uses up all retries at once.
    QString sale;
    QString confirmation;
    bool confirmed = false;
    bool operator==(const Decision&) const = default;
    // GoogleTest finds this by argument-dependent lookup and prints both decisions with it when a
    // comparison fails.
    friend void PrintTo(const Decision& decision, std::ostream* out)
    {
        *out << decision.sale.toStdString() << ", " << decision.confirmation.toStdString()
             << (decision.confirmed ? ", confirmed" : "");
    }
};

// The failure is really thrown and caught as std::exception, so the code under test has to tell
// the types apart by itself, as it would in a run.
Decision decide(const std::function<void(const QString&)>& fail, const QString& ours)
{
    try {
        fail(ours);
    } catch (const std::exception& failure) {
        const auto row = [&](bool isSale) {
            const RowOutcome outcome = outcomeOfFailure(failure, isSale, 1);
            return QString{"%1/%2"}.arg(outcome.status).arg(outcome.retryCount);
        };
        return {row(true), row(false), saysAlreadyConfirmed(failure)};
    }
    // Reached only if the callback returned without throwing; the empty result then fails the
    // comparison as well.
    ADD_FAILURE() << "nothing was thrown";
    return {};
}

// Each failure as the network layer makes it, around one of our own sentences. Whatever that sentence says,
// even the words that the server's answer is read for, every row is decided as with the sentence we ship.
TEST(ReplayDecision, RestsOnTypesStatusAndTheServersWordsAndNeverOnOurSentences)
{
    // A sale and a confirmation part where the server may have acted without the till hearing of
    // it: a broken answer, a failed socket or a timeout sends the sale to "needs_review", while
    // the confirmation stays "failed". A 422 that could be read ends the retries, but the same
    // status with an unreadable body costs just one. A server never reached costs none.
    const struct {
        const char* shipped;
        std::function<void(const QString&)> fail;
        Decision decision;
    } cases[] = {
        {"خطأ في الخادم (403): استجابة غير متوقعة",
         [](const QString& ours) { throw UnreadableAnswerException{ours, 403}; },
         {"failed/2", "failed/2"}},
        {"خطأ في الخادم (200): استجابة غير متوقعة",
         [](const QString& ours) { throw UnreadableAnswerException{ours, 200}; },
         {"failed/2", "failed/2"}},
        {"فشل تحليل الاستجابة: unexpected end of input",
         [](const QString& ours) { throw UnreadableAnswerException{ours, 422}; },
         {"failed/2", "failed/2"}},
        {"تعذّر إتمام العملية.", [](const QString& ours) { throw ApiException{ours, 422}; }, {"failed/5", "failed/5"}},
        {"Unknown error (409)", [](const QString& ours) { throw ApiException{ours, 409}; }, {"failed/5", "failed/5"}},
        {"Unauthorized", [](const QString& ours) { throw UnauthorizedException{ours}; }, {"failed/2", "failed/2"}},
        {"Unknown error (503)", [](const QString& ours) { throw ApiException{ours, 503}; }, {"failed/2", "failed/2"}},
        {"connection refused",
         [](const QString& ours) { throw NetworkException{Kind::NeverReached, ours}; },
         {"failed/1", "failed/1"}},
        {"remote host closed",
         [](const QString& ours) { throw NetworkException{Kind::BrokenAnswer, ours}; },
         {"needs_review/2", "failed/2"}},
        {"network error",
         [](const QString& ours) { throw NetworkException{Kind::SocketFailed, ours}; },
         {"needs_review/2", "failed/2"}},
        {"bad certificate",
         [](const QString& ours) { throw NetworkException{Kind::Unusable, ours}; },
         {"failed/2", "failed/2"}},
        {"Timed out", [](const QString&) { throw TimeoutException{}; }, {"needs_review/2", "failed/2"}},
        {"database is locked", [](const QString& ours) { throw Error{ours}; }, {"failed/2", "failed/2"}},
    };
    // Some of these phrases finish a confirmation when the server says them, and others are the
    // sentences of other rows. Code that searched the exception's message would decide differently
    // here.
    const QString rewordings[] = {
        "The server sent something we cannot read",
        "استجابة غير متوقعة",
        "فشل تحليل الاستجابة",
        "connection refused",
        "timed out",
        "Order already confirmed",
        "الطلب مدفوع بالفعل",
        "",
    };
    for (const auto& [shipped, fail, decision] : cases) {
        EXPECT_EQ(decide(fail, shipped), decision) << shipped;
        for (const QString& reworded : rewordings)
            EXPECT_EQ(decide(fail, reworded), decision) << shipped << " reworded as " << reworded.toStdString();
    }
}

TEST(ReplayDecision, AConfirmationIsDoneOnlyOnTheServersOwnWords)
{
    // The last argument holds the server's words. Without it the same message counts for nothing,
    // as the third case shows. The words must also come with a refusal, so "already paid" under
    // status 500 does not count, and a negated sentence is no match.
    const std::pair<ApiException, bool> cases[] = {
        {ApiException{"Order already confirmed", 409, "Order already confirmed"}, true},
        {ApiException{"تم تأكيد الطلب", 422, "تم تأكيد الطلب"}, true},
        {ApiException{"Order already confirmed", 409}, false},
        {ApiException{"Order isn't already paid", 409, "Order isn't already paid"}, false},
        {ApiException{"already paid", 500, "already paid"}, false},
        {UnauthorizedException{"already paid", "already paid"}, true},
    };
    for (const auto& [failure, done] : cases)
        EXPECT_EQ(saysAlreadyConfirmed(failure), done) << failure.what();
}

} // namespace
} // namespace vantrel::sync

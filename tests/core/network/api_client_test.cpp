/*
 * Checks the API client against a scripted back office: the bytes it sends, how answers become
 * JSON, a kept body or an exception, and what happens around token refresh and sign-out. A test
 * queues one answer with failOnce() or a standing one with failAlways(), makes the call, then
 * looks at the result and at the last request received. Refreshes wait for a completer and held
 * answers for release(), so the test decides in which order overlapping events happen.
 */
#include "core/network/answer_reader.h"
#include "core/network/network_fixture.h"

namespace vantrel::test {
namespace {

using testing::StartsWith;
using Token = std::optional<QString>;

const back_office::Headers jsonType{{"Content-Type", "application/json"}};

class ApiClientTest : public NetworkFixture {
protected:
    /// Refreshes end when the test completes `refreshed`.
    ApiClientTest()
    {
        api.tokenRefresher = [this] {
            ++refreshes;
            return asTask(refreshed.future());
        };
    }

    // Makes a conditional request that gets `answer`. A tagged 200 puts its body among the kept
    // answers, and a 304 brings the kept one back.
    Json getKept(const QString& path, const Fault& answer)
    {
        office.failOnce("*", answer);
        return await(api.get(path, {.conditional = true}));
    }

    // A kept answer shows itself by the If-None-Match header that the client sends for it. The
    // probe is answered with 500, so that asking neither stores nor replaces anything.
    bool isKept(const QString& path)
    {
        office.failOnce("*", Fault::error(500));
        failureOf<ApiException>(api.get(path, {.conditional = true}));
        return !office.lastRequest().header("If-None-Match").isNull();
    }

    // Each path gets the same tag, so a kept answer can only be told from another by its path.
    static Fault tagged(const QByteArray& body = "{}") { return Fault::raw(200, body, {{"ETag", "\"v1\""}}); }

    int refreshes = 0;
    Completer<Token> refreshed;
};

TEST_F(ApiClientTest, SendsPathsAndQueriesByteForByte)
{
    office.failAlways("*", Fault::answer(200, Json::object()));
    const auto targetOf = [&](const QString& path, const QueryParams& query = {}) {
        await(api.get(path, {.queryParams = query}));
        return office.lastRequest().target;
    };

    // Parameters keep their order after the locale, and a list repeats its name once for each
    // entry.
    EXPECT_EQ(targetOf("/a", {{"page", 2}, {"status", QStringList{"new", "accepted"}}, {"all", true}}),
              "/a?locale=ar&page=2&status=new&status=accepted&all=true");
    // A locale from the caller takes the place of the default one instead of following it as a
    // second.
    EXPECT_EQ(targetOf("/a", {{"page", 2}, {"locale", "en"}}), "/a?locale=en&page=2");
    // Query values are sent as they are, so "+03,x" stays untouched. Text that may hold separators
    // has to go through queryComponent() first, which makes "&" into "%26" and a space into "+".
    EXPECT_EQ(targetOf("/a", {{"q", queryComponent("+9 &/=#%ع")}, {"from", "12:00+03,x"}}),
              "/a?locale=ar&q=%2B9+%26%2F%3D%23%25%D8%B9&from=12:00+03,x");
    EXPECT_EQ(targetOf(ApiConstants::cashierOrderCancel("6a-F_1.~:")),
              "/dashboard/cashier/orders/6a-F_1.~:/cancel?locale=ar");
    // An id must stay one path segment: its slash becomes "%2F", and a "%2F" already in it becomes
    // "%252F", so that it is not decoded into a slash.
    EXPECT_EQ(targetOf(ApiConstants::cashierOrderCancel("../a?b#c%2F")),
              "/dashboard/cashier/orders/..%2Fa%3Fb%23c%252F/cancel?locale=ar");
    // URL rules treat ".." as a step up, and "%2E%2E" too, so the dots are encoded twice.
    EXPECT_EQ(targetOf(ApiConstants::cashierOrder("..")), "/dashboard/cashier/orders/%252E%252E?locale=ar");
}

TEST_F(ApiClientTest, SendsTheRawTokenAndLetsAPostReplaceHeaders)
{
    office.failAlways("*", Fault::answer(201, Json::object()));
    const Json body{{"z", 500.0}, {"a", std::string(300'000, 'x')}};
    await(api.put("/a", body));
    EXPECT_EQ(office.lastRequest().method, "PUT");
    // The token is the whole header, with no scheme such as "Bearer" before it.
    EXPECT_EQ(office.lastRequest().header("Authorization"), api.authToken);
    EXPECT_EQ(office.lastRequest().header("Content-Type"), "application/json");
    EXPECT_EQ(office.lastRequest().body, json::toBytes(body));

    // A header given with the call replaces the client's own, here the token, and others are
    // added. Without a body nothing is sent, not even "{}".
    await(api.post("/a", {.headers = {{"Authorization", "activation"}, {"Idempotency-Key", "k"}}}));
    EXPECT_EQ(office.lastRequest().header("Authorization"), "activation");
    EXPECT_EQ(office.lastRequest().header("Idempotency-Key"), "k");
    EXPECT_EQ(office.lastRequest().body, "");

    api.clearToken();
    await(api.get("/a"));
    // The header is left out, not sent empty.
    EXPECT_TRUE(office.lastRequest().header("Authorization").isNull());
}

TEST_F(ApiClientTest, EveryOtherAnswerFailsWithItsMessageAndStatus)
{
    // What a failure holds: an answer that was no JSON object, an object without a message, or the
    // server's own words. Only the last fills serverWords(), so a caller can tell them from text
    // the client made up.
    enum Says { Unreadable, Nothing, Words };
    // Spaces after a JSON value are allowed, so the padding changes the size of an answer and not
    // its meaning.
    const QByteArray padding(60'000, ' ');
    // `message` goes before `error`, and a null one is passed over. An error that is not text is
    // shown as compact JSON, so 7 becomes "7". A 202 fails even with a readable object. Some
    // messages are given only by their start, as the parser's own text follows.
    const std::tuple<Fault, int, const char*, Says> cases[] = {
        {Fault::garbage(502), 502, "خطأ في الخادم (502): استجابة غير متوقعة", Unreadable},
        {Fault::garbage(200), 200, "خطأ في الخادم (200): استجابة غير متوقعة", Unreadable},
        {Fault::raw(204, {}), 204, "خطأ في الخادم (204): استجابة غير متوقعة", Unreadable},
        {Fault::raw(304, {}), 304, "خطأ في الخادم (304): استجابة غير متوقعة", Unreadable},
        {Fault::raw(403, "<html>Sign in to the hotel wifi</html>"), 403, "خطأ في الخادم (403): استجابة غير متوقعة",
         Unreadable},
        {Fault::raw(200, R"({"data": [1,)", jsonType), 200, "فشل تحليل الاستجابة: ", Unreadable},
        {Fault::raw(200, " [1]"), 200, "فشل تحليل الاستجابة: ", Unreadable},
        {Fault::raw(200, "[1]" + padding), 200, "فشل تحليل الاستجابة: ", Unreadable},
        {Fault::raw(202, "{}"), 202, "Unknown error (202)", Nothing},
        {Fault::raw(400, R"({"message": "first", "error": "second"})"), 400, "first", Words},
        {Fault::raw(422, R"({"message": null, "error": "second"})" + padding), 422, "second", Words},
        {Fault::raw(422, R"({"error": {"phone": ["bad"]}})"), 422, R"({"phone":["bad"]})", Words},
        {Fault::raw(500, R"({"message": 7})"), 500, "7", Words},
    };
    for (const auto& [answer, status, message, says] : cases) {
        office.failOnce("*", answer);
        const auto failure =
            says == Unreadable ? failureOf<UnreadableAnswerException>(sell()) : failureOf<ApiException>(sell());
        EXPECT_EQ(failure.statusCode(), status) << message;
        EXPECT_THAT(failure.message().toStdString(), StartsWith(message));
        EXPECT_EQ(failure.serverWords(), says == Words ? std::optional{failure.message()} : std::nullopt) << message;
    }
}

TEST_F(ApiClientTest, ReadsALargeAnswer)
{
    const Json large{{"text", std::string(3'000'000, 'x')}, {"name", "حمص"}};
    office.failOnce("*", Fault::answer(200, large));
    // Compared inside EXPECT_TRUE so that a failure does not print both 3 MB values.
    EXPECT_TRUE(await(api.get("/a")) == large);
}

TEST_F(ApiClientTest, ParallelRefusalsShareOneRefreshAlsoWhenOneComesLate)
{
    QStringList announced;
    api.onTokenRefreshed = [&](const QString& token) { announced.append(token); };
    office.expireTokens();
    // The sale leaves with the expired token, but its refusal is held back until the refresh is
    // over.
    office.failOnce(makeOrder, Fault::hang());

    auto late = sell();
    auto first = api.get(branches);
    auto second = api.get(branches);
    // All three requests are out with the old token, and the two refused ones wait for the same
    // refresh.
    ASSERT_EVENTUALLY(refreshes == 1 && office.count() == 3);
    const QString fresh = office.tokenFor();
    refreshed.complete(fresh);
    await(std::move(first));
    await(std::move(second));
    // The late 401 belongs to a token that has been replaced since. The sale has to be repeated
    // with the fresh one, without asking for another.
    office.release();
    await(std::move(late));

    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(announced, QStringList(3, fresh));
    // Three requests and one repeat of each. The refused sale was not booked, so one order exists.
    EXPECT_EQ(office.count(), 6);
    EXPECT_EQ(office.state().orders.size(), 1);
}

TEST_F(ApiClientTest, A401StandsWhenSkippedOrNotRefreshedOrRepeated)
{
    // A Basic challenge invites an HTTP library to ask for credentials and send again by itself.
    // The request counts below would show that.
    office.failAlways("*", Fault::raw(401, "{}", {{"WWW-Authenticate", "Basic realm=\"office\""}}));
    EXPECT_EQ(failureOf<UnauthorizedException>(api.post("/a", {.skipAuthRetry = true})).message(), "Unauthorized");
    // A download does not refresh either; its 401 goes straight to the caller.
    failureOf<UnauthorizedException>(api.download("/a"));
    EXPECT_EQ(refreshes, 0);

    office.clearRequests();
    // A refresh that yields no token leaves the first 401 standing, and nothing is sent again.
    refreshed.complete(std::nullopt);
    failureOf<UnauthorizedException>(sell());
    EXPECT_EQ(office.count(), 1);

    office.clearRequests();
    // A completer is used once, so the second refresh needs a new one. The refresher reads the
    // member when it is called and so finds it.
    refreshed = {};
    refreshed.complete("fresh");
    failureOf<UnauthorizedException>(sell());
    // The repeat was refused as well. It must not lead to another refresh, or the client would go
    // round for as long as the office says 401.
    EXPECT_EQ(office.count(), 2);
    EXPECT_EQ(office.lastRequest().header("Authorization"), "fresh");
}

TEST_F(ApiClientTest, NeverRepeatsARequestAsTheNextUser)
{
    // This refusal is held until after the sign-out, while the next sale has its refusal already
    // and is waiting for the refresh when the user leaves.
    office.failOnce(makeOrder, Fault::error(401).held());
    auto answeredAfterSignOut = sell();
    waitForHeld(1);
    office.failOnce(makeOrder, Fault::error(401));
    auto refreshingAtSignOut = sell();
    ASSERT_EVENTUALLY(refreshes == 1);

    api.clearToken();
    api.authToken = "next user";
    office.release();
    // The refresh ends only now, with a token of the user who has left. It must neither replace
    // the new user's token nor send the old sale again.
    refreshed.complete("previous user");

    failureOf<UnauthorizedException>(std::move(answeredAfterSignOut));
    failureOf<UnauthorizedException>(std::move(refreshingAtSignOut));
    // The held refusal arrives after the change of user, so it must not start a refresh in the new
    // user's name.
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(office.count(), 2);
    EXPECT_EQ(api.authToken, "next user");
}

TEST_F(ApiClientTest, TellsOfForbiddenWritesAndMissingModules)
{
    int forbidden = 0;
    int missing = 0;
    api.onWriteForbidden = [&] { ++forbidden; };
    api.onModuleMissing = [&] { ++missing; };

    office.failAlways("*", Fault::error(403));
    failureOf<ApiException>(api.get("/a"));
    failureOf<ApiException>(api.put("/a", Json::object()));
    failureOf<ApiException>(api.putChecked("/a", Json::object()));
    office.failAlways("*", Fault::error(404, "App Not Installed"));
    failureOf<ApiException>(api.get("/a"));
    failureOf<ApiException>(api.download("/a"));
    failureOf<ApiException>(api.putChecked("/a", Json::object()));

    // The refused get() does not count, as it is no write; put() and putChecked() do.
    EXPECT_EQ(forbidden, 2);
    EXPECT_EQ(missing, 2);
}

TEST_F(ApiClientTest, ACheckedWriteFailsOnlyForItsRefusal)
{
    const Json body{{"progress", "delivered"}};
    const std::string padding(2'000, 'x');
    office.failOnce("*", Fault::answer(200, {{"success", true}, {"order", padding}}));
    await(api.putChecked("/a", body));
    EXPECT_EQ(office.lastRequest().method, "PUT");
    EXPECT_EQ(office.lastRequest().body, json::toBytes(body));
    // An answer without `success` passes. It takes an explicit false to make a 200 a refusal.
    office.failOnce("*", Fault::answer(201, Json::object()));
    await(api.putChecked("/a", body));

    // A 200 with `success` false is reported as 422, with the office's words if it gave any and a
    // stock message otherwise. An object cut short cannot be shown to be free of a refusal, so it
    // fails too and keeps its status 200.
    const std::tuple<Fault, int, const char*, std::optional<QString>> refused[] = {
        {Fault::answer(200, {{"success", false}, {"error", "Closed"}, {"order", padding}}), 422, "Closed", "Closed"},
        {Fault::answer(200, {{"success", false}}), 422, "تعذّر إتمام العملية.", std::nullopt},
        {Fault::raw(200, R"({"success": false, "error": "Closed")", jsonType), 200,
         "فشل تحليل الاستجابة: ", std::nullopt},
        {Fault::raw(409, R"({"message": "Taken"})"), 409, "Taken", "Taken"},
    };
    for (const auto& [answer, status, message, words] : refused) {
        office.failOnce("*", answer);
        const auto failure = failureOf<ApiException>(api.putChecked("/a", body));
        EXPECT_EQ(failure.statusCode(), status) << message;
        EXPECT_THAT(failure.message().toStdString(), StartsWith(message));
        EXPECT_EQ(failure.serverWords(), words) << message;
    }
}

/// Notes `name` in `reached` once `answer` has been read, only checked for a refusal if `checked`.
Task<> noteWhenRead(HttpAnswer answer, QString name, QStringList* reached, bool checked = false)
{
    // The coroutine may go on after spawn() has returned, so it holds the answer and the name by
    // value. The list behind `reached` has to live until it ends.
    try {
        if (checked) {
            const std::optional<ApiException> refusal = co_await refusalOf(std::move(answer));
            reached->append(name + (refusal ? " refused" : ""));
        } else {
            const Json object = co_await handleResponse(std::move(answer));
            reached->append(name + (object.contains("n") ? "" : " misread"));
        }
    } catch (const ApiException&) {
        reached->append(name + " failed");
    }
}

TEST_F(ApiClientTest, AnswersReachTheirCallersInTheOrderTheyCame)
{
    // The two checked answers are read on a worker, the last in place; only the largest may overtake the others.
    const QByteArray padded = R"({"n": 1, "text": ")" + QByteArray(4'000, 'x') + R"("})";
    // The same object without its closing quote and brace, so reading it fails.
    const QByteArray broken = R"({"n": 1, "text": ")" + QByteArray(4'000, 'x');
    const QByteArray tiny = R"({"n": 3})";
    QStringList reached;
    spawn(noteWhenRead({.status = 200, .body = padded}, "first", &reached, true));
    spawn(noteWhenRead({.status = 200, .body = broken}, "second", &reached, true));
    spawn(noteWhenRead({.status = 200, .body = tiny}, "third", &reached));
    settle();
    // "third" is the quickest to read but came last, so it waits, even for an answer that turns
    // out to be broken.
    EXPECT_EQ(reached, QStringList({"first", "second failed", "third"}));

    // With none waiting, an answer for its caller to read is read at once, as is the smallest checked one.
    reached.clear();
    spawn(noteWhenRead({.status = 200, .body = tiny}, "alone", &reached));
    spawn(noteWhenRead({.status = 200, .body = padded}, "padded", &reached));
    spawn(noteWhenRead({.status = 200, .body = tiny}, "checked", &reached, true));
    // There is no settle() before this check: all three must have been read by the time spawn()
    // returned.
    EXPECT_EQ(reached, QStringList({"alone", "padded", "checked"}));
}

TEST_F(ApiClientTest, A304GivesTheKeptBodyAndTheNextChange)
{
    const Json first = getKept("/menu", tagged(R"({"dishes": 60})"));

    HttpHeaders seen;
    // A 304 has no body, but its headers still reach the caller, and their names are found in any
    // case.
    office.failOnce("*", Fault::raw(304, {}, {{"X-Next-Change-In", "9000"}}));
    EXPECT_EQ(await(api.get("/menu", {.conditional = true, .onHeaders = [&](const HttpHeaders& h) { seen = h; }})),
              first);
    EXPECT_EQ(office.lastRequest().header("If-None-Match"), "\"v1\"");
    EXPECT_EQ(seen.value("x-next-change-in"), "9000");
}

TEST_F(ApiClientTest, AnUnchangedAnswerReadsAsItDidUntilTheServerSendsAnother)
{
    const Fault unchanged = Fault::raw(304, {});
    getKept("/board", tagged(R"({"orders": [1]})"));
    getKept("/other", tagged(R"({"orders": [9]})"));
    EXPECT_EQ(getKept("/board", unchanged), Json({{"orders", {1}}}));
    // Asked twice, since handing out the kept body must not use it up.
    EXPECT_EQ(getKept("/board", unchanged), Json({{"orders", {1}}}));

    getKept("/board", Fault::raw(200, R"({"orders": [1, 2]})", {{"ETag", "\"v2\""}}));
    EXPECT_EQ(getKept("/board", unchanged), Json({{"orders", {1, 2}}}));
    EXPECT_EQ(office.lastRequest().header("If-None-Match"), "\"v2\"");
    // "/other" was kept under the same tag as "/board" at first, and the change to "/board" must
    // leave it alone.
    EXPECT_EQ(getKept("/other", unchanged), Json({{"orders", {9}}}));
}

TEST_F(ApiClientTest, ASharedAnswerIsTheSameObjectUntilTheServerSendsAnother)
{
    const auto sharedAnswer = [&](const Fault& answer) {
        office.failOnce("*", answer);
        return await(api.getShared("/board"));
    };
    const Fault unchanged = Fault::raw(304, {});
    const std::shared_ptr<const Json> first = sharedAnswer(tagged(R"({"orders": [1]})"));
    EXPECT_EQ(*first, Json({{"orders", {1}}}));
    // Compares the pointers, not the contents: a 304 must not cost a second parse or a copy.
    EXPECT_EQ(sharedAnswer(unchanged), first);
    // get() and getShared() draw on the same kept answer for a path.
    EXPECT_EQ(getKept("/board", unchanged), *first);

    const std::shared_ptr<const Json> changed =
        sharedAnswer(Fault::raw(200, R"({"orders": [1, 2]})", {{"ETag", "\"v2\""}}));
    EXPECT_NE(changed, first);
    EXPECT_EQ(*changed, Json({{"orders", {1, 2}}}));
    // Whoever still holds the first object sees it unchanged; the new answer is an object of its
    // own.
    EXPECT_EQ(*first, Json({{"orders", {1}}}));
    EXPECT_EQ(sharedAnswer(unchanged), changed);
}

TEST_F(ApiClientTest, ALargeUnchangedAnswerIsReadAgainAsItDid)
{
    // Too large to keep as read, it is read again from its kept bytes.
    const QByteArray dishes = QByteArray{R"({"dishes": ")"} + QByteArray(300 * 1024, 'x') + R"("})";
    const Json first = getKept("/menu", tagged(dishes));
    EXPECT_EQ(getKept("/menu", Fault::raw(304, {})), first);
    EXPECT_EQ(getKept("/menu", Fault::raw(304, {})), first);
}

TEST_F(ApiClientTest, KeepsSixteenAnswersAndEightMebibytes)
{
    for (int index = 0; index < 16; ++index)
        getKept("/" + QString::number(index), tagged());
    // Being used again makes "/0" the latest, so the seventeenth answer pushes out "/1", which has
    // now gone unused longest.
    getKept("/0", Fault::raw(304, {}));
    getKept("/16", tagged());
    EXPECT_TRUE(isKept("/0"));
    EXPECT_FALSE(isKept("/1"));
    EXPECT_TRUE(isKept("/2"));

    // Spaces fill the body up to exactly 8 MiB and leave it valid JSON.
    const QByteArray largest = QByteArray{"{}"}.leftJustified(8 * 1024 * 1024);
    // One byte over the limit: the answer is not kept, the older one for "/0" is dropped, and the
    // others stay.
    getKept("/0", tagged(largest + ' '));
    EXPECT_FALSE(isKept("/0"));
    EXPECT_TRUE(isKept("/16"));
    // Exactly the limit is still kept, but it leaves no room for the rest. The limit is for all
    // answers together, so even the two bytes of "/16" have to go.
    getKept("/0", tagged(largest));
    EXPECT_TRUE(isKept("/0"));
    EXPECT_FALSE(isKept("/16"));
}

TEST_F(ApiClientTest, AnUntaggedAnswerOrASignOutDropsWhatWasKept)
{
    getKept("/untagged", tagged());
    // With no tag there is nothing to ask by next time, and the older body is out of date, so it
    // is dropped.
    getKept("/untagged", Fault::raw(200, "{}"));
    EXPECT_FALSE(isKept("/untagged"));

    getKept("/kept", tagged());
    // This tagged answer is on its way while the user signs out. It still reaches its caller, but
    // keeping it would leave the old user's data for the next one.
    office.failOnce("*", tagged().held());
    auto inFlight = api.get("/late", {.conditional = true});
    waitForHeld(1);
    api.clearToken();
    office.release();
    await(std::move(inFlight));

    EXPECT_FALSE(isKept("/kept"));
    EXPECT_FALSE(isKept("/late"));
}

TEST_F(ApiClientTest, DownloadsBytesAndRefusesAnEmptyFileOrADocument)
{
    // The length is given because the bytes contain a zero, at which a plain C string would end
    // after "PK".
    const QByteArray file{"PK\0\3\xff", 5};
    office.failOnce("*", Fault::raw(200, file));
    EXPECT_EQ(await(api.download("/a")), file);
    office.failOnce("*", Fault::raw(200, {}));
    EXPECT_EQ(failureOf<ApiException>(api.download("/a")).message(), "الملف المُستلم فارغ");

    // The back office's refusal with status 200, and a document that is no file.
    const auto document = [](const char* body) {
        return Fault::raw(200, body, {{"Content-Type", "application/json"}});
    };
    office.failOnce("*", document(R"({"success":false,"error":"Not now"})"));
    EXPECT_EQ(failureOf<ApiException>(api.download("/a")).message(), "Not now");
    office.failOnce("*", document(R"({"success":true})"));
    failureOf<UnreadableAnswerException>(api.download("/a"));
    // A proxy's page, which would be saved under the file's name.
    office.failOnce("*", Fault::garbage(200));
    EXPECT_EQ(failureOf<UnreadableAnswerException>(api.download("/a")).message(),
              "خطأ في الخادم (200): استجابة غير متوقعة");
}

} // namespace
} // namespace vantrel::test

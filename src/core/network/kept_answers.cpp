/*
 * Keeps the bodies of answers that carry an ETag, so that a 304 can be turned back into a full 200
 * answer. `KeptAnswer::from` makes an entry, `keep` puts it at the end of the list, `find` hands
 * out a copy and `inPlaceOf` rebuilds the answer from it. The rebuilt body shares its bytes with
 * the entry, as copies of a QByteArray do, and the decoded JSON is matched to a body by that
 * shared address. The list runs from oldest to newest and holds a URL at most once.
 */
#include "core/network/kept_answers.h"

#include <algorithm>

namespace vantrel {
namespace {

constexpr qsizetype maxAnswers = 16;
constexpr qsizetype maxBytes = qsizetype{8} * 1024 * 1024;

void copyHeader(const QString& name, const HttpHeaders& from, HttpHeaders& to)
{
    if (from.contains(name))
        to.insert(name, from.value(name));
}

} // namespace

std::optional<KeptAnswer> KeptAnswer::from(const QString& url, const HttpAnswer& answer)
{
    KeptAnswer kept{.url = url, .etag = answer.headers.value("etag"), .body = answer.body};
    if (kept.etag.isEmpty())
        return std::nullopt;
    copyHeader("content-type", answer.headers, kept.headers);
    return kept;
}

HttpAnswer KeptAnswer::inPlaceOf(const HttpAnswer& notModified) const
{
    HttpAnswer answer{.status = 200, .headers = headers, .body = body};
    // The kept headers hold at most the content type, so this one comes from the 304 itself and is
    // as fresh as that answer.
    copyHeader("x-next-change-in", notModified.headers, answer.headers);
    return answer;
}

std::optional<KeptAnswer> KeptAnswers::find(const QString& url) const
{
    const auto found = std::ranges::find(answers_, url, &KeptAnswer::url);
    return found == answers_.end() ? std::nullopt : std::optional{*found};
}

void KeptAnswers::keep(KeptAnswer answer)
{
    // Forgetting first keeps one entry for each URL and moves a renewed one to the newest end. It
    // also drops the old entry when the new body turns out too large to keep.
    forget(answer.url);
    if (answer.body.size() > maxBytes)
        return;
    answers_.append(std::move(answer));
    // With 5 MiB kept, a new 4 MiB body makes 9 MiB, so the oldest go until the sum is within 8.
    // The new entry fits by itself, so the loop ends before removing it.
    while (answers_.size() > maxAnswers || keptBytes() > maxBytes)
        answers_.removeFirst();
}

std::shared_ptr<const Json> KeptAnswers::decodedFor(const QString& url, const HttpAnswer& answer) const
{
    const auto found = std::ranges::find(answers_, url, &KeptAnswer::url);
    // The same bytes, not only equal ones: the answer was rebuilt from this kept one.
    if (found == answers_.end() || found->body.constData() != answer.body.constData() ||
        found->body.size() != answer.body.size())
        return nullptr;
    return found->decoded;
}

// The pointer leads into `answers_` and holds only until the list next changes, so callers use it
// at once.
KeptAnswer* KeptAnswers::decodable(const QString& url, const QByteArray& body)
{
    // Copying what a large answer reads as, here and again when it comes back unchanged, would hold the UI thread
    // longer than reading its bytes on a worker does.
    if (body.size() > largestKeptDecoded)
        return nullptr;
    const auto found = std::ranges::find(answers_, url, &KeptAnswer::url);
    if (found == answers_.end() || found->body.constData() != body.constData() || found->body.size() != body.size())
        return nullptr;
    return &*found;
}

void KeptAnswers::keepDecoded(const QString& url, const QByteArray& body, const Json& decoded)
{
    if (KeptAnswer* const kept = decodable(url, body))
        kept->decoded = std::make_shared<const Json>(decoded);
}

void KeptAnswers::keepDecoded(const QString& url, const QByteArray& body, std::shared_ptr<const Json> decoded)
{
    if (KeptAnswer* const kept = decodable(url, body))
        kept->decoded = std::move(decoded);
}

void KeptAnswers::forget(const QString& url)
{
    answers_.removeIf([&](const KeptAnswer& answer) { return answer.url == url; });
}

qsizetype KeptAnswers::keptBytes() const
{
    qsizetype total = 0;
    for (const KeptAnswer& answer : answers_)
        total += answer.body.size();
    return total;
}

} // namespace vantrel

/*
 * Downloads images over HTTP and remembers those that succeeded for as long as the object lives.
 * `download` looks in the memo, then at recent failures, and only then goes to the network through
 * `fetch`, which turns errors and unfit answers into nothing. `downloadForPrint` wraps the same
 * path in a shared future, so that it can stop waiting while the download goes on to fill the
 * memo.
 */
#include "core/network/remote_image.h"

#include "core/network/http_client.h"

namespace vantrel {
namespace {

constexpr HttpClient::Limits downloadLimits{.total = 3s, .toConnect = 2s};
constexpr Duration printPatience = 800ms;
constexpr Duration blockAfterFailure = 60s;

/// Signed addresses of one image differ only in their query.
QString objectOf(const QString& url)
{
    return url.section('?', 0, 0);
}

bool stillBlocks(Duration failedAt)
{
    return monotonicNow() - failedAt < blockAfterFailure;
}

} // namespace

RemoteImage::RemoteImage() = default;
RemoteImage::~RemoteImage() = default;

Task<RemoteImage::Bytes> RemoteImage::download(std::optional<QString> url)
{
    if (!url || url->isEmpty())
        co_return std::nullopt;
    if (memo_.contains(objectOf(*url)))
        co_return memo_.value(objectOf(*url));
    if (recentlyFailed(*url))
        co_return std::nullopt;

    const Bytes bytes = co_await fetch(*url);
    if (bytes)
        memo_.insert(objectOf(*url), *bytes);
    else
        markFailed(*url);
    co_return bytes;
}

Task<RemoteImage::Bytes> RemoteImage::downloadForPrint(std::optional<QString> url)
{
    if (!url || memo_.contains(objectOf(*url)))
        co_return co_await download(url);

    // Ended downloads are dropped first: a failed one left here would go on answering with nothing
    // after its minute had passed.
    std::erase_if(inFlight_, [](const auto& entry) { return entry.second.isReady(); });
    if (!inFlight_.contains(*url))
        inFlight_.emplace(*url, share(download(url)));
    try {
        co_return co_await withTimeout(inFlight_.at(*url), printPatience);
    } catch (const TimeoutException&) {
        co_return std::nullopt;
    }
}

bool RemoteImage::looksLikeImage(const QByteArray& bytes)
{
    // The WebP test reads bytes 8 to 11, so twelve is the least that can be told apart.
    if (bytes.size() < 12)
        return false;
    const bool isWebp = bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP";
    return isWebp || bytes.startsWith("\x89PNG\r\n\x1a\n") || bytes.startsWith("\xff\xd8\xff") ||
           bytes.startsWith("GIF8") || bytes.startsWith("BM");
}

Task<RemoteImage::Bytes> RemoteImage::fetch(QString url)
{
    if (!http_)
        http_ = std::make_unique<HttpClient>();
    try {
        const HttpRequest request{.url = QUrl{url}, .headers = {{"Connection", "close"}}};
        const HttpAnswer answer = co_await http_->send(request, downloadLimits);
        if (answer.status == 200 && looksLikeImage(answer.body))
            co_return answer.body;
    } catch (const std::exception& error) {
        debugPrint("Image download failed: " + QString::fromUtf8(error.what()));
    }
    co_return std::nullopt;
}

bool RemoteImage::recentlyFailed(const QString& url) const
{
    const auto found = failedAt_.find(url);
    return found != failedAt_.end() && stillBlocks(found->second);
}

void RemoteImage::markFailed(const QString& url)
{
    // Failures older than a minute go whenever a new one is noted, which keeps the map small.
    std::erase_if(failedAt_, [](const auto& entry) { return !stillBlocks(entry.second); });
    failedAt_[url] = monotonicNow();
}

} // namespace vantrel

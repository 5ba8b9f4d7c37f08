#pragma once

#include "runtime/clock.h"

#include <QHash>

namespace vantrel {

class HttpClient;

/// Downloads small images, such as the logo, once for each run. Every failure gives nothing, and keeps that address
/// from being tried for a minute.
class RemoteImage {
public:
    using Bytes = std::optional<QByteArray>;

    RemoteImage();
    ~RemoteImage();

    Task<Bytes> download(std::optional<QString> url);
    /// Waits at most 800 ms. A late download goes on, so that the next print has the image.
    Task<Bytes> downloadForPrint(std::optional<QString> url);

    static bool looksLikeImage(const QByteArray& bytes);

private:
    Task<Bytes> fetch(QString url);
    bool recentlyFailed(const QString& url) const;
    void markFailed(const QString& url);

    std::unique_ptr<HttpClient> http_;
    /// By the address without its query.
    QHash<QString, QByteArray> memo_;
    std::map<QString, Future<Bytes>> inFlight_;
    std::map<QString, Duration> failedAt_;
};

} // namespace vantrel

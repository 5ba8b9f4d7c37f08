#pragma once

#include "runtime/clock.h"
#include "runtime/reactive.h"

#include <QCache>
#include <QNetworkAccessManager>
#include <QPixmap>

#include <map>

namespace vantrel {

/// Pictures by URL: downloaded once, kept on disk, decoded on a worker and held in memory within a cap.
class ImageCache {
public:
    static constexpr qsizetype maximumSizeBytes = 50'331'648;
    static constexpr qsizetype maximumSize = 200;

    struct Picture {
        /// Null while it loads, and when it failed.
        QPixmap pixmap;
        bool failed = false;
    };

    explicit ImageCache(const QString& folder);

    /// Starts loading what is not in memory. Whatever paints or binds with this is run again when it arrives.
    /// `decodeWidth` 0 keeps the picture's own width.
    Picture lookUp(const QString& url, int decodeWidth);
    bool isLoading() const { return !loading_.empty(); }

private:
    Task<> load(QString url, int decodeWidth, QString key);
    Task<QByteArray> download(QString url);

    QString folder_;
    QCache<QString, QPixmap> decoded_{maximumSizeBytes};
    std::map<QString, Observable> loading_;
    QHash<QString, Duration> failedAt_;
    std::unique_ptr<QNetworkAccessManager> network_;
};

} // namespace vantrel

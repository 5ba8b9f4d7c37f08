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

    /// What is made of a picture as it arrives, such as its cut to the box it shows in: `make` runs on the worker that
    /// decoded it, and `keep` on this thread with the picture as held, before whatever waits for it is told.
    struct Preparation {
        QString key; ///< One preparation per key is made of each picture.
        std::function<QImage(const QImage& picture)> make;
        std::function<void(const QPixmap& picture, QImage made)> keep;
    };

    explicit ImageCache(const QString& folder);

    /// Starts loading what is not in memory. Whatever paints or binds with this is run again when it arrives.
    /// `decodeWidth` 0 keeps the picture's own width.
    Picture lookUp(const QString& url, int decodeWidth);
    /// Makes `preparation` of a picture that is loading as it arrives.
    void prepareOnArrival(const QString& url, int decodeWidth, const Preparation& preparation);
    bool isLoading() const { return !loading_.empty(); }

private:
    static QString keyOf(const QString& url, int decodeWidth);
    Task<> load(QString url, int decodeWidth, QString key);
    Task<QByteArray> download(QString url);

    QString folder_;
    QCache<QString, QPixmap> decoded_{maximumSizeBytes};
    std::map<QString, Observable> loading_;
    std::map<QString, std::map<QString, Preparation>> preparations_;
    QHash<QString, Duration> failedAt_;
    std::unique_ptr<QNetworkAccessManager> network_;
};

} // namespace vantrel

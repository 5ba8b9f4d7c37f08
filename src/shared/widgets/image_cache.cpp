/*
 * Answers picture requests from memory and starts a load for what is missing, first from disk and
 * then from the network. A load decodes on a worker, makes the requested preparations there,
 * stores the result in memory and then tells whoever looked the picture up. The maps and the
 * memory cache are touched outside the worker jobs, which work on copies of what they need.
 */
#include "shared/widgets/image_cache.h"

#include "platform/files.h"
#include "runtime/best_effort.h"
#include "runtime/worker.h"
#include "shared/widgets/app_image.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QImageReader>
#include <QNetworkReply>

namespace vantrel {
namespace {

constexpr auto downloadLimit = 30s;
constexpr auto retryAfter = 60s;
constexpr int keptOnDiskDays = 30;

// A wider picture is scaled as it is read: 4000 by 3000 at width 400 becomes 400 by 300. The
// height is kept at 1 or more, since 5000 by 10 at width 100 would round to 0. Smaller pictures
// are not enlarged, and unreadable data gives a null image.
QImage decode(QIODevice& source, int width)
{
    QImageReader reader{&source};
    reader.setAutoTransform(true);
    if (const QSize own = reader.size(); width > 0 && own.width() > width)
        reader.setScaledSize({width, std::max(1, qRound(double(own.height()) * width / own.width()))});
    const QImage image = reader.read();
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

// Reading a file renews its modification time, which dropUnused takes as its last use. That needs
// write access, and opening for writing would create a missing file, hence the check for existence
// first.
QImage readStored(const QString& path, int width)
{
    QFile file{path};
    if (!file.exists() || !file.open(QIODevice::ReadWrite))
        return {};
    file.setFileTime(QDateTime::currentDateTime(), QFile::FileModificationTime);
    return decode(file, width);
}

/// File times are the system's, so the system's time judges them.
void dropUnused(const QString& folder)
{
    const QDateTime oldest = QDateTime::currentDateTime().addDays(-keptOnDiskDays);
    for (const QFileInfo& file : QDir{folder}.entryInfoList(QDir::Files)) {
        if (file.lastModified() < oldest)
            QFile::remove(file.filePath());
    }
}

} // namespace

ImageCache::ImageCache(const QString& folder) : folder_(folder)
{
    spawn(runOnWorker([folder] { dropUnused(folder); }));
}

// The width is part of the key, so one address at widths 100 and 200 makes two entries in memory.
QString ImageCache::keyOf(const QString& url, int decodeWidth)
{
    return AppImage::stableCacheKey(url).value_or(url) + ' ' + QString::number(decodeWidth);
}

// Memory is asked first, then the recent failures, and a load is started last. A failure less than
// 60 seconds old is reported without a new attempt.
ImageCache::Picture ImageCache::lookUp(const QString& url, int decodeWidth)
{
    const QString key = keyOf(url, decodeWidth);
    if (const QPixmap* pixmap = decoded_.object(key))
        return {*pixmap};

    const auto failure = failedAt_.constFind(key);
    const bool failed = failure != failedAt_.cend();
    if (failed && monotonicNow() - *failure < retryAfter)
        return {.failed = true};

    // A second request for a key already loading finds the existing entry and joins it rather than
    // starting another load. The caller is tracked before the load starts, because the load
    // removes this entry when it ends.
    const auto [arrival, isNew] = loading_.try_emplace(key);
    arrival->second.track();
    if (isNew)
        spawn(load(url, decodeWidth, key));
    // While a retry runs, the earlier failure is still reported.
    return {.failed = failed};
}

void ImageCache::prepareOnArrival(const QString& url, int decodeWidth, const Preparation& preparation)
{
    // Nothing is recorded unless the picture is loading, and the first preparation under a key
    // wins over later ones.
    if (const QString key = keyOf(url, decodeWidth); loading_.contains(key))
        preparations_[key].try_emplace(preparation.key, preparation);
}

Task<> ImageCache::load(QString url, int decodeWidth, QString key)
{
    // The width is left out here, so a single stored file serves all decode widths.
    const QByteArray identity = AppImage::stableCacheKey(url).value_or(url).toUtf8();
    const QString path = folder_ + '/' + QCryptographicHash::hash(identity, QCryptographicHash::Sha256).toHex();
    QImage image = co_await runOnWorker([=] { return readStored(path, decodeWidth); });
    if (image.isNull()) {
        const QByteArray bytes = co_await download(url);
        image = co_await runOnWorker([=] {
            QBuffer buffer;
            buffer.setData(bytes);
            return decode(buffer, decodeWidth);
        });
        // The downloaded bytes are stored unscaled, and just when they decode, so an error page
        // does not end up on disk as a picture. The load does not wait for the writing.
        if (!image.isNull())
            spawn(bestEffort("Storing a picture", runOnWorker([=] { replaceFile(path, bytes); })));
    }

    // Cutting a picture to its box takes longer than painting a whole page of them, so it is done here too.
    std::vector<Preparation> preparations;
    // The requests are taken out even when the picture failed, so they do not linger in the map.
    if (auto asked = preparations_.extract(key); !asked.empty() && !image.isNull()) {
        for (auto& [name, preparation] : asked.mapped())
            preparations.push_back(std::move(preparation));
    }
    std::vector<QImage> made;
    if (!preparations.empty()) {
        // The worker gets the make functions alone; the keep functions stay behind and run on this
        // thread.
        std::vector<std::function<QImage(const QImage&)>> makers;
        for (const Preparation& preparation : preparations)
            makers.push_back(preparation.make);
        made = co_await runOnWorker([image, makers] {
            std::vector<QImage> results;
            for (const auto& make : makers)
                results.push_back(make(image));
            return results;
        });
    }

    // No picture counts for less than its share of the cap, which also bounds their number.
    const qsizetype cost = std::max(image.sizeInBytes(), maximumSizeBytes / maximumSize);
    // The cost floor above is 50331648 / 200 = 251658 bytes, so no more than 200 pictures fit. It
    // is worked out first because the image is moved from here.
    auto* const pixmap = image.isNull() ? nullptr : new QPixmap(QPixmap::fromImage(std::move(image)));
    // The keep functions run before the insertion, which hands the pixmap to the cache; the cache
    // deletes one that costs more than its whole cap.
    if (pixmap) {
        for (std::size_t i = 0; i < made.size(); ++i)
            preparations[i].keep(*pixmap, std::move(made[i]));
    }
    // A refused insertion counts as a failure too, so the picture is not loaded again straight
    // away by those waiting for it.
    if (pixmap && decoded_.insert(key, pixmap, cost))
        failedAt_.remove(key);
    else
        failedAt_.insert(key, monotonicNow());
    // The entry leaves the map before the notification, so a lookup made in response no longer
    // finds the key loading.
    loading_.extract(key).mapped().notify();
}

Task<QByteArray> ImageCache::download(QString url)
{
    // The address comes from the server; it must not read a file of this machine.
    const QUrl address{url};
    if (address.scheme() != u"http" && address.scheme() != u"https")
        co_return QByteArray{};
    if (!network_)
        network_ = std::make_unique<QNetworkAccessManager>();

    // The reply is released with deleteLater, as Qt asks for an object that may still be
    // delivering its finished signal.
    const std::unique_ptr<QNetworkReply, QScopedPointerDeleteLater> reply{network_->get(QNetworkRequest{address})};
    const Completer<> finished;
    QObject::connect(reply.get(), &QNetworkReply::finished, [finished] { finished.complete(); });
    // After 30 seconds the abort makes the reply finish with an error, which ends the wait below
    // and gives empty bytes. The timer is declared after the reply it refers to, so it is
    // destroyed first.
    Timer limit;
    limit.start(downloadLimit, [&reply] { reply->abort(); });
    co_await finished.future();
    co_return reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray{};
}

} // namespace vantrel

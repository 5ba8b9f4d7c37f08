#pragma once

#include "core/network/http_message.h"
#include "runtime/json.h"

#include <QList>

#include <memory>
#include <optional>

namespace vantrel {

struct KeptAnswer {
    QString url;
    QString etag;
    QByteArray body;
    HttpHeaders headers;
    /// The body as read, once it has been: an unchanged answer is not read again.
    std::shared_ptr<const Json> decoded;

    /// Nothing for an answer without an ETag.
    static std::optional<KeptAnswer> from(const QString& url, const HttpAnswer& answer);
    /// The 200 answer that a 304 stands for.
    HttpAnswer inPlaceOf(const HttpAnswer& notModified) const;
};

/// The bodies of conditional GETs: at most 16 of them and 8 MiB, the oldest out first.
class KeptAnswers {
public:
    std::optional<KeptAnswer> find(const QString& url) const;
    /// As the newest.
    void keep(KeptAnswer answer);
    void forget(const QString& url);
    /// What `answer` read as before, when it is the kept answer of `url` standing in for a 304.
    std::shared_ptr<const Json> decodedFor(const QString& url, const HttpAnswer& answer) const;
    /// In bytes: larger answers are read again.
    static constexpr qsizetype largestKeptDecoded = 256 * 1024;

    /// Remembers what the kept answer of `url` read as, when `body` is still that answer's and not too large.
    void keepDecoded(const QString& url, const QByteArray& body, const Json& decoded);
    /// The same, sharing `decoded` rather than copying it.
    void keepDecoded(const QString& url, const QByteArray& body, std::shared_ptr<const Json> decoded);
    void clear() { answers_.clear(); }

private:
    /// The kept answer of `url` while `body` is still its own and small enough to keep as read.
    KeptAnswer* decodable(const QString& url, const QByteArray& body);
    qsizetype keptBytes() const;

    QList<KeptAnswer> answers_;
};

} // namespace vantrel

#pragma once

#include "core/network/http_message.h"

#include <QList>

#include <optional>

namespace vantrel {

struct KeptAnswer {
    QString url;
    QString etag;
    QByteArray body;
    HttpHeaders headers;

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
    void clear() { answers_.clear(); }

private:
    qsizetype keptBytes() const;

    QList<KeptAnswer> answers_;
};

} // namespace vantrel

#pragma once

#include "core/network/http_message.h"
#include "runtime/clock.h"

#include <QThread>

namespace vantrel {

class HttpTransport;

/// HTTP with the program's rules: a write is sent once and never redirected, no request waits behind a stuck one,
/// and a token never leaves its origin. TLS set-up and decompression happen on a thread of its own.
class HttpClient {
public:
    struct Limits {
        Duration total;
        std::optional<Duration> toConnect = {};
    };

    HttpClient();
    ~HttpClient();

    /// An answer of any status, or `NetworkException` or `TimeoutException`. Running out of time closes the
    /// connection; what was sent may still take effect.
    Task<HttpAnswer> send(HttpRequest request, Limits limits);

private:
    struct Exchange;

    Task<HttpAnswer> exchange(HttpRequest request, Limits limits);

    QThread thread_;
    HttpTransport* transport_;
    quint64 lastId_ = 0;
};

} // namespace vantrel

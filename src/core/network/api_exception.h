#pragma once

#include "runtime/log.h"

namespace vantrel {

/// The server answered, but not with a success. `what()` is "ApiException(<status>): <message>".
class ApiException : public Error {
public:
    ApiException(const QString& message, int statusCode)
        : Error("ApiException(" + QString::number(statusCode) + "): " + message),
          message_(message),
          statusCode_(statusCode)
    {}

    /// As the server wrote it.
    const QString& message() const { return message_; }
    int statusCode() const { return statusCode_; }

private:
    QString message_;
    int statusCode_;
};

class UnauthorizedException : public ApiException {
public:
    explicit UnauthorizedException(const QString& message) : ApiException(message, 401) {}
};

/// No answer came. (Running out of time is `TimeoutException`.) Ask `ErrorMapper` what it means.
class NetworkException : public Error {
public:
    enum class Kind {
        NeverReached, ///< Name not found, refused, unreachable, no route: nothing left the device.
        SocketFailed, ///< The socket failed in another way; the request may have arrived.
        BrokenAnswer, ///< The connection closed before a whole answer; the request may have arrived.
        Unusable,     ///< The address or the server's certificate cannot be used.
    };

    explicit NetworkException(Kind kind, const QString& detail = {}) : Error("NetworkException: " + detail), kind_(kind)
    {}

    Kind kind() const { return kind_; }
    bool isSocketError() const { return kind_ == Kind::NeverReached || kind_ == Kind::SocketFailed; }

private:
    Kind kind_;
};

} // namespace vantrel

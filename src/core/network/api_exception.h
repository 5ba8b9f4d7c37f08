#pragma once

#include "runtime/log.h"

#include <optional>

namespace vantrel {

/// The server answered, but not with a success. `what()` is "ApiException(<status>): <message>".
class ApiException : public Error {
public:
    ApiException(const QString& message, int statusCode, std::optional<QString> serverWords = std::nullopt)
        : Error("ApiException(" + QString::number(statusCode) + "): " + message),
          message_(message),
          serverWords_(std::move(serverWords)),
          statusCode_(statusCode)
    {}

    /// The sentence to show: the server's words, or ours where it gave none.
    const QString& message() const { return message_; }
    /// What the answer itself said, when it said anything. Whatever decides on the wording reads this, never
    /// `message()`, so that rewording one of our sentences changes no decision.
    const std::optional<QString>& serverWords() const { return serverWords_; }
    int statusCode() const { return statusCode_; }

private:
    QString message_;
    std::optional<QString> serverWords_;
    int statusCode_;
};

class UnauthorizedException : public ApiException {
public:
    explicit UnauthorizedException(const QString& message, std::optional<QString> serverWords = std::nullopt)
        : ApiException(message, 401, std::move(serverWords))
    {}
};

/// An answer that is not JSON, or not a JSON object. Often a page from something between the till and the back
/// office, such as a proxy or a captive portal: it tells nothing of what the back office did or would do.
class UnreadableAnswerException : public ApiException {
public:
    UnreadableAnswerException(const QString& message, int statusCode) : ApiException(message, statusCode) {}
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

#pragma once

#include "core/network/api_exception.h"

namespace vantrel {

/// Turns a failure into one short Arabic sentence, and tells what it means for the request. A failure that is only
/// a text is passed as `Error{text}`.
class ErrorMapper {
public:
    static QString friendly(const std::exception& error);
    /// For writes: says so when the operation may have been recorded although no reply came.
    static QString friendlyWrite(const std::exception& error);
    static QString cashDrawer(const std::exception& error);
    static QString reports(const std::exception& error);
    static QString coupon(const std::exception& error);
    static QString nearpay(const std::exception& error);

    /// A time-out or a failed connection.
    static bool isTransportFailure(const std::exception& error);
    /// Only when the request certainly never left the device; never for a time-out.
    static bool neverReachedServer(const std::exception& error);
    static bool isModuleNotInstalled(const ApiException& error);

    /// What to pass through `tr` to show a sentence of this mapper in the screen's language: its translation key. Any
    /// other text, such as the server's own or a key already, comes back as it is.
    static QString translationKey(const QString& sentence);

    /// The failure's text without a leading exception name.
    static QString clean(const std::exception& error);
};

/// The state of a board's live feed.
enum class BoardFeedStatus { Live, Offline, Unauthorized, ServerError };

BoardFeedStatus boardFeedStatusFromError(const std::exception& error);

} // namespace vantrel

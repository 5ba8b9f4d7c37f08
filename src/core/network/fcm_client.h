#pragma once

#include "runtime/task.h"

namespace vantrel {

/// Push messaging. The desktop has none, so every operation ends at once.
class FcmClient {
public:
    static Task<> requestPermission() { co_return; }
    static Task<> registerToken(QString /*accessToken*/) { co_return; }
    static void listenToTokenRefresh(const std::function<void(const QString&)>& /*onRefresh*/) {}
    static Task<> unregister(QString /*accessToken*/) { co_return; }
};

} // namespace vantrel

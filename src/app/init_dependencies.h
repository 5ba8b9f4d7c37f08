#pragma once

#include <memory>

namespace vantrel {

class ApiClient;
class ConnectivityMonitor;
class ServerHealthMonitor;
class WebSocketClient;

/// Registers the core services, the settings and every feature in `sl`. The platform layers, `Preferences` and
/// `DatabaseHelper` are there already.
void initDependencies(std::unique_ptr<ApiClient> api, std::unique_ptr<ConnectivityMonitor> connectivity,
                      std::unique_ptr<ServerHealthMonitor> health, std::unique_ptr<WebSocketClient> feed);

} // namespace vantrel

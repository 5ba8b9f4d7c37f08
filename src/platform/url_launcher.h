#pragma once

#include <QUrl>

#include <memory>

namespace vantrel {

/// Opens an address in another program: the browser, the map application or the dialler.
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;

    /// False when the system has nothing that takes the address.
    virtual bool open(const QUrl& url) = 0;
};

std::unique_ptr<UrlLauncher> systemUrlLauncher();

} // namespace vantrel

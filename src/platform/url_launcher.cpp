/*
 * Hands each address to Qt's desktop services; the concrete launcher stays private, so callers
 * hold only the interface.
 */
#include "platform/url_launcher.h"

#include <QDesktopServices>

namespace vantrel {
namespace {

class DesktopUrlLauncher : public UrlLauncher {
public:
    bool open(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

} // namespace

std::unique_ptr<UrlLauncher> systemUrlLauncher()
{
    return std::make_unique<DesktopUrlLauncher>();
}

} // namespace vantrel

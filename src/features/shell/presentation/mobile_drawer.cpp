/*
 * Opens the navigation drawer with its phone or tablet contents; width and contents are passed as
 * functions, not as settled values.
 */
#include "features/shell/presentation/mobile_drawer.h"

#include "features/shell/presentation/phone_drawer.h"
#include "features/shell/presentation/tablet_drawer.h"
#include "shared/ui.h"

namespace vantrel::shell {
namespace {

constexpr double tabletWidth = 304;

Length drawerWidth()
{
    // On a phone 350 wide the share is 301, used unless 330_pd comes to less.
    return isMobile() ? std::min((330_pd).px(), screenWidth() * 0.86) : tabletWidth;
}

Node drawerFor(const Closer<>& close)
{
    return When{isMobile, [close] { return new PhoneDrawer(close); }, [close] { return new TabletDrawer(close); }};
}

} // namespace

void MobileDrawer::show(QWidget* context)
{
    spawn(showDrawer(context, {.name = "mobileDrawer", .width = drawerWidth, .radius = DrawerView::cornerRadius},
                     drawerFor));
}

} // namespace vantrel::shell

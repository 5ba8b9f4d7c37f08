#pragma once

#include "features/shell/presentation/destinations.h"
#include "shared/kit/view.h"
#include "shared/navigation/overlays.h"

namespace vantrel::shell {

/// What the phone's and the tablet's drawer show and do alike.
class DrawerView : public View {
public:
    static constexpr Length cornerRadius = 16;

protected:
    explicit DrawerView(Closer<> close) : close_(std::move(close)) {}

    /// The coloured top of the drawer, rounded at the drawer's own corner only.
    static Node band(const Node& content, Color fill);
    /// The restaurant above its branch, in white.
    static Node names(Length size, Length branchSize, double branchOpacity);
    static bool mayChangeBranch();

    // Both close the drawer first.
    void changeBranch();
    void open(Destination destination);

private:
    Closer<> close_;
};

} // namespace vantrel::shell

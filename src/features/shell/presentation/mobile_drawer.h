#pragma once

class QWidget;

namespace vantrel::shell {

/// The navigation of a compact selling screen, in its phone or its tablet form.
struct MobileDrawer {
    static void show(QWidget* context);
};

} // namespace vantrel::shell

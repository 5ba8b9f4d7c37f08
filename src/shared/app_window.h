#pragma once

#include "shared/kit/node.h"

namespace vantrel {

/// A top-level window. It keeps its look's size up to date and follows its theme and direction.
class AppWindow : public View {
public:
    AppWindow();
    ~AppWindow() override;

    /// Lays `node` over the content, where it is pinned.
    void addOverlay(const Node& node);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    Look& look_ = Look::current();
    QPointer<QObject> touchScrolling_;
};

} // namespace vantrel

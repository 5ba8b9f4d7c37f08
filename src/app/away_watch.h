#pragma once

#include "runtime/event_queue.h"

#include <QGuiApplication>

namespace vantrel {

/// Tells when the system suspends the program and when it comes back from that. Being minimised or losing the focus
/// is not being away: online orders must keep arriving.
class AwayWatch : private QObject {
public:
    AwayWatch(Callback away, Callback back)
    {
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [=, this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationSuspended) {
                isAway_ = true;
                away();
            } else if (state == Qt::ApplicationActive && std::exchange(isAway_, false)) {
                back();
            }
        });
    }

private:
    bool isAway_ = false;
};

} // namespace vantrel

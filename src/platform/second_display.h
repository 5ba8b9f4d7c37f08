#pragma once

#include "runtime/stream.h"

#include <QList>
#include <QString>

#include <functional>

class QObject;

namespace vantrel {

/// The screens that can face the customer. This one lists none.
class SecondDisplay {
public:
    static constexpr int mainDisplay = 0;
    static constexpr int disconnected = 0;
    static constexpr int connected = 1;

    virtual ~SecondDisplay() = default;

    virtual QList<int> displays() { return {}; }
    /// Whether the customer's window opened.
    virtual bool showSecondaryWindow(int /*displayId*/, const QString& /*route*/) { return false; }
    /// Reaches the customer's window queued and in order; dropped while no window listens.
    virtual void transferData(const QString& /*json*/) {}

    /// The customer's window: `receiver` takes every text sent from now on, until `owner` goes.
    using Receiver = std::function<void(const QString&)>;
    virtual void receive(QObject* /*owner*/, Receiver /*receiver*/) {}

    /// `connected` or `disconnected`.
    const Stream<int>& displayChanges() const { return changes_; }

protected:
    Stream<int> changes_;
};

} // namespace vantrel

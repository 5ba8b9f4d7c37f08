#pragma once

#include "runtime/stream.h"

#include <QList>
#include <QString>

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
    virtual void transferData(const QString& /*json*/) {}

    /// `connected` or `disconnected`.
    const Stream<int>& displayChanges() const { return changes_; }

protected:
    Stream<int> changes_;
};

} // namespace vantrel

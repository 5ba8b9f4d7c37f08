#pragma once

#include <QDateTime>
#include <QString>

namespace vantrel::reports {

/// A paid online-menu order of today, half an hour old or more, that nobody has marked delivered, received or
/// cancelled.
struct UnmarkedOrder {
    QString id;
    qint64 time = 0; ///< Unix seconds.
    double total = 0;
    QString method; ///< "cash" or "card".
    bool fromMenu = true;

    QDateTime at() const { return QDateTime::fromSecsSinceEpoch(time); }
    bool operator==(const UnmarkedOrder&) const = default;
};

} // namespace vantrel::reports

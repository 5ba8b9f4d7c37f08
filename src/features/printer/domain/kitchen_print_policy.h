#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace vantrel::printer {

/// Which device prints the kitchen tickets: the cashier's ("pos") or the kitchen display ("kds").
struct KitchenPrintPolicy {
    static inline const QString pos = QStringLiteral("pos");
    static inline const QString kds = QStringLiteral("kds");

    /// Anything but the two sources reads as "pos".
    static QString readSource(const std::optional<QString>& stored);

    /// The display never sees a sale that did not reach the server, so the cashier's device prints that one too.
    static bool cashierPrintsKitchen(const std::optional<QString>& source, bool reachedServer = true);

    /// `created` is Unix time in seconds or in milliseconds. An unknown time counts as recent.
    static bool isRecentEnoughToPrint(qint64 created, const QDateTime& now);
};

/// The banner of a kitchen ticket that is sent before the order is paid.
struct HeldKitchenTicket {
    static inline const QString held = QStringLiteral("held");
    static inline const QString addition = QStringLiteral("held-addition");

    /// `kind` is the order's source; any but the two above has no banner.
    static std::optional<QString> label(const std::optional<QString>& kind, const QString& languageCode);
};

} // namespace vantrel::printer

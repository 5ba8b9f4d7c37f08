#pragma once

#include <QString>

namespace vantrel {

class Configuration;

/// An id as exactly one segment of a path. Every id that goes into a path goes through this.
QString pathSegment(const QString& id);

/// Free text as a query value, for `QueryParams`.
QString queryComponent(const QString& text);

/// The back office's addresses, and the paths that hold an id.
class ApiConstants {
public:
    static void configure(const Configuration& configuration);

    static QString prodBaseUrl();
    static QString prodWsUrl();
    static QString appOrigin();
    /// The host of the web map that gives driving directions.
    static QString directionsHost();

    static QString cashDrawerAddTransaction(const QString& id);
    static QString cashDrawerClose(const QString& id);
    static QString cashierOrder(const QString& id);
    static QString cashierOrderUpdate(const QString& id);
    static QString cashierOrderCancel(const QString& id);
    static QString menuOrderUpdate(const QString& id);
    static QString driverOrderUpdate(const QString& id);
    static QString chefOrderUpdate(const QString& id);
    static QString groupedOrdersReturn(const QString& id);
    static QString menuOrderInvoice(const QString& id);
    static QString driverOrderInvoice(const QString& id);
};

} // namespace vantrel

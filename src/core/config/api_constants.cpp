/*
 * Builds the back office's request paths and hands out its configured addresses. The addresses
 * come from one copy of the configuration shared by the whole process, so `configure` must run
 * before they are read; until then they are empty. The path builders need no configuration: they
 * set an escaped id between fixed parts and return a path without a host.
 */
#include "core/config/api_constants.h"

#include "core/config/configuration.h"

#include <QUrl>

namespace vantrel {
namespace {

Configuration configured;

} // namespace

// An empty id gives an empty segment, so a path such as `cashierOrder` then ends in a slash.
QString pathSegment(const QString& id)
{
    // Servers read these as steps through the path even when they are encoded, so they are encoded twice.
    if (id == "." || id == "..")
        return QString{id}.replace(".", "%252E");
    // The listed characters may stand in a path segment as they are. A slash is not among them:
    // "a/b" becomes "a%2Fb" and cannot start a new segment.
    return QString::fromLatin1(QUrl::toPercentEncoding(id, "!$&'()*+,;=:@"));
}

QString queryComponent(const QString& text)
{
    // The space is spared from encoding so that it can become a plus afterwards. A plus in the
    // text is "%2B" by then and stays distinct: "a b+c" gives "a+b%2Bc".
    return QString::fromLatin1(QUrl::toPercentEncoding(text, " ")).replace(' ', '+');
}

void ApiConstants::configure(const Configuration& configuration)
{
    configured = configuration;
}

QString ApiConstants::prodBaseUrl()
{
    return configured.value("API_PROD_BASE_URL");
}

QString ApiConstants::prodWsUrl()
{
    return configured.value("WS_PROD_URL");
}

QString ApiConstants::appOrigin()
{
    return configured.value("APP_ORIGIN_URL");
}

QString ApiConstants::directionsHost()
{
    return configured.value("MAPS_DIRECTIONS_HOST");
}

QString ApiConstants::cashDrawerAddTransaction(const QString& id)
{
    return "/dashboard/cashier/cash-drawer/" + pathSegment(id) + "/transactions";
}

QString ApiConstants::cashDrawerClose(const QString& id)
{
    return "/dashboard/cashier/cash-drawer/" + pathSegment(id) + "/close";
}

QString ApiConstants::cashierOrder(const QString& id)
{
    return "/dashboard/cashier/orders/" + pathSegment(id);
}

QString ApiConstants::cashierOrderUpdate(const QString& id)
{
    return "/dashboard/cashier/orders/" + pathSegment(id) + "/update";
}

QString ApiConstants::cashierOrderCancel(const QString& id)
{
    return "/dashboard/cashier/orders/" + pathSegment(id) + "/cancel";
}

QString ApiConstants::menuOrderUpdate(const QString& id)
{
    return "/dashboard/orders/" + pathSegment(id) + "/update";
}

QString ApiConstants::driverOrderUpdate(const QString& id)
{
    return "/dashboard/orders/driver/" + pathSegment(id) + "/update";
}

QString ApiConstants::chefOrderUpdate(const QString& id)
{
    return "/dashboard/orders/chef/" + pathSegment(id) + "/update";
}

QString ApiConstants::groupedOrdersReturn(const QString& id)
{
    return "/dashboard/cashier/grouped-orders/" + pathSegment(id) + "/return";
}

QString ApiConstants::menuOrderInvoice(const QString& id)
{
    return "/dashboard/orders/" + pathSegment(id) + "/invoice";
}

QString ApiConstants::driverOrderInvoice(const QString& id)
{
    return "/dashboard/orders/driver/" + pathSegment(id) + "/invoice";
}

} // namespace vantrel

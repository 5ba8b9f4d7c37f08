#include "features/driver/presentation/driver_order_card.h"

#include "core/utils/currency.h"
#include "core/utils/dates.h"
#include "shared/kit/painting.h"
#include "shared/ui.h"

namespace vantrel::driver {
namespace {

using Card = DriverOrderCard::Options;

constexpr Color purple{0xFF6A1B9A, 0xFFCE93D8};

QString isolated(const QString& text)
{
    return QChar(0x2068) + text + QChar(0x2069);
}

struct StageLook {
    const char* key;
    Icons icon;
    Color color;
};

StageLook lookOf(DeliveryStage stage)
{
    switch (stage) {
    case DeliveryStage::pending: return {"preparing", Icons::hourglassEmpty, AppColors::mutedText};
    case DeliveryStage::ready: return {"readyForDelivery", Icons::schedule, AppColors::warning};
    case DeliveryStage::delivering: return {"delivering", Icons::moped, AppColors::teal};
    case DeliveryStage::delivered: break;
    }
    return {"delivered", Icons::checkCircle, AppColors::success};
}

Color ageColor(qint64 seconds)
{
    if (seconds < 1200)
        return AppColors::success;
    return seconds < 2400 ? AppColors::warning : AppColors::danger;
}

/// Painted at a fixed size: the minute's tick repaints it and lays out nothing.
Node ageBadge(const std::function<qint64()>& seconds)
{
    return Canvas{[seconds](QPainter& painter, const QRectF& area) {
               const Color color = ageColor(seconds());
               paintDecoration(painter, area, {.fill = color.withAlpha(0.12, 0.18), .radius = fullyRounded});
               paintText(painter, area, ageText(seconds()),
                         {.size = 12_sp, .weight = 700, .color = color, .align = Align::center, .maxLines = 1});
           }}
        .width(116_r)
        .height(24_r)
        .named("age");
}

Node header(const Card& card)
{
    const Prop<DriverOrder> order = card.order;
    const Text number = [order] { return leftToRight("#" + order().number()); };
    const Text placedAt = [order] { return AppDateUtils::fromUnix(order().time).toString("HH:mm"); };
    const auto seconds = [order, now = card.now] { return orderAgeSeconds(order().time, now()); };
    const auto stage = [order] { return lookOf(order().stage()); };
    const Node ageLine =
        Row{
            Icon{Icons::schedule, 14_sp, AppColors::labelColor},
            Label{placedAt, {.size = 13_sp, .color = AppColors::secondaryText, .maxLines = 1, .ltr = true}},
            ageBadge(seconds),
        }
            .spacing(6)
            .visible([order] { return order().time > 0; });
    return Row{
        Column{Label{number, {.size = 18_sp, .weight = 700, .maxLines = 1, .ltr = true}}, ageLine}
            .spacing(4)
            .expanded(),
        StatusBadge{{.label = [stage] { return tr(stage().key)(); },
                     .color = [stage] { return stage().color; },
                     .icon = [stage] { return stage().icon; }}}
            .named("stage"),
    }
        .spacing(8);
}

Node liveStrip()
{
    return Row{Icon{Icons::myLocation, 20_sp, AppColors::teal},
               Column{Label{tr("liveTrackingTitle"), {.weight = 700, .color = AppColors::teal}},
                      Label{tr("liveTrackingHint"), {.size = 12_sp, .color = AppColors::secondaryText}}}
                   .spacing(2)
                   .expanded()}
        .spacing(10)
        .padding(12, 8)
        .decorated({.fill = AppColors::teal.withAlpha(0.08, 0.16), .radius = 12});
}

struct RowAction {
    Icons icon;
    Callback onTap;
    Color tint = AppColors::accent;
    QString name;
    Text label;
};

Node infoRow(Icons icon, const Text& title, const Text& subtitle, std::optional<RowAction> action,
             Prop<bool> actionShown)
{
    Node trailing;
    if (action) {
        trailing =
            AppIconButton{{.icon = action->icon,
                           .tooltip = action->label,
                           .tone = action->tint == AppColors::success ? AppIconTone::success : AppIconTone::accent,
                           .style = AppIconButtonStyle::tinted,
                           .size = 40_r,
                           .onPressed = action->onTap}}
                .visible(std::move(actionShown))
                .named(action->name);
    }
    return Row{
        IconTile{{.icon = icon, .size = 36_r, .iconSize = 18_sp}},
        Column{Label{title, {.weight = 700}},
               Label{subtitle, {.size = 13_sp, .color = AppColors::secondaryText}}.visible(
                   [subtitle] { return !subtitle().isEmpty(); })}
            .spacing(2)
            .expanded(),
        trailing,
    }
        .spacing(10);
}

Node infoRows(const Card& card)
{
    const Prop<DriverOrder> order = card.order;
    const auto customer = [order] { return order().customer.value_or(orders::OrderCustomer{}); };
    const auto phone = [customer] { return normalizeDriverPhone(customer().phone); };
    const auto address = [order] { return order().address.value_or(DriverAddress{}); };
    const auto details = [address] { return addressDetails(address()); };
    const Text customerTitle = [customer] { return customer().name ? *customer().name : tr("customer")(); };
    const Text addressTitle = [address, details] { return address().place().value_or(details()); };
    const Text addressSubtitle = [address, details] { return address().place() ? details() : QString{}; };
    const Text summary = [order] { return itemsSummary(order(), languageCode()); };
    const Text branch = [order] {
        const auto own = order().branch;
        return own ? (languageCode() == "ar" ? own->nameAR : own->nameEN) : QString{};
    };
    return Column{
        infoRow(Icons::person, customerTitle, Text{[phone] { return leftToRight(phone()); }},
                RowAction{Icons::call, [order, call = card.onCall] { call(order()); }, AppColors::success, "call",
                          tr("callCustomer")},
                [phone] { return !phone().isEmpty(); })
            .visible([order, customer, phone] { return order().customer && (customer().name || !phone().isEmpty()); })
            .named("customerRow"),
        infoRow(Icons::place, addressTitle, addressSubtitle,
                RowAction{Icons::navigation, [order, go = card.onNavigate] { go(order()); }, AppColors::accent,
                          "navigate", tr("getDirections")},
                [order] { return order().hasCoordinates(); })
            .visible([address, details] { return address().place() || !details().isEmpty(); })
            .named("addressRow"),
        infoRow(Icons::receiptLong, summary, branch, std::nullopt, false).named("itemsRow"),
    }
        .spacing(10);
}

Node mapButtons(const Card& card)
{
    const Prop<DriverOrder> order = card.order;
    return Row{
        AppButton{{.label = tr("viewOnMap"),
                   .icon = Icons::pinDrop,
                   .height = 42,
                   .backgroundColor = AppColors::accent,
                   .isOutlined = true,
                   .fontSize = 14_sp,
                   .onPressed = [order, show = card.onViewOnMap] { show(order()); }}}
            .expanded()
            .named("viewOnMap"),
        AppButton{{.label = tr("getDirections"),
                   .icon = Icons::directions,
                   .height = 42,
                   .backgroundColor = AppColors::teal,
                   .fontSize = 14_sp,
                   .onPressed = [order, go = card.onNavigate] { go(order()); }}}
            .expanded()
            .named("getDirections"),
    }
        .spacing(8)
        .visible([order] { return order().hasCoordinates(); });
}

Node collection(const Prop<DriverOrder>& order)
{
    const Text collect = [order] { return tr("collectCashLabel")() + ' ' + money(order().total)(); };
    const Node cash = Row{Label{QString{"💵"}, {.size = 22_sp}},
                          Column{Label{collect, {.size = 16_sp, .weight = 700, .color = AppColors::warning}},
                                 Label{tr("cashOnDeliveryHint"), {.size = 12_sp, .color = AppColors::secondaryText}}}
                              .spacing(2)
                              .expanded()}
                          .spacing(10)
                          .padding(12, 10)
                          .decorated({.fill = AppColors::warningBg, .radius = 12})
                          .visible([order] { return order().needsCashCollection(); })
                          .named("collectCash");
    const Node prepaid = Row{Icon{Icons::verified, 20_sp, AppColors::success},
                             Label{tr("prepaidNoCollection"), {.weight = 600, .color = AppColors::success}}.expanded()}
                             .spacing(8)
                             .padding(12, 10)
                             .decorated({.fill = AppColors::successBg, .radius = 12})
                             .visible([order] { return order().paid; })
                             .named("prepaid");
    return Column{cash, prepaid};
}

Node totals(const Prop<DriverOrder>& order)
{
    const Text tag = [order] {
        if (order().isCash())
            return tr("paymentCash")();
        return order().paid ? tr("paymentNetwork")() + " · " + tr("paid")() : tr("paymentNetwork")();
    };
    const auto tagColor = [order] { return order().isCash() ? AppColors::warning : purple; };
    return Row{
        Label{tr("total"), {.color = AppColors::secondaryText}},
        Label{[order] { return money(order().total)(); },
              {.size = 20_sp, .weight = 800, .maxLines = 1, .shrinkToFit = true}}
            .expanded()
            .named("total"),
        Pill{tag, tagColor, [tagColor] { return tagColor().withAlpha(0.12, 0.2); }}.named("paymentTag"),
    }
        .spacing(10);
}

Node actionRow(const Card& card)
{
    const Prop<DriverOrder> order = card.order;
    const bool driverView = card.isDriverView;
    const auto starts = [order, driverView] { return driverView && !order().isDelivering(); };
    return Row{
        AppButton{{.label = [starts] { return starts() ? tr("startDelivering")() : tr("markDelivered")(); },
                   .icon = [starts] { return starts() ? Icons::moped : Icons::check; },
                   .height = 46,
                   .backgroundColor = [starts] { return starts() ? AppColors::teal : AppColors::success; },
                   .fontSize = 14_sp,
                   .onPressed =
                       [order, starts, start = card.onStartDelivering, deliver = card.onMarkDelivered] {
                           if (starts())
                               start(order());
                           else
                               deliver(order());
                       }}}
            .expanded()
            .named("primaryAction"),
        AppButton{{.label = tr("details"),
                   .fullWidth = false,
                   .height = 46,
                   .backgroundColor = AppColors::accent,
                   .isOutlined = true,
                   .fontSize = 14_sp,
                   .onPressed = [order, details = card.onDetails] { details(order()); }}}
            .named("details"),
    }
        .spacing(8);
}

Node buildCard(const Card& card)
{
    const Prop<DriverOrder> order = card.order;
    const auto out = [order] { return order().isDelivering(); };
    Decoration surface = AppDecor::card();
    surface.border = [out] { return out() ? AppColors::teal : AppColors::borderColor; };
    surface.borderWidth = [out] { return Length{out() ? 2.0 : 1.0}; };
    return Column{
        header(card),  liveStrip().visible(out), infoRows(card), mapButtons(card), collection(order),
        totals(order), actionRow(card),
    }
        .spacing(12)
        .padding(14)
        .decorated(surface)
        .named("driverOrder_" + order().number());
}

} // namespace

QString addressDetails(const DriverAddress& address)
{
    QStringList parts;
    const std::pair<const char*, std::optional<QString>> labelled[] = {
        {"addressBuilding", address.buildingNumber},
        {"addressFloor", address.floorNumber},
        {"addressApartment", address.apartmentNumber},
    };
    for (const auto& [key, value] : labelled) {
        if (value)
            parts.append(tr(key)() + ' ' + isolated(*value));
    }
    QString details = parts.join(" · ");
    if (address.additionalInfo)
        details += (details.isEmpty() ? QString{} : QString{'\n'}) + isolated(*address.additionalInfo);
    return details;
}

QString itemsSummary(const DriverOrder& order, const QString& languageCode)
{
    int quantity = 0;
    QStringList names;
    for (const orders::OrderItemModel& item : order.items) {
        quantity += item.quantity;
        if (const QString name = item.getName(languageCode); !name.isEmpty() && names.size() < 3)
            names.append(name);
    }
    QString summary = QString::number(quantity) + ' ' + tr("itemsCount")();
    if (!names.isEmpty())
        summary += " · " + names.join(QString{QChar(0x060C)} + ' ');
    return summary;
}

QString ageText(qint64 seconds)
{
    const qint64 minutes = seconds / 60;
    if (minutes < 60)
        return tr("sinceMinutes").with("m", minutes)();
    return tr("sinceHours").with("h", minutes / 60).with("m", minutes % 60)();
}

DriverOrderCard::DriverOrderCard(Options options) : Node(buildCard(options)) {}

} // namespace vantrel::driver

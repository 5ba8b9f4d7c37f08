#include "features/kitchen/presentation/widgets/kitchen_ticket_card.h"

#include "core/utils/dates.h"
#include "core/utils/delivery_apps.h"
#include "core/utils/text.h"
#include "features/kitchen/domain/kitchen_stage.h"
#include "features/orders/domain/order_texts.h"
#include "features/orders/presentation/order_source_chip.h"
#include "shared/kit/text_layout.h"
#include "shared/ui.h"
#include "shared/widgets/delivery_app_logo.h"

namespace vantrel::kitchen {
namespace {

using orders::OrderModel;

/// The two steps of every size: compact, then normal.
Prop<Length> step(const Var<bool>& compact, Length small, Length normal)
{
    return [&compact, small, normal] { return compact() ? small : normal; };
}

QString headlineNumber(const OrderModel& order)
{
    return "#" + order.orderId.value_or(order.id);
}

bool hasSecondId(const OrderModel& order)
{
    return order.orderId && !order.orderId->isEmpty() && !order.id.isEmpty() && *order.orderId != order.id;
}

QString tableText(const OrderModel& order)
{
    if (!order.hasDineInData())
        return {};
    const QString floor = order.floorLabel().trimmed();
    const QString table = tr("table")() + " " + order.tableLabel();
    return floor.isEmpty() ? table : tr("floor")() + " " + floor + " · " + table;
}

QString branchName(const OrderModel& order)
{
    if (!order.branch)
        return {};
    const QString own = (languageCode() == "ar" ? order.branch->nameAR : order.branch->nameEN).trimmed();
    return own.isEmpty() ? (languageCode() == "ar" ? order.branch->nameEN : order.branch->nameAR).trimmed() : own;
}

struct UrgencyLook {
    Color text;
    Color fill;
    Icons icon;
};

UrgencyLook lookOf(Urgency urgency)
{
    switch (urgency) {
    case Urgency::onTime: return {AppColors::secondaryText, AppColors::divider, Icons::schedule};
    case Urgency::warning: return {AppColors::warning, AppColors::warningBg, Icons::alarm};
    case Urgency::late: break;
    }
    return {AppColors::danger, AppColors::dangerBg, Icons::alarm};
}

struct ActionLook {
    const char* key;
    Color fill;
    Icons icon;
};

ActionLook actionOf(KitchenStage stage)
{
    switch (stage) {
    case KitchenStage::newOrder: return {"startPreparing", AppColors::iconColor, Icons::localFireDepartment};
    case KitchenStage::preparing: return {"markReady", AppColors::success, Icons::check};
    case KitchenStage::ready: break;
    }
    return {"clearBoard", AppColors::slateButton, Icons::doneAll};
}

Node metaChip(Icons icon, const Text& text, Prop<Color> color, Prop<Color> fill)
{
    return Row{Icon{icon, 18_sp, color}, Label{text, {.size = 15_sp, .weight = 700, .color = color, .maxLines = 1}}}
        .spacing(6)
        .padding(10, 6)
        .decorated({.fill = fill, .radius = 10})
        .visible([text] { return !text().isEmpty(); });
}

Node note(Icons icon, const QString& text, TextStyle style, bool bordered)
{
    Decoration box{.fill = AppColors::warningBg, .radius = 10};
    if (bordered)
        box.border = [] { return AppColors::warning.withAlpha(0.35); };
    return Row{Icon{icon, 20_sp, AppColors::warning}.alignSelf(Align::start), Label{text, style}.expanded()}
        .spacing(8)
        .padding(10, 8)
        .decorated(box);
}

} // namespace

Urgency urgencyOf(qint64 elapsedSeconds, int amberSeconds, int redSeconds)
{
    if (elapsedSeconds >= redSeconds)
        return Urgency::late;
    return elapsedSeconds < amberSeconds ? Urgency::onTime : Urgency::warning;
}

QString waitingTimeText(qint64 elapsedSeconds)
{
    const qint64 hours = elapsedSeconds / 3600;
    const qint64 minutes = elapsedSeconds % 3600 / 60;
    const QString seconds = QString::number(elapsedSeconds % 60).rightJustified(2, '0');
    if (hours == 0)
        return QString::number(minutes) + ":" + seconds;
    return QString::number(hours) + ":" + QString::number(minutes).rightJustified(2, '0') + ":" + seconds;
}

KitchenTicketCard::KitchenTicketCard(Options options) : options_(std::move(options))
{
    const Prop<OrderModel> order = options_.order;
    bind(this, [this] { orderTime_.set(options_.order().time); });
    Decoration surface = AppDecor::card();
    surface.border = [this] {
        return urgency() == Urgency::late ? AppColors::danger.withAlpha(0.35) : AppColors::borderColor;
    };
    const Prop<Length> gap = step(compact_, 8, 12);
    const Node content =
        Column{
            headline(),
            Label{[order] { return "#" + order().id; },
                  {.size = 13_sp, .color = AppColors::mutedText, .maxLines = 1, .ltr = true}}
                .visible([order] { return hasSecondId(order()); }),
            chips(),
            Divider{AppColors::divider},
            lines(),
        }
            .spacing(gap);
    const Node body = options_.fitContent ? content : Scroll{content}.expanded();
    Column{body, actionButton()}
        .spacing(gap)
        .paddingBy([this] { return Insets::all(compact_() ? 12 : 16); })
        .decorated(surface)
        .attachTo(this);
    setObjectName("ticket_" + order().orderId.value_or(order().id));
}

qint64 KitchenTicketCard::elapsed() const
{
    // As `orderAgeSeconds` counts, without a local time to convert on every tick of every card.
    const qint64 time = orderTime_();
    return time < 1 ? 0 : std::max<qint64>(0, options_.clock() - time);
}

Urgency KitchenTicketCard::urgency() const
{
    return urgencyOf(elapsed(), options_.amberSeconds(), options_.redSeconds());
}

void KitchenTicketCard::resizeEvent(QResizeEvent* event)
{
    View::resizeEvent(event);
    compact_.set(width() < compactBelow.px());
}

Node KitchenTicketCard::headline()
{
    const Prop<OrderModel> order = options_.order;
    const Prop<int> number = options_.boardNumber;
    const Node boardPill =
        Label{[number] { return "#" + QString::number(number()); },
              {.size = step(compact_, 28_sp, 32_sp), .weight = 700, .color = AppColors::iconColor, .ltr = true}}
            .padding(12, 0)
            .height(step(compact_, 52, 60))
            .decorated({.fill = AppColors::accentBg, .radius = 14})
            .visible([number] { return number() > 0; })
            .named("boardNumber");
    return Wrap{
        Row{boardPill,
            Label{[order] { return headlineNumber(order()); },
                  {.size = step(compact_, 40_sp, 48_sp), .weight = 800, .maxLines = 1, .lineHeight = 1.15, .ltr = true}}
                .named("orderNumber")}
            .spacing(10),
        timerPill(),
    }
        .spacing(10)
        .justify(Align::spaceBetween);
}

Node KitchenTicketCard::timerPill()
{
    const auto look = [this] { return lookOf(urgency()); };
    const Prop<Length> size = step(compact_, 30_sp, 36_sp);
    Decoration pill{.fill = [look] { return look().fill; }, .radius = 16};
    pill.border = [this] {
        return urgency() == Urgency::late ? AppColors::danger.withAlpha(0.3) : AppColors::transparent;
    };
    // Painted rather than laid out, so that the second that changes repaints the pill and moves nothing.
    const auto style = [this] { return TextStyle{.size = compact_() ? 30_sp : 36_sp, .weight = 700, .ltr = true}; };
    // Measured once for each size: a tick must not set text to learn a width.
    const auto widthFor = [style, widths = std::make_shared<QHash<QString, int>>()](const QString& widest) {
        const TextStyle current = style();
        const QString key = widest + QString::number(current.pointSize().px());
        if (!widths->contains(key))
            widths->insert(key, TextBlock{widest, current}.naturalWidth());
        return Length(widths->value(key));
    };
    const Node time = Canvas{[this, look, style](QPainter& painter, const QRectF& area) {
                          TextBlock{waitingTimeText(elapsed()), style()}.paint(painter, area, look().text.resolve());
                      }}.width([this, widthFor] { return widthFor(elapsed() >= 3600 ? "00:00:00" : "00:00"); })
                          .height(size)
                          .named("timer");
    return Row{Icon{[look] { return look().icon; }, size, [look] { return look().text; }}, time}
        .spacing(6)
        .padding(14, 0)
        .height(step(compact_, 60, 72))
        .decorated(pill)
        .leftToRight();
}

Node KitchenTicketCard::chips()
{
    const Prop<OrderModel> order = options_.order;
    const Prop<bool> showBranch = options_.showBranch;
    return Wrap{
        Keyed{[order] { return std::pair{order().orderSource, order().type}; },
              [](const std::pair<QString, QString>& kind) { return orders::OrderSourceChip{kind.first, kind.second}; }},
        Keyed{[order] { return order().paymentType; },
              [](const QString& payment) {
                  return DeliveryApps::isApp(payment) ? Node{DeliveryAppBadge{payment, 13_sp}} : Node{};
              }},
        metaChip(
            Icons::tableRestaurant, [order] { return tableText(order()); }, AppColors::titleColor, AppColors::divider)
            .named("tableChip"),
        metaChip(
            Icons::storefront, [order, showBranch] { return showBranch() ? branchName(order()) : QString{}; },
            AppColors::iconColor, AppColors::accentBg)
            .named("branchChip"),
    }
        .spacing(8);
}

Node KitchenTicketCard::lines()
{
    const Prop<OrderModel> order = options_.order;
    return Keyed{
        [order] { return std::pair{order().items, order().notes.value_or(QString{}).trimmed()}; },
        [this](const std::pair<QList<orders::OrderItemModel>, QString>& content) {
            const Group column = Column{}.spacing(step(compact_, 8, 12));
            for (const orders::OrderItemModel& item : content.first)
                column.add(line(item));
            if (!content.second.isEmpty())
                column.add(
                    note(Icons::stickyNote2, content.second, {.size = 18_sp, .weight = 700}, true).named("orderNote"));
            return Node{column};
        }};
}

Node KitchenTicketCard::line(const orders::OrderItemModel& item)
{
    const QString language = languageCode();
    const orders::ItemNames names = orders::kitchenItemNames(item, language);
    const Prop<Length> modFont = step(compact_, 26_sp, 28_sp);
    const TextStyle modStyle{.size = modFont, .color = AppColors::mutedText};
    const Group details = Column{
        Label{names.primary, {.size = step(compact_, 28_sp, 32_sp), .weight = 600}}.minHeight(step(compact_, 48, 56)),
    };
    if (names.secondary)
        details.add(Label{*names.secondary, modStyle});
    for (const Json& option : orders::flattenedOptions(item))
        details.add(Label{"• " + orders::bilingualName(option, language), modStyle});
    for (const Json& addon : orders::addonsOf(item))
        details.add(Label{"+ " + orders::bilingualName(addon, language), modStyle});
    const QString lineNote = item.notes.value_or(QString{}).trimmed();
    if (!lineNote.isEmpty())
        details.add(note(Icons::chatBubbleOutline, lineNote, {.size = modFont, .weight = 600}, false));

    const Node quantity = Center{Label{isolateLeftToRight(QString::number(item.quantity) + "×"),
                                       {.size = step(compact_, 28_sp, 32_sp), .weight = 700, .ltr = true}}}
                              .height(step(compact_, 48, 56))
                              .minWidth(step(compact_, 64_w, 80_w))
                              .decorated({.fill = AppColors::divider, .radius = 12});
    return Row{quantity.alignSelf(Align::start), Node{details}.expanded()}.spacing(12).align(Align::start);
}

Node KitchenTicketCard::actionButton()
{
    if (!options_.onAction)
        return {};
    const Prop<OrderModel> order = options_.order;
    const auto look = [order] { return actionOf(kitchenStageOf(order())); };
    return AppButton{{.label = [look] { return tr(look().key)(); },
                      .icon = [look] { return look().icon; },
                      .height = step(compact_, 88, 104),
                      .backgroundColor = [look] { return look().fill; },
                      .fontSize = step(compact_, 28_sp, 32_sp),
                      .onPressed = [this] { options_.onAction(options_.order()); }}}
        .named("bump");
}

} // namespace vantrel::kitchen

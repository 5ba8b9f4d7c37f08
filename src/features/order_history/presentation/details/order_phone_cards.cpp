/*
 * Builds the three cards that show an order on a phone: total and state, items, and payment. Each
 * builder takes the order as a Prop and hands its labels, icons and visibility tests closures that
 * call order() when they are read, so an amount or a state is not copied at build time. The small
 * helpers set the look of cards, lines and pills; the builders decide which fields go in and when
 * a row is hidden. Optional rows such as the branch or the change are built anyway and merely made
 * invisible, so their texts must cope with an empty optional.
 */
#include "features/order_history/presentation/details/order_phone_cards.h"

#include "core/utils/dates.h"
#include "features/order_history/presentation/details/order_details_cards.h"
#include "features/orders/presentation/order_labels.h"
#include "shared/ui.h"

namespace vantrel::order_history {
namespace {

using orders::OrderModel;

// The three cards share this shell, so a padding changed here moves the content of all of them.
Node phoneCard(const Node& content)
{
    return content.padding(16_pd).decorated(AppDecor::card(16_pd));
}

// The title takes the width that is left, which pushes the trailing text to the far end. Without a
// trailing text its label stays in the row, empty.
Node cardHead(Text title, Text trailing = {})
{
    return Row{Label{std::move(title), {.size = 16_psp, .weight = 700, .maxLines = 1}}.expanded(),
               Label{trailing, {.size = 13_psp, .color = AppColors::mutedText, .maxLines = 1}}}
        .spacing(8);
}

// Pass `ltr` for a value such as a date and time, whose digits and separators could be reordered
// within right-to-left Arabic text.
Node infoLine(Prop<Icons> icon, Text label, Text value, bool ltr = false)
{
    return Row{
        Icon{std::move(icon), 18_pd, AppColors::placeholder},
        Label{std::move(label), {.size = 13.5_psp, .color = AppColors::secondaryText, .maxLines = 1}}.expanded(),
        Label{std::move(value), {.size = 13.5_psp, .weight = 700, .align = Align::end, .maxLines = 1, .ltr = ltr}}}
        .spacing(10_pd)
        .height(36_pd);
}

// The background is the text colour itself at 12% opacity, or 22% on the dark theme, so a caller
// chooses a single colour for the whole pill.
Node phonePill(Text text, Prop<Color> color, Prop<Icons> icon)
{
    // One test drives both marks, the dot by its negation, so exactly one of them is visible. It
    // reads the icon afresh, because the status and stage pills get theirs from an order that may
    // change.
    const auto hasIcon = [icon] { return icon() != Icons::none; };
    return Row{Icon{icon, 14_pd, color}.visible(hasIcon),
               Box{{.fill = color, .radius = fullyRounded}}.size(6_pd).visible([hasIcon] { return !hasIcon(); }),
               Label{std::move(text), {.size = 12.5_psp, .weight = 700, .color = color, .maxLines = 1}}}
        .spacing(6_pd)
        .padding(10_pd, 0)
        .height(28_pd)
        .decorated(
            {.fill = [color] { return color().withAlpha(AppColors::isDark() ? 0.22 : 0.12); }, .radius = fullyRounded});
}

// One line that shrinks instead of being cut off: a clipped total would read as a smaller amount.
Node moneyText(Text amount, Length size, Prop<Color> color)
{
    return Label{std::move(amount), {.size = size, .weight = 800, .color = color, .maxLines = 1, .shrinkToFit = true}};
}

// Emphasis sets the sizes, the weights and the key's colour. The value's colour is separate, so
// the total row passes both. The key has no line limit and may wrap, while the value keeps to one
// line.
Node keyValue(Text key, Text value, bool emphasised = false, Prop<Color> valueColor = AppColors::titleColor)
{
    return Row{Label{std::move(key),
                     {.size = 14_psp,
                      .weight = emphasised ? 700 : 400,
                      .color = emphasised ? AppColors::titleColor : AppColors::secondaryText}}
                   .expanded(),
               Label{std::move(value),
                     {.size = emphasised ? 18_psp : 14_psp,
                      .weight = emphasised ? 800 : 400,
                      .color = std::move(valueColor),
                      .maxLines = 1}}}
        .spacing(10_pd)
        .padding(0, 4_pd);
}

// An unknown stage gets the info icon and no branch returns Icons::none, so a stage pill shows an
// icon and not the dot. The names must match the order's progress exactly, case included.
Icons stageIcon(const QString& stage)
{
    if (stage == "preparing")
        return Icons::restaurant;
    if (stage == "finished")
        return Icons::checkCircleOutlined;
    if (stage == "delivering")
        return Icons::deliveryDining;
    if (stage == "delivered")
        return Icons::check;
    return Icons::infoOutlined;
}

} // namespace

// The status pill is permanent, the stage pill needs a progress value, and the payment pill starts
// with the dot because it passes Icons::none.
Node orderPhoneSummaryCard(Prop<OrderModel> order)
{
    const auto status = [order] { return order().status; };
    // A missing stage becomes an empty string, which hides the stage pill below; its label and
    // colour closures can still be called.
    const auto stage = [order] { return order().progress.value_or(QString{}); };
    const auto paid = [order] { return order().paid; };
    // Any language but Arabic gets the English name. The empty string for an order without a
    // branch is not seen, since the same condition hides the row.
    const Text branch = [order] {
        const auto& b = order().branch;
        return b ? (languageCode() == "ar" ? b->nameAR : b->nameEN) : QString{};
    };
    // `money(...)` and `tr(...)` give a Text, and the extra () reads it inside the closure, so the
    // string is made when the label asks for it, from the order of that moment.
    return phoneCard(
               Column{
                   Label{tr("total"), {.size = 13_psp, .color = AppColors::mutedText}},
                   moneyText([order] { return money(order().total)(); }, 28_psp, AppColors::titleColor),
                   Gap{10_pd},
                   Wrap{phonePill([status] { return tr(status())(); },
                                  [status] { return orders::orderStatusColor(status()); },
                                  [status] { return orders::orderStatusIcon(status()); }),
                        phonePill([order, stage] { return tr(orders::orderProgressLabelKey(order(), stage()))(); },
                                  [stage] { return orderStageColor(stage(), AppColors::iconColor); },
                                  [stage] { return stageIcon(stage()); })
                            .visible([stage] { return !stage().isEmpty(); }),
                        phonePill([paid] { return tr(paid() ? "paid" : "unpaid")(); },
                                  [paid] { return paid() ? AppColors::success : AppColors::warning; }, Icons::none)}
                       .spacing(8_pd, 6_pd),
                   Gap{12_pd},
                   Divider{},
                   Gap{4_pd},
                   infoLine(
                       Icons::calendarToday, tr("orderDate"),
                       [order] { return AppDateUtils::formatDateTime(order().time); }, true),
                   infoLine([order] { return order().orderSource == "menu" ? Icons::language : Icons::pointOfSale; },
                            tr("orderType"), sourceAndType(order)),
                   infoLine(Icons::storefront, tr("branch"), branch).visible([order] {
                       return order().branch.has_value();
                   }),
               })
        .named("orderPhoneSummaryCard");
}

Node orderPhoneItemsCard(Prop<OrderModel> order)
{
    // Each item is paired with its position because an order may hold the same product twice: two
    // equal lines get the keys "0" and "1" and stay apart. The position also tells the first line,
    // which has no divider above it.
    const auto lines = [order] {
        QList<std::pair<int, orders::OrderItemModel>> numbered;
        for (int i = 0; const orders::OrderItemModel& item : order().items)
            numbered.append({i++, item});
        return numbered;
    };
    // The key is the position and not the content, so another item at the same place keeps the
    // key; the block therefore reads its line through a Prop.
    const auto keyOf = [](const std::pair<int, orders::OrderItemModel>& line) { return QString::number(line.first); };
    const auto block = [](Prop<std::pair<int, orders::OrderItemModel>> line) -> Node {
        const auto item = [line] { return line().second; };
        // The closures for choices and notes also serve as the visibility tests, so each block is
        // hidden exactly when its text is empty.
        const Text choices = [item] { return choiceLines(item(), languageCode()).join('\n'); };
        const Text notes = [item] { return item().notes.value_or(QString{}); };
        return Column{
            Divider{}.padding(8_pd, 0).visible([line] { return line().first > 0; }),
            Row{Center{Icon{Icons::inventory2Outlined, 20_pd, AppColors::iconColor}}.size(40_pd).decorated(
                    {.fill = AppColors::accentBg, .radius = 10_pd}),
                Column{Label{[item] { return item().getName(languageCode()); }, {.size = 14_psp, .weight = 700}},
                       Label{[item] { return tr("quantity")() + " ×" + QString::number(item().quantity); },
                             {.size = 12.5_psp, .color = AppColors::secondaryText}},
                       Label{choices, {.size = 12_psp, .color = AppColors::mutedText}}.visible(
                           [choices] { return !choices().isEmpty(); }),
                       Row{Icon{Icons::stickyNote2Outlined, 14_pd, AppColors::warning},
                           Label{notes, {.size = 12_psp, .color = AppColors::secondaryText}}.expanded()}
                           .spacing(4_pd)
                           .visible([notes] { return !notes().isEmpty(); })}
                    .spacing(2_pd)
                    .expanded(),
                moneyText([item] { return money(item().total)(); }, 14_psp, AppColors::titleColor)}
                .spacing(12_pd)
                .align(Align::start)
                .padding(0, 6_pd)};
    };
    // Counts the lines and not the pieces: one line of 3 and one of 1 give 2.
    return phoneCard(Column{cardHead(tr("orderProductsTitle"),
                                     [order] { return QString::number(order().items.size()) + " " + tr("item")(); }),
                            Gap{8_pd}, Column{}.each(lines, keyOf, block)})
        .named("orderPhoneItemsCard");
}

Node orderPhonePaymentCard(Prop<OrderModel> order, PaymentSwitch change)
{
    // Takes a pointer to member, so one helper serves the cash, card and change fields. The 0
    // stands in for a missing amount, whose text may be asked for though its row is hidden.
    const auto amount = [order](std::optional<double> OrderModel::* field) {
        return [order, field] { return money((order().*field).value_or(0))(); };
    };
    // Goes with `amount`: give both the same field, or a row would appear for one amount and print
    // another.
    const auto shows = [order](std::optional<double> OrderModel::* field) {
        return [order, field] { return isPositive(order().*field); };
    };
    // Derived from the whole order and not from a single field; the icon and the text both start
    // here and so name the same method.
    const auto method = [order] { return orders::orderDisplayPaymentType(order()); };
    const Node methodBox =
        Row{Center{Icon{[method] { return orders::orderPaymentMethodIcon(method()); }, 20_pd, AppColors::iconColor}}
                .size(36_pd)
                .decorated({.fill = AppColors::accentBg, .radius = 10_pd}),
            Label{tr("paymentMethodCol"), {.size = 13.5_psp, .color = AppColors::secondaryText, .maxLines = 1}}
                .expanded(),
            Label{[method] { return orders::orderPaymentMethodText(method())(); },
                  {.size = 14_psp, .weight = 700, .maxLines = 1}}}
            .spacing(10_pd)
            .padding(10_pd)
            .decorated(AppDecor::inset());
    // The cash to hand back, taken from `remainingCash`. The parameter `change` is something else,
    // the payment switch.
    const Node changeBox =
        Row{Icon{Icons::currencyExchangeOutlined, 18_pd, AppColors::success},
            Label{tr("change"), {.size = 14_psp, .weight = 700, .color = AppColors::success}}.expanded(),
            moneyText(amount(&OrderModel::remainingCash), 14_psp, AppColors::success)}
            .spacing(8_pd)
            .padding(12_pd, 10_pd)
            .decorated({.fill = AppColors::successBg, .radius = 12_pd});
    // The switcher is given to When as a function, to be built under canSwapPaymentMethod(); the
    // other optional rows exist from the start and are toggled by visible().
    return phoneCard(
               Column{
                   cardHead(tr("paymentDetailsTitle")), Gap{8_pd},
                   keyValue(tr("subtotal"), [order] { return money(order().subtotal)(); }),
                   keyValue(taxLabel(order), [order] { return money(order().taxesAmount)(); }).visible([order] {
                       // The flag decides and not the amount, so a tax of 0 is still listed when
                       // hasTaxes is set.
                       return order().hasTaxes;
                   }),
                   orderDiscountRows(order), Divider{}.padding(0, 6_pd),
                   keyValue(
                       tr("total"), [order] { return money(order().total)(); }, true, AppColors::iconColor),
                   Gap{8_pd}, methodBox,
                   keyValue(tr("cashPaid"), amount(&OrderModel::cashPaid)).visible(shows(&OrderModel::cashPaid)),
                   keyValue(tr("cardPaid"), amount(&OrderModel::networkPaid)).visible(shows(&OrderModel::networkPaid)),
                   changeBox.visible(shows(&OrderModel::remainingCash)),
                   When{[order] { return order().canSwapPaymentMethod(); },
                        [order, change] { return paymentMethodSwitcher(order, change).padding({.top = 10_pd}); }}}
                   .spacing(4_pd))
        .named("orderPhonePaymentCard");
}

} // namespace vantrel::order_history

/*
 * Builds the parts of the table payment view: the total, the customer with the booked discounts,
 * the orders and the pay button. Each is a node keyed on `isPhone`, whose builder picks the sizes
 * for the current kind of device. The cards capture a copy of the session, so they show the bill
 * as it was when they were made. What changes afterwards, such as the coupon or the state of the
 * payment, comes in through props that are read again inside lambdas.
 */
#include "features/dine_in/presentation/pay/pay_table_cards.h"

#include "shared/ui.h"

#include <algorithm>

namespace vantrel::dine_in {
namespace {

using tables::TableSessionEntity;

constexpr Color payGreen{0xFF388E3C};
constexpr Color totalFrom{0xFF2E7D32, 0xFF1B5E20};
constexpr Color totalTo{0xFF43A047, 0xFF2E7D32};
constexpr Color billFill = AppColors::iconBg;
constexpr Color billInk = AppColors::iconColor;

/// A design length, in phone units on a phone.
Length unit(double design)
{
    // The division makes a phone length larger in number: a design length of 17 becomes 20 width
    // units on a phone and stays 17 elsewhere.
    return isPhone() ? Length{design / 0.85, Length::Unit::width} : Length{design, Length::Unit::width};
}

// Defers `unit` until the prop is read, so the `isPhone()` check is made at each read and not once
// when the node is built.
Prop<Length> scaled(double design)
{
    return [design] { return unit(design); };
}

/// "1 item", "3 items": a count of one has words of its own.
Text countOf(qsizetype count, const char* one, const char* many)
{
    // Only exactly one takes the `one` text, which carries its own wording for the number. Zero
    // goes the other way and reads as "0 " followed by the `many` text.
    if (count == 1)
        return tr(one);
    // Named, so that Qt's own sum of a temporary string takes no part in the choice.
    const QString number = QString::number(count) + ' ';
    return number + tr(many);
}

// A missing text and one of blanks alone both come out empty, so callers need only test
// `isEmpty()`.
QString trimmed(const std::optional<QString>& text)
{
    return text.value_or(QString{}).trimmed();
}

// The paddings are read at once, by the trailing `()`, and stay fixed until the keyed builder
// around the card runs again; the radius is passed on as a prop.
Node billCard(const Node& content)
{
    return content.padding(Insets::symmetric(scaled(14)(), scaled(12)()))
        .decorated({.fill = billFill, .radius = scaled(14)});
}

} // namespace

// A coupon of zero or less counts as no coupon. With one order holding a coupon of 5 and a total
// discount of 8, and another holding no coupon and a total discount of 3, the sum is 5 + 3 = 8.
// The two figures of one order are never added together.
double bookedDiscount(const TableSessionEntity& session)
{
    double booked = 0;
    for (const orders::OrderEntity& order : session.orders) {
        const double coupon = order.couponDiscount.value_or(0);
        booked += coupon > 0 ? coupon : order.totalDiscount.value_or(0);
    }
    return booked;
}

// `discount` is the live coupon amount, taken off the session's grand total here. The discounts
// already booked on the orders are not subtracted again; the customer card shows those.
PayTableTotalCard::PayTableTotalCard(const TableSessionEntity& session, Prop<double> discount)
    : Node(Keyed{
          isPhone, [session, discount](bool) -> Node {
              const double grandTotal = session.grandTotal;
              // Held at zero, so a discount larger than the bill cannot show a negative amount:
              // 100 less 15 gives 85, and 50 less 60 gives 0.
              const auto due = [=] { return std::max(grandTotal - discount(), 0.0); };
              const TextStyle onGreen{.role = TextRole::section, .weight = 600, .color = AppColors::white};
              const Node tableSide =
                  Column{
                      Label{tr("table") + " " + session.number, onGreen}.named("payTableNumber"),
                      Label{countOf(session.orders.size(), "oneUnpaidOrder", "unpaidOrder"),
                            {.role = TextRole::caption, .color = AppColors::white.withAlpha(0.85)}}
                          .named("payTableOrderCount"),
                  }
                      .spacing(2);
              // The struck-out grand total appears only while there is a discount; otherwise the
              // amount due stands alone, as the two would be equal.
              const Node amounts =
                  Column{
                      When{[=] { return discount() > 0; }, Label{money(grandTotal),
                                                                 {.role = TextRole::body,
                                                                  .color = AppColors::white.withAlpha(0.8),
                                                                  .align = Align::end,
                                                                  .maxLines = 1,
                                                                  .strikeOut = true}}
                                                               .named("payTableGrandTotal")},
                      Label{[=] { return money(due())(); },
                            {.role = TextRole::display,
                             .size = scaled(26),
                             .color = AppColors::white,
                             .align = Align::end,
                             .maxLines = 1}}
                          .named("payTableDue"),
                  }
                      .align(Align::end);
              return Row{tableSide.expanded(), amounts}
                  .spacing(12)
                  .padding(Insets::symmetric(unit(16), unit(14)))
                  .decorated({.fill = totalFrom, .radius = scaled(16), .gradientTo = totalTo});
          }}.named("payTableTotalCard"))
{}

// The phone number decides whether the customer row appears, and the name is only put in front of
// it. An empty node is returned when there is neither a phone number nor a booked discount, so no
// empty padded card is drawn.
PayTableCustomerCard::PayTableCustomerCard(const TableSessionEntity& session)
    : Node(Keyed{
          isPhone, [session](bool) -> Node {
              const QString phone = trimmed(session.customerPhone);
              const QString name = trimmed(session.customerName);
              const double booked = bookedDiscount(session);
              if (phone.isEmpty() && booked <= 0)
                  return {};
              Column rows{};
              rows.spacing(unit(6));
              if (!phone.isEmpty()) {
                  const QString line = name.isEmpty() ? phone : name + " · " + phone;
                  rows.add(
                      Row{Icon{Icons::personOutline, scaled(18), billInk},
                          Label{line,
                                {.role = TextRole::label, .weight = 600, .color = billInk, .maxLines = 1, .ltr = true}}
                              .expanded()
                              .named("payTableCustomer")}
                          .spacing(8));
              }
              if (booked > 0) {
                  const TextStyle green{.role = TextRole::label, .color = AppColors::success};
                  // The amount always has two decimals, so 7.5 is written as "- 7.50" before the
                  // currency symbol is added.
                  rows.add(Row{
                      Icon{Icons::localOfferOutlined, scaled(18), AppColors::success},
                      Label{tr("discount"), green}.expanded(),
                      Label{withSymbol("- " + QString::number(booked, 'f', 2)), green}.named("payTableBookedDiscount")}
                               .spacing(8));
              }
              return billCard(rows);
          }}.named("payTableCustomerCard"))
{}

// The rows keep the session's order. The visible number comes from the optional `orderId`, leaving
// a bare "#" when it is missing, while the node's name is built from `id`.
PayTableOrdersSummary::PayTableOrdersSummary(const TableSessionEntity& session)
    : Node(Keyed{
          isPhone, [session](bool) -> Node {
              Column rows{};
              rows.spacing(unit(8));
              for (const orders::OrderEntity& order : session.orders) {
                  rows.add(Row{Label{vantrel::leftToRight("#" + order.orderId.value_or(QString{})),
                                     {.role = TextRole::label, .weight = 700}},
                               Label{countOf(order.items.size(), "oneItem", "itemsCount"),
                                     {.role = TextRole::caption, .color = billInk, .maxLines = 1}}
                                   .expanded(),
                               Label{money(order.total), {.role = TextRole::label, .weight = 600}}}
                               .spacing(10)
                               .named("payTableOrder:" + order.id));
              }
              return billCard(rows);
          }}.named("payTableOrders"))
{}

// The options are copied into the builder and their props read inside the lambdas below, so label,
// colours and enabled state follow the payment without a new button. An amount above zero comes
// first in each of these choices.
PayTableButton::PayTableButton(Options options)
    : Node(Keyed{
          isPhone, [options](bool onPhone) -> Node {
              const auto payable = [=] { return options.amount() > 0; };
              // All conditions must hold at once: something to pay, no payment in progress, enough
              // money given and no card terminal waiting.
              const auto enabled = [=] {
                  return !options.busy() && !options.insufficient() && !options.terminalRunning() && payable();
              };
              const auto ink = [=] { return payable() ? AppColors::white : AppColors::mutedText; };
              // The order of the tests matters: a zero amount hides the terminal prompt, and the
              // prompt replaces the total while the terminal runs. `busy` leaves the text alone
              // and shows in the icon instead.
              const Text label = [=]() -> QString {
                  if (!payable())
                      return tr("noOrdersToPay");
                  if (options.terminalRunning())
                      return tr("tapCard");
                  return tr("payTotal") + " " + money(options.amount())();
              };
              // An amount of zero gives the disabled background; a positive amount that cannot be
              // paid just now keeps the green, faded to 0.6.
              const Decoration surface{.fill =
                                           [=] {
                                               if (!payable())
                                                   return AppColors::disabledBg;
                                               return enabled() ? payGreen : payGreen.withAlpha(0.6);
                                           },
                                       .radius = onPhone ? unit(14) : Length{14}};
              // While busy, the spinner takes the place of the icon, whichever icon the amount
              // would have chosen.
              const Node icon =
                  When{options.busy, [=] { return Spinner{20, AppColors::white, 2}; },
                       [=] { return Icon{[=] { return payable() ? Icons::checkCircle : Icons::block; }, 22_sp, ink}; }};
              const Node content = Row{icon, Label{label,
                                                   {.role = TextRole::section,
                                                    .weight = 700,
                                                    .color = ink,
                                                    .maxLines = 1,
                                                    .shrinkToFit = onPhone}}}
                                       .spacing(10)
                                       .justify(Align::center)
                                       .padding(16, 0);
              // The tappable gets the same `label` as the visible text, so the two always match.
              // The fixed height keeps the button from changing size when the spinner or a longer
              // text comes in.
              return Tappable{
                  {.label = label, .enabled = enabled, .decoration = surface, .ink = ink, .onTap = options.onPressed},
                  content}
                  .height(onPhone ? 54_pd : 52_h)
                  .named("payTableButton");
          }})
{}

} // namespace vantrel::dine_in

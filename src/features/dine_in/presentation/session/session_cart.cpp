/*
 * Shows the round that is being put together and, in the side panel, the table's bill beneath it.
 * Display closures read the shared draft through `watched(draft_)`, while handlers change it
 * through `draft_->`, and the change comes back through those closures. SessionCartList turns the
 * cart into entries that carry their position, because cart edits go by index. The panel stacks
 * header, phone section, list and footer, and swaps its parts by the state of cart and bill; the
 * list and the send button take what varies as parameters, so they can stand elsewhere too.
 */
#include "features/dine_in/presentation/session/session_cart.h"

#include "core/utils/text.h"
#include "features/dine_in/presentation/session/session_notices.h"
#include "features/menu/presentation/menu_bloc.h"
#include "features/menu/presentation/products/product_stock.h"
#include "shared/ui.h"
#include "shared/widgets/quantity_stepper.h"

namespace vantrel::dine_in {
namespace {

constexpr Color payGreen{0xFF388E3C};
constexpr Color unpaidOrange{0xFFEF6C00};
constexpr Color unpaidText{0xFFB45309};

/// What is left of the product's stock beside the round's other lines; the menu's figure when it still has the dish.
int maxQuantityOf(const QList<cart::CartItemEntity>& lines, int index)
{
    const cart::CartItemEntity& line = lines[index];
    // Null when the menu no longer lists the dish; the line's own copy of the product then
    // supplies the stock.
    const menu::ProductEntity* current =
        menu::productWithId(BlocScope::of<menu::MenuBloc>().state().allProducts, line.product.id);
    const std::optional<qint64> stock = (current ? *current : line.product).availableQuantity();
    if (!stock)
        return unlimitedQuantity;
    // The index leaves this line's own units out of the sum. With a stock of 10 and 3 units in
    // another line of the same product, this line may go up to 7.
    const qint64 left = *stock - menu::unitsInCart(lines, line.product.id, index);
    // If the other lines already hold 12 of 10, the -2 becomes 0. The upper bound also keeps the
    // 64-bit figure within int before the cast.
    return static_cast<int>(std::clamp<qint64>(left, 0, unlimitedQuantity));
}

/// Takes no input while the round is on its way, so that nothing added meanwhile is cleared with it unsent.
Node lockedWhileSending(const Node& content, const RoundDraft& draft)
{
    // Both closures copy the draft, since they run long after this function has returned.
    // Disabling the widget stops input for everything inside it; the opacity merely shows that.
    bind(content.widget(), [widget = content.widget(), draft] { widget->setEnabled(!watched(draft).isSending()); });
    return content.opacity([draft] { return watched(draft).isSending() ? 0.55 : 1.0; });
}

// Meant to be called inside property closures: the repository is then read there, and the control
// follows it instead of keeping the answer from the time it was built.
bool isIdle()
{
    return !watchedTables().isActing();
}

} // namespace

Node addToOrderButton(Callback onPressed, Length height)
{
    // White on the light theme's teal; the dark theme's lighter teal takes dark text.
    const Prop<Color> ink = [] { return AppColors::onFill(AppColors::accent); };
    // Icon and spinner lie in one stack under opposite conditions, so exactly one of them shows
    // and the label stays beside it.
    const Node face = Row{Stack{Icon{Icons::addShoppingCart, 20_sp, ink}.visible([] { return isIdle(); }),
                                Spinner{16, ink, 2}.visible([] { return !isIdle(); })},
                          Label{tr("addToOrder"), {.weight = 700, .color = ink, .maxLines = 1}}}
                          .spacing(8)
                          .justify(Align::center);
    // While a table action runs the button is disabled and its fill drops to 0.6 alpha. The height
    // is the caller's, as the side panel passes 48_h and the phone's sheet 50_pd.
    return Tappable{
        {.label = tr("addToOrder"),
         .enabled = [] { return isIdle(); },
         .decoration = {.fill = [] { return isIdle() ? AppColors::accent : AppColors::accent.withAlpha(0.6); },
                        .radius = 12},
         .ink = AppColors::white,
         .onTap = std::move(onPressed)},
        face}
        .height(height)
        .named("addToOrder");
}

SessionCartList::SessionCartList(RoundDraft draft, bool saysEmpty) : draft_(std::move(draft))
{
    const auto isEmpty = [this] { return watched(draft_).cart().items().isEmpty(); };
    const Node empty = Column{Icon{Icons::shoppingCartOutlined, 48_sp, AppColors::disabledBg},
                              Label{saysEmpty ? tr("emptyCart") : tr("cart"),
                                    {.color = AppColors::labelColor, .align = Align::center}}}
                           .spacing(8)
                           .align(Align::center)
                           .justify(Align::center);
    // Lines and empty state are both expanded and have opposite visibility, so one of them fills
    // the room. Rows are matched to lines by `Entry::key`; a row gets its entry as a Prop, through
    // which a new quantity, index or maximum reaches it.
    Column{
        Scroll{
            {.fillsRoom = true},
            Column{}
                .each([this] { return entries(); }, &Entry::key, [this](Prop<Entry> entry) { return lineFor(entry); })
                .spacing(6)
                .padding(12, 10)}
            .visible([=] { return !isEmpty(); })
            .named("sessionCartLines")
            .expanded(),
        empty.visible(isEmpty).named("sessionCartEmpty").expanded(),
    }
        .attachTo(this);
}

QList<SessionCartList::Entry> SessionCartList::entries() const
{
    const QList<cart::CartItemEntity>& lines = watched(draft_).cart().items();
    QList<Entry> entries;
    // Every entry is computed anew because a line's maximum depends on the others: with a stock of
    // 10 shared by two lines, raising one from 2 to 3 lowers the other's maximum from 8 to 7.
    // Removing the first of three lines likewise turns index 2 into 1.
    for (int index = 0; index < lines.size(); ++index)
        entries.append({lines[index].lineKey(), lines[index], index, maxQuantityOf(lines, index)});
    return entries;
}

Node SessionCartList::lineFor(const Prop<Entry>& entry)
{
    // `entry()` is read at the press, not when the row is built, so the change goes to the line's
    // present position even after lines above it were removed.
    const auto set = [this, entry](int quantity) { draft_->cart().updateQuantity(entry().index, quantity); };
    const Prop<int> quantity = [entry] { return entry().line.quantity; };
    const Text dish = [entry] { return entry().line.product.getName(languageCode()); };
    // All three handlers end in `set`. A decrement at 1 therefore passes 0 to updateQuantity; no
    // separate removal is coded here.
    const Node stepper = AppQuantityStepper{{.quantity = quantity,
                                             .max = [entry] { return entry().maxQuantity; },
                                             .deleteAtOne = true,
                                             .onIncrement = [=] { set(quantity() + 1); },
                                             .onDecrement = [=] { set(quantity() - 1); },
                                             .onSet = set,
                                             .subject = dish}};
    const Node remove = AppIconButton{{.icon = Icons::deleteOutline,
                                       .tooltip = actingOn(tr("delete"), dish),
                                       .tone = AppIconTone::danger,
                                       .style = AppIconButtonStyle::ghost,
                                       .size = 36,
                                       .iconSize = 18_sp,
                                       .onPressed = [this, entry] { draft_->cart().removeItem(entry().index); }}};
    // The figure is for the whole line, not for one unit: a unit price of 12.5 and a quantity of 3
    // show 37.5 as money.
    const Node description =
        Column{Label{dish, {.weight = 600, .maxLines = 1}},
               Label{[entry] { return money(entry().line.unitPriceOn({}) * entry().line.quantity)(); },
                     {.role = TextRole::caption, .weight = 700, .color = AppColors::accent, .maxLines = 1}}
                   .named("lineTotal")}
            .spacing(2);
    const Node line = Row{description.expanded(), stepper, remove.named("remove")}
                          .spacing(4)
                          .padding({.start = 12, .top = 7, .end = 4, .bottom = 7})
                          .decorated({.fill = AppColors::subtleBg, .border = AppColors::borderColor, .radius = 10});
    // The lock covers the whole row, so stepper and delete key stop together while the round is
    // being sent.
    return lockedWhileSending(line, draft_).named("sessionLine_" + entry().line.product.id);
}

// `phone_` reads from the member, as the parameter has been moved from by then. This relies on
// `draft_` being declared before `phone_`. Starting from the draft keeps a number typed earlier
// when the section is built again.
SessionCustomerCouponSection::SessionCustomerCouponSection(RoundDraft draft)
    : draft_(std::move(draft)), phone_(draft_->phone())
{
    setObjectName("sessionCustomer");
    // Chosen at each read, so the caption follows the language: "ar" gets the Arabic text and any
    // other code the English one.
    const Text caption = [] {
        return languageCode() == "ar" ? QStringLiteral("بيانات العميل (اختياري)")
                                      : QStringLiteral("Customer (optional)");
    };
    // Typed text is filtered through toAsciiDigits in the field, while trimming happens on the way
    // to the draft, so the field may show a trailing space that the draft does not hold. The
    // number runs left to right in a right-to-left layout too.
    Column{Row{Icon{Icons::personOutline, 16_sp, AppColors::labelColor},
               Label{caption, {.role = TextRole::caption, .color = AppColors::labelColor}}.expanded()}
               .spacing(6),
           TextField{phone_,
                     {.name = "sessionCustomerPhone",
                      .hint = tr("customerPhone"),
                      .icon = Icons::phoneOutlined,
                      .style = {.size = 14_sp, .ltr = true},
                      .height = 42,
                      .fill = AppColors::subtleBg,
                      .border = AppColors::inputBorder,
                      .keyboard = Qt::ImhDialableCharactersOnly,
                      .filter = [](const QString& typed) { return toAsciiDigits(typed); },
                      .onChanged = [this](const QString& typed) { draft_->setPhone(typed.trimmed()); }}}}
        .spacing(6)
        .padding(12, 8)
        .attachTo(this);
}

SessionCartPanel::SessionCartPanel(RoundDraft draft, QString tableId, SessionActions actions)
    : draft_(std::move(draft)), tableId_(std::move(tableId)), actions_(std::move(actions))
{
    setObjectName("sessionCartPanel");
    decoration = {.fill = AppColors::cardColor};
    // The phone is taken with the first round only.
    const auto takesCustomer = [this] {
        // A count of zero means a first round only when the bill is known. While it loads or is
        // unknown, zero may just mean not read yet, and the phone field would appear on a table
        // that already has orders.
        const tables::TablesRepository& tables = watchedTables();
        return !tables.isBillLoading() && !tables.billUnknown() && orderCount(sessionOf(tableId_)) == 0;
    };
    Column{
        header(),
        Divider{},
        When{takesCustomer, [this] { return new SessionCustomerCouponSection(draft_); }},
        Node{new SessionCartList(draft_, false)}.expanded(),
        footer(),
    }
        .attachTo(this);
}

Node SessionCartPanel::header()
{
    const Prop<int> orders = [this] { return orderCount(sessionOf(tableId_)); };
    const Node unpaid = Tappable{{.label = [orders] { return QString::number(orders()) + " " + tr("unpaid")(); },
                                  .decoration = {.fill = unpaidOrange.withAlpha(0.15),
                                                 .border = unpaidOrange.withAlpha(0.4),
                                                 .radius = fullyRounded},
                                  .onTap = actions_.showOrders},
                                 Label{[orders] { return QString::number(orders()) + " " + tr("unpaid")(); },
                                       {.role = TextRole::caption, .weight = 600, .color = unpaidText, .maxLines = 1}}
                                     .padding(10, 4)};
    // The pill counts the table's orders, not the cart's lines, so a full cart on a table without
    // orders shows no pill.
    return Row{Icon{Icons::shoppingCart, 20_sp, AppColors::accent},
               Label{tr("cart"), {.role = TextRole::section, .maxLines = 1}}.expanded(),
               unpaid.named("sessionUnpaid").visible([orders] { return orders() > 0; })}
        .spacing(8)
        .padding(14, 12);
}

Node SessionCartPanel::footer()
{
    enum class Shown { lines, bill, emptyBill, emptyTable };
    const auto pending = [] { return SessionLoadStatus::pending(watchedTables()); };
    const auto hasLines = [this] { return !watched(draft_).cart().items().isEmpty(); };
    const auto hasOrders = [this] { return orderCount(sessionOf(tableId_)) > 0; };
    // Lines and orders are not exclusive: a cart with 2 lines on a table with 1 order shows the
    // round's part above the bill's. This condition negates all three others, so the fallback
    // appears only when none of those parts does.
    const auto nothing = [=] { return !pending() && !hasLines() && !hasOrders(); };
    return Column{
        When{pending, [] { return new SessionLoadStatus; }},
        When{hasLines, [this] { return roundFooter(); }},
        When{hasOrders, [this] { return billFooter(); }},
        When{nothing,
             [] {
                 // A When inside a When: the notice is asked for only after nothing else applied,
                 // and the second builder is the branch for when it has nothing to show.
                 return When{
                     [] { return EmptyBillNotice::shows(watchedTables()); }, [] { return new EmptyBillNotice; },
                     [] {
                         return Center{Label{tr("emptyTable"), {.color = AppColors::labelColor}}}.padding(0, 12).named(
                             "emptyTable");
                     }};
             }},
    }
        .spacing(8)
        .padding(12, 10)
        .decorated({.border = AppColors::borderColor, .borderSides = Sides::top})
        .named("sessionCartFooter");
}

Node SessionCartPanel::roundFooter()
{
    // The closing divider parts the round from the bill's total, which footer() puts beneath it
    // when the table has orders.
    return Column{
        Row{Label{tr("subtotal"), {.color = AppColors::labelColor}}.expanded(),
            Label{[this] { return money(watched(draft_).cart().subtotal())(); },
                  {.role = TextRole::figure, .maxLines = 1}}
                .named("sessionSubtotal")},
        addToOrderButton(actions_.addRound, 48_h),
        Divider{},
    }
        .spacing(8);
}

Node SessionCartPanel::billFooter()
{
    // Yields 0.0 instead of reading through an absent session, should the session end before this
    // footer is taken down.
    const Prop<double> total = [this] {
        const auto session = sessionOf(tableId_);
        return session ? session->grandTotal : 0.0;
    };
    const Prop<bool> idle = [] { return isIdle(); };
    const Node cancel = AppButton{{.label = tr("cancel"),
                                   .icon = Icons::cancelOutlined,
                                   .enabled = idle,
                                   .height = 48_h,
                                   .backgroundColor = AppColors::danger,
                                   .isOutlined = true,
                                   .onPressed = actions_.cancelOrders}};
    const Node pay = AppButton{{.label = [total] { return tr("payTotal")() + " " + money(total())(); },
                                .icon = Icons::payments,
                                .enabled = idle,
                                .height = 48_h,
                                .backgroundColor = payGreen,
                                .foregroundColor = AppColors::white,
                                .onPressed = actions_.pay}};
    // The two keys share the row 2 to 3: of 250 units left after the gap, cancel gets 100 and pay
    // 150.
    return Column{
        Row{Label{tr("tableTotal"), {.color = AppColors::labelColor}}.expanded(),
            Label{[total] { return money(total())(); },
                  {.role = TextRole::figure, .color = AppColors::accent, .maxLines = 1}}
                .named("sessionTableTotal")},
        Row{cancel.named("sessionCancel").expanded(2), pay.named("sessionPay").expanded(3)}.spacing(8),
    }
        .spacing(8);
}

} // namespace vantrel::dine_in

/*
 * Shows the parked orders in a dialog, where a tap on a tile brings an order back into the cart
 * and a button deletes it after a question. The list is read from the repository and tracked, so
 * that the count and the tiles follow it. Changes go through CartParking; the repository is held
 * as const here.
 */
#include "features/cart/presentation/held_orders_sheet.h"

#include "features/cart/domain/cart_parking.h"
#include "features/cart/presentation/held_order_texts.h"
#include "features/cart/presentation/panel/cart_lock.h"
#include "runtime/decimal.h"
#include "shared/ui.h"

namespace vantrel::cart {
namespace {

// The text is fixed left to right, so that the "#" stays in front of the number in an Arabic
// layout. The width is only a minimum, which leaves room for long numbers.
Node numberBadge(int number)
{
    const TextStyle style{.role = TextRole::figure, .color = AppColors::accent, .maxLines = 1, .ltr = true};
    return Center{Label{"#" + QString::number(number), style}}
        .padding(8, 0)
        .decorated({.fill = AppColors::iconBg, .radius = 12})
        .minWidth(48_r)
        .height(48_r);
}

class HeldOrdersSheet : public View {
public:
    HeldOrdersSheet(Closer<> close, Text currencySymbol)
        : close_(std::move(close)), currencySymbol_(std::move(currencySymbol))
    {
        // The condition reads the tracked list, so the body changes to the empty notice when the
        // last order goes while the sheet is open.
        const Node body = When{[this] { return !orders().isEmpty(); }, [this] { return tiles(); }, nothingHeld};
        Column{header(), Divider{}, Scroll{body}.expanded()}.attachTo(this);
    }

private:
    // Bindings should read the list through this method: track() ties them to the repository's
    // changes, which a plain held_.orders() would not do.
    QList<HeldOrder> orders() const
    {
        held_.onChanged().track();
        return held_.orders();
    }

    Node header() const
    {
        // A binding and not a fixed string, so that the count follows the list.
        const Text title = [this] { return tr("heldOrders")() + QString{" (%1)"}.arg(orders().size()); };
        return Row{
            Label{title, {.role = TextRole::heading, .maxLines = 1}}.named("heldOrdersTitle").expanded(),
            AppIconButton{{.icon = Icons::close, .tooltip = tr("close"), .onPressed = close_}}.named("close"),
        }
            .padding(20, 14);
    }

    static Node nothingHeld() { return EmptyState{{.icon = Icons::pauseCircleOutline, .title = tr("noHeldOrders")}}; }

    // Tiles are matched by id and built from a copy of the order. Something that can change under
    // one id, such as the kitchen counts, would have to be bound if a tile were to show it.
    Node tiles()
    {
        // Under one id, nothing that a tile shows ever changes.
        return Column{}
            .each([this] { return orders(); }, &HeldOrder::id,
                  [this](Prop<HeldOrder> order) { return heldTile(order()); })
            .spacing(8)
            .padding(16);
    }

    // The handlers capture the order by value, because they run long after the reference passed in
    // here may have ended.
    Node heldTile(const HeldOrder& order)
    {
        const QString number = QString::number(order.number);
        const Node deleteButton = AppIconButton{{.icon = Icons::deleteOutline,
                                                 .tooltip = actingOn(tr("delete"), order.title()),
                                                 .tone = AppIconTone::danger,
                                                 .style = AppIconButtonStyle::tinted,
                                                 .onPressed = [=, this] { confirmDelete(order); }}};
        const Node content =
            Row{numberBadge(order.number), description(order).expanded(), deleteButton.named("deleteHeld:" + number)}
                .spacing(12)
                .padding(12);
        return Tappable{{.decoration = AppDecor::inset(), .onTap = [=, this] { restore(order); }}, content}.named(
            "held:" + number);
    }

    Node description(const HeldOrder& order) const
    {
        // The language is asked inside the binding instead of being fixed when the tile is built.
        const Text preview = [lines = order.items] { return heldPreviewText(lines, languageCode()); };
        return Column{
            Label{order.title(), {.role = TextRole::figure, .maxLines = 1}},
            Label{[=, this] { return summaryOf(order); }, {.size = 13_sp, .color = AppColors::secondaryText}},
            Label{preview, {.role = TextRole::caption, .color = AppColors::mutedText, .maxLines = 1}}.visible(
                !order.items.isEmpty()),
        }
            .spacing(2);
    }

    /// The age is taken anew whenever the list changes.
    QString summaryOf(const HeldOrder& order) const
    {
        held_.onChanged().track();
        // An order parked five minutes ago is 300,000 ms old and ends the line with "5m ago". The
        // amount and its currency are kept together left to right, so that Arabic text around them
        // does not reorder them.
        return QStringList{
            QString::number(order.itemCount) + u' ' + tr("categoryItemsLabel")(),
            leftToRight(toFixed(order.total) + u' ' + currencySymbol_()),
            heldAgeText(Duration{order.createdAt.msecsTo(now())}, languageCode()),
        }
            .join(" • ");
    }

    // When refused for a payment, the cart stays as it is and the sheet stays open. The recall
    // comes before the closing, since closing ends the sheet that this code belongs to.
    void restore(const HeldOrder& order)
    {
        if (refusedForPayment(this))
            return;
        parking_.recall(order);
        close_();
    }

    // Takes the order by value: the coroutine goes on after the question is answered, when a
    // reference from the caller might no longer hold.
    Action confirmDelete(HeldOrder order)
    {
        // Only the recalled order is in the shared cart, so a payment under way does not stop the
        // deletion of the others.
        if (held_.recalledId() == order.id && refusedForPayment(this))
            co_return;
        const AppDialog::Question question{
            .title = tr("deleteHeldOrder"),
            .message = tr("deleteHeldOrderConfirm") + Text{QString{" #%1"}.arg(order.number)},
            .icon = Icons::deleteOutline,
            .confirmLabel = tr("delete"),
            .isDestructive = true,
        };
        // Only a definite yes deletes; a question that ends in any other way leaves the order
        // parked.
        if (co_await AppDialog::confirm(this, question) == true)
            parking_.discard(order.id);
    }

    Closer<> close_;
    Text currencySymbol_;
    // This and the next member are looked up before the constructor's body runs, which builds
    // bindings that read them.
    const HeldOrdersRepository& held_ = BlocScope::of<HeldOrdersRepository>();
    CartParking& parking_ = BlocScope::of<CartParking>();
};

} // namespace

// Returns without waiting for the dialog, whose task spawn runs on its own.
void showHeldOrdersSheet(QWidget* context, Text currencySymbol)
{
    spawn(showDialog(context, {.name = "heldOrdersSheet", .width = 520, .maxHeightShare = 0.8},
                     [=](const Closer<>& close) { return new HeldOrdersSheet(close, currencySymbol); }));
}

} // namespace vantrel::cart

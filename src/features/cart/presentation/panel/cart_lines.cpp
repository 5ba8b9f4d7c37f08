#include "features/cart/presentation/panel/cart_lines.h"

#include "features/cart/presentation/panel/cart_line.h"
#include "features/cart/presentation/panel/cart_lock.h"
#include "features/menu/presentation/products/product_stock.h"
#include "shared/ui.h"
#include "shared/widgets/quantity_pad.h"

#include <QPointer>

namespace vantrel::cart {
namespace {

/// The stock that the product's other lines leave. The shared cart keeps each line's product as fresh as the menu.
int maxQuantityOf(const QList<CartItemEntity>& lines, int index)
{
    const std::optional<qint64> stock = lines[index].product.availableQuantity();
    if (!stock)
        return unlimitedQuantity;
    const qint64 left = *stock - menu::unitsInCart(lines, lines[index].product.id, index);
    return static_cast<int>(std::clamp<qint64>(left, 0, unlimitedQuantity));
}

} // namespace

CartLines::CartLines()
{
    const auto isEmpty = [this] { return cart_.state().items.isEmpty(); };
    const EmptyState hint{
        {.icon = Icons::shoppingCartOutlined, .title = tr("emptyCart"), .message = tr("emptyCartHint")}};
    // Bound first, so that the hint is hidden before the first line's column is shown: showing lays out the panel's
    // chain at once, and would otherwise lay it out with the hint still in it, and again without.
    const Node empty = hint.expanded().visible(isEmpty).named("emptyCart");
    const Node lines =
        Column{}
            .each([this] { return entries(); }, &Entry::key, [this](Prop<Entry> entry) { return lineFor(entry); })
            .spacing(6)
            .padding(12, 10)
            .visible([=] { return !isEmpty(); });
    const Column content{lines, empty};
    // The lines keep their places as the columns grow or shrink by one at the end, and no column paints a surface of
    // its own: a new line is painted alone, not with every line above it again.
    for (QWidget* column : {static_cast<QWidget*>(this), content.widget(), lines.widget()})
        column->setAttribute(Qt::WA_StaticContents);
    content.attachTo(this);
    prepareSpareWhenIdle();
}

QList<CartLines::Entry> CartLines::entries() const
{
    const CartState& cart = cart_.state();
    QList<Entry> entries;
    for (int index = 0; index < cart.items.size(); ++index)
        entries.append({cart.items[index], index, maxQuantityOf(cart.items, index), cart.paymentType});
    return entries;
}

Node CartLines::lineFor(const Prop<Entry>& entry)
{
    prepareSpareWhenIdle();
    if (!spare_ || !spare_->line.widget())
        return buildLine(entry);
    const Spare spare = *std::exchange(spare_, std::nullopt);
    spare.entry->set(entry);
    spare.line.widget()->setObjectName("line_" + entry().line.product.id);
    return spare.line;
}

void CartLines::prepareSpareWhenIdle()
{
    if (std::exchange(sparePending_, true))
        return;
    whenLoopIdle([self = QPointer{this}] {
        if (!self)
            return;
        self->sparePending_ = false;
        if (!self->spare_)
            self->invoke([&] { self->prepareSpare(); });
    });
}

void CartLines::prepareSpare()
{
    auto source = std::make_shared<Var<Prop<Entry>>>(Entry{});
    const Node line = buildLine([source] { return source->get()(); });
    // Without a parent or a name until it is a line, as one just built is: no one finds it, and nothing shows it.
    line.widget()->setObjectName({});
    spare_ = Spare{line, std::move(source)};
}

Node CartLines::buildLine(const Prop<Entry>& entry)
{
    return CartLine{{
        .line = [entry] { return entry().line; },
        .paymentType = [entry] { return entry().paymentType; },
        .maxQuantity = [entry] { return entry().maxQuantity; },
        .onQuantity = [this, entry](int quantity) { request(CartQuantityUpdated{entry().index, quantity}); },
        .onRemove = [this, entry] { request(CartItemRemoved{entry().index}); },
    }};
}

void CartLines::request(CartEvent change)
{
    // Lines are addressed by index. A second tap that is handled before the first has shown would hit another line.
    if (requestUnderWay_ || cart_.state().items != repository_.items() || refusedForPayment(this))
        return;
    cart_.add(std::move(change));
    requestUnderWay_ = true;
    onceShown([this] { requestUnderWay_ = false; });
}

} // namespace vantrel::cart

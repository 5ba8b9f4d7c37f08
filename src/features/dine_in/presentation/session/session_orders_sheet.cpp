/*
 * Shows a table's orders as painted tiles in a sheet and lets one be removed. A binding copies the
 * right bill into shown_, and the header and the list both read from there. OrderTile lays out a
 * tile for measuring, painting and hit testing alike. A tap on the remove key, the Delete key and
 * the key's accessible part all end in askToRemove, which checks before removeOrder confirms,
 * waits for the repository and closes the sheet once no orders are left.
 */
#include "features/dine_in/presentation/session/session_orders_sheet.h"

#include "core/auth/access.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/dine_in/presentation/session/session_parts.h"
#include "features/orders/domain/order_texts.h"
#include "shared/kit/item_list.h"
#include "shared/kit/painting.h"
#include "shared/ui.h"

#include <QKeyEvent>

namespace vantrel::dine_in {
namespace {

using orders::OrderEntity;
using orders::OrderItemEntity;
using tables::TableSessionEntity;

constexpr Color discountGreen{0xFF388E3C};
constexpr int pad = 12;
// The space under a tile belongs to its row: the constructor of OrderTile cuts it off the box and
// walk() adds it to the height.
constexpr int gapBelow = 8;
constexpr int removeSide = 28;
constexpr int badgeSide = 22;

/// The bill to show: the repository's while it is this table's; once the bill was closed meanwhile, an empty one.
TableSessionEntity sheetSession(const TableSessionEntity& opened)
{
    // Tracked, so the binding that calls this function runs again when the repository changes.
    const tables::TablesRepository& tables = watchedTables();
    // When the repository has moved on to another table's bill, the one the sheet was opened with
    // stays; another table's orders are never shown here.
    if (std::optional<TableSessionEntity> current = tables.currentSession())
        return current->id == opened.id ? *current : opened;
    // No bill is held, yet this table's read is over and did not fail, so the bill is gone. The
    // result keeps the table's identity and has no orders. During a load or after a failure the
    // opened bill is returned below, so the list does not go blank for a moment.
    if (tables.billTableId() == opened.id && !tables.isBillLoading() && !tables.billUnknown()) {
        return {.id = opened.id,
                .floorId = opened.floorId,
                .number = opened.number,
                .floorNumber = opened.floorNumber,
                .chairsCount = opened.chairsCount};
    }
    return opened;
}

/// A phone number keeps its "+" in front inside a right-to-left line, also in an English view of an Arabic name.
QString phoneText(const QString& phone)
{
    // U+202A starts a left-to-right embedding and U+202C ends it, so only the number is affected
    // and the text joined around it keeps its own direction.
    return QChar{0x202A} + phone + QChar{0x202C};
}

/// A modifier line: its mark in a column of its own at the start, so that it stays there in either direction.
struct Modifier {
    QString mark;
    TextBlock text;
};
constexpr int markWidth = 12;

// Reads the user at the moment of the call, so a change of user or rights counts from the next
// attempt on.
bool mayRemove()
{
    return Access::canCancelTableOrders(BlocScope::of<auth::AuthBloc>().state().user);
}

TextStyle modStyle()
{
    return {.size = 11_sp, .color = AppColors::labelColor, .lineHeight = 1.3};
}

/// One order's tile, measured or painted: the same walk does both, so that they never disagree.
class OrderTile {
public:
    // Takes the row's whole area and keeps the gap below out of the painted box. Left, top and
    // width stay those of the area, which is why measuring and painting agree.
    OrderTile(const OrderEntity& order, const QRectF& area) : order_(order), box_(area.adjusted(0, 0, 0, -gapBelow)) {}

    /// Where the remove key lies, in the list's coordinates.
    QRectF removeKey() const
    {
        // Worked out for a left-to-right line and then mirrored inside the box. In a row 360 wide
        // the key runs from 320 to 348 across and from 12 to 40 down before mirroring. Painting
        // and hit testing both use this one rectangle, so a tap lands where the key is seen.
        return mirrored({box_.right() - pad - removeSide, box_.top() + pad, double(removeSide), double(removeSide)},
                        box_);
    }

    // Returns the full row height, gap included. With a null painter nothing is drawn, but y moves
    // through the same steps; a change to y made only inside an "if (painter)" block would make
    // the painted tile differ from its measured height.
    int walk(QPainter* painter) const
    {
        const QString language = languageCode();
        const double left = box_.left() + pad;
        const double width = box_.width() - 2 * pad;
        double y = box_.top() + pad;
        if (painter)
            paintDecoration(*painter, box_,
                            {.fill = AppColors::subtleBg, .border = AppColors::borderColor, .radius = 10});

        // The number, the phone, the total and the remove key.
        const QString total = money(order_.total);
        const TextBlock totalText{total, {.role = TextRole::label, .color = AppColors::accent, .maxLines = 1}};
        const double totalWidth = totalText.naturalWidth();
        // The title gets what the remove key, the total and two spaces of 8 leave over. With a
        // width of 336 and a total 60 wide that is 336 - 28 - 8 - 60 - 8 = 232.
        const double titleWidth = width - removeSide - 8 - totalWidth - 8;
        const TextBlock title{tr("orderNumber")() + " " + order_.orderId.value_or(QString{}),
                              {.role = TextRole::label, .maxLines = 1}};
        double headerHeight = title.heightAt(qRound(titleWidth));
        const QString phone = order_.customerPhone.value_or(QString{}).trimmed();
        std::optional<TextBlock> phoneLine;
        std::optional<TextBlock> phoneNumber;
        if (!phone.isEmpty()) {
            // The caption and the number apart: a painted line would set the number's "+" at its end in Arabic.
            phoneLine.emplace(tr("customerPhone")() + ": ", modStyle());
            TextStyle number = modStyle();
            number.ltr = true;
            number.maxLines = 1;
            phoneNumber.emplace(phone, number);
            // Only the caption's height is added, since the number is painted beside it on the
            // same line.
            headerHeight += phoneLine->heightAt(qRound(titleWidth));
        }
        // Keeps the header at least as high as the remove key, so that the first item starts below
        // it even when the title is one short line.
        headerHeight = std::max<double>(headerHeight, removeSide);
        if (painter) {
            const QRectF titleArea{left, y, titleWidth, double(title.heightAt(qRound(titleWidth)))};
            title.paint(*painter, mirrored(titleArea, box_), AppColors::titleColor.resolve());
            if (phoneLine) {
                const QRectF phoneArea{left, titleArea.bottom(), titleWidth,
                                       double(phoneLine->heightAt(qRound(titleWidth)))};
                // The caption may take the whole title width at most, and the number gets the
                // rest, never less than zero. With 232 for the title and a caption of 50, the
                // number starts 52 in and is 180 wide.
                const double captionWidth = std::min<double>(phoneLine->naturalWidth(), titleWidth);
                phoneLine->paint(*painter,
                                 mirrored({phoneArea.left(), phoneArea.top(), captionWidth, phoneArea.height()}, box_),
                                 AppColors::labelColor.resolve());
                phoneNumber->paint(*painter,
                                   mirrored({phoneArea.left() + captionWidth + 2, phoneArea.top(),
                                             std::max(0.0, titleWidth - captionWidth - 2), phoneArea.height()},
                                            box_),
                                   AppColors::labelColor.resolve());
            }
            const QRectF totalArea{left + titleWidth + 8, y, totalWidth, double(removeSide)};
            totalText.paint(*painter, mirrored(totalArea, box_), AppColors::accent.resolve());
            paintDecoration(*painter, removeKey(), {.fill = AppColors::dangerBg, .radius = 8});
            paintIcon(*painter, removeKey(), Icons::close, 16_sp, AppColors::danger);
        }
        y += headerHeight + 6;

        // Each line returns the y where it ends, and 4 more separates it from the next.
        for (const OrderItemEntity& item : order_.items)
            y = walkLine(painter, item, language, left, width, y) + 4;

        // A positive coupon discount is shown instead of the total discount, not added to it. With
        // a coupon of 5 and a total discount of 8 the tile shows 5; with a coupon of 0 or none it
        // shows 8.
        const double discount =
            order_.couponDiscount.value_or(0) > 0 ? *order_.couponDiscount : order_.totalDiscount.value_or(0);
        if (discount > 0) {
            const TextBlock label{tr("discount"), {.role = TextRole::caption, .color = discountGreen, .maxLines = 1}};
            const TextBlock amount{"- " + money(discount)(),
                                   {.size = 12_sp, .weight = 700, .color = discountGreen, .maxLines = 1}};
            // At least 18, so the icon's square fits beside a lower text.
            const double height = std::max(label.heightAt(qRound(width)), 18);
            if (painter) {
                paintIcon(*painter, mirrored({left, y, 18, height}, box_), Icons::localOfferOutlined, 15_sp,
                          discountGreen);
                label.paint(*painter, mirrored({left + 22, y, width / 2, height}, box_), discountGreen.resolve());
                const double amountWidth = amount.naturalWidth();
                amount.paint(*painter, mirrored({left + width - amountWidth, y, amountWidth, height}, box_),
                             discountGreen.resolve());
            }
            y += height + 2;
        }
        return qRound(y - box_.top() + pad - 4 + gapBelow);
    }

private:
    // Lays out one item as a quantity badge, a name with its modifiers below, and the line total
    // at the far end. Returns the y below it without any spacing, which walk() adds.
    double walkLine(QPainter* painter, const OrderItemEntity& item, const QString& language, double left, double width,
                    double y) const
    {
        const TextBlock lineTotal{
            money(item.total),
            {.role = TextRole::caption, .weight = 600, .color = AppColors::labelColor, .maxLines = 1}};
        const double totalWidth = lineTotal.naturalWidth();
        const double nameLeft = left + badgeSide + 8;
        // With a width of 336 and a line total 50 wide the name gets 336 - 22 - 8 - 50 - 8 = 248.
        const double nameWidth = width - badgeSide - 8 - totalWidth - 8;
        const TextBlock name{item.name(language), {.role = TextRole::caption, .weight = 600}};
        std::vector<Modifier> mods;
        for (const Json& option : item.selectedOptions())
            mods.push_back({"•", TextBlock{orders::localizedName(option, language), modStyle()}});
        for (const Json& addon : item.selectedAddons())
            mods.push_back({"+", TextBlock{orders::localizedName(addon, language), modStyle()}});
        // Notes of nothing but spaces are trimmed to empty and take no line.
        if (const QString notes = item.notes.value_or(QString{}).trimmed(); !notes.isEmpty()) {
            TextStyle style = modStyle();
            style.italic = true;
            mods.push_back({"✎", TextBlock{notes, style}});
        }

        // A very wide total could leave the name no room or a negative width; 20 is the least it
        // is measured and painted with. The same rounded value serves for both, so the line breaks
        // agree.
        const int nameWidthPx = qRound(std::max(nameWidth, 20.0));
        double textY = y;
        const double nameHeight = name.heightAt(nameWidthPx);
        if (painter) {
            const QRectF badge = mirrored({left, y, double(badgeSide), double(badgeSide)}, box_);
            paintDecoration(*painter, badge, {.fill = AppColors::iconBg, .radius = 6});
            paintText(*painter, badge, QString::number(item.quantity),
                      {.size = 11_sp,
                       .weight = 700,
                       .color = AppColors::accent,
                       .align = Align::center,
                       .shrinkToFit = true});
            name.paint(*painter, mirrored({nameLeft, textY, double(nameWidthPx), nameHeight}, box_),
                       AppColors::titleColor.resolve());
            lineTotal.paint(*painter, mirrored({left + width - totalWidth, y, totalWidth, nameHeight}, box_),
                            AppColors::labelColor.resolve());
        }
        textY += nameHeight;
        // The text starts one mark column further in and is narrower by as much, so it ends where
        // the name ends: 248 for the name gives 236 here.
        const int modWidthPx = std::max(nameWidthPx - markWidth, 10);
        for (const Modifier& mod : mods) {
            const double height = mod.text.heightAt(modWidthPx);
            if (painter) {
                paintText(*painter, mirrored({nameLeft, textY, double(markWidth), height}, box_), mod.mark, modStyle());
                mod.text.paint(*painter, mirrored({nameLeft + markWidth, textY, double(modWidthPx), height}, box_),
                               AppColors::labelColor.resolve());
            }
            textY += height;
        }
        // The badge may be taller than the text. A name 16 high without modifiers still yields a
        // line of 22, so the next badge does not overlap this one.
        return std::max(textY, y + badgeSide);
    }

    // A reference, not a copy: a tile must not outlive its order. The callers here build one, use
    // it and drop it within a single expression.
    const OrderEntity& order_;
    QRectF box_;
};

// Puts a painted tile into words for the list's description of the row. A quantity of 2 with two
// choices reads "2 × name (first, second)"; without choices the brackets are left out.
QString describeOrder(const OrderEntity& order)
{
    QStringList parts{tr("orderNumber")() + " " + order.orderId.value_or(QString{}), money(order.total)};
    const QString language = languageCode();
    for (const OrderItemEntity& item : order.items) {
        QStringList choices;
        for (const Json& option : item.selectedOptions())
            choices.append(orders::localizedName(option, language));
        for (const Json& addon : item.selectedAddons())
            choices.append(orders::localizedName(addon, language));
        QString line = QString::number(item.quantity) + " × " + item.name(language);
        if (!choices.isEmpty())
            line += " (" + choices.join(", ") + ")";
        parts.append(line);
    }
    return dotted(parts);
}

class OrdersSheetContent : public View {
public:
    OrdersSheetContent(TableSessionEntity opened, Closer<> close) : opened_(std::move(opened)), close_(std::move(close))
    {
        setObjectName("sessionOrdersSheetContent");
        // The header and the list read shown_ and not the repository, so total, customer and
        // orders come from the same bill.
        bind(this, [this] { shown_.set(sheetSession(opened_)); });
        // Serves both as the row's text and as its visibility test, so the row is hidden exactly
        // when name and phone are both blank.
        const auto customer = [this] {
            QStringList parts;
            if (const QString name = shown_().customerName.value_or(QString{}).trimmed(); !name.isEmpty())
                parts.append(name);
            if (const QString phone = shown_().customerPhone.value_or(QString{}).trimmed(); !phone.isEmpty())
                parts.append(phoneText(phone));
            return parts.join("  •  ");
        };
        Column{
            Row{Icon{Icons::receiptLongOutlined, 20_sp, AppColors::accent},
                Label{tr("tableOrders"), {.role = TextRole::section, .maxLines = 1}}.expanded(),
                Label{[this] { return money(shown_().grandTotal)(); },
                      {.role = TextRole::section, .color = AppColors::accent, .maxLines = 1}}
                    .named("sessionOrdersTotal")}
                .spacing(8)
                .padding(16, 4),
            Row{Icon{Icons::personOutline, 16_sp, AppColors::labelColor},
                Label{customer, {.weight = 600, .maxLines = 1}}.expanded()}
                .spacing(6)
                .padding(16, 4)
                .visible([customer] { return !customer().isEmpty(); })
                .named("sessionOrdersCustomer"),
            Divider{},
            ordersList().padding(12, 8).expanded(),
        }
            .attachTo(this);
    }

private:
    // Refers into shown_, so the result is for use at once; whatever has to last across a wait
    // needs a copy.
    const QList<OrderEntity>& orders() const { return shown_().orders; }

    Node ordersList()
    {
        return ItemList{
            {.label = tr("tableOrders"),
             .count = [this] { return orders().size(); },
             .describe = [this](qsizetype i) { return ItemList::Row{orders()[i].id, describeOrder(orders()[i])}; },
             .heightOf =
                 [this](qsizetype i, int width) {
                     // walk() takes only the left, top and width of the box when it measures, so
                     // the height passed here does not affect the result.
                     return OrderTile{orders()[i], QRectF{0, 0, double(width), 10000}}.walk(nullptr);
                 },
             .paint = [this](QPainter& painter, const QRectF& area,
                             qsizetype i) { OrderTile{orders()[i], area}.walk(&painter); },
             .onTapAt =
                 [this](qsizetype i, QPointF at, const QRectF& area) {
                     // Only the remove key reacts; a tap elsewhere on the tile does nothing here.
                     if (OrderTile{orders()[i], area}.removeKey().contains(at))
                         askToRemove(orders()[i]);
                 },
             // Its remove key, read as "Cancel order 105".
             .parts =
                 [this](qsizetype i, const QRectF& area) {
                     // The action below captures the order by value, so it still names the right
                     // one if the bill has changed by the time it is run.
                     const OrderEntity& order = orders()[i];
                     return PaintedParts{{.name = actingOn(tr("cancelOrder"), order.orderId.value_or(QString{}))(),
                                          .area = OrderTile{order, area}.removeKey(),
                                          .enabled = !BlocScope::of<tables::TablesRepository>().isActing(),
                                          .act = [this, order] { askToRemove(order); }}};
                 },
             .onKey =
                 [this](qsizetype i, const QKeyEvent& key) {
                     // Other keys are reported as not handled. Delete and Backspace count as
                     // handled even when askToRemove turns the request down.
                     if (key.key() != Qt::Key_Delete && key.key() != Qt::Key_Backspace)
                         return false;
                     askToRemove(orders()[i]);
                     return true;
                 },
             .radius = 10}}
            .named("sessionOrdersList");
    }

    // The one gate for all ways of removing. The busy check comes first, so during another write
    // even a user without the right gets no message.
    void askToRemove(const OrderEntity& order)
    {
        // While another table write runs the remove keys are inert, so that two cannot overlap.
        if (BlocScope::of<tables::TablesRepository>().isActing())
            return;
        if (!mayRemove())
            return showNoPermissionToChangeStatus(this);
        removeOrder(order.id, order.orderId.value_or(QString{}));
    }

    // Takes its arguments by value: the coroutine goes on after its caller has returned, and the
    // list the order came from may be replaced while the dialog is open.
    Action removeOrder(QString orderId, QString number)
    {
        const auto answer = co_await AppDialog::confirm(this, {.title = tr("cancelOrder"),
                                                               .message = tr("cancelOrderConfirm") + " #" + number,
                                                               .icon = Icons::cancelOutlined,
                                                               .confirmLabel = tr("yes"),
                                                               .cancelLabel = tr("no"),
                                                               .isDestructive = true});
        // Only an explicit yes goes on; any other answer leaves the bill untouched.
        if (answer != true)
            co_return;
        auto& tables = BlocScope::of<tables::TablesRepository>();
        const bool removed = co_await tables.removeOrderFromCurrentTable(orderId);
        if (!removed)
            co_return AppToast::error(this, tr("error"));
        AppToast::success(this, tr("success"));
        // Asks the repository afresh, as the removal may have changed or ended the bill. Removing
        // one of three orders leaves the sheet open; removing the last closes it.
        const std::optional<TableSessionEntity> now = tables.currentSession();
        if (!now || now->orders.isEmpty())
            close_();
    }

    // Stays as it was at opening: its id tells whose bill to follow, and its content is the
    // fallback of sheetSession().
    const TableSessionEntity opened_;
    const Closer<> close_;
    Var<TableSessionEntity> shown_;
};

} // namespace

// Returns without waiting for the sheet. The builder holds its own copy of the session, so it does
// not depend on this call's argument still being there.
void showSessionOrdersSheet(QWidget* context, TableSessionEntity session)
{
    spawn(showSheet(
        context,
        {.name = "sessionOrdersSheet", .heightShare = 0.7, .minHeightShare = 0.4, .maxHeightShare = 0.9, .radius = 20},
        [session](const Closer<>& close) { return new OrdersSheetContent(session, close); }));
}

} // namespace vantrel::dine_in

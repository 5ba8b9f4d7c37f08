/*
 * Measures, paints and describes one ledger row, in a phone form and in a desktop form with or
 * without the payment's name. Each form has a single layout function: without a painter it returns
 * the height, with one it also draws, so both come from the same figures. Positions are worked out
 * from left to right and mirrored against the row only when something is painted. Hidden amounts
 * take no room in the layout and are left out of the spoken text too, so the flag must be the same
 * for measuring and painting.
 */
#include "features/cash_drawer/presentation/home/transaction_tile.h"

#include "core/utils/dates.h"
#include "runtime/decimal.h"
#include "shared/kit/painting.h"
#include "shared/widgets/texts.h"

namespace vantrel::cash_drawer {
namespace {

using Entry = CashDrawerTransactionEntity;

QString typeLabel(const Entry& entry)
{
    // The table holds translation keys and not texts, so it can be static and still follow a
    // change of language.
    static const QHash<QString, QString> keys{{"deposit", "deposit"},
                                              {"withdrawal", "withdrawal"},
                                              {"drawer-open", "drawerOpened"},
                                              {"drawer-closed", "drawerClosed"}};
    const QString key = keys.value(entry.type);
    // A type without a key is shown as it came, so a new kind of entry still has a label. Causes
    // are treated the same way.
    return key.isEmpty() ? entry.type : tr(key)();
}

QString causeLabel(const Entry& entry)
{
    static const QHash<QString, QString> keys{{"cashier-order", "causeCashierOrder"},
                                              {"menu-order", "causeMenuOrder"},
                                              {"remaining", "causeRemaining"},
                                              {"manual", "causeManual"},
                                              {"drawer-state", "causeDrawerState"},
                                              {"cashier-network-order", "causeCashierNetworkOrder"},
                                              {"menu-network-order", "causeMenuNetworkOrder"}};
    const QString key = keys.value(entry.cause);
    return key.isEmpty() ? entry.cause : tr(key)();
}

Color accentOf(const Entry& entry)
{
    // Opening a drawer is coloured like a deposit; closing it, like a withdrawal.
    return entry.isOpening() || entry.type == "deposit" ? AppColors::success : AppColors::danger;
}

QString timeOf(const Entry& entry)
{
    return clockTime(AppDateUtils::fromUnix(entry.time));
}

QString orderTag(const Entry& entry)
{
    // The first test covers both a missing and an empty order, so the optional is read only when
    // it holds a value.
    return entry.orderId.value_or(QString{}).isEmpty() ? QString{} : '#' + *entry.orderId;
}

/// Ends in a direction mark, so that a name in the other script does not turn the figures beside it round.
QString userOf(const Entry& entry)
{
    const QString name = entry.userName.value_or(QString{});
    // An empty name gets no mark, or it would no longer count as empty when the parts are joined.
    return name.isEmpty() ? name : name + (languageCode() == "ar" ? u'\u200F' : u'\u200E');
}

Icons methodIcon(const Entry& entry)
{
    return entry.isNetwork() ? Icons::creditCard : Icons::paymentsOutlined;
}

QString signedFigure(const LedgerRow& row, const QString& afterSign)
{
    const Entry& entry = row.transaction;
    // Opening and closing carry no sign, and then `afterSign` is dropped as well. A deposit of 50
    // with change of 8 and a space as `afterSign` gives a plus, the space and the net 42.
    const QString sign = entry.isDrawerState() ? QString{} : (entry.type == "deposit" ? "+" : "−") + afterSign;
    return sign + toFixed(row.netAmount());
}

/// A text with its colour, measured once and painted where the row puts it.
struct Piece {
    TextBlock block;
    Color color;

    Piece(const QString& text, const TextStyle& style) : block(text, style), color(style.color()) {}
    int width() const { return block.naturalWidth(); }
    int height(int width) const { return block.heightAt(width); }
    /// Clipped to `area`, as a label is to its own rectangle.
    void paint(QPainter& painter, const QRectF& area, const QRectF& row) const
    {
        // Callers pass the place for left to right, and it is mirrored here. An area that is
        // already mirrored would be turned back to the wrong side.
        const QRectF shown = mirrored(area, row);
        painter.save();
        painter.setClipRect(shown);
        block.paint(painter, shown, color.resolve());
        painter.restore();
    }
};

TextStyle setLeftToRight(TextStyle style)
{
    style.ltr = true;
    return style;
}

/// The figures and the currency's symbol, left to right in both languages.
struct Amount {
    static constexpr int gap = 4;
    Piece figures;
    Piece symbol;

    Amount(const LedgerRow& row, const QString& afterSign, const TextStyle& style)
        : figures(signedFigure(row, afterSign), setLeftToRight(style)),
          symbol(currencySymbol()(), {.size = 11.5_sp, .color = style.color})
    {}
    int width() const { return figures.width() + gap + symbol.width(); }
    // The symbol is set smaller than the figures, so the taller of the two decides.
    int height() const { return std::max(figures.height(figures.width()), symbol.height(symbol.width())); }

    /// `left` is the edge of the whole, for left to right; the parts are never mirrored inside it.
    void paint(QPainter& painter, int left, int top, const QRectF& row) const
    {
        // The whole amount is mirrored as one box and only its left edge is used, so the height of
        // 1 has no effect.
        const double start = mirrored(QRectF(left, 0, width(), 1), row).left();
        const int figureHeight = figures.height(figures.width());
        const int symbolHeight = symbol.height(symbol.width());
        // Painted through the block and not through Piece::paint(), which would mirror each part
        // and put the symbol before the figures. The shorter part is centred: in a height of 20, a
        // symbol 14 high starts 3 lower.
        figures.block.paint(
            painter,
            {start, double(top + (height() - figureHeight) / 2), double(figures.width()), double(figureHeight)},
            figures.color.resolve());
        symbol.block.paint(painter,
                           {start + figures.width() + gap, double(top + (height() - symbolHeight) / 2),
                            double(symbol.width()), double(symbolHeight)},
                           symbol.color.resolve());
    }
};

/// The cause, who and when, the change handed back and the notes, one under another.
struct Description {
    std::vector<Piece> lines;

    Description(const LedgerRow& row, const QString& title, const QString& meta, bool hidden)
    {
        // One line each, so a long name or cause is cut short and does not make the row grow.
        const TextStyle small{.role = TextRole::caption, .color = AppColors::mutedText, .maxLines = 1};
        lines.emplace_back(title, TextStyle{.weight = 600, .maxLines = 1});
        if (!meta.isEmpty())
            lines.emplace_back(meta, small);
        // The amount at the row's end is net, so this line gives both parts of it: 50 tendered and
        // 8 returned beside a 42. It adds to the height, which is why `hidden` matters for
        // measuring too.
        if (row.change && !hidden) {
            lines.emplace_back(tr("tendered")() + " " + toFixed(row.transaction.amount) + "  ·  " +
                                   tr("causeRemaining")() + " " + toFixed(row.change->amount),
                               small);
        }
        const QString notes = row.transaction.notes.value_or(QString{});
        if (!notes.isEmpty())
            lines.emplace_back(
                notes,
                TextStyle{.role = TextRole::caption, .color = AppColors::secondaryText, .maxLines = 2, .italic = true});
    }

    int height(int width) const
    {
        int total = 0;
        // Measured at the same width that paint() uses; notes can wrap to a second line, so a
        // narrower width can make the row taller.
        for (const Piece& line : lines)
            total += line.height(width);
        return total;
    }

    void paint(QPainter& painter, int start, int top, int width, const QRectF& row) const
    {
        for (const Piece& line : lines) {
            const int height = line.height(width);
            line.paint(painter, QRectF(start, top, width, height), row);
            // Each line starts where the one before it ended, so the lines fill exactly what
            // height() returned.
            top += height;
        }
    }
};

/// Measures the row at the width of `area`, and paints it there when given a painter. Whole pixels, as the widgets
/// that these rows once were.
int setOutDesktop(const LedgerRow& row, bool hidden, bool wide, const QRectF& area, QPainter* painter)
{
    constexpr int side = 18;
    constexpr int padding = 10;
    constexpr int spacing = 12;
    constexpr int inLeading = 6;
    const Entry& entry = row.transaction;
    const Color accent = accentOf(entry);
    const bool state = entry.isDrawerState();

    const Piece pill{
        typeLabel(entry),
        {.role = TextRole::caption, .weight = 700, .color = accent, .align = Align::center, .maxLines = 1}};
    // Scaled sizes are rounded once, before they are added up, so measuring and painting cannot
    // differ by a pixel.
    const int pillSide = (10_w).rounded();
    const int pillEnd = (3_h).rounded();
    const int pillWidth = pill.width() + 2 * pillSide;
    const int pillHeight = pill.height(pill.width()) + 2 * pillEnd;
    const int iconSize = (15_sp).rounded();
    const Piece payment{state || !wide ? QString{} : tr(entry.isNetwork() ? "paymentNetwork" : "paymentCash")(),
                        {.role = TextRole::caption, .color = AppColors::mutedText, .maxLines = 1}};
    // The payment is named only in the wide form and only for real movements, since opening and
    // closing have no means of payment.
    const bool paid = wide && !state;
    int leadingWidth = pillWidth + (state ? 0 : inLeading + iconSize);
    if (paid)
        leadingWidth += inLeading + payment.width();
    // The wide form gives each row the same slot, so the descriptions line up as a column. The
    // narrow form takes just the width that the pill and the icon need.
    const int leadingSlot = wide ? (150_w).rounded() : leadingWidth;
    const int leadingHeight = std::max({pillHeight, state ? 0 : iconSize, paid ? payment.height(payment.width()) : 0});

    // A hidden amount is not built at all, so its width and the spacing before it go to the
    // description.
    const std::optional<Amount> amount =
        hidden ? std::nullopt
               : std::optional<Amount>{
                     std::in_place, row, " ",
                     TextStyle{.role = TextRole::section, .color = state ? AppColors::titleColor : accent}};
    const int amountWidth = amount ? amount->width() : 0;
    const Description description{row, causeLabel(entry), dotted({userOf(entry), timeOf(entry), orderTag(entry)}),
                                  hidden};
    const int width = qRound(area.width());
    // The description gets what is left. At a width of 700 with a slot of 150 and an amount of 90
    // that is 700 - 36 - 150 - 12 - 102 = 400. It stops at 0 when the other parts need more than
    // the row has.
    const int descriptionWidth =
        std::max(width - 2 * side - leadingSlot - spacing - (amount ? spacing + amountWidth : 0), 0);
    const int descriptionHeight = description.height(descriptionWidth);
    const int inner = std::max({leadingHeight, descriptionHeight, amount ? amount->height() : 0});
    // Measuring ends here. Nothing above reads the area's height, so the caller may pass 0 for it.
    if (!painter)
        return 2 * padding + inner;

    const QRectF& r = area;
    const int top = qRound(r.top()) + padding;
    const int left = qRound(r.left());
    // Uses the content's height and not the area's, so each block is centred on the same middle
    // line.
    const auto centred = [&](int height) { return top + (inner - height) / 2; };
    // The row's fill lies over its own divider, as it always has.
    paintDecoration(*painter, r, {.border = AppColors::divider, .borderSides = Sides::bottom});
    if (state)
        paintDecoration(*painter, r, {.fill = AppColors::subtleBg});

    // The leading group is centred as a whole, its parts each within it.
    const int leadingTop = centred(leadingHeight);
    const auto inLeadingRow = [&](int height) { return leadingTop + (leadingHeight - height) / 2; };
    int x = left + side;
    // Kept unmirrored, because the fill mirrors it on its own and the text is mirrored by
    // Piece::paint(). Both must start from the same rectangle or they part in a right-to-left row.
    const QRectF pillArea(x, inLeadingRow(pillHeight), pillWidth, pillHeight);
    paintDecoration(*painter, mirrored(pillArea, r), {.fill = accent.withAlpha(0.12), .radius = fullyRounded});
    pill.paint(*painter, pillArea.adjusted(pillSide, pillEnd, -pillSide, -pillEnd), r);
    x += pillWidth;
    if (!state) {
        x += inLeading;
        paintIcon(*painter, mirrored(QRectF(x, inLeadingRow(iconSize), iconSize, iconSize), r), methodIcon(entry),
                  15_sp, AppColors::mutedText);
        x += iconSize + inLeading;
        if (paid) {
            // The payment must not run into the description. In a slot of 150 with a pill of 80
            // and an icon of 15, the text starts at 80 + 6 + 15 + 6 = 107 and has 43 left; a
            // longer text is held to that.
            const int room = std::max(left + side + leadingSlot - x, 0);
            const int paymentHeight = payment.height(payment.width());
            payment.paint(*painter,
                          QRectF(x, inLeadingRow(paymentHeight), std::min(payment.width(), room), paymentHeight), r);
        }
    }
    description.paint(*painter, left + side + leadingSlot + spacing, centred(descriptionHeight), descriptionWidth, r);
    // Set from the row's end, so amounts of different widths share their outer edge.
    if (amount)
        amount->paint(*painter, left + width - side - amountWidth, centred(amount->height()), r);
    return 2 * padding + inner;
}

int setOutPhone(const LedgerRow& row, bool hidden, const QRectF& area, QPainter* painter)
{
    constexpr int side = 12;
    constexpr int padding = 10;
    constexpr int spacing = 10;
    const Entry& entry = row.transaction;
    const bool state = entry.isDrawerState();
    // Cash gets the accent tile. Card payments and drawer states share the plain fill and differ
    // by their icon.
    const bool cash = !state && !entry.isNetwork();
    const int tile = (38_pd).rounded();

    const std::optional<Amount> amount =
        hidden ? std::nullopt
               : std::optional<Amount>{std::in_place, row, QString{},
                                       TextStyle{.size = 15_psp,
                                                 .weight = state ? 400 : 700,
                                                 .color = state ? AppColors::mutedText : accentOf(entry)}};
    // The time stands under the amount and remains when amounts are hidden, so the trailing column
    // is never empty.
    const Piece time{timeOf(entry), {.size = 11_psp, .color = AppColors::mutedText}};
    const int timeHeight = time.height(time.width());
    // The wider of the two sets the column, so neither runs into the description.
    const int trailingWidth = std::max(amount ? amount->width() : 0, time.width());
    const int trailingHeight = (amount ? amount->height() : 0) + timeHeight;
    // The phone has no pill for the type, so a drawer state uses its type as the title. Other rows
    // give the cause, and the sign and the colour tell the direction.
    const Description description{row, state ? typeLabel(entry) : causeLabel(entry),
                                  dotted({orderTag(entry), userOf(entry)}), hidden};
    const int width = qRound(area.width());
    // At a width of 360 with a tile of 38 and a trailing column of 80 this leaves 360 - 24 - 38 -
    // 20 - 80 = 198.
    const int descriptionWidth = std::max(width - 2 * side - tile - 2 * spacing - trailingWidth, 0);
    const int descriptionHeight = description.height(descriptionWidth);
    // The tile sets the least height: at 38 the row is never lower than 38 + 20 = 58, even with a
    // title alone.
    const int inner = std::max({tile, descriptionHeight, trailingHeight});
    if (!painter)
        return 2 * padding + inner;

    const QRectF& r = area;
    const int top = qRound(r.top()) + padding;
    const int left = qRound(r.left());
    const auto centred = [&](int height) { return top + (inner - height) / 2; };
    paintDecoration(*painter, r, {.border = AppColors::divider, .borderSides = Sides::bottom});
    // Mirrored once here, because the fill and the icon are both painted straight into it.
    const QRectF tileArea = mirrored(QRectF(left + side, centred(tile), tile, tile), r);
    const Color fill = cash ? AppColors::accentBg : AppColors::scaffoldBg;
    paintDecoration(*painter, tileArea, {.fill = fill, .radius = 10_r});
    paintIcon(*painter, tileArea,
              !state              ? methodIcon(entry)
              : entry.isOpening() ? Icons::lockOpen
                                  : Icons::lockOutlined,
              19_psp,
              cash    ? AppColors::accent
              : state ? AppColors::placeholder
                      : AppColors::secondaryText);
    description.paint(*painter, left + side + tile + spacing, centred(descriptionHeight), descriptionWidth, r);

    const int end = left + width - side;
    // Amount and time are centred as one block. Without an amount, y does not move and the time
    // alone is centred.
    int y = centred(trailingHeight);
    if (amount) {
        amount->paint(*painter, end - amount->width(), y, r);
        y += amount->height();
    }
    // The amount and the time each start from their own width, so both end at the same edge.
    time.paint(*painter, QRectF(end - time.width(), y, time.width(), timeHeight), r);
    return 2 * padding + inner;
}

int setOut(const LedgerRow& row, bool hidden, LedgerForm form, const QRectF& area, QPainter* painter)
{
    // The two desktop forms share one function and differ only in the `wide` flag.
    if (form == LedgerForm::phone)
        return setOutPhone(row, hidden, area, painter);
    return setOutDesktop(row, hidden, form == LedgerForm::wideDesktop, area, painter);
}

} // namespace

LedgerForm ledgerForm()
{
    // The phone is asked for first, so a phone wider than the limit keeps its own form. On the
    // desktop 689 gives the narrow form and 690 the wide one.
    if (isMobile())
        return LedgerForm::phone;
    return screenWidth() >= 690 ? LedgerForm::wideDesktop : LedgerForm::desktop;
}

int ledgerRowHeight(const LedgerRow& row, bool amountsHidden, LedgerForm form, int width)
{
    // Only the width counts when there is no painter, so the rectangle has no height.
    return setOut(row, amountsHidden, form, QRectF(0, 0, width, 0), nullptr);
}

void paintLedgerRow(QPainter& painter, const QRectF& area, const LedgerRow& row, bool amountsHidden, LedgerForm form)
{
    // The area should be as high as ledgerRowHeight() gives for the same row, flag, form and
    // width. The content is laid out from the top and is not fitted to the area.
    setOut(row, amountsHidden, form, area, &painter);
}

QString describeLedgerRow(const LedgerRow& row, bool amountsHidden)
{
    const Entry& entry = row.transaction;
    // The type and the cause are both given, whatever the form on screen shows, so the text is the
    // same on the phone and the desktop.
    QStringList parts{typeLabel(entry), causeLabel(entry)};
    if (!entry.isDrawerState())
        parts.append(tr(entry.isNetwork() ? "paymentNetwork" : "paymentCash")());
    parts.append({userOf(entry), timeOf(entry), orderTag(entry)});
    if (!amountsHidden) {
        // Sign, figures and symbol are kept left to right, as Amount paints them, or they could
        // change places within a right-to-left sentence.
        parts.append(leftToRight(signedFigure(row, {}) + ' ' + currencySymbol()()));
        // With change, the net figure alone would not tell what was paid, so both parts follow it,
        // under the same condition as the painted line.
        if (row.change)
            parts.append(tr("tendered")() + " " + toFixed(row.transaction.amount) + ", " + tr("causeRemaining")() +
                         " " + toFixed(row.change->amount));
    }
    parts.append(row.transaction.notes.value_or(QString{}));
    return dotted(parts);
}

} // namespace vantrel::cash_drawer

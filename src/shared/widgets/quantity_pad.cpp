/*
 * Asks for a quantity in a dialog and hands it back through a task. On-screen keys and the
 * keyboard both end in `press` or `confirmValue`. `press` edits a text buffer, and the display,
 * the colours and the confirm button all read that buffer, so none of them is updated by hand.
 * Digits that would pass the maximum are refused while typing, but 0 can stand in the buffer, so
 * the full range is checked again on confirming.
 */
#include "shared/widgets/quantity_pad.h"

#include "shared/ui.h"

#include <QKeyEvent>

namespace vantrel {
namespace {

class QuantityPadDialog : public View {
public:
    // `initial` is shown as given, even outside 1 to `max`. With `initial` 8 and `max` 5 the pad
    // shows 8 and cannot confirm until the number is changed.
    QuantityPadDialog(int initial, int max, Closer<int> close)
        : max_(max), close_(std::move(close)), buffer_(QString::number(initial))
    {
        const Group keys = Grid{3}.spacing(6_w, 8);
        for (const QChar key : QString{"123456789C0<"})
            keys.add(keyFor(key));

        Scroll{Column{
                   Label{tr("quantity"), {.role = TextRole::section, .align = Align::center}},
                   Column{display(), stockCapped() ? stockNotice() : Node{}}.spacing(4),
                   keys.leftToRight(),
                   buttons(),
               }
                   .spacing(12)
                   .padding(16)}
            .attachTo(this);
        focusWhenShown(this);
    }

private:
    // 64 bits, because a candidate can have one digit more than the maximum: 2147483647 with
    // another digit no longer fits an int.
    qint64 value() const { return buffer_().toLongLong(); }
    bool canConfirm() const { return value() >= 1 && value() <= max_; }
    // From `unlimitedQuantity` up, the stock notice is left out and a refused digit gives no
    // warning, though `max_` still limits what can be typed.
    bool stockCapped() const { return max_ < unlimitedQuantity; }

    Node display()
    {
        const auto color = [this] { return canConfirm() ? AppColors::titleColor : AppColors::labelColor; };
        return Label{buffer_, {.size = 30_sp, .weight = 700, .color = color, .align = Align::center, .ltr = true}}
            .named("qtyPadDisplay")
            .padding(0, 12)
            .decorated(AppDecor::inset());
    }

    Node stockNotice()
    {
        return Label{tr("availableQuantity").with("count", max_),
                     {.size = 13_sp,
                      .weight = [this] { return capHit_() ? 700 : 500; },
                      .color = [this] { return capHit_() ? AppColors::warning : AppColors::labelColor; },
                      .align = Align::center}}
            .named("qtyPadStockLeft");
    }

    Node keyFor(QChar key)
    {
        Node face = Label{QString{key}, {.size = 22_sp, .weight = 600}};
        if (key == 'C')
            face = Label{"C", {.size = 18_sp, .weight = 600, .color = AppColors::labelColor}};
        else if (key == '<')
            face = Icon{Icons::backspaceOutlined, 22_sp};
        return Tappable{{.label = key == '<' ? tr("delete") : Text{QString{key}},
                         .decoration = {.fill = AppColors::subtleBg, .radius = 12},
                         .onTap = [this, key] { press(key); }},
                        Center{face}}
            .height(50_h)
            .named(QString{"qtyPadKey_"} + key);
    }

    Node buttons()
    {
        // The closer itself is the callback and gets no number here, which the caller sees as an
        // empty result.
        const Node cancel = AppButton{{.label = tr("cancel"),
                                       .backgroundColor = AppColors::borderColor,
                                       .foregroundColor = AppColors::titleColor,
                                       .isOutlined = true,
                                       .onPressed = close_}};
        const auto ink = [this] { return canConfirm() ? AppColors::white : AppColors::labelColor; };
        const auto fill = [this] { return canConfirm() ? AppColors::teal : AppColors::disabledBg; };
        const Node confirm = Tappable{{.enabled = [this] { return canConfirm(); },
                                       .decoration = {.fill = fill, .radius = 12},
                                       .ink = AppColors::white,
                                       .onTap = [this] { confirmValue(); }},
                                      Center{Label{tr("confirm"), {.role = TextRole::figure, .color = ink}}}};
        return Row{cancel.expanded().named("qtyPadCancel"), confirm.height(48_h).expanded(2).named("qtyPadConfirm")}
            .spacing(8);
    }

    void press(QChar key)
    {
        if (key.isDigit()) {
            typeDigit(key);
            return;
        }
        // The buffer never becomes empty: "12" is cut to "1", and "7" to "0". Digits typed
        // afterwards are appended, so deleting from 12 and typing 5 gives 15.
        buffer_.set(key == 'C' || buffer_().size() <= 1 ? "0" : buffer_().chopped(1));
        replaceNext_ = false;
    }

    void typeDigit(QChar digit)
    {
        // The first digit replaces the initial quantity and later ones are appended: from 12,
        // typing 3 and 4 gives 3, then 34. A lone 0 is replaced too, so there are no leading
        // zeros.
        const QString candidate = replaceNext_ || buffer_() == "0" ? QString{digit} : buffer_() + digit;
        // A refused digit changes neither the buffer nor `replaceNext_`. With a maximum of 5 and
        // an initial 2, typing 9 leaves 2, and a 4 after it still replaces the 2.
        if (candidate.toLongLong() > max_) {
            capHit_.set(stockCapped());
            return;
        }
        buffer_.set(candidate);
        replaceNext_ = false;
        capHit_.set(false);
    }

    void confirmValue()
    {
        // The Enter key comes here without passing the button, so its `enabled` does not cover
        // this path. The check also keeps the number within `max_`, so the cast to int loses
        // nothing.
        if (canConfirm())
            close_(static_cast<int>(value()));
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // Text that gives exactly one digit wins over the key codes. Keys not handled here are
        // ignored, so that Qt offers them to the parent widget.
        if (const QString digit = digitsOnly(event->text()); digit.size() == 1)
            press(digit.front());
        else if (event->key() == Qt::Key_Backspace)
            press('<');
        else if (event->key() == Qt::Key_Delete)
            press('C');
        else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            confirmValue();
        else
            event->ignore();
    }

    const int max_;
    const Closer<int> close_;
    Var<QString> buffer_;
    // Set when stock refused the last typed digit; it makes the notice bold and coloured until a
    // digit is accepted.
    Var<bool> capHit_;
    // True until a digit is accepted or something is deleted.
    bool replaceNext_ = true;
};

} // namespace

Task<std::optional<int>> showQuantityPad(QWidget* context, int initial, int max)
{
    return showDialog<int>(context, {.name = "quantityPad", .width = 320, .radius = 16},
                           [=](Closer<int> close) { return new QuantityPadDialog(initial, max, std::move(close)); });
}

} // namespace vantrel

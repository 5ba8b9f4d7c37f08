/*
 * Shows the dialog's submit button over a hint for slow operations, and drops double clicks on the
 * button. What it shows comes from the properties in Options, so the owner decides when it is
 * enabled, busy or in pay-later colours. The button is rebuilt when the layout changes between
 * phone and desktop, while the keyboard state is kept in the view.
 */
#include "features/checkout/presentation/dialog/checkout_submit_button.h"

#include "features/checkout/presentation/dialog/checkout_title_bar.h"
#include "shared/ui.h"
#include "shared/widgets/slow_operation_hint.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace vantrel::checkout {

CheckoutSubmitButton::CheckoutSubmitButton(Options options) : options_(std::move(options))
{
    const QInputMethod* keyboard = QGuiApplication::inputMethod();
    // Read once at the start, because the signal reports later changes and the keyboard may
    // already be up.
    keyboardUp_.set(keyboard->isVisible());
    connect(keyboard, &QInputMethod::visibleChanged, this, [=, this] { keyboardUp_.set(keyboard->isVisible()); });

    const Node content =
        Column{Keyed{isPhone, [this](bool onPhone) { return button(onPhone); }},
               new SlowOperationHint(options_.showSlowHint)}
            .paddingBy([this] { return Insets::symmetric(checkoutDialogGutter(), keyboardUp_() ? 6_h : 10_h); });
    Column{Divider{}, content}.attachTo(this);
}

Node CheckoutSubmitButton::button(bool onPhone)
{
    const auto tone = [this] { return options_.payLater() ? AppColors::warning : AppColors::accent; };
    const auto ink = [=] { return AppColors::onFill(tone()); };
    const auto icon = [this] { return options_.payLater() ? Icons::schedule : Icons::checkCircleOutline; };
    const TextStyle style{
        .size = onPhone ? 16_psp : 17_sp, .weight = 700, .color = ink, .maxLines = 1, .shrinkToFit = onPhone};
    // A disabled button keeps its tone, faded to 0.55, so pay-later stays recognisable.
    const Decoration surface{.fill = [=, this] { return options_.enabled() ? tone() : tone().withAlpha(0.55); },
                             .radius = 14};

    const Node content =
        Row{When{options_.busy, [=] { return Spinner{22_r, ink}; }, [=] { return Icon{icon, 22_sp, ink}; }},
            Label{options_.label, style}.visible([this] { return !options_.label().isEmpty(); })}
            .spacing(10)
            .justify(Align::center)
            .padding(16, 0);
    // While the sale is on its way the button shows only a spinner, and still says what it does.
    const Text spoken = [this] {
        const QString label = options_.label();
        return label.isEmpty() && options_.busy() ? tr("checkoutSending")() : label;
    };
    const Node button = Tappable{
        {.label = spoken, .enabled = options_.enabled, .decoration = surface, .ink = ink, .onTap = options_.onPressed},
        content};
    // Each newly built button needs the filter again, since it is installed on the button's widget
    // and not on this view.
    button.widget()->installEventFilter(this);
    return button.height(onPhone ? 54_pd : 52_h).named("confirmPayment");
}

// This button can open right under the cart's own, and the second half of a double tap on that must not pay.
bool CheckoutSubmitButton::eventFilter(QObject*, QEvent* event)
{
    // Qt delivers the second press of a double click as MouseButtonDblClick in place of a press.
    // Returning true swallows it, while ordinary presses and other events return false and go
    // through.
    return event->type() == QEvent::MouseButtonDblClick;
}

} // namespace vantrel::checkout

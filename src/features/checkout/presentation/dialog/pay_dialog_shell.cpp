/*
 * Frames a payment dialog with a title bar, a scrolling body and a footer that stays in place
 * below it. There are two ways out: the close button calls `requestClose`, while a back action
 * asks `mayLeave`, which turns to `requestClose` if a card was charged. While `busy_` is true the
 * button is disabled and back is refused.
 */
#include "features/checkout/presentation/dialog/pay_dialog_shell.h"

#include "features/checkout/presentation/dialog/checkout_labels.h"
#include "features/checkout/presentation/dialog/checkout_title_bar.h"
#include "shared/ui.h"
#include "shared/widgets/slow_operation_hint.h"

namespace vantrel::checkout {
namespace {

Node cardChargedNotice()
{
    const Text message = tr("cardChargedNoRecharge");
    const Node notice = NoticeBox{
        {.message = message, .icon = Icons::creditScore, .color = AppColors::warning, .fill = AppColors::warningBg}};
    return liveRegion(Column{notice.named("cardChargedNotice")}.padding({.bottom = 12}), message);
}

} // namespace

PayDialogShell::PayDialogShell(Options options)
    : busy_(options.busy), cardCharged_(options.cardCharged), onClose_(options.onClose)
{
    Navigator::guardBack(this, [this] { return mayLeave(); });
    Column{
        CheckoutTitleBar{{.icon = Icons::paymentsOutlined,
                          .title = options.title,
                          .canClose = [this] { return !busy_(); },
                          .onClose = [this] { requestClose(); },
                          .showDivider = options.showHeaderDivider}},
        Scroll{Column{options.body}.paddingBy(gutterAnd(16))}.expanded(),
        Divider{},
        Column{When{cardCharged_, cardChargedNotice}, options.footer, new SlowOperationHint(options.showSlowHint)}
            .paddingBy(gutterAnd(12)),
    }
        .attachTo(this);
}

// The phone width is the screen less the margin on both sides: with `12_w` as 12, a screen of 400
// gives 376. Change the width and the margin together.
DialogOptions PayDialogShell::frame(const QString& name)
{
    return {.name = name,
            .width = [] { return Length(isTabletUp() ? screenWidth() * 0.7 : screenWidth() - 2 * (12_w).px()); },
            .maxHeightShare = 0.85,
            .margin = [] { return isTabletUp() ? Length{24} : 12_w; }};
}

// Has to answer at once, but the question to the user takes time. After a card charge it therefore
// refuses this back action, starts `requestClose` and leaves the closing to that.
bool PayDialogShell::mayLeave()
{
    if (busy_())
        return false;
    if (!cardCharged_())
        return true;
    requestClose();
    return false;
}

Action PayDialogShell::requestClose()
{
    const AppDialog::Question question{.title = tr("cardChargedCloseTitle"),
                                       .message = tr("cardChargedCloseConfirm"),
                                       .icon = Icons::creditScore,
                                       .confirmLabel = tr("close"),
                                       .accentColor = AppColors::warning};
    // Without a charge the question is skipped. The answer is compared with true, so that a
    // question left without one keeps the dialog open.
    if (cardCharged_() && co_await AppDialog::confirm(this, question) != true)
        co_return;
    onClose_();
}

} // namespace vantrel::checkout

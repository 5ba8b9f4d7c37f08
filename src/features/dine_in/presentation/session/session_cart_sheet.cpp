/*
 * Gives a phone its way to the round: a floating button with count and subtotal, and a sheet with
 * the lines themselves. Both hold the same shared draft, so an edit in the sheet shows on the
 * button without being passed back. A press runs the caller's callback, which can open the sheet
 * through showSessionCartSheet; sending closes the sheet first and then hands over to the caller's
 * addRound.
 */
#include "features/dine_in/presentation/session/session_cart_sheet.h"

#include "features/dine_in/presentation/session/session_cart.h"
#include "shared/ui.h"

namespace vantrel::dine_in {
namespace {

constexpr Color badgeRed{0xFFE53935};

// Keeps nothing of the round itself, just the shared draft and two callbacks, so closing the sheet
// loses no lines. The footer exists only while the cart has lines; the header stays and hides its
// clear key.
class SessionCartSheet : public View {
public:
    SessionCartSheet(RoundDraft draft, Callback addRound, Closer<> close)
        : draft_(std::move(draft)), addRound_(std::move(addRound)), close_(std::move(close))
    {
        setObjectName("sessionCartSheetContent");
        const auto hasLines = [this] { return !watched(draft_).cart().items().isEmpty(); };
        Column{
            header(hasLines),
            Divider{},
            Node{new SessionCartList(draft_, true)}.expanded(),
            When{hasLines, [this] { return footer(); }},
        }
            .attachTo(this);
    }

private:
    Node header(const std::function<bool()>& hasLines)
    {
        // Clearing is blocked while the round is being sent, so the lines on their way are not
        // taken out from under it.
        const Prop<bool> idle = [this] { return !watched(draft_).isSending(); };
        return Row{Icon{Icons::shoppingCart, 20_psp, AppColors::accent},
                   Label{tr("cart"), {.role = TextRole::section, .maxLines = 1}}.expanded(),
                   AppTextButton{{.label = tr("clearCart"),
                                  .icon = Icons::cleaningServices,
                                  .enabled = idle,
                                  .color = AppColors::danger,
                                  .onPressed = [this] { confirmClear(); }}}
                       .named("sessionClearCart")
                       .visible(hasLines)}
            .spacing(8_pd)
            .padding(16_pd, 4_pd);
    }

    Node footer()
    {
        return Column{Row{Label{tr("subtotal"), {.color = AppColors::labelColor}}.expanded(),
                          Label{[this] { return money(watched(draft_).cart().subtotal())(); },
                                {.role = TextRole::figure, .maxLines = 1}}
                              .named("sessionSheetSubtotal")},
                      addToOrderButton([this] { send(); }, 50_pd)}
            .spacing(10_pd)
            .padding(16_pd, 12_pd)
            .decorated({.border = AppColors::borderColor, .borderSides = Sides::top});
    }

    void send()
    {
        // Closing may destroy this view and `addRound_` with it. The local copy keeps the callback
        // alive, and no member is touched after `close_()`.
        const Callback addRound = addRound_;
        close_();
        addRound();
    }

    Action confirmClear()
    {
        const auto answer = co_await AppDialog::confirm(this, {.title = tr("clearCart"),
                                                               .message = tr("clearCartConfirm"),
                                                               .icon = Icons::removeShoppingCart,
                                                               .confirmLabel = tr("yes"),
                                                               .cancelLabel = tr("no"),
                                                               .isDestructive = true});
        // The state may have changed while the dialog was open, so sending is checked again after
        // the wait. Comparing with true means that a dialog left without an answer keeps the cart,
        // just as a no does.
        if (answer == true && !draft_->isSending())
            draft_->cart().clearCart();
    }

    const RoundDraft draft_;
    const Callback addRound_;
    const Closer<> close_;
};

} // namespace

SessionCartFab::SessionCartFab(RoundDraft draft, Callback openSheet)
{
    // The closures hold copies of the draft and not `this`, because this struct adds no members of
    // its own to the Node it assembles.
    const Prop<int> count = [draft] { return watched(draft).cart().itemCount(); };
    const Prop<Color> ink = [] { return AppColors::onFill(AppColors::accent); };
    const Node cartIcon = Stack{Icon{Icons::shoppingCart, 24_psp, ink}.padding(6),
                                CountBadge{count, badgeRed}.pinned(Align::end, Align::start)};
    const Node content = Row{cartIcon, Label{[draft] { return money(watched(draft).cart().subtotal())(); },
                                             {.size = 15_psp, .weight = 700, .color = ink, .maxLines = 1}}
                                           .named("sessionFabSubtotal")}
                             .spacing(6_pd)
                             .padding({.start = 12_pd, .top = 4_pd, .end = 20_pd, .bottom = 4_pd});
    // The base is constructed empty and assigned here, once the parts it is composed of exist. The
    // label puts cart and subtotal into one text for the whole button.
    Node::operator=(
        Tappable{{.label = [draft] { return tr("cart")() + ", " + money(watched(draft).cart().subtotal())(); },
                  .decoration = {.fill = AppColors::accent,
                                 .radius = 18_pd,
                                 .shadow = {.color = AppColors::black.withAlpha(0.2), .blur = 10, .offsetY = 3}},
                  .ink = AppColors::white,
                  .onTap = std::move(openSheet)},
                 content}
            .height(56_pd)
            .named("sessionCartFab"));
}

void showSessionCartSheet(QWidget* context, RoundDraft draft, Callback addRound)
{
    // Returns without waiting for the sheet: the task is spawned and its result dropped, so a
    // caller that needs to react passes addRound. In a window 800 high the sheet opens at 560 and
    // can be dragged between 320 and 760. The builder copies draft and callback because the
    // parameters end with this call.
    spawn(withoutResult(showSheet(
        context,
        {.name = "sessionCartSheet", .heightShare = 0.7, .minHeightShare = 0.4, .maxHeightShare = 0.95, .radius = 20},
        [draft, addRound](const Closer<>& close) { return new SessionCartSheet(draft, addRound, close); })));
}

} // namespace vantrel::dine_in

/*
 * Provides the headings of the checkout form and two wrappers for content that changes while the
 * cashier works. liveRegion speaks a changing text, and revealed scrolls its content into view;
 * both put off their work until the current round of updates is over.
 */
#include "features/checkout/presentation/dialog/checkout_labels.h"

#include "shared/ui.h"

#include <QResizeEvent>

namespace vantrel::checkout {
namespace {

class ScrollsIntoView : public View {
    void showEvent(QShowEvent*) override { scrollSoon(); }

    void resizeEvent(QResizeEvent* event) override
    {
        // Growing from 40 to 80 scrolls, while shrinking back leaves the view where the cashier
        // has it.
        if (event->size().height() > event->oldSize().height())
            scrollSoon();
    }

    /// Queued, because the layouts around it are still being arranged.
    void scrollSoon()
    {
        const auto scroll = [this] {
            // The content may have been hidden again between the queuing and this call.
            if (isVisible())
                scrollIntoView(this);
        };
        // With `this` as the context, Qt drops the queued call if the view is destroyed first.
        QMetaObject::invokeMethod(this, scroll, Qt::QueuedConnection);
    }
};

} // namespace

CheckoutSectionLabel::CheckoutSectionLabel(Text text, std::optional<Text> suffix)
    : Node(Row{Label{std::move(text), {.role = TextRole::label, .maxLines = 1}},
               suffix ? Label{*suffix, {.size = 13_sp, .color = AppColors::mutedText, .maxLines = 1}} : Node{}}
               .spacing(4))
{}

Node labelled(Text label, const Node& content)
{
    return Column{CheckoutSectionLabel{std::move(label)}, content}.spacing(4_h);
}

Node headed(Text heading, const Node& content)
{
    return Column{Label{std::move(heading), {.size = 14_psp, .weight = 700, .maxLines = 1}}, content}.spacing(6_pd);
}

Node liveRegion(const Node& content, Text text)
{
    // `said` holds the last text and starts empty, so an empty first text is not announced and a
    // rerun with the same text stays silent. The widget is held by a QPointer because it may be
    // gone when the posted call runs.
    bind(content.widget(), [widget = QPointer{content.widget()}, text, said = QString{}]() mutable {
        if (const QString now = text(); std::exchange(said, now) != now) {
            post([widget, now] {
                if (widget)
                    announce(widget, now);
            });
        }
    });
    return content;
}

Node revealed(const Node& content)
{
    auto* view = new ScrollsIntoView;
    content.attachTo(view);
    return view;
}

} // namespace vantrel::checkout

#include "features/checkout/presentation/dialog/checkout_labels.h"

#include "shared/ui.h"

namespace vantrel::checkout {
namespace {

/// Queued, because the layouts around the widget are still being arranged when it is shown.
class ScrollsIntoView : public View {
    void showEvent(QShowEvent*) override
    {
        QMetaObject::invokeMethod(this, [this] { scrollIntoView(this); }, Qt::QueuedConnection);
    }
};

} // namespace

CheckoutSectionLabel::CheckoutSectionLabel(Text text, std::optional<Text> suffix)
    : Node(Row{Label{std::move(text), {.size = 13_sp, .weight = 600, .maxLines = 1}},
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

#include "shared/widgets/bottom_notice_bar.h"

#include "shared/app_window.h"
#include "shared/kit/canvas.h"
#include "shared/kit/label.h"
#include "shared/kit/motion.h"
#include "shared/navigation/navigator.h"
#include "shared/ui.h"

namespace vantrel {
namespace {

constexpr auto slideTime = 200ms;

class Notice : public View {
public:
    Notice(const QString& message, const BottomNoticeBar::Options& options)
    {
        const Prop<double> entry = Motion::intro(slideTime.count());
        const Prop<double> exit = Motion::follow(leaving_, slideTime.count());
        const auto presence = [=] { return entry() * (1 - exit()); };

        setObjectName("bottomNotice");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        Row{options.busy ? Node{Spinner{16_sp, AppColors::white, 2}} : Node{},
            Label{message, {.size = 13_sp, .weight = 600, .color = AppColors::white, .maxLines = 2}}
                .named("bottomNoticeMessage")
                .expanded()}
            .spacing(12)
            .padding(16, 12_h)
            .decorated({.fill = options.background,
                        .radius = 12,
                        .shadow = {.color = AppColors::black.withAlpha(0.18), .blur = 12_r, .offsetY = 4_h}})
            .upTo(560_w)
            .paddingBy([presence] { return Insets{16, 16, 16, 16 + 8 * presence()}; })
            .opacity(presence)
            .attachTo(this);

        timer_.start(options.duration, [this] { leave(); });
        onceShown([this, message] { announce(this, message); });
    }

    void leave()
    {
        if (leaving_())
            return;
        leaving_.set(true);
        timer_.start(slideTime, [this] { dispose(this); });
    }

private:
    Var<bool> leaving_;
    Timer timer_;
};

QPointer<Notice> current;

AppWindow* windowOf(QWidget* context)
{
    return context ? dynamic_cast<AppWindow*>(Navigator::of(context).window()) : nullptr;
}

} // namespace

void BottomNoticeBar::show(QWidget* context, const QString& message, Options options)
{
    auto* window = windowOf(context);
    if (!window)
        return;
    if (current)
        dispose(current);
    current = new Notice(message, options);
    // Across the bottom, so that a phone's narrow window bounds the notice and its text wraps.
    window->addOverlay(Node{current}.pinned(Align::stretch, Align::end));
}

void BottomNoticeBar::remove(QWidget* context)
{
    if (current && windowOf(context))
        current->leave();
}

} // namespace vantrel

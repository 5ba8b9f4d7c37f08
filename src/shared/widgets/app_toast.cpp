#include "shared/widgets/app_toast.h"

#include "shared/app_window.h"
#include "shared/kit/canvas.h"
#include "shared/kit/label.h"
#include "shared/kit/motion.h"
#include "shared/kit/tappable.h"
#include "shared/navigation/navigator.h"
#include "shared/navigation/overlays.h"
#include "shared/widgets/screen_bar.h"

namespace vantrel {
namespace {

constexpr auto slideTime = 220ms;
constexpr auto shortestWithAction = 6000ms;

class Toast : public View {
public:
    /// `barBottom` is where the page's top bar ends: the band starts below it, so that the bar's title and buttons
    /// stay in view. Over a dialog or a sheet, which hides the bar, the band starts at the top.
    Toast(const QString& message, AppToast::Options options, int barBottom) : options_(std::move(options))
    {
        const bool hasAction = !options_.actionLabel.isEmpty() && options_.onAction;
        const Prop<double> entry = Motion::intro(slideTime.count());
        const Prop<double> exit = Motion::follow(leaving_, slideTime.count());
        const auto presence = [=] { return entry() * (1 - exit()); };

        setObjectName("toast");
        setAttribute(Qt::WA_TransparentForMouseEvents, !hasAction);
        const Node pill =
            Row{Icon{options_.icon, 18_sp, AppColors::white},
                Label{message,
                      {.role = TextRole::label, .color = AppColors::white, .align = Align::center, .maxLines = 2}}
                    .named("toastMessage"),
                hasAction ? actionButton().padding({.start = 4}) : Node{}}
                .spacing(8)
                .padding(16, hasAction ? 6_h : 10_h)
                .decorated({.fill = options_.background, .radius = fullyRounded, .shadow = shadow});
        pill_ = pill.widget();
        pill_->installEventFilter(this);
        pill.paddingBy([presence, barBottom] {
                const int top = anOverlayIsOpen() ? 0 : barBottom;
                return Insets{16, top + 12 * presence(), 16, 20};
            })
            .opacity(presence)
            .attachTo(this);

        timer_.start(hasAction ? std::max(options_.duration, shortestWithAction) : options_.duration,
                     [this] { leave(); });
        onceShown([this, message] { announce(this, message); });
    }

private:
    static constexpr Shadow shadow{.color = AppColors::black.withAlpha(0.18), .blur = 12_r, .offsetY = 4_h};

    /// The band above the pill, where the page's top bar shows through, is left out: a toast that came or went
    /// would otherwise have the bar painted again beneath it.
    void fitMask()
    {
        const int reach = std::ceil(shadow.blur.px() + std::abs(shadow.offsetY.px())) + 1;
        const int top = std::clamp(pill_->mapTo(this, QPoint{}).y() - reach, 0, height());
        setMask(QRegion{0, top, width(), height() - top});
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == pill_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
            fitMask();
        return View::eventFilter(watched, event);
    }

    void resizeEvent(QResizeEvent* event) override
    {
        View::resizeEvent(event);
        fitMask();
    }

    Node actionButton()
    {
        return Tappable{
            {.decoration = {.fill = AppColors::white.withAlpha(0.2), .radius = fullyRounded},
             .ink = AppColors::white,
             .onTap = [this] { act(); }},
            Label{options_.actionLabel, {.size = 13_sp, .weight = 700, .color = AppColors::white, .maxLines = 1}}
                .padding(12, 0)}
            .height(34_h)
            .named("toastAction");
    }

    void act()
    {
        const Callback action = std::exchange(options_.onAction, nullptr);
        if (!action)
            return;
        leave();
        action();
    }

    void leave()
    {
        leaving_.set(true);
        timer_.start(slideTime, [this] { dispose(this); });
    }

    AppToast::Options options_;
    QWidget* pill_ = nullptr;
    Var<bool> leaving_;
    Timer timer_;
};

QPointer<Toast> current;

} // namespace

void AppToast::show(QWidget* context, const QString& message, Options options)
{
    auto* window = context ? dynamic_cast<AppWindow*>(Navigator::of(context).window()) : nullptr;
    if (!window)
        return;
    if (current)
        dispose(current);
    current = new Toast(message, std::move(options), topBarsBottom(window));
    window->addOverlay(Node{current}.pinned(Align::center, Align::start));
}

void AppToast::success(QWidget* context, const QString& message, QString actionLabel, Callback onAction)
{
    show(context, message, {.actionLabel = std::move(actionLabel), .onAction = std::move(onAction)});
}

void AppToast::info(QWidget* context, const QString& message)
{
    show(context, message, {Color{0xFF1565C0}, Icons::infoOutlined, 1800ms});
}

void AppToast::warning(QWidget* context, const QString& message, QString actionLabel, Callback onAction)
{
    show(context, message,
         {Color{0xFFEF6C00}, Icons::warningRounded, 2400ms, std::move(actionLabel), std::move(onAction)});
}

void AppToast::error(QWidget* context, const QString& message, QString actionLabel, Callback onAction)
{
    show(context, message,
         {Color{0xFFC62828}, Icons::errorOutline, 2800ms, std::move(actionLabel), std::move(onAction)});
}

void showNoPermissionToChangeStatus(QWidget* context)
{
    AppToast::error(context, tr("noPermissionToChangeStatus"));
}

} // namespace vantrel

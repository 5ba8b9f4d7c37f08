/*
 * Animates values for the readers of a `Prop`, and builds colour fades, picture fades and the
 * opening of content by height on top. A `Glide` writes its steps into a `Var`, so reading that
 * value is what makes a binding run again at each step. `blend` and `Reveal` rest on `follow`,
 * `crossFade` on `intro`.
 */
#include "shared/kit/motion.h"

#include "shared/kit/canvas.h"
#include "shared/kit/flex_layout.h"

#include <QVariantAnimation>

namespace vantrel {
namespace {

// Read when a glide takes a new target, so switching it off does not end one already running.
bool enabled = true;

class Glide : public QVariantAnimation {
public:
    Glide(int durationMs, QEasingCurve::Type curve)
    {
        setDuration(durationMs);
        setEasingCurve(curve);
    }

    void goTo(double target)
    {
        const Untracked untracked;
        const std::optional<double> previous = std::exchange(target_, target);
        // `follow` calls this on every read, and each step causes another read; without this
        // return the glide would start over each time.
        if (previous == target)
            return;
        stop();
        if (!previous || !enabled) {
            value.set(target);
            return;
        }
        // Starts from wherever it stands: turned back from 1 to 0 while at 0.6, it runs from 0.6
        // to 0 without a jump.
        setKeyValues({{0.0, value()}, {1.0, target}});
        start();
    }

    Var<double> value;

private:
    void updateCurrentValue(const QVariant& current) override
    {
        // Qt also calls this on a stopped animation when its key values are replaced, which is not
        // a step to show.
        if (state() == Running)
            value.set(current.toDouble());
    }

    std::optional<double> target_;
};

QRgb mix(QRgb from, QRgb to, double share)
{
    // A transparent end has no hue of its own to pass through.
    from = qAlpha(from) ? from : to & RGB_MASK;
    to = qAlpha(to) ? to : from & RGB_MASK;
    const auto channel = [&](int (*of)(QRgb)) { return qRound(of(from) + (of(to) - of(from)) * share); };
    return qRgba(channel(qRed), channel(qGreen), channel(qBlue), channel(qAlpha));
}

class RevealLayout : public ColumnLayout {
public:
    double openness = 0;

private:
    int contentHeight(const Children& children, int width) const override
    {
        return qRound(ColumnLayout::contentHeight(children, width) * openness);
    }
};

} // namespace

void Motion::setEnabled(bool on)
{
    enabled = on;
}

bool Motion::isEnabled()
{
    return enabled;
}

Prop<double> Motion::follow(Prop<double> target, int durationMs, QEasingCurve::Type curve)
{
    // Driven by its readers, so that it reads nothing once their bindings have ended.
    return [glide = std::make_shared<Glide>(durationMs, curve), target = std::move(target)] {
        glide->goTo(target());
        return glide->value();
    };
}

Prop<double> Motion::intro(int durationMs, QEasingCurve::Type curve)
{
    const auto glide = std::make_shared<Glide>(durationMs, curve);
    // The first target is taken at once, so that the second has 0 to start from.
    glide->goTo(0);
    glide->goTo(1);
    return [glide] { return glide->value(); };
}

Prop<Color> Motion::blend(Prop<bool> isOn, Color off, Color on, int durationMs)
{
    return [off, on, share = follow(std::move(isOn), durationMs)] {
        return Color{mix(off.light, on.light, share()), mix(off.dark, on.dark, share())};
    };
}

void Motion::crossFade(QWidget* widget, int durationMs)
{
    if (!enabled || !widget->isVisible())
        return;
    const Prop<double> progress = intro(durationMs);
    const Node fading = Canvas{[picture = widget->grab(), progress](QPainter& painter, const QRectF&) {
        painter.setOpacity(1 - progress());
        painter.drawPixmap(0, 0, picture);
    }};
    QWidget* const ghost = fading.widget();
    ghost->setObjectName("crossFade");
    ghost->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The window owns the ghost from here on; without a parent it would be deleted with `fading`
    // at the end of this function.
    ghost->setParent(widget->window());
    ghost->setGeometry({widget->mapTo(widget->window(), QPoint{}), widget->size()});
    ghost->show();
    bind(ghost, [ghost, progress] {
        if (progress() >= 1)
            dispose(ghost);
    });
}

Reveal::Reveal(Prop<bool> shown, const Node& content, int durationMs) : Node(new View(new RevealLayout))
{
    auto* view = static_cast<View*>(widget());
    view->items().append(content.widget());
    bind(view, [view, openness = Motion::follow(std::move(shown), durationMs)] {
        static_cast<RevealLayout&>(view->items()).openness = openness();
        view->items().invalidate();
        // Hidden only once fully closed, so that the content still shows while its height shrinks.
        showInLayout(view, openness() > 0);
    });
}

} // namespace vantrel

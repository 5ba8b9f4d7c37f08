/*
 * Turns paint functions into widgets, and builds icons, spinners and loading placeholders from
 * them. A canvas runs its function under tracking, so a property read while painting causes a
 * repaint when it changes. The looping kind adds a phase that an animation moves from 0 to 1 while
 * the widget is shown. Canvases measure as zero, so whoever makes one has to give it a size.
 */
#include "shared/kit/canvas.h"

#include "shared/kit/motion.h"
#include "shared/kit/painting.h"

#include <QVariantAnimation>

#include <cmath>
#include <numbers>

namespace vantrel {
namespace {

class CanvasWidget : public Styled<QWidget>, public Measurable {
public:
    explicit CanvasWidget(Canvas::Paint paint) : paint_(std::move(paint)) {}

    int naturalWidth() const override { return 0; }
    int narrowestWidth() const override { return 0; }
    int heightAt(int) const override { return 0; }

private:
    void paintEvent(QPaintEvent*) override
    {
        tracked([this] {
            QPainter painter{this};
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            paint_(painter, rect());
        });
    }

    Canvas::Paint paint_;
};

class LoopingWidget : public CanvasWidget {
public:
    // The wrapper reads `phase_` at each paint, not here, where the member is not yet initialised.
    LoopingWidget(int periodMs, std::function<void(QPainter&, const QRectF&, double)> paint)
        : CanvasWidget([this, paint](QPainter& painter, const QRectF& area) { paint(painter, area, phase_); })
    {
        loop_.setStartValue(0.0);
        loop_.setEndValue(1.0);
        loop_.setDuration(periodMs);
        loop_.setLoopCount(-1);
        connect(&loop_, &QVariantAnimation::valueChanged, this, [this](const QVariant& phase) {
            phase_ = phase.toDouble();
            // The phase is a plain member that tracking does not see, so the repaint has to be
            // asked for.
            update();
        });
    }

private:
    void showEvent(QShowEvent*) override
    {
        // Asked only on showing. With motion off the loop does not start, and a new widget stands
        // still at phase 0.4, where a spinner shows an arc of about 239 degrees.
        if (Motion::isEnabled())
            loop_.start();
    }

    void hideEvent(QHideEvent*) override { loop_.stop(); }

    QVariantAnimation loop_;
    double phase_ = 0.4;
};

} // namespace

Canvas::Canvas(Paint paint) : Node(new CanvasWidget(std::move(paint))) {}

Node Canvas::looping(int periodMs, std::function<void(QPainter&, const QRectF&, double)> paint)
{
    return new LoopingWidget(periodMs, std::move(paint));
}

Icon::Icon(Prop<Icons> icon, Prop<Length> size, Prop<Color> color)
    : Node(Canvas{[=](QPainter& painter, const QRectF& area) {
               paintIcon(painter, area, icon(), size(), color());
           }}.size(size))
{}

IconTile::IconTile(Options options)
    : Node(Canvas{[options](QPainter& painter, const QRectF& area) {
               paintDecoration(painter, area, {.fill = options.fill, .radius = options.radius});
               paintIcon(painter, area, options.icon(), options.iconSize(), options.color());
           }}.size(options.size))
{}

Spinner::Spinner(Prop<Length> size, Prop<Color> color, Length stroke)
    : Node(Canvas::looping(1400, [=](QPainter& painter, const QRectF& area, double phase) {
               const double inset = stroke.px() / 2 + 0.5;
               // The arc grows from 40 degrees at phase 0 to 260 at 0.5 and shrinks back. Its
               // middle lies at -720 * phase, two whole clockwise turns a period, so the last
               // frame meets the first. `drawArc` takes sixteenths of a degree.
               const double sweep = 150 - 110 * std::cos(2 * std::numbers::pi * phase);
               const double head = -720 * phase - sweep / 2;
               painter.setPen({color().resolve(), stroke.px(), Qt::SolidLine, Qt::RoundCap});
               painter.drawArc(area.adjusted(inset, inset, -inset, -inset), qRound(head * 16), qRound(sweep * 16));
           }).size(std::move(size)))
{}

Shimmer::Shimmer(Length radius)
    : Node(Canvas::looping(1500, [radius](QPainter& painter, const QRectF& area, double phase) {
          const QColor base = AppColors::titleColor.withAlpha(0.09).resolve();
          // The middle runs from one width before the area to one width past it, and the gradient
          // reaches one width to each side. The highlight is therefore outside at both ends, which
          // hides the jump between periods.
          const double middle = area.width() * (3 * (Look::current().isArabic() ? 1 - phase : phase) - 1);
          QLinearGradient sweep{middle - area.width(), 0, middle + area.width(), 0};
          sweep.setStops({{0, base}, {0.5, AppColors::titleColor.withAlpha(0.03).resolve()}, {1, base}});
          painter.fillPath(roundedPath(area, radius.px()), sweep);
      }))
{}

} // namespace vantrel

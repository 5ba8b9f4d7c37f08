/*
 * Lays a see-through widget over loading content and moves a soft vertical highlight across it. A
 * looping animation drives phase_ from 0 to 1, and both the painting and the area to repaint are
 * worked out from it.
 */
#include "features/driver/presentation/loading_shine.h"

#include "shared/kit/motion.h"
#include "shared/kit/view.h"

#include <QLinearGradient>
#include <QVariantAnimation>

namespace vantrel::driver {
namespace {

constexpr int periodMs = 1400;

class Shine : public Styled<QWidget> {
public:
    Shine()
    {
        // Clicks and scrolling have to reach the content underneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        sweep_.setStartValue(0.0);
        sweep_.setEndValue(1.0);
        sweep_.setDuration(periodMs);
        sweep_.setLoopCount(-1);
        QObject::connect(&sweep_, &QVariantAnimation::valueChanged, this, [this](const QVariant& phase) {
            // The old strip is repainted with the new one; otherwise the highlight would leave a
            // trail.
            const QRect before = band();
            phase_ = phase.toDouble();
            update(before.united(band()));
        });
    }

private:
    // 18% of the width, but at least 60: a width of 200 gives 60, one of 1000 gives 180.
    double halfWidth() const { return std::max(width() * 0.18, 60.0); }

    /// Where the highlight stands now, from one side of the area to the other.
    double middle() const
    {
        // The path starts and ends out of sight: at a width of 1000 the middle runs from -180 to
        // 1180.
        const double travel = width() + 2 * halfWidth();
        const double along = isRightToLeft() ? 1 - phase_ : phase_;
        return -halfWidth() + travel * along;
    }

    QRect band() const
    {
        const double middleNow = middle();
        return QRectF{middleNow - halfWidth() - 1, 0, 2 * halfWidth() + 2, double(height())}.toAlignedRect();
    }

    void paintEvent(QPaintEvent*) override
    {
        tracked([this] {
            QPainter painter{this};
            const QColor shine =
                (AppColors::isDark() ? AppColors::white.withAlpha(0.06) : AppColors::white.withAlpha(0.55)).resolve();
            QColor clear = shine;
            clear.setAlpha(0);
            const double middleNow = middle();
            QLinearGradient gradient{middleNow - halfWidth(), 0, middleNow + halfWidth(), 0};
            gradient.setStops({{0, clear}, {0.5, shine}, {1, clear}});
            painter.fillRect(band(), gradient);
        });
    }

    void showEvent(QShowEvent*) override
    {
        // Without motion the highlight stands still at the initial phase_.
        if (Motion::isEnabled())
            sweep_.start();
    }

    void hideEvent(QHideEvent*) override { sweep_.stop(); }

    QVariantAnimation sweep_{this};
    double phase_ = 0.35;
};

} // namespace

Node underShine(const Node& content)
{
    return Stack{content, Node{new Shine}};
}

} // namespace vantrel::driver

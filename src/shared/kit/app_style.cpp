/*
 * Makes scroll bars a thin thumb lying over the content and leaves other controls almost entirely
 * to the Fusion style that it wraps. Hints and metrics let a scroll area keep its full viewport
 * under the bar. One method works out where a vertical bar's thumb lies, and painting asks it for
 * that area, so the thumb seen is the thumb that the mouse grabs.
 */
#include "shared/kit/app_style.h"

#include "core/theme/app_fonts.h"
#include "core/theme/app_theme.h"
#include "shared/kit/painting.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOptionSlider>
#include <QToolTip>

namespace vantrel {
namespace {

constexpr int barExtent = 10;
constexpr int shortestThumb = 36;

class AppStyle : public QProxyStyle {
public:
    AppStyle() : QProxyStyle("fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        switch (hint) {
        case SH_ScrollBar_Transient: return 1;
        case SH_ScrollBar_ContextMenu: return 0;
        case SH_LineEdit_PasswordCharacter: return u'•';
        default: return QProxyStyle::styleHint(hint, option, widget, returned);
        }
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        // The two have to stay equal: a scroll area sets aside the extent less the overlap, here
        // 10 - 10 = 0, so the bar takes no width from the content.
        case PM_ScrollBarExtent:
        case PM_ScrollView_ScrollBarOverlap: return barExtent;
        case PM_ToolTipLabelFrameWidth: return 4;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    void polish(QWidget* widget) override
    {
        QProxyStyle::polish(widget);
        // Only the thumb is painted, so Qt has to paint what lies behind the bar first. With the
        // attribute left on, stale pixels would stay around the thumb.
        if (widget->inherits("QScrollBar"))
            widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
    using QProxyStyle::polish;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar || bar->orientation != Qt::Vertical)
            return QProxyStyle::subControlRect(control, option, part, widget);

        const QRect track = bar->rect;
        // The thumb takes the page's share of the whole content: for values 0 to 900, a page of
        // 300 and a track 400 high, 300 / 1200 makes it 100 long. At value 450 its top is halfway
        // along the other 300, at 150. The lower bound of 1 avoids dividing by zero when range and
        // page are both empty.
        const double shown = double(bar->pageStep) / std::max(bar->maximum - bar->minimum + bar->pageStep, 1);
        // The track's height is applied last, so a track under 36 is filled by its thumb, not
        // overrun.
        const int length = std::min(std::max(qRound(track.height() * shown), shortestThumb), track.height());
        const int top =
            sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition, track.height() - length);
        switch (part) {
        case SC_ScrollBarGroove: return track;
        case SC_ScrollBarSlider: return {0, top, track.width(), length};
        case SC_ScrollBarSubPage: return {0, 0, track.width(), top};
        case SC_ScrollBarAddPage: return {0, top + length, track.width(), track.height() - top - length};
        // The arrow buttons get no area, so there is nothing of them to click.
        default: return {};
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        if (control != CC_ScrollBar) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const bool engaged = option->state & (State_MouseOver | State_Sunken);
        const int inset = engaged ? 2 : 3;
        QColor thumb = option->palette.color(QPalette::WindowText);
        thumb.setAlphaF(engaged ? 0.45F : 0.22F);
        const QRect area = subControlRect(control, option, SC_ScrollBarSlider, widget).adjusted(inset, 3, -inset, -3);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->fillPath(roundedPath(area, barExtent), thumb);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        // Fields are outlined by the kit.
        if (element != PE_PanelLineEdit)
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

} // namespace

void installAppStyle()
{
    // A repeated call must not replace the style, as that would polish all widgets again.
    if (dynamic_cast<AppStyle*>(QApplication::style()))
        return;
    QApplication::setStyle(new AppStyle);
    QApplication::setFont(AppFonts::font(14));
    QToolTip::setFont(AppFonts::font(13));
    QToolTip::setPalette(AppTheme::lightTheme());
}

} // namespace vantrel

/*
 * Opens dialogs, sheets, drawers and menus as routes on the navigator's stack. Each overload
 * builds its card and a function that computes the card's rectangle, wraps both in a full-size
 * layer and hands that to pushOverlay, whose future completes when the route has left. The layer's
 * layout calls the function inside an effect, so an entry animation or a drag moves the card by
 * invalidating the layout. Taps beside the card and long drags of a sheet go through maybePop,
 * where a guard can refuse; closeOverlay asks no guard.
 */
#include "shared/navigation/overlays.h"

#include "runtime/reactive.h"
#include "shared/kit/accessibility.h"
#include "shared/kit/motion.h"
#include "shared/kit/painting.h"
#include "shared/navigation/navigator.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace vantrel {
namespace {

constexpr Color scrim{0x73101828, 0xA6000000};
constexpr Shadow floating{.color = Color{0x2E000000}, .blur = 18, .offsetY = 6};
constexpr int slideMs = 220;

/// Where the card lies, left to right, in a layer of that size.
using Place = std::function<QRect(const QWidget* card, QSize room)>;

class PlacedLayout : public KitLayout {
public:
    explicit PlacedLayout(Place place) : place_(std::move(place)) {}

private:
    int contentWidth(const Children&) const override { return 0; }
    int contentHeight(const Children&, int) const override { return 0; }

    // Places the first child alone; others would get empty rectangles. What place_ reads, such as
    // the entry progress or a sheet's drag, is observed, and a change lays the layer out again.
    std::vector<QRect> arrange(const Children& children, QSize size) const override
    {
        const Look::Scope scope{look_};
        std::vector<QRect> places(children.size());
        if (!children.empty())
            relayout_->observe([&] { places.front() = place_(children.front().widget, size); });
        return places;
    }

    Place place_;
    Look& look_ = Look::current();
    Effect* relayout_ = new Effect(this, [this] { invalidate(); });
};

// Counts layers from construction to destruction. As dispose puts deletion off until the loop is
// idle, a layer that has just been closed still counts for a moment.
Var<int> openLayers{0};

/// Covers the routes beneath and takes the taps that miss the card.
class Layer : public View {
public:
    Layer(Place place, const Node& card, Color tint, bool dismissible, QAccessible::Role role = QAccessible::Dialog)
        : View(new PlacedLayout(std::move(place))), card_(card.widget()), dismissible_(dismissible)
    {
        decoration = {.fill = tint};
        // Modal: the navigator leaves the routes under it out of the screen reader's reach.
        accessibility::setRole(this, role);
        items().append(card_);
        openLayers.update([](int& count) { ++count; });
    }

    ~Layer() override
    {
        openLayers.update([](int& count) { --count; });
    }

private:
    // A tap closes the layer only if it both starts and ends outside the card, so a drag that
    // begins in the card and slips off it does nothing.
    void mousePressEvent(QMouseEvent* event) override { pressedOutside_ = isOutside(*event); }

    // The second click of a double click on whatever opened this is no answer to it.
    void mouseDoubleClickEvent(QMouseEvent*) override { pressedOutside_ = false; }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The exchange comes first, so that the flag is cleared on every release, whatever the
        // other conditions say.
        if (std::exchange(pressedOutside_, false) && isOutside(*event) && dismissible_ && Navigator::isCurrent(this))
            Navigator::of(this).maybePop();
    }

    bool isOutside(const QMouseEvent& event) const { return !card_->geometry().contains(event.position().toPoint()); }

    QWidget* card_;
    bool dismissible_;
    bool pressedOutside_ = false;
};

/// Dragged by its handle, or by anything in it that neither scrolls nor takes presses.
class Sheet : public View {
public:
    Sheet(const SheetOptions& options, const Node& content) : options_(options)
    {
        setObjectName(options.name);
        decoration = {.fill = options.fill, .radius = options.radius, .corners = Sides::top};
        const Node handle = Box{{.fill = AppColors::inputBorder, .radius = fullyRounded}}.width(40).height(5);
        Column{options.showHandle ? handle.padding({.top = 10, .bottom = 4}) : Node{}, content.expanded()}.attachTo(
            this);
    }

    // Called from the layer's layout, which thereby follows drop_ and entry_. In a room 1000 high
    // with shares of 0.5 at rest, 0.3 at least and 0.9 at most, the sheet rests at 500 and
    // shrinkRoom_ is 200. A drop of 100 shrinks it to 400; a drop of 250 stops at 300 and lowers
    // it by the remaining 50. A drop of -200 raises it to 700.
    QRect placeIn(QSize room) const
    {
        const int width = std::min(room.width(), options_.maxWidth().rounded());
        const int tallest = qRound(room.height() * options_.maxHeightShare);
        const bool resizable = options_.heightShare > 0;
        const int resting =
            std::min(resizable ? qRound(room.height() * options_.heightShare) : heightOf(this, width), tallest);
        const int shortest =
            resizable ? std::min(resting, qRound(room.height() * std::max(options_.minHeightShare, 0.0))) : resting;
        shrinkRoom_ = options_.minHeightShare > 0 ? resting - shortest : 0;
        const int height = resizable ? std::clamp(resting - drop_(), std::max(shortest, 0), tallest) : resting;
        // At an entry of 0 the sheet lies its whole height below the edge, at 1 in its place.
        const int lowered = std::max(drop_() - shrinkRoom_, 0) + qRound(height * (1 - entry_()));
        return {(room.width() - width) / 2, room.height() - height + lowered, width, height};
    }

private:
    // Keeps the pointer's position less the present drop, so that a new drag goes on from where
    // the last one left the sheet. Global coordinates are needed because the sheet moves under the
    // pointer.
    void mousePressEvent(QMouseEvent* event) override { grabbedAt_ = event->globalPosition().y() - drop_(); }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (grabbedAt_)
            drop_.set(qRound(event->globalPosition().y() - *grabbedAt_));
    }

    void mouseReleaseEvent(QMouseEvent*) override
    {
        grabbedAt_.reset();
        // Counts only the drag beyond the shrinking: a third of the height, at most 140. A sheet
        // 300 high closes past 100, one 600 high past 140.
        if (drop_() - shrinkRoom_ > std::min(height() / 3, 140))
            Navigator::of(this).maybePop();
        // A sheet dragged down to no less than its least height stays there.
        drop_.set(std::min(drop_(), shrinkRoom_));
    }

    SheetOptions options_;
    Prop<double> entry_ = Motion::intro(slideMs);
    Var<int> drop_;
    /// How far the sheet may be dragged down before it starts to close.
    mutable int shrinkRoom_ = 0;
    // Set only between press and release; moves without it are ignored.
    std::optional<double> grabbedAt_;
};

Node cardOf(const Node& content, Decoration decoration, const QString& name)
{
    return Column{content.expanded()}.decorated(std::move(decoration)).named(name);
}

Future<> present(QWidget* context, QPointer<QWidget>& layer, Layer* built)
{
    // Filled before the push, so that the caller's pointer is already set when the navigator shows
    // the layer and moves the focus.
    layer = built;
    return Navigator::of(context).pushOverlay(built);
}

} // namespace

bool anOverlayIsOpen()
{
    return openLayers.get() > 0;
}

void prepareOverlays(const QWidget& window)
{
    // Every size of a look shares the picture of its corners, which a box too large to keep whole asks for. Painted
    // where it cannot be seen: only the kept pictures are wanted.
    QImage scratch{1, 1, QImage::Format_ARGB32_Premultiplied};
    scratch.setDevicePixelRatio(window.devicePixelRatioF());
    QPainter painter{&scratch};
    const QRectF large{0, 0, 1000, 1000};
    const DialogOptions dialog;
    // This look and the menu's below have to match what the dialog and menu overloads build, or
    // the pictures kept here are not the ones they ask for.
    paintShadow(painter, large, {.fill = dialog.fill, .radius = dialog.radius, .shadow = floating});
    Decoration menu = AppDecor::card();
    menu.shadow = floating;
    paintShadow(painter, large, menu);
}

void detail::closeOverlay(const QWidget* layer)
{
    // Works for a layer anywhere in the stack; a null one is found in no navigator and nothing
    // happens.
    Navigator::close(layer);
}

Future<> detail::openOverlay(QWidget* context, const DialogOptions& options, const BuildContent& build,
                             QPointer<QWidget>& layer)
{
    const auto place = [options, entry = Motion::intro(180)](const QWidget* card, QSize room) {
        const int margins = 2 * options.margin().rounded();
        const int width = std::min(options.width().rounded(), room.width() - margins);
        // A height of 0 means that the content decides. Either way the margins and the height
        // share limit it.
        const int fixed = options.height().rounded();
        const int height = std::min({fixed > 0 ? fixed : heightOf(card, width), room.height() - margins,
                                     qRound(room.height() * options.maxHeightShare)});
        // Centred, but starting 14 lower and rising as the entry goes from 0 to 1.
        return QRect{(room.width() - width) / 2, (room.height() - height) / 2 + qRound(14 * (1 - entry())), width,
                     height};
    };
    const Node card =
        cardOf(build(), {.fill = options.fill, .radius = options.radius, .shadow = floating}, options.name);
    return present(context, layer, new Layer(place, card, scrim, options.dismissible));
}

Future<> detail::openOverlay(QWidget* context, const SheetOptions& options, const BuildContent& build,
                             QPointer<QWidget>& layer)
{
    auto* sheet = new Sheet(options, build());
    // The sheet is the layer's only card, and the layout calls this only while it has a child, so
    // the bare pointer is not used after the sheet is gone.
    const auto place = [sheet](const QWidget*, QSize room) { return sheet->placeIn(room); };
    return present(context, layer, new Layer(place, sheet, scrim, true));
}

Future<> detail::openOverlay(QWidget* context, const DrawerOptions& options, const BuildContent& build,
                             QPointer<QWidget>& layer)
{
    const bool atStart = options.side == Align::start;
    const auto place = [options, atStart, entry = Motion::intro(slideMs)](const QWidget*, QSize room) {
        // At least 40 of the room stays uncovered, which leaves somewhere to tap to close the
        // drawer.
        const int width = std::min(options.width().rounded(), room.width() - 40);
        const int shown = qRound(width * entry());
        // The card keeps its full width and slides: at 300 wide and half entered, a start drawer
        // lies at -150.
        return QRect{atStart ? shown - width : room.width() - shown, 0, width, room.height()};
    };
    const Decoration surface{
        .fill = options.fill, .radius = options.radius, .corners = atStart ? Sides::end : Sides::start};
    return present(context, layer, new Layer(place, cardOf(build(), surface, options.name), scrim, true));
}

Future<> detail::openOverlay(QWidget* context, const MenuOptions& options, const BuildContent& build,
                             QPointer<QWidget>& layer)
{
    constexpr int offset = 6;
    constexpr int margin = 8;
    const Navigator& navigator = Navigator::of(context);
    // mapTo needs the navigator to be an ancestor of the context. The anchor is taken once, so the
    // menu does not follow a control that moves later.
    const QRect seen = options.at ? QRect{context->mapTo(&navigator, *options.at), QSize{0, 0}}
                                  : QRect{context->mapTo(&navigator, QPoint{}), context->size()};
    // Places are given left to right, so the anchor is mirrored in a right-to-left layout: x 100
    // and width 50 in 800 become x 650.
    const QRect anchor = QStyle::visualRect(navigator.layoutDirection(), navigator.rect(), seen);

    const auto place = [=](const QWidget* card, QSize room) {
        // Never less than the anchor's width, as std::clamp needs its upper bound no lower than
        // its lower one.
        const int widest = std::max(anchor.width(), (320_w).rounded());
        const int width = std::min(std::clamp(naturalWidthOf(card), anchor.width(), widest), room.width() - 2 * margin);
        const int wanted = heightOf(card, width);
        const int below = room.height() - anchor.bottom() - offset - margin;
        const int above = anchor.top() - offset - margin;
        // Drops down if it fits or has no less room there. With a room of 600 and an anchor from
        // 400 to 439, 147 is left below and 386 above: a menu of 300 opens upwards at 94, and one
        // of 500 is cut to 386.
        const bool drops = wanted <= below || below >= above;
        const int height = std::min(wanted, drops ? below : above);
        return QRect{qBound(margin, anchor.left(), room.width() - width - margin),
                     drops ? anchor.bottom() + 1 + offset : anchor.top() - offset - height, width, height};
    };
    Decoration surface = AppDecor::card();
    surface.shadow = floating;
    return present(
        context, layer,
        new Layer(place, cardOf(build(), surface, options.name), AppColors::transparent, true, QAccessible::PopupMenu));
}

} // namespace vantrel

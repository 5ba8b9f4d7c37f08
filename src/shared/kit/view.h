#pragma once

#include "core/localization/text.h"
#include "core/theme/app_decor.h"
#include "core/theme/look.h"
#include "shared/kit/kit_layout.h"

#include <QPainter>
#include <QWidget>

namespace vantrel {

/// Runs `apply` now and again whenever something it read changes, for as long as `owner` lives.
void bind(QObject* owner, Callback apply);

namespace detail {
template <typename T>
class Distinct : public QObject {
public:
    using QObject::QObject;
    Var<T> value;
};
} // namespace detail

/// `read`, whose readers hear of it only when the value it gives changes: a part that shows one field of a large
/// state is then neither laid out nor painted again for a change of the rest. Followed for as long as `owner` lives.
template <typename T>
Prop<T> distinct(QObject* owner, Prop<T> read)
{
    auto* held = new detail::Distinct<T>(owner);
    // Named in full: a value of a standard type would have `std::bind` found by its namespace.
    vantrel::bind(held, [held, read = std::move(read)] { held->value.set(read()); });
    return [held]() -> T { return held->value.get(); };
}

/// Like `setVisible`, but never opens a window for a widget that has no parent yet.
void showInLayout(QWidget* widget, bool shown);

/// Takes a widget off the screen, ends its bindings at once and deletes it once the event loop is idle.
void dispose(QWidget* widget);

/// Has a screen reader say `text` now.
void announce(QWidget* widget, const QString& text);

/// Makes a Qt widget part of the kit: it keeps the look it was built under, and what it reads while painting
/// repaints it when that changes.
template <typename Base>
class Styled : public Base {
public:
    using Base::Base;

    /// Hides `QObject::tr`.
    static Text tr(const QString& key) { return vantrel::tr(key); }

protected:
    /// For a `paintEvent`.
    void tracked(const Callback& paint)
    {
        const Look::Scope scope{look_};
        if (!repaint_)
            repaint_ = new Effect(this, [this, first = true]() mutable {
                if (!std::exchange(first, false))
                    paintedSurface()->update();
            });
        repaint_->observe(paint);
    }

    /// Calls a handler of the user's input.
    void invoke(const Callback& handler) const
    {
        const Look::Scope scope{look_};
        const Untracked untracked;
        if (handler)
            runGuarded(handler);
    }

private:
    QWidget* paintedSurface()
    {
        if constexpr (requires(Base& area) { area.viewport(); })
            return Base::viewport();
        else
            return this;
    }

    Look& look_ = Look::current();
    Effect* repaint_ = nullptr;
};

/// A widget with a fill, a border and a shadow.
class Decorated {
public:
    virtual ~Decorated() = default;

    std::optional<Decoration> decoration;

    /// False where the surface would be bare: no decoration of its own and no child casting a shadow on it.
    bool paintsAnything(const QWidget& self) const;

protected:
    /// Its own decoration, then the shadows of its children.
    void paintSurface(QPainter& painter, const QWidget& self) const;
    /// Call when the widget has moved, changed size or visibility: its shadow lies on its parent.
    void refreshShadow(const QWidget& self, const QEvent& event) const;
};

/// The base of screens and their parts. Declare the content once, in the constructor: `Column{...}.attachTo(this)`.
class View : public Styled<QWidget>, public Decorated {
public:
    /// A column unless given another layout.
    explicit View(KitLayout* layout = nullptr);

    KitLayout& items() const { return *items_; }

protected:
    /// Runs once the view is built and part of its page, before it is first painted.
    void onceShown(Callback action);

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // A view shows no focus of its own. Qt would repaint all of it when it gains or loses the focus, and a route
    // holds the focus while nothing in it does: each dialog opened or sent would repaint the whole window.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

private:
    KitLayout* items_;
};

} // namespace vantrel

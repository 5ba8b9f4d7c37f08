#pragma once

#include "runtime/task.h"
#include "shared/kit/node.h"

#include <QPoint>

#include <optional>
#include <variant>

/// Dialogs, bottom sheets, side drawers and menus: layers inside the window, awaited for their answer. Escape and a
/// tap outside close them without one.
///
///     const auto count = co_await showDialog<int>(this, {.width = 320}, [](Closer<int> close) {
///         return new CountPad(close);
///     });
namespace vantrel {

namespace detail {
void closeOverlay(const QWidget* layer);
}

/// Whether a dialog, sheet, drawer or menu is open; a binding that reads it follows it.
bool anOverlayIsOpen();

/// Keeps the pictures that the shadows of dialogs and menus in `window` are laid down from, so that the first one
/// opened does not paint them.
void prepareOverlays(const QWidget& window);

/// Closes one overlay; later calls do nothing.
template <typename T = std::monostate>
class Closer {
public:
    /// Without an answer.
    void operator()() const { detail::closeOverlay(state_->layer); }

    void operator()(T answer) const
    {
        if (!state_->answer)
            state_->answer.emplace(std::move(answer));
        (*this)();
    }

    /// A handler that closes with `answer`.
    Callback with(T answer) const
    {
        return [close = *this, answer = std::move(answer)] { close(answer); };
    }

    template <typename Open, typename Build>
    static Task<std::optional<T>> run(Open open, Build build)
    {
        const Closer closer;
        co_await open([&]() -> Node { return build(closer); }, closer.state_->layer);
        co_return std::move(closer.state_->answer);
    }

private:
    struct State {
        QPointer<QWidget> layer;
        std::optional<T> answer;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

struct DialogOptions {
    /// The object name of the card.
    QString name;
    /// Narrower when the window is.
    Prop<Length> width = 420_w;
    /// 0 is as high as the content.
    Prop<Length> height;
    /// Of the window's height.
    double maxHeightShare = 1;
    /// The least room around it.
    Prop<Length> margin = 16;
    Prop<Length> radius = 20_r;
    Prop<Color> fill = AppColors::cardColor;
    /// Whether a tap outside closes it.
    bool dismissible = true;
};

struct SheetOptions {
    QString name;
    /// Of the window's height; 0 is as high as the content. With it, dragging up enlarges the sheet.
    double heightShare = 0;
    /// With `heightShare`: dragging down first shrinks the sheet to this share, and only then closes it.
    double minHeightShare = 0;
    double maxHeightShare = 0.94;
    Prop<Length> maxWidth = 640;
    Prop<Length> radius = 24;
    Prop<Color> fill = AppColors::cardColor;
    bool showHandle = true;
};

struct DrawerOptions {
    QString name;
    Prop<Length> width = 304;
    /// `start` or `end`.
    Align side = Align::start;
    Prop<Length> radius = 16;
    Prop<Color> fill = AppColors::cardColor;
};

/// A card that drops down under `context`, or opens above it when there is more room there.
struct MenuOptions {
    QString name;
    /// In the context's coordinates: opens there, as a right click's menu does, and not under the whole context.
    std::optional<QPoint> at;
};

namespace detail {

using BuildContent = std::function<Node()>;
Future<> openOverlay(QWidget* context, const DialogOptions&, const BuildContent&, QPointer<QWidget>& layer);
Future<> openOverlay(QWidget* context, const SheetOptions&, const BuildContent&, QPointer<QWidget>& layer);
Future<> openOverlay(QWidget* context, const DrawerOptions&, const BuildContent&, QPointer<QWidget>& layer);
Future<> openOverlay(QWidget* context, const MenuOptions&, const BuildContent&, QPointer<QWidget>& layer);

template <typename T, typename Options, typename Build>
Task<std::optional<T>> showOverlay(QWidget* context, Options options, Build build)
{
    return Closer<T>::run([=](const BuildContent& content,
                              QPointer<QWidget>& layer) { return openOverlay(context, options, content, layer); },
                          std::move(build));
}

} // namespace detail

template <typename T = std::monostate, typename Build>
Task<std::optional<T>> showDialog(QWidget* context, DialogOptions options, Build build)
{
    return detail::showOverlay<T>(context, std::move(options), std::move(build));
}

template <typename T = std::monostate, typename Build>
Task<std::optional<T>> showSheet(QWidget* context, SheetOptions options, Build build)
{
    return detail::showOverlay<T>(context, std::move(options), std::move(build));
}

template <typename T = std::monostate, typename Build>
Task<std::optional<T>> showDrawer(QWidget* context, DrawerOptions options, Build build)
{
    return detail::showOverlay<T>(context, std::move(options), std::move(build));
}

template <typename T = std::monostate, typename Build>
Task<std::optional<T>> showMenu(QWidget* anchor, MenuOptions options, Build build)
{
    return detail::showOverlay<T>(anchor, std::move(options), std::move(build));
}

} // namespace vantrel

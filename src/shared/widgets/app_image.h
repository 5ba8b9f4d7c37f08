#pragma once

#include "shared/kit/icons.h"
#include "shared/kit/node.h"

namespace vantrel {

enum class ImageFit { cover, contain };

/// A picture from the network. It has no size of its own: give it `.size(...)`, `.height(...)` or `.expanded()`.
struct AppImage : Node {
    struct Options {
        Text url;
        ImageFit fit = ImageFit::cover;
        Length borderRadius;
        Sides corners = Sides::all;
        /// Decoded at most this many pixels wide; 0 for its own width.
        int cacheWidth = 0;
        /// Paints in place of the plain box with `fallbackIcon`.
        std::function<void(QPainter&, const QRectF&)> fallback;
        Icons fallbackIcon = Icons::imageOutlined;
        Length fallbackIconSize = 28;
        bool showPlaceholder = true;
    };
    explicit AppImage(Options options);

    /// The same, for an item delegate.
    static void paint(QPainter& painter, const QRectF& area, const Options& options);

    /// Signed links to one object share a cache entry; nothing for any other URL.
    static std::optional<QString> stableCacheKey(const QString& url);
};

} // namespace vantrel

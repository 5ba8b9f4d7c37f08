/*
 * Picks the current look, that of the `Scope` in force or else the main one, and turns a window's
 * size into its scale factors.
 */
#include "core/theme/look.h"

#include "core/theme/responsive.h"

namespace vantrel {
namespace {

constexpr int lowestCountedHeight = 700;

Look* scoped = nullptr;

} // namespace

Look& Look::current()
{
    return scoped ? *scoped : main();
}

Look& Look::main()
{
    static Look look;
    return look;
}

Look::Scope::Scope(Look& look) : outer_(std::exchange(scoped, &look)) {}

Look::Scope::~Scope()
{
    scoped = outer_;
}

void Look::setWindowSize(QSize size)
{
    if (size.isEmpty())
        return;
    const QSizeF design = resolveDesignSize(size);
    windowSize_.set(size);
    widthFactor_.set(size.width() / design.width());
    // A 1280 by 600 window counts as 700 high: 700 / 600, about 1.17.
    heightFactor_.set(std::max(size.height(), lowestCountedHeight) / design.height());
}

} // namespace vantrel

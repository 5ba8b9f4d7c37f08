#pragma once

#include "shared/kit/node.h"

#include <QEasingCurve>

/// Short animations. They are decoration only: nothing waits for one.
namespace vantrel::Motion {

/// Off, everything jumps to where it ends: for tests and screenshots.
void setEnabled(bool enabled);
bool isEnabled();

/// A value that glides to `target` whenever that changes.
Prop<double> follow(Prop<double> target, int durationMs, QEasingCurve::Type curve = QEasingCurve::OutCubic);

/// A value that runs from 0 to 1, once, starting now.
Prop<double> intro(int durationMs, QEasingCurve::Type curve = QEasingCurve::OutCubic);

/// A colour that fades from `off` to `on` as `isOn` turns.
Prop<Color> blend(Prop<bool> isOn, Color off, Color on, int durationMs = 150);

/// Call before changing `widget`: its present picture then fades out over the new one.
void crossFade(QWidget* widget, int durationMs);

} // namespace vantrel::Motion

namespace vantrel {

/// Opens and closes its content by its height.
struct Reveal : Node {
    Reveal(Prop<bool> shown, const Node& content, int durationMs = 200);
};

} // namespace vantrel

#pragma once

#include "core/theme/app_colors.h"

namespace vantrel::dine_in {

/// `top` painted over the opaque `bottom`, in each theme: a tint that hides what lies under the card.
Color laidOver(Color top, Color bottom);

/// Warning means taken, success free, info an open bill, danger cancelling.
Color tableFill(bool occupied);
/// A taken table without a bill has the stronger outline.
Color tableOutline(bool occupied, bool hasOpenBill);

} // namespace vantrel::dine_in

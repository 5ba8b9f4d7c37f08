#pragma once

#include "core/theme/app_colors.h"

/// The colours that tell what a shift's money did, each lighter in the dark theme.
namespace vantrel::shift::ShiftColors {

inline constexpr Color expense{0xFFD84315, 0xFFFF8A65};
inline constexpr Color cashIn{0xFF2E7D32, 0xFF81C784};
inline constexpr Color cashOut{0xFFEF6C00, 0xFFFFB74D};
inline constexpr Color close{0xFFD32F2F, 0xFFEF5350};
inline constexpr Color balanced{0xFF388E3C, 0xFF81C784};
inline constexpr Color over{0xFF1976D2, 0xFF64B5F6};
inline constexpr Color shortage = close;
inline constexpr Color notReconciled{0xFF757575, 0xFF9E9E9E};
inline constexpr Color sale{0xFF00897B, 0xFF4DB6AC};
inline constexpr Color refund{0xFF8E24AA, 0xFFCE93D8};
inline constexpr Color banknote{0xFF1976D2, 0xFF64B5F6};
inline constexpr Color coin{0xFFFFA000, 0xFFFFCA28};
/// Fills that carry white text, the same in both themes.
inline constexpr Color expenseFill{0xFFD84315};
inline constexpr Color cashInFill{0xFF2E7D32};
inline constexpr Color cashOutFill{0xFFEF6C00};
inline constexpr Color closeFill{0xFFD32F2F};
/// The bars of the shift screens, white on it in both themes.
inline constexpr Color bar = AppColors::teal;

} // namespace vantrel::shift::ShiftColors

/*
 * Shared palette and props for the dish pictures. A prop paints over what is already on the
 * canvas, so crockery goes first and food and garnish after it.
 */
#pragma once

#include "back_office/pictures/canvas.h"

// The crockery and garnish that the dishes share, each drawn at the origin.
namespace vantrel::back_office::pictures {

inline constexpr QColor china(0xfc, 0xfa, 0xf5);
inline constexpr QColor green(0x4f, 0x93, 0x3a);
inline constexpr QColor pistachio(0x8f, 0xb0, 0x45);
inline constexpr QColor tomatoRed(0xdb, 0x3f, 0x2c);
inline constexpr QColor crust(0xe3, 0xb0, 0x66);
inline constexpr QColor cream(0xff, 0xf3, 0xd9);
// The fourth value is an alpha of 120 out of 255, so the food underneath still shows through.
inline constexpr QColor charred(45, 20, 8, 120);

void plate(Canvas& canvas, double radius = 128);
void bowl(Canvas& canvas, const QColor& filling);
void board(Canvas& canvas);
void leaf(Canvas& canvas, double length, const QColor& colour = green);
void sprig(Canvas& canvas);
void herbs(Canvas& canvas, int count, double radius);
// The default is a yellow; another colour gives a different fruit with the same cream pith and
// spokes.
void citrus(Canvas& canvas, double radius, const QColor& colour = QColor(0xf6, 0xd2, 0x3c));
void tomato(Canvas& canvas, double radius);
void sauce(Canvas& canvas, const QColor& colour);

} // namespace vantrel::back_office::pictures

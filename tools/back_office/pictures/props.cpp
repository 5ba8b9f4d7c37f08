/*
 * Draws the shared tableware and garnish by stacking shapes, each later one covering part of the
 * one before, so the order of the calls is the order of the layers. Sizes follow from a radius or
 * length where one is given and are fixed otherwise. Larger props reuse smaller ones: a sauce is
 * topped with herbs, and a sprig is made of leaves.
 */
#include "back_office/pictures/props.h"

namespace vantrel::back_office::pictures {

void plate(Canvas& canvas, double radius)
{
    canvas.shadow({4, 7}, 2 * radius, 2 * radius);
    canvas.blob({}, 2 * radius, 2 * radius, china);
    canvas.ring(radius - 7, 2, QColor(0xd8, 0xbd, 0x86));
    canvas.blob({}, 1.62 * radius, 1.62 * radius, china.darker(105));
    // The 2-pixel offset leaves an uneven edge of the darker disc showing, which reads as the
    // hollow of the plate.
    canvas.blob({2, 2}, 1.57 * radius, 1.57 * radius, china);
}

void bowl(Canvas& canvas, const QColor& filling)
{
    const QColor glazes[] = {0x1f6f78, 0xb5573a, 0x2f4b7c, 0x3d4a45};
    // The cast drops the fraction, so a draw of 2.7 picks the third glaze. The upper bound has to
    // follow the number of glazes.
    const QColor glaze = glazes[static_cast<int>(canvas.between(0, 4))];
    canvas.shadow({5, 9}, 244, 244);
    canvas.ball({}, 122, glaze);
    canvas.around(28, 113, [&] { canvas.blob({}, 4, 4, cream); });
    canvas.blob({}, 208, 208, glaze.darker(140));
    canvas.ball({1, 2}, 100, filling);
}

void board(Canvas& canvas)
{
    const QColor wood(0xc4, 0x91, 0x5c);
    canvas.slab({-150, -100, 310, 216}, 26, QColor(50, 25, 10, 45));
    canvas.slab({-155, -108, 310, 216}, 24, wood);
    for (double y = -90; y < 100; y += 20)
        canvas.line({canvas.between(-140, -90), y}, {canvas.between(80, 140), y}, 1.5, wood.darker(114));
}

// The stalk end sits at the origin and the tip lies on the positive x axis, so a caller turns the
// canvas to aim the leaf. The second curve returns to the origin and closes the outline. The
// curves reach half the height of their control points, so a leaf of length 22 is about 12 across.
void leaf(Canvas& canvas, double length, const QColor& colour)
{
    QPainterPath outline;
    outline.quadTo(length * 0.4, -length * 0.55, length, 0);
    outline.quadTo(length * 0.4, length * 0.55, 0, 0);
    // Kept in a variable so that the vein is a lighter tone of the very shade that fills the leaf.
    const QColor shade = canvas.varied(colour);
    canvas.fill(outline, shade);
    canvas.line({}, {length * 0.8, 0}, length / 28, shade.lighter(135));
}

void sprig(Canvas& canvas)
{
    canvas.around(3, 1, [&] { leaf(canvas, 22); });
}

void herbs(Canvas& canvas, int count, double radius)
{
    canvas.scatter(count, radius, [&] { canvas.blob({}, 6, 3, canvas.varied(green)); });
}

void citrus(Canvas& canvas, double radius, const QColor& colour)
{
    canvas.blob({}, 2 * radius, 2 * radius, colour);
    canvas.blob({}, 1.75 * radius, 1.75 * radius, cream);
    canvas.blob({}, 1.55 * radius, 1.55 * radius, colour.lighter(115));
    // The pulp has a radius of 0.775 of the whole, so spokes of 0.78 just meet the pith of the
    // same cream.
    canvas.around(8, 0, [&] { canvas.line({}, {radius * 0.78, 0}, 1.6, cream); });
}

void tomato(Canvas& canvas, double radius)
{
    canvas.ball({}, radius, tomatoRed);
    canvas.around(4, radius * 0.45, [&] { canvas.blob({}, radius * 0.45, radius * 0.5, QColor(0xf3, 0x8d, 0x58)); });
}

void sauce(Canvas& canvas, const QColor& colour)
{
    canvas.shadow({2, 3}, 56, 56);
    canvas.ball({}, 30, QColor(0x37, 0x47, 0x4a));
    canvas.ball({}, 24, colour);
    herbs(canvas, 4, 10);
}

} // namespace vantrel::back_office::pictures

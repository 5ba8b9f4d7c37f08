/*
 * Draws the menu's dish pictures and the restaurant's logo from shapes in code. `dish` looks up a
 * painter function by kind, lays a tablecloth and hands over a canvas seeded with the dish's
 * colour, so the same kind and colour give the same picture again. The painters work from the
 * bottom layer up, since each shape covers what was drawn before it; moving a line changes both
 * what is hidden and the random values that later shapes get. Coordinates count from the middle of
 * the image, which for a dish ends at 200 sideways and 150 up or down.
 */
#include "back_office/pictures/pictures.h"

#include "back_office/pictures/props.h"

#include <map>

namespace vantrel::back_office::pictures {
namespace {

void dip(Canvas& c, QColor colour)
{
    bowl(c, colour);
    c.ring(72, 13, colour.lighter(110));
    c.ring(58, 4, colour.darker(112));
    c.ball({}, 42, QColor(0xdd, 0xb2, 0x35));
    c.scatter(12, 26, [&] { c.ball({}, 8, QColor(0xe9, 0xc0, 0x80)); });
    // The scatter runs inside each of the six places, so this makes six separate clusters of
    // twelve specks.
    c.around(6, 76, [&] { c.scatter(12, 9, [&] { c.blob({}, 3, 3, tomatoRed.darker(120)); }); });
    herbs(c, 16, 85);
    sprig(c);
}

void soup(Canvas& c, QColor colour)
{
    bowl(c, colour);
    QPainterPath swirl;
    // The radius grows with the angle, 360 / 11 or about 33 units a turn; the last step, 750
    // degrees, ends a little over two turns at a radius of 68. The path has no start point of its
    // own and so begins at the origin.
    for (int turn = 0; turn < 760; turn += 10)
        swirl.lineTo(QLineF::fromPolar(turn / 11.0, turn).p2());
    c.stroke(swirl, 5, QColor(255, 243, 217, 190));
    c.scatter(8, 45, [&] { c.slab({-8, -8, 16, 16}, 3, crust.darker(112)); });
    herbs(c, 30, 80);
    c.at({92, 72}, 0, [&] { citrus(c, 30); });
}

void salad(Canvas& c, QColor colour)
{
    bowl(c, green.darker(160));
    c.around(16, 52, [&] { leaf(c, 58, green.lighter(130)); });
    // The shade is drawn anew for each leaf; from 90 to 100 it comes out darker than the base
    // green, above that lighter.
    c.scatter(46, 58, [&] { leaf(c, 40, green.lighter(static_cast<int>(c.between(90, 150)))); });
    c.around(4, 42, [&] { citrus(c, 14, QColor(0x8f, 0xbf, 0x5f)); });
    c.around(6, 68, [&] { tomato(c, 14); });
    c.scatter(16, 72, [&] { c.slab({-7, -6, 14, 12}, 3, c.varied(colour)); });
}

// The shared base of `rice` and `shrimp`. Its garnish is already down when they add their main
// pieces, which may cover parts of it.
void bedOfRice(Canvas& c, QColor colour)
{
    plate(c, 132);
    c.ball({}, 102, colour.darker(112));
    // The darker disc beneath shows between the grains as their shade. A grain centred at 100 can
    // reach 106, slightly past that disc's edge.
    c.scatter(1100, 100, [&] { c.blob({}, 12, 3.6, colour.lighter(static_cast<int>(c.between(92, 135)))); });
    c.scatter(14, 90, [&] { c.ball({}, 4, QColor(0x4a, 0x24, 0x1c)); });
    c.scatter(10, 90, [&] { c.blob({}, 14, 6, cream); });
    herbs(c, 22, 85);
    c.at({-84, 62}, 0, [&] { citrus(c, 22); });
    c.at({80, -62}, 0, [&] { tomato(c, 18); });
}

void shrimp(Canvas& c, QColor colour)
{
    bedOfRice(c, colour);
    c.around(5, 44, [&] {
        // Counts down so that the small end comes first and each larger ball overlaps the one
        // before: segment 6 has radius 5 at 106 degrees, segment 0 has radius 11 at -110.
        for (int segment = 6; segment >= 0; --segment)
            c.ball(QLineF::fromPolar(16, segment * 36 - 110).p2(), 11 - segment, QColor(0xf5, 0x8f, 0x68));
    });
}

void rice(Canvas& c, QColor colour)
{
    bedOfRice(c, colour);
    // Two places on a circle face opposite ways, so the pieces lie head to tail. The bone is drawn
    // before the meat, which hides it down to y = 42 and leaves the end with its two knobs
    // showing.
    c.around(2, 27, [&] {
        c.shadow({0, -6}, 50, 70);
        c.line({0, 20}, {0, 60}, 9, cream);
        c.ball({-4, 63}, 6, cream);
        c.ball({4, 63}, 6, cream);
        const QColor roast(0xa5, 0x54, 0x22);
        c.slab({-13, 0, 26, 42}, 13, roast.darker(110));
        c.slab({-25, -44, 50, 66}, 25, roast);
        c.scatter(9, 15, [&] { c.blob({}, 6, 3, charred); });
    });
}

void skewer(Canvas& c, QColor colour)
{
    c.line({-128, 0}, {128, 0}, 4, QColor(0xf0, 0xdd, 0xb5));
    // Pieces sit 50 apart and are 40 wide, which leaves a gap of 10 from 20 to 30. The vegetable
    // spans 19 to 30 and fills it, its inner edge tucked under the piece that is drawn after it.
    for (int piece = 0; piece < 4; ++piece) {
        c.at({-78.0 + piece * 50, 0}, c.between(-10, 10), [&] {
            c.slab({19, -16, 11, 32}, 4, piece % 2 ? tomatoRed : green);
            // A shadow: it reaches 2 units further right and 5 further down than the piece that
            // covers it.
            c.slab({-19, -15, 41, 39}, 11, QColor(50, 25, 10, 60));
            c.slab({-20, -19, 40, 38}, 11, c.varied(colour));
            for (const double x : {-10.0, 1.0, 12.0})
                c.line({x - 4, 11}, {x + 2, -11}, 3, charred);
        });
    }
}

void grill(Canvas& c, QColor colour)
{
    board(c);
    c.around(14, 50, [&] { leaf(c, 52, green.lighter(125)); });
    // The shift of y / 6 follows the tilt, as the tangent of 9 degrees is about 0.16. The skewers
    // therefore stay level with each other along their length instead of stepping sideways.
    for (const double y : {-58.0, -6.0, 46.0})
        c.at({y / 6 - 6, y}, -9, [&] { skewer(c, colour); });
    c.at({116, 72}, 0, [&] { sauce(c, cream); });
    c.at({-124, -78}, 0, [&] { citrus(c, 20); });
    herbs(c, 26, 100);
}

void fish(Canvas& c, QColor colour)
{
    plate(c, 134);
    c.around(11, 42, [&] { leaf(c, 58, green.lighter(120)); });
    c.at({}, -18, [&] {
        // One outline from the nose round the back, the notched tail and the belly to the nose
        // again. The lower half mirrors the upper one in y, so a change to one needs the same
        // change in the other.
        QPainterPath body({-112, 0});
        body.cubicTo(-70, -68, 30, -54, 74, -8);
        body.lineTo(112, -36);
        body.quadTo(96, 0, 112, 36);
        body.lineTo(74, 8);
        body.cubicTo(30, 54, -70, 68, -112, 0);
        c.fill(body, colour);
        c.stroke(body, 4, colour.darker(135));
        // Gives four cuts, at x = -42, -20, 2 and 24.
        for (double x = -42; x < 40; x += 22)
            c.line({x + 8, -26}, {x - 4, 26}, 5, charred);
        c.ball({-82, -8}, 7, cream);
        c.ball({-82, -8}, 3, Qt::black);
    });
    c.at({28, 78}, 0, [&] { citrus(c, 24); });
    c.at({62, 62}, 0, [&] { citrus(c, 22); });
    c.at({-40, -78}, 0, [&] { tomato(c, 17); });
}

// Runs `piece` at each place on a circle of radius 70, with the x axis pointing away from the
// middle, and puts the sauce in the middle last, over any inner ends that reach it.
void platter(Canvas& c, int pieces, const std::function<void()>& piece)
{
    plate(c);
    c.around(pieces, 70, piece);
    sauce(c, cream);
}

void bites(Canvas& c, QColor colour)
{
    // Eight places on that circle are about 54 apart, so balls 50 across just fit; a ninth would
    // bring them to 48 and make them overlap.
    platter(c, 8, [&] {
        c.shadow({}, 46, 46);
        c.ball({}, 25, c.varied(colour));
        c.scatter(12, 19, [&] { c.blob({}, 4, 2, cream); });
    });
}

void rolls(Canvas& c, QColor colour)
{
    platter(c, 10, [&] {
        c.slab({-32, -13, 68, 28}, 13, c.varied(colour));
        for (const double x : {-14.0, 2.0, 18.0})
            c.line({x - 4, -9}, {x + 4, 10}, 2, charred);
    });
    c.at({88, 82}, 0, [&] { citrus(c, 23); });
}

void triangles(Canvas& c, QColor colour)
{
    platter(c, 6, [&] {
        QPainterPath pastry;
        pastry.addPolygon(QList<QPointF>{{-28, 0}, {26, -32}, {26, 32}, {-28, 0}});
        // Only the outer half of this stroke stays visible, as a dark rim 6 wide with rounded
        // corners, because the fill then covers the inner half.
        c.stroke(pastry, 12, colour.darker(120));
        c.fill(pastry, c.varied(colour.lighter(108)));
        // x = 8 is the triangle's centre of gravity: (-28 + 26 + 26) / 3.
        c.at({8, 0}, 0, [&] { herbs(c, 7, 13); });
    });
}

void fries(Canvas& c, QColor colour)
{
    plate(c);
    c.scatter(64, 58, [&] { c.slab({-40, -6, 80, 12}, 3, c.varied(colour)); });
    herbs(c, 14, 70);
    c.at({86, 68}, 0, [&] { sauce(c, tomatoRed); });
}

void wrap(Canvas& c, QColor colour)
{
    board(c);
    for (const double x : {-66.0, 24.0}) {
        c.at({x, 4}, 20, [&] {
            c.slab({-33, -58, 74, 152}, 26, QColor(50, 25, 10, 50));
            c.slab({-36, -66, 72, 154}, 24, QColor(0xf3, 0xd8, 0xa4));
            for (const double y : {-22.0, -4.0, 14.0})
                c.line({-24, y + 8}, {24, y - 4}, 4, QColor(0xc4, 0x8a, 0x48));
            // The paper is 2 units wider than the bread on each side and ends 2 below it, so it
            // hides the bread's lower end completely.
            c.slab({-38, 30, 76, 60}, 12, china);
            c.line({-34, 48}, {34, 48}, 6, tomatoRed);
            // Drawn after the bread and centred near its upper edge at -66, so that the filling
            // spills over the opening.
            c.at({0, -60}, 0, [&] {
                c.around(8, 10, [&] { leaf(c, 30, green.lighter(125)); });
                c.scatter(14, 20, [&] { c.slab({-10, -6, 20, 12}, 5, c.varied(colour)); });
                c.scatter(4, 18, [&] { c.ball({}, 5, tomatoRed); });
            });
        });
    }
    c.at({108, 54}, 0, [&] { sauce(c, cream); });
    c.at({118, -22}, 0, [&] { tomato(c, 17); });
}

void burger(Canvas& c, QColor colour)
{
    const QColor bun(0xe2, 0x9a, 0x43);
    c.shadow({0, 104}, 270, 30);
    c.blob({0, 94}, 290, 44, china);
    c.slab({-98, 58, 196, 40}, 19, bun);
    c.slab({-106, 24, 212, 40}, 20, colour);
    QPainterPath cheese;
    // The lower points hang down to y = 56, over the patty that spans 24 to 64; the tomato drawn
    // next hides the straight upper edge.
    cheese.addPolygon(QList<QPointF>{{-102, 18}, {102, 18}, {98, 28}, {48, 30}, {18, 56}, {-22, 30}, {-98, 30}});
    c.fill(cheese, QColor(0xfc, 0xc4, 0x2f));
    c.slab({-96, 2, 192, 18}, 9, tomatoRed);
    // Blobs 32 wide at steps of 24 overlap by 8 and make a wavy edge. The top bun, whose base is
    // at -8, then covers their upper part.
    for (double x = -96; x <= 96; x += 24)
        c.blob({x, -2}, 32, 22, c.varied(green.lighter(125)));
    QPainterPath top({-102, -8});
    // The control points at -128 lift the crown only to -98, a quarter of -8 plus three quarters
    // of -128, which is where the gradient starts.
    top.cubicTo(-108, -128, 108, -128, 102, -8);
    QLinearGradient light(0, -100, 0, -8);
    light.setStops({{0, bun.darker(110)}, {1, bun.lighter(115)}});
    c.fill(top, light);
    // The clusters follow the dome: the middle one sits at -62, the outer ones 12 lower.
    for (const double x : {-48.0, 0.0, 48.0})
        c.at({x, -62 + std::abs(x) / 4}, 0, [&] { c.scatter(7, 24, [&] { c.blob({}, 8, 4, cream); }); });
}

// The shared base of `flatbread` and `pizza`. The topping has radius 100 on a crust of 120, which
// leaves a rim 20 wide with the scorch marks along its middle. Callers keep their spread within
// 100: flatbread scatters to 94 with blobs reaching 6 further.
void bakedRound(Canvas& c, QColor topping)
{
    c.shadow({5, 8}, 266, 266);
    c.ball({}, 134, QColor(0x8f, 0x62, 0x3c));
    c.ball({}, 120, crust);
    c.around(14, 110, [&] { c.blob({}, 6, c.between(6, 18), crust.darker(128)); });
    c.blob({}, 200, 200, topping);
}

void slice(Canvas& c)
{
    c.around(6, 0, [&] { c.line({}, {118, 0}, 2, QColor(90, 45, 15, 110)); });
}

void flatbread(Canvas& c, QColor colour)
{
    bakedRound(c, colour);
    c.scatter(260, 94, [&] { c.blob({}, 12, 8, c.varied(colour)); });
    c.scatter(110, 92, [&] { c.blob({}, 4.5, 2.2, cream); });
    slice(c);
    tomato(c, 17);
    c.at({20, 14}, 0, [&] { sprig(c); });
}

void pizza(Canvas& c, QColor colour)
{
    bakedRound(c, tomatoRed.darker(112));
    c.scatter(70, 78, [&] { c.blob({}, 38, 28, colour.lighter(static_cast<int>(c.between(96, 110)))); });
    // The cuts come before the toppings, which therefore lie across them unbroken.
    slice(c);
    c.around(7, 66, [&] { tomato(c, 15); });
    c.around(5, 24, [&] { leaf(c, 26); });
    c.scatter(9, 84, [&] { c.ring(5, 3.5, QColor(0x3a, 0x30, 0x2c)); });
}

void cake(Canvas& c, QColor colour)
{
    plate(c);
    c.shadow({3, 6}, 172, 172);
    c.ball({}, 88, colour);
    c.scatter(320, 76, [&] { c.line({-8, 0}, {8, 0}, 1.8, c.varied(colour)); });
    c.around(10, 68, [&] { c.ball({}, 10, cream); });
    c.scatter(70, 30, [&] { c.blob({}, 7, 5, c.varied(pistachio)); });
    c.scatter(6, 24, [&] { c.blob({}, 11, 7, QColor(0xd6, 0x4a, 0x72)); });
}

void pudding(Canvas& c, QColor colour)
{
    bowl(c, colour);
    c.scatter(46, 78, [&] { c.blob({}, 30, 18, c.varied(crust)); });
    c.scatter(14, 70, [&] { c.blob({}, 15, 7, cream); });
    c.scatter(50, 44, [&] { c.blob({}, 7, 5, c.varied(pistachio)); });
}

void cup(Canvas& c, QColor colour)
{
    plate(c, 120);
    c.shadow({5, 8}, 164, 164);
    // Goes first because the cup's disc, of radius 84, has to hide the inner end; of the handle's
    // reach from 70 to 124 the last 40 units show.
    c.at({}, 24, [&] { c.slab({70, -13, 54, 26}, 12, china.darker(108)); });
    c.blob({}, 168, 168, china);
    c.ring(82, 3, QColor(0xd8, 0xbd, 0x86));
    c.blob({}, 146, 146, china.darker(112));
    c.ball({}, 68, colour);
    c.ring(65, 4, colour.lighter(135));
    c.at({-34, -30}, -45, [&] { c.blob({}, 30, 9, QColor(255, 255, 255, 80)); });
    for (const QPointF place : {QPointF(-92, 50), QPointF(-68, 78)})
        c.at(place, c.between(30, 70), [&] { c.slab({-19, -10, 38, 20}, 10, QColor(0x6a, 0x33, 0x1c)); });
}

void latte(Canvas& c, QColor colour)
{
    cup(c, colour);
    QPainterPath heart({0, 42});
    heart.cubicTo(-72, -4, -26, -56, 0, -20);
    heart.cubicTo(26, -56, 72, -4, 0, 42);
    c.fill(heart, cream);
    // Scaling about the origin gives a smaller heart inside the first, its tip at 25 instead of
    // 42. Only the path is scaled, so the line keeps its width of 2.5.
    c.stroke(QTransform::fromScale(0.6, 0.6).map(heart), 2.5, colour.lighter(125));
}

// The outline of the tumbler from `top` down to its base at 112. The half width grows by 0.09 per
// unit of height, 63.6 at -84 and 61.5 at -60, so a drink with a lower top still meets the same
// walls. Closing the path matters to `stroke`, which would otherwise leave out the left side.
QPainterPath tumblerFrom(double top)
{
    const double halfWidth = 46 + (112 - top) * 0.09;
    QPainterPath outline;
    outline.addPolygon(QList<QPointF>{{-halfWidth, top}, {halfWidth, top}, {46, 112}, {-46, 112}});
    outline.closeSubpath();
    return outline;
}

void glass(Canvas& c, QColor colour)
{
    c.shadow({6, 118}, 150, 18);
    c.at({58, -82}, 0, [&] { citrus(c, 32); });
    c.fill(tumblerFrom(-84), QColor(255, 255, 255, 120));
    // The straw stands behind the drink: the fill that follows covers it below y = -60, and the
    // part above stays visible through the pale glass.
    c.line({8, 90}, {-30, -126}, 8, QColor(0x1f, 0x6f, 0x78));
    QLinearGradient depth(0, -60, 0, 112);
    depth.setStops({{0, colour.lighter(112)}, {1, colour.darker(112)}});
    c.fill(tumblerFrom(-60), depth);
    for (const QPointF place : {QPointF(-24, -38), QPointF(20, -30), QPointF(-4, 4)})
        c.at(place, c.between(0, 90), [&] { c.slab({-15, -15, 30, 30}, 6, QColor(255, 255, 255, 110)); });
    c.at({0, 58}, 0, [&] { c.scatter(14, 40, [&] { c.blob({}, 4, 4, QColor(255, 255, 255, 130)); }); });
    c.stroke(tumblerFrom(-84), 5, QColor(255, 255, 255, 230));
    c.line({-47, -44}, {-36, 90}, 5, QColor(255, 255, 255, 90));
    c.at({-84, 104}, 0, [&] { sprig(c); });
}

} // namespace

// Returns a null image for a kind that is not in the table or an invalid colour, so callers have
// to check for one.
QImage dish(const std::string& kind, QColor colour)
{
    static const std::map<std::string, void (*)(Canvas&, QColor)> kinds{{"dip", dip},
                                                                        {"soup", soup},
                                                                        {"salad", salad},
                                                                        {"rice", rice},
                                                                        {"grill", grill},
                                                                        {"fish", fish},
                                                                        {"bites", bites},
                                                                        {"rolls", rolls},
                                                                        {"fries", fries},
                                                                        {"wrap", wrap},
                                                                        {"burger", burger},
                                                                        {"flatbread", flatbread},
                                                                        {"triangles", triangles},
                                                                        {"pizza", pizza},
                                                                        {"cake", cake},
                                                                        {"cup", cup},
                                                                        {"latte", latte},
                                                                        {"glass", glass},
                                                                        {"shrimp", shrimp},
                                                                        {"pudding", pudding}};
    const auto painter = kinds.find(kind);
    if (painter == kinds.end() || !colour.isValid())
        return {};

    const QColor tablecloths[] = {0xf3dfc1, 0xd5e5dc, 0xf2d3c4, 0xd6e0ea, 0xe9dcc9, 0xe4e6c8};
    QImage image(400, 300, QImage::Format_RGB32);
    // The colour alone picks the cloth. Black is 0xff000000 with its alpha byte, which leaves 249
    // after the first remainder and 3 after the second, so it gets the fourth cloth.
    image.fill(tablecloths[colour.rgb() % 251 % std::size(tablecloths)]);
    {
        // The block ends the painter before the image is returned.
        Canvas canvas(image, colour.rgb());
        canvas.blob({}, 380, 380, QColor(255, 255, 255, 60));
        // Each scatter draws a single leaf, which shifts it by up to 14 and turns it at random.
        // Places far above or below the middle fall outside the image, so the leaves show mostly
        // towards the sides and corners.
        canvas.around(9, 188, [&] { canvas.scatter(1, 14, [&] { leaf(canvas, 20, QColor(79, 147, 58, 110)); }); });
        painter->second(canvas, colour);
    }
    return image;
}

QImage logo()
{
    const QColor ink(0x17, 0x4a, 0x42);
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        Canvas canvas(image, 1);
        canvas.ring(116, 8, ink);
        // Seven blades fan out 31 degrees apart around straight up, the outer ones 93 to either
        // side. They shorten from 104 in the middle to 95 there.
        for (int frond = -3; frond <= 3; ++frond) {
            QPainterPath blade({34, 0});
            blade.quadTo(72, -24, 104 - 3 * std::abs(frond), 0);
            blade.quadTo(72, 24, 34, 0);
            canvas.at({0, 8}, -90 + frond * 31, [&] { canvas.fill(blade, ink); });
        }
        QPainterPath flame({0, -8});
        flame.cubicTo(10, 22, 40, 34, 36, 62);
        flame.cubicTo(30, 102, -30, 102, -36, 62);
        flame.cubicTo(-38, 34, -6, 26, 0, -8);
        canvas.fill(flame, QColor(0xb8, 0x43, 0x16));
        // The same flame at 0.42 of its size, moved down by 44: it spans about 41 to 83 inside the
        // large one's -8 to 92, which leaves a coloured edge below it.
        canvas.fill(QTransform(0.42, 0, 0, 0.42, 0, 44).map(flame), Qt::white);
    }
    return image;
}

} // namespace vantrel::back_office::pictures

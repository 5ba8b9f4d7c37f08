#include "display_messages.h"
#include "features/customer_display/presentation/customer_display_app.h"
#include "platform/second_display.h"
#include "shared/kit/motion.h"
#include "support/async.h"
#include "support/fake_clock.h"
#include "support/pictures.h"

#include "runtime/worker.h"

#include <QSemaphore>
#include <QThreadPool>

#include <gmock/gmock.h>

namespace vantrel::customer_display {
namespace {

using namespace test;
using vantrel::test::FakeClock;
using vantrel::test::largestDifference;
using vantrel::test::settle;

/// The till's end of the facility, reduced to handing texts over.
struct Wire : SecondDisplay {
    void receive(QObject*, Receiver receiver) override { window = std::move(receiver); }
    Receiver window;
};

class Window : public testing::Test {
protected:
    Window() { Motion::setEnabled(false); }
    ~Window() override { Motion::setEnabled(true); }

    void send(const Json& message)
    {
        wire.window(json::encode(message));
        settle();
        vantrel::test::waitUntil([this] { return !app.cubit().isReading(); });
        settle();
    }

    /// A message taken in without waiting for the workers.
    void arrive(const Json& message)
    {
        wire.window(json::encode(message));
        for (int pass = 0; pass < 6; ++pass)
            QCoreApplication::sendPostedEvents();
    }

    /// Every worker is held, so that what is scaled or painted on one waits until `releaseWorkers`. Nothing is painted
    /// meanwhile: Qt's own painting may wait for the same workers.
    void holdWorkers()
    {
        for (int i = 0; i < pool().maxThreadCount(); ++i)
            pool().start([this] { held_.acquire(); });
    }
    void releaseWorkers()
    {
        held_.release(pool().maxThreadCount());
        settle();
    }

    /// The window shows what a fresh one given only `message` does.
    void expectShownAsFresh(const Json& message)
    {
        Wire otherWire;
        CustomerDisplayApp fresh{otherWire};
        fresh.resize(app.size());
        otherWire.window(json::encode(message));
        settle();
        EXPECT_EQ(app.grab().toImage(), fresh.grab().toImage());
    }

    FakeClock clock;
    Wire wire;
    CustomerDisplayApp app{wire};

private:
    static QThreadPool& pool() { return *vantrel::detail::sharedPool(); }
    QSemaphore held_;
};

/// The list form the sizing rules give for `n` plain lines in a list `height` high.
CdListForm expectedForm(int n, double height)
{
    const double card = cdCardHeight({}, false);
    const double newestCard = cdCardHeight({}, true);
    const double a = cdCompactHeight(false);
    const double b = cdCompactHeight(true);
    const double cards = 22 + 16 * (n - 1) + (n >= 2 ? (n - 1) * card + newestCard : card);
    if (cards <= height)
        return CdListForm::cards;
    if (20 + n * a + (n >= 2 ? b - a : 0) + 10 * (n - 1) <= height)
        return CdListForm::compact;
    const int rows = (n + 1) / 2;
    return 20 + rows * b + 10 * (rows - 1) <= height ? CdListForm::twoColumn : CdListForm::autoScroll;
}

TEST_F(Window, AGrowingCartMovesThroughTheFourForms)
{
    app.resize(1366, 768);
    send(cart(1));
    const double height = app.listHeight();
    QList<CdListForm> seen;
    for (int n = 1; n <= 40; ++n) {
        send(cart(n));
        ASSERT_EQ(app.listForm(), expectedForm(n, height)) << n << " lines";
        if (seen.isEmpty() || seen.last() != *app.listForm())
            seen.append(*app.listForm());
    }
    EXPECT_EQ(seen, (QList{CdListForm::cards, CdListForm::compact, CdListForm::twoColumn, CdListForm::autoScroll}));
}

TEST_F(Window, TwoColumnsKeepTheGridWhileItFits)
{
    app.resize(1366, 768);
    send(cart(2, "twoColumn"));
    EXPECT_EQ(app.listForm(), CdListForm::twoColumn);
    send(cart(40, "twoColumn"));
    EXPECT_EQ(app.listForm(), CdListForm::autoScroll);
    send(cart(1, "autoScroll"));
    EXPECT_EQ(app.listForm(), CdListForm::autoScroll);
}

TEST_F(Window, SelfScrollingListTakesBetweenFourAndTwentyTwoSeconds)
{
    app.resize(1366, 768);
    const double height = [&] {
        send(cart(1, "autoScroll"));
        return app.listHeight();
    }();
    const double row = cdCompactHeight(false) + 10;
    // The number of lines whose list overflows by about 100 and by far more than 2000 units.
    const int small =
        static_cast<int>(std::ceil((height + 100 - 20 - (cdCompactHeight(true) - cdCompactHeight(false)) + 10) / row));
    for (const auto& [lines, takes] : {std::pair{small, 4000ms}, std::pair{small + 60, 22000ms}}) {
        send(cart(1));
        send(cart(lines, "autoScroll"));
        settle();
        ASSERT_TRUE(app.isScrolling());
        clock.advance(2200ms);
        EXPECT_EQ(app.scrollOffset(), 0);
        clock.advance(takes - 100ms);
        settle();
        EXPECT_LT(app.scrollOffset(), autoScrollExtent(lines, height)) << lines;
        clock.advance(200ms);
        settle();
        EXPECT_DOUBLE_EQ(app.scrollOffset(), autoScrollExtent(lines, height)) << lines;
        // It waits at the bottom, then comes back up in a second.
        clock.advance(2200ms + 1100ms);
        settle();
        EXPECT_DOUBLE_EQ(app.scrollOffset(), 0);
    }
}

TEST_F(Window, ScrollingStopsOnceTheLinesFit)
{
    app.resize(1366, 768);
    send(cart(40, "autoScroll"));
    settle();
    ASSERT_TRUE(app.isScrolling());
    send(cart(3, "autoScroll"));
    clock.advance(30s);
    settle();
    EXPECT_FALSE(app.isScrolling());
    EXPECT_EQ(app.scrollOffset(), 0);
}

TEST_F(Window, KeepsItsProportionsOnAnotherScreen)
{
    app.resize(1280, 1024);
    send(cart(3));
    EXPECT_DOUBLE_EQ(app.scale(), 1280 / 1366.0);
    const QImage picture = app.grab().toImage();
    // The stage colour fills the margins above and below the canvas.
    const int margin = (1024 - qRound(768 * app.scale())) / 2;
    EXPECT_EQ(picture.pixelColor(640, margin / 2), picture.pixelColor(10, 1024 - margin / 2));
    EXPECT_NE(picture.pixelColor(640, margin / 2), picture.pixelColor(640, 512));
}

TEST_F(Window, PaintsACartAsAFreshWindowDoesAfterAnother)
{
    // Each pair: what the window showed before, and the cart both windows then show.
    Json renamed = cart(40, "autoScroll");
    renamed["lines"][2]["nameEn"] = "Grilled halloumi";
    Json moreOfOne = cart(40, "autoScroll");
    moreOfOne["lines"][0]["qty"] = 3;
    Json arabic = cart(40, "autoScroll", "ar");
    Json dark = cart(40, "autoScroll");
    dark["brightness"] = "dark";
    Json otherAccent = dark;
    otherAccent["accent"] = "#C2185B";
    // The promotion's backdrop is kept for a new title of the same height, and painted anew for one of another, which
    // moves the image.
    const QString image = pngBase64({640, 480}, Qt::darkCyan);
    const auto titled = [&image](const char* title, const char* subtitle = "", const char* mode = "textImage") {
        Json message = cart(40, "autoScroll");
        message["promo"] = {{"mode", mode}, {"imageBase64", image}, {"title", title}, {"subtitle", subtitle}};
        return message;
    };
    Json idle = header("idle");
    idle["brand"] = brand();
    Json paid = header("payment_success");
    paid["total"] = 500;
    const std::pair<Json, Json> cases[] = {
        {titled("Eid offer"), titled("Eid deals")},
        // Only the texts' band is laid anew: a shorter text, Arabic with its dots under the line, a new subtitle, and
        // a title over the whole image.
        {titled("Eid offer on every shawarma"), titled("Eid")},
        {titled("Eid offer"), titled("عرض العيد جديد")},
        {titled("Eid offer", "Two for one"), titled("Eid offer", "Three for two")},
        {titled("Eid offer", "", "image"), titled("Eid deals", "", "image")},
        {idle, titled("Eid offer")},
        {paid, titled("Eid offer")},
        {titled("Eid offer"), titled("Eid offer", "Two shawarmas for the price of one, all week long")},
        {titled("Eid offer"), cart(40, "autoScroll")},
        {cart(40, "autoScroll"), renamed},
        {cart(40, "autoScroll"), moreOfOne},
        {cart(40, "autoScroll"), arabic},
        {cart(39, "autoScroll"), cart(40, "autoScroll")},
        {cart(3), cart(40, "autoScroll")},
        {cart(40, "autoScroll"), dark},
        {dark, otherAccent},
    };
    // The second size puts the canvas and the seams between its parts off whole pixels.
    for (const QSize size : {QSize{1366, 768}, QSize{1280, 800}})
        for (const auto& [before, after] : cases) {
            app.resize(size);
            send(before);
            (void)app.grab();
            send(after);
            Wire otherWire;
            CustomerDisplayApp fresh{otherWire};
            fresh.resize(app.size());
            otherWire.window(json::encode(after));
            vantrel::test::waitUntil([&] { return !fresh.cubit().isReading(); });
            settle();
            EXPECT_EQ(app.grab().toImage(), fresh.grab().toImage()) << size.width() << ": " << after.dump();
        }
}

TEST_F(Window, ShowsTheCartBeforeUntilTheNewImageIsScaledThenTheLatestMessage)
{
    app.resize(1366, 768);
    send(cart(3));
    ASSERT_EQ(app.listForm(), CdListForm::cards);
    holdWorkers();
    Json withImage = cart(40, "autoScroll");
    withImage["promo"]["imageBase64"] = pngBase64({1600, 1200});
    arrive(withImage);
    EXPECT_EQ(app.listForm(), CdListForm::cards);
    Json later = withImage;
    later["lines"][0]["nameEn"] = "Grilled halloumi";
    arrive(later);
    EXPECT_EQ(app.listForm(), CdListForm::cards);

    releaseWorkers();
    EXPECT_EQ(app.listForm(), CdListForm::autoScroll);
    expectShownAsFresh(later);
}

TEST_F(Window, ATitleOfAnotherHeightWaitsForItsBackdropOnAWorker)
{
    app.resize(1366, 768);
    Json before = cart(3);
    before["promo"]["imageBase64"] = pngBase64({1600, 1200});
    before["promo"]["title"] = "Eid";
    send(before);
    ASSERT_EQ(app.listForm(), CdListForm::cards);
    // The image is scaled already; a title of three lines moves it and its shade, which a worker paints anew.
    holdWorkers();
    Json after = cart(40, "autoScroll");
    after["promo"] = before["promo"];
    after["promo"]["title"] = "Two grilled platters for the price of one, all through the holiday";
    arrive(after);
    EXPECT_EQ(app.listForm(), CdListForm::cards);

    releaseWorkers();
    EXPECT_EQ(app.listForm(), CdListForm::autoScroll);
    expectShownAsFresh(after);
}

TEST_F(Window, LaysThePromotionsTextsOverItsKeptBackdropAsItPaintsThePanelWhole)
{
    Json message = cart(3);
    message["promo"] = {{"mode", "textImage"},
                        {"imageBase64", pngBase64({1600, 1200}, Qt::darkCyan)},
                        {"title", "Eid offer"},
                        {"subtitle", "Two for one"}};
    app.resize(1366, 768);
    send(message);
    const QImage shown = app.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);

    // The panel stands at the end of the canvas, which fills this window: painted whole in one picture.
    const QRectF area{cdCanvas.width() - cdPromoWidth, 0, cdPromoWidth, cdCanvas.height()};
    const CdCart& shownCart = std::get<CdCart>(app.cubit().state());
    Look look;
    look.setLanguage("en");
    const Look::Scope scope{look};
    QImage whole{area.size().toSize(), QImage::Format_ARGB32_Premultiplied};
    whole.fill(Qt::transparent);
    QPainter painter{&whole};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(-area.topLeft());
    const CdFrame frame{.painter = painter, .accent = CdAccent::fromHex("#0E8A94"), .rightToLeft = false};
    CdImageCache images;
    const double textHeight = cdPromoTextHeight(area, shownCart.promo);
    ASSERT_GT(textHeight, 0);
    paintPromoBackdrop(frame, images, area, shownCart.displayName(), shownCart.logo, shownCart.promo, textHeight);
    paintPromoTexts(frame, area, shownCart.promo, textHeight);
    painter.end();
    EXPECT_EQ(shown.copy(area.toRect()), whole);
}

/// The self-scrolling list on white, at `scale` and `shift` within a pixel, its rows painted or laid down from
/// `pictures`.
QImage scrollingList(const QList<CdLine>& lines, double scale, double shift, double scroll, CdRowPictures* pictures,
                     bool dark = false, const CdAccent& accent = CdAccent{})
{
    QImage image{900, 460, QImage::Format_ARGB32_Premultiplied};
    image.fill(Qt::white);
    QPainter painter{&image};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(shift, shift);
    painter.scale(scale, scale);
    const CdFrame frame{.painter = painter, .accent = accent, .dark = dark, .rightToLeft = true};
    const QRectF area{0, 0, 800, 400};
    if (pictures)
        paintScrollingList(frame, area, lines, scroll, *pictures);
    else
        paintOrderList(frame, area, lines, CdListForm::autoScroll, scroll);
    return image;
}

TEST(ScrollingList, RowsFromTheirPicturesLookAsPaintedAndFollowTheirLines)
{
    QList<CdLine> lines;
    for (int i = 0; i < 12; ++i)
        lines.append({.name = QString{"صنف Dish %1"}.arg(i), .qty = 1 + i % 3, .lineTotal = 12.5 * (1 + i % 3)});
    for (const double scale : {1.0, 1280 / 1366.0, 1.1}) {
        for (const double shift : {0.0, 0.3, 0.75}) {
            // Whole device pixels, where the list stops as it moves. A picture laid over the background rounds the
            // blend of its edges once more, by a shade or two.
            const double scroll = 7 / scale;
            CdRowPictures pictures;
            const QImage painted = scrollingList(lines, scale, shift, scroll, nullptr);
            EXPECT_LE(largestDifference(scrollingList(lines, scale, shift, scroll, &pictures), painted), 4) << scale;
            const qsizetype rows = pictures.size();
            EXPECT_GT(rows, 3);
            // The second time, from the pictures.
            EXPECT_LE(largestDifference(scrollingList(lines, scale, shift, scroll, &pictures), painted), 4) << scale;
            EXPECT_EQ(pictures.size(), rows);

            QList<CdLine> changed = lines;
            changed[1].name = "Grilled halloumi";
            changed[2].qty = 9;
            EXPECT_LE(largestDifference(scrollingList(changed, scale, shift, scroll, &pictures),
                                        scrollingList(changed, scale, shift, scroll, nullptr)),
                      4)
                << scale;
            // The old rows' pictures are let go.
            EXPECT_EQ(pictures.size(), rows);
        }
    }
}

TEST(ScrollingList, RowsFromTheirPicturesFollowTheThemeAndTheAccent)
{
    QList<CdLine> lines;
    for (int i = 0; i < 5; ++i)
        lines.append({.name = QString{"Dish %1"}.arg(i), .qty = 1, .lineTotal = 12.5});
    // One set of pictures through every look, the newest row in sight.
    CdRowPictures pictures;
    for (const bool dark : {false, true}) {
        for (const char* accent : {"#0E8A94", "#C2185B"}) {
            const QImage painted = scrollingList(lines, 1, 0, 0, nullptr, dark, CdAccent::fromHex(accent));
            EXPECT_LE(
                largestDifference(scrollingList(lines, 1, 0, 0, &pictures, dark, CdAccent::fromHex(accent)), painted),
                4)
                << dark << accent;
        }
    }
}

TEST(BoxPictures, LayABoxDownAsItIsDrawnInEachPlaceAndColour)
{
    const QColor backdrop{0xF3, 0xF5, 0xF7};
    // The box at `scale` and `shift` within a pixel, drawn or laid down from `pictures`.
    const auto box = [&](double scale, double shift, QColor fill, CdBoxPictures* pictures) {
        QImage image{400, 200, QImage::Format_ARGB32_Premultiplied};
        image.fill(backdrop);
        QPainter painter{&image};
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(shift, shift);
        painter.scale(scale, scale);
        const QRectF area{20.5, 30.5, 300, 120};
        const QPen pen{QColor{0xE2, 0xE8, 0xF0}, 1};
        if (pictures) {
            pictures->paint(painter, area, 22, pen, fill, backdrop);
        } else {
            painter.setPen(pen);
            painter.setBrush(fill);
            painter.drawRoundedRect(area, 22, 22);
        }
        return image;
    };
    CdBoxPictures pictures;
    for (const double scale : {1.0, 1280 / 1366.0, 1.4})
        for (const double shift : {0.0, 0.3})
            for (const QColor fill : {QColor{Qt::white}, QColor{0x1E, 0x24, 0x2B}})
                for (int round = 0; round < 2; ++round)
                    EXPECT_EQ(box(scale, shift, fill, &pictures), box(scale, shift, fill, nullptr)) << scale << shift;
}

TEST(CdText, EndsWhereTheWindowsLanguageEnds)
{
    // The same text in the same style, painted in one language and then the other, as a switch of language paints it.
    const auto inkColumns = [](const char* language) {
        Look look;
        look.setLanguage(language);
        const Look::Scope scope{look};
        QImage image{400, 60, QImage::Format_ARGB32_Premultiplied};
        image.fill(Qt::white);
        QPainter painter{&image};
        const CdFrame frame{.painter = painter, .accent = CdAccent{}, .rightToLeft = look.isArabic()};
        cdText(frame, {0, 0, 400, 60}, "Total",
               {.size = 20, .color = Qt::black, .align = Qt::AlignTrailing | Qt::AlignVCenter});
        painter.end();
        std::pair<int, int> columns{image.width(), -1};
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (qGray(image.pixel(x, y)) < 128)
                    columns = {std::min(columns.first, x), std::max(columns.second, x)};
        return columns;
    };
    for (int round = 0; round < 2; ++round) {
        EXPECT_GT(inkColumns("en").first, 300);
        EXPECT_LT(inkColumns("ar").second, 100);
    }
}

} // namespace
} // namespace vantrel::customer_display

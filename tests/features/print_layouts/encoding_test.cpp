/*
 * Pins how pictures become printer bytes, from single functions up to the renderer and its
 * background worker. Receipt jobs are compared byte for byte or decoded by the virtual printer,
 * and labels are compared as a whole program. The `Renderer` fixture collects log lines, because a
 * failed job shows itself only there and in an empty result. The worker tests drive the time limit
 * by hand to get past an encoder that hangs.
 */
#include "printing.h"

#include "features/printer/data/encoding/grey_image.h"
#include "features/printer/data/encoding/logo_raster.h"
#include "features/printer/data/encoding/tspl_label.h"
#include "features/printer/layouts/blocks.h"
#include "features/printer/layouts/capture.h"
#include "support/fake_clock.h"
#include "support/paper.h"
#include "support/sample_receipt.h"

#include <QBuffer>
#include <QPainter>
#include <QRandomGenerator>
#include <QSemaphore>

#include <atomic>

namespace vantrel::printer {
namespace {

using namespace blocks;
using test::await;
using testing::Contains;

QImage filled(int width, int height, QRgb colour = qRgb(255, 255, 255))
{
    QImage image{width, height, QImage::Format_ARGB32};
    image.fill(colour);
    return image;
}

QByteArray pngOf(const QImage& image)
{
    QBuffer png;
    image.save(&png, "PNG");
    return png.data();
}

/// The height of the first raster of a job without drawer pulses.
int rowsOf(const QByteArray& commands)
{
    // These two bytes hold the raster's row count, low byte first, after 2 bytes of reset, 3 of
    // alignment, 4 of command and 2 of width. Drawer pulses would shift them, and an empty job has
    // no such bytes to read.
    return uchar(commands.at(11)) + 256 * uchar(commands.at(12));
}

TEST(ReceiptEncoder, WritesTheExactStream)
{
    QImage image = filled(500, 40);
    image.setPixel(0, 0, qRgb(0, 0, 0));
    image.setPixel(499, 0, qRgb(0, 0, 0));
    // A row is 576 dots or 72 bytes. Of the 40 rows, the one with ink and 8 blank ones below it
    // remain.
    QByteArray dots(72 * 9, '\0');
    // Centring moves the picture 38 dots to the right. Its first pixel becomes dot 38, bit 6 of
    // byte 4, and its last becomes dot 537, bit 1 of byte 67, counting bits from the highest.
    dots[4] = 0x02;
    dots[67] = 0x40;
    const QByteArray picture = QByteArray::fromHex("1B6101 1D763000 4800 0900") + dots;
    const QByteArray ending = QByteArray::fromHex("1B6404 0A0A0A0A0A 1D5630");

    const QByteArray plain = encodeReceiptImageCommands({.image = image});
    const QByteArray pulsed = encodeReceiptImageCommands({.image = image, .openDrawer = true});
    EXPECT_EQ(plain, QByteArray::fromHex("1B40") + picture + ending);
    // The pulses stand between the reset and the picture, so the drawer opens before the paper is
    // printed.
    EXPECT_EQ(pulsed, QByteArray::fromHex("1B40 1B70303330 1B70313330") + picture + ending);
    EXPECT_EQ(withoutDrawerPulses(pulsed), plain);
    EXPECT_EQ(withoutDrawerPulses(plain), plain);
}

TEST(ReceiptEncoder, GreysPrintOrOnlyCountAsContent)
{
    const struct {
        int grey;
        bool prints;
        // A grey of 150 or 159 leaves no ink but still marks where the content ends, giving 1 + 8
        // rows. From 161 on the picture counts as blank, and a wholly blank picture keeps all its
        // 40 rows.
        int rows;
    } cases[] = {{120, true, 9}, {150, false, 9}, {159, false, 9}, {161, false, 40}, {255, false, 40}};
    for (const auto& [grey, prints, rows] : cases) {
        QImage image = filled(500, 40);
        image.setPixel(7, 0, qRgb(grey, grey, grey));
        const QByteArray commands = encodeReceiptImageCommands({.image = image});
        EXPECT_EQ(test::inkBounds(virtual_printer::decode(commands).picture()).isValid(), prints) << grey;
        EXPECT_EQ(rowsOf(commands), rows) << grey;
    }
}

TEST(ReceiptEncoder, PacksInOnePassWhatTheStepsGive)
{
    // The fixed seed gives the same noise on every run. The upper half is opaque and the lower
    // half has random transparency, so blending is compared too.
    QRandomGenerator random{24};
    QImage noise{333, 700, QImage::Format_ARGB32};
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, random.generate() | (y < 350 ? 0xFF000000 : 0));
    }
    QImage wide = filled(700, 60);
    // The only ink lies past the 576 dots of the paper's width.
    wide.setPixel(650, 3, qRgb(90, 90, 90));
    // Runs of equal rows, their last one ink.
    QImage rows{500, 300, QImage::Format_RGB32};
    rows.fill(Qt::white);
    QPainter{&rows}.fillRect(0, 100, 500, 200, Qt::black);
    const QImage receipt = captureView(buildReceiptTemplate(test::sampleReceipt("ar", 3), false));
    const QImage pictures[] = {receipt, noise, wide, filled(500, 40), rows};
    const std::pair<double, double> tones[] = {{1.1, 1.5}, {1, 1}, {0.5, -2}, {1, 0}, {3, 4}};
    for (const QImage& picture : pictures) {
        for (const auto& [brightness, contrast] : tones) {
            // The separate steps are the reference, and the one-pass packer must match them byte
            // for byte. A change to tone, trimming or packing therefore has to be made on both
            // paths.
            const QImage grey = trimTrailingWhitespace(adjustTone(toGrey(picture), brightness, contrast));
            EXPECT_EQ(packTonedRaster(picture, brightness, contrast, 576), packGsv0Raster(grey, 576))
                << picture.size().width() << "x" << picture.size().height() << " at " << brightness << ", " << contrast;
        }
    }
}

TEST(ReceiptEncoder, ScalesAPictureFileAndGivesNothingWithoutOne)
{
    // A width of 100 is scaled to 500, so 10 rows become 50; bytes that are no picture give an
    // empty job instead of an error.
    const QByteArray commands = encodeReceiptImageCommands({.encoded = pngOf(filled(100, 10, qRgb(0, 0, 0)))});
    EXPECT_EQ(test::inkBounds(virtual_printer::decode(commands).picture()), QRect(38, 0, 500, 50));
    EXPECT_EQ(encodeReceiptImageCommands({.encoded = "no picture"}), "");
}

TEST(ReceiptEncoder, ALogoThatCannotBeStackedGetsItsOwnCommand)
{
    const QImage body = filled(500, 900, qRgb(0, 0, 0));
    // A logo shares the receipt's raster only if both are 72 bytes wide and their rows together
    // fit the 16-bit count. The first logo is 48 bytes wide; the second would make 65,000 + 900 =
    // 65,900 rows, above 65,535. The first raster is then the logo alone.
    for (const auto& [widthBytes, rows] : {std::pair{48, 10}, std::pair{72, 65'000}}) {
        const EscPosRaster logo{QByteArray(widthBytes * rows, '\0'), widthBytes, rows};
        const QByteArray commands = encodeReceiptImageCommands({.image = body, .logo = logo});
        EXPECT_EQ(rowsOf(commands), rows);
        EXPECT_EQ(virtual_printer::decode(commands).error, "");
    }
}

TEST(Logo, IsDitheredAndKeyedByItsBytes)
{
    const QImage half = ditherMonochrome(toGrey(filled(40, 40, qRgb(128, 128, 128))));
    EXPECT_EQ(std::pair(half.constBits()[0], half.constBits()[1]), std::pair(uchar{255}, uchar{0}));
    // Half of the 1600 dots should be black. Counting straight through the buffer works because
    // rows of 40 bytes need no padding in a `QImage`.
    EXPECT_NEAR(std::count(half.constBits(), half.constBits() + 1600, 0), 800, 20);
    EXPECT_EQ(logoRaster(filled(30, 12, qRgba(0, 0, 0, 0))).data, QByteArray(72 * 120, '\0')) << "transparent is white";

    EXPECT_EQ(logoCacheKey({}), 0x811C9DC5);
    EXPECT_EQ(logoCacheKey("a"), 0xE40C292C ^ 1);
}

struct Renderer : testing::Test {
    QByteArray commandsFor(const PrintBlock& view) { return await(renderer.generateImageCommands(view)); }

    // Declared before the renderer, whose callback writes here, so that it is built first and
    // destroyed last.
    QStringList log;
    PrintRenderer renderer{[this](const QString& line) { log << line; }};
};

TEST_F(Renderer, TheLogoTopsEveryJobUntilItIsReplacedOrCleared)
{
    const QByteArray logo = pngOf(filled(150, 60, qRgb(0, 0, 0)));
    renderer.preloadLogo(logo);
    renderer.preloadLogo(logo);
    // The same bytes preloaded again are skipped, hence a single log line. The logo is enlarged to
    // 300 by 120, and 120 rows of 72 bytes are 8640.
    EXPECT_EQ(log, QStringList{"✅ Logo pre-cached: 8640 raster bytes, 120 rows"});
    const QByteArray commands = commandsFor(rule(900));
    // Logo and receipt share one raster, 120 + 900 rows, with the logo centred at (576 − 300) / 2
    // = 138.
    EXPECT_EQ(rowsOf(commands), 1020);
    EXPECT_EQ(test::inkBounds(virtual_printer::decode(commands).picture().copy(0, 0, 576, 120)),
              QRect(138, 0, 300, 120));

    renderer.preloadLogo(test::sampleLogo());
    EXPECT_EQ(rowsOf(commandsFor(rule(900))), 1010);

    for (const QByteArray& unusable : {QByteArray{"no picture"}, pngOf(filled(1, 5000))}) {
        // A good logo goes in first on each pass, so the 900 rows prove that the unusable one
        // cleared it and did not merely fail to load.
        renderer.preloadLogo(logo);
        renderer.preloadLogo(unusable);
        EXPECT_TRUE(log.last().endsWith("receipts will print with no logo"));
        EXPECT_EQ(rowsOf(commandsFor(rule(900))), 900);
    }
}

TEST_F(Renderer, GrowsWithTheContentUpToItsLimit)
{
    const QString warning = "⚠️ Content beyond 40000 rows is not printed";
    // The blank 500 at the end is trimmed to 8 rows: 39,000 + 2 + 8 = 39,010.
    EXPECT_EQ(rowsOf(commandsFor(column({gap(39'000), rule(2), gap(500)}))), 39'010);
    EXPECT_FALSE(log.contains(warning));
    EXPECT_EQ(rowsOf(commandsFor(rule(50'000))), 40'000);
    EXPECT_THAT(log, Contains(warning));
}

TEST_F(Renderer, AFailureEndsInALogLineAndNoBytes)
{
    await(renderer.warmUp());
    // An empty block and a block that throws while being laid out both end as empty bytes; no
    // exception reaches the caller.
    EXPECT_EQ(commandsFor({}), "");
    EXPECT_EQ(log.last(), "❌ Capture produced no pixels");
    EXPECT_EQ(commandsFor(PrintBlock{[](const PrintSpace&) -> LaidBlock { throw Error{"broken"}; }}), "");
    EXPECT_EQ(log.last(), "❌ _generateImageCommands error: broken");
    EXPECT_FALSE(renderer.captureLabel({}));
    EXPECT_EQ(log.last(), "❌ Label capture produced no pixels");
}

/// `FakeClock::advance` waits for the workers, so a test with a stuck one fires the timers itself.
struct TimerKeepingClock : test::FakeClock {
    Ticket schedule(Duration after, Callback callback) override
    {
        // The copy must be taken before the callback is moved into the base class.
        timers.append({after, callback});
        return FakeClock::schedule(after, std::move(callback));
    }

    QList<std::pair<Duration, Callback>> timers;
};

TEST(EncoderWorker, JobsBehindAStuckOneAreEncodedElsewhereAfterTwelveSeconds)
{
    TimerKeepingClock clock;
    // The encoder uses the gate and the flag by reference, so both are declared before the worker
    // and outlive it.
    QSemaphore gate;
    std::atomic<bool> stuck = false;
    ReceiptEncoderIsolate worker{[&](const ReceiptEncodeJob& job) {
        // `exchange` returns the old value, so only the first call waits; a second attempt at the
        // same job passes straight through.
        if (!stuck.exchange(true))
            gate.acquire();
        return job.encoded;
    }};
    auto first = worker.encode({.encoded = "first"});
    auto second = worker.encode({.encoded = "second"});
    // The timers may fire only once the first job is really held inside the encoder, or nothing
    // would be stuck.
    EXPECT_TRUE(test::eventually([&] { return stuck.load(); }));

    // Taking the list out first keeps it unchanged while a callback schedules new timers.
    for (const auto& [after, fire] : std::exchange(clock.timers, {})) {
        EXPECT_EQ(after, 12s);
        fire();
    }
    // Both results arrive while the gate is still closed, so they cannot have come from the held
    // call. Releasing it afterwards lets that call return.
    EXPECT_TRUE(test::eventually([&] { return first.isReady() && second.isReady(); }));
    gate.release();
    EXPECT_EQ(await(std::move(first)), "first");
    EXPECT_EQ(await(std::move(second)), "second");
    EXPECT_EQ(await(worker.encode({.encoded = "third"})), "third");
}

TEST(EncoderWorker, AFailingEncoderGivesNoBytes)
{
    ReceiptEncoderIsolate worker{[](const ReceiptEncodeJob&) -> QByteArray { throw Error{"broken"}; }};
    EXPECT_EQ(await(worker.encode({})), "");
}

TEST(LabelEncoder, WritesTheExactProgram)
{
    // 321 pixels need 41 bytes a row, which leaves seven unused bits in the last byte.
    QImage image = filled(321, 240);
    const QRgb firstDots[] = {qRgb(0, 0, 0),     qRgb(255, 0, 0),     qRgb(0, 255, 0),    qRgb(128, 128, 128),
                              qRgba(0, 0, 0, 0), qRgba(0, 0, 0, 127), qRgba(0, 0, 0, 128)};
    for (int x = 0; const QRgb dot : firstDots)
        image.setPixel(x++, 0, dot);
    image.setPixel(320, 239, qRgb(0, 0, 0));
    QByteArray bitmap(41 * 240, '\xFF');
    // A 0 bit prints. Black, red and black at alpha 128 are dark enough; green, mid grey, full
    // transparency and alpha 127 are not, and the eighth pixel is white. From the left that reads
    // 0011 1101.
    bitmap.front() = 0b0011'1101;
    // Pixel 320 is the highest bit of the last byte, and the unused bits after it stay 1 so that
    // they print nothing.
    bitmap.back() = 0b0111'1111;

    EXPECT_EQ(encodeTsplLabel(image),
              "SIZE 40 mm,30 mm\r\nGAP 3 mm,0 mm\r\nDIRECTION 0\r\nREFERENCE 0,0\r\nCLS\r\nBITMAP 0,0,41,240,0," +
                  bitmap + "\r\nPRINT 1,1\r\n");
}

} // namespace
} // namespace vantrel::printer

#include "bench.h"

#include "features/customer_display/data/customer_display_payload.h"
#include "features/customer_display/presentation/customer_display_app.h"
#include "platform/second_display.h"
#include "runtime/json.h"
#include "runtime/worker.h"
#include "support/async.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QRandomGenerator>

#include <ctime>

namespace vantrel::test {
namespace {

using customer_display::CustomerDisplayApp;

constexpr int rounds = 300;

struct Wire : SecondDisplay {
    void receive(QObject*, Receiver receiver) override { window = std::move(receiver); }
    Receiver window;
};

/// Noise does not compress, so this is about a megabyte of JPEG.
QString promotionImage()
{
    QImage image{1600, 1200, QImage::Format_RGB32};
    auto* random = QRandomGenerator::global();
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qRgb((x / 5) % 256, (y / 5) % 256, random->bounded(256));
    }
    QByteArray bytes;
    QBuffer buffer{&bytes};
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 60);
    return QString::fromLatin1(bytes.toBase64());
}

/// As the till writes it, the promotion image left out.
Json cartOf(int lines, const QString& title)
{
    Json message{{"v", 1},
                 {"type", "cart_update"},
                 {"locale", "ar"},
                 {"brightness", "light"},
                 {"accent", "#0E8A94"},
                 {"itemLayout", "adaptive"},
                 {"currency", "SAR"}};
    message["brand"] = {{"nameAr", "مطعم سعفة وجمر"}, {"nameEn", "Frond & Ember"}, {"logoBase64", nullptr}};
    message["promo"] = {{"mode", "textImage"}, {"imageBase64", ""}, {"title", title}, {"subtitle", ""}};
    message["lines"] = Json::array();
    for (int i = 0; i < lines; ++i)
        message["lines"].push_back({{"id", QString::number(i)},
                                    {"nameAr", QString{"شاورما دجاج %1"}.arg(i)},
                                    {"nameEn", QString{"Chicken shawarma %1"}.arg(i)},
                                    {"qty", 1 + i % 3},
                                    {"unitPrice", 14.5},
                                    {"lineTotal", 14.5 * (1 + i % 3)},
                                    {"modifiers", Json::array()}});
    message["totals"] = {{"subtotal", 900.0}, {"discount", 0.0}, {"vat", 117.39}, {"grandTotal", 900.0}};
    return message;
}

/// The UI thread's share of one message, from its arrival to the window's next frame in `frame`; a long text is read on
/// a worker, whose time is not counted.
double uiTimeOf(CustomerDisplayApp& app, Wire& wire, QImage& frame, const std::function<QString()>& message)
{
    const double arriving = bench::millisecondsOf([&] {
        wire.window(message());
        bench::drainPostedEvents();
    });
    detail::waitForWorkers();
    const double taking = bench::millisecondsOf([&] { bench::drainPostedEvents(); });
    const double painting = taking + bench::millisecondsOf([&] { app.render(&frame); });
    settle();
    // What a shown window paints of its own accord between two messages, as the frame after a promotion image has been
    // scaled on a worker and the frames of the list's scroll: this one is hidden and painted only here.
    app.render(&frame);
    return arriving + painting;
}

} // namespace

VANTREL_BENCH(customerDisplay)
{
    Wire wire;
    CustomerDisplayApp app{wire};
    app.resize(1366, 768);
    const QString image = promotionImage();
    // What a shown window paints into: kept from frame to frame, and holding the idle view when the first cart comes.
    // A new one for each message took its pages from the system in the timed paint, some of the time.
    QImage frame{app.size(), QImage::Format_ARGB32_Premultiplied};
    app.render(&frame);

    std::vector<double> carts;
    for (int round = 0; round < rounds; ++round)
        carts.push_back(uiTimeOf(app, wire, frame, [&] {
            return customer_display::CustomerDisplayPayload::encode(cartOf(40 - round % 2, "Eid"), image);
        }));
    bench::report("display_cart_ms", bench::percentile(carts, 0.99), "ms", 4);

    // On the till, a keystroke builds and writes the whole message, image and all, then the window takes it.
    std::vector<double> keystrokes;
    QString title;
    for (int round = 0; round < rounds; ++round) {
        // A title of up to sixty letters, typed again from its first one.
        title = round % 60 == 0 ? QString{} : title;
        title += QChar('a' + round % 26);
        keystrokes.push_back(uiTimeOf(app, wire, frame, [&] {
            return customer_display::CustomerDisplayPayload::encode(cartOf(40, title), image);
        }));
    }
    bench::report("display_keystroke_ms", bench::percentile(keystrokes, 0.99), "ms", 4);

    // Only the live badge moves.
    wire.window(customer_display::CustomerDisplayPayload::encode(cartOf(6, "Eid"), image));
    detail::waitForWorkers();
    settle();
    app.show();
    bench::leaveAlone(1s);
    const std::clock_t before = std::clock();
    constexpr int seconds = 10;
    bench::leaveAlone(std::chrono::seconds{seconds});
    const double cpu = 100.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / seconds;
    bench::report("display_idle_cpu_percent", cpu, "%", 2);
    app.hide();
}

} // namespace vantrel::test

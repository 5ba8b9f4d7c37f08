/*
 * Pictures the customer-facing display and its settings. The display is driven as the app would
 * drive it, by JSON messages handed to transferData(); the helpers here build those messages, and
 * the test sends one, waits until it has been read and grabs the display's window. The display
 * pictures are taken in the desktop variants only, at two window sizes, while the settings are
 * pictured on all forms.
 */
#include "app/screen_second_display.h"
#include "features/customer_display/presentation/customer_display_app.h"
#include "screenshots/walk.h"
#include "shared/kit/scroll.h"
#include "support/settings_driver.h"

#include <QBuffer>

namespace vantrel::test {
namespace {

// Draws a stand-alone picture, so the test needs no image files: a diagonal gradient with a pale
// ring in the middle, returned as base64 JPEG text that fits into a message. Both radii come from
// the width, which keeps the ring round: at 1200 by 800 it is centred on 600, 400 with a radius of
// 300.
QString picture(QSize size, QColor from, QColor to)
{
    QImage image{size, QImage::Format_RGB32};
    QPainter painter{&image};
    QLinearGradient fill{0, 0, double(size.width()), double(size.height())};
    fill.setColorAt(0, from);
    fill.setColorAt(1, to);
    painter.fillRect(image.rect(), fill);
    painter.setPen(QPen{QColor{255, 255, 255, 160}, 18});
    painter.drawEllipse(QPoint{size.width() / 2, size.height() / 2}, size.width() / 4, size.width() / 4);
    // Painting ends before the image is encoded, so that everything drawn is in the saved bytes.
    painter.end();
    QByteArray bytes;
    QBuffer buffer{&bytes};
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return QString::fromLatin1(bytes.toBase64());
}

// The fields shared by the messages. Language and brightness travel in the message itself, so the
// display follows the variant under test.
Json message(const char* type, const Variant& variant)
{
    return {{"v", 1},
            {"type", type},
            {"locale", variant.language},
            {"brightness", variant.dark ? "dark" : "light"},
            {"accent", "#0E8A94"}};
}

Json cartMessage(const Variant& variant, int lines, const char* layout, const Json& promo)
{
    static const std::array<std::pair<const char*, const char*>, 8> dishes{{{"شاورما دجاج", "Chicken shawarma"},
                                                                            {"برجر لحم مشوي", "Grilled beef burger"},
                                                                            {"سلطة فتوش", "Fattoush salad"},
                                                                            {"بطاطس مقلية", "French fries"},
                                                                            {"عصير برتقال طازج", "Fresh orange juice"},
                                                                            {"كنافة بالقشطة", "Kunafa with cream"},
                                                                            {"حمص بالطحينة", "Hummus with tahini"},
                                                                            {"قهوة عربية", "Arabic coffee"}}};
    Json payload = message("cart_update", variant);
    payload["itemLayout"] = layout;
    payload["currency"] = "SAR";
    payload["brand"] = {{"nameAr", "مطعم سعفة وجمر"}, {"nameEn", "Palm & Ember"}, {"logoBase64", nullptr}};
    payload["promo"] = promo;
    payload["lines"] = Json::array();
    double subtotal = 0;
    for (int i = 0; i < lines; ++i) {
        const auto& [arabic, english] = dishes[i % dishes.size()];
        const int qty = 1 + i % 3;
        const double price = 9.5 + (i % 5) * 6;
        Json line{{"id", QString::number(i)}, {"nameAr", arabic},         {"nameEn", english},         {"qty", qty},
                  {"unitPrice", price},       {"lineTotal", price * qty}, {"modifiers", Json::array()}};
        // The first line carries the modifiers and the second the note, so even the shortest cart,
        // of two lines, shows both.
        if (i == 0)
            line["modifiers"] = {{{"nameAr", "حار"}, {"nameEn", "Spicy"}, {"price", 0}},
                                 {{"nameAr", "جبنة إضافية"}, {"nameEn", "Extra cheese"}, {"price", 3}}};
        if (i == 1)
            line["notes"] = variant.language == "ar" ? "بدون بصل" : "No onions";
        payload["lines"].push_back(line);
        subtotal += price * qty;
    }
    // Prices include tax, so the tax is the share 0.15 / 1.15 of the subtotal. Two lines give 9.5
    // + 31 = 40.5, hence about 5.28 tax and a grand total of 30.5 after the discount of 10.
    payload["totals"] = {
        {"subtotal", subtotal}, {"discount", 10}, {"vat", subtotal * 0.15 / 1.15}, {"grandTotal", subtotal - 10}};
    return payload;
}

TEST_P(Walk, CustomerDisplay)
{
    // The flag has to be set before restart(), as the second display belongs to the app that is
    // started there. Language and theme follow before open().
    withCustomerDisplay = true;
    restart();
    setLanguage(GetParam().language);
    setDark(GetParam().dark);
    open();
    signInAs();
    clock.advance(800ms);
    settle();
    // A wrong display type throws here, as the cast is to a reference; a wrong or absent window
    // gives null, which the assertion below stops at.
    auto& display = dynamic_cast<ScreenSecondDisplay&>(sl.get<SecondDisplay>());
    auto* window = dynamic_cast<customer_display::CustomerDisplayApp*>(display.window());
    ASSERT_TRUE(window);

    if (GetParam().form == "desktop") {
        const Variant& variant = GetParam();
        const QString wide = picture({1200, 800}, QColor{0xF9, 0x73, 0x16}, QColor{0x7C, 0x2D, 0x12});
        // Image and texts are switched apart from the mode, so a mode can also be sent without the
        // content it asks for.
        const auto promo = [&](const char* mode, bool image, bool text) {
            return Json{
                {"mode", mode},
                {"imageBase64", image ? wide : ""},
                {"title", text ? (variant.language == "ar" ? "وجبة الغداء بخصم ٢٠٪" : "Lunch combo, 20% off") : ""},
                {"subtitle", text ? (variant.language == "ar" ? "كل يوم من الثانية عشرة حتى الرابعة"
                                                              : "Every day from noon to four")
                                  : ""}};
        };
        // The first settle() lets the message reach the window; without it isReading() could still
        // be false from before and end the wait too early. The second one lets the new content be
        // laid out before the grab.
        const auto send = [&](const Json& payload) {
            display.transferData(json::encode(payload));
            settle();
            waitUntil([&] { return !window->cubit().isReading(); });
            settle();
        };
        for (const QSize size : {QSize{1366, 768}, QSize{1280, 1024}}) {
            window->resize(size);
            const QString at = QString{"-%1x%2"}.arg(size.width()).arg(size.height());
            Json idle = message("idle", variant);
            // With neither names nor logo the display has to fall back on its own idle look.
            idle["brand"] = {{"nameAr", nullptr}, {"nameEn", nullptr}, {"logoBase64", nullptr}};
            send(idle);
            save("customer-display-idle-no-logo" + at, window->grab().toImage());
            idle["brand"] = {{"nameAr", "مطعم سعفة وجمر"},
                             {"nameEn", "Palm & Ember"},
                             {"logoBase64", picture({256, 256}, QColor{0x0E, 0x8A, 0x94}, QColor{0x11, 0x1C, 0x43})}};
            send(idle);
            save("customer-display-idle" + at, window->grab().toImage());

            // Line counts paired with the list form the display should choose for them when the
            // layout is adaptive.
            const std::array<std::pair<int, const char*>, 4> forms{
                {{2, "cards"}, {5, "compact"}, {9, "two-columns"}, {30, "auto-scroll"}}};
            for (const auto& [lines, name] : forms) {
                send(cartMessage(variant, lines, "adaptive", promo("textImage", true, true)));
                // The form's number is used as an index into these names, so their order must
                // match the order of the enum's values: 0 is cards, 3 is auto-scroll.
                EXPECT_EQ(QString{name}, QList<QString>({"cards", "compact", "two-columns", "auto-scroll"})
                                             .at(static_cast<qsizetype>(*window->listForm())));
                save(QString{"customer-display-cart-"} + name + at, window->grab().toImage());
            }
            // Mode, image sent, text sent, name of the picture. The last row asks for an image but
            // sends none, which is the case pictured as brand.
            const std::array<std::tuple<const char*, bool, bool, const char*>, 4> promos{
                {{"image", true, true, "image"},
                 {"textImage", true, true, "text-image"},
                 {"textOnly", false, true, "text"},
                 {"image", false, false, "brand"}}};
            for (const auto& [mode, image, text, name] : promos) {
                send(cartMessage(variant, 3, "adaptive", promo(mode, image, text)));
                save(QString{"customer-display-promo-"} + name + at, window->grab().toImage());
            }
            Json paid = message("payment_success", variant);
            paid["total"] = 86.25;
            send(paid);
            save("customer-display-paid" + at, window->grab().toImage());
        }
    }

    settings::openAppSettings();
    // On a phone these settings are a page of their own; elsewhere they are a section that may lie
    // below the visible part.
    if (onPhone()) {
        tap("openCustomerDisplay");
        shot("customer-display-settings-page");
    } else {
        scrollIntoView(&waitFor("customerDisplaySettings"));
        shot("customer-display-settings");
    }
}

} // namespace
} // namespace vantrel::test

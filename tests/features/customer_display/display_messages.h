/*
 * Builds the messages that the customer display tests send, as JSON values a test can alter before
 * encoding them. `cart` assembles a whole message from `header`, `brand` and `line`, and each call
 * returns a new value, so a change made in one test does not reach another.
 */
#pragma once

#include "runtime/json.h"

#include <QBuffer>
#include <QImage>

namespace vantrel::customer_display::test {

/// A picture Qt can read, as the till would send it.
inline QString pngBase64(QSize size = {64, 48}, QColor color = Qt::red)
{
    QImage image{size, QImage::Format_RGB32};
    // A new `QImage` has uninitialised pixels; filling it makes equal arguments give equal
    // pictures.
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer{&bytes};
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

inline Json header(const char* type, const char* locale = "en", const char* brightness = "light")
{
    return {{"v", 1}, {"type", type}, {"locale", locale}, {"brightness", brightness}, {"accent", "#0E8A94"}};
}

inline Json brand(const Json& logo = nullptr)
{
    return {{"nameAr", "مطعم سعفة وجمر"}, {"nameEn", "Palm & Ember"}, {"logoBase64", logo}};
}

inline Json line(int index, const Json& qty = 1)
{
    // The prices do not follow `qty`: a line with a quantity of 3 still says 12.5.
    return {{"id", QString::number(index)},
            {"nameAr", QString{"صنف %1"}.arg(index)},
            {"nameEn", QString{"Dish %1"}.arg(index)},
            {"qty", qty},
            {"unitPrice", 12.5},
            {"lineTotal", 12.5},
            {"modifiers", Json::array()}};
}

inline Json cart(int lines, const char* layout = "adaptive", const char* locale = "en")
{
    Json message = header("cart_update", locale);
    message["itemLayout"] = layout;
    message["currency"] = "SAR";
    message["brand"] = brand();
    message["promo"] = {{"mode", "textImage"}, {"imageBase64", ""}, {"title", ""}, {"subtitle", ""}};
    message["lines"] = Json::array();
    // Ids and names count from 1, so `lines[0]` is "Dish 1".
    for (int i = 0; i < lines; ++i)
        message["lines"].push_back(line(i + 1));
    // Worked out from the number of lines, 37.5 for three; a test that edits a line afterwards
    // leaves these as they were.
    message["totals"] = {{"subtotal", 12.5 * lines}, {"discount", 0}, {"vat", 0}, {"grandTotal", 12.5 * lines}};
    return message;
}

} // namespace vantrel::customer_display::test

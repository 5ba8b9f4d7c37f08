/*
 * Builds the JSON messages for the customer's window from the settings, the brand and the cart,
 * and writes them out as text. Messages start from header; a cart message adds its lines, totals
 * and promotion. cartUpdate and encode work as a pair: the first leaves the promotion image empty,
 * the second finds that empty place in the finished text and sets the image in. encode remembers
 * the last image it checked in unlocked statics, so it belongs on one thread.
 */
#include "features/customer_display/data/customer_display_payload.h"

#include "core/auth/till.h"
#include "core/utils/delivery_apps.h"
#include "core/utils/money.h"

namespace vantrel::customer_display {
namespace {

Json header(const char* type, const AppSettings& settings)
{
    // Only ThemeMode::dark gives "dark"; any other mode is sent as "light".
    return {{"v", 1},
            {"type", type},
            {"locale", settings.locale},
            {"brightness", settings.themeMode == ThemeMode::dark ? "dark" : "light"},
            {"accent", settings.cdAccentColor}};
}

Json lineOf(const cart::CartItemEntity& line, const QString& paymentType)
{
    // Options come group by group, then the add-ons; the window gets them as one list in this
    // order.
    QList<menu::MenuChoice> choices;
    for (qsizetype group = 0; group < line.product.optionGroups.size(); ++group)
        choices += line.pickedOptions(group);
    choices += line.pickedAddons();
    const auto modifierOf = [markup = DeliveryApps::markupOf(paymentType)](const menu::MenuChoice& choice) {
        return Json{{"nameAr", choice.nameAR},
                    {"nameEn", choice.nameEN},
                    {"price", DeliveryApps::markedUp(choice.price, markup)}};
    };

    Json written{{"id", line.product.id},
                 {"nameAr", line.product.nameAR},
                 {"nameEn", line.product.nameEN},
                 {"qty", line.quantity},
                 {"unitPrice", line.unitPriceOn(paymentType)},
                 {"lineTotal", line.totalPriceOn(paymentType)},
                 {"modifiers", json::listOf(choices, modifierOf)}};
    // The key is left out, not sent empty, when a line has no notes.
    if (line.notes && !line.notes->isEmpty())
        written["notes"] = *line.notes;
    return written;
}

/// Only Base64's own characters, which JSON writes as they are. A megabyte of them is read whole, without stopping at
/// the first other one, so that the loop is done many characters at a time: it came with the first cart of a new image.
bool isPlainBase64(const QString& text)
{
    const char16_t* const data = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype size = text.size();
    bool plain = true;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t u = data[i];
        // Setting bit 0x20 folds capitals onto small letters, so one range test covers both: A
        // (0x41) becomes a (0x61), while @ (0x40) becomes 0x60 and stays outside.
        const char16_t letter = u | 0x20;
        // Bitwise operators instead of && and || keep the loop free of branches. An empty text
        // counts as plain.
        plain &=
            (letter >= u'a' && letter <= u'z') | (u >= u'0' && u <= u'9') | (u == u'+') | (u == u'/') | (u == u'=');
    }
    return plain;
}

} // namespace

Json CustomerDisplayPayload::cartUpdate(const AppSettings& settings, const Json& brand, const cart::CartState& cart)
{
    Json payload = header("cart_update", settings);
    payload["itemLayout"] = nameOf(settings.cdItemLayout);
    payload["currency"] = "SAR";
    payload["brand"] = brand;
    payload["promo"] = {{"mode", nameOf(settings.cdPromoMode)},
                        {"imageBase64", ""},
                        {"title", settings.cdPromoTitle},
                        {"subtitle", settings.cdPromoSubtitle}};
    payload["lines"] = json::listOf(cart.items, [&](const auto& line) { return lineOf(line, cart.paymentType); });
    // Coupon and points go out as one discount: 5 and 2 become 7. The grand total is the cart's
    // own, not worked out from these parts.
    payload["totals"] = {{"subtotal", cart.subtotal},
                         {"discount", cart.couponDiscount + cart.pointsDiscount},
                         {"vat", tillChargesVat() ? TaxConfig::vatOf(cart.total) : 0.0},
                         {"grandTotal", cart.total}};
    return payload;
}

Json CustomerDisplayPayload::idle(const AppSettings& settings, const Json& brand)
{
    Json payload = header("idle", settings);
    payload["brand"] = brand;
    return payload;
}

Json CustomerDisplayPayload::paymentSuccess(const AppSettings& settings, double total)
{
    Json payload = header("payment_success", settings);
    payload["total"] = total;
    return payload;
}

QString CustomerDisplayPayload::encode(const Json& payload, const QString& promoImage)
{
    const bool isCart = payload.value("type", "") == "cart_update";
    if (!isCart || promoImage.isEmpty())
        return json::encode(payload);
    // The same stored text comes with every push; holding it keeps its buffer from being reused for another.
    static QString checked;
    static bool checkedIsPlain = false;
    // Compares the buffer's address and length, not a megabyte of characters. An equal text in
    // another buffer is just checked again.
    if (checked.constData() != promoImage.constData() || checked.size() != promoImage.size()) {
        checked = promoImage;
        checkedIsPlain = isPlainBase64(promoImage);
    }
    const bool plainBase64 = checkedIsPlain;
    // Other characters may need escaping, so this image goes through the JSON writer, in a copy
    // since the payload is const.
    if (!plainBase64) {
        Json written = payload;
        written["promo"]["imageBase64"] = promoImage;
        return json::encode(written);
    }
    QString text = json::encode(payload);
    // Quotes inside a text are escaped, so this is the key itself.
    static const QString emptyImage = R"("imageBase64":"")";
    const qsizetype at = text.indexOf(emptyImage);
    if (at < 0)
        return text;
    // The searched text is 16 characters long and ends in the two quotes, so at + 15 lies between
    // them.
    return text.insert(at + emptyImage.size() - 1, promoImage);
}

} // namespace vantrel::customer_display

/*
 * Reads one message from the till into the view state it asks for. readCustomerDisplayMessage
 * parses the text, checks the version and passes the object to read, which builds an idle, cart or
 * paid state through small typed getters. A getter that meets a value it cannot accept throws
 * WrongKind, which ends the whole read. Decoded images live in caches that are copied in and
 * handed back with the result, so the caller has to pass the returned ones to the next read.
 */
#include "features/customer_display/presentation/view_state.h"

#include "core/utils/text.h"
#include "runtime/json.h"

#include <QBuffer>
#include <QImageReader>

namespace vantrel::customer_display {
namespace {

/// A value of the wrong kind: the whole message is ignored.
struct WrongKind {};

const Json* find(const Json& object, const char* key)
{
    // The pointer goes into the object and lives no longer than it. A key holding null gives a
    // pointer to a null value, not a null pointer.
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

QString text(const Json& object, const char* key, const QString& whenMissing)
{
    const Json* value = find(object, key);
    if (!value)
        return whenMissing;
    // Null throws here too, unlike in nullableText: a promo title sent as null voids the message,
    // a missing one is just empty.
    if (!value->is_string())
        throw WrongKind{};
    return QString::fromStdString(value->get<std::string>());
}

/// Null reads as absent.
std::optional<QString> nullableText(const Json& object, const char* key)
{
    const Json* value = find(object, key);
    if (!value || value->is_null())
        return std::nullopt;
    if (!value->is_string())
        throw WrongKind{};
    return QString::fromStdString(value->get<std::string>());
}

/// Anything but a number reads as 0.
double amount(const Json& object, const char* key)
{
    const Json* value = find(object, key);
    return value && value->is_number() ? value->get<double>() : 0.0;
}

const Json& objectAt(const Json& object, const char* key)
{
    // Static because a reference is returned. An absent object reads as an empty one, so the
    // fields inside take their defaults.
    static const Json empty = Json::object();
    const Json* value = find(object, key);
    if (!value)
        return empty;
    if (!value->is_object())
        throw WrongKind{};
    return *value;
}

const Json::array_t& listAt(const Json& object, const char* key)
{
    static const Json::array_t empty;
    const Json* value = find(object, key);
    if (!value)
        return empty;
    if (!value->is_array())
        throw WrongKind{};
    return value->get_ref<const Json::array_t&>();
}

QString resolved(const Json& names, const QString& locale)
{
    return pickName(locale, text(names, "nameAr", {}), text(names, "nameEn", {}));
}

CdLine lineOf(const Json& line, const QString& locale)
{
    if (!line.is_object())
        throw WrongKind{};
    CdLine read{.name = resolved(line, locale)};
    if (const Json* qty = find(line, "qty")) {
        if (!qty->is_number())
            throw WrongKind{};
        // Fractions are cut off. A missing quantity stays at 1, as does a number that gives no
        // whole value.
        read.qty = json::truncated(*qty).value_or(1);
    }
    read.unitPrice = amount(line, "unitPrice");
    read.lineTotal = amount(line, "lineTotal");
    for (const Json& modifier : listAt(line, "modifiers")) {
        if (!modifier.is_object())
            throw WrongKind{};
        // A modifier without a name is left out, so the joined list has no empty place between its
        // dots.
        if (QString name = resolved(modifier, locale); !name.isEmpty())
            read.modifiers.append(std::move(name));
    }
    read.notes = nullableText(line, "notes");
    return read;
}

/// A missing, empty or unreadable logo keeps the last one.
std::optional<CdImage> logoOf(const Json& brand, CdImageCaches& caches)
{
    const QString sent = nullableText(brand, "logoBase64").value_or(QString{});
    if (sent.isEmpty() || sent == caches.logoText)
        return caches.logo;
    // The text is remembered only when it decodes, so an unreadable logo leaves the pair as it was
    // and is tried again each time it comes.
    if (std::optional<CdImage> decoded = decodeCdImage(sent)) {
        caches.logoText = sent;
        caches.logo = std::move(decoded);
    }
    return caches.logo;
}

/// Unlike the logo, a message without an image drops it.
std::optional<CdImage> promoImageOf(const Json& promo, CdImageCaches& caches)
{
    std::optional<QString> sent = nullableText(promo, "imageBase64");
    if (sent != caches.promoText) {
        // Decoded before the text is moved away. Unlike with the logo, a failed text is remembered
        // too, so the same unreadable image is not tried twice.
        caches.promo = sent ? decodeCdImage(*sent) : std::nullopt;
        caches.promoText = std::move(sent);
    }
    return caches.promo;
}

CustomerDisplayViewState read(const Json& message, CdImageCaches& caches)
{
    // Read before the type, since the order lines need the locale to pick their names.
    const CdLook look{.locale = text(message, "locale", "ar"),
                      .brightness = text(message, "brightness", "light"),
                      .accent = text(message, "accent", "#0E8A94")};
    const QString type = text(message, "type", {});
    if (type == u"idle") {
        const Json& brand = objectAt(message, "brand");
        return CdIdle{.look = look,
                      .nameAr = nullableText(brand, "nameAr"),
                      .nameEn = nullableText(brand, "nameEn"),
                      .logo = logoOf(brand, caches)};
    }
    if (type == u"payment_success")
        return CdPaid{.look = look, .total = amount(message, "total")};
    // A missing type is empty and ends here as well.
    if (type != u"cart_update")
        throw WrongKind{};

    CdCart cart{.look = look};
    for (const Json& line : listAt(message, "lines"))
        cart.lines.append(lineOf(line, look.locale));
    const Json& totals = objectAt(message, "totals");
    const Json& brand = objectAt(message, "brand");
    // Without a promo object the image text is absent, so this also clears the cached promotion
    // image.
    const Json& promo = objectAt(message, "promo");
    cart.itemLayout = text(message, "itemLayout", "adaptive");
    cart.currency = text(message, "currency", "SAR");
    cart.nameAr = nullableText(brand, "nameAr");
    cart.nameEn = nullableText(brand, "nameEn");
    cart.logo = logoOf(brand, caches);
    cart.promo = {.mode = text(promo, "mode", "textImage"),
                  .image = promoImageOf(promo, caches),
                  .title = text(promo, "title", {}),
                  .subtitle = text(promo, "subtitle", {})};
    cart.subtotal = amount(totals, "subtotal");
    cart.discount = amount(totals, "discount");
    cart.vat = amount(totals, "vat");
    cart.grandTotal = amount(totals, "grandTotal");
    return cart;
}

bool isVersionOne(const Json& message)
{
    const Json* version = find(message, "v");
    // A 1 sent as text or as 1.0 is not accepted.
    return version && (version->is_number_integer() || version->is_number_unsigned()) && version->get<qint64>() == 1;
}

} // namespace

QString CdIdle::displayName() const
{
    return pickName(look.locale, nameAr.value_or(QString{}), nameEn.value_or(QString{}));
}

QString CdCart::displayName() const
{
    return pickName(look.locale, nameAr.value_or(QString{}), nameEn.value_or(QString{}));
}

const CdLook& lookOf(const CustomerDisplayViewState& state)
{
    // The written-out return type matters: without it the lambda would return a copy, and the
    // reference would dangle. The result lives as long as the state, and each kind of state needs
    // a look member.
    return std::visit([](const auto& held) -> const CdLook& { return held.look; }, state);
}

std::optional<CdImage> decodeCdImage(const QString& base64)
{
    if (base64.isEmpty())
        return std::nullopt;
    // Latin-1 would turn other characters into look-alikes of the alphabet.
    if (std::ranges::any_of(base64, [](QChar c) { return c.unicode() > 0x7F; }))
        return std::nullopt;
    // By default Qt skips characters outside the alphabet; with this flag a single one, even a
    // line break, makes the text unreadable.
    auto decoded = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return std::nullopt;
    // The buffer reads the decoded bytes in place, so they are moved into the result only after
    // the image has been read.
    QBuffer buffer{&decoded.decoded};
    QImageReader reader{&buffer};
    // Applies the orientation stored in the image, such as a photo's rotation.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return CdImage{.bytes = std::move(decoded.decoded), .image = std::move(image)};
}

CdReading readCustomerDisplayMessage(const QString& text, const CdImageCaches& caches)
{
    // Works on a copy of the caches, as read changes them along the way.
    CdReading reading{.caches = caches};
    try {
        const std::optional<Json> message = json::tryParse(text);
        if (!message || !message->is_object() || !isVersionOne(*message))
            return {.caches = caches};
        reading.state = read(*message, reading.caches);
    } catch (...) {
        // A cart may have had its new logo decoded before a bad promo title throws; returning the
        // caller's caches drops that half-done change. Exceptions from the libraries end here too.
        return {.caches = caches};
    }
    return reading;
}

} // namespace vantrel::customer_display

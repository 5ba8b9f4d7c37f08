#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace vantrel::customer_display {

/// An image as it came, and as Qt reads it. Bytes Qt cannot read never become one.
struct CdImage {
    QByteArray bytes;
    QImage image;

    bool operator==(const CdImage& other) const { return bytes == other.bytes; }
};

/// What every view state shares: the window's language, theme and accent.
struct CdLook {
    QString locale = "ar";
    QString brightness = "light";
    QString accent = "#0E8A94";

    bool dark() const { return brightness == u"dark"; }
    bool rightToLeft() const { return locale != u"en"; }
    bool operator==(const CdLook&) const = default;
};

/// One order line, its names already in the message's language.
struct CdLine {
    QString name;
    qint64 qty = 1;
    double unitPrice = 0;
    double lineTotal = 0;
    QStringList modifiers;
    std::optional<QString> notes;

    bool hasNotes() const { return notes && !notes->isEmpty(); }
    bool operator==(const CdLine&) const = default;
};

struct CdPromo {
    /// "image", "textImage", "textOnly", or whatever else was sent.
    QString mode = "textImage";
    std::optional<CdImage> image;
    QString title;
    QString subtitle;

    bool hasText() const { return !title.isEmpty() || !subtitle.isEmpty(); }
};

struct CdIdle {
    CdLook look;
    std::optional<QString> nameAr;
    std::optional<QString> nameEn;
    std::optional<CdImage> logo;

    QString displayName() const;
    bool operator==(const CdIdle&) const = default;
};

struct CdCart {
    CdLook look;
    QString itemLayout = "adaptive";
    CdPromo promo;
    QString currency = "SAR";
    QList<CdLine> lines;
    double subtotal = 0;
    double discount = 0;
    double vat = 0;
    double grandTotal = 0;
    std::optional<QString> nameAr;
    std::optional<QString> nameEn;
    std::optional<CdImage> logo;

    QString displayName() const;
    /// Every cart message redraws the cart.
    bool operator==(const CdCart&) const { return false; }
};

struct CdPaid {
    CdLook look;
    double total = 0;

    bool operator==(const CdPaid&) const = default;
};

using CustomerDisplayViewState = std::variant<CdIdle, CdCart, CdPaid>;

const CdLook& lookOf(const CustomerDisplayViewState& state);

/// The images decoded so far, with the texts they came from, so an unchanged text is not decoded again.
struct CdImageCaches {
    QString logoText;
    std::optional<CdImage> logo;
    std::optional<QString> promoText;
    std::optional<CdImage> promo;
};

/// One message read: the state it asks for (none when it is to be ignored) and the caches after it.
struct CdReading {
    std::optional<CustomerDisplayViewState> state;
    CdImageCaches caches;
};

/// Pure and safe on any thread. Never throws: a message that breaks the rules gives no state and the caches as they
/// were.
CdReading readCustomerDisplayMessage(const QString& text, const CdImageCaches& caches);

/// Strict Base64, then Qt's image readers; none for anything else.
std::optional<CdImage> decodeCdImage(const QString& base64);

} // namespace vantrel::customer_display

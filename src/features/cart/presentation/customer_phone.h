#pragma once

#include <QString>

namespace vantrel::cart {

// The country of customers' phones follows the device's currency, and so does a binding that reads one of these.

struct CartPhoneUtils {
    static QString countryIso();
};

struct DrawerPhoneCountry {
    static int getPhoneMaxLength();
    /// Without the "+".
    static QString getDialCodeDigits();
    /// "5xxxxxxxx"
    static QString getPhoneHint();
};

/// Shapes what is typed or pasted into a phone field: the local digits, in groups of three.
struct PhoneGroupFormatter {
    int maxLength = 0;
    QString dialCode;

    static PhoneGroupFormatter forThisTill();
    /// Prefixes are dropped only while the number is too long, so a short one keeps its leading "0".
    static QString localDigits(const QString& text, int maxLength, const QString& dialCode = {});

    QString formatEditUpdate(const QString& text) const;
};

} // namespace vantrel::cart

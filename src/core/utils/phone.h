#pragma once

#include "runtime/json.h"

namespace vantrel {

struct PhoneCountry {
    QString iso;
    /// With its "+".
    QString dialCode;
    /// The digits of a national number without the trunk "0".
    int localLength = 0;

    bool operator==(const PhoneCountry&) const = default;
};

/// Converts between the local numbers that cashiers type and the E.164 form that the server keeps.
class PhoneHelper {
public:
    static QList<PhoneCountry> countries();
    /// Saudi Arabia for an unknown code.
    static PhoneCountry country(const QString& iso);

    static QString toE164(const QString& number, const QString& iso);
    /// With the trunk "0". A number of an unknown country stays in its "+" form.
    static QString toDisplayLocal(const QString& number);
    /// Without the dial code, and without adding a trunk "0".
    static QString toLocal(const QString& number);

    static std::optional<QString> detectCountryFromPhone(const QString& number);
    static std::optional<QString> isoFromCurrency(const std::optional<QString>& currency);
    /// From the currency, else from the branch's record (which may be null), else "SA".
    static QString detectCountry(const Json& branch, const std::optional<QString>& currency = {});
};

} // namespace vantrel

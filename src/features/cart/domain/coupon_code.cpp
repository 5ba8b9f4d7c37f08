#include "features/cart/domain/coupon_code.h"

#include "core/utils/text.h"

namespace vantrel::cart {

QString couponCodeToSend(const QString& code)
{
    QString sent = code.trimmed();
    // Digits only: a code is no number, so an Arabic decimal separator stays as it is.
    for (QChar& character : sent) {
        if (character.isDigit())
            character = toAsciiDigits(character).front();
    }
    return sent;
}

} // namespace vantrel::cart

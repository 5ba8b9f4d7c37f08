/*
 * Formats through Qt, then strips the sign from zeros: -0.001 gives "-0.00", then "0.00".
 */
#include "runtime/decimal.h"

namespace vantrel {

QString toFixed(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    if (text.startsWith('-') && text.toDouble() == 0)
        text.remove(0, 1);
    return text;
}

} // namespace vantrel

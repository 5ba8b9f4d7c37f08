/*
 * Words a held order's age and contents for a list.
 */
#include "features/cart/presentation/held_order_texts.h"

namespace vantrel::cart {

// Division rounds down, so 119 minutes read "1h ago". A negative age, as after the clock was set
// back, reads as now. Any code but "ar" gives English.
QString heldAgeText(Duration age, const QString& languageCode)
{
    const bool arabic = languageCode == u"ar";
    if (age < 1min)
        return arabic ? "الآن" : "now";
    if (age < 1h)
        return QString{arabic ? "منذ %1 د" : "%1m ago"}.arg(age / 1min);
    if (age < 24h)
        return QString{arabic ? "منذ %1 س" : "%1h ago"}.arg(age / 1h);
    return QString{arabic ? "منذ %1 ي" : "%1d ago"}.arg(age / 24h);
}

// Five lines give three names and " +2". Lines are counted, not units, and a product on two lines
// is named twice.
QString heldPreviewText(const QList<CartItemEntity>& lines, const QString& languageCode)
{
    constexpr qsizetype mostNames = 3;
    QStringList names;
    for (const CartItemEntity& line : lines.mid(0, mostNames))
        names.append(line.product.getName(languageCode));
    const QString preview = names.join("، ");
    return lines.size() > mostNames ? preview + " +" + QString::number(lines.size() - mostNames) : preview;
}

} // namespace vantrel::cart

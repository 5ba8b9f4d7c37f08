#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QRectF>
#include <QString>

namespace vantrel::customer_display {

/// The customer window's accent, and the shades its views take from it. It belongs to the window, not to the till's
/// theme.
class CdAccent {
public:
    static constexpr QRgb defaultColor = 0xFF0E8A94;

    explicit CdAccent(QColor color = QColor::fromRgba(defaultColor)) : color_(color) {}

    /// "#RRGGBB" or "#AARRGGBB", with or without "#" and blanks around; anything else gives the default.
    static CdAccent fromHex(const QString& text);

    QColor color() const { return color_; }
    QColor deep() const { return shade(color_, -0.15); }
    /// From the top right corner (the accent) to the bottom left (`deep`).
    QLinearGradient gradient(const QRectF& area) const;
    /// The grand total and the quantities.
    QColor totalValue(bool dark) const { return shade(color_, dark ? 0.34 : -0.15); }
    /// Behind the quantities, and the newest compact line.
    QColor qtyBg(bool dark) const;

    /// Adds `step` to the lightness, held within 0 to 1; alpha stays.
    static QColor shade(QColor color, double step);

    bool operator==(const CdAccent& other) const { return color_ == other.color_; }

private:
    QColor color_;
};

/// Every amount on the customer's window: two decimals, a blank and the riyal sign, figures left to right.
QString cdMoney(double amount);

} // namespace vantrel::customer_display

/*
 * Reads the accent colour from text, derives the tints and the gradient that the views paint with,
 * and writes amounts of money. Derived colours shift the accent's lightness or lay it over a base,
 * so they follow whatever accent is set.
 */
#include "features/customer_display/presentation/cd_accent.h"

#include "core/localization/text.h"
#include "core/utils/text.h"

namespace vantrel::customer_display {
namespace {

// Gives an opaque colour. Black at 0.12 over white gives 224 in each channel: 255 * 0.88, rounded.
QColor over(QColor top, double alpha, QColor bottom)
{
    const auto channel = [alpha](int upper, int lower) { return qRound(upper * alpha + lower * (1 - alpha)); };
    return QColor{channel(top.red(), bottom.red()), channel(top.green(), bottom.green()),
                  channel(top.blue(), bottom.blue())};
}

} // namespace

CdAccent CdAccent::fromHex(const QString& text)
{
    QString digits = QString{text}.remove('#').trimmed();
    // Six digits carry no alpha, so they become opaque.
    if (digits.size() == 6)
        digits.prepend("FF");
    bool ok = false;
    const uint argb = digits.size() == 8 ? digits.toUInt(&ok, 16) : 0;
    // `toUInt` takes a sign or "0x"; a colour is hex digits only.
    const bool onlyDigits = std::ranges::all_of(digits, [](QChar c) { return std::isxdigit(c.toLatin1()) != 0; });
    return ok && onlyDigits ? CdAccent{QColor::fromRgba(argb)} : CdAccent{};
}

QLinearGradient CdAccent::gradient(const QRectF& area) const
{
    QLinearGradient gradient{area.topRight(), area.bottomLeft()};
    gradient.setColorAt(0, color_);
    gradient.setColorAt(1, deep());
    return gradient;
}

QColor CdAccent::qtyBg(bool dark) const
{
    return dark ? over(color_, 0.24, QColor{0x11, 0x33, 0x3A}) : over(color_, 0.12, Qt::white);
}

QColor CdAccent::shade(QColor color, double step)
{
    const QColor hsl = color.toHsl();
    const auto lightness = static_cast<float>(std::clamp(hsl.lightnessF() + step, 0.0, 1.0));
    // Qt gives a grey the hue -1, which is raised to 0; at saturation 0 the hue does not show.
    const QColor shaded =
        QColor::fromHslF(std::max(hsl.hslHueF(), 0.0F), hsl.hslSaturationF(), lightness, hsl.alphaF());
    return shaded.toRgb();
}

QString cdMoney(double amount)
{
    QString figures = QString::number(amount, 'f', 2);
    // An amount such as -0.001 rounds to this text, so the sign is dropped after rounding.
    if (figures == u"-0.00")
        figures = "0.00";
    return isolateLeftToRight(figures + " " + QString{tr("cdCurrencySar")});
}

} // namespace vantrel::customer_display

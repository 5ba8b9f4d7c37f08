#pragma once

#include <QString>

#include <optional>

namespace vantrel {

enum class ThemeMode { light, dark };

enum class MenuLayoutStyle { classic, categoryGrid };

/// How the customer display lays out the order's lines.
enum class CdItemLayout { twoColumn, adaptive, autoScroll };

/// What the customer display's promotion panel shows.
enum class CdPromoMode { image, textImage, textOnly };

// They are stored and sent by their members' names.
QString nameOf(MenuLayoutStyle style);
QString nameOf(CdItemLayout layout);
QString nameOf(CdPromoMode mode);

// Any other text gives `classic`, `adaptive` and `textImage`.
MenuLayoutStyle parseMenuLayoutStyle(const QString& name);
CdItemLayout parseCdItemLayout(const QString& name);
CdPromoMode parseCdPromoMode(const QString& name);

/// Who prints kitchen tickets: "kds", the kitchen display, for exactly that text; else "pos", the till.
QString parseKitchenPrintSource(const std::optional<QString>& source);

} // namespace vantrel

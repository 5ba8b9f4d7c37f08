/*
 * Translates the setting enums to and from their stored names, with one table per enum serving
 * both directions, so a name from `nameOf` parses back to the same member.
 */
#include "core/settings/setting_values.h"

#include "core/utils/enum_names.h"

namespace vantrel {
namespace {

// Names stand in the order of the enum's members, so reordering one side means reordering the
// other.
constexpr EnumNames<MenuLayoutStyle, 2> menuLayouts{{"classic", "categoryGrid"}};
constexpr EnumNames<CdItemLayout, 3> itemLayouts{{"twoColumn", "adaptive", "autoScroll"}};
constexpr EnumNames<CdPromoMode, 3> promoModes{{"image", "textImage", "textOnly"}};

} // namespace

QString nameOf(MenuLayoutStyle style)
{
    return menuLayouts.nameOf(style);
}

QString nameOf(CdItemLayout layout)
{
    return itemLayouts.nameOf(layout);
}

QString nameOf(CdPromoMode mode)
{
    return promoModes.nameOf(mode);
}

MenuLayoutStyle parseMenuLayoutStyle(const QString& name)
{
    return menuLayouts.find(name).value_or(MenuLayoutStyle::classic);
}

CdItemLayout parseCdItemLayout(const QString& name)
{
    return itemLayouts.find(name).value_or(CdItemLayout::adaptive);
}

CdPromoMode parseCdPromoMode(const QString& name)
{
    return promoModes.find(name).value_or(CdPromoMode::textImage);
}

QString parseKitchenPrintSource(const std::optional<QString>& source)
{
    // An absent source equals no text and so gives "pos"; case counts, so "KDS" does too.
    return source == "kds" ? "kds" : "pos";
}

} // namespace vantrel

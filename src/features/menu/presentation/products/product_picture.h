#pragma once

#include "features/menu/domain/menu_entities.h"
#include "shared/widgets/app_image.h"

namespace vantrel::menu {

/// Decoded at one width wherever it shows, so that it is held in memory once.
inline AppImage::Options productPicture(const ProductEntity& product, Length radius, Sides corners = Sides::all)
{
    return {.url = product.image.value_or(QString{}),
            .borderRadius = radius,
            .corners = corners,
            .cacheWidth = 300,
            .fallbackIcon = Icons::fastfoodOutlined};
}

} // namespace vantrel::menu

#include "features/menu/domain/menu_repository.h"

#include "core/utils/text.h"

namespace vantrel::menu {

QString searchTextOf(const ProductEntity& product)
{
    // A folded query holds no line break, so it cannot match across the two names.
    return searchFold(product.nameAR, u'\n', product.nameEN);
}

} // namespace vantrel::menu

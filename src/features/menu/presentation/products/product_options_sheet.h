#pragma once

#include "features/menu/presentation/products/product_picks.h"
#include "shared/navigation/overlays.h"

namespace vantrel::menu {

/// Asks for a dish's options, add-ons, notes and quantity, and adds it.
class ProductOptionsSheet : public View {
public:
    struct Options {
        ProductEntity product;
        bool asDialog = false;
        /// None is no cap.
        std::optional<qint64> stockCap;
        /// Takes the line in place of the shared cart, whose payment lock is then not asked.
        std::function<void(const cart::CartItemEntity&)> onAdd;
    };

    static void open(QWidget* context, const Options& options);

private:
    ProductOptionsSheet(Options options, Closer<> close);

    Node header() const;
    Node body();
    /// Without a group, the add-ons.
    Node section(std::optional<qsizetype> group, Text title, std::optional<int> limit,
                 const QList<MenuChoice>& choices);
    Node footer();
    void setQuantity(int quantity);
    void add();

    const Options options_;
    const Closer<> close_;
    Var<ProductPicks> picks_;
    Var<QString> notes_;
};

} // namespace vantrel::menu

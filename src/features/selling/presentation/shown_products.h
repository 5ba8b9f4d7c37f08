#pragma once

#include "features/menu/presentation/menu_state.h"

namespace vantrel::selling {

/// `MenuState::filteredProducts`, kept for the last few categories and searches of one menu. A return to a category or
/// a letter rubbed out finds its products again, and a search that holds one kept looks only through that one's
/// products: a tap on a category or a key would otherwise look through every dish on the menu.
class ShownProducts {
public:
    QList<menu::ProductEntity> of(const menu::MenuState& state);

private:
    struct Shown {
        std::optional<QString> categoryId;
        /// Folded.
        QString query;
        QList<qsizetype> indexes;
        QList<menu::ProductEntity> products;
    };

    /// Whether the kept lists are of this menu, branch and hours.
    bool keptFor(const menu::MenuState& state) const;
    void keep(Shown shown);

    /// Held, so that their data cannot change unseen: another list with the same data is the same list.
    QList<menu::ProductEntity> allProducts_;
    QStringList searchTexts_;
    std::optional<QString> branchId_;
    bool hoursMarksOn_ = false;
    /// The latest first.
    QList<Shown> kept_;
};

} // namespace vantrel::selling

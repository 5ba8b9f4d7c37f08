/*
 * Declares the card for one kitchen printer, which reads and writes its choices through the
 * settings bloc.
 */
#pragma once

#include "core/settings/settings_bloc.h"
#include "features/menu/domain/category_model.h"
#include "features/printer/domain/printer_device.h"
#include "shared/ui.h"

namespace vantrel::settings {

/// How one kitchen printer prints, and which categories of the menu it receives.
class KitchenPrinterSettingsCard : public View {
public:
    KitchenPrinterSettingsCard(const Prop<printer::PrinterDeviceEntity>& device,
                               const Prop<QList<menu::CategoryEntity>>& categories, const Prop<bool>& connected);

private:
    // Returns a list of its own, which toggle can edit without touching the bloc's state.
    QStringList assigned() const { return bloc_.state().kitchenCategories(printerId_); }
    // Carries the complete new list, not a difference, so start from assigned() to keep the other
    // categories.
    void assign(const QStringList& categoryIds) { bloc_.add(KitchenCategoriesChanged{printerId_, categoryIds}); }
    void toggle(const QString& categoryId);

    Node modeButton(const QString& mode, Text label, Icons icon);
    Node categoriesHeading();
    Node categoryPill(const Prop<menu::CategoryEntity>& category);

    // Key for every read and event of this card.
    const QString printerId_;
    SettingsBloc& bloc_ = BlocScope::of<SettingsBloc>();
};

} // namespace vantrel::settings

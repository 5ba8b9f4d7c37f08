/*
 * Declares the state, the events and the bloc through which the print settings are read and
 * changed. The bloc keeps no settings of its own beyond the state, and the repository must outlive
 * it because it is held by reference.
 */
#pragma once

#include "core/settings/settings_repository.h"
#include "runtime/bloc.h"

namespace vantrel {

struct SettingsState {
    QString receiptFooterText;
    KitchenPrinterSettings kitchenPrinterSettings;

    static SettingsState fromRepository(const SettingsRepository& repository);
    QString kitchenPrintMode(const QString& printerId) const;
    QStringList kitchenCategories(const QString& printerId) const;

    bool operator==(const SettingsState&) const = default;
};

struct ReceiptFooterChanged {
    QString text;
    /// Ends as the write did.
    Completer<> stored{};
};
struct KitchenPrintModeChanged {
    QString printerId;
    QString mode;
};
struct KitchenCategoriesChanged {
    QString printerId;
    // Replaces the printer's whole list, so send every chosen id, not just the new one.
    QStringList categoryIds;
};

using SettingsEvent = std::variant<ReceiptFooterChanged, KitchenPrintModeChanged, KitchenCategoriesChanged>;

class SettingsBloc : public Bloc<SettingsEvent, SettingsState> {
public:
    explicit SettingsBloc(SettingsRepository& repository);

private:
    void handle(SettingsEvent event) override;
    Task<> on(ReceiptFooterChanged event)
    {
        return completeWith(event.stored, repository_.setReceiptFooterText(event.text));
    }
    // Nothing here waits for storage: the repository starts that write itself, so its outcome does
    // not reach the sender.
    void on(KitchenPrintModeChanged event) { repository_.setKitchenPrintMode(event.printerId, event.mode); }
    void on(KitchenCategoriesChanged event) { repository_.setKitchenCategories(event.printerId, event.categoryIds); }

    SettingsRepository& repository_;
    // Declared after `repository_`, which its listener reads, so it is set up later and destroyed
    // first.
    Subscription changes_;
};

} // namespace vantrel

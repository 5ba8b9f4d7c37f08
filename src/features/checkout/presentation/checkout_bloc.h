/*
 * Declares the bloc that outlives single dialogs and carries a sale from the press of pay to its
 * outcome. Events enter through handle, which picks the matching on overload; the submit path then
 * goes through refusal, captureSale and settleOutcome. The counters and flags at the end are kept
 * outside the emitted state because they must survive the reset that each new dialog makes.
 */
#pragma once

#include "features/checkout/presentation/checkout_state.h"

namespace vantrel {
class AppEventBus;
}
namespace vantrel::cart {
class CartRepository;
class HeldOrdersRepository;
} // namespace vantrel::cart
namespace vantrel::menu {
class BranchRepository;
class MenuRepository;
} // namespace vantrel::menu
namespace vantrel::tables {
class TablesRepository;
}

namespace vantrel::checkout {

class SaleRoads;
struct Sale;

struct TableChoice {
    QString floorId;
    QString tableId;
};

/// The table that the next checkout opens on; the floor plan fills it.
inline std::optional<TableChoice> pendingCheckoutTable;

/// The one state holder behind every checkout dialog. A sale runs on here when its dialog is closed.
class CheckoutBloc : public Bloc<CheckoutEvent, CheckoutState> {
public:
    CheckoutBloc(cart::CartRepository& cart, cart::HeldOrdersRepository& held, menu::BranchRepository& branches,
                 const menu::MenuRepository& menu, tables::TablesRepository& tables, SaleRoads& roads,
                 AppEventBus& bus);

private:
    // An error that came when no dialog was open, with the key of the cart it concerns.
    struct UnseenError {
        QString text;
        QString cartKey;
    };

    void handle(CheckoutEvent event) override;
    void on(CheckoutStarted);
    void on(CheckoutDialogClosed);
    Task<> on(CheckoutOrderTypeChanged event);
    void on(CheckoutPaymentMethodChanged event);
    void on(CheckoutFloorChanged event);
    void on(CheckoutTableChanged event);
    Task<> on(CheckoutFloorsRetried);
    Task<> on(CheckoutSubmitted event);

    std::optional<TableChoice> tableToOpenOn();
    double dineInServiceFee() const;
    Json getBranchData() const;

    // Gives the reason why pay can't go ahead, or nothing. Not const, as it can switch points off
    // in the cart.
    std::optional<QString> refusal();
    // Writes the typed amounts to the cart before copying it.
    Sale captureSale(const CheckoutSubmitted& event);
    void settleOutcome(const std::optional<QString>& recalledId);

    // The bloc holds references only, so all of these must outlive it.
    cart::CartRepository& cart_;
    cart::HeldOrdersRepository& held_;
    menu::BranchRepository& branches_;
    const menu::MenuRepository& menu_;
    tables::TablesRepository& tables_;
    SaleRoads& roads_;
    AppEventBus& bus_;
    int openDialogs_ = 0;
    // Blocks a second sale even from a new dialog, whose state starts with isSubmitting false.
    bool saleInFlight_ = false;
    // Number of the newest floors read; an answer with a lower number is dropped.
    int floorsRead_ = 0;
    std::optional<UnseenError> unseenError_;
};

} // namespace vantrel::checkout

/*
 * Tells the service locator how to build the cart feature: the shared cart and a factory for
 * private ones, the held orders with their kitchen sender and parking, the use cases and the bloc.
 * Most entries are factories that run on request, but the last step of registerCart fetches the
 * shared cart at once. Whatever that cart's factory looks up must therefore be registered before.
 */
#include "features/cart/di/register_cart.h"

#include "core/settings/app_settings_repository.h"
#include "core/settings/settings_repository.h"
#include "features/cart/data/cart_add_sound.h"
#include "features/cart/data/cart_remote_data_source_impl.h"
#include "features/cart/data/cart_repository_impl.h"
#include "features/cart/data/held_orders_repository_impl.h"
#include "features/cart/domain/cart_parking.h"
#include "features/cart/domain/held_kitchen_sender.h"
#include "features/cart/presentation/cart_bloc.h"
#include "features/menu/domain/branch_repository.h"
#include "features/menu/domain/menu_repository.h"
#include "features/printer/domain/printer_repository.h"
#include "shared/navigation/navigator.h"
#include "shared/widgets/app_toast.h"

namespace vantrel::cart {
namespace {

/// What the shared cart and the private ones have in common.
CartRepositoryImpl::Collaborators collaboratorsOf(ServiceLocator& locator)
{
    // The two lambdas hold a reference to the locator and ask it on each call, so a change of
    // branch reaches existing carts. The locator must outlive them.
    return {
        .remote = locator.get<CartRemoteDataSource>(),
        .branchId = [&] { return locator.get<menu::BranchRepository>().selectedBranchId(); },
        .onItemAdded = [&] { locator.get<CartAddSound>().play(); },
    };
}

void registerCarts(ServiceLocator& locator)
{
    locator.lazy<CartRemoteDataSource, CartRemoteDataSourceImpl>(needs<ApiClient>);
    // The setting is read through a lambda, not captured as a value.
    locator.lazy<CartAddSound>([&] {
        return std::make_unique<CartAddSound>(
            [&] { return locator.get<AppSettingsRepository>().values().cartAddSoundOn; },
            [&] { return locator.get<Audio>().createPlayer(); });
    });
    locator.lazy<CartRepository>([&] {
        auto collaborators = collaboratorsOf(locator);
        // Only the shared cart gets these two; the private carts below leave them unset.
        collaborators.eventBus = &locator.get<AppEventBus>();
        collaborators.menu = &locator.get<menu::MenuRepository>();
        return std::make_unique<CartRepositoryImpl>(std::move(collaborators));
    });
    locator.put(std::make_unique<PrivateCartFactory>(
        [&] { return std::make_unique<CartRepositoryImpl>(collaboratorsOf(locator)); }));
}

void registerHeldOrders(ServiceLocator& locator)
{
    locator.lazy<HeldOrdersRepository, HeldOrdersRepositoryImpl>(needs<Preferences, AppEventBus>);
    locator.lazy<HeldKitchenSender>([&] {
        return std::make_unique<HeldKitchenSender>(
            locator.get<HeldOrdersRepository>(), locator.get<printer::PrinterRepository>(),
            locator.get<menu::MenuRepository>(), locator.get<AppSettingsRepository>(),
            locator.get<SettingsRepository>(),
            [](const QString& message) { AppToast::error(rootNavigatorKey, message); });
    });
    locator.lazy<CartParking>([&] {
        // Nothing here awaits the print, so parking returns without its result. The sender takes
        // both arguments by value, so its task does not depend on these references once the call
        // returns.
        const auto sendToKitchen = [&](const HeldOrder& order, const KitchenSent& sentBefore) {
            spawn(locator.get<HeldKitchenSender>().sendHeldOrderToKitchen(order, sentBefore));
        };
        return std::make_unique<CartParking>(locator.get<CartRepository>(), locator.get<HeldOrdersRepository>(),
                                             sendToKitchen);
    });
}

template <typename... UseCase>
CartUseCases registerUseCases(ServiceLocator& locator)
{
    (locator.lazy<UseCase>(needs<CartRepository>), ...);
    // Braces evaluate left to right, so the order of the template arguments must match the members
    // of CartUseCases. All are registered before the first is fetched.
    return {locator.get<UseCase>()...};
}

} // namespace

void registerCart(ServiceLocator& locator)
{
    registerCarts(locator);
    registerHeldOrders(locator);
    const CartUseCases useCases =
        registerUseCases<AddCartItemUseCase, RemoveCartItemUseCase, UpdateCartQuantityUseCase, ClearCartUseCase,
                         FindCustomerUseCase, ApplyCouponUseCase, FetchCouponsUseCase, SelectCouponUseCase,
                         RequestPointsOtpUseCase, VerifyPointsOtpUseCase, ResendPointsOtpUseCase>(locator);
    locator.put(std::make_unique<CartBloc>(locator.get<CartRepository>(), useCases));
}

} // namespace vantrel::cart

/*
 * Tells the locator how to build the kitchen's services, from the data source up to the automatic
 * printer. Registration builds none of them; each is made when first asked for, with its
 * dependencies taken from the same locator.
 */
#include "features/kitchen/di/register_kitchen.h"

#include "core/network/web_socket_client.h"
#include "core/settings/app_settings_repository.h"
#include "core/settings/settings_repository.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/kitchen/presentation/kitchen_bloc.h"
#include "features/kitchen/presentation/services/kitchen_auto_printer.h"
#include "features/menu/domain/branch_repository.h"
#include "features/menu/domain/menu_repository.h"
#include "features/printer/domain/printer_repository.h"
#include "platform/audio.h"
#include "platform/preferences.h"
#include "shared/navigation/navigator.h"
#include "shared/widgets/app_toast.h"

namespace vantrel::kitchen {

void registerKitchen(ServiceLocator& locator)
{
    locator.lazy<KitchenRemoteDataSource, KitchenRemoteDataSourceImpl>(needs<ApiClient>);
    locator.lazy<KitchenRepository, KitchenRepositoryImpl>(
        needs<KitchenRemoteDataSource, WebSocketClient, menu::BranchRepository, Preferences, AppEventBus>);
    locator.lazy<KitchenBloc>(needs<KitchenRepository, AppSettingsRepository, Audio>);
    // Written out because the printer also needs a callback. The locator is captured by reference
    // and must outlive this factory.
    locator.lazy<KitchenAutoPrinter>([&locator] {
        // C++ does not fix the order in which these arguments are evaluated, so no service may
        // count on another being fetched first. The toast's text is looked up when printing fails.
        return std::make_unique<KitchenAutoPrinter>(
            locator.get<AppSettingsRepository>(), locator.get<auth::AuthBloc>(), locator.get<KitchenRepository>(),
            locator.get<menu::MenuRepository>(), locator.get<printer::PrinterRepository>(),
            locator.get<SettingsRepository>(), locator.get<Preferences>(),
            [] { AppToast::error(rootNavigatorKey, vantrel::tr("kdsPrintFailed")()); });
    });
}

} // namespace vantrel::kitchen

#pragma once

#include "core/auth/restaurant_apps.h"
#include "features/auth/data/restaurant_model.h"
#include "features/auth/data/user_model.h"
#include "runtime/worker.h"

namespace vantrel {
class DatabaseHelper;
class Preferences;
class SecureStorage;
struct AppFolders;
} // namespace vantrel

namespace vantrel::auth {

/// What of a session survives a restart: the token in secure storage, the records in `auth_cache`, the logo in a
/// file. Only `saveToken` and `clearToken` can fail; whatever else cannot be read counts as not kept.
class AuthLocalDataSource {
public:
    AuthLocalDataSource(SecureStorage& secrets, Preferences& preferences, DatabaseHelper& db,
                        const AppFolders& folders);

    Task<> saveToken(QString token);
    /// Moves a token that an earlier version left in the preferences into secure storage.
    Task<std::optional<QString>> getSavedToken();
    Task<> clearToken();

    Task<> cacheAuth(std::optional<UserModel> user, std::optional<RestaurantModel> restaurant);
    /// Nothing deletes the kept list.
    Task<> cacheApps(std::optional<RestaurantApps> apps);
    Task<std::optional<UserModel>> getCachedUser();
    Task<std::optional<RestaurantModel>> getCachedRestaurant();
    Task<std::optional<RestaurantApps>> getCachedApps();
    /// Deletes the user and the apps list, which belong to one account.
    Task<> forgetAccount();
    Task<> clearAuthCache();

    /// Bytes that are no image leave the file as it is.
    Task<> saveLogoBytes(QByteArray bytes);
    /// A file that is no image is deleted.
    Task<std::optional<QByteArray>> loadLogoBytes();
    Task<> deleteLogo();

private:
    Task<> removePlainToken();
    Task<> writeRow(QString key, Json value);
    Task<> deleteRow(QString key);
    template <typename Record, typename Read>
    Task<std::optional<Record>> readRow(QString key, Read read);

    SecureStorage& secrets_;
    Preferences& preferences_;
    DatabaseHelper& db_;
    QString logoPath_;
    /// One thread, so that a sign-out's delete never overtakes an earlier save.
    SerialWorker logoWorker_{"logo"};
};

} // namespace vantrel::auth

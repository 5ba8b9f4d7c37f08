/*
 * Stores and restores a session. A token is looked for in secure storage first and then in the
 * preferences, from where it is moved. The user, restaurant and apps records are JSON rows told
 * apart by key, and they share helpers that treat a failed read like an absent row. Logo work is
 * queued on one worker, so loads, saves and deletes run in order.
 */
#include "features/auth/data/auth_local_data_source.h"

#include "core/database/database_helper.h"
#include "core/network/remote_image.h"
#include "core/settings/stored_keys.h"
#include "features/auth/data/apps_models.h"
#include "platform/app_folders.h"
#include "platform/files.h"
#include "platform/secure_storage.h"
#include "runtime/best_effort.h"
#include "runtime/clock.h"

#include <QDir>
#include <QFileInfo>

namespace vantrel::auth {
namespace {

constexpr auto userRow = "user_data";
constexpr auto restaurantRow = "restaurant_data";
constexpr auto appsRow = "apps_data";

std::optional<QByteArray> readLogo(const QString& path)
{
    QFile file{path};
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (RemoteImage::looksLikeImage(bytes))
        return bytes;
    // The file is still open here; QFile closes it before removing it.
    file.remove();
    return std::nullopt;
}

} // namespace

AuthLocalDataSource::AuthLocalDataSource(SecureStorage& secrets, Preferences& preferences, DatabaseHelper& db,
                                         const AppFolders& folders)
    : secrets_(secrets), preferences_(preferences), db_(db), logoPath_(folders.documents + "/restaurant_logo.png")
{}

Task<> AuthLocalDataSource::saveToken(QString token)
{
    // The secure write must come first: if it throws, the copy in the preferences is still there
    // and the token is not lost.
    co_await secrets_.write(keys::accessToken.name, token);
    co_await removePlainToken();
}

Task<std::optional<QString>> AuthLocalDataSource::getSavedToken()
{
    // The outer optional tells whether the read worked, the inner one whether a token was stored.
    // Both failures become nothing here, and the preferences are tried next.
    const auto secure = (co_await bestEffort(secrets_.read(keys::accessToken.name))).value_or(std::nullopt);
    if (secure && !secure->isEmpty())
        co_return secure;

    const auto plain = preferences_.getString(keys::accessToken.name);
    if (!plain || plain->isEmpty())
        co_return std::nullopt;
    // The token is returned even when the move fails; the plain copy then stays, and the next call
    // tries again.
    co_await bestEffort(saveToken(*plain));
    co_return plain;
}

Task<> AuthLocalDataSource::clearToken()
{
    // An entry that stayed would sign this user in again at the next start; an empty one counts as no token.
    if (!co_await bestEffort(secrets_.remove(keys::accessToken.name)))
        co_await bestEffort(secrets_.write(keys::accessToken.name, ""));
    co_await removePlainToken();
}

Task<> AuthLocalDataSource::removePlainToken()
{
    if (preferences_.contains(keys::accessToken.name))
        co_await preferences_.remove(keys::accessToken.name);
}

Task<> AuthLocalDataSource::writeRow(QString key, Json value)
{
    const SqlRecord row{{"key", key}, {"value", json::encode(value)}, {"updated_at", nowSeconds()}};
    co_await bestEffort(db_.insert("auth_cache", row, OnConflict::Replace));
}

Task<> AuthLocalDataSource::deleteRow(QString key)
{
    co_await bestEffort(db_.execute("DELETE FROM auth_cache WHERE key = ?", {key}));
}

template <typename Record, typename Read>
Task<std::optional<Record>> AuthLocalDataSource::readRow(QString key, Read read)
{
    try {
        // `read` may itself return nothing, as the apps reader does for a value that is no list;
        // the caller cannot tell that from a missing row.
        if (const auto row = co_await db_.queryOne("SELECT value FROM auth_cache WHERE key = ?", {key}))
            co_return read(json::parse(row->text("value").value_or(QString{})));
    } catch (const std::exception& error) {
        // The unreadable row is only logged and stays in the table until it is replaced or
        // deleted.
        debugPrint("The cached " + key + " cannot be read: " + error.what());
    }
    co_return std::nullopt;
}

Task<> AuthLocalDataSource::cacheAuth(std::optional<UserModel> user, std::optional<RestaurantModel> restaurant)
{
    // Both are queued before either is awaited, so that a sign-out's clearing cannot come between them.
    std::vector<Task<>> writes;
    // An absent record leaves its row as it was, unlike in `cacheApps`, where nothing means
    // delete.
    if (user)
        writes.push_back(writeRow(userRow, user->toJson()));
    if (restaurant)
        writes.push_back(writeRow(restaurantRow, restaurant->toJson()));
    for (Task<>& write : writes)
        co_await write;
}

Task<> AuthLocalDataSource::cacheApps(std::optional<RestaurantApps> apps)
{
    return apps ? writeRow(appsRow, RestaurantAppsModel::toJson(*apps)) : deleteRow(appsRow);
}

Task<std::optional<UserModel>> AuthLocalDataSource::getCachedUser()
{
    return readRow<UserModel>(userRow, UserModel::fromJson);
}

Task<std::optional<RestaurantModel>> AuthLocalDataSource::getCachedRestaurant()
{
    return readRow<RestaurantModel>(restaurantRow, RestaurantModel::fromJson);
}

Task<std::optional<RestaurantApps>> AuthLocalDataSource::getCachedApps()
{
    return readRow<RestaurantApps>(appsRow, RestaurantAppsModel::fromJson);
}

Task<> AuthLocalDataSource::forgetAccount()
{
    // The restaurant's row, the token and the logo stay.
    co_await deleteRow(userRow);
    co_await cacheApps(std::nullopt);
}

Task<> AuthLocalDataSource::clearAuthCache()
{
    // Empties all rows at once, the restaurant's included; the token and the logo have their own
    // clearing.
    co_await bestEffort(db_.execute("DELETE FROM auth_cache"));
}

Task<> AuthLocalDataSource::saveLogoBytes(QByteArray bytes)
{
    // Bytes that are no image are dropped without an error. The job gets its own copies of the
    // path and the bytes, so it reads no member of this object from the worker's thread.
    if (RemoteImage::looksLikeImage(bytes))
        co_await bestEffort("Saving the logo",
                            logoWorker_.run([path = logoPath_, bytes] { replaceFile(path, bytes); }));
}

Task<std::optional<QByteArray>> AuthLocalDataSource::loadLogoBytes()
{
    // Loading goes through the worker, too, because it may delete the file: run beside a save, it
    // could remove the logo just written. A load queued after a save also sees that save's result.
    return logoWorker_.run([path = logoPath_] { return readLogo(path); });
}

Task<> AuthLocalDataSource::deleteLogo()
{
    // The result of the removal is ignored, so deleting a logo that does not exist is no error.
    return logoWorker_.run([path = logoPath_] { QFile::remove(path); });
}

} // namespace vantrel::auth

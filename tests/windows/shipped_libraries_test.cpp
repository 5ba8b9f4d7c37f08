#include "core/database/sql_connection.h"
#include "platform/audio.h"
#include "platform/secure_storage.h"
#include "support/async.h"

#include <QImageReader>
#include <QNetworkInformation>
#include <QSslSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// These run from a folder put together like the shipped one, so a plugin left out of it fails here.

namespace vantrel {
namespace {

using test::await;

TEST(ShippedLibraries, ASecretOutlivesItsStore)
{
    // Past 2,560 bytes a secret spills into credential attributes, which Wine does not keep.
    const QString token = QString{"0123456789"}.repeated(200);
    await(systemSecureStorage("Vantrel test")->write("token", token));

    const auto store = systemSecureStorage("Vantrel test");
    EXPECT_EQ(await(store->read("token")), token);
    await(store->remove("token"));
    EXPECT_EQ(await(systemSecureStorage("Vantrel test")->read("token")), std::nullopt);
}

TEST(ShippedLibraries, SqliteKeepsAFileUnderAnArabicName)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("مطعم.db");
    SqlConnection{path}.execute("CREATE TABLE sales AS SELECT 'شاورما' AS item");
    EXPECT_EQ(SqlConnection{path}.queryOne("SELECT item FROM sales").value().text("item"), "شاورما");
}

TEST(ShippedLibraries, TlsReachabilityAndThePictureFormatsLoad)
{
    EXPECT_TRUE(QSslSocket::supportsSsl());
    EXPECT_FALSE(QNetworkInformation::availableBackends().isEmpty());
    for (const char* format : {"png", "jpeg", "gif", "svg"})
        EXPECT_TRUE(QImageReader::supportedImageFormats().contains(format)) << format;
}

TEST(ShippedLibraries, ASoundIsAnsweredWithOrWithoutSpeakersAndPlayersEndCleanly)
{
    const auto audio = systemAudio();
    const auto player = audio->createPlayer();
    EXPECT_FALSE(await(player->play("sounds/absent.mp3")));
    await(player->play(Sounds::newOrder, {.loop = true}));
    player->stop();
    await(audio->createPlayer()->play(Sounds::cartAdd));
}

} // namespace
} // namespace vantrel

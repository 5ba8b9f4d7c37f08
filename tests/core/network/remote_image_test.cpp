/*
 * Checks how images are recognised, downloaded, kept and given up on. The general call and the one
 * for printing share their results, their running downloads and the block after a failure, but the
 * print call waits for less time. The fake clock sets every delay, and the office's request count
 * shows whether the network was used.
 */
#include "core/network/remote_image.h"

#include "core/network/network_fixture.h"

namespace vantrel::test {
namespace {

// The eight signature bytes and "rest" make twelve, the shortest length that is recognised: cut to
// eleven, the same bytes are refused below.
const QByteArray png{"\x89PNG\r\n\x1a\nrest"};

class RemoteImageTest : public NetworkFixture {
protected:
    RemoteImage images;
    const QString url = office.baseUrl() + "/logo.png";
};

TEST_F(RemoteImageTest, KnowsImagesByTheirFirstBytes)
{
    for (const QByteArray start : {"\x89PNG\r\n\x1a\n", "\xff\xd8\xff", "GIF8", "BM", "RIFF....WEBP"})
        EXPECT_TRUE(RemoteImage::looksLikeImage(start.leftJustified(12)));
    for (const QByteArray& other : {png.left(11), QByteArray{"RIFF....WAVE"}, QByteArray{"<html></html>"}})
        EXPECT_FALSE(RemoteImage::looksLikeImage(other));
}

TEST_F(RemoteImageTest, AFailureBlocksForAMinuteAndASuccessServesEveryQuery)
{
    // The 404 carries a valid PNG, so its status alone must make it fail. At 59s the block still
    // holds and no second request goes out; one more second lets the next round ask again.
    for (const Fault& failure : {Fault::raw(404, png), Fault::garbage()}) {
        office.clearRequests();
        office.failOnce("*", failure);
        EXPECT_FALSE(await(images.download(url)));
        clock.advance(59s);
        EXPECT_FALSE(await(images.downloadForPrint(url)));
        EXPECT_EQ(office.count(), 1);
        clock.advance(1s);
    }
    EXPECT_FALSE(await(images.download("file:///etc/passwd")));
    EXPECT_FALSE(await(images.downloadForPrint(std::nullopt)));

    office.failOnce("*", Fault::raw(200, png));
    EXPECT_EQ(await(images.download(url + "?signature=1")), png);
    // With the office gone, the second address can only be served from what was kept under the
    // first, which differs in its query alone.
    office.stop();
    EXPECT_EQ(await(images.downloadForPrint(url + "?signature=2")), png);
}

TEST_F(RemoteImageTest, APrintGoesOnWithoutALateLogoAndTheNextOneJoinsItsDownload)
{
    office.failOnce("*", Fault::raw(200, png).held());
    auto first = images.downloadForPrint(url);
    waitForHeld(1);
    // This ends the print's patience but not the download, which stays held. After another 700ms
    // it is 1.5s old, still under the limit of three seconds, so the second print can join it.
    clock.advance(800ms);
    EXPECT_FALSE(await(std::move(first)));

    clock.advance(700ms);
    auto second = images.downloadForPrint(url);
    office.release();
    EXPECT_EQ(await(std::move(second)), png);
    EXPECT_EQ(office.count(), 1);
}

TEST_F(RemoteImageTest, GivesUpAfterThreeSeconds)
{
    office.failOnce("*", Fault::hang());
    auto download = images.download(url);
    ASSERT_EVENTUALLY(office.heldCount() == 1 && !clock.hasTimerIn(2s));
    // Stopping 1ms short and then adding it pins the limit to exactly three seconds.
    clock.advance(3s - 1ms);
    EXPECT_FALSE(download.isReady());
    clock.advance(1ms);
    EXPECT_FALSE(await(std::move(download)));
}

} // namespace
} // namespace vantrel::test

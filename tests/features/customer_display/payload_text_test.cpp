/*
 * Checks that an image handed to `encode` beside the message ends up where a plain JSON assignment
 * would put it. Both sides are compared as parsed values, so key order and spacing do not matter.
 */
#include "display_messages.h"
#include "features/customer_display/data/customer_display_payload.h"

#include <gmock/gmock.h>

namespace vantrel::customer_display {
namespace {

using namespace test;

TEST(PayloadText, SetsThePromotionImageInAsJsonWouldWriteIt)
{
    Json sent = cart(1);
    // A text that looks like the key must not take the image.
    sent["brand"]["nameEn"] = R"("imageBase64":"")";
    sent["promo"]["title"] = R"(say "imageBase64":"" \ )";
    // The second image holds characters that JSON must escape.
    for (const QString& image : {pngBase64(), QString{R"(not"base64\)"}, QString{}}) {
        Json expected = sent;
        expected["promo"]["imageBase64"] = image;
        EXPECT_EQ(json::parse(CustomerDisplayPayload::encode(sent, image)), expected) << image.left(20).toStdString();
    }
    // Without a promotion there is no place for the image, and the message stays as it was.
    const Json idle = header("idle");
    EXPECT_EQ(json::parse(CustomerDisplayPayload::encode(idle, pngBase64())), idle);
}

} // namespace
} // namespace vantrel::customer_display

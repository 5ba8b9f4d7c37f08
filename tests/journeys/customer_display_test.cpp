/*
 * Runs a till against a customer's screen that exists only offscreen, and checks that what the
 * cashier does reaches it. The fixture puts a scripted image picker and the second display into
 * the platform; each test then signs in, works the cashier's window and reads the outcome from the
 * customer window's cubit or from the stored settings. The cubit's state is a variant that is
 * idle, cart or paid, and `std::get` throws on the wrong one, so tests wait for the kind they need
 * before they read its fields.
 */
#include "app/platform_layers.h"
#include "app/screen_second_display.h"
#include "core/settings/app_settings_repository.h"
#include "features/customer_display/domain/customer_display_service.h"
#include "features/customer_display/presentation/customer_display_app.h"
#include "shared/kit/scroll.h"

#include "platform/image_picker.h"
#include "platform/preferences.h"
#include "support/cart_driver.h"
#include "support/checkout_driver.h"
#include "support/journey.h"
#include "support/pos_driver.h"
#include "support/reader.h"
#include "support/settings_driver.h"
#include "support/shell_driver.h"
#include <QFile>
#include <QTemporaryDir>

namespace vantrel::test {
namespace {

using customer_display::CdCart;
using customer_display::CdIdle;
using customer_display::CdPaid;
using customer_display::CustomerDisplayApp;

/// Answers with the file the test names, or nothing as a cancelled dialog does.
struct ScriptedPicker : ImagePicker {
    Task<std::optional<QString>> pickImage(Request) override { co_return answer; }
    std::optional<QString> answer;
};

/// A till with a customer's screen, its window painted but never shown.
class ACustomerWatches : public Journey {
protected:
    void adjustPlatform(PlatformLayers& platform) override
    {
        // The platform owns the picker. The raw pointer is kept beside it so that a test can
        // script the answer later, and it is good only while the platform holds this very picker.
        platform.imagePicker.reset(picker = new ScriptedPicker);
        // `mode` is read here, at construction. Changing the field afterwards does nothing to a
        // display that has already been handed over.
        auto display = std::make_unique<ScreenSecondDisplay>(mode);
        display->setEntry("customer_display", secondaryDisplayMain);
        platform.secondDisplay = std::move(display);
    }

    // Fails loudly with an exception instead of returning null, so a test that expects no window
    // must ask the display itself. A window of another type ends in the same exception.
    CustomerDisplayApp& customerWindow()
    {
        auto* shown =
            dynamic_cast<CustomerDisplayApp*>(dynamic_cast<ScreenSecondDisplay&>(sl.get<SecondDisplay>()).window());
        if (!shown)
            throw std::runtime_error("No customer window");
        return *shown;
    }

    // Looks the window up afresh on each call, so that a test which restarts the application does
    // not go on reading the old window.
    const auto& state() { return customerWindow().cubit().state(); }

    void signInAndAttach()
    {
        office.openDrawer();
        setLanguage("ar");
        openWindow();
        signInAs(sample::cashier);
        clock.advance(800ms);
        waitForPage(Routes::pos);
    }

    // Returns at once if a paid view is already up, even one left from an earlier sale. After a
    // second payment the caller must therefore settle first, or it may read the first total.
    double paidTotal()
    {
        waitUntil([this] { return std::holds_alternative<CdPaid>(state()); }, "the paid view");
        return std::get<CdPaid>(state()).total;
    }

    ScreenSecondDisplay::Mode mode = ScreenSecondDisplay::Mode::offscreen;
    ScriptedPicker* picker = nullptr;
};

TEST_F(ACustomerWatches, FromWelcomeToThanksAndBack)
{
    signInAndAttach();
    waitUntil(
        [this] {
            // Name and logo are awaited together: an idle view alone proves little, since the
            // window is also idle, with an empty name, once nobody is signed in.
            const auto* idle = std::get_if<CdIdle>(&state());
            return idle && idle->displayName() == "مطعم سعفة وجمر" && idle->logo;
        },
        "the restaurant's welcome");

    pos::addProduct(sample::shawarma);
    waitUntil([this] { return std::holds_alternative<CdCart>(state()); }, "the cart");
    // Kept as a plain number because the state it comes from is replaced as soon as the sale is
    // paid.
    const double first = std::get<CdCart>(state()).grandTotal;
    EXPECT_GT(first, 0);
    cart_panel::pay();
    checkout::payCard();
    EXPECT_DOUBLE_EQ(paidTotal(), first);

    // A second sale inside the four seconds shows its own total.
    clock.advance(1s);
    pos::addProduct(sample::hummus);
    cart_panel::pay();
    checkout::payCard();
    // The first thanks is still showing, so waiting for a paid view would succeed immediately.
    // Settling lets the second sale take its place before the total is read.
    settle();
    const double second = paidTotal();
    EXPECT_NE(second, first);
    EXPECT_DOUBLE_EQ(second, std::get<CdPaid>(state()).total);

    // The second sale was paid 1 s after the first, so these 4 s complete its own showing, 5 s
    // after the first thanks.
    clock.advance(4s);
    settle();
    waitUntil([this] { return std::holds_alternative<CdIdle>(state()); }, "the welcome again");

    // Pay later: no thanks yet.
    pos::addProduct(sample::hummus);
    cart_panel::pay();
    checkout::chooseDineIn(sample::groundFloor, "table-1-1");
    checkout::chooseMethod("pay-later");
    checkout::confirm();
    // There is no event to wait for when nothing should happen, so pending work is finished before
    // the absence is checked.
    settle();
    EXPECT_FALSE(std::holds_alternative<CdPaid>(state()));

    navigation::signOut();
    waitUntil(
        [this] {
            const auto* idle = std::get_if<CdIdle>(&state());
            return idle && idle->displayName().isEmpty();
        },
        "the name gone");
}

TEST_F(ACustomerWatches, NoneOpensNoWindowAndOffersNoSettings)
{
    // The fixture starts with the offscreen mode, so the application has to be restarted for a
    // display without a window to be built.
    mode = ScreenSecondDisplay::Mode::none;
    restart();
    signInAndAttach();
    EXPECT_FALSE(sl.get<customer_display::CustomerDisplayService>().isAttached());
    EXPECT_EQ(dynamic_cast<ScreenSecondDisplay&>(sl.get<SecondDisplay>()).window(), nullptr);
    settings::openAppSettings();
    EXPECT_THAT(visibleTexts(), testing::Not(testing::Contains(said("cdSettingsTitle"))));
}

TEST_F(ACustomerWatches, SettingsChangeTheWindowAtOnce)
{
    signInAndAttach();
    pos::addProduct(sample::shawarma);
    settings::openAppSettings();
    scrollIntoView(&waitFor("customerDisplaySettings"));
    // Returns a copy of the current cart at each call. It throws while the window shows anything
    // else, which is why the first wait checks the kind of state.
    const auto cart = [this] { return std::get<CdCart>(state()); };
    waitUntil([&] { return std::holds_alternative<CdCart>(state()); });

    tap("swatch_E23744");
    waitUntil([&] { return std::holds_alternative<CdCart>(state()) && cart().look.accent == "#E23744"; }, "the accent");
    tap("cdLayout_twoColumn");
    waitUntil([&] { return cart().itemLayout == "twoColumn"; }, "the layout");
    // The state only says which layout was asked for; this asks the window which form its list has
    // really taken.
    EXPECT_EQ(customerWindow().listForm(), customer_display::CdListForm::twoColumn);
    type("promoTitle", "Eid");
    waitUntil([&] { return cart().promo.title == "Eid"; }, "the title");
    tap("promo_textOnly");
    waitUntil([&] { return cart().promo.mode == "textOnly"; }, "the mode");
    // The window's change must also have reached the stored settings, not just the view.
    EXPECT_EQ(sl.get<AppSettingsRepository>().values().cdPromoTitle, "Eid");
}

/// Its promotion, layouts and accents are read as groups of choices, each accent by its colour's name, and a reader's
/// press on one chooses it as a tap does.
TEST_F(ACustomerWatches, ItsSettingsAreReadAsGroupsOfNamedChoices)
{
    signInAndAttach();
    settings::openAppSettings();
    waitFor("customerDisplaySettings");
    settle();
    EXPECT_THAT(readerProblems(), testing::IsEmpty());
    EXPECT_THAT(choiceActionProblems(), testing::IsEmpty());
    // An assertion, not an expectation, because the next line dereferences what was heard.
    ASSERT_TRUE(heard(said("colorTeal")));
    EXPECT_TRUE(heard(said("colorTeal"))->state().checked) << "the stored accent";
    pressHeard(said("colorNavy"));
    EXPECT_EQ(sl.get<AppSettingsRepository>().values().cdAccentColor, "#1E3A8A");
}

TEST_F(ACustomerWatches, PromotionImageIsPickedAndRemoved)
{
    // Written straight to the preferences, past the settings page, and followed by a restart so
    // that the application reads it as a value stored earlier.
    await(sl.get<Preferences>().setString("cd_accent_color", "#0e8a94"));
    restart();
    signInAndAttach();
    pos::addProduct(sample::shawarma);
    settings::openAppSettings();
    auto& stored = sl.get<AppSettingsRepository>();
    const auto cart = [this] { return std::get<CdCart>(state()); };

    // The stored accent in small letters is the first swatch's; choosing it again writes nothing.
    scrollIntoView(&waitFor("swatch_0E8A94"));
    EXPECT_TRUE(waitFor("swatch_0E8A94").accessibleName().size() > 0);
    tap("swatch_0E8A94");
    settle();
    // The small letters are the evidence: the swatch is named in capitals, and a chosen accent is
    // stored in capitals elsewhere, as "#1E3A8A" is for navy.
    EXPECT_EQ(stored.values().cdAccentColor, "#0e8a94");

    // A cancelled dialog leaves the drop zone.
    tap("promoDropZone");
    settle();
    waitFor("promoDropZone");
    EXPECT_TRUE(stored.values().cdPromoImage.isEmpty());

    // The folder deletes itself and the picture at the end of the test, so the file exists for as
    // long as the picker may be asked for it.
    QTemporaryDir folder;
    const QString file = folder.filePath("promo.png");
    QImage image{320, 200, QImage::Format_RGB32};
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(file));
    picker->answer = file;
    tap("promoDropZone");
    waitFor("promoPreview");
    QFile bytes{file};
    ASSERT_TRUE(bytes.open(QIODevice::ReadOnly));
    // What is stored is the file's own bytes in base64, neither its path nor a re-encoded picture,
    // so the comparison reads the file back instead of using `image`.
    EXPECT_EQ(stored.values().cdPromoImage, QString::fromLatin1(bytes.readAll().toBase64()));
    waitUntil([&] { return std::holds_alternative<CdCart>(state()) && cart().promo.image; }, "the image shown");

    tap("removePromoImage");
    waitFor("promoDropZone");
    EXPECT_TRUE(stored.values().cdPromoImage.isEmpty());
    waitUntil([&] { return !cart().promo.image; }, "the image gone");
}

} // namespace
} // namespace vantrel::test

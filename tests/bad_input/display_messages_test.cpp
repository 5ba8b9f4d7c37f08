/*
 * Sends damaged messages to the customer's window and checks that it keeps its logo. The fixture
 * joins the window to a link that only stores its receiver, so a test can hand over text directly
 * and wait until it is read and drawn. Each mutation follows a full cart, which gives the window a
 * logo to lose.
 */
#include "bad_input/mutations.h"
#include "features/customer_display/display_messages.h"
#include "features/customer_display/presentation/customer_display_app.h"
#include "platform/second_display.h"
#include "shared/kit/motion.h"
#include "support/async.h"
#include "support/fake_clock.h"

#include <gmock/gmock.h>

namespace vantrel::test {
namespace {

using namespace customer_display;

/// The till's end of the link, reduced to handing texts over.
struct Wire : SecondDisplay {
    void receive(QObject*, Receiver receiver) override { window = std::move(receiver); }
    Receiver window;
};

/// The customer's window, which reads whatever the till sends it.
class BadDisplayMessages : public testing::Test {
protected:
    BadDisplayMessages()
    {
        // Motion is switched for the whole program, not for this window, so the destructor has to
        // switch it back on.
        Motion::setEnabled(false);
        app.resize(1366, 768);
    }
    ~BadDisplayMessages() override { Motion::setEnabled(true); }

    void send(const QByteArray& text)
    {
        wire.window(QString::fromUtf8(text));
        settle();
        // Reading may go on after the call returns. The window is painted only once it has ended,
        // so that drawing damaged contents is tested too.
        waitUntil([this] { return !app.cubit().isReading(); }, "the message read");
        settle();
        app.grab();
    }

    static bool hasLogo(const CustomerDisplayViewState& state)
    {
        if (const auto* cart = std::get_if<CdCart>(&state))
            return cart->logo.has_value();
        if (const auto* idle = std::get_if<CdIdle>(&state))
            return idle->logo.has_value();
        // States other than a cart and the idle screen have no logo to look at here, so they pass.
        return true;
    }

    FakeClock clock;
    Wire wire;
    // Declared after the link it refers to, and therefore destroyed before it.
    CustomerDisplayApp app{wire};
};

Json fullCart()
{
    Json message = customer_display::test::cart(3);
    message["brand"] = customer_display::test::brand(customer_display::test::pngBase64({32, 32}, Qt::blue));
    message["promo"] = {{"mode", "textImage"},
                        {"imageBase64", customer_display::test::pngBase64()},
                        {"title", "Today"},
                        {"subtitle", "Fresh bread"}};
    message["lines"][0]["modifiers"] = {{{"nameAr", "حار"}, {"nameEn", "Hot"}, {"price", 1}}};
    message["lines"][0]["notes"] = "No onions";
    return message;
}

/// A damaged message leaves the window as it was, or shows what it could read; the logo stays either way.
TEST_F(BadDisplayMessages, CostTheWindowNothingItShowed)
{
    Json paid = customer_display::test::header("payment_success");
    paid["total"] = 37.5;
    Json idle = customer_display::test::header("idle");
    idle["brand"] = customer_display::test::brand();
    const Json goodMessages[] = {fullCart(), idle, paid};

    for (const Json& good : goodMessages) {
        SCOPED_TRACE(good.at("type").get<std::string>());
        forEach(allMutations(good), [&](const QByteArray& text) {
            // Sent again before each mutation, so that one message's effect cannot hide the next
            // one's.
            send(json::toBytes(fullCart()));
            ASSERT_TRUE(hasLogo(app.cubit().state()));
            send(text);
            EXPECT_TRUE(hasLogo(app.cubit().state())) << "a damaged message lost the logo";
        });
    }
}

} // namespace
} // namespace vantrel::test

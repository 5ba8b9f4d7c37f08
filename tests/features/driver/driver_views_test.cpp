#include "features/driver/domain/driver_links.h"
#include "features/driver/domain/driver_repository.h"
#include "features/driver/presentation/driver_invoice_sheet.h"
#include "features/driver/presentation/driver_map_screen.h"
#include "features/driver/presentation/driver_order_card.h"
#include "features/driver/presentation/driver_orders_board.h"
#include "features/driver/presentation/driver_orders_screen.h"
#include "features/driver/presentation/driver_profile_screen.h"
#include "features/driver/presentation/loading_shine.h"
#include "shared/kit/motion.h"
#include "support/sign_in.h"
#include "support/till_fixture.h"

#include <QPainter>
#include <QVariantAnimation>

#include <gmock/gmock.h>

namespace vantrel::driver {
namespace {

using namespace test;
using testing::ElementsAre;

DriverOrder read(const char* text)
{
    return DriverOrder::fromJson(json::parse(QByteArray{text}));
}

TEST(DriverViews, ManagersGetOneColumnPer280Pixels)
{
    // 1000 / 280 is 3.6, which gives 3 columns. 1500 / 280 would give 5, but the count stops at 4.
    EXPECT_EQ(DriverOrdersBoard::columnsAt(1000), 3);
    EXPECT_EQ(DriverOrdersBoard::columnsAt(300), 1);
    EXPECT_EQ(DriverOrdersBoard::columnsAt(1500), 4);
    EXPECT_EQ(DriverOrdersScreen::skeletonOrders(4).size(), 4);
}

TEST(DriverViews, ACardOffersOnlyTheButtonsItsOrderAllows)
{
    using enum CardButton;
    const char* full = R"({"_id": "a", "progress": "finished", "customer": {"name": "Maya", "phone": "501234567"},
        "address": {"description": "Gate 2", "lat": 24.7, "lng": 46.6}})";
    // Calling needs a phone, navigating a readable place, and the two map buttons both
    // coordinates; a floor number or a latitude alone gives none of them. The button that starts a
    // delivery does so only in the driver's view and while the order is not yet out.
    const struct {
        const char* order;
        bool isDriverView;
        QList<CardButton> buttons;
        bool starts;
    } cases[] = {
        {full, true, {call, navigate, viewOnMap, getDirections, primary, details}, true},
        {full, false, {call, navigate, viewOnMap, getDirections, primary, details}, false},
        {R"({"progress": "delivering", "customer": {"name": "Maya"}})", true, {primary, details}, false},
        {R"({"progress": "finished", "address": {"floorNumber": "3", "lat": 1}})", true, {primary, details}, true},
        {R"({"progress": "finished", "address": {"lat": 1, "lng": 2}})",
         true,
         {viewOnMap, getDirections, primary, details},
         true},
    };
    for (const auto& c : cases) {
        const DriverOrderCard card{read(c.order), c.isDriverView, 360};
        EXPECT_EQ(card.buttons(), c.buttons) << c.order;
        EXPECT_EQ(card.startsDelivery(), c.starts) << c.order;
        // Placed 100 pixels down, so that a hit test that forgot the offset of its area would
        // fail.
        const QRectF area{0, 100, 360, double(card.height())};
        for (const CardButton button : c.buttons)
            EXPECT_EQ(card.buttonAt(area, card.buttonIn(area, button).center()), button) << c.order;
        EXPECT_EQ(card.buttonAt(area, area.topLeft() + QPointF{2, 2}), none);
    }
    // Only an order with a time has an age to show.
    EXPECT_TRUE(DriverOrderCard(read(R"({"time": 0})"), true, 360).badgeIn({0, 0, 360, 600}).isEmpty());
    EXPECT_FALSE(DriverOrderCard(read(R"({"time": 1700000000})"), true, 360).badgeIn({0, 0, 360, 600}).isEmpty());
}

TEST(DriverViews, ACardLaidOutOverTheOneItReplacesShowsWhatAFreshOneShows)
{
    // Only progress and name vary; everything else stays equal, so a difference in the pictures
    // comes from those two.
    const auto order = [](const char* progress, const char* name) {
        return read(QString{R"({"_id": "a", "progress": "%1", "customer": {"name": "%2", "phone": "501234567"},
            "address": {"description": "Gate 2", "lat": 24.7, "lng": 46.6}, "total": 56, "time": 1700000000})"}
                        .arg(progress, name)
                        .toUtf8()
                        .constData());
    };
    const auto picture = [](const DriverOrderCard& card) {
        // As high as the card itself, so the comparison covers its whole area.
        QImage image{360, card.height(), QImage::Format_ARGB32_Premultiplied};
        image.fill(Qt::transparent);
        QPainter painter{&image};
        card.paint(painter, QRectF{0, 0, 360, double(card.height())}, 90, CardButton::none);
        return image;
    };
    const DriverOrder before = order("finished", "Maya");
    // The last entry is the unchanged order, where a card replaces its equal.
    for (const DriverOrder& after : {order("delivering", "Maya"), order("finished", "Lina"), before}) {
        // Made anew in each turn, because the next card receives it by a pointer that lets it take
        // parts out of it.
        DriverOrderCard replaced{before, true, 360};
        const DriverOrderCard taken{after, true, 360, &replaced};
        const DriverOrderCard fresh{after, true, 360};
        EXPECT_EQ(taken.height(), fresh.height())
            << after.progress.value_or("").toStdString() << " " << after.customer->name.value_or("").toStdString();
        EXPECT_EQ(taken.buttons(), fresh.buttons());
        EXPECT_EQ(picture(taken), picture(fresh)) << "no text of the card it replaced stays behind";
    }
}

TEST(DriverViews, TheShineSweepsOnlyWhileInSight)
{
    // The motion switch is shared by the whole program, so its state is kept here and put back at
    // the end for the tests that follow.
    const bool moving = Motion::isEnabled();
    Motion::setEnabled(true);
    QWidget window;
    window.resize(320, 200);
    const Node shine = underShine(Label{QString{"#0000"}});
    // As a child of the window, the shine is shown and hidden with it, and that is what starts and
    // stops the sweep.
    shine.widget()->setParent(&window);
    shine.widget()->setGeometry(window.rect());
    auto* sweep = shine.widget()->findChild<QVariantAnimation*>();
    // Stops the test here, since the pointer is used on the next line.
    ASSERT_TRUE(sweep);
    EXPECT_NE(sweep->state(), QAbstractAnimation::Running);

    window.show();
    EXPECT_EQ(sweep->state(), QAbstractAnimation::Running);
    window.hide();
    EXPECT_NE(sweep->state(), QAbstractAnimation::Running);
    Motion::setEnabled(moving);
}

TEST(DriverViews, LinksWriteCoordinatesInTheirShortestForm)
{
    // A whole degree keeps one decimal, and other values get no more digits than they need.
    EXPECT_EQ(coordinateText(24), "24.0");
    EXPECT_EQ(coordinateText(46.6852), "46.6852");
    EXPECT_EQ(coordinateText(-0.1), "-0.1");
    EXPECT_EQ(directionsUrl("maps.example.com", 24, 46.5).toString(),
              "https://maps.example.com/maps/dir/?api=1&destination=24.0,46.5&travelmode=driving");
    EXPECT_FALSE(directionsUrl("", 24, 46).isValid());
    EXPECT_EQ(geoUrl(24, 46.5).toString(), "geo:24.0,46.5?q=24.0,46.5");
    EXPECT_EQ(telUrl(" 0501234567 ").toString(), "tel:0501234567");
    EXPECT_FALSE(telUrl("   ").isValid());
}

TEST(DriverViews, TheInvoiceReadsItsFiguresLeniently)
{
    // The order brings its own bill, with a tax of 0 and a delivery price of 10, so the checks can
    // tell which figures come from the invoice and which from the order.
    const DriverOrder order = read(R"({"subtotal": 40, "total": 56, "hasTaxes": true, "taxesAmount": 0,
        "deliveryPrice": 10, "items": [{"nameAR": "حمص", "nameEN": "Hummus", "quantity": 2, "total": 28}]})");
    const auto figures = [&](const char* invoice) { return invoiceFigures(Json::parse(invoice), order, "en"); };

    EXPECT_EQ(figures(R"({"taxes": "4.5"})")->tax, 4.5);
    // A zero tax reads as no tax, and so does a text that is not a number.
    EXPECT_FALSE(figures(R"({"taxes": 0, "total": 1})")->tax);
    EXPECT_EQ(figures(R"({"tax": 3})")->tax, 3);
    EXPECT_FALSE(figures(R"({"taxes": "some", "total": 1})")->tax);
    // The invoice is silent about delivery, so the order's price steps in.
    EXPECT_EQ(figures(R"({"total": 1})")->deliveryFee, 10);

    // The bare 4 is skipped as it is no item. An item with blank names keeps its line, a missing
    // quantity reads as 1 and a missing price as 0.
    const auto lines = figures(R"({"items": [{"name": "Tea"}, {"nameAR": " ", "nameEN": ""}, 4,
        {"nameAR": "شاي", "quantity": 3, "totalPrice": "7.5"}]})")
                           ->lines;
    EXPECT_THAT(lines, ElementsAre(InvoiceLine{"Tea", "1", 0}, InvoiceLine{"", "1", 0}, InvoiceLine{"شاي", "3", 7.5}));

    // No figures at all, or items that cannot be read: the order's own bill shows instead.
    EXPECT_FALSE(invoiceFigures(Json::object(), order, "en"));
    EXPECT_FALSE(figures(R"({"items": "Tea", "total": 56})"));

    const InvoiceFigures own = ownFigures(order, "ar");
    // The order's own bill keeps a tax of 0, where an invoice would drop it.
    EXPECT_EQ(own.tax, 0);
    EXPECT_EQ(own.deliveryFee, 10);
    EXPECT_THAT(own.lines, ElementsAre(InvoiceLine{"حمص", "2", 28}));
    EXPECT_FALSE(own.invoiceId);
}

TEST(DriverViews, TheAvatarShowsAWholeCharacter)
{
    EXPECT_EQ(DriverProfileScreen::avatarText(" فيصل"), "ف");
    // This letter takes two UTF-16 units, so cutting after the first would leave half a character.
    EXPECT_EQ(DriverProfileScreen::avatarText(QString::fromUtf8("𝒜lia")), QString::fromUtf8("𝒜"));
    EXPECT_EQ(DriverProfileScreen::avatarText("   "), QString{"🛵"});
}

TEST(DriverViews, TheMapAimsAtTheFocusElseTheDeliveryOut)
{
    const DriverOrder here = read(R"({"_id": "a", "progress": "finished", "address": {"lat": 1, "lng": 2}})");
    const DriverOrder out = read(R"({"_id": "b", "progress": "delivering", "address": {"lat": 3, "lng": 4}})");
    const DriverOrder nowhere = read(R"({"_id": "c", "progress": "delivering", "address": {"lat": 3}})");
    // The order with a latitude but no longitude cannot be drawn and is left out.
    const QList<DriverOrder> shown = DriverMapScreen::shownOrders({nowhere, here, out});
    EXPECT_EQ(shown.size(), 2);
    // A focus that is on the map wins over the delivery that is out.
    EXPECT_EQ(DriverMapScreen::targetOf(here, shown)->id, "a");
    // A focus without a position cannot be aimed at, so the delivery that is out takes its place.
    // With neither, the first order shown is the target, as the next line checks.
    EXPECT_EQ(DriverMapScreen::targetOf(nowhere, shown)->id, "b");
    EXPECT_EQ(DriverMapScreen::targetOf(std::nullopt, {here})->id, "a");
    EXPECT_FALSE(DriverMapScreen::targetOf(std::nullopt, {}));
    // Counts as focused by being given at all, even though it is not among the orders shown.
    EXPECT_TRUE(DriverMapScreen::isFocused(nowhere, {}));
    EXPECT_FALSE(DriverMapScreen::isFocused(std::nullopt, {here}));
}

/// Reports ready at once, and records where it was sent.
class ReadyMap : public MapView {
public:
    // Shared by pointer, because the map moves into the screen and the test still has to read what
    // it recorded.
    struct Log {
        std::optional<std::pair<MapPoint, double>> initial;
        QList<MapMarker> markers;
        QList<MapPoint> moves;
        QStringList infoWindows;
    };
    explicit ReadyMap(std::shared_ptr<Log> log) : log_(std::move(log)) {}

    Node node() override { return Label{QString{"map"}}; }
    void setInitialCamera(MapPoint target, double zoom) override { log_->initial = {target, zoom}; }
    void setMarkers(QList<MapMarker> markers) override { log_->markers = std::move(markers); }
    // Calls back within the registration itself, so the screen has to be able to go on before this
    // returns.
    void onReady(Callback ready) override { ready(); }
    // Finishes at once and records the target without the zoom.
    Task<> animateTo(MapPoint target, double) override
    {
        log_->moves.append(target);
        co_return;
    }
    Task<> showInfoWindow(QString id) override
    {
        log_->infoWindows.append(id);
        co_return;
    }

private:
    std::shared_ptr<Log> log_;
};

class DriverMap : public TillFixture {};

TEST_F(DriverMap, MovesOnlyForAFocusOfAnotherOrder)
{
    office.placeOnlineOrder(
        {.status = "accepted", .progress = "delivering", .assignedDriver = sample::driver, .announce = false});
    signIn(sample::driver);
    // The order was placed without an announcement, so it has to be fetched before it can be read
    // from the repository.
    await(sl.get<DriverRepository>().refresh());
    const DriverOrder out = sl.get<DriverRepository>().orders().at(0);

    auto log = std::make_shared<ReadyMap::Log>();
    // Declared before the screen, which reads it through a reference and so must be destroyed
    // first.
    Var<std::optional<DriverOrder>> focus;
    DriverMapScreen screen{[&focus] { return focus(); }, std::make_unique<ReadyMap>(log)};
    settle();
    EXPECT_EQ(log->initial->second, 15);
    ASSERT_EQ(log->markers.size(), 1);
    EXPECT_EQ(log->markers.at(0).id, out.id);
    // Opening moves the camera once even without a focus, to the delivery that is out.
    EXPECT_EQ(log->moves.size(), 1);
    EXPECT_THAT(log->infoWindows, ElementsAre(out.id));

    // From no focus to this order is a change, so the camera moves again although the target is
    // the same.
    focus.set(out);
    settle();
    EXPECT_EQ(log->moves.size(), 2);
    // A new copy of the same order is not another focus, so the count stays at 2 and the map does
    // not jump on each refresh of its data.
    focus.set(out.copyWith("accepted"));
    settle();
    EXPECT_EQ(log->moves.size(), 2);
}

TEST_F(DriverMap, AgesReadInMinutesThenHours)
{
    // 3599 seconds are 59 minutes and 59 seconds, and the seconds are dropped. From 3600 on, the
    // hours appear, with the minutes kept even at 0.
    EXPECT_EQ(ageText(3599), "منذ 59 د");
    EXPECT_EQ(ageText(3600), "منذ 1 س 0 د");
    // The count adds up quantities, with a missing one as 1: 1 + 1 + 2 + 1 + 1 = 6. Only the first
    // three names are listed.
    const DriverOrder five = read(R"({"items": [{"nameAR": "أ"}, {"nameAR": "ب"}, {"nameAR": "ج", "quantity": 2},
        {"nameAR": "د"}, {"nameEN": "E"}]})");
    EXPECT_EQ(itemsSummary(five, "ar"), QString{"6 أصناف · أ، ب، ج"});
    EXPECT_EQ(itemsSummary(read("{}"), "ar"), "0 أصناف");
}

} // namespace
} // namespace vantrel::driver

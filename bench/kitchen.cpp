#include "bench.h"

#include "app/platform_layers.h"
#include "app/start_up.h"
#include "core/config/configuration.h"
#include "core/network/api_client.h"
#include "features/kitchen/domain/kitchen_repository.h"
#include "runtime/service_locator.h"
#include "shared/navigation/routes.h"
#include "support/fake_clock.h"
#include "support/till_window.h"
#include "support/ui.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

namespace vantrel::test {
namespace {

/// A chef at an open kitchen board of `orders` accepted orders, on a machine without speakers. The back office is a
/// process of its own: its work is not the till's.
class KitchenTill : public TillWindow {
public:
    explicit KitchenTill(int orders)
    {
        machine.speakers.work = false;
        QFile envFile{scratch_.filePath(".env")};
        server_.start(QCoreApplication::applicationDirPath() + "/vantrel_back_office",
                      {"--empty", "--env-file", envFile.fileName()});
        waitUntil([&] { return envFile.open(QIODevice::ReadOnly); }, "the back office");
        await(startUp(Configuration::parse(envFile.readAll()), platformLayers()));
        for (int i = 0; i < orders; ++i)
            await(sl.get<ApiClient>().post("/control/online-order", {.body = {{"status", "accepted"}}}));
        openWindow();
        signInAs(sample::chef);
        waitForPage(Routes::kitchen);
        waitUntil([] { return !sl.get<kitchen::KitchenRepository>().isLoading(); }, "the board");
        settle();
    }

    ~KitchenTill() override
    {
        closeWindow();
        stop();
        server_.kill();
        server_.waitForFinished();
    }

private:
    QTemporaryDir scratch_;
    QProcess server_;
};

/// Counts every change of the rows of the board's lists: a poll that brings nothing new makes none.
class RowChanges {
public:
    RowChanges()
    {
        for (auto* list : window().findChildren<QAbstractItemView*>()) {
            if (!list->objectName().startsWith("cards_"))
                continue;
            QAbstractItemModel* rows = list->model();
            const auto count = [this] { ++changes; };
            for (const auto& signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
                connections_.push_back(QObject::connect(rows, signal, count));
            connections_.push_back(QObject::connect(rows, &QAbstractItemModel::modelReset, count));
            connections_.push_back(QObject::connect(rows, &QAbstractItemModel::dataChanged, count));
            ++lists;
        }
    }
    ~RowChanges()
    {
        for (const QMetaObject::Connection& connection : connections_)
            QObject::disconnect(connection);
    }

    int lists = 0;
    int changes = 0;

private:
    std::vector<QMetaObject::Connection> connections_;
};

void click(const QWidget& widget, QPoint position)
{
    QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, widget.mapTo(&window(), position));
}

QAbstractItemView& lane(int index)
{
    return static_cast<QAbstractItemView&>(waitFor("cards_" + QString::number(index)));
}

/// The chef's pause between two taps, in which the program's loop waits for the next event: that is when the board
/// makes ready what a tap would bring into sight.
void restBetweenTaps()
{
    bench::leaveAlone(2ms);
    settle();
}

/// A chef at a board of `perLane` orders in each lane, with the back office in this process so that the bench can
/// tell when a change has been booked. Its work is done between the taps, never in a timed one.
struct BumpingChef {
    FakeClock clock;
    TillWindow till;

    explicit BumpingChef(int perLane)
    {
        till.machine.speakers.work = false;
        till.start();
        for (const char* progress : {"", "preparing", "finished"}) {
            for (int i = 0; i < perLane; ++i)
                till.office.placeOnlineOrder({.status = "accepted", .progress = progress, .announce = false});
        }
        till.openWindow();
        till.signInAs(sample::chef);
        waitForPage(Routes::kitchen);
        waitUntil([perLane] { return sl.get<kitchen::KitchenRepository>().orders().size() == 3 * perLane; },
                  "the board");
        settle();
    }

    /// Until the back office has booked `changes` stage changes and the till has its answers.
    void awaitBooked(int changes)
    {
        waitUntil([&] { return till.office.count("PUT /dashboard/orders/chef/*/update") == changes; }, "the change");
        restBetweenTaps();
    }
};

} // namespace

VANTREL_BENCH(kitchen)
{
    {
        FakeClock clock;
        const KitchenTill till{60};
        std::vector<double> ticks;
        for (int second = 0; second < 60; ++second) {
            // The posted layout and update requests paint what the tick changed.
            ticks.push_back(bench::millisecondsOf([&] {
                clock.advance(1s);
                QCoreApplication::sendPostedEvents();
            }));
        }
        bench::report("kitchen_tick_ms", bench::percentile(ticks, 0.5), "ms", 4);
    }
    {
        FakeClock clock;
        const KitchenTill till{100};
        const RowChanges changes;
        std::vector<double> polls;
        for (int poll = 0; poll < 30; ++poll) {
            polls.push_back(bench::millisecondsOf([] {
                auto& board = sl.get<kitchen::KitchenRepository>();
                QEventLoop loop;
                const Subscription done = board.changes().listen([&] {
                    if (!board.isLoading())
                        loop.quit();
                });
                spawn(asTask(board.refresh()));
                loop.exec();
                QCoreApplication::sendPostedEvents();
            }));
        }
        if (changes.lists == 0 || changes.changes > 0)
            std::fprintf(stderr, "A poll of an unchanged board changed the cards: %d changes in %d lists.\n",
                         changes.changes, changes.lists);
        bench::report("kitchen_poll_ms", bench::percentile(polls, 0.5), "ms", 8);
    }
    {
        const KitchenTill till{20};
        bench::leaveAlone(2s);
        const std::clock_t before = std::clock();
        bench::leaveAlone(30s);
        bench::report("kitchen_idle_cpu_percent",
                      100.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / 30, "%", 1);
    }
}

/// The chef's taps: a lane's tab and a card's button.
VANTREL_BENCH(kitchenTaps)
{
    constexpr int perLane = 40;
    BumpingChef chef{perLane};

    // From one lane's tab to the next, each lane holding a third of the board.
    std::vector<double> tabs;
    for (int round = 0; round < 300; ++round) {
        QWidget& tab = waitFor("tab_" + QString::number(round % 3));
        settle();
        tabs.push_back(bench::millisecondsOf([&] {
            click(tab, {20, 20});
            bench::drainPostedEvents();
        }));
    }
    bench::report("kitchen_tab_ms", bench::percentile(tabs, 0.99), "ms", 4);

    // A tap on the button of the open lane's first card: the card leaves the lane at once, for the next lane or,
    // from the ready lane, off the board. Only the first two lanes' taps are sent to the back office.
    std::vector<double> bumps;
    int booked = 0;
    for (int stage = 0; stage < 3; ++stage) {
        click(waitFor("tab_" + QString::number(stage)), {20, 20});
        restBetweenTaps();
        const int cardsInLane = (stage + 1) * perLane;
        for (int round = 0; round < cardsInLane; ++round) {
            QAbstractItemView& cards = lane(stage);
            const QRect card = cards.visualRect(cards.model()->index(0, 0));
            const int before = cards.model()->rowCount();
            bumps.push_back(bench::millisecondsOf([&] {
                click(*cards.viewport(), {card.center().x(), card.bottom() - 40});
                bench::drainPostedEvents();
            }));
            if (cards.model()->rowCount() != before - 1)
                std::fprintf(stderr, "A bump left %d of %d cards in the lane.\n", cards.model()->rowCount(), before);
            if (stage < 2)
                chef.awaitBooked(++booked);
            else
                restBetweenTaps();
        }
    }
    bench::report("kitchen_bump_ms", bench::percentile(bumps, 0.99), "ms", 4);
}

} // namespace vantrel::test

/*
 * Runs the network transport against virtual printers that refuse, stall or hang up, and one real
 * socket server on its own thread. Pauses between attempts pass on a fake clock, so tests can wait
 * for a certain timer and then change the printer's behaviour at that very moment. A job that
 * cannot be delivered is retried, then queued and replayed by a health check. Jobs for one device
 * take turns, even when several saved entries lead to it. The last cases cover dropping the queue
 * and ending the program in the middle of a job.
 */
#include "features/printer/data/printer_data_source.h"
#include "printer_fixture.h"

#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <atomic>

namespace vantrel::printer {
namespace {

class NetworkPrinterTest : public PrinterFixture {
protected:
    void SetUp() override
    {
        PrinterFixture::SetUp();
        await(printers().connectSavedOnce());
    }

    static PrinterDataSource& source() { return sl.get<PrinterDataSource>(); }

    // Goes straight to the transport, past rendering, copies and the queue.
    static Task<bool> send(const SavedPrinter& printer, const QByteArray& bytes)
    {
        return source().transports.sendToDevice(printer.entry(), bytes);
    }

    /// More than the system buffers, so that the sender notices a printer that does not read.
    static QByteArray hugeJob(char filler) { return QByteArray{32 << 20, filler}; }
};

TEST_F(NetworkPrinterTest, ARefusedReceiptIsRetriedQueuedAndPrintedOnceWithoutOpeningTheDrawer)
{
    SavedPrinter till{PrinterRole::cashier};
    till.setMode(Mode::refuse);
    // Saving the printer has already connected to it; those attempts must not be counted.
    machine.lan.tried.clear();
    const Duration start = monotonicNow();

    EXPECT_FALSE(printReceipt({.openDrawer = true}));
    // One first attempt and three retries make the 4. A search would have added other addresses.
    EXPECT_EQ(machine.lan.tried.size(), 4) << "three retries and no search";
    // The pauses between the attempts add up to exactly 2.5 seconds, measured on the fake clock.
    EXPECT_EQ(monotonicNow() - start, 2500ms);
    EXPECT_FALSE(printers().isDeviceConnected("cashier"));
    EXPECT_TRUE(printerLogHas("📥 Queued receipt for cashier — will auto-print when printer returns (1 pending)"));

    // The printer still refuses here, so this check must leave the job in the queue.
    runHealthCheck();
    till.setMode(Mode::print);
    runHealthCheck();
    // A further check after the successful one shows that the printed job has left the queue.
    runHealthCheck();

    EXPECT_TRUE(printers().isDeviceConnected("cashier"));
    // The receipt was asked to open the drawer, but its replay comes without the pulses: the
    // drawer must not spring open long after the sale.
    EXPECT_EQ(till.awaitJob().drawerPulses, 0);
    EXPECT_EQ(till.awaitJob().cuts, 1);
    EXPECT_EQ(till.jobs().size(), 1);
}

TEST_F(NetworkPrinterTest, ABusyPrinterGetsTheJobOnceItIsFree)
{
    SavedPrinter till{PrinterRole::cashier};
    till.setMode(Mode::refuse);
    auto printing = printers().printReceipt(sampleReceipt("ar"));
    // The timer of 300 ms proves that the first attempt was refused and the job is in its first
    // pause. Freeing the printer any earlier could let that first attempt succeed and test
    // nothing.
    ASSERT_EVENTUALLY(clock.hasTimerIn(300ms));
    till.setMode(Mode::print);

    EXPECT_TRUE(finish(std::move(printing)));
    EXPECT_EQ(till.awaitJob().cuts, 1);
    EXPECT_TRUE(printerLogHas("✅ TCP: Sent to cashier once it was free"));
}

TEST_F(NetworkPrinterTest, AFailedReprintIsOnlyReportedAndOnePrinterThatWorksIsEnough)
{
    SavedPrinter off{PrinterRole::cashier, "off"};
    off.setMode(Mode::refuse);
    // Stands for a reprint, where the user sees the failure and can ask again.
    EXPECT_FALSE(printReceipt({.queueOnFailure = false}));
    EXPECT_FALSE(printerLogHas("Queued"));

    const SavedPrinter on{PrinterRole::cashier, "on"};
    await(printers().updatePrinterCopies("off", 3));
    EXPECT_TRUE(printReceipt());
    // Three copies were due on the printer that is off, but the receipt is queued for it once.
    EXPECT_EQ(PrinterLogger::instance().logs().filter("Queued receipt for off").size(), 1);
}

TEST_F(NetworkPrinterTest, JobsToOneDeviceWaitForEachOtherAndAStalledOneDelaysNoOther)
{
    SavedPrinter stalled{PrinterRole::cashier};
    PrinterDeviceEntity sameDevice = stalled.entry();
    // A second entry with its own id and role but the same address and port, and so the same
    // device.
    sameDevice.id = sameDevice.role = PrinterRole::kitchen;
    ASSERT_TRUE(add(sameDevice));
    const SavedPrinter other{PrinterRole::cashier, "other"};
    stalled.setMode(Mode::stall);
    machine.lan.tried.clear();

    auto first = send(stalled, hugeJob('a'));
    auto second = source().transports.sendToDevice(sameDevice, "b");
    // Goes to both cashier printers: behind the two jobs on the stalled one, and at once on the
    // other.
    auto receipt = printers().printReceipt(sampleReceipt("ar"));

    EXPECT_EQ(other.awaitJob().cuts, 1);
    // The device is busy with a job of this program, which is no fault.
    EXPECT_EQ(await(printers().diagnose(sameDevice)).kind, PrinterFaultKind::none);
    // One connection carries the first job. The second job, the receipt and the diagnosis opened
    // none of their own while it lasted.
    EXPECT_EQ(machine.lan.tried.count("127.0.0.1:" + QString::number(stalled.port())), 1);
    EXPECT_FALSE(first.isReady() || second.isReady());

    stalled.setMode(Mode::print);
    EXPECT_TRUE(await(std::move(first)) && await(std::move(second)) && await(std::move(receipt)));
    stalled.awaitJob(3);
    QList<QByteArray> received;
    for (const PrintJob& job : stalled.jobs())
        received.append(job.bytes);
    // The order is left open on purpose; what counts is that each job arrived whole and unmixed.
    // The receipt has the same bytes on both printers.
    EXPECT_THAT(received, testing::UnorderedElementsAre(hugeJob('a'), "b", other.jobs().first().bytes));
}

TEST_F(NetworkPrinterTest, APrinterThatStopsReadingOrHangsUpFailsTheJob)
{
    SavedPrinter till{PrinterRole::cashier};
    till.setMode(Mode::hangUp);
    // The job is too large to vanish into the system buffers, so the broken connection is noticed
    // and the retry can be seen in the log.
    EXPECT_FALSE(await(send(till, hugeJob('a'))));
    EXPECT_TRUE(printerLogHas("🔄 TCP: Retrying cashier..."));

    till.setMode(Mode::stall);
    auto sending = source().exchange.connectAndSend(till.address(), till.port(), hugeJob('a'));
    // Each turn waits for the 12 s timer and then lets it run out. The loop does not assume how
    // many such waits come before the sender gives up.
    while (!sending.isReady()) {
        ASSERT_EVENTUALLY(clock.hasTimerIn(12s));
        clock.advance(12s);
    }
    EXPECT_EQ(await(std::move(sending)), TcpAttempt::failed);
    EXPECT_TRUE(printerLogHas("stopped draining after 12s — job may be incomplete"));
}

TEST_F(NetworkPrinterTest, TheBytesLeaveWhileThisThreadIsBusy)
{
    // A printer that reads on a thread of its own, as a device of its own does.
    QThread printerThread;
    // Moved to the printer's thread, so that functions invoked on it run there, and the sockets
    // created in them live there too.
    QObject printerSide;
    printerSide.moveToThread(&printerThread);
    printerThread.start();
    // Written by the printer's thread and read by this one, hence atomic.
    std::atomic<qint64> received = 0;
    quint16 port = 0;
    // The blocking call returns after the server is listening; otherwise port could still be 0
    // when it is used.
    QMetaObject::invokeMethod(
        &printerSide,
        [&] {
            auto* const server = new QTcpServer(&printerSide);
            server->listen(QHostAddress::LocalHost);
            port = server->serverPort();
            QObject::connect(server, &QTcpServer::newConnection, server, [&, server] {
                QTcpSocket* const socket = server->nextPendingConnection();
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [&, socket] { received += socket->readAll().size(); });
            });
        },
        Qt::BlockingQueuedConnection);

    auto sending = source().exchange.connectAndSend("127.0.0.1", port, QByteArray{4096, 'r'});
    // Never back to the event loop, as while a screen repaints.
    const QDeadlineTimer busy{10s};
    // No events are handled here, so the bytes can arrive only if another thread sends them.
    while (received < 4096 && !busy.hasExpired())
        QThread::yieldCurrentThread();
    EXPECT_EQ(received, 4096);
    // The result is collected afterwards, once this thread handles events again.
    EXPECT_EQ(await(std::move(sending)), TcpAttempt::sent);

    // Server and sockets must be deleted on the thread they live on, and while it still runs. An
    // object can be moved away only from its own thread, so that happens here too, before quit().
    QMetaObject::invokeMethod(
        &printerSide,
        [&] {
            qDeleteAll(printerSide.children());
            printerSide.moveToThread(QCoreApplication::instance()->thread());
        },
        Qt::BlockingQueuedConnection);
    printerThread.quit();
    printerThread.wait();
}

TEST_F(NetworkPrinterTest, TheQueueKeepsTheLastTwentyJobsForTwoHours)
{
    const SavedPrinter till{PrinterRole::cashier};
    const auto queue = [&](const QByteArray& bytes) { source().pending.enqueue(till.entry(), bytes, "report"); };

    // Queued one second before the next job. After the clock moves on it is 7201 s old and
    // dropped, while the other is exactly 7200 s old and still printed. In the log 7201 s are
    // rounded down to 120 minutes.
    queue("stale");
    clock.setNow(now().addSecs(1));
    queue("two hours old");
    clock.setNow(now().addSecs(2 * 3600));
    finish(source().pending.flush(till.entry()));
    EXPECT_EQ(till.awaitJob(1).bytes, "two hours old");
    EXPECT_TRUE(printerLogHas("🗑️ Dropped stale pending report (120 min old)"));

    // The queue holds 20, so the 21st job pushes out job 1 and leaves 2 to 21.
    for (int job = 1; job <= 21; ++job)
        queue(QByteArray::number(job));
    // Not awaited, so that job 2 is on its way while the queue changes.
    spawn(source().pending.flush(till.entry()));
    // Pushes out the job that is on its way; the replay must not take the next one for it.
    queue("22");
    // A second replay starts while the first is running; together they must print each job once.
    await(source().pending.flush(till.entry()));
    // The report from above and jobs 2 to 22 make 1 + 21 = 22.
    skipPrinterPausesUntil(clock, [&] { return till.jobs().size() == 22; });
    for (int job = 2; job <= 22; ++job)
        EXPECT_EQ(till.jobs().at(job - 1).bytes, QByteArray::number(job));
}

TEST_F(NetworkPrinterTest, DisconnectingDropsTheQueueAndEndsTheChecks)
{
    SavedPrinter till{PrinterRole::cashier};
    till.setMode(Mode::refuse);
    // Leaves one receipt in the queue, the one that disconnecting has to drop.
    EXPECT_FALSE(printReceipt());
    await(printers().disconnect(PrinterRole::cashier, "cashier"));
    EXPECT_TRUE(printerLogHas("🗑️ Dropped 1 pending job(s) for cashier"));

    till.setMode(Mode::print);
    machine.lan.tried.clear();
    // The printer would answer again, but a check must not dial a printer that was disconnected by
    // hand.
    runHealthCheck();
    EXPECT_TRUE(machine.lan.tried.isEmpty());
    EXPECT_FALSE(printers().isAnyPrinterConnected());
    // Disconnecting does not delete the entry; the printer remains saved.
    EXPECT_EQ(printers().savedPrinters().size(), 1);

    ASSERT_TRUE(add(till.entry()));
    EXPECT_TRUE(printers().isAnyPrinterConnected());
    // Connecting again must not bring back the dropped receipt.
    EXPECT_FALSE(printerLogHas("auto-printing"));
}

TEST_F(NetworkPrinterTest, TheProgramCanEndWithJobsOnTheWireAndBehindThem)
{
    SavedPrinter till{PrinterRole::cashier};
    till.setMode(Mode::stall);
    // The huge job stalls on the wire, so the receipt and the drawer pulse have to wait behind it.
    source().pending.enqueue(till.entry(), hugeJob('a'), "report");
    spawn(source().pending.flush(till.entry()));
    spawn(printers().printReceipt(sampleReceipt("ar")));
    spawn(printers().openCashDrawer());
    // Stopping earlier could end the program before any job had reached the wire.
    ASSERT_EVENTUALLY(till.openConnections() == 1);
    // Emptied just before the end, so that a waiting job or a retry that dials during shutdown
    // would show up below.
    machine.lan.tried.clear();

    stop();

    EXPECT_TRUE(machine.lan.tried.isEmpty());
}

} // namespace
} // namespace vantrel::printer

/*
 * Feeds print jobs to the decoder directly and to a listening printer over TCP, and checks the
 * pages, errors and connections that come of them. The `ticket` bytes serve both halves, so the
 * byte offsets and dot positions expected below follow from its layout. The socket tests change
 * the printer's mode between connections and wait for both ends, because each end learns of a
 * change at its own time.
 */
#include "virtual_printer/virtual_printer.h"

#include "support/async.h"
#include "support/paper.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace virtual_printer {
namespace {

using Mode = VirtualPrinter::Mode;
using vantrel::test::inkBounds;

/// A centred picture of 8 × 2 dots with one dot in each row, then a cut.
const QByteArray ticket = QByteArray::fromHex("1B40 1B6101 1D763000 0100 0200 8010 0A 1D5630");

// Connects and sends at once. The socket buffers bytes written while it is still connecting, so
// nothing has to wait for the connection.
struct Sender : QTcpSocket {
    Sender(const VirtualPrinter& printer, const QByteArray& bytes)
    {
        connectToHost(printer.address(), printer.port());
        write(bytes);
    }
};

TEST(Decoder, ReadsPagesCutsAndPulses)
{
    const PrintJob job = decode(QByteArray::fromHex("1B70303330") + ticket + ticket);
    ASSERT_EQ(job.summary(), "ESC/POS, 2 pages, 2 cuts, 1 drawer pulse");
    // The 8 dots start at 284, which centres them on a line of 576: (576 - 8) / 2. The rows 80 and
    // 10 hold dots 0 and 3, hence ink 4 wide and 2 high.
    EXPECT_EQ(inkBounds(job.pages[1].image), QRect(284, 0, 4, 2));

    // The first line break after "0," is the picture itself: one byte wide and two rows high, 0D
    // and 0A. Clear bits are ink here, so the two rows together span all 8 dots. At 8 dots to the
    // millimetre, 4 by 3 mm gives 32 by 24.
    const PrintJob label = decode("SIZE 4 mm,3 mm\r\nCLS\r\nBITMAP 8,5,1,2,0,\r\n\r\nPRINT 1,1\r\n");
    ASSERT_EQ(label.summary(), "TSPL, 1 page, 0 cuts, 0 drawer pulses");
    EXPECT_EQ(label.picture().size(), QSize(32, 24));
    EXPECT_EQ(inkBounds(label.picture()), QRect(8, 5, 8, 2));
}

TEST(Decoder, NamesWhatItCannotRead)
{
    // The ticket is 19 bytes long, so the "t" after it is byte 19, counted from zero.
    EXPECT_EQ(decode(ticket + "text").error, "unknown command at byte 19");
    // 14 bytes end after the first of the picture's two data bytes. The label below promises 9 × 9
    // = 81 bytes and brings one.
    EXPECT_EQ(decode(ticket.left(14)).error, "the job ends in the middle of a command");
    EXPECT_EQ(decode("SIZE 4 mm,3 mm\r\nBITMAP 0,0,9,9,0,x").error, "the job ends in the middle of a command");
}

TEST(VirtualPrinter, RefusesHangsUpAndThenPrintsOnTheSamePort)
{
    VirtualPrinter printer{"127.0.7.9"};
    for (const Mode mode : {Mode::refuse, Mode::hangUp}) {
        printer.setMode(mode);
        const Sender sender{printer, ticket};
        ASSERT_EVENTUALLY(sender.state() == QTcpSocket::UnconnectedState);
        EXPECT_EQ(sender.error() == QTcpSocket::ConnectionRefusedError, mode == Mode::refuse);
        if (mode == Mode::refuse) {
            // Switched off, it keeps its port: another server there would answer in its place.
            QTcpServer other;
            EXPECT_FALSE(other.listen(QHostAddress{printer.address()}, printer.port()));
        }
    }

    printer.setMode(Mode::print);
    // The first connection sends nothing and must leave no job, which is why a single job is
    // expected after two connections.
    for (const QByteArray& bytes : {QByteArray{}, ticket}) {
        Sender sender{printer, bytes};
        ASSERT_EVENTUALLY(printer.openConnections() == 1 && sender.state() == QTcpSocket::ConnectedState);
        sender.disconnectFromHost();
        ASSERT_EVENTUALLY(printer.openConnections() == 0);
    }
    ASSERT_EQ(printer.jobs().size(), 1);
    EXPECT_EQ(printer.jobs().first().bytes, ticket);
    EXPECT_THROW(VirtualPrinter{"0.0.0.0"}, std::invalid_argument);
}

TEST(VirtualPrinter, AStalledJobPrintsWhenThePrinterGoesOn)
{
    VirtualPrinter printer;
    printer.setMode(Mode::stall);
    Sender sender{printer, ticket};
    sender.disconnectFromHost();
    // The sender has finished and gone, while the stalled printer still counts the connection as
    // open.
    ASSERT_EVENTUALLY(printer.openConnections() == 1 && sender.state() == QTcpSocket::UnconnectedState);
    vantrel::test::settle();
    EXPECT_TRUE(printer.jobs().isEmpty());

    printer.setMode(Mode::print);
    ASSERT_EVENTUALLY(printer.jobs().size() == 1);
    EXPECT_EQ(printer.jobs().first().bytes, ticket);
}

} // namespace
} // namespace virtual_printer

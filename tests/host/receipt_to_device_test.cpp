/*
 * Takes a receipt the whole way from a saved printer entry to the bytes at a scripted device. Each
 * test saves one kind of printer, connects to it and prints, then decodes what that device
 * received and expects one page and one cut.
 */
#include "host/channels/printer_channel_host.h"

#include "features/printer/printer_fixture.h"
#include "scripted_devices.h"

namespace vantrel::printer {
namespace {

/// The real printer feature on the real channels; only the devices at the far end are scripted.
class ReceiptToDevice : public PrinterFixture {
protected:
    void SetUp() override
    {
        PrinterFixture::SetUp();
        devices.usb->plugIn("vid_04b8&pid_0202");
        channelHost.emplace(sl.get<MessageChannels>(), devices.devices());
    }

    void TearDown() override
    {
        // The host was given the fixture's message channels, so it has to go before the fixture
        // takes them down.
        channelHost.reset();
        PrinterFixture::TearDown();
    }

    void expectReceiptOn(const PrinterDeviceEntity& saved, const host::scripted::ByteList& received)
    {
        store({saved});
        finish(printers().connectSavedOnce());
        ASSERT_TRUE(printReceipt());

        const auto job = virtual_printer::decode(QByteArrayView{received}.toByteArray());
        EXPECT_EQ(job.pages.size(), 1);
        EXPECT_EQ(job.cuts, 1);
    }

    host::scripted::Machine devices;
    std::optional<host::PrinterChannelHost> channelHost;
};

TEST_F(ReceiptToDevice, ASavedUsbPrinter)
{
    // The ids are decimal here and hexadecimal in the plugged-in path: 1208 is 0x04b8 and 514 is
    // 0x0202.
    expectReceiptOn(entry("usb", PrinterType::usb, "1208", PrinterRole::cashier, 514), devices.usb->received);
}

TEST_F(ReceiptToDevice, ASavedBluetoothPrinter)
{
    expectReceiptOn(entry("bt", PrinterType::bluetooth, "AA:BB:CC:DD:EE:FF"), devices.bluetooth->received);
}

TEST_F(ReceiptToDevice, ASavedPrintQueue)
{
    expectReceiptOn(entry("queue", PrinterType::windows, "Till"), devices.spooler->installed["Till"].received);
}

} // namespace
} // namespace vantrel::printer

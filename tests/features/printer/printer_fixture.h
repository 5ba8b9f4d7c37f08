/*
 * Gives the printer tests a till with scripted device channels, a made-up network and direct
 * access to the stored printer list. Tests write entries with store() or connect them with add(),
 * place virtual printers on the network with plug(), and then print or run a health check. Work
 * that pauses is driven by the fixture's clock, so finish() and runHealthCheck() move time on
 * instead of waiting for it.
 */
#pragma once

#include "features/printer/domain/printer_logger.h"
#include "platform/message_channels.h"
#include "platform/preferences.h"
#include "support/printing.h"
#include "support/sample_receipt.h"
#include "support/till_fixture.h"

namespace vantrel::printer {

using namespace test;
using testing::ElementsAre;
using Mode = VirtualPrinter::Mode;

/// Stands where the host's device channels are: notes each call and answers as told.
class ScriptedHost {
public:
    struct Call {
        QString method;
        QVariantMap arguments;
    };

    void serve(const QString& channel)
    {
        // The handler keeps a bare pointer to this object, so the host must stay alive and in
        // place while its channel can be called.
        sl.get<MessageChannels>().setHandler(channel, std::bind_front(&ScriptedHost::answer, this));
    }

    QStringList methods() const
    {
        QStringList names;
        for (const Call& call : calls)
            names.append(call.method);
        return names;
    }

    static QVariant result(bool ok) { return QVariantMap{{"ok", ok}, {"reason", ok ? "ok" : "broken"}}; }

    /// By method, in turn; the last one is repeated.
    QHash<QString, QVariantList> replies;
    QList<Call> calls;

private:
    Task<QVariant> answer(QString method, QVariantMap arguments)
    {
        // Noted before the turn is given up, so methods() shows a call even while its answer is
        // still pending.
        calls.append({method, arguments});
        co_await nextTurn();
        // Looked up after the suspension, since another call could change the hash meanwhile and
        // leave the reference dangling. A method without replies gets an empty list here and
        // answers with a null QVariant.
        QVariantList& left = replies[method];
        co_return left.size() > 1 ? left.takeFirst() : left.value(0);
    }
};

class PrinterFixture : public TillFixture {
protected:
    // The logger is one shared instance, so lines from an earlier test would otherwise satisfy
    // printerLogHas().
    PrinterFixture() { PrinterLogger::instance().clear(); }

    static PrinterRepository& printers() { return sl.get<PrinterRepository>(); }
    static Preferences& preferences() { return sl.get<Preferences>(); }

    static PrinterDeviceEntity entry(const QString& id, const QString& type, const QString& address,
                                     const QString& role = PrinterRole::cashier, std::optional<int> port = {})
    {
        return {.id = id, .name = id, .type = type, .address = address, .port = port, .role = role};
    }

    // Writes past the repository, which works from the new list only once it loads again.
    static void store(const QList<PrinterDeviceEntity>& saved)
    {
        const QString text = json::encode(json::listOf(saved, &PrinterDeviceModel::toJson));
        await(preferences().setString("saved_printers", text));
    }

    /// "id@address" of each printer in the preferences.
    static QStringList stored()
    {
        // The key must already have been written, because the value is dereferenced without a
        // check.
        QStringList entries;
        for (const Json& one : json::parse(*preferences().getString("saved_printers")))
            entries.append(json::required<QString>(one, "id") + '@' + json::required<QString>(one, "address"));
        return entries;
    }

    template <typename T>
    T finish(Task<T> task)
    {
        return awaitThroughPauses(clock, std::move(task));
    }

    bool add(const PrinterDeviceEntity& printer) { return finish(printers().connectDevice(printer)); }
    bool printReceipt(ReceiptOptions options = {})
    {
        return finish(printers().printReceipt(sampleReceipt("ar"), options));
    }
    bool printTicket() { return finish(printers().printKitchenTicket({}, {}, "ar", sampleReceipt("ar").order)); }

    /// Puts a printer on the made-up network.
    void plug(const VirtualPrinter& device, const QString& address)
    {
        // Connections to port 9100 of the made-up address end up at the port the virtual printer
        // really listens on.
        machine.lan.hosts.insert(address + ":9100", device.port());
    }
    void unplug(const QString& address) { machine.lan.hosts.remove(address + ":9100"); }

    /// Moves on to the next health check and runs it to its end. The printer log then holds only that run.
    void runHealthCheck()
    {
        // Clearing comes first, or the "running" line of an earlier check would end the loop
        // before the clock had moved.
        PrinterLogger::instance().clear();
        while (!printerLogHas("_tryReconnectAll running"))
            clock.advance(100ms);
        skipPrinterPausesUntil(clock, [] { return printerLogHas("_tryReconnectAll done"); });
        settle();
    }

    ScriptedHost host;
};

} // namespace vantrel::printer

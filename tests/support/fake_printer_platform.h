#pragma once

#include "platform/built_in_printer.h"
#include "platform/local_network.h"

#include <QHash>

namespace vantrel::test {

/// A made-up local network. No connection leaves the machine: 127.0.0.1 is itself, an address in `hosts` leads to a
/// loopback port, and to every other there is no route.
struct Lan {
    QList<NetworkAdapter> adapters;
    /// From "192.168.1.20:9100" to a port on 127.0.0.1.
    QHash<QString, quint16> hosts;
    /// Every "address:port" that the program tried, in order. Written on the printers' thread: read it once the
    /// attempts have ended.
    QStringList tried;
};

class ScriptedLocalNetwork : public LocalNetwork {
public:
    explicit ScriptedLocalNetwork(Lan& lan) : lan_(lan) {}

    Task<QList<NetworkAdapter>> adapters() override;
    void connectTo(QTcpSocket& socket, const QString& address, quint16 port) override;

private:
    Lan& lan_;
};

/// A terminal's own printer, and what it was asked to do.
struct BuiltInDevice {
    bool present = false;
    /// "bind", "initialise", "begin", "raw", "image", "feed 3", "end".
    QStringList calls;
    /// The bytes of each "raw" and "image".
    QList<QByteArray> printed;
};

class ScriptedBuiltInPrinter : public BuiltInPrinter {
public:
    explicit ScriptedBuiltInPrinter(BuiltInDevice& device) : device_(device) {}

    Task<> bind() override { return record("bind"); }
    Task<> initialise() override { return record("initialise"); }
    Task<> beginTransaction() override { return record("begin"); }
    Task<> endTransaction() override { return record("end"); }
    Task<> printRaw(QByteArray commands) override { return record("raw", commands); }
    Task<> printImage(QByteArray png) override { return record("image", png); }
    Task<> feedLines(int lines) override { return record("feed " + QString::number(lines)); }

private:
    Task<> record(QString call, QByteArray bytes = {});

    BuiltInDevice& device_;
};

} // namespace vantrel::test

/*
 * Redirects the printers' connections to loopback ports and logs the calls made to a built-in
 * printer, so that tests can read both back.
 */
#include "support/fake_printer_platform.h"

namespace vantrel::test {

Task<QList<NetworkAdapter>> ScriptedLocalNetwork::adapters()
{
    co_return std::as_const(lan_.adapters);
}

void ScriptedLocalNetwork::connectTo(QTcpSocket& socket, const QString& address, quint16 port)
{
    const QString loopback = "127.0.0.1";
    const QString target = address + ':' + QString::number(port);
    lan_.tried.append(target);
    // The attempt is already in `tried`, even when it fails here.
    if (address != loopback && !lan_.hosts.contains(target))
        throw Error{"No route to host"};
    SystemLocalNetwork{}.connectTo(socket, loopback, lan_.hosts.value(target, port));
}

Task<> ScriptedBuiltInPrinter::record(QString call, QByteArray bytes)
{
    co_await nextTurn();
    if (!device_.present)
        throw Error{"This device has no built-in printer"};
    device_.calls.append(call);
    if (!bytes.isEmpty())
        device_.printed.append(bytes);
}

} // namespace vantrel::test

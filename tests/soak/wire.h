#pragma once

#include "runtime/json.h"

#include <QLocalSocket>

/// The cashier and the till process talk in JSON, one message a line.
namespace vantrel::soak {

inline void sendMessage(QLocalSocket& socket, const Json& message)
{
    socket.write(json::toBytes(message) + '\n');
    socket.flush();
}

inline Json readMessage(QLocalSocket& socket)
{
    return Json::parse(socket.readLine().toStdString());
}

} // namespace vantrel::soak

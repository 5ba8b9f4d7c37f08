/*
 * Starts the program's own executable as a child till and steers it over a local socket, one
 * request and one answer at a time. The constructor listens, launch starts the child and takes its
 * connection, and ask sends a step, then keeps the answered screen and clock. Since kill drops the
 * socket, launch must come again before the next ask.
 */
#include "soak/till_process.h"

#include "soak/wire.h"
#include "support/async.h"

#include <QCoreApplication>
#include <QDir>

namespace vantrel::soak {

TillProcess::TillProcess(QString folder) : folder_(std::move(folder))
{
    QDir{}.mkpath(folder_);
    server_.listen(folder_ + "/counter");
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(folder_ + "/till.log", QIODevice::Append);
}

TillProcess::~TillProcess()
{
    kill();
}

void TillProcess::launch(Json scene)
{
    process_.start(QCoreApplication::applicationFilePath(), {"--counter", folder_, server_.fullServerName()});
    test::waitUntil([this] { return server_.hasPendingConnections(); }, "the till process");
    socket_.reset(server_.nextPendingConnection());
    // Five seconds on from the last known time, so a first launch starts the till at 08:00:05.
    now_ = now_.addSecs(5);
    scene["now"] = now_.toMSecsSinceEpoch();
    ask("start", std::move(scene));
}

void TillProcess::kill()
{
    process_.kill();
    process_.waitForFinished();
    socket_.reset();
}

const Json& TillProcess::ask(const char* step, Json with)
{
    sendMessage(*socket_, {{"do", step}, {"with", std::move(with)}});
    const auto isOver = [this] { return socket_->canReadLine() || socket_->state() != QLocalSocket::ConnectedState; };
    // The till gives up first, and says what it was waiting for.
    if (!test::eventually(isOver))
        test::waitUntil(isOver, QString{"the till to "} + step);
    // A line that arrived before the till went away still counts as its answer.
    if (!socket_->canReadLine())
        throw TillEnded{};

    screen_ = readMessage(*socket_);
    // By now screen_ holds the failure message, while now_ keeps its earlier value.
    if (screen_.contains("failure"))
        throw std::runtime_error(std::string{step} + ": " + screen_["failure"].get<std::string>());
    now_ = QDateTime::fromMSecsSinceEpoch(screen_["now"].get<qint64>());
    return screen_;
}

} // namespace vantrel::soak

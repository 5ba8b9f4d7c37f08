#pragma once

#include <QObject>

#include <functional>

namespace vantrel {

/// Qt loads the TLS library and sets up its default configuration the first time a connection asks for them, under a
/// lock of its own, and that takes milliseconds. `warmUpTls` does it on a worker as the program starts. UI thread only.
void warmUpTls();

/// Runs `then` at once when no warm-up is under way, else once it has ended, if `context` still lives. The live feed's
/// socket asks for the configuration as it is made, on the UI thread, which waited on Qt's lock while the worker held
/// it; the socket is made here instead, and the UI thread goes on meanwhile.
void whenTlsIsReady(const QObject* context, std::function<void()> then);

namespace detail {
/// As if no warm-up had been started: for tests, as Qt sets TLS up once for the whole process.
void forgetTlsWarmUp();
} // namespace detail

} // namespace vantrel

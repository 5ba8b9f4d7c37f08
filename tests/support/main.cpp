#include "runtime/service_locator.h"
#include "support/async.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    // No test may reach a display, or the data of a real till.
    const QTemporaryDir home;
    // A program may ask for screens of its own, as a file of the offscreen platform's.
    const QByteArray screens = qgetenv("VANTREL_TEST_SCREENS");
    qputenv("QT_QPA_PLATFORM", screens.isEmpty() ? "offscreen" : "offscreen:configfile=" + screens);
    qputenv("LOCALAPPDATA", home.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());

    testing::InitGoogleMock(&argc, argv);
    const QApplication application{argc, argv};
    vantrel::setUnhandledHook([](const std::exception& error) { ADD_FAILURE() << "Unhandled: " << error.what(); });

    const int result = RUN_ALL_TESTS();
    vantrel::sl.reset();
    return result;
}

#include "runtime/service_locator.h"
#include "support/async.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    // No test may reach a display, or the data of a real till.
    const QTemporaryDir home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LOCALAPPDATA", home.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());

    testing::InitGoogleMock(&argc, argv);
    const QApplication application{argc, argv};
    vantrel::setUnhandledHook([](const std::exception& error) { ADD_FAILURE() << "Unhandled: " << error.what(); });

    const int result = RUN_ALL_TESTS();
    vantrel::sl.reset();
    return result;
}

#include "host/system_shell.h"

#include <QApplication>

#include <gtest/gtest.h>

/// Unlike the other tests these open real windows: Wine gives them a display and a user profile of their own.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // As the program does, so that text is drawn as it draws it.
    vantrel::host::ChooseFontEngine();
    const QApplication application{argc, argv};
    return RUN_ALL_TESTS();
}

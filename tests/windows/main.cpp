#include <QApplication>

#include <gtest/gtest.h>

/// Unlike the other tests these open real windows: Wine gives them a display and a user profile of their own.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const QApplication application{argc, argv};
    return RUN_ALL_TESTS();
}

#include <QCoreApplication>

#include <gtest/gtest.h>

/// Qt itself is not instrumented, so its locks are invisible: its own memory would seem to be raced for, and so would
/// the object in which it carries a queued call to the other thread.
extern "C" const char* __tsan_default_suppressions()
{
    return "called_from_lib:libQt6Core.so\n"
           "race_top:qobjectdefs_impl.h\n";
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const QCoreApplication application{argc, argv};
    return RUN_ALL_TESTS();
}

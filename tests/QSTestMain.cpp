// The main of every test binary: the thread that runs the tests is the main thread, as it is
// the thread that starts the program, so that the core's main-thread checks hold in every test
// and fail for work done on another thread.
#include "core/base/QSMainThread.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QSRecordMainThread();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// main() for the suites of long work: a core application, and the program
// able to be the layout's helper process, as the window program is.

#include "GraphFormats/SfdpLayout.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (const std::optional<int> helper = SfdpHelper(argc, argv))
        return *helper;
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

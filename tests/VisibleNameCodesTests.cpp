// The table of codes whose names the picture's font shows, built from the
// default font as the window builds it. The build installs DejaVu Sans, which
// has every printable Latin-1 character.

#include "Picture/VisibleNameCodes.h"

#include <QFont>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

TEST(VisibleNameCodes, ThePrintableLatin1CharactersOfTheDefaultFont) {
    const std::bitset<256> visible = VisibleNameCodes(QFont());
    for (int c = 0; c < 256; ++c) {
        const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
        const bool blank = c == 0x20 || c == 0xA0 || c == 0xAD;
        EXPECT_EQ(visible[c], !control && !blank) << "code " << std::hex << c;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

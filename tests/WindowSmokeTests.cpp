#include "support/QtTestMain.h"
#include "support/WindowFixture.h"

TEST_F(WindowFixture, DrawsAVertexAndAnEdgeFromTheMouse) {
    StartWindow();
    AddVertexAt(100, 100);
    AddVertexAt(201, 100);
    DrawEdge({100, 100}, {201, 100});
    ASSERT_EQ(Graph().EdgeTotal, 1);
    EXPECT_TRUE(IsBlack(90, 100));
    EXPECT_TRUE(IsBlack(150, 100) || IsBlack(130, 100));
    EXPECT_TRUE(Probe().Modified());
}
QUILLET_GTEST_QT_MAIN()

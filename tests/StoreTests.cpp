#include "GraphStore/UTGraphSearch.h"

#include <gtest/gtest.h>

TEST(GraphStore, Smoke) {
    TGraphList g;
    EXPECT_TRUE(g.AddNode("A", 1, 2));
}

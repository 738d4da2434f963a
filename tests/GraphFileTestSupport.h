#pragma once

// Helpers shared by the graph file tests: the writer for file bytes, and
// comparison of whole graphs with a readable dump on failure.

#include "fuzz/GraphFileBytes.h"
#include "fuzz/GraphFileContract.h"

#include <gtest/gtest.h>

#include <string>

namespace graphfile_test {

using graphfile_contract::Describe;
using graphfile_contract::FileBytes;
using graphfile_contract::GraphState;
using graphfile_contract::Snapshot;

inline void ExpectSameGraph(const GraphState& actual, const GraphState& expected) {
    EXPECT_TRUE(actual == expected) << "actual:\n"
                                    << Describe(actual) << "expected:\n"
                                    << Describe(expected);
}

} // namespace graphfile_test

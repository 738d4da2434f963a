#pragma once

// Helpers shared by the graph file tests: a writer for file bytes, and
// comparison of whole graphs with a readable dump on failure.

#include "fuzz/GraphFileContract.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace graphfile_test {

using graphfile_contract::Describe;
using graphfile_contract::GraphState;
using graphfile_contract::Snapshot;

// Builds graph file bytes field by field: little-endian 32-bit integers.
class FileBytes {
public:
    FileBytes& Int(std::int32_t value) {
        const auto u = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8)
            bytes_ += static_cast<char>((u >> shift) & 0xFF);
        return *this;
    }
    FileBytes& Raw(std::string_view raw) {
        bytes_ += raw;
        return *this;
    }
    // A vertex record up to its entry count; the entries follow with Entry.
    FileBytes& Vertex(std::string_view name, std::int32_t x, std::int32_t y, std::int32_t entries) {
        return Int(static_cast<std::int32_t>(name.size())).Raw(name).Int(x).Int(y).Int(entries);
    }
    FileBytes& Entry(std::int32_t toIndex, std::int32_t weight, std::int32_t distance) {
        return Int(toIndex).Int(weight).Int(distance);
    }
    const std::string& str() const { return bytes_; }
    operator std::string() const { return bytes_; }

private:
    std::string bytes_;
};

inline void ExpectSameGraph(const GraphState& actual, const GraphState& expected) {
    EXPECT_TRUE(actual == expected) << "actual:\n"
                                    << Describe(actual) << "expected:\n"
                                    << Describe(expected);
}

} // namespace graphfile_test

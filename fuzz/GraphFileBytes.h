#pragma once

// Builds graph file bytes field by field, little-endian 32-bit integers, so
// that malformed shapes can be written as plainly as good ones. Shared by the
// seed corpus writer and the tests.

#include <cstdint>
#include <string>
#include <string_view>

namespace graphfile_contract {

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

} // namespace graphfile_contract

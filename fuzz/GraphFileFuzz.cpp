// libFuzzer target for the graph file reader. Every input must keep the
// reader's contract (GraphFileContract.h), and no load may hold more memory
// at once than a small multiple of the input's size.

#include "GraphFileContract.h"
#include "HeapPeak.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// Per vertex record (at least 16 bytes of file) the reader holds, at its
// peak, the name's slot (32) and fields (12) as read, its list slot (40) and
// the vertex (40): 124 bytes, 7.75 times the file; the read slots go before
// a reordering takes its buffer (20 a vertex, with a new position of 4). The
// entry block is reserved up front for one entry (20 bytes) per 12 bytes
// left, 1.67 times the file, whatever those bytes turn out to hold; an entry
// read beyond that grows the block, which holds at most 60 bytes an entry
// while it moves. Names take their own length. So 10 bytes per byte of file;
// an allocation sized from a count rather than from the bytes is far beyond.
constexpr long long AllowedPerInputByte = 10;
constexpr long long AllowedFixed = 4096;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    heap_peak::Install();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    {
        TGraphList g;
        const long long peak = heap_peak::Peak([&] {
            try {
                g.LoadFromBytes(input);
            } catch (const Exception&) {
            }
        });
        const long long allowed = AllowedPerInputByte * static_cast<long long>(size) + AllowedFixed;
        if (peak > allowed) {
            std::fprintf(stderr, "load of %zu bytes held %lld heap bytes at once (allowed %lld)\n",
                         size, peak, allowed);
            std::abort();
        }
    }
    const std::string problem = graphfile_contract::CheckLoadContract(input);
    if (!problem.empty()) {
        std::fprintf(stderr, "graph file contract broken: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}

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

// Per vertex record (at least 16 bytes of file) the reader holds its list
// slot (40), the vertex (40), a duplicate mark (4) and, when it reorders, a
// sort buffer slot (40) and a new position (4): 128 bytes, 8 times the file.
// An entry (12 bytes of file) takes 20. Names take their own length.
constexpr long long AllowedPerInputByte = 8;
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

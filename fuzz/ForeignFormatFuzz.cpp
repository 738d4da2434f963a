// libFuzzer target for one foreign-format reader, chosen when it is built
// (QUILLET_FUZZ_FORMAT: GraphML, Dot or BlankEdgeList). Every input must keep
// the contract of ForeignFormatContract.h, and no import may hold more heap
// at once than a bounded multiple of the input's size.

#include "ForeignFormatContract.h"
#include "HeapPeak.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr TGraphFormat FuzzedFormat = TGraphFormat::QUILLET_FUZZ_FORMAT;

bool tracing = false;

// A vertex costs the parser's node, the reader's record, the store's vertex
// and its name, and the layout's share; an edge the same on its side. The
// smallest spelling of a vertex is two bytes ("a;" in DOT, "a b" in a list),
// which makes a few hundred bytes of memory per input byte; the layout's
// matrices for a component of up to KamadaKawaiLimit vertices come on top.
constexpr long long AllowedPerInputByte = 400;
constexpr long long AllowedFixed = 8LL << 20;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    heap_peak::Install();
    // QUILLET_FUZZ_PEAK set: the sizes of the imports, and where any block
    // of a megabyte or more comes from.
    tracing = std::getenv("QUILLET_FUZZ_PEAK") != nullptr;
    heap_peak::traceLargeBlocks = tracing;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string problem;
    const long long peak =
        heap_peak::Peak([&] { problem = foreign_contract::Check(FuzzedFormat, input); });
    if (!problem.empty()) {
        std::fprintf(stderr, "foreign format contract broken: %s\n", problem.c_str());
        std::abort();
    }
    const long long allowed = AllowedPerInputByte * static_cast<long long>(size) + AllowedFixed;
    if (tracing)
        std::fprintf(stderr, "%zu bytes: peak %lld heap bytes (%.1f per byte)\n", size, peak,
                     size ? static_cast<double>(peak) / static_cast<double>(size) : 0.0);
    if (peak > allowed) {
        std::fprintf(stderr, "import of %zu bytes held %lld heap bytes at once (allowed %lld)\n",
                     size, peak, allowed);
        std::abort();
    }
    return 0;
}

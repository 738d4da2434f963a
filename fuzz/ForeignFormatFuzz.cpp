// libFuzzer target for one foreign-format reader, chosen when it is built
// (QUILLET_FUZZ_FORMAT: GraphML, Dot or BlankEdgeList). Every input must keep
// the contract of ForeignFormatContract.h, and no import may hold more heap
// at once than a bounded multiple of the input's size.

#include "ForeignFormatContract.h"

#include <sanitizer/allocator_interface.h>
#include <sanitizer/common_interface_defs.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr TGraphFormat FuzzedFormat = TGraphFormat::QUILLET_FUZZ_FORMAT;

thread_local bool watching = false;
thread_local long long live = 0;
thread_local long long peak = 0;

// QUILLET_FUZZ_PEAK set: the sizes of the imports, and where any block of a
// megabyte or more comes from.
bool tracing = false;

void OnMalloc(const volatile void*, std::size_t size) {
    if (!watching)
        return;
    if (tracing && size >= (1u << 20)) {
        std::fprintf(stderr, "a block of %zu bytes:\n", size);
        __sanitizer_print_stack_trace();
    }
    live += static_cast<long long>(size);
    if (live > peak)
        peak = live;
}

void OnFree(const volatile void* p) {
    if (watching && p)
        live -= static_cast<long long>(__sanitizer_get_allocated_size(const_cast<const void*>(p)));
}

// A vertex costs the parser's node, the reader's record, the store's vertex
// and its name, and the layout's share; an edge the same on its side. The
// smallest spelling of a vertex is two bytes ("a;" in DOT, "a b" in a list),
// which makes a few hundred bytes of memory per input byte; the layout's
// matrices for a component of up to KamadaKawaiLimit vertices come on top.
constexpr long long AllowedPerInputByte = 400;
constexpr long long AllowedFixed = 8LL << 20;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
    tracing = std::getenv("QUILLET_FUZZ_PEAK") != nullptr;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    live = peak = 0;
    watching = true;
    const std::string problem = foreign_contract::Check(FuzzedFormat, input);
    watching = false;
    if (!problem.empty()) {
        std::fprintf(stderr, "foreign format contract broken: %s\n", problem.c_str());
        std::abort();
    }
    const long long allowed = AllowedPerInputByte * static_cast<long long>(size) + AllowedFixed;
    if (tracing)
        std::fprintf(stderr, "%zu bytes: peak %lld heap bytes (%.1f per byte)\n", size, peak,
                     size ? static_cast<double>(peak) / static_cast<double>(size) : 0.0);
    if (peak > allowed) {
        std::fprintf(stderr, "import of %zu bytes held %lld heap bytes at once (allowed %lld)\n", size,
                     peak, allowed);
        std::abort();
    }
    return 0;
}

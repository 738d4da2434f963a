// libFuzzer target for the answer reader of quillet-mst --grade: every text
// must keep the contract of AnswerContract.h, and reading and grading it, as
// --grade does, may hold no more heap at once than a bounded multiple of the
// text's size.

#include "AnswerContract.h"
#include "HeapPeak.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// The smallest step, "a b\n", is 4 bytes and becomes a step of 80 bytes: 20
// per input byte, 60 while the vector of steps grows (the old block and one
// twice its size); the graded lines, 32 bytes each in a vector that grows
// alike, add 24. Longer names and lines take their own length again. 4096
// steps of "a b" hold 52 bytes per input byte at their peak.
constexpr long long AllowedPerInputByte = 100;
constexpr long long AllowedFixed = 64 << 10;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    heap_peak::Install();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static const std::unique_ptr<TGraphList> graph = answer_contract::GradedGraph();
    for (const TRunKind kind : {TRunKind::Kruskal, TRunKind::Prim}) {
        const long long peak = heap_peak::Peak([&] {
            try {
                const TAnswer answer = ParseAnswer(text, kind);
                (void)GradeAnswer(*graph, kind, answer);
            } catch (const EAnswerError&) {
            }
        });
        const long long allowed = AllowedPerInputByte * static_cast<long long>(size) + AllowedFixed;
        if (peak > allowed) {
            std::fprintf(stderr, "grading %zu bytes held %lld heap bytes at once (allowed %lld)\n",
                         size, peak, allowed);
            std::abort();
        }
    }
    const std::string problem = answer_contract::Check(text);
    if (!problem.empty()) {
        std::fprintf(stderr, "answer reader contract broken: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}

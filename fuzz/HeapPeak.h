#pragma once

// The most heap one stretch of work holds at once, on this thread, from the
// sanitizer's malloc and free hooks: Install() once, from
// LLVMFuzzerInitialize; then Peak(work) runs the work and gives its high mark
// in bytes.

#include <sanitizer/allocator_interface.h>
#include <sanitizer/common_interface_defs.h>

#include <cstddef>
#include <cstdio>

namespace heap_peak {

// Live heap bytes of this thread while `watching`, and their high mark.
inline thread_local bool watching = false;
inline thread_local long long live = 0;
inline thread_local long long peak = 0;

// Set: where every block of a megabyte or more comes from, while watching.
inline bool traceLargeBlocks = false;

inline void OnMalloc(const volatile void*, std::size_t size) {
    if (!watching)
        return;
    if (traceLargeBlocks && size >= (1u << 20)) {
        std::fprintf(stderr, "a block of %zu bytes:\n", size);
        __sanitizer_print_stack_trace();
    }
    live += static_cast<long long>(size);
    if (live > peak)
        peak = live;
}

inline void OnFree(const volatile void* p) {
    if (watching && p)
        live -= static_cast<long long>(__sanitizer_get_allocated_size(const_cast<const void*>(p)));
}

inline void Install() {
    __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
}

// The work must not throw.
template <class Work> long long Peak(Work&& work) {
    live = peak = 0;
    watching = true;
    work();
    watching = false;
    return peak;
}

} // namespace heap_peak

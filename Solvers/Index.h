#pragma once

// A vertex, entry or step number that is never negative where it is used, as
// a position in a container.

#include <cstddef>

inline constexpr std::size_t At(long long i) {
    return static_cast<std::size_t>(i);
}

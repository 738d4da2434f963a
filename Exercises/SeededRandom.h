#pragma once

#include <cstdint>

// A random stream that is the same on every machine: SplitMix64 (Steele, Lea
// and Flood, 2014), whose every output is fixed by the seed and the number of
// draws, with ranges mapped by rejection so that each value is equally likely.
// Nothing here comes from the standard library's engines or distributions,
// whose sequences differ between implementations.
class TSeededRandom {
public:
    explicit TSeededRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A whole number from 0 to count - 1; count must be at least 1.
    std::uint64_t Below(std::uint64_t count) {
        // The draws below `floor` would make the low values likelier.
        const std::uint64_t floor = (0 - count) % count;
        for (;;) {
            const std::uint64_t draw = Next();
            if (draw >= floor)
                return draw % count;
        }
    }

    // A whole number from low to high, both included; low <= high.
    std::int64_t Between(std::int64_t low, std::int64_t high) {
        const auto span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
        if (span == ~std::uint64_t{0})
            return static_cast<std::int64_t>(Next());
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + Below(span + 1));
    }

    // A number in [0, 1) with 53 random bits.
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

private:
    std::uint64_t state_;
};

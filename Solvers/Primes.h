#pragma once

// The large primes that the exact counts work modulo.

#include <cstddef>
#include <cstdint>

// The i-th prime below `limit`, counting down from the largest (i from 0).
// Each limit's primes are found once and kept for every later count; safe
// to call from any thread.
std::uint32_t PrimeBelow(std::uint32_t limit, std::size_t i);

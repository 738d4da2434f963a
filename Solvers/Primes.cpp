/*
 * Finds primes by trial division, walking down from a limit, and keeps each limit's list in a
 * table that callers share under one lock.
 */
#include "Solvers/Primes.h"

#include <map>
#include <mutex>
#include <vector>

namespace {

bool IsPrime(std::uint32_t n) {
    if (n < 2)
        return false;
    for (std::uint32_t d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return false;
    return true;
}

} // namespace

std::uint32_t PrimeBelow(std::uint32_t limit, std::size_t i) {
    static std::mutex guard;
    static std::map<std::uint32_t, std::vector<std::uint32_t>> found;
    const std::lock_guard lock(guard);
    std::vector<std::uint32_t>& primes = found[limit];
    // Resumes just below the last prime found: limit 10 gives 7, then 5.
    std::uint32_t next = primes.empty() ? limit - 1 : primes.back() - 1;
    while (primes.size() <= i) {
        if (IsPrime(next))
            primes.push_back(next);
        --next;
    }
    return primes[i];
}

#include "Solvers/TreeCount.h"

#include "GraphStore/UTGraphSearch.h"
#include "Platform/TJob.h"
#include "Solvers/DisjointSets.h"
#include "Solvers/Index.h"
#include "Solvers/SpanningReport.h"
#include "Solvers/Primes.h"
#include "Solvers/SpanningTreeCount.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Residues are kept as doubles in (-p, p) for primes p below 2^26: a product
// of two of them and a residue added stay below 2^53, so every step is exact
// and the inner loop runs on the vector unit.
constexpr std::uint32_t PrimeLimit = 1u << 26;

// Adding and subtracting 1.5 * 2^52 rounds a double below 2^51 in magnitude
// to the nearest integer.
constexpr double RoundMagic = 6755399441055744.0;

// t - p * round(t / p) for |t| < 2^53: a residue of t in (-p, p).
inline double Reduce(double t, double p, double inverse) {
    const double q = (t * inverse + RoundMagic) - RoundMagic;
    return t - q * p;
}

// The primes below PrimeLimit from the largest down, as many as asked for.
std::vector<std::uint32_t> LargePrimes(std::size_t count) {
    std::vector<std::uint32_t> primes(count);
    for (std::size_t i = 0; i < count; ++i)
        primes[i] = PrimeBelow(PrimeLimit, i);
    return primes;
}

std::uint64_t InverseModulo(std::uint64_t a, std::uint64_t p) {
    // Extended Euclid on signed values; a is not 0 modulo p.
    std::int64_t r0 = static_cast<std::int64_t>(p), r1 = static_cast<std::int64_t>(a % p);
    std::int64_t s0 = 0, s1 = 1;
    while (r1 != 0) {
        const std::int64_t q = r0 / r1;
        r0 = std::exchange(r1, r0 - q * r1);
        s0 = std::exchange(s1, s0 - q * s1);
    }
    return static_cast<std::uint64_t>(s0 < 0 ? s0 + static_cast<std::int64_t>(p) : s0);
}

std::uint64_t ToResidue(double value, std::uint32_t p) {
    const auto v = static_cast<std::int64_t>(value) % static_cast<std::int64_t>(p);
    return static_cast<std::uint64_t>(v < 0 ? v + p : v);
}

// row[j] -= factor * pivot[j] modulo p, for j in [0, count).
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void SubtractMultiple(double* __restrict row, const double* __restrict pivot, double factor,
                      std::size_t count, double p, double inverse) {
    for (std::size_t j = 0; j < count; ++j)
        row[j] = Reduce(row[j] - factor * pivot[j], p, inverse);
}

// The determinant modulo p, in [0, p), by Gaussian elimination over the
// residues; `a` is scratch room for the matrix.
std::optional<std::uint64_t> DeterminantModulo(const TIntMatrix& matrix, std::uint32_t p,
                                               std::vector<double>& a, std::stop_token& stop) {
    const auto n = At(matrix.Order);
    const double pd = p;
    const double inverse = 1.0 / pd;
    a.resize(n * n);
    for (std::size_t i = 0; i < n * n; ++i) {
        std::int64_t v = matrix.Cells[i] % static_cast<std::int64_t>(p);
        if (2 * v > static_cast<std::int64_t>(p))
            v -= p;
        else if (2 * v < -static_cast<std::int64_t>(p))
            v += p;
        a[i] = static_cast<double>(v);
    }
    std::uint64_t det = 1;
    for (std::size_t k = 0; k < n; ++k) {
        if (stop.stop_requested())
            return std::nullopt;
        std::size_t r = k;
        while (r < n && a[r * n + k] == 0)
            ++r;
        if (r == n)
            return 0;
        if (r != k) {
            std::swap_ranges(a.begin() + static_cast<std::ptrdiff_t>(r * n + k),
                             a.begin() + static_cast<std::ptrdiff_t>(r * n + n),
                             a.begin() + static_cast<std::ptrdiff_t>(k * n + k));
            det = (p - det) % p;
        }
        double* pivotRow = a.data() + k * n;
        const std::uint64_t pivot = ToResidue(pivotRow[k], p);
        det = det * pivot % p;
        // Scale the pivot row so that each row below subtracts its own entry
        // times it.
        std::uint64_t inv = InverseModulo(pivot, p);
        const double scale = 2 * inv > p ? static_cast<double>(inv) - pd : static_cast<double>(inv);
        for (std::size_t j = k + 1; j < n; ++j)
            pivotRow[j] = Reduce(pivotRow[j] * scale, pd, inverse);
        for (std::size_t i = k + 1; i < n; ++i) {
            double* row = a.data() + i * n;
            const double factor = row[k];
            if (factor != 0)
                SubtractMultiple(row + k + 1, pivotRow + k + 1, factor, n - k - 1, pd, inverse);
        }
    }
    return det;
}

// log2 of Hadamard's bound on |det|: the product of the row lengths, or of
// the column lengths when that is smaller. Minus infinity for a zero row.
double HadamardBits(const TIntMatrix& matrix) {
    const auto n = At(matrix.Order);
    double rows = 0, columns = 0;
    std::vector<long double> columnSquares(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        long double squares = 0;
        for (std::size_t j = 0; j < n; ++j) {
            const auto v = static_cast<long double>(matrix.Cells[i * n + j]);
            squares += v * v;
            columnSquares[j] += v * v;
        }
        rows += 0.5 * std::log2(static_cast<double>(squares));
    }
    for (long double squares : columnSquares)
        columns += 0.5 * std::log2(static_cast<double>(squares));
    return std::min(rows, columns);
}

// The product of the spanning-tree counts of the connected pieces of a
// multigraph on the vertices 0 to count - 1. A vertex of degree 1 hangs on an
// edge that every spanning tree holds, so such vertices are stripped, again
// and again, before any matrix is built: a tree shrinks to one vertex and
// contributes 1, and only what is left of a piece (every vertex of degree 2
// or more) gives a determinant.
std::optional<mpz_class> ClassTrees(int count, const std::vector<std::pair<int, int>>& edges,
                                    std::stop_token& stop) {
    // Each vertex's neighbours, an edge's far end listed once per edge.
    std::vector<int> first(At(count) + 1, 0), ends(2 * edges.size());
    for (const auto& [a, b] : edges) {
        ++first[At(a) + 1];
        ++first[At(b) + 1];
    }
    for (int v = 0; v < count; ++v)
        first[At(v) + 1] += first[At(v)];
    {
        std::vector<int> next(first.begin(), first.end() - 1);
        for (const auto& [a, b] : edges) {
            ends[At(next[At(a)]++)] = b;
            ends[At(next[At(b)]++)] = a;
        }
    }

    std::vector<int> degree(At(count));
    std::vector<char> alive(At(count), 1);
    std::vector<int> leaves;
    for (int v = 0; v < count; ++v) {
        degree[At(v)] = first[At(v) + 1] - first[At(v)];
        if (degree[At(v)] == 1)
            leaves.push_back(v);
    }
    while (!leaves.empty()) {
        const int v = leaves.back();
        leaves.pop_back();
        if (degree[At(v)] != 1)
            continue; // its neighbour went first: v is all that is left of its piece
        alive[At(v)] = 0;
        degree[At(v)] = 0;
        for (int i = first[At(v)]; i < first[At(v) + 1]; ++i) {
            const int u = ends[At(i)];
            if (alive[At(u)]) {
                if (--degree[At(u)] == 1)
                    leaves.push_back(u);
                break;
            }
        }
    }

    mpz_class product = 1;
    std::vector<int> place(At(count), -1), members;
    std::vector<std::pair<int, int>> pieceEdges;
    for (int root = 0; root < count; ++root) {
        if (!alive[At(root)] || place[At(root)] >= 0)
            continue;
        // The piece's remaining vertices, breadth first from root.
        members.assign(1, root);
        place[At(root)] = 0;
        for (std::size_t k = 0; k < members.size(); ++k) {
            const int v = members[k];
            for (int i = first[At(v)]; i < first[At(v) + 1]; ++i) {
                const int u = ends[At(i)];
                if (alive[At(u)] && place[At(u)] < 0) {
                    place[At(u)] = static_cast<int>(members.size());
                    members.push_back(u);
                }
            }
        }
        if (members.size() < 2)
            continue; // one vertex: one tree
        pieceEdges.clear();
        for (const int v : members)
            for (int i = first[At(v)]; i < first[At(v) + 1]; ++i) {
                const int u = ends[At(i)];
                if (alive[At(u)] && place[At(v)] < place[At(u)])
                    pieceEdges.emplace_back(place[At(v)], place[At(u)]);
            }
        const auto trees = CountSpanningTrees(static_cast<int>(members.size()), pieceEdges, stop);
        if (!trees)
            return std::nullopt;
        product *= *trees;
    }
    return product;
}

} // namespace

std::optional<mpz_class> IntegerDeterminant(const TIntMatrix& matrix, std::stop_token stop) {
    const int n = matrix.Order;
    if (n == 0)
        return mpz_class(1);
    if (n == 1)
        return mpz_class(static_cast<long>(matrix.Cells[0]));
    const double bits = HadamardBits(matrix);
    if (std::isinf(bits))
        return mpz_class(0);
    // The residues must pin down a value in [-bound, bound]: their modulus
    // has to exceed twice the bound, with a bit to spare for rounding.
    const double needed = bits + 2;
    const double perPrime = std::log2(static_cast<double>(PrimeLimit - 1)) - 1e-6;
    const auto primes = LargePrimes(static_cast<std::size_t>(std::ceil(needed / perPrime)) + 1);

    mpz_class value = 0, modulus = 1;
    std::vector<double> scratch;
    double have = 0;
    for (const std::uint32_t p : primes) {
        if (have >= needed)
            break;
        const auto residue = DeterminantModulo(matrix, p, scratch, stop);
        if (!residue)
            return std::nullopt;
        // Garner's step: value += modulus * t, with value + modulus * t = residue (mod p).
        const std::uint64_t current = mpz_fdiv_ui(value.get_mpz_t(), p);
        const std::uint64_t t = (*residue + p - current) % p *
                                InverseModulo(mpz_fdiv_ui(modulus.get_mpz_t(), p), p) % p;
        mpz_addmul_ui(value.get_mpz_t(), modulus.get_mpz_t(), static_cast<unsigned long>(t));
        modulus *= static_cast<unsigned long>(p);
        have += std::log2(static_cast<double>(p));
    }
    if (2 * value > modulus)
        value -= modulus;
    return value;
}

std::optional<TTreeCount> CountMinimalTrees(const TGraphList& graph, std::stop_token stop) {
    const int n = graph.Count();
    struct TClassEdge {
        std::int32_t Weight;
        std::int32_t A;
        std::int32_t B;
    };
    std::vector<TClassEdge> edges;
    for (int v = 0; v < n; ++v) {
        for (const TEdge& e : graph.Node(v)->Edges) {
            spanning::CheckFarEnd(e, n);
            if (e.ToIndex != v)
                edges.push_back({e.Weight, v, e.ToIndex});
        }
    }
    std::stable_sort(edges.begin(), edges.end(),
                     [](const TClassEdge& x, const TClassEdge& y) { return x.Weight < y.Weight; });

    TTreeCount result;
    TDisjointSets sets(n);
    int components = n;
    std::vector<int> local(At(n), -1);       // a component's place among the class's vertices
    std::vector<int> touched;                // components that the class's edges touch
    std::vector<std::pair<int, int>> joined; // the class's edges between components
    for (auto first = edges.begin(); first != edges.end();) {
        if (stop.stop_requested())
            return std::nullopt;
        JobReport(static_cast<std::uint64_t>(first - edges.begin()), edges.size());
        const auto last = std::find_if(
            first, edges.end(), [&](const TClassEdge& e) { return e.Weight != first->Weight; });
        joined.clear();
        touched.clear();
        for (auto e = first; e != last; ++e) {
            const int a = sets.Find(e->A), b = sets.Find(e->B);
            if (a == b)
                continue; // closes a cycle of lighter edges: in no minimal tree
            for (const int c : {a, b})
                if (local[At(c)] < 0) {
                    local[At(c)] = static_cast<int>(touched.size());
                    touched.push_back(c);
                }
            joined.emplace_back(local[At(a)], local[At(b)]);
        }

        const auto trees = ClassTrees(static_cast<int>(touched.size()), joined, stop);
        if (!trees)
            return std::nullopt;
        result.Count *= *trees;

        for (const int c : touched)
            local[At(c)] = -1;
        for (auto e = first; e != last; ++e) {
            if (sets.Join(e->A, e->B)) {
                result.Weight += e->Weight;
                --components;
            }
        }
        first = last;
    }
    result.Connected = components <= 1;
    return result;
}

std::string TreeCountLine(const TTreeCount& count) {
    return (count.Connected ? "Minimal spanning trees: " : "Minimal spanning forests: ") +
           count.Count.get_str();
}

TTreeCount CountMinimalTreesAsJob(const TGraphList& graph) {
    std::optional<TTreeCount> count = CountMinimalTrees(graph, JobStopToken());
    if (!count) {
        // Given nothing only when stopped, which only a cancel does.
        JobStep();
        throw EJobCancelled();
    }
    return std::move(*count);
}

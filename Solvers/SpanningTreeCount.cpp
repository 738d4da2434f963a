#include "Solvers/SpanningTreeCount.h"

#include "Solvers/Index.h"
#include "Solvers/Primes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>

namespace {

using Residue = std::uint32_t;

// Residues below 2^28: a product is below 2^56, so 256 products add up in 64
// bits before one reduction.
constexpr std::uint32_t PrimeLimit = 1u << 28;
constexpr std::size_t ChunkTerms = 256;

std::uint32_t InverseModulo(std::uint64_t a, std::uint32_t p) {
    // Extended Euclid on signed values; a is not 0 modulo p.
    std::int64_t r0 = p, r1 = static_cast<std::int64_t>(a % p);
    std::int64_t s0 = 0, s1 = 1;
    while (r1 != 0) {
        const std::int64_t q = r0 / r1;
        r0 = std::exchange(r1, r0 - q * r1);
        s0 = std::exchange(s1, s0 - q * s1);
    }
    return static_cast<std::uint32_t>(s0 < 0 ? s0 + p : s0);
}

Residue ToResidue(std::int64_t v, std::uint32_t p) {
    v %= static_cast<std::int64_t>(p);
    return static_cast<Residue>(v < 0 ? v + p : v);
}

// A prime p below PrimeLimit, with what reduces modulo it without dividing.
struct TModulus {
    std::uint32_t P;
    double Inverse;

    explicit TModulus(std::uint32_t p) : P(p), Inverse(1.0 / p) {}

    // x modulo p for any 64-bit x: the quotient from doubles is within one
    // of the true one, since x / p < 2^36 carries an error far below 1.
    [[gnu::always_inline]] Residue Reduce(std::uint64_t x) const {
        const auto q = static_cast<std::uint64_t>(static_cast<double>(x) * Inverse);
        auto r = static_cast<std::int64_t>(x - q * P);
        r += r < 0 ? P : 0;
        r -= r >= P ? P : 0;
        return static_cast<Residue>(r);
    }

    [[gnu::always_inline]] Residue Multiply(Residue a, Residue b) const {
        return Reduce(std::uint64_t{a} * b);
    }

    [[gnu::always_inline]] Residue Subtract(Residue a, Residue b) const {
        const std::uint32_t t = a + P - b;
        return t >= P ? t - P : t;
    }
};

// sum a[i] * b[i] for i in [0, n), reduced modulo p.
[[gnu::always_inline]] inline Residue DotModulo(const Residue* __restrict a,
                                                const Residue* __restrict b, std::size_t n,
                                                const TModulus& mod) {
    std::uint64_t total = 0;
    while (n > 0) {
        const std::size_t k = std::min(n, ChunkTerms);
        std::uint64_t sum = 0;
        for (std::size_t i = 0; i < k; ++i)
            sum += std::uint64_t{a[i]} * std::uint64_t{b[i]};
        total += mod.Reduce(sum);
        a += k;
        b += k;
        n -= k;
    }
    return mod.Reduce(total);
}

// The reduced Laplacian, its rows in elimination order: row i's entries
// left of the diagonal (column, value) and its diagonal; each row's envelope
// runs from its first entry's column to the diagonal.
struct TEnvelopeMatrix {
    int Order = 0;
    std::vector<std::int64_t> Diagonal;
    std::vector<std::size_t> EntryStart; // Order + 1: row i's entries, both triangles
    std::vector<int> Column;
    std::vector<std::int64_t> Value;
    std::vector<int> First;             // row i's envelope starts at column First[i] <= i
    std::vector<std::size_t> CellStart; // Order + 1: row i's envelope cells left of the diagonal
    long long Edges = 0;                // of the whole piece, the left-out vertex's included

    std::size_t Cells() const { return CellStart.back(); }
};

// L D L^T of the matrix modulo p, kept within the envelope: L's cells left
// of the diagonal in `lower` (unit diagonal) and the inverses of D's.
struct TFactor {
    std::vector<Residue> Lower;
    std::vector<Residue> InverseDiagonal;
};

enum class TFactorOutcome { Done, Singular, Stopped };

// Factors the matrix modulo p and sets `det` to its determinant modulo p.
// Singular when a pivot other than the last is 0 modulo p (then nothing is
// known of the determinant modulo p), or when the last is and `invertible` is
// asked for. Row i's cells are, for j from First[i] up, first
// u_j = a_ij - sum_m u_m L_jm over the columns both rows cover, then
// L_ij = u_j / D_j; the pivot is D_i = a_ii - sum_j u_j L_ij.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
TFactorOutcome
Factor(const TEnvelopeMatrix& m, std::uint32_t p, bool invertible, TFactor& factor,
       std::uint64_t& det, std::stop_token& stop) {
    const TModulus mod(p);
    const auto n = At(m.Order);
    factor.Lower.assign(m.Cells(), 0);
    factor.InverseDiagonal.assign(n, 0);
    Residue* const lower = factor.Lower.data();
    const Residue* const inverses = factor.InverseDiagonal.data();
    det = 1;
    for (std::size_t i = 0; i < n; ++i) {
        if ((i & 63) == 0 && stop.stop_requested())
            return TFactorOutcome::Stopped;
        const auto fi = At(m.First[i]);
        Residue* const row = lower + m.CellStart[i];
        for (std::size_t e = m.EntryStart[i]; e < m.EntryStart[i + 1]; ++e)
            if (m.Column[e] < static_cast<int>(i))
                row[At(m.Column[e]) - fi] = ToResidue(m.Value[e], p);
        for (std::size_t j = fi; j < i; ++j) {
            const std::size_t lo = std::max(fi, At(m.First[j]));
            const Residue s = DotModulo(
                row + (lo - fi), lower + m.CellStart[j] + (lo - At(m.First[j])), j - lo, mod);
            row[j - fi] = mod.Subtract(row[j - fi], s);
        }
        // u_j * L_ij summed as in DotModulo, a chunk at a time.
        std::uint64_t pivotSum = 0;
        for (std::size_t start = fi; start < i; start += ChunkTerms) {
            const std::size_t end = std::min(i, start + ChunkTerms);
            std::uint64_t sum = 0;
            for (std::size_t j = start; j < end; ++j) {
                const Residue u = row[j - fi];
                const Residue l = mod.Multiply(u, inverses[j]);
                sum += std::uint64_t{u} * std::uint64_t{l};
                row[j - fi] = l;
            }
            pivotSum += mod.Reduce(sum);
        }
        const Residue pivot = mod.Subtract(ToResidue(m.Diagonal[i], p), mod.Reduce(pivotSum));
        det = det * pivot % p;
        if (pivot == 0) {
            if (i + 1 < n || invertible)
                return TFactorOutcome::Singular;
            return TFactorOutcome::Done;
        }
        factor.InverseDiagonal[i] = InverseModulo(pivot, p);
    }
    return TFactorOutcome::Done;
}

// x = A^-1 r modulo p from A's factor: L z = r, then D, then L^T x = z, the
// last by sweeping each row's cells into the sums of the rows above it.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void Solve(const TEnvelopeMatrix& m, const TFactor& factor, std::uint32_t p,
           std::vector<Residue>& x, std::vector<std::uint64_t>& pending) {
    const TModulus mod(p);
    const auto n = At(m.Order);
    const Residue* const lower = factor.Lower.data();
    for (std::size_t i = 0; i < n; ++i) {
        const auto fi = At(m.First[i]);
        x[i] = mod.Subtract(x[i], DotModulo(lower + m.CellStart[i], x.data() + fi, i - fi, mod));
    }
    for (std::size_t i = 0; i < n; ++i)
        x[i] = mod.Multiply(x[i], factor.InverseDiagonal[i]);
    // pending[j] collects sum_i L_ij x_i below 2^63: a term is below 2^56, and
    // a sum that reaches 2^63 drops the largest multiple of p below 2^63.
    constexpr std::uint64_t Half = std::uint64_t{1} << 63;
    const std::uint64_t drop = Half - Half % p;
    pending.assign(n, 0);
    for (std::size_t i = n; i-- > 0;) {
        const Residue xi = mod.Subtract(x[i], mod.Reduce(pending[i]));
        x[i] = xi;
        const auto fi = At(m.First[i]);
        const Residue* const row = lower + m.CellStart[i];
        std::uint64_t* const sums = pending.data() + fi;
        for (std::size_t j = 0; j < i - fi; ++j) {
            const std::uint64_t t = sums[j] + std::uint64_t{row[j]} * std::uint64_t{xi};
            sums[j] = t - (drop & (0 - (t >> 63)));
        }
    }
}

// The neighbours of each vertex with their edge counts, in CSR form.
struct TAdjacency {
    std::vector<std::size_t> Start;
    std::vector<int> Neighbour;
    std::vector<int> Multiplicity;

    int Degree(int v) const {
        int d = 0;
        for (std::size_t k = Start[At(v)]; k < Start[At(v) + 1]; ++k)
            d += Multiplicity[k];
        return d;
    }
};

TAdjacency MakeAdjacency(int vertices, const std::vector<std::pair<int, int>>& edges) {
    std::vector<std::size_t> start(At(vertices) + 1, 0);
    for (const auto& [a, b] : edges) {
        if (a == b)
            continue; // a loop is in no tree
        ++start[At(a) + 1];
        ++start[At(b) + 1];
    }
    for (int v = 0; v < vertices; ++v)
        start[At(v) + 1] += start[At(v)];
    std::vector<int> ends(start.back());
    {
        std::vector<std::size_t> next(start.begin(), start.end() - 1);
        for (const auto& [a, b] : edges) {
            if (a == b)
                continue;
            ends[next[At(a)]++] = b;
            ends[next[At(b)]++] = a;
        }
    }
    TAdjacency adjacency;
    adjacency.Start.assign(At(vertices) + 1, 0);
    for (int v = 0; v < vertices; ++v) {
        const auto first = ends.begin() + static_cast<std::ptrdiff_t>(start[At(v)]);
        const auto last = ends.begin() + static_cast<std::ptrdiff_t>(start[At(v) + 1]);
        std::sort(first, last);
        for (auto k = first; k != last; ++k) {
            if (k != first && *k == *(k - 1)) {
                ++adjacency.Multiplicity.back();
            } else {
                adjacency.Neighbour.push_back(*k);
                adjacency.Multiplicity.push_back(1);
            }
        }
        adjacency.Start[At(v) + 1] = adjacency.Neighbour.size();
    }
    return adjacency;
}

// Reverse Cuthill-McKee over the vertices other than `left`: each part of
// what remains breadth first from a vertex far from the rest of it (found by
// George and Liu's repeated search), neighbours by rising degree; the whole
// order reversed. Gives order[k], the vertex eliminated k-th.
std::vector<int> CuthillMcKee(const TAdjacency& adjacency, int vertices, int left) {
    std::vector<int> degree(At(vertices));
    for (int v = 0; v < vertices; ++v)
        degree[At(v)] = static_cast<int>(adjacency.Start[At(v) + 1] - adjacency.Start[At(v)]);
    std::vector<int> level(At(vertices), -1);
    std::vector<char> placed(At(vertices), 0);
    placed[At(left)] = 1;
    std::vector<int> order, queue, part;
    order.reserve(At(vertices));
    // The vertices of root's part breadth first; sets level and gives the
    // depth. `queue` holds the part in the order found.
    const auto search = [&](int root) {
        for (const int v : queue)
            level[At(v)] = -1;
        queue.assign(1, root);
        level[At(root)] = 0;
        for (std::size_t k = 0; k < queue.size(); ++k) {
            const int v = queue[k];
            for (std::size_t e = adjacency.Start[At(v)]; e < adjacency.Start[At(v) + 1]; ++e) {
                const int u = adjacency.Neighbour[e];
                if (!placed[At(u)] && level[At(u)] < 0) {
                    level[At(u)] = level[At(v)] + 1;
                    queue.push_back(u);
                }
            }
        }
        return level[At(queue.back())];
    };
    std::vector<int> byDegree;
    for (int seed = 0; seed < vertices; ++seed) {
        if (placed[At(seed)])
            continue;
        // Start from the part's vertex of least degree, then move to a vertex
        // of least degree in the last level while that deepens the search.
        int root = seed;
        search(root);
        for (const int v : queue)
            if (degree[At(v)] < degree[At(root)])
                root = v;
        int depth = search(root);
        for (int tries = 0; tries < 8; ++tries) {
            int candidate = queue.back();
            for (auto k = queue.rbegin(); k != queue.rend() && level[At(*k)] == depth; ++k)
                if (degree[At(*k)] < degree[At(candidate)])
                    candidate = *k;
            const int deeper = search(candidate);
            if (deeper <= depth)
                break;
            root = candidate;
            depth = deeper;
        }
        for (const int v : queue)
            level[At(v)] = -1;
        // Cuthill-McKee from root.
        const std::size_t begin = order.size();
        order.push_back(root);
        placed[At(root)] = 1;
        for (std::size_t k = begin; k < order.size(); ++k) {
            const int v = order[k];
            byDegree.clear();
            for (std::size_t e = adjacency.Start[At(v)]; e < adjacency.Start[At(v) + 1]; ++e) {
                const int u = adjacency.Neighbour[e];
                if (!placed[At(u)]) {
                    placed[At(u)] = 1;
                    byDegree.push_back(u);
                }
            }
            std::stable_sort(byDegree.begin(), byDegree.end(),
                             [&](int a, int b) { return degree[At(a)] < degree[At(b)]; });
            order.insert(order.end(), byDegree.begin(), byDegree.end());
        }
        queue.clear();
    }
    std::reverse(order.begin(), order.end());
    return order;
}

TEnvelopeMatrix MakeEnvelope(const TAdjacency& adjacency, int vertices, int left,
                             const std::vector<int>& order) {
    TEnvelopeMatrix m;
    m.Order = vertices - 1;
    std::vector<int> rank(At(vertices), -1);
    for (std::size_t k = 0; k < order.size(); ++k)
        rank[At(order[k])] = static_cast<int>(k);
    m.Diagonal.resize(At(m.Order));
    m.EntryStart.assign(At(m.Order) + 1, 0);
    m.First.resize(At(m.Order));
    m.CellStart.assign(At(m.Order) + 1, 0);
    for (int i = 0; i < m.Order; ++i) {
        const int v = order[At(i)];
        std::int64_t degree = 0;
        int first = i;
        for (std::size_t e = adjacency.Start[At(v)]; e < adjacency.Start[At(v) + 1]; ++e) {
            const int u = adjacency.Neighbour[e];
            degree += adjacency.Multiplicity[e];
            if (u == left)
                continue;
            m.Column.push_back(rank[At(u)]);
            m.Value.push_back(-adjacency.Multiplicity[e]);
            first = std::min(first, rank[At(u)]);
        }
        m.Diagonal[At(i)] = degree;
        m.Edges += degree;
        m.EntryStart[At(i) + 1] = m.Column.size();
        m.First[At(i)] = first;
        m.CellStart[At(i) + 1] = m.CellStart[At(i)] + At(i - first);
    }
    m.Edges = (m.Edges + adjacency.Degree(left)) / 2;
    return m;
}

// log2 of a bound on the determinant, which is the number of spanning trees
// of a connected piece of k vertices and E edges. The least of three:
// - (2E / (k - 1))^(k - 1) / k: the Laplacian's k - 1 non-zero eigenvalues,
//   whose product is k times the count, add up to 2E;
// - the product of the U_i, each at least the pivot D_i of the elimination in
//   this order: D_i = a_ii - a^T B a with a the column above the diagonal and
//   B the inverse of the rows and columns before i. The matrix is an
//   M-matrix (positive definite, no positive entry off the diagonal), so B
//   and the products a_j a_k are never negative, and B_jj is at least 1 / D_j
//   (B's leading part dominates the inverse of the leading rows up to j,
//   whose last diagonal entry is 1 / D_j): D_i <= a_ii - sum_j a_ij^2 / U_j.
//   Exact along a path, so long chains of vertices of degree 2 cost little;
//   each step's rounding is made to err upwards;
// - hence also the product of the diagonal (Hadamard's).
double DeterminantBits(const TEnvelopeMatrix& m) {
    constexpr double Unit = 0x1p-53;
    std::vector<double> upper(At(m.Order));
    double pivots = 0;
    for (std::size_t i = 0; i < At(m.Order); ++i) {
        double sum = 0;
        std::size_t terms = 0;
        for (std::size_t e = m.EntryStart[i]; e < m.EntryStart[i + 1]; ++e) {
            const auto j = At(m.Column[e]);
            if (j < i) {
                const auto a = static_cast<double>(m.Value[e]);
                sum += a * a / upper[j];
                ++terms;
            }
        }
        const auto diagonal = static_cast<double>(m.Diagonal[i]);
        const double below = sum * (1 - 4 * static_cast<double>(terms + 2) * Unit);
        const double bound = (diagonal - below) * (1 + 4 * Unit);
        upper[i] = bound > 0 && bound < diagonal ? bound : diagonal;
        pivots += std::log2(upper[i]);
    }
    const double k = m.Order + 1;
    const double eigen =
        (k - 1) * std::log2(2.0 * static_cast<double>(m.Edges) / (k - 1)) - std::log2(k);
    return std::min(pivots, eigen) + 1e-9 * k;
}

// log2 of Hadamard's bound on the determinant of the matrix with column c
// replaced by b: the product of the other columns' lengths and b's.
double ReplacedColumnBits(const TEnvelopeMatrix& m, std::size_t c,
                          const std::vector<std::int64_t>& b) {
    double bits = 0;
    for (std::size_t i = 0; i < At(m.Order); ++i) {
        if (i == c)
            continue;
        double squares = static_cast<double>(m.Diagonal[i]) * static_cast<double>(m.Diagonal[i]);
        for (std::size_t e = m.EntryStart[i]; e < m.EntryStart[i + 1]; ++e)
            squares += static_cast<double>(m.Value[e]) * static_cast<double>(m.Value[e]);
        bits += 0.5 * std::log2(squares);
    }
    double squares = 0;
    for (const std::int64_t v : b)
        squares += static_cast<double>(v) * static_cast<double>(v);
    return bits + 0.5 * std::log2(std::max(squares, 1.0));
}

// The fraction a / t in lowest terms with |a| <= 2^numeratorBits and
// 0 < t <= 2^denominatorBits that is u modulo `modulus`, found by the
// extended Euclidean algorithm stopped at the first remainder within the
// numerator's bound; the modulus exceeds twice the product of the bounds, so
// that fraction is the only one. Gives t, or 1 when the steps do not reach
// such a fraction (which the bounds rule out).
mpz_class Denominator(const mpz_class& u, const mpz_class& modulus, double numeratorBits,
                      double denominatorBits) {
    mpz_class numeratorBound, denominatorBound;
    mpz_ui_pow_ui(numeratorBound.get_mpz_t(), 2,
                  static_cast<unsigned long>(std::ceil(numeratorBits)));
    mpz_ui_pow_ui(denominatorBound.get_mpz_t(), 2,
                  static_cast<unsigned long>(std::ceil(denominatorBits)));
    mpz_class r0 = modulus, r1 = u, t0 = 0, t1 = 1, q, swap;
    while (r1 > numeratorBound) {
        mpz_fdiv_qr(q.get_mpz_t(), swap.get_mpz_t(), r0.get_mpz_t(), r1.get_mpz_t());
        r0 = std::move(r1);
        r1 = std::move(swap);
        swap = t0 - q * t1;
        t0 = std::move(t1);
        t1 = std::move(swap);
    }
    t1 = abs(t1);
    if (t1 == 0 || t1 > denominatorBound)
        return 1;
    mpz_class common;
    mpz_gcd(common.get_mpz_t(), r1.get_mpz_t(), t1.get_mpz_t());
    return t1 / common;
}

// A divisor of the determinant: the common denominator of two coordinates
// of A^-1 b for a random b, found by Dixon's p-adic lifting modulo p from
// A's factor modulo p. Every denominator of A^-1 b divides det A.
std::optional<mpz_class> LiftedDivisor(const TEnvelopeMatrix& m, const TFactor& factor,
                                       std::uint32_t p, double detBits, std::stop_token& stop) {
    const auto n = At(m.Order);
    std::mt19937 random(28);
    std::uniform_int_distribution<std::int64_t> pick(-(1 << 15), (1 << 15) - 1);
    std::vector<std::int64_t> r(n);
    for (auto& v : r)
        v = pick(random);
    const std::size_t coordinates[] = {0, n - 1};
    double numeratorBits = 0;
    for (const std::size_t c : coordinates)
        numeratorBits = std::max(numeratorBits, ReplacedColumnBits(m, c, r));
    // Or: A^-1 is the grounded graph's potentials, (A^-1)_ck <= (A^-1)_kk, the
    // resistance from k to the left-out vertex, at most n; so |x_c| <= n^2
    // 2^15, and x_c's numerator is at most that times det A.
    numeratorBits =
        std::min(numeratorBits, detBits + 2 * std::log2(static_cast<double>(n + 1)) + 16);
    // p^steps > 2^4 * N * D.
    const auto steps = static_cast<std::size_t>(
        std::ceil((numeratorBits + detBits + 4) / std::log2(static_cast<double>(p))));
    std::vector<Residue> y(n);
    std::vector<std::uint64_t> pending;
    std::vector<std::vector<Residue>> digits(std::size(coordinates));
    for (std::size_t step = 0; step < steps; ++step) {
        if (stop.stop_requested())
            return std::nullopt;
        for (std::size_t i = 0; i < n; ++i)
            y[i] = ToResidue(r[i], p);
        Solve(m, factor, p, y, pending);
        for (std::size_t k = 0; k < std::size(coordinates); ++k)
            digits[k].push_back(y[coordinates[k]]);
        // r = (r - A y) / p, exactly: A y = r modulo p. |r| stays below the
        // largest row sum of |A| plus one.
        for (std::size_t i = 0; i < n; ++i) {
            std::int64_t ay = m.Diagonal[i] * static_cast<std::int64_t>(y[i]);
            for (std::size_t e = m.EntryStart[i]; e < m.EntryStart[i + 1]; ++e)
                ay += m.Value[e] * static_cast<std::int64_t>(y[At(m.Column[e])]);
            r[i] = (r[i] - ay) / static_cast<std::int64_t>(p);
        }
    }
    mpz_class modulus;
    mpz_ui_pow_ui(modulus.get_mpz_t(), p, steps);
    mpz_class divisor = 1;
    for (const auto& digit : digits) {
        mpz_class u = 0;
        for (auto d = digit.rbegin(); d != digit.rend(); ++d) {
            u *= static_cast<unsigned long>(p);
            u += static_cast<unsigned long>(*d);
        }
        const mpz_class t = Denominator(u, modulus, numeratorBits, detBits);
        mpz_lcm(divisor.get_mpz_t(), divisor.get_mpz_t(), t.get_mpz_t());
    }
    return divisor;
}

// The determinant, positive, of the envelope matrix.
std::optional<mpz_class> EnvelopeDeterminant(const TEnvelopeMatrix& m, std::stop_token& stop) {
    const double detBits = DeterminantBits(m);
    std::size_t work = 0;
    for (std::size_t i = 0; i < At(m.Order); ++i) {
        const std::size_t width = At(static_cast<int>(i) - m.First[i]);
        work += width * width / 2;
    }
    const bool lift = m.Order >= 32 && work >= 8 * (m.Cells() + m.Value.size());

    // The determinant is divisor * q with 0 < q <= 2^(detBits - log2 divisor),
    // q found modulo primes by the Chinese remainder theorem (Garner's steps).
    mpz_class divisor = 1, value = 0, modulus = 1;
    double neededBits = detBits + 2;
    double have = 0;
    TFactor factor;
    std::size_t next = 0;
    const auto addResidue = [&](std::uint64_t det, std::uint32_t p) {
        const std::uint64_t q = det * InverseModulo(mpz_fdiv_ui(divisor.get_mpz_t(), p), p) % p;
        const std::uint64_t current = mpz_fdiv_ui(value.get_mpz_t(), p);
        const std::uint64_t t =
            (q + p - current) % p * InverseModulo(mpz_fdiv_ui(modulus.get_mpz_t(), p), p) % p;
        mpz_addmul_ui(value.get_mpz_t(), modulus.get_mpz_t(), static_cast<unsigned long>(t));
        modulus *= static_cast<unsigned long>(p);
        have += std::log2(static_cast<double>(p));
    };
    if (lift) {
        for (;;) {
            const std::uint32_t p = PrimeBelow(PrimeLimit, next++);
            std::uint64_t det = 0;
            const TFactorOutcome outcome = Factor(m, p, true, factor, det, stop);
            if (outcome == TFactorOutcome::Stopped)
                return std::nullopt;
            if (outcome == TFactorOutcome::Singular)
                continue;
            const auto found = LiftedDivisor(m, factor, p, detBits, stop);
            if (!found)
                return std::nullopt;
            divisor = *found;
            neededBits = detBits - static_cast<double>(mpz_sizeinbase(divisor.get_mpz_t(), 2)) + 3;
            addResidue(det, p); // p does not divide det, so neither the divisor
            break;
        }
    }
    while (have < neededBits) {
        const std::uint32_t p = PrimeBelow(PrimeLimit, next++);
        if (mpz_fdiv_ui(divisor.get_mpz_t(), p) == 0)
            continue;
        std::uint64_t det = 0;
        const TFactorOutcome outcome = Factor(m, p, false, factor, det, stop);
        if (outcome == TFactorOutcome::Stopped)
            return std::nullopt;
        if (outcome == TFactorOutcome::Done)
            addResidue(det, p);
    }
    return divisor * value;
}

} // namespace

std::optional<mpz_class> CountSpanningTrees(int vertices,
                                            const std::vector<std::pair<int, int>>& edges,
                                            std::stop_token stop) {
    if (vertices <= 1)
        return mpz_class(1);
    const TAdjacency adjacency = MakeAdjacency(vertices, edges);
    // Connected?
    {
        std::vector<char> seen(At(vertices), 0);
        std::vector<int> queue{0};
        seen[0] = 1;
        for (std::size_t k = 0; k < queue.size(); ++k)
            for (std::size_t e = adjacency.Start[At(queue[k])];
                 e < adjacency.Start[At(queue[k]) + 1]; ++e)
                if (!seen[At(adjacency.Neighbour[e])]) {
                    seen[At(adjacency.Neighbour[e])] = 1;
                    queue.push_back(adjacency.Neighbour[e]);
                }
        if (queue.size() < At(vertices))
            return mpz_class(0);
    }
    int left = 0;
    for (int v = 1; v < vertices; ++v)
        if (adjacency.Start[At(v) + 1] - adjacency.Start[At(v)] >
            adjacency.Start[At(left) + 1] - adjacency.Start[At(left)])
            left = v;
    const std::vector<int> order = CuthillMcKee(adjacency, vertices, left);
    const TEnvelopeMatrix m = MakeEnvelope(adjacency, vertices, left, order);
    return EnvelopeDeterminant(m, stop);
}

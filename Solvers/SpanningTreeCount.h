#pragma once

// The number of spanning trees of a multigraph, exactly, by the matrix-tree
// theorem on a sparse reduced Laplacian.

#include <gmpxx.h>

#include <optional>
#include <stop_token>
#include <utility>
#include <vector>

// The spanning trees of the multigraph on the vertices 0 to vertices - 1 with
// these edges (a pair per edge, parallel edges repeated; a loop is in no
// tree): 0 when it is not connected, 1 for one vertex. Gives nothing when
// `stop` is requested.
//
// The vertex of most edges is left out of the Laplacian and the rest are
// ordered by reverse Cuthill-McKee, so that a grid or a path becomes banded;
// the symmetric elimination then works only within each row's envelope (from
// its first non-zero to the diagonal), where all its fill stays, modulo primes
// below 2^28. Memory is the envelope's size (4 bytes a cell), not the square
// of the order when the band is narrow; time per prime is the sum over rows
// of the envelope's width squared, halved. Where that outweighs the envelope
// several times, a divisor of the determinant is found first by p-adic
// lifting (the denominator of the solution of the system for a random right
// side), which leaves few primes to find when the Laplacian's group is
// cyclic or nearly so, as for most random graphs.
std::optional<mpz_class> CountSpanningTrees(int vertices,
                                            const std::vector<std::pair<int, int>>& edges,
                                            std::stop_token stop = {});

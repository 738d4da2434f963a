#pragma once

// Exercise graphs made to order: a connected graph without loops or parallel
// edges, laid out for the drawing area by the rules of ExerciseLayout.h,
// whose weights give the number of minimal spanning trees asked for and, when
// asked, make Kruskal's run skip at least so many edges before its tree is
// complete. The same request gives the same graph, byte for byte, on every
// machine: every choice comes from TSeededRandom and whole-pixel positions.

#include "Platform/Exceptions.h"

#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>

class TGraphList;

enum class TTreeGoal {
    Any,     // whatever the weights give
    Unique,  // exactly one minimal spanning tree
    Several, // at least two
};

struct TExerciseRequest {
    int Vertices = 8;
    int Edges = 12;
    std::uint64_t Seed = 1;
    std::int32_t LowWeight = 1; // weights are whole numbers from LowWeight to HighWeight
    std::int32_t HighWeight = 20;
    TTreeGoal Trees = TTreeGoal::Any;
    int Skips = 0; // Kruskal's run skips at least this many edges before its last tree edge
};

inline constexpr int MinExerciseVertices = 2;
inline constexpr int MaxExerciseVertices = 40;
inline constexpr std::int32_t MinExerciseWeight = -999;
inline constexpr std::int32_t MaxExerciseWeight = 999;

// The fewest and the most edges that an exercise of `vertices` vertices can
// have: a tree, and a triangulation (3V - 6; one edge for two vertices).
int MinExerciseEdges(int vertices);
int MaxExerciseEdges(int vertices);

// A request that no graph can meet, with the sentence that says why.
class EExerciseRequest : public Exception {
public:
    explicit EExerciseRequest(const std::string& message) : Exception(message) {}
};

// Why no exercise can meet the request (a sentence), or empty when one can.
std::string ExerciseRequestProblem(const TExerciseRequest& request);

// The exercise for the request: vertices named as the window names new ones
// (A to Z, then the signs after them that a name can be), each edge stored
// once, at the end that puts its label on the roomier side. Raises
// EExerciseRequest for a request that ExerciseRequestProblem refuses, and for
// one that every attempt failed to meet (more skips than the graphs allow).
// Checks `stop` between attempts and gives nothing when a stop was requested.
// Typically a few milliseconds for 10 vertices and about 30 ms for 40
// vertices and 113 edges; 40 vertices and 114 edges (every face a triangle)
// seldom lay out, and most such requests are refused after about half a
// minute of attempts.
std::unique_ptr<TGraphList> GenerateExercise(const TExerciseRequest& request,
                                             std::stop_token stop = {});

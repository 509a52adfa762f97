// Shared tree store and result slots of the checker.
#pragma once

#include <cstdint>

#include "big_vector.h"

// The tree as read: n vertices (numbered 1..n), edge i (1 <= i <= n-1) joins
// X[i] and Y[i]; index 0 is not used. Sized by the edges actually read.
extern int n;
extern BigVector<int> X;
extern BigVector<int> Y;

// Adjacency lists, flat: the neighbours of v are gList[gStart[v]] up to
// gList[gStart[v + 1]] (exclusive), in the input order of the edges. Built by
// buildAdjacency once the edges are read.
extern BigVector<std::uint32_t> gStart;
extern BigVector<int> gList;

// The report's lines, each followed by its depth: the given order's, the
// reference's, and the least depth of any order.
constexpr char kYourLine[] = "Recursion depth of your solution: ";
constexpr char kStdLine[] = "Recursion depth of std solution: ";
constexpr char kLeastLine[] = "Minimum recursion depth of any solution: ";

// Depth of the given edge order, and of the balanced-edge reference strategy.
extern int inputDep;
extern int stdDep;

// Fills gStart and gList from the edges xs and ys (1..n-1): for edge i,
// ys[i] is listed for xs[i], then xs[i] for ys[i]. Needs 2 <= n. The lists
// are built by blocks of 2^blockShift vertices (1 to kMaxBlockShift), or
// straight from the edges (kDirectLists); by default, as suits n. Every way
// gives the same lists.
constexpr int kChosenBlocks = -1;
constexpr int kDirectLists = 0;
constexpr int kMaxBlockShift = 16;
void buildAdjacency(const BigVector<int>& xs, const BigVector<int>& ys,
                    int blockShift = kChosenBlocks);
// The same, releasing xs and ys as soon as the lists are built from them:
// their memory goes to what follows.
void buildAdjacencyReleasing(BigVector<int>& xs, BigVector<int>& ys);

// The whole program: what main runs. Started with argc 0 (no name at all),
// it runs as if named.
int checkerMain(int argc, char** argv);

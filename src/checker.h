// Shared tree store and result slots of the checker.
#pragma once

#include <vector>

// Capacity: every vertex number and edge index stays below MAXN, so n <= MAXN - 1.
constexpr int MAXN = 5005;

// The tree as read: n vertices, edge i (1 <= i <= n-1) joins X[i] and Y[i];
// g[v] lists v's neighbours in the input order of the edges.
extern int n;
extern int X[MAXN];
extern int Y[MAXN];
extern std::vector<int> g[MAXN];

// Depth of the given edge order, and of the balanced-edge reference strategy.
extern int inputDep;
extern int stdDep;

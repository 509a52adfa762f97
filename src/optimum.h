// The least depth of any cutting order.
#pragma once

#include "big_vector.h"

namespace optimum {

// The least recursion depth over all orders of the tree numbered by
// bfs::number. When ranks is given, also fills (*ranks)[v] with the rank of
// the edge between v and its parent in an optimal ranking (1..least).
int solve(BigVector<int>* ranks);

}  // namespace optimum

// For the suites that drive the computations in their own process: a tree
// put in the program's store, as reading it would.
#pragma once

#include "checker.h"
#include "model.h"

inline void storeTree(const Tree& tree) {
  n = tree.n;
  X.assign(1, 0);
  Y.assign(1, 0);
  for (auto [a, b] : tree.edges) {
    X.push_back(a);
    Y.push_back(b);
  }
}

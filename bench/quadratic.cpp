// The literal search, for comparison: reads a valid tree as the checker does
// and computes both depths with the tests' model, which searches every part
// afresh (quadratic on stars, paths listed from one end and the like).
//   quadratic < INPUT
#include <cstdio>
#include <string>

#include "model.h"

int main() {
  Tree tree;
  if (std::scanf("%d", &tree.n) != 1 || tree.n < 1) tree.n = 1;
  for (int i = 1; i < tree.n; ++i) {
    int a = 0;
    int b = 0;
    if (std::scanf("%d %d", &a, &b) != 2 || a < 1 || a > tree.n || b < 1 || b > tree.n) {
      std::fprintf(stderr, "quadratic: edge %d is missing or out of range\n", i);
      return 2;
    }
    tree.edges.emplace_back(a, b);
  }
  if (modelHasCycle(tree)) {
    std::fputs("not a tree\n", stderr);
    return 1;
  }
  std::string report = reportText(modelYour(tree), modelStd(tree));
  std::fwrite(report.data(), 1, report.size(), stdout);
  return 0;
}

// The shared tree store and the two results.
#include "checker.h"

int n;
BigVector<int> X;
BigVector<int> Y;
BigVector<std::uint32_t> gStart;
BigVector<int> gList;
int inputDep;
int stdDep;

void buildAdjacency(const BigVector<int>& xs, const BigVector<int>& ys) {
  const std::size_t count = static_cast<std::size_t>(n);
  gStart.assign(count + 2, 0);
  for (std::size_t i = 1; i < count; ++i) {
    ++gStart[static_cast<std::size_t>(xs[i]) + 1];
    ++gStart[static_cast<std::size_t>(ys[i]) + 1];
  }
  for (std::size_t v = 1; v <= count + 1; ++v)
    gStart[v] += gStart[v - 1];
  gList.resize(2 * (count - 1));
  // Each list is filled in edge order; gStart[v] runs ahead as v's cursor and
  // is moved back afterwards.
  for (std::size_t i = 1; i < count; ++i) {
    gList[gStart[xs[i]]++] = ys[i];
    gList[gStart[ys[i]]++] = xs[i];
  }
  for (std::size_t v = count + 1; v >= 1; --v)
    gStart[v] = gStart[v - 1];
  gStart[0] = 0;
}

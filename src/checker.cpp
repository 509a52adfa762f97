// Tree edge-order checker: reads a tree as an ordered edge list, rejects a
// list with a cycle, and reports the recursion depth of cutting the edges in
// the given order and of the balanced-edge reference strategy.
#include "checker.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "chk_input.h"
#include "conquer.h"
#include "read_input.h"

int n;
BigVector<int> X;
BigVector<int> Y;
BigVector<std::uint32_t> gStart;
BigVector<int> gList;
int inputDep;
int stdDep;

void buildAdjacency() {
  const std::size_t count = static_cast<std::size_t>(n);
  gStart.assign(count + 2, 0);
  for (std::size_t i = 1; i < count; ++i) {
    ++gStart[static_cast<std::size_t>(X[i]) + 1];
    ++gStart[static_cast<std::size_t>(Y[i]) + 1];
  }
  for (std::size_t v = 1; v <= count + 1; ++v)
    gStart[v] += gStart[v - 1];
  gList.resize(2 * (count - 1));
  // Each list is filled in edge order; gStart[v] runs ahead as v's cursor and
  // is moved back afterwards.
  for (std::size_t i = 1; i < count; ++i) {
    gList[gStart[X[i]]++] = Y[i];
    gList[gStart[Y[i]]++] = X[i];
  }
  for (std::size_t v = count + 1; v >= 1; --v)
    gStart[v] = gStart[v - 1];
  gStart[0] = 0;
}

int main() {
  readTree();
#ifdef CHECKER_READ_ONLY
  return 0;  // the benchmark's reading floor: the cost of reading alone
#endif
  try {
    chkInput::solve();
    if (n > 1) {
      buildAdjacency();
      // The edges live on in the lists; their memory goes to what follows.
      BigVector<int>().swap(X);
      BigVector<int>().swap(Y);
    }
    conquer::solve();
  } catch (const std::bad_alloc&) {
    char where[64];
    std::snprintf(where, sizeof where, "checking a tree of %d vertices", n);
    failOutOfMemory(where);
  }
  errno = 0;
  int written =
      std::printf("Recursion depth of your solution: %d\nRecursion depth of std solution: %d",
                  inputDep, stdDep);
  if (written < 0 || std::fflush(stdout) != 0 || std::ferror(stdout)) {
    int err = errno;
    std::fprintf(stderr, "error: cannot write the report (%s)\n",
                 err != 0 ? std::strerror(err) : "write failed");
    return EXIT_IO_ERROR;
  }
  return 0;
}

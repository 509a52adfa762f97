// Tree edge-order checker: reads a tree as an ordered edge list, rejects a
// list with a cycle, and reports the recursion depth of cutting the edges in
// the given order and of the balanced-edge reference strategy.
#include "checker.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "chk_input.h"
#include "conquer.h"
#include "read_input.h"

int n;
int X[MAXN];
int Y[MAXN];
std::vector<int> g[MAXN];
int inputDep;
int stdDep;

int main() {
  readTree();
#ifdef CHECKER_READ_ONLY
  return 0;  // the benchmark's reading floor: the cost of reading alone
#endif
  chkInput::solve();
  conquer::solve();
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

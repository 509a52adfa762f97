// Tree edge-order checker: reads a tree as an ordered edge list, rejects a
// list with a cycle, and reports the recursion depth of cutting the edges in
// the given order and of the balanced-edge reference strategy.
#include "checker.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "bfs_tree.h"
#include "chk_input.h"
#include "conquer.h"
#include "cuts.h"
#include "dot.h"
#include "explain.h"
#include "optimum.h"
#include "options.h"
#include "output.h"
#include "read_input.h"

namespace {

// Opens the input named on the command line; the name, made safe to show,
// goes to shownName for messages.
int openInput(const char* file, char* shownName, unsigned size) {
  if (file == nullptr || std::strcmp(file, "-") == 0) {
    std::snprintf(shownName, size, "standard input");
    return 0;
  }
  showSafely(file, shownName, size);
  int fd = ::open(file, O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    std::fprintf(stderr, "error: cannot read %s (%s)\n", shownName, std::strerror(errno));
    std::fflush(stderr);
    std::exit(EXIT_IO_ERROR);
  }
  return fd;
}

void writeReport(const Options& options, int leastDep) {
  out::text("Recursion depth of your solution: ");
  out::number(inputDep);
  out::text("\nRecursion depth of std solution: ");
  out::number(stdDep);
  if (options.optimal) {
    out::text("\nMinimum recursion depth of any solution: ");
    out::number(leastDep);
  }
  if (options.explain) out::text("\n");
}

}  // namespace

int main(int argc, char** argv) {
  Options options = parseOptions(argc, argv);
  char shownName[400];
  int fd = openInput(options.file, shownName, sizeof shownName);
  readTree(fd, shownName);
#ifdef CHECKER_READ_ONLY
  return 0;  // the benchmark's reading floor: the cost of reading alone
#endif
  // What the options ask for beyond the two depths: the reference's order,
  // an optimal ranking, the least depth, the edges as given.
  Solution shown = options.order != Solution::kNone ? options.order : options.dot;
  bool stdOrder = options.explain || shown == Solution::kStd;
  bool ranking = shown == Solution::kOptimal;
  bool least = options.optimal || ranking;
  bool keepEdges = options.explain || shown != Solution::kNone;
  // The reference runs for the report and for its own order; the tree is
  // numbered for the reference and for the ranking.
  bool reference = shown == Solution::kNone || shown == Solution::kStd;
  bool numbered = n > 1 && (reference || ranking);
  int leastDep = 0;
  // The order asked for (the reference's or an optimal one), as input
  // positions, and the recursion whose chain or levels are shown.
  BigVector<int> order;
  cuts::Recursion shownRecursion;
  // With --explain, the given order's recursion is read in place of the
  // plain check (which it also is); its chain is kept, 8 bytes a level, when
  // it is at most n/2 levels long, and read again at the end otherwise.
  bool yourChainKept = false;
  try {
    if (options.explain && n > 1) {
      shownRecursion.read({}, true, false);
      inputDep = shownRecursion.depth();
      yourChainKept = inputDep <= n / 2;
      if (yourChainKept) {
        shownRecursion.keepChainOnly();
      } else {
        shownRecursion.release();
      }
    } else {
      chkInput::solve();
    }
    if (numbered) {
      buildAdjacency();
      // The edges live on in the lists; their memory goes to what follows,
      // unless they are written out again.
      if (!keepEdges) {
        BigVector<int>().swap(X);
        BigVector<int>().swap(Y);
      }
      bfs::number(stdOrder || ranking);
    }
    BigVector<int> byLowerEnd;
    if (reference) conquer::solve(stdOrder && n > 1 ? &byLowerEnd : nullptr);
    if (numbered && (stdOrder || least)) {
      conquer::release();
      bfs::releaseLists();
      if (stdOrder) order = cuts::orderByLevel(bfs::byInputEdge(byLowerEnd));
    }
    if (least) {
      leastDep = optimum::solve(ranking && n > 1 ? &byLowerEnd : nullptr);
      if (ranking && n > 1) {
        // By decreasing rank: the ranks turned round into levels.
        for (int& rank : byLowerEnd)
          rank = leastDep + 1 - rank;
        order = cuts::orderByLevel(bfs::byInputEdge(byLowerEnd));
      }
    }
    // What is left to do reads the edges as given only.
    if (numbered && keepEdges) {
      conquer::release();
      bfs::release();
    }
    BigVector<int>().swap(byLowerEnd);

    if (options.order != Solution::kNone) {
      writeOrder(order);
    } else if (options.dot != Solution::kNone) {
      if (n > 1) {
        shownRecursion.read(options.dot == Solution::kYour ? BigVector<int>() : order, true, true);
      }
      writeDot(options.dot == Solution::kYour  ? "your"
               : options.dot == Solution::kStd ? "std"
                                               : "optimal",
               shownRecursion);
    } else {
      // Each chain is written as it is walked; the second recursion reuses
      // the first one's memory.
      if (options.explain && n > 1 && !yourChainKept) shownRecursion.read({}, true, false);
      writeReport(options, leastDep);
      if (options.explain) {
        writeChain("your", shownRecursion);
        if (n > 1) shownRecursion.read(order, true, false);
        writeChain("std", shownRecursion);
      }
    }
  } catch (const std::bad_alloc&) {
    char where[64];
    std::snprintf(where, sizeof where, "checking a tree of %d vertices", n);
    failOutOfMemory(where);
  }
  out::finish();
  return 0;
}

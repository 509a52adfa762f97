// Tree edge-order checker: reads a tree as an ordered edge list, rejects a
// list with a cycle, and reports the recursion depth of cutting the edges in
// the given order and of the balanced-edge reference strategy.
#include "checker.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "bfs_tree.h"
#include "chk_input.h"
#include "conquer.h"
#include "cuts.h"
#include "dot.h"
#include "explain.h"
#include "json.h"
#include "judge.h"
#include "optimum.h"
#include "options.h"
#include "output.h"
#include "read_input.h"
#include "system.h"
#include "text.h"
#include "validate_input.h"

// A one-file input validator holds the validating and nothing else (see
// checkerMain): the rest of this file is left out of it.
#ifndef CHECKER_VALIDATE_ONLY
namespace {

void writeReport(const Options& options, int leastDep) {
  out::text(kYourLine);
  out::number(inputDep);
  out::text("\n");
  out::text(kStdLine);
  out::number(stdDep);
  if (options.optimal) {
    out::text("\n");
    out::text(kLeastLine);
    out::number(leastDep);
  }
  if (options.explain) out::text("\n");
}

// Memory ran out once the tree was read.
[[noreturn]] void failCheckingOutOfMemory() {
  char where[64];
  std::snprintf(where, sizeof where, "checking a tree of %d vertices", n);
  failOutOfMemory(where);
}

// What the options ask for beyond the two depths.
struct Plan {
  Solution shown;  // the solution whose order or graph is written, if any
  bool stdOrder;   // the reference's order
  bool ranking;    // an optimal ranking
  bool least;      // the least depth
  bool keepEdges;  // the edges as given, to be written again
  bool reference;  // the reference decomposition: for the report or its order
  bool judging;    // an answer held against the test's tree
  bool numbered;   // the tree numbered from vertex 1: for the reference, the ranking or judging
  bool labels;     // the numbering's labels: to map its results back to edges as given
  bool keepTree;   // the tree's edges as listed, after the numbering: for answers read later
};

Plan planFor(const Options& options) {
  // The solution whose order or graph is written, if any.
  Solution shown = options.order != Solution::kNone ? options.order : options.dot;
  Plan plan{};
  plan.stdOrder = options.explain || shown == Solution::kStd || options.json;
  plan.ranking = shown == Solution::kOptimal || (options.json && options.optimal);
  plan.least =
      options.optimal || plan.ranking || (options.validator && options.accept == Accept::kOptimal);
  plan.keepEdges = options.explain || shown != Solution::kNone || options.json;
  plan.reference = shown == Solution::kNone || shown == Solution::kStd;
  plan.judging = options.validator || options.tree != nullptr;
  plan.numbered = n > 1 && (plan.reference || plan.ranking || plan.judging);
  plan.labels = plan.stdOrder || plan.ranking;
  plan.keepTree = options.answerCount > 0 && options.answer == AnswerFormat::kIndices;
  return plan;
}

// The given-order check. With --explain, the given order's recursion is read
// in its place (it is the same merge); its chain is kept, 8 bytes a level,
// when it is at most n/2 levels long. Returns whether it was kept.
bool checkGivenOrder(const Options& options, cuts::Recursion& explained) {
#ifdef CHECKER_JUDGE_ONLY
  static_cast<void>(options);
  static_cast<void>(explained);
  chkInput::solve();
  return false;
#else
  if (!options.explain || n <= 1) {
    chkInput::solve();
    return false;
  }
  explained.read({}, true, false);
  inputDep = explained.depth();
  if (inputDep <= n / 2) {
    explained.keepChainOnly();
    return true;
  }
  explained.release();
  return false;
#endif
}

// The tree numbered from vertex 1, as the plan asks. The reference follows
// the tree as its file lists it: when an answer is held against it, the
// tree's own edges.
void numberTree(const Plan& plan) {
  if (!plan.numbered) return;
  if (plan.judging) {
    // The tree's cycle check is made on the way where the numbering is
    // breadth first; the runs need a tree, so it is made before them.
    buildAdjacency(judge::treeX, judge::treeY);
    int how = bfs::chooseNumbering();
    if (how != bfs::kBreadthFirst) judge::checkTree();
    if (!plan.keepTree) judge::releaseTree();
    judge::treeFound(bfs::number(true, how, true));
    return;
  }
  // The edges live on in the lists; their memory goes to what follows,
  // unless they are written out again.
  if (plan.keepEdges) {
    buildAdjacency(X, Y);
  } else {
    buildAdjacencyReleasing(X, Y);
  }
  bfs::number(plan.labels);
}

// The answer held against the numbered tree, then measured as the
// given-order check measures an input; returns whether its chain was kept.
bool checkAnswer(const Options& options, const Plan& plan, cuts::Recursion& explained) {
  judge::holdAnswers(options.answer);
  bool kept = checkGivenOrder(options, explained);
  if (!plan.keepEdges) {
    BigVector<int>().swap(X);
    BigVector<int>().swap(Y);
  }
  if (!plan.labels) bfs::releaseLabels();
  return kept;
}

// The orders the plan asks for, as positions in X and Y (the input, or the
// answer held against the tree).
struct Orders {
  BigVector<int> reference;
  BigVector<int> optimal;
};

// The order of levels kept per edge by its lower end, as positions in X and
// Y; bfsOf as bfs::byInputEdge takes it.
BigVector<int> orderOf(const BigVector<int>& byLowerEnd, const BigVector<int>* bfsOf = nullptr) {
#ifdef CHECKER_JUDGE_ONLY
  static_cast<void>(byLowerEnd);
  static_cast<void>(bfsOf);
  return {};  // a judging build writes no order
#else
  return cuts::orderByLevel(bfs::byInputEdge(byLowerEnd, bfsOf));
#endif
}

#ifndef CHECKER_WITHOUT_OPTIMUM
// An optimal ranking's ranks turned round into levels: by decreasing rank.
void ranksToLevels(BigVector<int>& ranks, int leastDep) {
  for (int& rank : ranks)
    rank = leastDep + 1 - rank;
}
#endif

// The reference's depth and the least depth, as the plan asks; returns the
// orders the plan asks for.
Orders solveTree(const Plan& plan, int& leastDep) {
  Orders orders;
  // Per edge, by its lower end: the reference's levels, then the ranks.
  BigVector<int> byLowerEnd;
  if (plan.reference) conquer::solve(plan.stdOrder && n > 1 ? &byLowerEnd : nullptr);
  if (plan.numbered && (plan.stdOrder || plan.least)) {
    conquer::release();
    bfs::releaseLists();
    if (plan.stdOrder) orders.reference = orderOf(byLowerEnd);
  }
#ifdef CHECKER_WITHOUT_OPTIMUM
  static_cast<void>(leastDep);  // a judging build without the least depth
#else
  if (plan.least) {
    leastDep = optimum::solve(plan.ranking && n > 1 ? &byLowerEnd : nullptr);
    if (plan.ranking && n > 1) {
      ranksToLevels(byLowerEnd, leastDep);
      orders.optimal = orderOf(byLowerEnd);
    }
  }
#endif
  // What is left to do reads the edges as given only.
  if (plan.numbered && plan.keepEdges) {
    conquer::release();
    bfs::release();
  }
  return orders;
}

#ifdef CHECKER_JUDGE_ONLY

// A one-file build for a judging system judges answers and nothing else:
// the other modes' options are usage errors there, and their code is left
// out (the judging systems compile a checker under a time limit).
void writeOutput(const Options& options, int leastDep, const Orders&, cuts::Recursion&, bool) {
  writeReport(options, leastDep);
}

#else

// --json: each solution's recursion read with its chain and levels, all
// before anything is written, then the object.
void writeJson(const Options& options, int leastDep, const Orders& orders,
               cuts::Recursion& recursion, const char* head) {
  auto solution = [&recursion](const BigVector<int>& order, int depth) {
    if (n > 1) recursion.read(order, true, true);
    return json::taken(recursion, depth);
  };
  json::Solution your = solution({}, inputDep);
  json::Solution reference = solution(orders.reference, stdDep);
  json::Solution optimal;
  if (options.optimal) optimal = solution(orders.optimal, leastDep);
  recursion.release();
  json::write(head, your, reference, options.optimal ? &optimal : nullptr);
}

// Writes what the options ask for: an order, a graph, the JSON object
// (`jsonHead` before its first key), or the report with the chains of
// --explain, each chain written as it is walked.
void writeOutput(const Options& options, int leastDep, const Orders& orders,
                 cuts::Recursion& recursion, bool yourChainKept, const char* jsonHead = "") {
  if (options.json) {
    writeJson(options, leastDep, orders, recursion, jsonHead);
    return;
  }
  const BigVector<int>& order =
      options.order == Solution::kOptimal || options.dot == Solution::kOptimal ? orders.optimal
                                                                               : orders.reference;
  if (options.order != Solution::kNone) {
    writeOrder(order, options.answer);
    return;
  }
  if (options.dot != Solution::kNone) {
    bool your = options.dot == Solution::kYour;
    if (n > 1) recursion.read(your ? BigVector<int>() : order, true, true);
    writeDot(your ? "your" : options.dot == Solution::kStd ? "std" : "optimal", recursion);
    return;
  }
  if (options.explain && n > 1 && !yourChainKept) recursion.read({}, true, false);
  writeReport(options, leastDep);
  if (options.explain) {
    writeChain("your", recursion);
    // The reference's recursion reuses the memory of the given order's.
    if (n > 1) recursion.read(order, true, false);
    writeChain("std", recursion);
  }
}

#endif

// Reads the tree, or, when judging, the test's tree and the answer held
// against it.
void readInput(const Options& options) {
  if (options.validator) judge::openFeedback(options);
  if (options.validator || options.tree != nullptr) {
    judge::readAnswer(options);
    return;
  }
  char shownName[400];
  int fd = openNamed(options.file, shownName, sizeof shownName);
  readTree(fd, shownName);
}

// Several answers against one tree (--tree=TREE ANSWER...): the tree read,
// checked and solved once, as a single run does it; then each answer in
// turn read, held, measured and written as its single run would be, after
// its header (a JSON line with "file" first, with --json). A fault of an
// answer ends that answer alone, told as its single run tells it; one of the
// tree ends the run. Returns the largest status of the answers.
#ifndef CHECKER_JUDGE_ONLY
int runBatch(const Options& options) {
  judge::readTestTree(options);
  const Plan plan = planFor(options);
  int leastDep = 0;
  // Per edge, by its lower end: the reference's levels, an optimal order's.
  BigVector<int> referenceLevels;
  BigVector<int> optimalLevels;
  try {
    numberTree(plan);
    if (plan.reference) conquer::solve(plan.stdOrder && n > 1 ? &referenceLevels : nullptr);
    if (plan.numbered) {
      conquer::release();
      bfs::releaseLists();
    }
#ifndef CHECKER_WITHOUT_OPTIMUM  // there, the options refuse the least depth
    if (plan.least) {
      leastDep = optimum::solve(plan.ranking && n > 1 ? &optimalLevels : nullptr);
      if (plan.ranking && n > 1) ranksToLevels(optimalLevels, leastDep);
    }
#endif
  } catch (const std::bad_alloc&) {
    failCheckingOutOfMemory();
  }
  // The answers' vertices in the tree's numbers, for them all.
  BigVector<int> parentOf;
  BigVector<int> bfsOf;
  if (plan.numbered) {
    parentOf = bfs::parentsByLabel();
    if (plan.stdOrder || plan.ranking) bfsOf = bfs::numbersByLabel();
  }
  int largest = 0;
  for (int k = 0; k < options.answerCount; ++k) {
    char shown[400];
    showFileName(options.answers[k], shown, sizeof shown);
    Text head;
    if (options.json) {
      char escaped[6 * sizeof shown];
      json::escape(shown, escaped);
      head << "\"file\":\"" << escaped << "\",";
      failuresAsJson(head.c_str());
    } else {
      if (k > 0) out::text("\n");
      out::text("==> ");
      out::text(shown, std::strlen(shown));
      out::text(" <==\n");
    }
    // Written before the answer's own lines on standard error, if any.
    out::flushBuffer();
    failuresEndTheAnswer(true);
    try {
      try {
        judge::readOneAnswer(options.answers[k], options.answer);
        judge::holdAnswers(options.answer, &parentOf);
        cuts::Recursion recursion;
        bool kept = checkGivenOrder(options, recursion);
        Orders orders;
        if (plan.stdOrder && n > 1) orders.reference = orderOf(referenceLevels, &bfsOf);
        if (plan.ranking && n > 1) orders.optimal = orderOf(optimalLevels, &bfsOf);
        writeOutput(options, leastDep, orders, recursion, kept, head.c_str());
        out::endLine();
      } catch (const std::bad_alloc&) {
        failCheckingOutOfMemory();
      }
    } catch (const AnswerFailed& failed) {
      largest = std::max(largest, failed.status);
    }
    failuresEndTheAnswer(false);
  }
  return largest;
}
#endif

}  // namespace
#endif

int checkerMain(int argc, char** argv) {
#ifdef CHECKER_BAKED_ARGS
  // Built as one file for a judging system that passes no flags of its
  // own: the baked ones come first, so that flags it does pass override
  // them. A start with no arguments at all, not even a name, gets one.
  static char name[] = "checker";
  static const char* const baked[] = {CHECKER_BAKED_ARGS};
  constexpr int kBaked = sizeof baked / sizeof baked[0];
  bool named = argc > 0 && argv != nullptr && argv[0] != nullptr;
  BigVector<char*> args;
  args.push_back(named ? argv[0] : name);
  for (int k = 0; k < kBaked; ++k)
    args.push_back(const_cast<char*>(baked[k]));
  for (int k = 1; named && k < argc; ++k)
    args.push_back(argv[k]);
  argc = static_cast<int>(args.size());
  args.push_back(nullptr);
  argv = args.data();
#endif
  sys::bytesOnStandardStreams();
  Options options = parseOptions(argc, argv);
#ifdef CHECKER_VALIDATE_ONLY
  // A one-file input validator: --validate-input is baked in, and the
  // options refuse every other mode beside it (their code is left out, as
  // the judging systems compile a validator under a time limit).
  validateInput(options);
#else
#ifndef CHECKER_JUDGE_ONLY
  if (options.json) failuresAsJson("");
  if (options.validateInput) validateInput(options);
  if (options.answerCount > 0) {
    int status = runBatch(options);
    out::finish();
    return status;
  }
#endif
  readInput(options);
#ifdef CHECKER_READ_ONLY
  return 0;  // the benchmark's reading floor: the cost of reading alone
#endif
  Plan plan = planFor(options);
  try {
    // An input's given-order check is also the cycle check that the
    // numbering needs, so it comes first; an answer is measured once it is
    // held against the numbered tree.
    cuts::Recursion recursion;
    bool yourChainKept = false;
    if (!plan.judging) yourChainKept = checkGivenOrder(options, recursion);
    numberTree(plan);
    if (plan.judging) yourChainKept = checkAnswer(options, plan, recursion);
    int leastDep = 0;
    Orders orders = solveTree(plan, leastDep);
    if (options.validator) judge::verdict(options, leastDep);
    writeOutput(options, leastDep, orders, recursion, yourChainKept);
  } catch (const std::bad_alloc&) {
    failCheckingOutOfMemory();
  }
  out::finish();
  return 0;
#endif
}

#ifndef CHECKER_NO_MAIN
int main(int argc, char** argv) {
  return checkerMain(argc, argv);
}
#endif

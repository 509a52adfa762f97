#include "judge.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "bfs_tree.h"
#include "checker.h"
#include "chk_input.h"
#include "failure.h"
#include "interfaces/frame.h"
#include "read_input.h"
#include "score.h"
#include "system.h"

namespace judge {

BigVector<int> treeX;
BigVector<int> treeY;

namespace {

// Whose text is being read or held against the tree: that decides how its
// faults end the run.
enum class Party {
  kTree,    // the test's tree: its faults are the setter's
  kJudge,   // the judge's answer in validator mode: a judge error too
  kAnswer,  // the answer given with --tree
  kTeam,    // the team's answer in validator mode
};
Party party = Party::kTree;
char partyName[400];  // the file of the tree or of the judge's answer, shown safely

// The tree's cycle check waits: the numbering makes it on the way, unless a
// failure comes first, which runs it before it is told.
bool treePending = false;
char treeName[400];  // the tree's file, shown safely

bool validating = false;
const Options* judging = nullptr;  // the options of a judging call

void settleTree(bool failing);

// Ends the run with the verdict, framed as the interface asks.
[[noreturn]] void deliver(const Verdict& v) {
  settleTree(true);  // a fault of the tree comes before any verdict
  interfaceSpec(judging->judgeInterface).deliver(*judging, v);
  std::abort();  // an interface's deliver ends the run
}

// A fault of the team's output: a wrong answer with a score of 0.
[[noreturn]] void teamFault(const char* message, bool malformed) {
  Verdict v{Verdict::kWrong, "", message, true, malformed};
  deliver(v);
}

// A fault of the text being read, found after reading it or while holding
// it against the tree.
[[noreturn]] void fault(const char* message) {
  char line[640];
  switch (party) {
    case Party::kTree:
      std::snprintf(line, sizeof line, "invalid tree file %s: %s", partyName, message);
      failWith(EXIT_INVALID_INPUT, line);
    case Party::kJudge:
      std::snprintf(line, sizeof line, "invalid judge answer %s: %s", partyName, message);
      failWith(EXIT_INVALID_INPUT, line);
    case Party::kAnswer:
      std::snprintf(line, sizeof line, "wrong answer: %s", message);
      failWith(1, line);
    case Party::kTeam:
      break;
  }
  teamFault(message, false);
}

[[noreturn]] void treeFault(const char* message) {
  party = Party::kTree;
  std::snprintf(partyName, sizeof partyName, "%s", treeName);
  fault(message);
}

[[noreturn]] void failReadingOutOfMemory() {
  char where[64];
  std::snprintf(where, sizeof where, "reading an answer to a tree of %d vertices", n);
  failOutOfMemory(where);
}

// The tree's cycle check no longer waits: made, or about to be.
void endWait() {
  treePending = false;
  checkBeforeFailing(nullptr);
}

// The tree's cycle check, where it still waits and the tree's edges are
// there to check. Made as a failure begins, while the answers are read, a
// check that cannot have its memory ends the run as running out while
// reading does.
void settleTree(bool failing) {
  if (!treePending) return;
  endWait();
  if (treeX.empty()) return;
  bool cycle = false;
  try {
    cycle = chkInput::hasCycle(treeX, treeY, n - 1, n);
  } catch (const std::bad_alloc&) {
    if (!failing) throw;
    failReadingOutOfMemory();
  }
  if (cycle) treeFault("not a tree");
}

// Malformed text: "invalid input" for an answer given with --tree, a fault
// of its party otherwise.
void malformed(const char* message) {
  if (party == Party::kAnswer) failInput(message);
  if (party == Party::kTeam) teamFault(message, true);
  fault(message);
}

// The judge's answer, kept until the tree is numbered.
BigVector<int> judgeX;
BigVector<int> judgeY;
bool judgeRead = false;
int judgeDep = 0;

// Holds the answer in X and Y against the tree rooted at vertex 1: an edge
// (u, v) is a tree edge exactly when one end is the other's parent, and
// that end names the edge. The parents by input number make it one access
// per end, and a bit per vertex finds a repeat.
void holdPairs(const BigVector<int>& parentOf) {
  // Bit c: the edge up from vertex c was named already.
  BigVector<std::uint64_t> seen(static_cast<std::size_t>(n) / 64 + 1, 0);
  // The end that names the tree edge (u, v).
  auto lowerEnd = [&parentOf](int u, int v) { return parentOf[u] == v ? u : v; };
  for (int a = 1; a < n; ++a) {
    // The vertices lie anywhere: fetch their entries a few edges ahead.
    if (a + 16 < n) {
      __builtin_prefetch(&parentOf[X[a + 16]]);
      __builtin_prefetch(&parentOf[Y[a + 16]]);
    }
    int u = X[a];
    int v = Y[a];
    char message[160];
    if (parentOf[u] != v && parentOf[v] != u) {
      std::snprintf(message, sizeof message, "edge %d (%d %d) is not an edge of the tree", a, u, v);
      fault(message);
    }
    int child = lowerEnd(u, v);
    std::uint64_t bit = std::uint64_t{1} << (child & 63);
    std::uint64_t& word = seen[static_cast<std::size_t>(child) >> 6];
    if ((word & bit) != 0) {
      int b = 1;
      while (lowerEnd(X[b], Y[b]) != child)
        ++b;
      std::snprintf(message, sizeof message, "edge %d (%d %d) repeats edge %d (%d %d)", a, u, v, b,
                    X[b], Y[b]);
      fault(message);
    }
    word |= bit;
  }
}

// Holds an answer of edge numbers against the tree; its edges go to X and
// Y with their vertices as the tree lists them.
void holdNumbers(const BigVector<int>& numbers, int firstOutside, const char* outsideShown) {
  // seen[e]: the position that named tree edge e (0 for none yet).
  BigVector<int> seen(static_cast<std::size_t>(n) + 1, 0);
  for (int a = 1; a < n; ++a) {
    char message[160];
    if (a == firstOutside) {
      std::snprintf(message, sizeof message, "edge number %s at position %d is outside 1..%d",
                    outsideShown, a, n - 1);
      fault(message);
    }
    int e = numbers[a];
    if (seen[e] != 0) {
      std::snprintf(message, sizeof message, "edge number %d at position %d repeats position %d", e,
                    a, seen[e]);
      fault(message);
    }
    seen[e] = a;
  }
  X.assign(static_cast<std::size_t>(n), 0);
  Y.assign(static_cast<std::size_t>(n), 0);
  for (int a = 1; a < n; ++a) {
    X[a] = treeX[numbers[a]];
    Y[a] = treeY[numbers[a]];
  }
}

// Reads an answer of `form` from the open file into X and Y. Edge numbers
// are held against the tree at once, as is the count; edges given by their
// vertices wait for the numbering. In validator mode the text must end after
// the last edge.
void readHeld(AnswerFormat form) {
  bool strict = validating;
  if (form == AnswerFormat::kIndices) {
    BigVector<int> numbers;
    int firstOutside = 0;
    char outsideShown[32];
    readEdgeNumbers(n - 1 > 0 ? n - 1 : 0, numbers, firstOutside, outsideShown);
    if (strict) expectEnd();
    holdNumbers(numbers, firstOutside, outsideShown);
    return;
  }
  int count = n;
  if (form == AnswerFormat::kInput) count = readCount(strict);
  // Another count: the edges are read, to find malformed text first, but
  // not kept.
  readEdges(count, X, Y, count == n);
  if (strict) expectEnd();
  if (count != n) {
    char message[160];
    std::snprintf(message, sizeof message, "the answer has %d %s, the tree has %d", count,
                  count == 1 ? "vertex" : "vertices", n);
    fault(message);
  }
}

void readTreeFile(const char* file) {
  party = Party::kTree;
  // In validator mode standard input is the team's: "-" is a file's name.
  int fd = openNamed(file, partyName, sizeof partyName, !validating);
  readFrom(fd, partyName, malformed);
  // The test's tree must begin with its count.
  n = readCount(true);
  readEdges(n, X, Y, true);
  if (fd != 0) ::close(fd);
  X.swap(treeX);
  Y.swap(treeY);
  // Whether it has a cycle is found later, unless something fails first.
  std::snprintf(treeName, sizeof treeName, "%s", partyName);
  treePending = n > 1;
  if (treePending) checkBeforeFailing([] { settleTree(true); });
}

}  // namespace

void openFeedback(const Options& options) {
  validating = true;
  judging = &options;
  interfaceSpec(options.judgeInterface).begin(options, false);
}

void readAnswer(const Options& options) {
  try {
    readTreeFile(validating ? options.file : options.tree);
    if (validating && options.accept == Accept::kAnswer) {
      party = Party::kJudge;
      int fd = openNamed(options.judgeAnswer, partyName, sizeof partyName, false);
      readFrom(fd, partyName, malformed);
      readHeld(options.answer);
      ::close(fd);
      X.swap(judgeX);
      Y.swap(judgeY);
      judgeRead = true;
    }
    party = validating ? Party::kTeam : Party::kAnswer;
    char name[400];
    int fd =
        openNamed(validating ? options.teamOutput : options.file, name, sizeof name, !validating);
    readFrom(fd, name, malformed);
    readHeld(options.answer);
    if (fd != 0) ::close(fd);
  } catch (const std::bad_alloc&) {
    failReadingOutOfMemory();
  }
}

void readTestTree(const Options& options) {
  try {
    readTreeFile(options.tree);
  } catch (const std::bad_alloc&) {
    failReadingOutOfMemory();
  }
}

void readOneAnswer(const char* file, AnswerFormat form) {
  party = Party::kAnswer;
  char name[400];
  int fd = openNamed(file, name, sizeof name);
  // A fault ends this answer alone: its file is closed all the same.
  try {
    readFrom(fd, name, malformed);
    readHeld(form);
  } catch (const std::bad_alloc&) {
    if (fd != 0) ::close(fd);
    failReadingOutOfMemory();
  } catch (...) {
    if (fd != 0) ::close(fd);
    throw;
  }
  if (fd != 0) ::close(fd);
}

void holdAnswers(AnswerFormat form, const BigVector<int>* parentOf) {
  bool pairs = form != AnswerFormat::kIndices && n > 1;
  BigVector<int> made;
  if (pairs && parentOf == nullptr) {
    made = bfs::parentsByLabel();
    parentOf = &made;
  }
  if (judgeRead) {
    // The judge's answer first: its faults are the judge's.
    party = Party::kJudge;
    X.swap(judgeX);
    Y.swap(judgeY);
    if (pairs) holdPairs(*parentOf);
    chkInput::solve();  // cannot meet a cycle: its edges are the tree's
    judgeDep = inputDep;
    inputDep = 0;
    X.swap(judgeX);
    Y.swap(judgeY);
    BigVector<int>().swap(judgeX);
    BigVector<int>().swap(judgeY);
  }
  party = validating ? Party::kTeam : Party::kAnswer;
  if (pairs) holdPairs(*parentOf);
}

void checkTree() {
  settleTree(false);
}

void treeFound(bool whole) {
  endWait();
  if (!whole) treeFault("not a tree");
}

void releaseTree() {
  BigVector<int>().swap(treeX);
  BigVector<int>().swap(treeY);
}

void verdict(const Options& options, int leastDep) {
  Text text;
  text << kYourLine << inputDep << "\n" << kStdLine << stdDep << "\n";
  bool least = options.optimal || options.accept == Accept::kOptimal;
  if (least) text << kLeastLine << leastDep << "\n";
  if (options.accept == Accept::kAnswer)
    text << "Recursion depth of the judge's answer: " << judgeDep << "\n";
  int bound = options.accept == Accept::kStd       ? stdDep
              : options.accept == Accept::kOptimal ? leastDep
                                                   : judgeDep;
  const char* boundName = options.accept == Accept::kStd       ? "std"
                          : options.accept == Accept::kOptimal ? "optimal"
                                                               : "answer";
  const char* boundShown = options.accept == Accept::kStd       ? "the std solution's "
                           : options.accept == Accept::kOptimal ? "the least depth "
                                                                : "the judge's answer's ";
  Score score = scoreOf(options.score, options.scoreK, inputDep, bound);
  Text what;
  what << "depth " << inputDep << (score.full() ? ", " : " is above ") << boundShown << bound;
  Verdict v{score.full()   ? Verdict::kAccepted
            : score.zero() ? Verdict::kWrong
                           : Verdict::kPartial,
            text, what};
  v.score = score;
  v.depth = inputDep;
  v.bound = bound;
  v.boundName = boundName;
  deliver(v);
}

}  // namespace judge

// Test generator for the tree edge-order checker: writes one test of a given
// shape and size, the same bytes for the same arguments everywhere.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "failure.h"
#include "generator/hard.h"
#include "generator/random.h"
#include "generator/shapes.h"
#include "safe_text.h"
#include "system.h"

#ifndef CHECKER_VERSION
#define CHECKER_VERSION "unknown"
#endif

namespace gen {
namespace {

const char kUsage[] =
    "Usage: generator [OPTION]... SHAPE N\n"
    "Writes a test for the checker to standard output: a tree of N vertices\n"
    "(1 to 10000000; hard: 1 to 1000000) of the given SHAPE, as its vertex\n"
    "count and then its edges, one a line. The same arguments give the same\n"
    "bytes on every platform.\n"
    "\n"
    "Shapes:\n"
    "  path             a path\n"
    "  star             one vertex joined to every other\n"
    "  broom            a path with a star at one end (--star)\n"
    "  caterpillar      a path of half the vertices (rounded up), each other\n"
    "                   vertex a leaf of a random vertex of the path\n"
    "  spider           paths as equal as can be from one vertex (--legs)\n"
    "  binary           a complete binary tree\n"
    "  kary             a complete tree of K children a vertex (--arity)\n"
    "  random           a uniform random labelled tree (a random Pruefer code)\n"
    "  window           vertex i joined to a random one of the W vertices\n"
    "                   before it (--window): 1 gives a path, N a uniform\n"
    "                   recursive tree\n"
    "  stars-of-stars   one vertex joined to floor(sqrt(N-1)) hubs, the other\n"
    "                   vertices leaves dealt round the hubs\n"
    "  comb             a path of ceil(sqrt(N)) vertices, a path hung from each\n"
    "  hard             a tree whose reference depth is far above the least\n"
    "                   depth, found by a search (--effort)\n"
    "\n"
    "  --seed=S         the seed, 0 to 18446744073709551615; by default one\n"
    "                   derived from all the other arguments\n"
    "  --labels=WHICH   shuffle (the default: a uniform random relabelling) or\n"
    "                   keep (the shape's own numbers)\n"
    "  --order=WHICH    the order of the edges: shuffle (the default), keep (as\n"
    "                   the shape builds them), bfs or dfs (breadth or depth\n"
    "                   first from the shape's vertex 1)\n"
    "  --keep-ends      each edge's ends as the shape builds them (the end\n"
    "                   towards vertex 1 first; random: the leaf taken off\n"
    "                   first), not in random order\n"
    "  --star=S         broom: the star's leaves, 0 to N-1 (default\n"
    "                   floor(log2 N) + 1)\n"
    "  --legs=K         spider: the legs, 1 to N-1 (default floor(sqrt(N-1)))\n"
    "  --arity=K        kary: the children of a vertex, 1 to 10000000 (default 3)\n"
    "  --window=W       window: 1 to 10000000 (default N)\n"
    "  --effort=K       hard: the search's work, 1 to 1000 (default 4)\n"
    "  --help           show this text and exit\n"
    "  --version        show the version and exit\n"
    "\n"
    "hard writes the tree as the search measured it: its labels, order and\n"
    "ends are the search's own unless --labels or --order is given.\n"
    "\n"
    "Exit status:\n"
    "  0  the test was written\n"
    "  2  an unusable command line (\"usage error: ...\")\n"
    "  3  the test could not be written (\"error: ...\")\n";

constexpr long long kMaxN = 10000000;
constexpr long long kMaxHardN = 1000000;

// The format may use up to three strings; arguments it does not name are ignored. Text from the
// command line is passed through showSafely by the callers before it gets here.
[[noreturn]] void usageError(const char* format, const char* a = "", const char* b = "",
                             const char* c = "") {
  char what[1000];
  std::snprintf(what, sizeof what, format, a, b, c);
  std::fprintf(stderr, "usage error: %s (see generator --help)\n", what);
  std::exit(EXIT_INVALID_INPUT);
}

[[noreturn]] void failWrite(int err) {
  std::fprintf(stderr, "error: cannot write standard output (%s)\n",
               err != 0 ? std::strerror(err) : "write failed");
  std::exit(EXIT_IO_ERROR);
}

enum class Labels { kShuffle, kKeep };
enum class Order { kShuffle, kKeep, kBfs, kDfs };

// indexOf's result is cast straight to Labels or Order, so each list must keep the order of its
// enumerators: "bfs" is at index 2, which is Order::kBfs.
const char* const kLabelNames[] = {"shuffle", "keep", nullptr};
const char* const kOrderNames[] = {"shuffle", "keep", "bfs", "dfs", nullptr};

// The order matters: kStar to kEffort must stay together, as checkShapeOptions loops over that
// range, and kEffort must stay the last of them, as it sizes shapeOption. The table kOwner is
// indexed by these values too.
enum Key {
  kSeed,
  kLabels,
  kOrder,
  kKeepEnds,
  kStar,
  kLegs,
  kArity,
  kWindow,
  kEffort,
  kHelp,
  kVersion
};

// The values text does two jobs: its presence tells parse that the option needs a value, and its
// words complete the messages about a missing or wrong one.
struct OptionSpec {
  const char* name;
  Key key;
  const char* values;  // null: the option takes none
};
const OptionSpec kOptions[] = {
    {"seed", kSeed, "a whole number from 0 to 18446744073709551615"},
    {"labels", kLabels, "shuffle or keep"},
    {"order", kOrder, "shuffle, keep, bfs or dfs"},
    {"keep-ends", kKeepEnds, nullptr},
    {"star", kStar, "a whole number from 0 to N-1"},
    {"legs", kLegs, "a whole number from 1 to N-1"},
    {"arity", kArity, "a whole number from 1 to 10000000"},
    {"window", kWindow, "a whole number from 1 to 10000000"},
    {"effort", kEffort, "a whole number from 1 to 1000"},
    {"help", kHelp, nullptr},
    {"version", kVersion, nullptr},
};

struct Command {
  bool seedGiven = false;
  std::uint64_t seed = 0;
  bool labelsGiven = false;
  Labels labels = Labels::kShuffle;
  bool orderGiven = false;
  Order order = Order::kShuffle;
  bool keepEnds = false;
  ShapeOptions shape;
  // The options given that only some shapes take, for the check against
  // SHAPE: the first one's name.
  const char* shapeOption[kEffort + 1] = {};
  BigVector<const char*> operands;
};

// The seed: plain digits within 64 bits.
bool readSeed(const char* text, std::uint64_t& seed) {
  std::size_t length = std::strspn(text, "0123456789");
  // The largest seed has 20 digits, so longer text is refused outright, leading zeros included. An
  // empty value is refused as well.
  if (length == 0 || length > 20 || text[length] != '\0') return false;
  std::uint64_t value = 0;
  for (const char* p = text; *p != '\0'; ++p) {
    auto digit = static_cast<std::uint64_t>(*p - '0');
    // Tests for overflow before it can happen. After 1844674407370955161, a digit 5 passes, as
    // (2^64 - 1 - 5) / 10 is that same number; a digit 6 lowers the quotient to
    // 1844674407370955160 and is refused.
    if (value > (~std::uint64_t{0} - digit) / 10) return false;
    value = value * 10 + digit;
  }
  seed = value;
  return true;
}

[[noreturn]] void wrongValue(const OptionSpec& spec, const char* value) {
  char shown[400];
  showSafely(value, shown, sizeof shown);
  usageError("--%s takes %s, not '%s'", spec.name, spec.values, shown);
}

void readOption(const OptionSpec& spec, const char* value, Command& command) {
  switch (spec.key) {
    // Help and version act as soon as they are read: a mistake earlier on the command line is
    // reported instead, and one after them is never looked at.
    case kHelp:
      std::fputs(kUsage, stdout);
      // Text may still sit in stdio's buffer, so a full disk or closed pipe may show only at the
      // flush.
      if (std::fflush(stdout) != 0) failWrite(errno);
      std::exit(0);
    case kVersion:
      std::fputs("generator " CHECKER_VERSION "\n", stdout);
      if (std::fflush(stdout) != 0) failWrite(errno);
      std::exit(0);
    case kSeed:
      if (!readSeed(value, command.seed)) wrongValue(spec, value);
      command.seedGiven = true;
      return;
    case kLabels: {
      int k = indexOf(value, kLabelNames);
      if (k < 0) wrongValue(spec, value);
      command.labels = static_cast<Labels>(k);
      command.labelsGiven = true;
      return;
    }
    case kOrder: {
      int k = indexOf(value, kOrderNames);
      if (k < 0) wrongValue(spec, value);
      command.order = static_cast<Order>(k);
      command.orderGiven = true;
      return;
    }
    case kKeepEnds:
      command.keepEnds = true;
      return;
    default:
      break;
  }
  // A shape's number: its range against N is checked with the shape.
  long long number = plainNumber(value, 8);
  long long most = spec.key == kEffort ? kMaxEffort : kMaxN;
  // Only --star may be 0, a broom without leaves. Star and legs stop at kMaxN - 1, the most any N
  // allows; the exact limit needs N, which may come later on the command line.
  long long least = spec.key == kStar ? 0 : 1;
  if (number < least || number > (spec.key == kStar || spec.key == kLegs ? kMaxN - 1 : most))
    wrongValue(spec, value);
  // Only the five numeric options get past the switch, so the last branch can stand for effort
  // without a test. An option added to Key must return above or get its own branch here.
  long long* slot = spec.key == kStar     ? &command.shape.star
                    : spec.key == kLegs   ? &command.shape.legs
                    : spec.key == kArity  ? &command.shape.arity
                    : spec.key == kWindow ? &command.shape.window
                                          : &command.shape.effort;
  *slot = number;
  // Kept under the option's key so that checkShapeOptions can name it. A repeated option
  // overwrites its earlier value.
  command.shapeOption[spec.key] = spec.name;
}

// The option an argument names: its whole name or a prefix of only one.
const OptionSpec* optionNamed(const char* name, std::size_t length) {
  const OptionSpec* found = nullptr;
  for (const OptionSpec& spec : kOptions) {
    if (std::strncmp(spec.name, name, length) != 0) continue;
    // An exact name wins at once, without the search for a second match. For a prefix, "se" finds
    // only seed, while "s" fits seed and star and gives null, the same answer as for an unknown
    // name.
    if (spec.name[length] == '\0') return &spec;
    if (found != nullptr) return nullptr;
    found = &spec;
  }
  return found;
}

Command parse(int argc, char** argv) {
  Command command;
  bool optionsEnd = false;
  for (int k = 1; k < argc; ++k) {
    const char* arg = argv[k];
    char shown[400];
    // A lone "-" counts as an operand, and after "--" so does everything else, even text that
    // begins with a dash.
    if (optionsEnd || arg[0] != '-' || arg[1] == '\0') {
      command.operands.push_back(arg);
      continue;
    }
    if (std::strcmp(arg, "--") == 0) {
      optionsEnd = true;
      continue;
    }
    if (arg[1] != '-') {
      char letter[2] = {arg[1], '\0'};
      showSafely(letter, shown, sizeof shown);
      usageError("unknown option '-%s'", shown);
    }
    const char* name = arg + 2;
    std::size_t length = std::strcspn(name, "=");
    const OptionSpec* spec = optionNamed(name, length);
    if (spec == nullptr) {
      char typed[256];
      // The 2 stands for the leading dashes, which arg still has and length leaves out. Only the
      // name is copied, without "=" and its value, and a name too long for the array is cut to 255
      // characters.
      std::size_t cut = length + 2 < sizeof typed ? length + 2 : sizeof typed - 1;
      std::memcpy(typed, arg, cut);
      typed[cut] = '\0';
      showSafely(typed, shown, sizeof shown);
      usageError("unknown or ambiguous option '%s'", shown);
    }
    // "--seed=" gives an empty value, not a null one, so it is refused as a wrong value and does
    // not swallow the next argument.
    const char* value = name[length] == '=' ? name + length + 1 : nullptr;
    if (spec->values == nullptr && value != nullptr) usageError("--%s takes no value", spec->name);
    if (spec->values != nullptr && value == nullptr) {
      if (k + 1 == argc) usageError("--%s needs a value: %s", spec->name, spec->values);
      // The next argument is taken whatever it looks like, even if it begins with a dash.
      value = argv[++k];
    }
    readOption(*spec, value, command);
  }
  return command;
}

// The seed of a command line without --seed: a hash of all its arguments,
// each one's bytes and its end.
std::uint64_t seedOf(int argc, char** argv) {
  // The loop starts at argument 1, so the name the program was started by does not change the
  // test. The end mark 0x100 is no byte value, which keeps "ab" "c" apart from "a" "bc". Spelling
  // counts: "--order=keep" and "--order keep" are hashed as different arguments.
  std::uint64_t hash = 0x243f6a8885a308d3ULL;
  for (int k = 1; k < argc; ++k) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(argv[k]); *p != 0; ++p)
      hash = mixHash(hash, *p);
    hash = mixHash(hash, 0x100);
  }
  return hash;
}

// The edges reordered breadth or depth first from vertex 1, each written
// from the end found first; the neighbours of a vertex in the order of the
// edges as built.
void traverse(Tree& tree, bool depthFirst) {
  const std::size_t count = static_cast<std::size_t>(tree.n);
  const std::size_t edges = tree.a.size();
  // Degrees are counted one place up, so that after the running sum the neighbours of v begin at
  // start[v] and those of v + 1 follow. With edges 1-2 and 2-3, start[1] to start[4] become 0, 1,
  // 3, 4, and vertex 2 owns places 1 and 2 of list.
  BigVector<std::uint32_t> start(count + 2, 0);
  for (std::size_t i = 0; i < edges; ++i) {
    ++start[static_cast<std::size_t>(tree.a[i]) + 1];
    ++start[static_cast<std::size_t>(tree.b[i]) + 1];
  }
  for (std::size_t v = 1; v <= count + 1; ++v)
    start[v] += start[v - 1];
  BigVector<int> list(2 * edges);
  {
    // Filling advances a copy, because the traversal below still needs the beginnings in start.
    BigVector<std::uint32_t> cursor(start.begin(), start.end() - 1);
    for (std::size_t i = 0; i < edges; ++i) {
      list[cursor[tree.a[i]]++] = tree.b[i];
      list[cursor[tree.b[i]]++] = tree.a[i];
    }
  }
  // By now list holds each edge from both ends, so the old arrays can go before the new ones are
  // reserved, which keeps the peak of memory down.
  BigVector<int>().swap(tree.a);
  BigVector<int>().swap(tree.b);
  tree.a.reserve(edges);
  tree.b.reserve(edges);
  // parent[v]: the vertex v was found from (-1 for vertex 1, 0 unseen);
  // pending: the queue, or the stack with each vertex's next neighbour in
  // start[v].
  BigVector<int> parent(count + 1, 0);
  BigVector<int> pending;
  pending.reserve(count);
  parent[1] = -1;
  pending.push_back(1);
  if (!depthFirst) {
    // Indexed, not iterated, because pending grows inside the loop. Vertices already handled stay
    // in front of head, so the array needs no more than the reserved count entries.
    for (std::size_t head = 0; head < pending.size(); ++head) {
      int v = pending[head];
      for (std::uint32_t k = start[v]; k < start[v + 1]; ++k) {
        int w = list[k];
        // Skips the edge back to the vertex v was found from. Vertex 1 has the mark -1 so that it
        // counts as seen too.
        if (parent[w] != 0) continue;
        parent[w] = v;
        tree.add(v, w);
        pending.push_back(w);
      }
    }
    return;
  }
  while (!pending.empty()) {
    int v = pending.back();
    if (start[v] == start[v + 1]) {
      pending.pop_back();
      continue;
    }
    int w = list[start[v]++];
    if (parent[w] != 0) continue;
    parent[w] = v;
    tree.add(v, w);
    pending.push_back(w);
  }
}

// The output, written through a buffer of its own.
class Output {
 public:
  // Destruction writes nothing: what is still in the buffer reaches standard output only through
  // finish.
  ~Output() = default;
  void number(std::uint32_t value) {
    char digits[12];
    int length = 0;
    // The digits come out last first and are copied in reverse. Testing after the first step makes
    // 0 print as one digit.
    do {
      digits[length++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value != 0);
    while (length > 0)
      buffer_[used_++] = digits[--length];
  }
  // Neither byte nor number checks for space, so makeRoom has to come before each line.
  void byte(char c) { buffer_[used_++] = c; }
  // Room for a line of two numbers.
  void makeRoom() {
    // A line takes at most 22 bytes: two numbers of up to 10 digits, a space and a line break.
    if (used_ + 32 > sizeof buffer_) flush();
  }
  void flush() {
    if (used_ > 0 && std::fwrite(buffer_, 1, used_, stdout) != used_) failWrite(errno);
    used_ = 0;
  }
  void finish() {
    flush();
    if (std::fflush(stdout) != 0) failWrite(errno);
  }

 private:
  char buffer_[1 << 16];
  std::size_t used_ = 0;
};

// Fetches ahead into the cache where the compiler can be asked to: the
// relabelling reads the labels in no order.
inline void prefetch(const void* p) {
#if defined(__GNUC__)
  __builtin_prefetch(p);
#else
  static_cast<void>(p);
#endif
}

// The edges, labelled, packed two ends to a 64-bit word (the first in the
// high half): one place to move when they are shuffled.
BigVector<std::uint64_t> packEdges(Tree& tree, const BigVector<int>& label) {
  const std::size_t edges = tree.a.size();
  BigVector<std::uint64_t> packed(edges);
  constexpr std::size_t kAhead = 16;
  for (std::size_t i = 0; i < edges; ++i) {
    std::uint32_t u = static_cast<std::uint32_t>(tree.a[i]);
    std::uint32_t v = static_cast<std::uint32_t>(tree.b[i]);
    // An empty label array means that the shape's own numbers are kept.
    if (!label.empty()) {
      if (i + kAhead < edges) {
        prefetch(&label[tree.a[i + kAhead]]);
        prefetch(&label[tree.b[i + kAhead]]);
      }
      u = static_cast<std::uint32_t>(label[u]);
      v = static_cast<std::uint32_t>(label[v]);
    }
    // The edge 3 5 becomes 3 * 2^32 + 5 = 12884901893. The ends are unsigned here, so the low half
    // cannot spill sign bits into the high one.
    packed[i] = std::uint64_t{u} << 32 | v;
  }
  BigVector<int>().swap(tree.a);
  BigVector<int>().swap(tree.b);
  return packed;
}

void write(int n, const BigVector<std::uint64_t>& edges, bool randomEnds, Random& random) {
  // Static because its 64 KiB buffer would weigh on the stack. The vertex count needs no makeRoom,
  // as the buffer is still empty then.
  static Output out;
  out.number(static_cast<std::uint32_t>(n));
  out.byte('\n');
  for (std::uint64_t edge : edges) {
    auto u = static_cast<std::uint32_t>(edge >> 32);
    auto v = static_cast<std::uint32_t>(edge);
    // One coin is drawn for each edge, in output order, and none when the ends are kept. Drawing
    // more or fewer would change the bytes that a seed gives.
    if (randomEnds && random.coin()) std::swap(u, v);
    out.makeRoom();
    out.number(u);
    out.byte(' ');
    out.number(v);
    out.byte('\n');
  }
  out.finish();
}

// The shape's options against N, and those given for another shape.
void checkShapeOptions(Shape shape, int n, const Command& command) {
  static const Shape kOwner[] = {Shape::kPath, Shape::kPath,   Shape::kPath,
                                 Shape::kPath, Shape::kBroom,  Shape::kSpider,
                                 Shape::kKary, Shape::kWindow, Shape::kHard};
  // Starts at kStar, so the first four entries of kOwner are only fillers that keep the index
  // equal to the key.
  for (int key = kStar; key <= kEffort; ++key) {
    if (command.shapeOption[key] != nullptr && kOwner[key] != shape)
      usageError("--%s needs SHAPE %s", command.shapeOption[key],
                 kShapeNames[static_cast<int>(kOwner[key])]);
  }
  char most[32];
  std::snprintf(most, sizeof most, "%d", n - 1);
  char shownN[32];
  std::snprintf(shownN, sizeof shownN, "%d", n);
  if (shape == Shape::kBroom && command.shape.star > n - 1)
    usageError("--star takes at most N-1 leaves, %s with N = %s", most, shownN);
  // With N = 1 there is no edge, yet --legs=1, the least value readOption takes, is still
  // accepted.
  if (shape == Shape::kSpider && command.shape.legs > (n > 1 ? n - 1 : 1))
    usageError("--legs takes at most N-1 legs, %s with N = %s", most, shownN);
}

int run(int argc, char** argv) {
  sys::bytesOnStandardStreams();
  // Started with no arguments at all, not even a name: as if named.
  static char name[] = "generator";
  static char* named[] = {name, nullptr};
  if (argc < 1 || argv == nullptr || argv[0] == nullptr) {
    argc = 1;
    argv = named;
  }
  Command command = parse(argc, argv);
  if (command.operands.size() < 2)
    usageError(command.operands.empty() ? "missing SHAPE and N" : "missing N");
  if (command.operands.size() > 2) {
    char count[16];
    std::snprintf(count, sizeof count, "%d", static_cast<int>(command.operands.size()));
    usageError("%s operands: give SHAPE N", count);
  }
  char shown[400];
  int shapeIndex = indexOf(command.operands[0], kShapeNames);
  if (shapeIndex < 0) {
    showSafely(command.operands[0], shown, sizeof shown);
    usageError("SHAPE takes %s, not '%s'", kShapeList, shown);
  }
  // The position in kShapeNames is used as the enumerator, so that list and Shape must keep the
  // same order.
  auto shape = static_cast<Shape>(shapeIndex);
  long long most = shape == Shape::kHard ? kMaxHardN : kMaxN;
  long long count = plainNumber(command.operands[1], 8);
  if (count < 1 || count > most) {
    showSafely(command.operands[1], shown, sizeof shown);
    usageError(shape == Shape::kHard
                   ? "N takes a whole number from 1 to %s with SHAPE hard, not '%s'"
                   : "N takes a whole number from 1 to %s, not '%s'",
               shape == Shape::kHard ? "1000000" : "10000000", shown);
  }
  const int n = static_cast<int>(count);
  checkShapeOptions(shape, n, command);

  // Everything random below draws from this one generator in a fixed sequence, so adding, dropping
  // or moving a draw changes the tests of existing seeds.
  Random random(command.seedGiven ? command.seed : seedOf(argc, argv));
  Tree tree;
  bool randomEnds = !command.keepEnds;
  Labels labels = command.labels;
  Order order = command.order;
  if (shape == Shape::kHard) {
    // The search's tree as measured, unless asked otherwise.
    long long effort = command.shape.effort >= 0 ? command.shape.effort : kDefaultEffort;
    // The search is not given the generator, so for this shape the seed matters only where
    // shuffled labels or a shuffled order are asked for.
    tree = hardTree(n, static_cast<int>(effort));
    if (!command.labelsGiven) labels = Labels::kKeep;
    if (!command.orderGiven) order = Order::kKeep;
    randomEnds = false;
  } else {
    tree = build(shape, n, command.shape, random);
  }
  // The draws, in turn: the shape's own, the labels, the order, the ends.
  if (order == Order::kBfs || order == Order::kDfs) traverse(tree, order == Order::kDfs);
  // Labels are drawn after any traversal, because the traversal starts from the shape's own vertex
  // 1 and a relabelling would move it.
  BigVector<int> label;
  if (labels == Labels::kShuffle) {
    label.resize(static_cast<std::size_t>(n) + 1);
    for (int v = 0; v <= n; ++v)
      label[v] = v;
    // A Fisher-Yates shuffle: each v from n down swaps with a place from 1 to v, itself included,
    // which makes all relabellings equally likely. Index 0 stays out, as vertices count from 1.
    for (int v = n; v >= 2; --v) {
      int w = 1 + static_cast<int>(random.below(static_cast<std::uint32_t>(v)));
      int t = label[v];
      label[v] = label[w];
      label[w] = t;
    }
  }
  BigVector<std::uint64_t> edges = packEdges(tree, label);
  BigVector<int>().swap(label);
  if (order == Order::kShuffle) {
    // The same shuffle over the packed edges, from index 0. Counting i as a size and stopping at 2
    // leaves trees of no edge or one edge alone and keeps the unsigned i from wrapping.
    for (std::size_t i = edges.size(); i >= 2; --i)
      std::swap(edges[i - 1], edges[random.below(static_cast<std::uint32_t>(i))]);
  }
  write(n, edges, randomEnds, random);
  return 0;
}

}  // namespace
}  // namespace gen

// The tree, labels and packed edges are all built before writing starts, so running out of memory
// there leaves no partial test on standard output.
int main(int argc, char** argv) {
  try {
    return gen::run(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fputs("error: out of memory (generating the test)\n", stderr);
    return EXIT_IO_ERROR;
  }
}

// Seeded mutation fuzzing of the input: valid trees with numbers dropped,
// duplicated, replaced, glued or cut off. Every run must end in exactly one of
// the checker's three outcomes, and in the one an independent reading of the
// input predicts.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "model.h"
#include "run_checker.h"

namespace {

constexpr int kInputsPerSeed = 600;

// What the input should give, from the test's own reading of it.
struct Expected {
  enum Kind { kTree, kCycle, kInvalidCount, kInvalidEdge } kind = kTree;
  int edge = 0;  // the 1-based edge at which reading fails (kInvalidEdge)
  Tree tree;
};

bool space(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
bool digit(char c) {
  return c >= '0' && c <= '9';
}

// Reads the next optionally signed number at pos. Returns false when there is
// none. `fits` tells whether it is within the 32-bit signed range.
bool nextNumber(const std::string& in, size_t& pos, long long& value, bool& fits) {
  while (pos < in.size() && space(in[pos]))
    ++pos;
  size_t start = pos;
  if (pos < in.size() && (in[pos] == '+' || in[pos] == '-')) ++pos;
  size_t digits = pos;
  while (pos < in.size() && digit(in[pos]))
    ++pos;
  if (pos == digits) return false;
  std::string text = in.substr(digits, pos - digits);
  text.erase(0, std::min(text.find_first_not_of('0'), text.size() - 1));
  fits = text.size() <= 10;
  value = fits ? std::stoll(text) : 0;
  if (in[start] == '-') value = -value;
  fits = fits && value >= -2147483648LL && value <= 2147483647LL;
  return true;
}

Expected expectedOutcome(const std::string& in) {
  Expected e;
  size_t pos = 0;
  long long count = 0;
  bool fits = true;
  if (!nextNumber(in, pos, count, fits)) count = 0;
  if (!fits) {
    e.kind = Expected::kInvalidCount;
    return e;
  }
  e.tree.n = count > 1 ? static_cast<int>(count) : 1;
  for (int i = 1; i < count; ++i) {
    long long a = 0;
    long long b = 0;
    bool ok = nextNumber(in, pos, a, fits) && fits && a >= 1 && a <= count &&
              nextNumber(in, pos, b, fits) && fits && b >= 1 && b <= count;
    if (!ok) {
      e.kind = Expected::kInvalidEdge;
      e.edge = i;
      return e;
    }
    e.tree.edges.emplace_back(static_cast<int>(a), static_cast<int>(b));
  }
  e.kind = modelHasCycle(e.tree) ? Expected::kCycle : Expected::kTree;
  return e;
}

// Replacement texts for one number.
std::string oddNumber(std::mt19937& rng, int n) {
  const std::vector<std::string> odd = {"0",
                                        std::to_string(n + 1),
                                        "-1",
                                        "-" + std::to_string(n),
                                        "2147483648",
                                        "4294967297",
                                        "4294967298",
                                        "-2147483648",
                                        "123456789012345678901234567890",
                                        "+",
                                        "-",
                                        "x",
                                        std::string(1, '\0'),
                                        "007",
                                        "+1"};
  return odd[std::uniform_int_distribution<size_t>(0, odd.size() - 1)(rng)];
}

std::string mutate(const Tree& tree, std::mt19937& rng) {
  // Split the formatted tree into numbers and the separators after them.
  std::string text = formatTree(tree, kAllLayouts[rng() % kAllLayouts.size()]);
  std::vector<std::string> numbers;
  std::vector<std::string> gaps;
  for (size_t i = 0; i < text.size();) {
    size_t end = i + 1;
    while (end < text.size() && digit(text[end]))
      ++end;
    numbers.push_back(text.substr(i, end - i));
    i = end;
    while (end < text.size() && !digit(text[end]) && text[end] != '-')
      ++end;
    // A glued plus sign belongs to the next number.
    if (end > i && text[end - 1] == '+') --end;
    gaps.push_back(text.substr(i, end - i));
    i = end;
  }
  auto any = [&](size_t size) { return std::uniform_int_distribution<size_t>(0, size - 1)(rng); };
  int mutations = 1 + static_cast<int>(rng() % 3);
  bool truncate = false;
  for (int m = 0; m < mutations && !numbers.empty(); ++m) {
    size_t at = any(numbers.size());
    switch (rng() % 8) {
      case 0:  // drop a number
        numbers.erase(numbers.begin() + at);
        gaps.erase(gaps.begin() + at);
        break;
      case 1:  // duplicate one
        numbers.insert(numbers.begin() + at, numbers[at]);
        gaps.insert(gaps.begin() + at, " ");
        break;
      case 2:
      case 3:  // replace one
        numbers[at] = oddNumber(rng, tree.n);
        break;
      case 4:  // glue two numbers with a sign
        gaps[at] = (rng() % 2 == 0) ? "+" : "-";
        break;
      case 5:  // change the count by a little
        numbers[0] = std::to_string(tree.n + static_cast<int>(rng() % 5) - 2);
        break;
      case 6:  // cut the whole input short, maybe inside a number
        truncate = true;
        break;
      case 7:  // cut one number short, maybe down to its sign or to nothing
        if (!numbers[at].empty()) numbers[at].resize(any(numbers[at].size()));
        break;
    }
  }
  std::string out;
  for (size_t i = 0; i < numbers.size(); ++i)
    out += numbers[i] + gaps[i];
  if (truncate && !out.empty()) out.resize(any(out.size()));
  return out;
}

std::string escaped(const std::string& in) {
  std::string out;
  for (unsigned char c : in) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\\' || c == '"') {
      out += std::string("\\") + static_cast<char>(c);
    } else if (c >= ' ' && c < 0x7f) {
      out += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    }
  }
  return out;
}

// The options the inputs are run with, in turn: errors must come out the
// same with each.
const std::vector<std::vector<std::string>> kOptionSets = {
    {}, {"--optimal"}, {"--explain"}, {"--order=std"}, {"--order=optimal"}, {"--dot=std"}};

// Empty when the run matches the expectation; otherwise what is wrong.
std::string judge(const Expected& e, const std::vector<std::string>& args, const RunResult& got) {
  std::string end = describeEnd(got);
  switch (e.kind) {
    case Expected::kTree: {
      std::string report = reportText(modelYour(e.tree), modelStd(e.tree));
      std::string option = args.empty() ? "" : args[0];
      if (option == "--optimal") {
        report +=
            "\nMinimum recursion depth of any solution: " + std::to_string(modelLeast(e.tree));
      }
      bool matches = got.out == report;
      if (option == "--explain") matches = got.out.rfind(report + "\nDeepest cuts of your", 0) == 0;
      if (option.rfind("--order", 0) == 0) {
        // The count as read (any count of 1 or less reads no edge), then the
        // edges.
        bool countLine =
            e.tree.edges.empty() || got.out.rfind(std::to_string(e.tree.n) + "\n", 0) == 0;
        matches = countLine && std::count(got.out.begin(), got.out.end(), '\n') ==
                                   static_cast<long>(e.tree.edges.size()) + 1;
      }
      if (option == "--dot=std") matches = got.out.rfind("graph cuts {\n", 0) == 0;
      if (end != "exit 0" || !matches || !got.err.empty()) {
        return "expected (" + (option.empty() ? "no option" : option) + "):\n" + report;
      }
      return "";
    }
    case Expected::kCycle:
      if (end != "exit 1" || !got.out.empty() || got.err != "not a tree\n") {
        return "expected \"not a tree\", status 1";
      }
      return "";
    case Expected::kInvalidCount:
    case Expected::kInvalidEdge: {
      std::string prefix = e.kind == Expected::kInvalidCount
                               ? "invalid input: vertex count "
                               : "invalid input: edge " + std::to_string(e.edge) + " of ";
      bool oneLine = got.err.size() < 200 && got.err.find('\n') == got.err.size() - 1;
      if (end != "exit 2" || !got.out.empty() || !oneLine || got.err.rfind(prefix, 0) != 0) {
        return "expected one line starting \"" + prefix + "\", status 2";
      }
      return "";
    }
  }
  return "unknown expectation";
}

class Fuzz : public ::testing::TestWithParam<unsigned> {};

TEST_P(Fuzz, MutatedTreesGiveExactlyTheExpectedOutcome) {
  unsigned seed = GetParam();
  std::mt19937 rng(seed);
  int counts[4] = {0, 0, 0, 0};
  for (int k = 0; k < kInputsPerSeed; ++k) {
    int n = std::uniform_int_distribution<int>(1, 20)(rng);
    Shape shape = kAllShapes[rng() % kAllShapes.size()];
    std::string input = mutate(scramble(makeShape(shape, n, rng), rng), rng);
    Expected e = expectedOutcome(input);
    ++counts[e.kind];
    RunOptions options;
    options.cpuSeconds = 20;
    const std::vector<std::string>& args = kOptionSets[k % kOptionSets.size()];
    RunResult got = runChecker(input, options, args);
    std::string problem = judge(e, args, got);
    if (!problem.empty()) {
      ADD_FAILURE() << "seed " << seed << " input " << k << " with "
                    << (args.empty() ? "no option" : args[0]) << ": \"" << escaped(input) << "\"\n"
                    << problem << "\ngot (" << describeEnd(got) << "):\nstdout: \""
                    << escaped(got.out) << "\"\nstderr: \"" << escaped(got.err) << "\"";
    }
  }
  // The mutations must reach every outcome, or the fuzzing proves little.
  EXPECT_GT(counts[Expected::kTree], 0);
  EXPECT_GT(counts[Expected::kCycle], 0);
  EXPECT_GT(counts[Expected::kInvalidCount], 0);
  EXPECT_GT(counts[Expected::kInvalidEdge], 0);
  std::printf("seed %u: %d trees, %d cycles, %d invalid counts, %d invalid edges\n", seed,
              counts[0], counts[1], counts[2], counts[3]);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Fuzz, ::testing::Values(1u, 2u, 3u, 4u, 5u));

}  // namespace

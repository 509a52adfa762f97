// The fast reader against the checker built to read one byte at a time:
// every input, well-formed or not, read in every mode the checker reads in,
// must give the same standard output, standard error, status and feedback
// file. The inputs are built to cross the fast path's edges: numbers split
// by the end of a read, signs inside runs of digits, digits up to and past
// the longest number it takes, every whitespace byte, NUL and other bytes,
// and inputs that end early.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "model.h"
#include "run_checker.h"

namespace {

// The reader takes its input 64 KiB a read.
constexpr std::size_t kRead = 1 << 16;

// A valid tree whose text passes the end of the first read, with its edges
// in random order.
Tree bigTree() {
  std::mt19937 rng(7);
  return scramble(makeShape(Shape::kRandom, 9000, rng), rng);
}

struct Outcome {
  RunResult run;
  std::string feedback;  // judgemessage.txt in validator mode
};

// The modes that read a text: `text` is what each reads as the thing named.
enum class Mode {
  kPlain,          // the tree, on standard input
  kValidateInput,  // the test, strictly
  kTreeFile,       // the tree file of --tree, an answer of its own on stdin
  kAnswer,         // the answer of --tree, in the input form
  kPairs,          // the answer of --tree, in the pairs form
  kIndices,        // the answer of --tree, in the indices form
  kValidator,      // the team's output in validator mode, read strictly
};
const Mode kModes[] = {Mode::kPlain, Mode::kValidateInput, Mode::kTreeFile, Mode::kAnswer,
                       Mode::kPairs, Mode::kIndices,       Mode::kValidator};

const char* modeName(Mode mode) {
  switch (mode) {
    case Mode::kPlain:
      return "plain";
    case Mode::kValidateInput:
      return "--validate-input";
    case Mode::kTreeFile:
      return "--tree file";
    case Mode::kAnswer:
      return "--tree answer";
    case Mode::kPairs:
      return "--answer=pairs";
    case Mode::kIndices:
      return "--answer=indices";
    case Mode::kValidator:
      return "validator";
  }
  return "?";
}

Outcome run(const std::string& program, Mode mode, const std::string& text,
            const std::string& treeText, RunOptions options = {}) {
  // Run in its own folder, the files named relative to it, so that the
  // messages that name them read alike.
  Folder folder;
  folder.write("tree.txt", treeText);
  folder.mkdir("feedback");
  const std::string tree = "tree.txt";
  std::vector<std::string> args;
  std::string input = text;
  switch (mode) {
    case Mode::kPlain:
      break;
    case Mode::kValidateInput:
      args = {"--validate-input"};
      break;
    case Mode::kTreeFile:
      folder.write("given.txt", text);
      args = {"--tree=given.txt"};
      input = treeText;
      break;
    case Mode::kAnswer:
      args = {"--tree=" + tree};
      break;
    case Mode::kPairs:
      args = {"--tree=" + tree, "--answer=pairs"};
      break;
    case Mode::kIndices:
      args = {"--tree=" + tree, "--answer=indices"};
      break;
    case Mode::kValidator:
      folder.write("judge.ans", "");
      args = {tree, "judge.ans", "feedback"};
      break;
  }
  options.program = program;
  options.workDir = folder.path();
  Outcome outcome{runChecker(input, options, args), folder.read("feedback/judgemessage.txt")};
  return outcome;
}

// Checks that the checker and the byte-at-a-time build agree on `text` in
// every mode.
void expectSameEverywhere(const std::string& what, const std::string& text,
                          const std::string& treeText) {
  for (Mode mode : kModes) {
    Outcome fast = run("", mode, text, treeText);
    Outcome exact = run(CHECKER_BYTEWISE_PATH, mode, text, treeText);
    SCOPED_TRACE(what + " in " + modeName(mode));
    EXPECT_EQ(fast.run.exitStatus, exact.run.exitStatus) << describeEnd(fast.run);
    EXPECT_EQ(fast.run.err, exact.run.err);
    EXPECT_EQ(fast.run.out, exact.run.out);
    EXPECT_EQ(fast.feedback, exact.feedback);
  }
}

// The text with `bytes` put in place of the byte at `at`.
std::string replaced(std::string text, std::size_t at, const std::string& bytes) {
  return text.replace(at, 1, bytes);
}

// The text with `bytes` put in place of the number whose first digit is at
// `at`.
std::string replacedNumber(std::string text, std::size_t at, const std::string& bytes) {
  std::size_t end = at;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9')
    ++end;
  return text.replace(at, end - at, bytes);
}

// The offset of the first digit at or after `from`.
std::size_t digitFrom(const std::string& text, std::size_t from) {
  while (from < text.size() && (text[from] < '0' || text[from] > '9'))
    ++from;
  return from;
}

class Reader : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    tree_ = bigTree();
    treeText_ = formatTree(tree_);
    ASSERT_GT(treeText_.size(), kRead + 1000);
  }
  static Tree tree_;
  static std::string treeText_;
};
Tree Reader::tree_;
std::string Reader::treeText_;

// The whole tree, shifted so that the first read ends at every place within
// and around a number, and given in every layout.
TEST_F(Reader, WellFormedTextAcrossTheEndOfARead) {
  for (int shift = 0; shift < 10; ++shift) {
    expectSameEverywhere("shifted by " + std::to_string(shift),
                         std::string(static_cast<std::size_t>(shift), ' ') + treeText_, treeText_);
  }
  for (Layout layout : kAllLayouts) {
    expectSameEverywhere("layout " + std::to_string(static_cast<int>(layout)),
                         formatTree(tree_, layout), treeText_);
  }
}

// One odd thing at a time, both early in the text (where the fast path
// reads) and where a number straddles the end of the first read.
TEST_F(Reader, OddBytesAndNumbersWhereverTheyStand) {
  struct Case {
    const char* name;
    std::string bytes;  // put in place of a number
  };
  const std::vector<Case> cases = {
      {"a minus sign", "-5"},
      {"a plus sign", "+5"},
      {"a sign inside the digits", "12-3"},
      {"a lone sign", "- 5"},
      {"minus zero", "-0"},
      {"7 digits", "0000005"},
      {"8 digits", "00000005"},
      {"9 digits", "000000005"},
      {"10 digits", "0000000005"},
      {"8 digits outside", "12345678"},
      {"9 digits outside", "123456789"},
      {"just past the int range", "2147483648"},
      {"a number past 20 digits", "123456789012345678901234"},
      {"70 digits", std::string(70, '9')},
      {"a tab", "\t5"},
      {"a vertical tab", "\v5"},
      {"a form feed", "\f5"},
      {"a carriage return", "\r5"},
      {"a NUL byte", std::string(1, '\0') + "5"},
      {"a high byte", "\xc3\xa9"},
      {"a letter", "5x"},
      {"a zero", "0"},
      {"a leading zero", "05"},
      {"100 spaces", std::string(100, ' ') + "5"},
  };
  // A number at the start of the edges, one in the middle of the first
  // read, one cut by its end, and one in the last bytes of the text.
  std::vector<std::size_t> places = {digitFrom(treeText_, treeText_.find('\n')),
                                     digitFrom(treeText_, 3000), digitFrom(treeText_, kRead - 3),
                                     digitFrom(treeText_, treeText_.size() - 6)};
  for (const Case& c : cases) {
    for (std::size_t at : places) {
      expectSameEverywhere(std::string(c.name) + " at " + std::to_string(at),
                           replacedNumber(treeText_, at, c.bytes), treeText_);
    }
  }
}

// Inputs that end early or oddly, and counts the edges do not match.
TEST_F(Reader, EndsAndCounts) {
  std::string noFeed = treeText_.substr(0, treeText_.size() - 1);
  std::size_t lastDigit = treeText_.size() - 3;
  std::vector<std::pair<std::string, std::string>> cases = {
      {"no line feed at the end", noFeed},
      {"carriage returns before the line feeds", formatTree(tree_, Layout::kCrlf)},
      {"the end in mid-number", treeText_.substr(0, digitFrom(treeText_, kRead - 2) + 1)},
      {"the end in the last number", treeText_.substr(0, lastDigit)},
      {"the end after the count", treeText_.substr(0, treeText_.find('\n'))},
      {"the end after the count's line", treeText_.substr(0, treeText_.find('\n') + 1)},
      {"text after the last edge", treeText_ + "1 2\n"},
      {"a stray byte after the last edge", treeText_ + "\x01"},
      {"a count larger than the edges given", "20000000" + treeText_.substr(4)},
      {"eight-digit vertices", "20000000\n12345678 19999999\n10000000 99\n"},
      {"an empty input", ""},
  };
  for (const auto& [name, text] : cases)
    expectSameEverywhere(name, text, treeText_);
}

// The fuzz suite's kinds of damage, over a text longer than one read: bytes
// dropped, doubled, replaced by others that matter to the reader.
TEST_F(Reader, RandomDamageAgreesWithTheByteAtATimeReader) {
  std::mt19937 rng(2026);
  const std::string bytes = std::string("0123456789 \n\r\t+-x") + std::string(1, '\0');
  for (int round = 0; round < 24; ++round) {
    std::string text = treeText_;
    int damages = 1 + static_cast<int>(rng() % 3);
    for (int d = 0; d < damages; ++d) {
      // Half of them near the end of the first read.
      std::size_t at = rng() % 2 == 0 ? kRead - 40 + rng() % 80 : rng() % text.size();
      char byte = bytes[rng() % bytes.size()];
      switch (rng() % 3) {
        case 0:
          text.erase(at, 1);
          break;
        case 1:
          text.insert(at, 1, byte);
          break;
        default:
          text[at] = byte;
      }
    }
    expectSameEverywhere("round " + std::to_string(round), text, treeText_);
  }
}

// Standard input from a pipe that gives a few bytes a read, from a file,
// and from a pipe that gives it whole: the same results.
TEST(ReaderInput, PipesInPiecesAndFilesReadAlike) {
  std::mt19937 rng(3);
  Tree tree = scramble(makeShape(Shape::kRandom, 300, rng), rng);
  std::string text = formatTree(tree);
  const std::vector<std::string> inputs = {text, text.substr(0, text.size() / 2),
                                           replaced(text, text.size() / 3, "-"),
                                           formatTree(tree, Layout::kMixedSpace)};
  for (const std::string& input : inputs) {
    for (Mode mode : {Mode::kPlain, Mode::kValidateInput, Mode::kAnswer, Mode::kValidator}) {
      SCOPED_TRACE(std::string(modeName(mode)) + " on " + std::to_string(input.size()) + " bytes");
      Outcome file = run("", mode, input, text);
      for (int piece : {1, 3, 7}) {
        RunOptions pieces;
        pieces.pieceBytes = piece;
        Outcome piped = run("", mode, input, text, pieces);
        EXPECT_EQ(piped.run.exitStatus, file.run.exitStatus) << "pieces of " << piece;
        EXPECT_EQ(piped.run.out, file.run.out) << "pieces of " << piece;
        EXPECT_EQ(piped.run.err, file.run.err) << "pieces of " << piece;
        EXPECT_EQ(piped.feedback, file.feedback) << "pieces of " << piece;
      }
    }
  }
}

}  // namespace

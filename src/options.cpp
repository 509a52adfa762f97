#include "options.h"

#include <getopt.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "output.h"
#include "read_input.h"

#ifndef CHECKER_VERSION
#define CHECKER_VERSION "unknown"
#endif

namespace {

const char kUsage[] =
    "Usage: checker [OPTION]... [FILE]\n"
    "  or:  checker --tree=TREE [OPTION]... ANSWER...\n"
    "  or:  checker [OPTION]... INPUT JUDGE_ANSWER FEEDBACK_DIR < team_output\n"
    "  or:  checker --interface=testlib [OPTION]... INPUT OUTPUT ANSWER [REPORT]\n"
    "  or:  checker --interface=cms [OPTION]...\n"
    "                 INPUT CORRECT_OUTPUT CONTESTANT_OUTPUT\n"
    "  or:  checker --validate-input [OPTION]... [FILE]\n"
    "Reads a tree as its vertex count and an ordered list of its edges from FILE\n"
    "(standard input when FILE is absent or -), takes the order as the cutting\n"
    "order to measure, and reports the recursion depth of that order and of the\n"
    "reference strategy, which always cuts the most balanced edge.\n"
    "\n"
    "  --explain        after the report, the chain of cuts that makes each depth\n"
    "  --optimal        also report the least depth of any order\n"
    "  --order=WHICH    instead of the report, write the edges in the order of\n"
    "                   WHICH (std or optimal), as an input for this checker\n"
    "  --dot=WHICH      instead of the report, write the tree with the cut level of\n"
    "                   every edge in WHICH (your, std or optimal) as a Graphviz\n"
    "                   graph: checker --dot=std FILE | dot -Tsvg > std.svg\n"
    "  --json           instead of the report, one line of JSON: each solution's\n"
    "                   depth, the level of every edge and the deepest chain\n"
    "  --tree=TREE      hold FILE, as an answer, against the test's tree in TREE:\n"
    "                   it must list the same edges; the std solution and the\n"
    "                   least depth are those of TREE; with several ANSWERs,\n"
    "                   each in turn after a line ==> ANSWER <== (with --json,\n"
    "                   one line each), the exit status the largest\n"
    "  --answer=FORM    the answer's form: input (the default: the count, then\n"
    "                   the edges), pairs (the edges alone) or indices (each\n"
    "                   edge's position in the tree's file); with --order, the\n"
    "                   form the order is written in\n"
    "  --accept=BOUND   validator mode: accept an answer whose depth is at most\n"
    "                   that of std (the default), optimal or answer (the order\n"
    "                   in JUDGE_ANSWER)\n"
    "  --interface=WHICH the judging interface of the three operands: package\n"
    "                   (the default), testlib or cms\n"
    "  --score=RULE     partial scores for a depth above the bound: ratio\n"
    "                   (bound/depth) or linear:K (1 - (depth-bound)/K)\n"
    "  --score-max=M    with --score, the score of a full answer (default 1)\n"
    "  --validate-input check that FILE is a test in the exact format: a tree,\n"
    "                   one edge a line, nothing else; exit 42 if so, 43 if not\n"
    "  --min-n=N, --max-n=N\n"
    "                   with --validate-input, the bounds of the vertex count\n"
    "                   (1 and 2147483647 by default)\n"
    "  --testset, --group, --testOverviewLogFileName, --testMarkupFileName,\n"
    "  --testCase, --testCaseFileName\n"
    "                   with --validate-input --interface=testlib: the judging\n"
    "                   system's own validator options, accepted and ignored\n"
    "  --help           show this text and exit\n"
    "  --version        show the version and exit\n"
    "\n"
    "--order and --dot each write their output alone: neither combines with\n"
    "another of --explain, --optimal, --order or --dot. --json combines with\n"
    "--tree, --answer and --optimal only.\n"
    "\n"
    "Validator mode (three operands): INPUT is the test's tree, the team's answer\n"
    "comes on standard input, the verdict goes to FEEDBACK_DIR/judgemessage.txt.\n"
    "With --interface=testlib the answer is OUTPUT and the verdict goes to\n"
    "standard error (and REPORT) and the exit status: 0 ok, 1 wrong answer,\n"
    "2 wrong output format, 3 fail, 7 points; with --interface=cms the answer\n"
    "is CONTESTANT_OUTPUT, the score goes to standard output and the message\n"
    "to standard error.\n"
    "\n"
    "Exit status:\n"
    "  0  the report (or the order, or the graph) was written\n"
    "  1  the edges contain a cycle: \"not a tree\"; with --tree, the answer is\n"
    "     not an order of the tree's edges (\"wrong answer: ...\")\n"
    "  2  malformed input (\"invalid input: ...\", \"invalid tree file ...\") or an\n"
    "     unusable command line (\"usage error: ...\")\n"
    "  3  the input could not be read, memory ran out, or the output could not\n"
    "     be written (\"error: ...\")\n"
    "  42 validator mode: accepted; --validate-input: a valid test\n"
    "  43 validator mode: wrong answer; --validate-input: an invalid test\n";

[[noreturn]] void usageError(const char* format, const char* a = "", const char* b = "") {
  std::fputs("usage error: ", stderr);
  std::fprintf(stderr, format, a, b);
  std::fputs(" (see checker --help)\n", stderr);
  std::fflush(stderr);
  std::exit(EXIT_INVALID_INPUT);
}

[[noreturn]] void printAndExit(const char* text) {
  out::text(text, std::strlen(text));
  out::finish();
  std::exit(0);
}

enum Key {
  kHelp = 'h',
  kVersion = 'V',
  kExplain = 'e',
  kOptimal = 'o',
  kOrder = 'r',
  kDot = 'd',
  kTree = 't',
  kAnswer = 'a',
  kAccept = 'c',
  kValidateInput = 'I',
  kMinN = 'm',
  kMaxN = 'M',
  kInterface = 'i',
  kScore = 's',
  kScoreMax = 'S',
  kJson = 'j',
  // A testlib validator's own options, accepted and ignored.
  kTestset = 1000,
  kGroup,
  kTestOverviewLog,
  kTestMarkup,
  kTestCase,
  kTestCaseFile
};

const option kLong[] = {{"help", no_argument, nullptr, kHelp},
                        {"version", no_argument, nullptr, kVersion},
                        {"explain", no_argument, nullptr, kExplain},
                        {"optimal", no_argument, nullptr, kOptimal},
                        {"order", required_argument, nullptr, kOrder},
                        {"dot", required_argument, nullptr, kDot},
                        {"json", no_argument, nullptr, kJson},
                        {"tree", required_argument, nullptr, kTree},
                        {"answer", required_argument, nullptr, kAnswer},
                        {"accept", required_argument, nullptr, kAccept},
                        {"validate-input", no_argument, nullptr, kValidateInput},
                        {"min-n", required_argument, nullptr, kMinN},
                        {"max-n", required_argument, nullptr, kMaxN},
                        {"interface", required_argument, nullptr, kInterface},
                        {"score", required_argument, nullptr, kScore},
                        {"score-max", required_argument, nullptr, kScoreMax},
                        {"testset", required_argument, nullptr, kTestset},
                        {"group", required_argument, nullptr, kGroup},
                        {"testOverviewLogFileName", required_argument, nullptr, kTestOverviewLog},
                        {"testMarkupFileName", required_argument, nullptr, kTestMarkup},
                        {"testCase", required_argument, nullptr, kTestCase},
                        {"testCaseFileName", required_argument, nullptr, kTestCaseFile},
                        {nullptr, 0, nullptr, 0}};

const char* longName(int key) {
  for (const option* o = kLong; o->name != nullptr; ++o) {
    if (o->val == key) return o->name;
  }
  return "?";
}

// The solution a value names, among those the option takes.
Solution solutionNamed(const char* value, bool yourAllowed) {
  if (std::strcmp(value, "std") == 0) return Solution::kStd;
  if (std::strcmp(value, "optimal") == 0) return Solution::kOptimal;
  if (yourAllowed && std::strcmp(value, "your") == 0) return Solution::kYour;
  return Solution::kNone;
}

// The position of value among the names (null-terminated), or -1.
int indexOf(const char* value, const char* const* names) {
  for (int k = 0; names[k] != nullptr; ++k) {
    if (std::strcmp(value, names[k]) == 0) return k;
  }
  return -1;
}

const char* const kAnswerForms[] = {"input", "pairs", "indices", nullptr};
const char* const kBounds[] = {"std", "optimal", "answer", nullptr};
const char* const kInterfaces[] = {"package", "testlib", "cms", nullptr};

// The operands each interface takes, for its messages.
const char* const kOperandsOf[] = {"the three operands INPUT JUDGE_ANSWER FEEDBACK_DIR",
                                   "the operands INPUT OUTPUT ANSWER [REPORT]",
                                   "the three operands INPUT CORRECT_OUTPUT CONTESTANT_OUTPUT"};

// A whole number of at most `digits` plain decimal digits, or -1.
long long plainNumber(const char* text, std::size_t digits) {
  std::size_t length = std::strspn(text, "0123456789");
  if (length == 0 || length > digits || text[length] != '\0') return -1;
  return std::strtoll(text, nullptr, 10);
}

// --score-max: a positive number of plain digits with an optional fraction,
// at most 9 digits on each side of the point.
bool readScoreMax(const char* text, Options& options) {
  std::size_t whole = std::strspn(text, "0123456789");
  std::size_t fraction = 0;
  if (text[whole] == '.') fraction = std::strspn(text + whole + 1, "0123456789");
  std::size_t length = whole + (text[whole] == '.' ? 1 + fraction : 0);
  if (whole == 0 || whole > 9 || fraction > 9 || text[length] != '\0' ||
      (text[whole] == '.' && fraction == 0))
    return false;
  long long units = 0;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p != '.') units = units * 10 + (*p - '0');
  }
  if (units == 0) return false;
  options.scoreMaxUnits = units;
  options.scoreMaxDecimals = static_cast<int>(fraction);
  return true;
}

// The values an option takes, for its messages.
const char* valuesOf(int key) {
  switch (key) {
    case kOrder:
      return "std or optimal";
    case kDot:
      return "your, std or optimal";
    case kAnswer:
      return "input, pairs or indices";
    case kAccept:
      return "std, optimal or answer";
    case kMinN:
    case kMaxN:
      return "a whole number from 0 to 2147483647";
    case kInterface:
      return "package, testlib or cms";
    case kScore:
      return "ratio or linear:K, K a whole number from 1 to 1000000000";
    case kScoreMax:
      return "a positive number such as 30 or 2.5";
    case kTestset:
    case kGroup:
    case kTestCase:
      return "a value";
    default:
      return "a file";
  }
}

// The option an unusable argument was meant to be: the argument itself, up
// to an '='.
void optionText(const char* arg, char* out, unsigned size) {
  char name[256];
  std::size_t length = std::strcspn(arg, "=");
  if (length >= sizeof name) length = sizeof name - 1;
  std::memcpy(name, arg, length);
  name[length] = '\0';
  showSafely(name, out, size);
}

}  // namespace

void showSafely(const char* text, char* out, unsigned size) {
  constexpr unsigned kShown = 80;  // bytes of the text shown at most
  unsigned used = 0;
  unsigned shown = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0; ++p) {
    if (shown == kShown || used + 8 >= size) {
      std::memcpy(out + used, "...", 4);
      return;
    }
    ++shown;
    if (*p == '\\') {
      out[used++] = '\\';
      out[used++] = '\\';
    } else if (*p >= 0x20 && *p < 0x7f) {
      out[used++] = static_cast<char>(*p);
    } else {
      used += static_cast<unsigned>(std::snprintf(out + used, size - used, "\\x%02x", *p));
    }
  }
  out[used] = '\0';
}

Options parseOptions(int argc, char** argv) {
  Options options;
  bool answerGiven = false;
  bool acceptGiven = false;
  const char* boundGiven = nullptr;  // --min-n or --max-n
  bool interfaceGiven = false;
  bool scoreMaxGiven = false;
  const char* testlibGiven = nullptr;  // a testlib validator's own option
  // testlib's XML report: getopt would take it for options.
  for (int k = 1; k < argc && std::strcmp(argv[k], "--") != 0; ++k) {
    if (std::strcmp(argv[k], "-appes") == 0)
      usageError("-appes (an XML report) is not supported: give INPUT OUTPUT ANSWER [REPORT]");
  }
  opterr = 0;  // every complaint is ours, on one line
  for (;;) {
    int previous = optind;
    int key = getopt_long(argc, argv, ":", kLong, nullptr);
    if (key == -1) break;
    // The argument getopt looked at: usually the one before optind.
    const char* arg = argv[optind > previous ? optind - 1 : previous];
    char shown[400];
    auto wrongValue = [&shown](int which, const char* value) {
      showSafely(value, shown, sizeof shown);
      char format[200];
      std::snprintf(format, sizeof format, "--%s takes %s, not '%%s'", longName(which),
                    valuesOf(which));
      usageError(format, shown);
    };
    switch (key) {
      case kHelp:
        printAndExit(kUsage);
      case kVersion:
        printAndExit("checker " CHECKER_VERSION "\n");
      case kExplain:
        options.explain = true;
        break;
      case kOptimal:
        options.optimal = true;
        break;
      case kJson:
        options.json = true;
        break;
      case kOrder:
      case kDot: {
        Solution which = solutionNamed(optarg, key == kDot);
        if (which == Solution::kNone) wrongValue(key, optarg);
        (key == kOrder ? options.order : options.dot) = which;
        break;
      }
      case kTree:
        options.tree = optarg;
        break;
      case kAnswer: {
        int k = indexOf(optarg, kAnswerForms);
        if (k < 0) wrongValue(key, optarg);
        options.answer = static_cast<AnswerFormat>(k);
        answerGiven = true;
        break;
      }
      case kAccept: {
        int k = indexOf(optarg, kBounds);
        if (k < 0) wrongValue(key, optarg);
        options.accept = static_cast<Accept>(k);
        acceptGiven = true;
        break;
      }
      case kValidateInput:
        options.validateInput = true;
        break;
      case kMinN:
      case kMaxN: {
        // Plain digits, within the int range.
        std::size_t digits = std::strspn(optarg, "0123456789");
        if (digits == 0 || digits > 10 || optarg[digits] != '\0' ||
            std::strtoll(optarg, nullptr, 10) > 2147483647)
          wrongValue(key, optarg);
        (key == kMinN ? options.minN : options.maxN) = std::strtoll(optarg, nullptr, 10);
        boundGiven = key == kMinN ? "--min-n" : "--max-n";
        break;
      }
      case kInterface: {
        int k = indexOf(optarg, kInterfaces);
        if (k < 0) wrongValue(key, optarg);
        options.judgeInterface = static_cast<Interface>(k);
        interfaceGiven = true;
        break;
      }
      case kScore:
        if (std::strcmp(optarg, "ratio") == 0) {
          options.score = ScoreRule::kRatio;
        } else {
          long long k = std::strncmp(optarg, "linear:", 7) == 0 ? plainNumber(optarg + 7, 10) : -1;
          if (k < 1 || k > 1000000000) wrongValue(key, optarg);
          options.score = ScoreRule::kLinear;
          options.scoreK = k;
        }
        break;
      case kScoreMax:
        if (!readScoreMax(optarg, options)) wrongValue(key, optarg);
        scoreMaxGiven = true;
        break;
      case kTestset:
      case kGroup:
      case kTestOverviewLog:
      case kTestMarkup:
      case kTestCase:
      case kTestCaseFile:
        testlibGiven = longName(key);
        break;
      case ':':
        usageError("--%s needs a value: %s", longName(optopt), valuesOf(optopt));
      default:  // '?'
        if (optopt != 0) {
          if (std::strncmp(arg, "--", 2) == 0) usageError("--%s takes no value", longName(optopt));
          char letter[2] = {static_cast<char>(optopt), '\0'};
          showSafely(letter, shown, sizeof shown);
          usageError("unknown option '-%s'", shown);
        }
        optionText(arg, shown, sizeof shown);
        usageError("unknown or ambiguous option '%s'", shown);
    }
  }
  int operands = argc - optind;
  const Interface judging = options.judgeInterface;
  const char* interfaceName = kInterfaces[static_cast<int>(judging)];
  if (testlibGiven != nullptr && !(options.validateInput && judging == Interface::kTestlib))
    usageError("--%s needs --validate-input --interface=testlib", testlibGiven);
  if (interfaceGiven && !options.validateInput) {
    // The interface names the operands.
    bool fits = operands == 3 || (judging == Interface::kTestlib && operands == 4);
    if (!fits)
      usageError("--interface=%s needs %s", interfaceName, kOperandsOf[static_cast<int>(judging)]);
    options.validator = true;
    options.file = argv[optind];
    if (judging == Interface::kPackage) {
      options.judgeAnswer = argv[optind + 1];
      options.feedbackDir = argv[optind + 2];
    } else if (judging == Interface::kTestlib) {
      options.teamOutput = argv[optind + 1];
      options.judgeAnswer = argv[optind + 2];
      if (operands == 4) options.reportFile = argv[optind + 3];
    } else {
      options.judgeAnswer = argv[optind + 1];
      options.teamOutput = argv[optind + 2];
    }
    operands = 0;  // taken
  }
  // Several answers held against one tree: the judging options are told
  // below as with one.
  bool answerFromStdin = false;
  if (options.tree != nullptr && operands >= 2 && !options.validateInput && !acceptGiven &&
      options.score == ScoreRule::kNone) {
    options.answers = argv + optind;
    options.answerCount = operands;
    for (int k = 0; k < operands; ++k)
      answerFromStdin = answerFromStdin || std::strcmp(argv[optind + k], "-") == 0;
    operands = 1;  // the first is FILE
  }
  if (operands == 2) {
    char first[400];
    char second[400];
    showSafely(argv[optind], first, sizeof first);
    showSafely(argv[optind + 1], second, sizeof second);
    usageError("more than one input file ('%s' and '%s')", first, second);
  }
  if (operands > 3) {
    char count[16];
    std::snprintf(count, sizeof count, "%d", operands);
    usageError("%s operands: give FILE, or INPUT JUDGE_ANSWER FEEDBACK_DIR", count);
  }
  if (operands == 3) {
    options.validator = true;
    options.judgeAnswer = argv[optind + 1];
    options.feedbackDir = argv[optind + 2];
  }
  if (operands >= 1) options.file = argv[optind];
  // --json: with --tree, --answer and --optimal only; the judging calls'
  // operands are told below.
  if (options.json) {
    const char* other = options.explain                     ? "--explain"
                        : options.order != Solution::kNone  ? "--order"
                        : options.dot != Solution::kNone    ? "--dot"
                        : options.validateInput             ? "--validate-input"
                        : acceptGiven                       ? "--accept"
                        : interfaceGiven                    ? "--interface"
                        : options.score != ScoreRule::kNone ? "--score"
                                                            : nullptr;
    if (other != nullptr) usageError("--json cannot be combined with %s", other);
  }
  const char* alone = options.order != Solution::kNone ? "--order"
                      : options.dot != Solution::kNone ? "--dot"
                                                       : nullptr;
  if (alone != nullptr) {
    const char* other = options.explain   ? "--explain"
                        : options.optimal ? "--optimal"
                        : options.order != Solution::kNone && options.dot != Solution::kNone
                            ? "--dot"
                            : nullptr;
    if (other != nullptr) usageError("%s cannot be combined with %s", alone, other);
  }
  if (options.validateInput) {
    const char* other = options.explain                    ? "--explain"
                        : options.optimal                  ? "--optimal"
                        : options.order != Solution::kNone ? "--order"
                        : options.dot != Solution::kNone   ? "--dot"
                        : options.tree != nullptr          ? "--tree"
                        : answerGiven                      ? "--answer"
                        : acceptGiven                      ? "--accept"
                                                           : nullptr;
    if (other == nullptr && options.score != ScoreRule::kNone) other = "--score";
    if (other == nullptr && scoreMaxGiven) other = "--score-max";
    if (other == nullptr && judging == Interface::kCms) other = "--interface=cms";
    if (other != nullptr) usageError("--validate-input cannot be combined with %s", other);
    if (options.validator)
      usageError("--validate-input cannot be combined with the three operands of validator mode");
    return options;
  }
  if (boundGiven != nullptr) usageError("%s needs --validate-input", boundGiven);
  if (scoreMaxGiven && options.score == ScoreRule::kNone) usageError("--score-max needs --score");
  if (scoreMaxGiven && judging == Interface::kCms)
    usageError("--score-max cannot be combined with --interface=cms");
  if (options.validator) {
    const char* other = options.tree != nullptr            ? "--tree"
                        : options.explain                  ? "--explain"
                        : options.order != Solution::kNone ? "--order"
                        : options.dot != Solution::kNone   ? "--dot"
                        : options.json                     ? "--json"
                                                           : nullptr;
    if (other != nullptr)
      usageError("%s cannot be combined with the three operands of validator mode", other);
  } else {
    if (acceptGiven)
      usageError("--accept needs the three operands INPUT JUDGE_ANSWER FEEDBACK_DIR");
    if (options.score != ScoreRule::kNone)
      usageError("--score needs the three operands of a judging interface");
    if (options.tree != nullptr && options.order != Solution::kNone)
      usageError("--order cannot be combined with --tree");
    if (answerGiven && options.tree == nullptr && options.order == Solution::kNone)
      usageError("--answer needs --tree, --order or the three operands of validator mode");
    if (options.tree != nullptr && std::strcmp(options.tree, "-") == 0 &&
        (options.file == nullptr || std::strcmp(options.file, "-") == 0 || answerFromStdin))
      usageError("the tree and the answer cannot both come from standard input");
  }
  return options;
}

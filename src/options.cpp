/*
 * Turns the command line into an Options value, or ends the process with the first fault found.
 * parseOptions builds getopt's table from kOptions, and readOption stores each value while noting
 * in Given what the combination rules must know beyond the values. checkCombinations then hands
 * out the operands and tests which options go together. A fault found on the way is only recorded
 * by usageError, because the --interface that decides how to tell it may stand later on the line.
 * It is told once all is read, so functions here must return by themselves after complaining.
 */
#include "options.h"

#include <getopt.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "failure.h"
#include "interfaces/frame.h"
#include "output.h"
#include "read_input.h"
#include "safe_text.h"

#ifndef CHECKER_VERSION
// A definition from the build must be a quoted string: it is pasted between two literals in the
// text of --version.
#define CHECKER_VERSION "unknown"
#endif

namespace {

// Nothing ties this text to kOptions or to the rules in checkCombinations, so a change there has
// to be repeated here by hand.
const char kUsage[] =
    "Usage: checker [OPTION]... [FILE]\n"
    "  or:  checker --tree=TREE [OPTION]... ANSWER...\n"
    "  or:  checker [OPTION]... INPUT JUDGE_ANSWER FEEDBACK_DIR < team_output\n"
    "  or:  checker --interface=testlib [OPTION]... INPUT OUTPUT ANSWER [REPORT]\n"
    "  or:  checker --interface=cms [OPTION]...\n"
    "                 INPUT CORRECT_OUTPUT CONTESTANT_OUTPUT\n"
    "  or:  checker --interface=lemon [OPTION]...\n"
    "                 INPUT OUTPUT ANSWER FULL SCOREFILE MSGFILE\n"
    "  or:  checker --interface=arbiter|coci [OPTION]... INPUT OUTPUT ANSWER\n"
    "  or:  checker --interface=syzoj [OPTION]...\n"
    "  or:  checker --interface=hustoj [OPTION]... INPUT ANSWER OUTPUT\n"
    "  or:  checker --interface=qduoj [OPTION]... INPUT OUTPUT\n"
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
    "  --interface=WHICH the judging interface of the operands: package (the\n"
    "                   default), testlib, cms, lemon, arbiter, syzoj, hustoj,\n"
    "                   qduoj or coci\n"
    "  --score=RULE     partial scores for a depth above the bound: ratio\n"
    "                   (bound/depth) or linear:K (1 - (depth-bound)/K)\n"
    "  --score-max=M    with --score, the score of a full answer (default 1;\n"
    "                   package and testlib only)\n"
    "  --points=FORM    testlib: points as a fraction (the default) or a percent\n"
    "  --format-error=VERDICT\n"
    "                   testlib: malformed output as pe (wrong output format,\n"
    "                   the default) or wa (wrong answer, status 1)\n"
    "  --arbiter-file=PATH\n"
    "                   arbiter: the score file (default /tmp/_eval.score)\n"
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
    "to standard error. lemon writes the score (whole points of FULL) to\n"
    "SCOREFILE and the message to MSGFILE; arbiter writes the message and the\n"
    "score out of 10 to its score file; syzoj reads input, user_out and answer\n"
    "in the working directory and writes the score out of 100; hustoj and\n"
    "qduoj exit 0 (accepted) or 1; coci exits 0, 1, 2 (malformed) or 7\n"
    "(partial X/Y). A fault of the judge's side in a judging interface, a\n"
    "usage error included, ends as that interface tells one (testlib: status\n"
    "3, \"FAIL ...\"); see the full reference.\n"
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

// The first thing wrong with the command line, told once it is all read:
// a judging call's interface frames it as a fault of the judge's side.
char complaint[1200];
// Set by the first usageError and not cleared again. It is also how a caller learns of a fault
// that a function's result does not show, such as a bad FULL in takeOperands.
bool complained = false;

// Records a fault and returns; it does not end the process. Later complaints are dropped, so the
// order of the checks decides which one the user sees. The format may use up to two %s; with
// fewer, the spare arguments are ignored.
void usageError(const char* format, const char* a = "", const char* b = "") {
  if (complained) return;
  complained = true;
  char what[1000];
  // Cuts the message at 999 characters. With the 13 before it and the 21 after it that makes 1033
  // and the final null, which fits the 1200 of complaint, so the hint about --help is not cut off.
  std::snprintf(what, sizeof what, format, a, b);
  std::snprintf(complaint, sizeof complaint, "usage error: %s (see checker --help)", what);
}

[[noreturn]] void printAndExit(const char* text) {
  out::text(text, std::strlen(text));
  out::finish();
  std::exit(0);
}

// These are the values getopt_long returns, so none may be 0, '?', ':' or -1, which mean something
// else in parseOptions. The letters are not short options: the option string there lists none.
// Values from 1000 up lie outside the range of a character.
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
  kPoints = 'p',
  kFormatError = 'f',
  kArbiterFile = 'A',
  kJson = 'j',
  // A testlib validator's own options, accepted and ignored.
  kTestset = 1000,
  kGroup,
  kTestOverviewLog,
  kTestMarkup,
  kTestCase,
  kTestCaseFile
};

// Every option: its name, its key, the values it takes (null: none; shown
// in messages), and, for an option that only some judging interfaces take,
// the bit that says so in their table.
struct OptionSpec {
  // Without the leading dashes, as getopt_long wants it; messages add them.
  const char* name;
  int key;
  // Does two jobs: non-null makes getopt demand a value, and the text completes the message
  // "--NAME takes ...". It becomes part of a format in readOption, so it must not hold a percent
  // sign.
  const char* values;
  // At most one bit, as nameOfBit compares for equality; 0 when no interface table governs the
  // option.
  unsigned interfaceBit;
};

// --interface: its values come from the interfaces' table (valuesOf).
const char kInterfaceValues[] = "";
// A new option needs an entry here, a Key and a case in readOption. Without the case it falls into
// the default there and is treated as one of testlib's own options.
const OptionSpec kOptions[] = {
    {"help", kHelp, nullptr, 0},
    {"version", kVersion, nullptr, 0},
    {"explain", kExplain, nullptr, 0},
    {"optimal", kOptimal, nullptr, 0},
    {"order", kOrder, "std or optimal", 0},
    {"dot", kDot, "your, std or optimal", 0},
    {"json", kJson, nullptr, 0},
    {"tree", kTree, "a file", 0},
    {"answer", kAnswer, "input, pairs or indices", 0},
    {"accept", kAccept, "std, optimal or answer", 0},
    {"validate-input", kValidateInput, nullptr, kTakesValidateInput},
    {"min-n", kMinN, "a whole number from 0 to 2147483647", 0},
    {"max-n", kMaxN, "a whole number from 0 to 2147483647", 0},
    {"interface", kInterface, kInterfaceValues, 0},
    {"score", kScore, "ratio or linear:K, K a whole number from 1 to 1000000000", kTakesScore},
    {"score-max", kScoreMax, "a positive number such as 30 or 2.5", kTakesScoreMax},
    {"points", kPoints, "fraction or percent", kTakesPoints},
    {"format-error", kFormatError, "pe or wa", kTakesFormatError},
    {"arbiter-file", kArbiterFile, "a file", kTakesArbiterFile},
    {"testset", kTestset, "a value", 0},
    {"group", kGroup, "a value", 0},
    {"testOverviewLogFileName", kTestOverviewLog, "a file", 0},
    {"testMarkupFileName", kTestMarkup, "a file", 0},
    {"testCase", kTestCase, "a value", 0},
    {"testCaseFileName", kTestCaseFile, "a file", 0},
};
constexpr int kOptionCount = sizeof kOptions / sizeof kOptions[0];

const OptionSpec& specOf(int key) {
  for (const OptionSpec& o : kOptions) {
    if (o.key == key) return o;
  }
  // Only for a key that is in no entry; the keys getopt returns for options come from this same
  // table.
  return kOptions[0];
}

// The option that an interface's bit stands for.
const char* nameOfBit(unsigned bit) {
  // Takes a mask with exactly one bit set, so the entries with interfaceBit 0 cannot match.
  for (const OptionSpec& o : kOptions) {
    if (o.interfaceBit == bit) return o.name;
  }
  return "?";
}

const char* longName(int key) {
  return specOf(key).name;
}

const char* valuesOf(int key) {
  return key == kInterface ? interfaceNames() : specOf(key).values;
}

// The solution a value names, among those the option takes.
Solution solutionNamed(const char* value, bool yourAllowed) {
  // kNone doubles as the answer for a value that is not taken; "your" is refused this way unless
  // the caller allows it.
  if (std::strcmp(value, "std") == 0) return Solution::kStd;
  if (std::strcmp(value, "optimal") == 0) return Solution::kOptimal;
  if (yourAllowed && std::strcmp(value, "your") == 0) return Solution::kYour;
  return Solution::kNone;
}

// The position of a word is cast to AnswerFormat in readOption, so the order must follow that
// enum.
const char* const kAnswerForms[] = {"input", "pairs", "indices", nullptr};
// Cast to Accept by position, under the same rule.
const char* const kBounds[] = {"std", "optimal", "answer", nullptr};
// "percent" must stay at position 1: readOption tests for that index.
const char* const kPointsForms[] = {"fraction", "percent", nullptr};
// "wa" must stay at position 1, for the same reason.
const char* const kFormatErrors[] = {"pe", "wa", nullptr};

// --score-max: a positive number of plain digits with an optional fraction,
// at most 9 digits on each side of the point.
bool readScoreMax(const char* text, Options& options) {
  // Measures the digits on both sides of the point before anything is converted. For "2.5", whole
  // is 1, fraction is 1 and length is 3, where the string must end.
  std::size_t whole = std::strspn(text, "0123456789");
  std::size_t fraction = 0;
  if (text[whole] == '.') fraction = std::strspn(text + whole + 1, "0123456789");
  std::size_t length = whole + (text[whole] == '.' ? 1 + fraction : 0);
  // Refuses ".5" (no whole digits), "5." (a point without digits) and anything after the number.
  // At most 18 digits pass, so units below cannot overflow a long long.
  if (whole == 0 || whole > 9 || fraction > 9 || text[length] != '\0' ||
      (text[whole] == '.' && fraction == 0))
    return false;
  long long units = 0;
  // Reads the digits as one integer and skips the point: the value is units divided by 10 to the
  // number of decimals. "2.5" gives 25 with 1 decimal, "30" gives 30 with 0, so no rounding
  // enters.
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p != '.') units = units * 10 + (*p - '0');
  }
  // Zero in any spelling, such as "0.00", is not a positive number.
  if (units == 0) return false;
  options.scoreMaxUnits = units;
  options.scoreMaxDecimals = static_cast<int>(fraction);
  return true;
}

// The option an unusable argument was meant to be: the argument itself, up
// to an '='.
void optionText(const char* arg, char* out, unsigned size) {
  // Without an '=' strcspn gives the whole length, so "--foo=bar" and "--foo" both give "--foo". A
  // longer name is cut to 255 bytes before it is shown.
  char name[256];
  std::size_t length = std::strcspn(arg, "=");
  if (length >= sizeof name) length = sizeof name - 1;
  std::memcpy(name, arg, length);
  name[length] = '\0';
  showSafely(name, out, size);
}

// What the loop over the options saw, beyond the options themselves.
struct Given {
  // The flags are needed because writing out a default, such as --answer=input, leaves options
  // looking as if nothing had been given, while the combination rules must still object to it.
  bool answer = false;
  bool accept = false;
  // When both are given, the later one is named in the complaint.
  const char* bound = nullptr;  // --min-n or --max-n
  bool interface = false;
  bool scoreMax = false;
  const char* testlib = nullptr;  // a testlib validator's own option
  unsigned interfaceOptions = 0;  // the interface-only options given, as bits
};

// Reads one option's value into options; a value it cannot take is a
// usage error.
void readOption(int key, const char* value, Options& options, Given& given) {
  char shown[400];
  // Builds the message in two steps. The first snprintf fills in the option's name and values and
  // turns %%s into %s; usageError then puts the shown value there. The user's text is thus an
  // argument and not part of a format.
  auto wrongValue = [&shown, key](const char* text) {
    showSafely(text, shown, sizeof shown);
    char format[400];
    std::snprintf(format, sizeof format, "--%s takes %s, not '%%s'", longName(key), valuesOf(key));
    usageError(format, shown);
  };
  const OptionSpec& spec = specOf(key);
  // Noted before the value is checked. That does no harm: a bad value leaves a complaint, and then
  // checkInterfaceOptions does not run.
  given.interfaceOptions |= spec.interfaceBit;
  switch (key) {
    case kExplain:
      options.explain = true;
      return;
    case kOptimal:
      options.optimal = true;
      return;
    case kJson:
      options.json = true;
      return;
    case kOrder:
    case kDot: {
      // Both options share the parser, but only --dot may name "your".
      Solution which = solutionNamed(value, key == kDot);
      if (which == Solution::kNone) return wrongValue(value);
      (key == kOrder ? options.order : options.dot) = which;
      return;
    }
    case kTree:
      options.tree = value;
      return;
    case kAnswer: {
      int k = indexOf(value, kAnswerForms);
      if (k < 0) return wrongValue(value);
      options.answer = static_cast<AnswerFormat>(k);
      given.answer = true;
      return;
    }
    case kAccept: {
      int k = indexOf(value, kBounds);
      if (k < 0) return wrongValue(value);
      options.accept = static_cast<Accept>(k);
      given.accept = true;
      return;
    }
    case kValidateInput:
      options.validateInput = true;
      return;
    case kMinN:
    case kMaxN: {
      // Plain digits, within the int range.
      std::size_t digits = std::strspn(value, "0123456789");
      // The limit of 10 digits comes first, so strtoll cannot overflow. 2147483647 passes and
      // 2147483648 does not; leading zeros count as digits, so an 11-digit spelling of 1 is
      // refused.
      if (digits == 0 || digits > 10 || value[digits] != '\0' ||
          std::strtoll(value, nullptr, 10) > 2147483647)
        return wrongValue(value);
      (key == kMinN ? options.minN : options.maxN) = std::strtoll(value, nullptr, 10);
      given.bound = key == kMinN ? "--min-n" : "--max-n";
      return;
    }
    case kInterface: {
      int k = interfaceNamed(value);
      if (k < 0) return wrongValue(value);
      // A one-file build for one judging system frames that system's alone.
      if (interfaceSpec(static_cast<Interface>(k)).deliver == nullptr)
        return usageError("--interface=%s is not in this build", value);
      // If the option is repeated, the last one counts.
      options.judgeInterface = static_cast<Interface>(k);
      given.interface = true;
      return;
    }
    case kScore:
      if (std::strcmp(value, "ratio") == 0) {
        options.score = ScoreRule::kRatio;
      } else {
        // A missing "linear:" prefix becomes -1, which fails the range test below, so it gets the
        // same message as a K out of range. "linear:20" stores 20 in scoreK.
        long long k = std::strncmp(value, "linear:", 7) == 0 ? plainNumber(value + 7, 10) : -1;
        if (k < 1 || k > 1000000000) return wrongValue(value);
        options.score = ScoreRule::kLinear;
        options.scoreK = k;
      }
      return;
    case kScoreMax:
      if (!readScoreMax(value, options)) return wrongValue(value);
      given.scoreMax = true;
      return;
    case kPoints: {
      int k = indexOf(value, kPointsForms);
      if (k < 0) return wrongValue(value);
      options.pointsPercent = k == 1;
      return;
    }
    case kFormatError: {
      int k = indexOf(value, kFormatErrors);
      if (k < 0) return wrongValue(value);
      options.formatErrorAsWrong = k == 1;
      return;
    }
    case kArbiterFile:
      options.arbiterFile = value;
      return;
    // parseOptions handles --help and --version itself, so only testlib's own options arrive here.
    // The name is kept for the check that they are allowed at all; the value is dropped.
    default:  // a testlib validator's own option
      given.testlib = longName(key);
      return;
  }
}

// The operands of a judging interface, by the letters of its table entry;
// false when their count does not fit.
bool takeOperands(const InterfaceSpec& spec, int operands, char** argv, Options& options) {
  // The letters before 'R' are required, and those from 'R' on are optional. Operands written as
  // "ITJR" would give required 3 and most 4, so three or four arguments fit.
  int required = static_cast<int>(std::strcspn(spec.operands, "R"));
  int most = static_cast<int>(std::strlen(spec.operands));
  if (operands < required || operands > most) return false;
  // Reached only with no operand on the command line, since any would have exceeded most.
  if (most == 0) {
    // The files have fixed names in the working directory.
    options.file = "input";
    options.teamOutput = "user_out";
    options.judgeAnswer = "answer";
    return true;
  }
  for (int k = 0; k < operands; ++k) {
    char* operand = argv[k];
    switch (spec.operands[k]) {
      case 'I':
        options.file = operand;
        break;
      case 'T':
        options.teamOutput = operand;
        break;
      case 'J':
        options.judgeAnswer = operand;
        break;
      case 'F':
        options.feedbackDir = operand;
        break;
      case 'R':
        options.reportFile = operand;
        break;
      case 'N': {
        long long full = plainNumber(operand, 10);
        // The number of operands still fits, so the function goes on and returns true. The fault
        // shows only in complained, which the caller has to test.
        if (full < 1 || full > 1000000000) {
          char shown[400];
          showSafely(operand, shown, sizeof shown);
          usageError("FULL takes a whole number from 1 to 1000000000, not '%s'", shown);
        }
        options.full = full;
        break;
      }
      case 'S':
        options.scoreFile = operand;
        break;
      case 'M':
        options.messageFile = operand;
        break;
    }
  }
  return true;
}

// The interface-only options given with an interface that does not take
// them, and (as a rule of their own) --score and --score-max outside a
// judging call.
void checkInterfaceOptions(const Options& options, const Given& given) {
  const InterfaceSpec& spec = interfaceSpec(options.judgeInterface);
  // Goes through the bits of the interface-only options and complains about the first one that was
  // given but is not in the interface's takes.
  for (int bit = 0; bit < 8; ++bit) {
    unsigned mask = 1u << bit;
    if ((given.interfaceOptions & mask) == 0 || (spec.takes & mask) != 0) continue;
    // These three have messages of their own in checkCombinations.
    if (mask == kTakesScore || mask == kTakesScoreMax || mask == kTakesValidateInput) continue;
    // Without --interface, the message lists the interfaces whose table has the bit, joined by
    // "or", so the user learns what to add.
    if (!given.interface) {
      // The interfaces that take it.
      char which[200] = "";
      for (int k = 0; k < interfaceCount(); ++k) {
        const InterfaceSpec& other = interfaceSpec(static_cast<Interface>(k));
        if ((other.takes & mask) == 0) continue;
        if (which[0] != '\0') std::strcat(which, " or ");
        std::strcat(which, "--interface=");
        std::strcat(which, other.name);
      }
      usageError("--%s needs %s", nameOfBit(mask), which);
      return;
    }
    usageError("--%s cannot be combined with --interface=%s", nameOfBit(mask), spec.name);
    return;
  }
}

// The rules of which options go together, once all are read.
void checkCombinations(Options& options, const Given& given, int operands, char** rest) {
  const Interface judging = options.judgeInterface;
  const InterfaceSpec& spec = interfaceSpec(judging);
  // For these, a conflict is told with the interface's name; the other three share the wording
  // about the three operands of validator mode.
  const bool newInterface = judging != Interface::kPackage && judging != Interface::kTestlib &&
                            judging != Interface::kCms;
  // Comes before the operands are handed out, so a stray testlib option is told ahead of a wrong
  // operand count.
  if (given.testlib != nullptr && !(options.validateInput && judging == Interface::kTestlib))
    return usageError("--%s needs --validate-input --interface=testlib", given.testlib);
  // With --validate-input the interface does not take the operands: the one operand stays FILE and
  // is handled below.
  if (given.interface && !options.validateInput) {
    // The interface names the operands.
    if (!takeOperands(spec, operands, rest, options))
      return usageError(
          spec.operands[0] == '\0' ? "--interface=%s takes %s" : "--interface=%s needs %s",
          spec.name, spec.operandsShown);
    // A bad FULL leaves takeOperands true, so the complaint has to be looked for here.
    if (complained) return;
    options.validator = true;
    operands = 0;  // taken
  }
  // Several answers held against one tree: the judging options are told
  // below as with one.
  bool answerFromStdin = false;
  // Without --accept or --score, two or more operands beside --tree are answers. With either of
  // them, three operands go on to be read as validator mode, and the clash with --tree is told
  // there.
  if (options.tree != nullptr && operands >= 2 && !options.validateInput && !given.accept &&
      options.score == ScoreRule::kNone) {
    // Points into argv and copies nothing, so argv must stay as it is while the answers are read.
    options.answers = rest;
    options.answerCount = operands;
    for (int k = 0; k < operands; ++k)
      answerFromStdin = answerFromStdin || std::strcmp(rest[k], "-") == 0;
    // Counting as one operand gets past the checks for two and for more than three, and keeps
    // three answers from being read as INPUT JUDGE_ANSWER FEEDBACK_DIR.
    operands = 1;  // the first is FILE
  }
  if (operands == 2) {
    char first[400];
    char second[400];
    showSafely(rest[0], first, sizeof first);
    showSafely(rest[1], second, sizeof second);
    return usageError("more than one input file ('%s' and '%s')", first, second);
  }
  if (operands > 3) {
    char count[16];
    std::snprintf(count, sizeof count, "%d", operands);
    return usageError("%s operands: give FILE, or INPUT JUDGE_ANSWER FEEDBACK_DIR", count);
  }
  // Three plain operands are what selects validator mode without --interface. Under
  // --validate-input this sets validator too, and that is refused below.
  if (operands == 3) {
    options.validator = true;
    options.judgeAnswer = rest[1];
    options.feedbackDir = rest[2];
  }
  // With no operands left, file keeps what takeOperands stored, or its initial value.
  if (operands >= 1) options.file = rest[0];
  // --json: with --tree, --answer and --optimal only; the judging calls'
  // operands are told below.
  if (options.json) {
    // The chain names the first conflict in its order, and null means there is none. The chains
    // below work the same way.
    const char* other = options.explain                     ? "--explain"
                        : options.order != Solution::kNone  ? "--order"
                        : options.dot != Solution::kNone    ? "--dot"
                        : options.validateInput             ? "--validate-input"
                        : given.accept                      ? "--accept"
                        : given.interface                   ? "--interface"
                        : options.score != ScoreRule::kNone ? "--score"
                                                            : nullptr;
    if (other != nullptr) return usageError("--json cannot be combined with %s", other);
  }
  // With both --order and --dot, this is "--order" and the chain below finds "--dot", so the pair
  // is told once.
  const char* alone = options.order != Solution::kNone ? "--order"
                      : options.dot != Solution::kNone ? "--dot"
                                                       : nullptr;
  if (alone != nullptr) {
    const char* other = options.explain   ? "--explain"
                        : options.optimal ? "--optimal"
                        : options.order != Solution::kNone && options.dot != Solution::kNone
                            ? "--dot"
                            : nullptr;
    if (other != nullptr) return usageError("%s cannot be combined with %s", alone, other);
  }
  // This branch returns at its end, so the rules after it may take it that --validate-input was
  // not given.
  if (options.validateInput) {
    const char* other = options.explain                    ? "--explain"
                        : options.optimal                  ? "--optimal"
                        : options.order != Solution::kNone ? "--order"
                        : options.dot != Solution::kNone   ? "--dot"
                        : options.tree != nullptr          ? "--tree"
                        : given.answer                     ? "--answer"
                        : given.accept                     ? "--accept"
                                                           : nullptr;
    if (other == nullptr && options.score != ScoreRule::kNone) other = "--score";
    if (other == nullptr && given.scoreMax) other = "--score-max";
    if (other != nullptr) return usageError("--validate-input cannot be combined with %s", other);
    if ((spec.takes & kTakesValidateInput) == 0)
      return usageError("--validate-input cannot be combined with --interface=%s", spec.name);
    if (options.validator)
      return usageError(
          "--validate-input cannot be combined with the three operands of validator mode");
    checkInterfaceOptions(options, given);
    return;
  }
  if (given.bound != nullptr) return usageError("%s needs --validate-input", given.bound);
  if (given.scoreMax && options.score == ScoreRule::kNone)
    return usageError("--score-max needs --score");
  if (given.scoreMax && (spec.takes & kTakesScoreMax) == 0)
    return usageError("--score-max cannot be combined with --interface=%s", spec.name);
  if (options.validator) {
    const char* other = options.tree != nullptr            ? "--tree"
                        : options.explain                  ? "--explain"
                        : options.order != Solution::kNone ? "--order"
                        : options.dot != Solution::kNone   ? "--dot"
                        : options.json                     ? "--json"
                                                           : nullptr;
    // Has to come before the next test, which would catch the same conflicts with the other
    // wording.
    if (other != nullptr && newInterface)
      return usageError("%s cannot be combined with --interface=%s", other, spec.name);
    if (other != nullptr)
      return usageError("%s cannot be combined with the three operands of validator mode", other);
    if (options.score != ScoreRule::kNone && (spec.takes & kTakesScore) == 0)
      return usageError("--score cannot be combined with --interface=%s", spec.name);
    // The bound "answer" needs a judge's answer, which is operand 'J'. An interface without
    // operands is let through because takeOperands gives it the fixed file "answer".
    if (options.accept == Accept::kAnswer && std::strchr(spec.operands, 'J') == nullptr &&
        spec.operands[0] != '\0')
      return usageError("--accept=answer cannot be combined with --interface=%s", spec.name);
    // Only the percent form conflicts: an explicit --points=fraction leaves pointsPercent as it is
    // by default and passes.
    if (given.scoreMax && options.pointsPercent)
      return usageError("--points cannot be combined with --score-max");
    checkInterfaceOptions(options, given);
  } else {
    if (given.accept)
      return usageError("--accept needs the three operands INPUT JUDGE_ANSWER FEEDBACK_DIR");
    if (options.score != ScoreRule::kNone)
      return usageError("--score needs the three operands of a judging interface");
    if (options.tree != nullptr && options.order != Solution::kNone)
      return usageError("--order cannot be combined with --tree");
    if (given.answer && options.tree == nullptr && options.order == Solution::kNone)
      return usageError("--answer needs --tree, --order or the three operands of validator mode");
    // Standard input can be read only once. An absent FILE means standard input as well, and
    // answerFromStdin covers a "-" among several answers, not just the first.
    if (options.tree != nullptr && std::strcmp(options.tree, "-") == 0 &&
        (options.file == nullptr || std::strcmp(options.file, "-") == 0 || answerFromStdin))
      return usageError("the tree and the answer cannot both come from standard input");
    checkInterfaceOptions(options, given);
  }
}

}  // namespace

// Returns only options that can be used together. It may run once in a process, as getopt's optind
// is not set back, and the result holds pointers into argv, so argv must outlive it.
Options parseOptions(int argc, char** argv) {
  // Started with no arguments at all, not even a name: as if named.
  static char name[] = "checker";
  // Static because pointers into it may be kept after the return; the null ends it as it ends a
  // real argv.
  static char* named[] = {name, nullptr};
  if (argc < 1 || argv == nullptr || argv[0] == nullptr) {
    argc = 1;
    argv = named;
  }
  Options options;
  Given given;
  // testlib's XML report: getopt would take it for options.
  for (int k = 1; k < argc && std::strcmp(argv[k], "--") != 0; ++k) {
    // Runs ahead of getopt, so this complaint is the first and wins over whatever getopt makes of
    // the same argument. The search stops at "--", after which arguments are operands.
    if (std::strcmp(argv[k], "-appes") == 0)
      usageError("-appes (an XML report) is not supported: give INPUT OUTPUT ANSWER [REPORT]");
  }
  option longOptions[kOptionCount + 1];
  for (int k = 0; k < kOptionCount; ++k) {
    // The null flag makes getopt_long return the key itself; with a variable there it would return
    // 0.
    longOptions[k] = {kOptions[k].name,
                      kOptions[k].values != nullptr ? required_argument : no_argument, nullptr,
                      kOptions[k].key};
  }
  // getopt_long gets no count: this entry of zeros ends the table, hence the one extra place in
  // the array.
  longOptions[kOptionCount] = {nullptr, 0, nullptr, 0};
  opterr = 0;  // every complaint is ours, on one line
  for (;;) {
    // In a cluster of unknown letters such as -xy, optind does not move after the first one. The
    // argument looked at is then still the one at previous.
    int previous = optind;
    // The option string lists no short options. Its leading colon makes a missing value come back
    // as ':' instead of '?', so the two cases can have different messages.
    int key = getopt_long(argc, argv, ":", longOptions, nullptr);
    if (key == -1) break;
    // The argument getopt looked at: usually the one before optind.
    const char* arg = argv[optind > previous ? optind - 1 : previous];
    char shown[400];
    switch (key) {
      case kHelp:
        // Acts as soon as it is met: --help before a bad option prints the text and exits with 0,
        // while after one the complaint stands.
        if (!complained) printAndExit(kUsage);
        break;
      case kVersion:
        if (!complained) printAndExit("checker " CHECKER_VERSION "\n");
        break;
      case ':':
        usageError("--%s needs a value: %s", longName(optopt), valuesOf(optopt));
        break;
      case '?':
        // optopt is 0 for an unknown or ambiguous long name. Otherwise it is a known option given
        // a value it does not take ("--json=1") or an unknown letter ("-x"), and the leading "--"
        // tells these two apart.
        if (optopt != 0) {
          if (std::strncmp(arg, "--", 2) == 0) {
            usageError("--%s takes no value", longName(optopt));
            break;
          }
          char letter[2] = {static_cast<char>(optopt), '\0'};
          showSafely(letter, shown, sizeof shown);
          usageError("unknown option '-%s'", shown);
          break;
        }
        optionText(arg, shown, sizeof shown);
        usageError("unknown or ambiguous option '%s'", shown);
        break;
      default:
        // The loop goes on after a complaint, so an --interface later on the line is still seen
        // and can frame the fault.
        readOption(key, optarg, options, given);
    }
  }
  // Skipped after a complaint, as options may then lack values the rules would test. What is left
  // from optind on are the operands.
  if (!complained) checkCombinations(options, given, argc - optind, argv + optind);
#ifdef CHECKER_JUDGE_ONLY
  // A one-file judging build judges answers only; without the least depth
  // unless exported for it (it takes most of the compile time).
  if (options.validateInput)
    usageError("--validate-input is not in this build: export the input validator");
#endif
#ifdef CHECKER_WITHOUT_OPTIMUM
  // If both flags are given, --optimal is the one named.
  if (options.optimal || options.accept == Accept::kOptimal)
    usageError("%s is not in this build: export it with that flag",
               options.optimal ? "--optimal" : "--accept=optimal");
#endif
  if (complained) {
    // A judging call tells it as a fault of the judge's side, in the
    // interface's terms; the operands are known where they fitted.
    if (given.interface) {
      const InterfaceSpec& spec = interfaceSpec(options.judgeInterface);
      // When validator is not set, the fault came before the operands were taken, so they are
      // taken now for the interface to use. The result is ignored: a wrong count just leaves the
      // fields unset, and a new complaint is dropped because one is recorded already.
      if (!options.validator) takeOperands(spec, argc - optind, argv + optind, options);
      spec.begin(options, true);
    }
    failWith(EXIT_INVALID_INPUT, complaint);
  }
  return options;
}

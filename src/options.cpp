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
    "  --help           show this text and exit\n"
    "  --version        show the version and exit\n"
    "\n"
    "--order and --dot each write their output alone: neither combines with\n"
    "another of --explain, --optimal, --order or --dot.\n"
    "\n"
    "Exit status:\n"
    "  0  the report (or the order, or the graph) was written\n"
    "  1  the edges contain a cycle: \"not a tree\"\n"
    "  2  malformed input (\"invalid input: ...\") or an unusable command line\n"
    "     (\"usage error: ...\")\n"
    "  3  the input could not be read, memory ran out, or the output could not\n"
    "     be written (\"error: ...\")\n";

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

enum Key { kHelp = 'h', kVersion = 'V', kExplain = 'e', kOptimal = 'o', kOrder = 'r', kDot = 'd' };

const option kLong[] = {{"help", no_argument, nullptr, kHelp},
                        {"version", no_argument, nullptr, kVersion},
                        {"explain", no_argument, nullptr, kExplain},
                        {"optimal", no_argument, nullptr, kOptimal},
                        {"order", required_argument, nullptr, kOrder},
                        {"dot", required_argument, nullptr, kDot},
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
  opterr = 0;  // every complaint is ours, on one line
  for (;;) {
    int previous = optind;
    int key = getopt_long(argc, argv, ":", kLong, nullptr);
    if (key == -1) break;
    // The argument getopt looked at: usually the one before optind.
    const char* arg = argv[optind > previous ? optind - 1 : previous];
    char shown[400];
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
      case kOrder:
      case kDot: {
        Solution which = solutionNamed(optarg, key == kDot);
        if (which == Solution::kNone) {
          showSafely(optarg, shown, sizeof shown);
          usageError(key == kOrder ? "--order takes std or optimal, not '%s'"
                                   : "--dot takes your, std or optimal, not '%s'",
                     shown);
        }
        (key == kOrder ? options.order : options.dot) = which;
        break;
      }
      case ':':
        usageError(optopt == kOrder ? "--%s needs a value: std or optimal"
                                    : "--%s needs a value: your, std or optimal",
                   longName(optopt));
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
  if (argc - optind > 1) {
    char first[400];
    char second[400];
    showSafely(argv[optind], first, sizeof first);
    showSafely(argv[optind + 1], second, sizeof second);
    usageError("more than one input file ('%s' and '%s')", first, second);
  }
  if (optind < argc) options.file = argv[optind];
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
  return options;
}
